// Moving a draft from pick to pick, and closing it: the undrafted players,
// the signing deadline and what each kind of draft leaves to do.

#include <string>

#include "model/codes.h"
#include "model/database/database.h"
#include "model/league/league.h"
#include "model/league/league_event.h"
#include "model/mail/draft_letters.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "model/transactions/draft.h"
#include "model/transactions/draft_common.h"
#include "model/transactions/draft_kept_pool.h"
#include "model/world/world.h"
#include "platform/game_random.h"
#include "platform/ptrarray.h"

using namespace draft_common;

namespace {


// Takes a snapshot of the world's leagues, skipping null entries and deleted ones. Without a
// database or a world the list is empty, so the loops over it simply do nothing.
std::vector<LEAGUE*> world_leagues()
{
    std::vector<LEAGUE*> leagues;
    WORLD* world = current_database ? current_database->world : nullptr;
    if (world == nullptr)
        return leagues;
    for (int32_t i = 0; i < world->leagues.count; ++i)
        if (auto* league = static_cast<LEAGUE*>(world->leagues.get(i)); league && !league->deleted)
            leagues.push_back(league);
    return leagues;
}

std::vector<TEAM*> teams_of(const LEAGUE& league)
{
    std::vector<TEAM*> teams;
    PTRARRAY list;
    league.get_teams(&list, true);
    for (int32_t i = 0; i < list.count; ++i)
        if (auto* team = static_cast<TEAM*>(list.get(i)); team && !team->deleted)
            teams.push_back(team);
    return teams;
}

// A place of the draft's order that names no team is one nobody picks at.
bool place_has_team(const DRAFT& draft)
{
    return draft.get_current_team_id() != 0;
}

}  // namespace

// The place is held in current_round, current_pick, in_supplemental_round and supplemental_index
// together, so a change to one has to keep the others in step. The player just taken must already
// be in last_drafted_player_id, because the kept pool is updated from it before the move.
int32_t DRAFT::advance_pick()
{
    // A kept pool loses only the player just drafted, when the pool's rule
    // no longer takes him; otherwise the pool is read again.
    if (kept_pool) {
        const PLAYER* drafted =
            last_drafted_player_id != 0 && current_database ? current_database->get_player(last_drafted_player_id) : nullptr;
        if (drafted && !admits_to_pool(*drafted))
            kept_pool->remove(drafted);
    } else {
        build_eligible_player_list();
    }
    started = 1;
    // While a pool is kept its own count decides, since eligible_players is not refilled between
    // the picks of such a run.
    const auto pool_empty = [this] { return kept_pool ? kept_pool->count() == 0 : eligible_players.count == 0; };
    // The draft's end reads the pool from its list.
    const auto finish = [this] {
        release_kept_pool();
        end_draft();
    };
    // Each step moves one place; a place without a pick (a forfeited pick,
    // a round shorter than the one before) is stepped over, so that no loop
    // that picks until the draft ends can stall on it. The bound is every
    // place of every round plus the supplemental round, and some more.
    const int32_t bound = (picks.count + compensation_picks.count + 4) * 2 + 8;
    // With 60 picks and 2 compensation picks the bound is (60 + 2 + 4) * 2 + 8 = 140 steps.
    for (int32_t step = 0; step < bound; ++step) {
        if (in_supplemental_round) {
            ++current_pick;
            ++supplemental_index;
            // No team at the new index means the compensation list has run out: with 3 entries,
            // index 4 finds none and round 2 begins.
            if (get_current_team_id() == 0) {
                current_round = 2;
                in_supplemental_round = 0;
                // A serpentine round 2 starts at its last pick. The count serves as that pick's
                // number because the places of a round run from 1 without gaps.
                current_pick = serpentine == 1 ? static_cast<int16_t>(count_picks_in_round(2, false)) : 1;
            }
        } else if (serpentine == 1 && current_round % 2 == 0) {
            // Serpentine even rounds count down. With 12 picks a round, round 1 ends at pick 12,
            // round 2 runs from 12 to 1, and round 3 starts again at 1. An empty even round starts
            // at 0, and the next step drops it below 1 and moves on.
            --current_pick;
            if (current_pick <= 0) {
                ++current_round;
                current_pick = 1;
            }
        } else {
            ++current_pick;
            if (!find_pick(current_round, current_pick)) {
                ++current_round;
                // The supplemental round sits between rounds 1 and 2 of a first-year draft. The
                // round number goes back to 1 while it lasts, and in_supplemental_round tells it
                // apart from the real round 1; leaving it sets the round to 2.
                if (draft_type == DRAFT_TYPE_FIRST_YEAR && current_round == 2 && compensation_picks.count > 0) {
                    current_round = 1;
                    in_supplemental_round = 1;
                    current_pick = 1;
                    supplemental_index = 1;
                } else if (serpentine == 1 && current_round % 2 == 0) {
                    // An even round runs from its own last pick down, also
                    // when it holds more or fewer picks than the round before.
                    current_pick = static_cast<int16_t>(count_picks_in_round(current_round, false));
                } else {
                    current_pick = 1;
                }
            }
        }
        // Tested before the team lookup, so picks stored beyond the last round are not reached,
        // and an empty pool ends the draft even in the middle of a round.
        if (current_round > rounds || pool_empty()) {
            finish();
            return 0;
        }
        if (place_has_team(*this))
            return 1;
    }
    // The step bound ran out without a place that has a team, which counts as the end of the
    // draft.
    finish();
    return 0;
}

void DRAFT::end_draft()
{
    DATABASE* database = current_database;
    // Set ahead of the checks below, so a draft whose league or world cannot be found is still
    // marked as finished, though none of the follow-up runs.
    finished = 1;
    const std::vector<LEAGUE*> leagues = draft_leagues(*this);
    // The first league stands for the whole draft wherever a single rule set or league id is
    // needed; per-league flags and events are handled in loops over all of them.
    LEAGUE* draft_league_record = leagues.empty() ? nullptr : leagues.front();
    WORLD* world = database ? database->world : nullptr;
    if (database == nullptr || draft_league_record == nullptr || world == nullptr)
        return;
    for (LEAGUE* league : leagues)
        league->show_draft_pool = 0;

    const bool first_year = draft_type == DRAFT_TYPE_FIRST_YEAR;
    for (TEAM* team : draft_teams(*this)) {
        team->delete_draft_list();
        if (!first_year)
            continue;
        if (draft_league_record->rules_financials && draft_league_record->advanced_draftee_signing && team->human_id)
            compose_draft_negotiations_open(team);
        // The expansion branch further down sets this mark on its new clubs; the end of a
        // first-year draft takes it off.
        team->draft_mark = 0;
    }

    // Whoever is still in the pool after an inaugural draft becomes a free agent. This has to
    // precede the contract and roster work below.
    if (draft_type == DRAFT_TYPE_INAUGURAL) {
        for (int32_t i = 0; i < eligible_players.count; ++i)
            if (auto* player = static_cast<PLAYER*>(eligible_players.get(i))) {
                player->draft_eligible = 0;
                player->free_agent = 1;
            }
    }

    if (first_year) {
        // Teams of active college leagues that feed the draft's first league; they take in the
        // undrafted players who are not in college yet.
        std::vector<TEAM*> college_teams;
        for (LEAGUE* league : world_leagues())
            if (!is_inactive(league) && league->feeding_league_id == draft_league_record->league_id
                && league->league_level == LEVEL_COLLEGE)
                for (TEAM* team : teams_of(*league))
                    college_teams.push_back(team);
        // Copied: signing and releasing change what the pool would hold.
        std::vector<PLAYER*> undrafted;
        for (int32_t i = 0; i < eligible_players.count; ++i)
            if (auto* player = static_cast<PLAYER*>(eligible_players.get(i)))
                undrafted.push_back(player);
        for (PLAYER* player : undrafted) {
            player->draft_eligible = 0;
            TEAM* team = team_by_id(player->team_id);
            // Players already in college, players without a team, and everyone when there is no
            // college team to join become free agents. The rest go on to a college below.
            if (player->college || player->team_id == 0 || college_teams.empty()) {
                if (team)
                    player->remove_from_team(team, false, true);
                else
                    player->free_agent = 1;
                // A player of 18 or younger gets 5 years, one of 19 or older gets 4.
                player->years_protected_from_rule_5 = player->age > 18 ? 4 : 5;
                player->add_history_line("Went undrafted and became a free agent.", HISTORY_GENERAL);
                continue;
            }
            if (team)
                player->remove_from_team(team, false, true);
            player->clear_contract_offers();
            // The draw runs from 1 to the number of teams, hence the - 1 for the index. The list
            // cannot be empty here, as that case took the branch above.
            TEAM* college = college_teams[static_cast<size_t>(rand_1_to_n(static_cast<int32_t>(college_teams.size())) - 1)];
            college->sign_player(player);
            const std::string line = std::string("Went undrafted and joined the ") + college->get_team_name_alt(true) + ".";
            player->add_history_line(line.c_str(), HISTORY_GENERAL);
        }

        // Runs after the undrafted players have left their teams, so the holes they leave in the
        // feeder leagues are filled too.
        for (LEAGUE* league : world_leagues())
            if (is_draft_league_id(*this, league->feeding_league_id))
                for (TEAM* team : teams_of(*league))
                    team->fill_roster_holes(1);
        // Must be read before the compensation picks are cleared just below, or it would always
        // come out as 0.
        for (LEAGUE* league : leagues)
            league->draft_has_supplemental_round = compensation_picks.count > 0;
        clear_compensation_picks();
        clear_extra_picks();
        // Each league gets its own deadline counted from today: a draft ending on June 10 gives
        // July 10 with the 30-day rule and August 9 with 60 days.
        for (LEAGUE* league : leagues) {
            CALENDAR_DATE deadline = world->current_date;
            deadline.add_days(league->cba_2012_rules ? 30 : 60);
            world->add_event(deadline, LEAGUE_EVENT_DRAFT_SIGNING_DEADLINE, league->league_id,
                             "Draft Pick Signing Deadline");
            league->draft_signing_period = 1;
        }
        for (LEAGUE* league : world_leagues())
            league->calculate_league_values();
        world->auto_manage_all_rosters(1);
        for (LEAGUE* league : leagues)
            world->mark_events_over_today(LEAGUE_EVENT_FIRST_YEAR_DRAFT, league->league_id);
        if (world->is_event_upcoming(LEAGUE_EVENT_EXPANSION_DRAFT, draft_league_record->league_id, 0))
            draft_league_record->next_draft_type = DRAFT_TYPE_EXPANSION;
        // Whoever ran the draft, the computer or a user pick by pick, its
        // leagues' free agents lose their compensation once it is over.
        for (LEAGUE* league : leagues)
            league->clear_free_agent_compensation();
        return;
    }

    if (draft_type == DRAFT_TYPE_FREE_AGENT) {
        for (LEAGUE* league : world_leagues()) {
            league->calculate_league_values();
            // Child leagues of the draft's league drop their pending draft type here; the draft's
            // own leagues do so in the loop below.
            if (league->parent_league_id == draft_league_record->league_id)
                league->next_draft_type = 0;
        }
        world->update_league_values();
        world->auto_manage_all_rosters(1);
        for (LEAGUE* league : leagues) {
            world->mark_events_over_today(LEAGUE_EVENT_FREE_AGENT_DRAFT, league->league_id);
            league->next_draft_type = 0;
        }
        database->draft_aftermath = 0;
    } else if (draft_type == DRAFT_TYPE_INAUGURAL) {
        for (LEAGUE* league : world_leagues()) {
            league->calculate_league_values();
            if (league->parent_league_id == draft_league_record->league_id)
                league->next_draft_type = 0;
        }
        // Raised while contracts, finances and budgets are set up, and lowered again after the
        // last roster pass. A return added in between would leave it raised.
        database->draft_aftermath = 1;
        // Read once from the first league and applied to every league, so contracts and finances
        // are built on the same budget rule.
        const bool fixed_budget = draft_league_record->fixed_budget_draft;
        for (LEAGUE* league : leagues)
            league->create_initial_contracts(nullptr, fixed_budget);
        for (LEAGUE* league : world_leagues())
            league->set_initial_team_finances(nullptr, fixed_budget, false);
        world->update_league_values();
        world->auto_manage_all_rosters(1);
        for (LEAGUE* league : leagues) {
            world->mark_events_over_today(LEAGUE_EVENT_INAUGURAL_DRAFT, league->league_id);
            league->next_draft_type = 0;
            league->start_fantasy_draft = 0;
            league->reset_team_budgets();
        }
        // The values and rosters were already worked out above, but the budgets have been reset
        // since, so both passes run again.
        world->update_league_values();
        world->auto_manage_all_rosters(1);
        database->draft_aftermath = 0;
        for (LEAGUE* league : leagues)
            league->rank_prospects();
    } else if (draft_type == DRAFT_TYPE_EXPANSION) {
        for (LEAGUE* league : world_leagues()) {
            league->calculate_league_values();
            if (league->parent_league_id == draft_league_record->league_id)
                league->next_draft_type = 0;
        }
        world->auto_manage_all_rosters(1);
        // Takes the expansion clubs' players off waivers. It relies on expansion_flag, so it has
        // to come before the loop below that clears the flag.
        for (int32_t i = 0; i < database->players.count; ++i) {
            auto* player = static_cast<PLAYER*>(database->players.get(i));
            const TEAM* team = player ? team_by_id(player->team_id) : nullptr;
            if (player && player->is_on_waivers && player->league_id == draft_league_record->league_id && team
                && team->expansion_flag) {
                player->is_on_waivers = 0;
                player->days_on_waivers_left = 0;
                player->irrevocable_waivers = 0;
            }
        }
        world->auto_manage_all_rosters(1);
        world->mark_events_over_today(LEAGUE_EVENT_EXPANSION_DRAFT, draft_league_record->league_id);
        draft_league_record->next_draft_type = 0;
        const bool filing_ahead = world->is_event_upcoming(LEAGUE_EVENT_FREE_AGENCY_FILING, draft_league_record->league_id, 0);
        for (TEAM* team : draft_teams(*this)) {
            team->draft_page_flag = 0;   // the protection list is submitted
            team->players_drafted = 0;   // the players lost in this expansion draft
            if (!team->expansion_flag)
                continue;
            // Extensions are offered while the club still carries its expansion flag, and just
            // when the free agency filing is still to come.
            if (filing_ahead)
                team->ai_offer_contract_extensions(true, false);
            team->expansion_flag = 0;
            team->draft_mark = 1;
        }
        for (int32_t i = 0; i < database->players.count; ++i) {
            auto* player = static_cast<PLAYER*>(database->players.get(i));
            if (player == nullptr)
                continue;
            // The organisation is checked as well because a player on a farm team can have another
            // league's id while his parent club plays in the draft's league.
            const TEAM* organisation = team_by_id(player->organization_id);
            if (player->league_id == draft_league_record->league_id
                || (organisation && organisation->league_id == draft_league_record->league_id))
                player->draft_protected = 0;
        }
    }
    // Reached by the drafts other than the first-year one, whose branch returns earlier.
    for (LEAGUE* league : leagues)
        world->update_scouting_reports(league->league_id, 1);
}
