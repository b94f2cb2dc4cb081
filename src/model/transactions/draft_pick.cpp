// One pick of a draft: the drafted player's marks, his release from his old
// organisation, his place in the new one (or his wait for bonus talks), the
// texts of the pick and the move to the next pick.

#include <algorithm>
#include <string>
#include <vector>

#include "model/codes.h"
#include "model/contracts/player_contract.h"
#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "model/text/ongoing_story.h"
#include "model/text/storyline_triggers.h"
#include "model/transactions/draft.h"
#include "model/transactions/draft_common.h"
#include "model/transactions/draft_kept_pool.h"
#include "model/world/school.h"
#include "model/world/world.h"
#include "platform/number_texts.h"

using namespace draft_common;

namespace {

constexpr uint8_t LEAGUE_TRANSACTION_DRAFTED = 3;
constexpr uint8_t LEAGUE_TRANSACTION_EXPANSION = 5;

// The abbreviation of the texts: a pitcher by his role.
const char* pick_position_text(const PLAYER& player)
{
    // The index is the code itself: 1 to 10 are positions, and 11 to 13 are the pitcher roles SP,
    // MR and CL. Slot 0 is a placeholder, so the table can be indexed without an offset.
    static const char* const codes[] = {"-",  "P",  "C",  "1B", "2B", "3B", "SS",
                                        "LF", "CF", "RF", "DH", "SP", "MR", "CL"};
    // A role counts only for position 1 and only from 11 to 13. Position 1 with role 12 gives
    // "MR", position 1 with role 0 stays "P", and a code outside 1 to 13 ends as "-".
    const int32_t code = player.position == 1 && player.role >= 11 && player.role <= 13 ? player.role : player.position;
    return code >= 1 && code <= 13 ? codes[code] : "-";
}

const char* kind_text(int32_t draft_type)
{
    // Each text carries a space at both ends because record_pick puts it straight between the
    // season year and an opening bracket.
    switch (draft_type) {
    case DRAFT_TYPE_EXPANSION: return " expansion draft ";
    case DRAFT_TYPE_INAUGURAL: return " inaugural draft ";
    case DRAFT_TYPE_FREE_AGENT: return " free agent draft ";
    default: return " first-year player draft ";
    }
}

bool any_affiliate_slot(const TEAM& team)
{
    // Only the stored ids are looked at, not whether they lead to a team. The answer can therefore
    // be true while the list of resolved affiliates in record_pick is empty.
    for (int32_t id : team.affiliates)
        if (id != 0)
            return true;
    return false;
}

// The demand a pick is judged by: the bonus demand of a first-year pick,
// the salary demand of the other drafts.
int32_t demand_of(const PLAYER& player, int32_t draft_type)
{
    return draft_type == DRAFT_TYPE_FIRST_YEAR ? player.amateur_value : player.draft_demand;
}

}  // namespace

DRAFT::PLACE DRAFT::current_place() const
{
    // A copy of the position at this moment. record_pick works from such a copy and not from the
    // draft's own fields, so a pick brought in from outside can name a place of its own.
    PLACE place;
    place.round = current_round;
    place.place = current_pick;
    place.supplemental = in_supplemental_round != 0;
    place.shown = get_shown_pick();
    place.overall = get_overall_pick();
    return place;
}

int32_t DRAFT::get_shown_pick() const
{
    // The supplemental round keeps its own counter, and the serpentine turn below does not apply
    // to it.
    if (in_supplemental_round)
        return supplemental_index;
    // An even serpentine round runs from its last place down: its k-th
    // selection stands at place count + 1 - k.
    if (serpentine == 1 && current_round % 2 == 0)
        return count_picks_in_round(current_round, false) + 1 - current_pick;
    // With 12 places in an even serpentine round, current_pick 1 is shown as 12 and current_pick
    // 12 as 1. Odd rounds and plain drafts show current_pick unchanged.
    return current_pick;
}

int32_t DRAFT::get_overall_pick() const
{
    // Compensation picks form a shown round of their own after round 1, so every later round moves
    // up by one: with such picks, round 3 of the order is shown round 4. The supplemental round
    // itself is shown round 2.
    const int32_t display_round =
        in_supplemental_round ? 2 : current_round + (current_round > 1 && compensation_picks.count > 0 ? 1 : 0);
    // The rounds before this one are tallied in one walk of the order: a
    // count per round read per pick grew with the square of a large draft.
    std::vector<int32_t> in_round(std::max(display_round, 1), 0);
    if (kept_pool) {
        // A run of picks keeps the counts: the order stands still meanwhile.
        for (int32_t round = 1; round < display_round; ++round)
            in_round[round] = count_picks_in_round(round, false);
    } else {
        // The range check drops the current and later rounds, and it also keeps the index inside
        // in_round, which has no slot for display_round itself.
        for (int32_t i = 0; i < picks.count; ++i) {
            const int32_t round = static_cast<const DRAFT_PICK*>(picks.get(i))->round;
            if (round >= 1 && round < display_round)
                ++in_round[round];
        }
    }
    // Worked case: 30 picks in round 1, 10 compensation picks, 30 in round 2, and shown pick 4 of
    // round 3. Shown rounds 1 to 3 add 30, 10 and 30, so the overall pick is 74.
    int32_t overall = get_shown_pick();
    for (int32_t round = 1; round < display_round; ++round) {
        // Shown round 2 is the supplemental round when there is one; each
        // later shown round is the order's round before it.
        if (round == 1)
            overall += in_round[1];
        else if (round == 2)
            overall += compensation_picks.count > 0 ? compensation_picks.count : in_round[1];
        else
            overall += in_round[round - 1];
    }
    return overall;
}

void DRAFT::draft_player(PLAYER* player)
{
    // No roster or foreigner rule is checked here; callers that need those go through
    // draft_player_by_id. Without a team on the clock or without a player nothing happens and the
    // draft does not move on.
    TEAM* team = get_current_team();
    if (team == nullptr || player == nullptr)
        return;
    record_pick(team, player, current_place(), false);
}

bool DRAFT::draft_player_by_id(int32_t player_id)
{
    // The player must exist and not be marked deleted, and a team must be on the clock, before the
    // league rules are asked.
    PLAYER* player = current_database ? current_database->get_player(player_id) : nullptr;
    TEAM* team = get_current_team();
    if (player == nullptr || player->deleted || team == nullptr)
        return false;
    const LEAGUE* league = league_by_id(team->league_id);
    if (league == nullptr || !league->check_foreigner_rules(player->id, team->team_id, false,
                                                            draft_type == DRAFT_TYPE_FIRST_YEAR))
        return false;
    draft_player(player);
    // True says that the checks held and the pick was handed on. The result of record_pick, which
    // may still be a pass, is not reported here.
    return true;
}

// Records one selection from start to end and returns 1 if the player was taken, 0 if the pick was
// passed or no league was found. With imported set, the caller keeps charge of the draft's
// position: advance_pick is not called, and pass lines are worded differently. The order matters:
// pass decisions, marks, release, placement, texts, then the advance.
int32_t DRAFT::record_pick(TEAM* team, PLAYER* player, const PLACE& place, bool imported)
{
    // The team's own league comes first, the draft's league is the fallback. If neither exists,
    // the method leaves before it has changed anything, and the draft stays on the same pick.
    LEAGUE* league = league_by_id(team->league_id);
    if (league == nullptr)
        league = draft_league(*this);
    if (league == nullptr)
        return 0;
    const std::vector<LEAGUE*> leagues = draft_leagues(*this);
    const int32_t limit = active_limit(league);
    // Counted once, before any signing, and used for the drafting team's own limit tests further
    // down. has_room counts afresh on each call instead.
    const int32_t roster = count_roster_list(*team);
    const bool first_year = draft_type == DRAFT_TYPE_FIRST_YEAR;
    const std::string team_link = team->get_html_link(true);
    const std::string round_text = int_to_text(place.round);
    const std::string shown_text = int_to_text(place.shown);

    auto log_to_leagues = [&](const std::string& line) {
        for (LEAGUE* each : leagues)
            each->add_draft_log_line(line.c_str());
    };
    // A pass: the player stays where he is, the pick is gone.
    auto pass = [&](bool roster_limit) {
        // Zero marks that the last pick took nobody; a completed pick stores the player's id here.
        last_drafted_player_id = 0;
        std::string line = "Round " + round_text;
        if (imported) {
            line += place.supplemental ? " (Supplemental)" : "";
            line += ", Pick " + shown_text + " - " + team_link
                    + (roster_limit ? ": No pick, over roster limit! " : ": No Pick! ");
        } else {
            line += place.supplemental ? " (Supplemental Round)" : "";
            line += ", Pick " + shown_text + " - " + team_link
                    + (roster_limit ? ": No Pick, roster limit reached!" : ": No Pick!");
        }
        log_to_leagues(line);
        // A pass uses up the place as a real pick does. Without this step the same team would stay
        // on the clock.
        if (!imported)
            advance_pick();
        return 0;
    };

    // Whether the pick is passed is settled before the player leaves his
    // old organisation, so a passed pick never leaves him without one.
    if (!first_year && !any_affiliate_slot(*team) && league->reserve_roster_limit && league->rules_active_roster_limit
        && roster >= league->reserve_roster_limit + league->rules_active_roster_limit)
        return pass(true);
    // Only ids that resolve to a team other than the drafting one are kept, in slot order. The
    // placement loops below rely on that order and need no null checks.
    std::vector<TEAM*> affiliates;
    for (int32_t id : team->affiliates)
        if (TEAM* affiliate = team_by_id(id); affiliate && affiliate != team)
            affiliates.push_back(affiliate);
    auto has_room = [&](const TEAM* t) { return count_roster_list(*t) < limit; };
    // A computer-run team passes when it and all its affiliates are full. The test for an empty
    // list is needed because none_of is true on an empty range. First-year picks, and inaugural
    // picks of teams with affiliate slots, are exempt.
    if (!first_year && !(draft_type == DRAFT_TYPE_INAUGURAL && any_affiliate_slot(*team)) && !team->human_team
        && !affiliates.empty() && !has_room(team) && std::none_of(affiliates.begin(), affiliates.end(), has_room))
        return pass(false);

    // 1. Draft marks.
    if (draft_type != DRAFT_TYPE_EXPANSION) {
        // An expansion pick skips this block, so the marks of the player's earlier draft survive.
        // The stored pick is the place in the order, not the shown number, and the two differ in
        // even serpentine rounds.
        player->draft_round = static_cast<uint8_t>(place.round);
        player->draft_pick = static_cast<uint8_t>(place.place);
        player->draft_league_id = league->league_id;
        player->draft_team_id = team->team_id;
        player->draft_supplemental = place.supplemental;
    }
    const std::string player_link = player->get_html_link();
    const char* position = pick_position_text(*player);

    // 2. The former organisation.
    if (TEAM* former = team_by_id(player->organization_id)) {
        if (draft_type == DRAFT_TYPE_EXPANSION) {
            // An expansion pick is taken off the former team and added to its tally of lost
            // players, which stops at 255. The other drafts go through the regular release
            // instead.
            player->remove_from_team(former, false, true);
            if (former->players_drafted < 255)
                ++former->players_drafted;
        } else {
            former->release_player(player, true);
        }
        const std::string line = std::string(position_text(player->position)) + " " + player_link + " got drafted by the "
                                 + team_link + " in the expansion draft.";
        former->add_transaction_line(line.c_str(), true, true);
        player->clear_contract_offers();
    }

    // 4. Placement.
    TEAM* met_affiliate = nullptr;
    bool placed = false;
    // The first successful signing wins: once placed is true, further calls do nothing, and a null
    // team is ignored. That is why the fallbacks below can be written as plain sequences of calls.
    auto sign = [&](TEAM* with, bool forced, bool keep_at_team) {
        if (!placed && with)
            placed = with->sign_player(player, nullptr, 0, forced, false, keep_at_team, true);
        return placed;
    };
    bool awaiting = false;
    // A full team signs nobody here; the player then falls through to the general placement below,
    // which tries the affiliates.
    if (draft_type == DRAFT_TYPE_EXPANSION) {
        if (roster < limit)
            sign(team, false, team->human_team);
    } else if (first_year) {
        player->draft_league_id = league->league_id;
        player->draft_eligible = 1;
        // Bonus talks need league finances, the advanced signing rule and a positive demand.
        // Beyond round 5 the player must also fail is_draft_eligible for this team. Otherwise he
        // is signed at once by the general placement.
        if (league->rules_financials && league->advanced_draftee_signing && demand_of(*player, draft_type) > 0
            && (place.round <= 5 || !player->is_draft_eligible(team->team_id))) {
            awaiting = true;
            // The list holds pointers, so the id gets a heap copy of its own; the address of a
            // local would dangle after this call.
            team->unsigned_draft_picks.add(new int32_t(player->id));
            // A pick made outside the game asks at least about half his slot.
            if (imported) {
                // Class 2 belongs to the supplemental round, so later rounds shift by one: round 1
                // gives 1, round 2 gives 3 and round 5 gives 6.
                const int32_t bonus_class = place.supplemental ? 2 : place.round > 1 ? place.round + 1 : 1;
                const int64_t slot = league->get_draft_bonus_demand(bonus_class, place.shown);
                const int64_t demand = player->amateur_value;
                // A demand below half the slot is moved halfway towards it. With a slot of
                // 1,000,000, a demand of 200,000 becomes 600,000, while 500,000 stays as it is.
                if (demand < round_to_int(slot * 0.5))
                    player->amateur_value = static_cast<int32_t>(demand + (slot - demand) / 2);
            }
        }
    } else if (draft_type == DRAFT_TYPE_INAUGURAL && any_affiliate_slot(*team)) {
        const bool fixed_budget = league->fixed_budget_draft;
        // True sends the player to the drafting team itself. Under a fixed budget a positive
        // demand is enough, without one a free roster place is. In either case a player with a
        // year of service and a grade of at least 1 qualifies too.
        const bool f = (player->draft_demand > 0 && fixed_budget) || (!fixed_budget && roster < limit)
                       || (player->mlb_service_years >= 1
                           && league->grade_rating_for_position(player->values.overall_value, player->position) >= 1);
        if (!team->has_affiliates() && !f)
            sign(team, place.round <= 25, team->human_team);
        if (f) {
            sign(team, false, true);
        } else {
            // The first affiliate with room takes him. If all are full, met_affiliate is left at
            // the last one, and the call after the loop forces him onto it; with no affiliates it
            // stays null and that call does nothing.
            for (TEAM* affiliate : affiliates) {
                met_affiliate = affiliate;
                if (has_room(affiliate)) {
                    sign(affiliate, true, false);
                    break;
                }
            }
            sign(met_affiliate, true, false);
        }
    }
    // The general fallback for whoever is still without a team. A player waiting for bonus talks
    // must skip it, or he would be signed before the talks.
    if (!placed && !awaiting) {
        if (!first_year && roster < limit)
            sign(team, true, false);
        if (!placed && first_year) {
            TEAM* lowest = nullptr;
            // The walk runs from the last slot down, so a first-year player starts at the
            // affiliate in the highest filled slot.
            for (int32_t slot = TEAM_AFFILIATE_SLOTS - 1; slot >= 0 && !lowest; --slot)
                if (TEAM* affiliate = team_by_id(team->affiliates[slot]); affiliate && affiliate != team)
                    lowest = affiliate;
            if (lowest) {
                met_affiliate = lowest;
                if (!sign(lowest, true, false))
                    sign(lowest, false, false);
            }
            // The drafting team is the last resort for a first-year player, and this does nothing
            // if the affiliate has already taken him.
            sign(team, false, false);
        } else if (!placed) {
            for (TEAM* affiliate : affiliates) {
                met_affiliate = affiliate;
                if (has_room(affiliate)) {
                    sign(affiliate, true, false);
                    break;
                }
            }
            sign(met_affiliate, true, false);
            sign(team, true, false);
        }
    }

    // 5. A free agent signs for what he asks.
    if (draft_type == DRAFT_TYPE_FREE_AGENT && player->minor_league_deal_type(team->team_id, false) != 2)
        player->contract = player->make_contract_demand(league->league_id, team->team_id, league->season_year);

    // 6.-8. The texts.
    last_drafted_player_id = player->id;
    // Shared by the team's transaction line and the player's history, so both describe the pick in
    // the same words.
    const std::string rest = std::string(" in the ") + int_to_text(league->season_year) + kind_text(draft_type)
                             + (place.supplemental ? "(Supplemental Round " : "(Round ") + round_text + ", "
                             + " Pick " + shown_text + ", " + ordinal_text(place.overall) + " overall pick)";
    const std::string main_text = std::string("Drafted ") + position + " " + player_link + rest;
    const std::string sentence = main_text + ".";
    // In an inaugural draft only rounds 1 to 3 pass true here; the other drafts do so in every
    // round.
    const bool league_news = !(draft_type == DRAFT_TYPE_INAUGURAL && place.round > 3);
    team->add_transaction_line(sentence.c_str(), false, league_news);
    // met_affiliate is the last affiliate the placement looked at. It stays null when the drafting
    // team signed the player directly, and then no second line is written.
    if (draft_type != DRAFT_TYPE_INAUGURAL && met_affiliate)
        met_affiliate->add_transaction_line(sentence.c_str(), true, true);
    std::string history = "Drafted" + rest + " by the " + team_link;
    const SCHOOL* school = nullptr;
    if (first_year && player->school_id > 0 && current_database && current_database->world)
        school = current_database->world->get_school(player->school_id);
    if (school) {
        // A college is given by name alone, a high school also with its city and region. If no
        // school was found, the line simply ends after the team.
        history += std::string(", out of ") + (school->college ? "college (" : "high school (") + school->school_name.c_str();
        if (!school->college)
            history += std::string("; ") + school->city_name.c_str() + ", " + school->region_name.c_str();
        history += ").";
    } else {
        history += ".";
    }
    player->add_history_line(history.c_str(), HISTORY_GENERAL);

    // 9. The pick's numbers.
    if (first_year) {
        const int32_t world_year =
            current_database && current_database->world ? current_database->world->current_date.year : 0;
        // The later of the two years counts. Without a world the first is 0, so the season year
        // decides.
        player->draft_year = static_cast<uint16_t>(std::max(world_year, league->season_year));
    }
    player->years_protected_from_rule_5 = player->age > 18 ? 4 : 5;
    // The overall number is held within 16 bits before the cast, so it cannot wrap. As with the
    // other marks, an expansion pick leaves the old value alone.
    if (draft_type != DRAFT_TYPE_EXPANSION)
        player->draft_overall_pick = static_cast<uint16_t>(std::clamp(place.overall, 0, 65535));

    // 10.-12. The league's records.
    for (LEAGUE* each : leagues)
        add_league_transaction(each, player->id, team->team_id,
                               draft_type == DRAFT_TYPE_EXPANSION ? LEAGUE_TRANSACTION_EXPANSION
                                                                  : LEAGUE_TRANSACTION_DRAFTED,
                               player->last_organization_id, sentence.c_str());
    std::string log = "Round " + round_text + (place.supplemental ? " (Suppl.)" : "") + ", Pick " + shown_text + " - "
                      + team_link + ": " + position + " " + player_link;
    log_to_leagues(log);
    // Only picks of the regular first round of a first-year draft can start a storyline.
    if (first_year && place.round == 1 && !place.supplemental)
        trigger_storyline_event(TRIGGER_PLAYER_DRAFTED, current_database, league, team, DATA_OBJECT_TEAM, player,
                                DATA_OBJECT_PLAYER);

    // 13.
    if (!imported)
        advance_pick();
    // A player still waiting for bonus talks counts as taken as well, though no team has signed
    // him yet.
    return 1;
}
