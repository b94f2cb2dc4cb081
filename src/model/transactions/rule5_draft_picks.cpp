// One Rule 5 pick: the player leaves the organisation that left him
// unprotected for the picking club's active and 40-man rosters, where he
// must stay. And the computer's choice: the best unprotected players of each
// position, as its scout sees them, who are good enough and not too dear.

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "model/codes.h"
#include "model/contracts/fan_reaction.h"
#include "model/contracts/player_contract.h"
#include "model/database/database.h"
#include "model/league/league.h"
#include "model/mail/rule5_letters.h"
#include "model/player/player.h"
#include "model/player/player_comparators.h"
#include "model/player/position_label.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/staff/scouted_ratings.h"
#include "model/team/roster_slots.h"
#include "model/team/team.h"
#include "model/transactions/draft_common.h"
#include "model/transactions/rule5_draft.h"
#include "platform/list_order.h"
#include "platform/log_file.h"
#include "platform/number_texts.h"

using namespace draft_common;

namespace {

// A pick passes through draft_player, which first makes sure it can be made, then moves the
// player, writes the records and hands the turn on with advance_pick. The user's pick by id tests
// its request before it gets there, and the computer's pick tries the club's draft list before it
// asks choose_player. That search sorts the eligible players into positions by scouted value and
// lets judge accept or reject them one at a time. It reads eligible_players, so that list has to
// be built beforehand. A null player handed to draft_player is a pass.
constexpr uint8_t LEAGUE_TRANSACTION_RULE5 = 4;
constexpr int32_t POSITION_CODES = 14;  // 0 .. 13, a pitcher by his role
constexpr int32_t LOOKED_AT_PER_POSITION = 10;
constexpr int32_t CONTRACT_FAILURES_PER_POSITION = 3;
constexpr int64_t TOLERATED_PAY_CUT = 1500000;

int32_t position_code(const PLAYER& player)
{
    // A position 1 player with role 12 gets code 12, while one with a role outside 11 to 13 stays
    // at 1.
    const int32_t code = player.position == 1 && player.role >= 11 && player.role <= 13 ? player.role : player.position;
    // The code indexes by_position, so a value outside the range, such as 15, goes to 0 rather
    // than past the array.
    return code >= 0 && code < POSITION_CODES ? code : 0;
}

// The organisation the player belongs to: his team, or its parent club.
TEAM* organisation_of(const PLAYER& player)
{
    TEAM* team = team_by_id(player.team_id);
    if (team && team->parent_team_id > 0)
        if (TEAM* parent = team_by_id(team->parent_team_id))
            return parent;
    // A parent id that leads to no team leaves the player with his own club; null comes back only
    // when his own team id leads nowhere.
    return team;
}

LEAGUE* league_of(const TEAM& team, const RULE5_DRAFT& draft)
{
    // The result is still null when neither the club nor the draft has a league, so callers test
    // it.
    LEAGUE* league = league_by_id(team.league_id);
    return league ? league : draft.get_draft_league();
}

bool forty_man_full(const TEAM& team, const LEAGUE& league)
{
    // With a limit of 40, a club holding 39 has one place left and a club holding 40 is full.
    return team.count_40_man_roster() >= league.rules_secondary_roster_limit;
}

// Highest overall value first, of the true or the scouted block; equal
// values by the player lists' tie-break.
void sort_by_value(std::vector<PLAYER*>* players, bool scouted)
{
    if (!scouted) {
        sort_list(players, compare_players_by_overall_value, 0);
        return;
    }
    // sort_value is a scratch field overwritten here, and it takes the scouted value that
    // set_scouted_values must have filled in before.
    for (PLAYER* player : *players)
        player->sort_value = player->scouted_values.overall_value;
    sort_list(players, compare_players_by_sort_value, 0);
}

enum class VERDICT { TAKE, SKIP, TOO_DEAR };

// The star, age and contract tests of one candidate.
VERDICT judge(PLAYER* player, TEAM* team, const LEAGUE& league)
{
    if (player->last_team_id == team->team_id)
        return VERDICT::SKIP;
    const int32_t current = player->get_rating_20_80(league.league_id, true);
    const double stars = rating_to_stars(current);
    if (current == 0 || stars < 1.5)
        return VERDICT::SKIP;
    const double potential = rating_to_stars(player->get_rating_20_80(league.league_id, false));
    // A player of 29 with 2.0 potential stars is out, while the same player at 28 goes on to the
    // next test.
    if (player->age > 28 && potential <= 2.0)
        return VERDICT::SKIP;
    // A player the club needs gets by with the 1.5 stars tested above. Anyone else must be clearly
    // good: at 2.5 stars he passes at 25 but not at 26, where 3.0 stars are required.
    if (!team->player_fills_need(player, 0, 1)) {
        const bool young_talent = stars >= 2.5 && player->age <= 25;
        const bool proven = stars >= 3.0 && potential >= 2.0 && player->age < 30;
        if (!young_talent && !proven)
            return VERDICT::SKIP;
    }
    // The demand is a local contract that serves this comparison only and is gone when the method
    // returns.
    PLAYER_CONTRACT demand(league.league_id);
    PLAYER::make_demand_contract(league.league_id, player->id, &demand, false);
    const int64_t asked = demand.get_average_salary();
    const PLAYER_CONTRACT& own = player->contract;
    // The year is capped at the last salary slot so that the read stays inside the array.
    const int64_t present =
        own.is_major ? own.salary[std::min<int32_t>(own.current_year, PLAYER_CONTRACT_MAX_YEARS - 1)] : 0;
    // Below an asking price of 750,000 the fixed cut is the wider limit, above it the tripled
    // price. Asking 600,000 against 2,100,000 now, three times gives only 1,800,000, but the cut
    // is exactly 1,500,000 and he is taken; one dollar more in present salary makes him too dear.
    return 3 * asked >= present || present - asked <= TOLERATED_PAY_CUT ? VERDICT::TAKE : VERDICT::TOO_DEAR;
}

}  // namespace

int32_t RULE5_DRAFT::get_overall_pick(const LEAGUE* league) const
{
    const int32_t teams = league ? league->count_teams(-1) : 0;
    // With 12 clubs, pick 5 of round 3 is 5 + 12 * 2 = 29th. Without a league the number is just
    // the pick within the round.
    return current_pick + teams * (current_round - 1);
}

void RULE5_DRAFT::draft_player(PLAYER* player)
{
    TEAM* team = get_current_team();
    if (team == nullptr) {
        // Also reached from the day's run with nobody watching: logged, and
        // the loops move past the pick.
        silent_error_msg("No team in rule5 draft pick!");
        return;
    }
    LEAGUE* league = league_of(*team, *this);
    TEAM* former = player ? organisation_of(*player) : nullptr;
    // The room is settled before he leaves his organisation, so a signing
    // that cannot be made never leaves him on no roster at all.
    const bool room = league && !forty_man_full(*team, *league) && player
                      && roster_list_has_room(team, player->intl_amateur_eligible ? ROSTER_INTERNATIONAL : ROSTER_ALL,
                                              player->id);
    // A null player, a full roster and a player of the club's own organisation all end as a pass:
    // -1 is recorded and the turn moves on.
    if (!room || former == nullptr || former == team) {
        last_drafted_player_id = -1;
        advance_pick();
        return;
    }

    // Set before advance_pick, because a round that ends without a pick ends the draft.
    pick_made_in_round = 1;
    player->remove_from_team(former, false, true);
    const std::string team_link = team->get_html_link(true);
    const std::string former_link = former->get_html_link(true);
    const std::string player_link = player->get_html_link();
    const std::string lost = std::string("Lost ") + player_position_text(*player) + " " + player_link
                             + " in the Rule 5 Draft to the " + team_link + ".";
    former->add_transaction_line(lost.c_str(), true, true);
    if (former->human_team)
        compose_rule5_loss(former, player);

    team->sign_player(player, nullptr, 0, true, true, false, false);
    apply_fan_reaction(team, player, false, false);
    // The player is marked as bound before ai_manage_roster runs, so the roster is arranged with
    // the mark already on him.
    player->must_be_active = 1;
    player->rule_5_original_team_id = former->team_id;
    team->ai_manage_roster(1, false, false);
    last_drafted_player_id = player->id;

    // The texts read current_round and current_pick, which still name this pick only until
    // advance_pick is called.
    const std::string round_text = std::to_string(current_round);
    const std::string pick_text = std::to_string(current_pick);
    const std::string place = "(Round " + round_text + ", Pick " + pick_text + ", "
                              + ordinal_text(get_overall_pick(league)) + " overall Pick)";
    const std::string drafted = std::string("Drafted ") + player_position_text(*player) + " " + player_link
                                + " in the " + std::to_string(league->season_year) + " Rule 5 Draft " + place
                                + ", from the " + former_link + ".";
    team->add_transaction_line(drafted.c_str(), true, true);
    const std::string history =
        "Drafted in the rule 5 draft " + place + " by the " + team_link + ", from the " + former_link + ".";
    player->add_history_line(history.c_str(), HISTORY_GENERAL);
    const std::string record = "Round " + round_text + ", Pick " + pick_text;
    add_league_transaction(league, player->id, team->team_id, LEAGUE_TRANSACTION_RULE5, player->last_organization_id,
                           record.c_str());
    advance_pick();
}

bool RULE5_DRAFT::draft_player_by_id(int32_t player_id)
{
    // An id of 0 is the user's pass, accepted without any look at the club or its rosters.
    if (player_id == 0) {
        draft_player(nullptr);
        return true;
    }
    TEAM* team = get_current_team();
    const LEAGUE* league = team ? league_of(*team, *this) : nullptr;
    // Refusing here returns false and keeps the user's turn, whereas draft_player would use up the
    // pick on a full 40-man roster.
    if (league == nullptr || forty_man_full(*team, *league))
        return false;
    PLAYER* player = current_database ? current_database->get_player(player_id) : nullptr;
    // Only an unprotected player of another organisation: a protected one
    // taken by id would leave a roster he is bound to.
    if (player == nullptr || player->organization_id == team->team_id || !is_eligible(player)
        || !league->check_foreigner_rules(player->id, team->team_id, false, false))
        return false;
    draft_player(player);
    return true;
}

PLAYER* RULE5_DRAFT::choose_player()
{
    TEAM* team = get_current_team();
    if (team == nullptr) {
        silent_error_msg("No team in draft pick!");
        return nullptr;
    }
    const LEAGUE* league = league_of(*team, *this);
    if (league == nullptr || current_database == nullptr)
        return nullptr;
    const bool human = team->human_team != 0;
    COACH* scout = current_database->get_coach(human ? team->general_manager : team->scouts[1]);

    // The pool is a separate list of pointers, so sorting it leaves the order of eligible_players
    // alone.
    std::vector<PLAYER*> pool;
    pool.reserve(static_cast<size_t>(eligible_players.count));
    for (int32_t i = 0; i < eligible_players.count; ++i)
        if (auto* player = static_cast<PLAYER*>(eligible_players.get(i)))
            pool.push_back(player);
    sort_by_value(&pool, false);
    std::vector<PLAYER*> by_position[POSITION_CODES];
    for (PLAYER* player : pool) {
        // The scouted values belong to this club's scout and must be set before the candidates are
        // sorted by them.
        set_scouted_values(player, scout, human);
        if (player->organization_id != team->team_id
            && league->check_foreigner_rules(player->id, team->team_id, false, false))
            by_position[position_code(*player)].push_back(player);
    }

    team->build_organization_list();
    // Positions are tried in code order and the first acceptable player wins. A shortstop (6) who
    // passes is therefore taken ahead of a more valuable right fielder (9).
    for (std::vector<PLAYER*>& candidates : by_position) {
        sort_by_value(&candidates, true);
        const size_t looked_at = std::min<size_t>(candidates.size(), LOOKED_AT_PER_POSITION);
        int32_t too_dear = 0;
        for (size_t k = 0; k < looked_at; ++k) {
            const VERDICT verdict = judge(candidates[k], team, *league);
            if (verdict == VERDICT::TAKE)
                return candidates[k];
            // Only a price failure counts towards the three; a player skipped for other reasons
            // just uses up one of the ten looks. The break leaves this position, and the next one
            // is still tried.
            if (verdict == VERDICT::TOO_DEAR && ++too_dear >= CONTRACT_FAILURES_PER_POSITION)
                break;
        }
    }
    return nullptr;
}

int32_t RULE5_DRAFT::suggest_player()
{
    const PLAYER* player = choose_player();
    return player ? player->id : 0;
}

void RULE5_DRAFT::make_computer_pick()
{
    TEAM* team = get_current_team();
    if (team == nullptr)
        return;
    // The list is consulted for human clubs too, so a listed player still in the pool is drafted
    // for them as well.
    if (PLAYER* player = take_from_draft_list(team, current_round, [this](PLAYER* p) { return is_in_pool(p); })) {
        draft_player(player);
        return;
    }
    if (team->human_team) {
        last_drafted_player_id = -1;
        advance_pick();
        return;
    }
    // When choose_player finds nobody, the null makes draft_player pass the pick.
    draft_player(choose_player());
}
