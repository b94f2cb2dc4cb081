// A new league's first contracts for its players and coaches, the
// free-agent compensation classes, and the passes over every organisation
// of the league: releases and playoff eligibility.

#include "model/codes.h"
#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/staff/coach.h"
#include "model/team/team.h"
#include "platform/game_random.h"
#include "platform/number_texts.h"
#include "platform/ptrarray.h"

// Works on current_database: the LEAGUE methods here fetch the league's teams, let each team
// refill its player_list, and read or change the players found there. That list is shared working
// storage, so a pass must be done with it before the next build call on the same team. First
// contracts come from a player's draft demand or from his service and roster place, and are
// written while league_state is switched to the off-season. Free-agent classes take two steps: one
// method gathers the season figures, a static one turns them into a number. Without a database the
// methods that need one do nothing or return 0.
uint8_t creating_initial_contracts = 0;

namespace {

// Looks at all the slots instead of stopping at a zero, so gaps in a list do no harm. The id must
// not be 0, since an empty slot holds 0 and would match.
bool holds(const int32_t* list, int32_t id)
{
    for (int32_t i = 0; i < TEAM_ROSTER_SLOTS; ++i)
        if (list[i] == id)
            return true;
    return false;
}

// Salaries of the later years and the options go; the first year stays.
void make_one_year(PLAYER_CONTRACT& contract)
{
    contract.years = 1;
    for (int32_t y = 1; y < PLAYER_CONTRACT_MAX_YEARS; ++y)
        contract.salary[y] = 0;
    for (int k = 0; k < 2; ++k) {
        contract.option_mark[k] = 0;
        contract.option_type[k] = CONTRACT_OPTION_NONE;
        contract.option_buyout[k] = 0;
        contract.vesting_stat[k] = 0;
        contract.vesting_needed[k] = 0;
    }
}

// A fresh PLAYER_CONTRACT has is_major 1 and no years or salary, so the flag has to be cleared
// after the reset.
void give_minor_league_contract(PLAYER* player)
{
    player->contract = PLAYER_CONTRACT{};
    player->contract.is_major = 0;
}

void give_draft_contract(const LEAGUE* league, PLAYER* player, const TEAM* team)
{
    PLAYER_CONTRACT contract = player->make_draft_contract(league);
    contract.contract_team_id = team->team_id;
    contract.season_year = league->season_year;
    for (int32_t y = 0; y < contract.years && y < PLAYER_CONTRACT_MAX_YEARS; ++y)
        contract.salary[y] = player->draft_demand;
    // Drawn before the other conditions are looked at, so this draw is used up for each player
    // whatever his service or demand.
    const bool one_year_draw = rand_1_to_n(3) == 1;
    // With a bracket of 2500000, a demand of 2000000 gives one year even after five years of
    // service. A demand of 0 is left out of this comparison and ends up in the check below.
    if (one_year_draw || player->mlb_service_years < 3 ||
        (player->draft_demand > 0 && player->draft_demand < static_cast<int64_t>(league->rules_player_salary[2])))
        make_one_year(contract);
    if (contract.salary[0] == 0) {
        contract.years = 0;
        contract.is_major = 0;
    }
    player->contract = contract;
}

void give_normal_contract(const LEAGUE* league, PLAYER* player, const TEAM* team)
{
    // The lists checked are those of the club the player is on, which may be a farm club; the
    // organisation's team stands in only when his team_id finds none.
    const TEAM* own_team = current_database->get_team(player->team_id);
    if (!own_team)
        own_team = team;
    if (!holds(own_team->rosters[ROSTER_ACTIVE], player->id) && !holds(own_team->rosters[ROSTER_40_MAN], player->id)) {
        const int32_t position = player->position == POSITION_PITCHER ? player->role : player->position;
        // Service time is a must here: a player without it gets a minor league contract however
        // good he is. With it, either the designation or a grade above 0 is enough.
        const bool kept = player->mlb_service_years > 0 &&
                          (player->designated_for_assignment ||
                           league->grade_rating_for_position(player->values.overall_value, position) > 0);
        if (!kept) {
            give_minor_league_contract(player);
            return;
        }
    }
    if (league->is_pre_arbitration(player)) {
        PLAYER_CONTRACT contract;
        contract.player_id = player->id;
        contract.contract_team_id = team->team_id;
        contract.contract_league_id = league->league_id;
        contract.season_year = league->season_year;
        contract.is_major = 1;
        contract.years = 1;
        const double minimum = league->rules_minimum_salary;
        // Each year of service adds 5 % of the minimum: 500000 with two years gives 550000.
        contract.salary[0] = round_to_int(minimum + minimum * 0.05 * player->mlb_service_years);
        player->contract = contract;
        return;
    }
    PLAYER_CONTRACT contract;
    PLAYER::get_demanded_contract(player->id, &contract, team->league_id, false, false);
    contract.contract_team_id = team->team_id;
    // Pre-arbitration players have already returned, so the raise goes to those beyond
    // arbitration: 1000000 becomes 1350000 before it is rounded.
    if (!league->is_arbitration_eligible(player)) {
        for (int32_t& salary : contract.salary)
            salary = round_up_money_amount(round_to_int(salary * 1.35), false);
    }
    // One draw for the whole contract, so its years are all rounded the same way.
    const bool fine_step = rand_1_to_n(3) <= 2;
    for (int32_t& salary : contract.salary)
        salary = round_up_money_amount(salary, fine_step);
    const bool one_year_draw = rand_1_to_n(4) == 1;
    const bool below_bracket = contract.salary[0] < static_cast<int64_t>(league->rules_player_salary[2]);
    if (one_year_draw || below_bracket) {
        // Read before make_one_year clears the later salaries, or the average would lose them.
        const int32_t average = contract.get_average_salary();
        make_one_year(contract);
        if (below_bracket) {
            // The division drops the remainder, so the salary goes down to a full step: an average
            // of 1000000 gives 1250000, and with a step of 100000 it becomes 1200000. The fallback
            // of 1 prevents a division by zero.
            const int32_t step = league->budget_step > 0 ? league->budget_step : 1;
            contract.salary[0] = round_to_int(average * 1.25) / step * step;
        }
    }
    player->contract = contract;
}

}  // namespace

void LEAGUE::create_initial_contracts(TEAM* only_team, bool fixed_budget_draft)
{
    if (parent_league_id != 0 || !rules_financials || !current_database)
        return;
    // The method must reach its last line once the state is changed; a return added in between
    // would leave the league in the off-season.
    const uint8_t saved_state = league_state;
    const OWN_LEAGUE_DEMANDS own_league_only;
    league_state = LEAGUE_STATE_OFFSEASON;
    PTRARRAY teams;
    if (only_team)
        teams.add(only_team);
    else
        get_teams(&teams, true);
    for (int32_t t = 0; t < teams.count; ++t) {
        TEAM* team = static_cast<TEAM*>(teams.get(t));
        // The list takes in the farm clubs' players too, and their contracts are made out to this
        // team, not to the farm club.
        team->build_organization_list(false);
        for (int32_t i = 0; i < team->player_list.count; ++i) {
            PLAYER* player = static_cast<PLAYER*>(team->player_list.get(i));
            if (!player)
                continue;
            player->contract_extension = PLAYER_CONTRACT{};
            if (fixed_budget_draft)
                give_draft_contract(this, player, team);
            else
                give_normal_contract(this, player, team);
        }
    }
    league_state = saved_state;
}

void LEAGUE::create_initial_staff_contracts()
{
    if (parent_league_id != 0 || !rules_financials || !current_database)
        return;
    for (int32_t i = 0; i < current_database->coaches.count; ++i) {
        COACH* coach = static_cast<COACH*>(current_database->coaches.get(i));
        const TEAM* organization = coach ? current_database->get_team(coach->organization_id) : nullptr;
        if (!organization || organization->league_id != league_id)
            continue;
        // The demand is written straight into the contract fields, so the coach gets what he asks
        // for.
        coach->compute_contract_demand(&coach->contract_salary, &coach->contract_years);
        coach->contract_extension_salary = 0;
        coach->contract_extension_years = 0;
    }
}

// Returns 4 under the 2012 rules, otherwise 3 for type A or 2 for type B, and 0 for no
// compensation. An unknown player, or one without a batting line this season in this league, gets
// 0 under either set of rules.
int32_t LEAGUE::get_free_agent_type(int32_t player_id)
{
    PLAYER* player = current_database ? current_database->get_player(player_id) : nullptr;
    if (!player || !player->has_batting_line(season_year, -1, league_id))
        return 0;
    if (cba_2012_rules) {
        if (player->had_full_season_with_one_team(league_id) &&
            player->contract.get_average_salary() >= static_cast<int64_t>(rules_player_salary[6]))
            return 4;
        return 0;
    }
    const double performance = player->calc_season_performance(season_year, league_level);
    const double share = player->calc_season_playing_time(season_year, league_level);
    double last_performance = 0.0, last_share = 0.0;
    // The limit has to agree with the one in free_agent_type_from. Last season's performance is
    // worked out only if its share is longer, because otherwise it is not used.
    if (share < 70.0) {
        last_share = player->calc_season_playing_time(season_year - 1, league_level);
        if (last_share > share)
            last_performance = player->calc_season_performance(season_year - 1, league_level);
    }
    return free_agent_type_from(performance, share, player->role == ROLE_RELIEVER, last_performance, last_share);
}

int32_t LEAGUE::free_agent_type_from(double performance, double share, bool reliever, double last_performance,
                                     double last_share)
{
    if (share < 70.0 && last_share > share) {
        share = last_share;
        // The sum is divided by 3, so 9 and 9 give 6, and 9 and 6 give 5. The reliever's deduction
        // comes after this.
        performance = (performance + last_performance) / 3.0;
    }
    if (reliever)
        performance -= 10.0;
    // Type A is tested first, because whoever meets it also meets the wider limits of type B.
    if ((performance > 5.0 && share > 90.0) || (performance > 0.0 && share > 100.0))
        return 3;
    if (performance > -5.0 && share > 85.0)
        return 2;
    return 0;
}

int32_t LEAGUE::average_major_league_salary() const
{
    if (!current_database)
        return 0;
    PTRARRAY teams;
    get_teams(&teams, true);
    int64_t sum = 0;
    int64_t count = 0;
    for (int32_t t = 0; t < teams.count; ++t) {
        TEAM* team = static_cast<TEAM*>(teams.get(t));
        team->build_organization_list(false);
        for (int32_t i = 0; i < team->player_list.count; ++i) {
            const PLAYER* player = static_cast<const PLAYER*>(team->player_list.get(i));
            if (!player || !player->contract.is_major || player->contract.years < 1)
                continue;
            // A current_year past the end of the array falls back to the first year's salary.
            const int32_t year = player->contract.current_year < PLAYER_CONTRACT_MAX_YEARS ? player->contract.current_year : 0;
            sum += player->contract.salary[year];
            ++count;
        }
    }
    if (count == 0)
        return 0;
    return round_to_int(static_cast<double>(sum) / static_cast<double>(count));
}

void LEAGUE::release_all_players(bool to_draft_pool)
{
    if (!current_database)
        return;
    PTRARRAY teams;
    get_teams(&teams, true);
    for (int32_t t = 0; t < teams.count; ++t) {
        TEAM* team = static_cast<TEAM*>(teams.get(t));
        team->build_organization_list(true);
        for (int32_t i = 0; i < team->player_list.count; ++i) {
            PLAYER* player = static_cast<PLAYER*>(team->player_list.get(i));
            if (!player)
                continue;
            // A player listed here may belong to another organisation; he is taken off its lists
            // as well, since the removal below is given only this team.
            if (player->organization_id != team->team_id) {
                if (TEAM* other = current_database->get_team(player->organization_id))
                    other->remove_player_from_roster_lists(true, player, true);
            }
            player->remove_from_team(team);
            if (to_draft_pool) {
                player->draft_league_id = league_id;
                player->draft_eligible = 1;
            }
        }
        team->player_list.remove_all();
    }
}

void LEAGUE::release_all_staff()
{
    if (!current_database)
        return;
    PTRARRAY teams;
    get_teams(&teams, true);
    PTRARRAY staff;
    for (int32_t t = 0; t < teams.count; ++t) {
        TEAM* team = static_cast<TEAM*>(teams.get(t));
        team->collect_organization_staff(&staff);
        for (int32_t i = 0; i < staff.count; ++i)
            static_cast<COACH*>(staff.get(i))->remove_from_team(team, false);
        // The list is reused for the next team and must not carry this team's staff over.
        staff.remove_all();
    }
}

// Only sets marks and never clears them. Each build call refills the same player_list, so every
// loop has to finish before the next call. A player found only on the 60-day list becomes eligible
// but no reserve; one on a rehab stint becomes both.
void LEAGUE::mark_playoff_eligible_players()
{
    if (!postseason_roster_rules || !current_database)
        return;
    PTRARRAY teams;
    get_teams(&teams, true);
    for (int32_t t = 0; t < teams.count; ++t) {
        TEAM* team = static_cast<TEAM*>(teams.get(t));
        team->build_roster_list();
        for (int32_t i = 0; i < team->player_list.count; ++i)
            if (auto* player = static_cast<PLAYER*>(team->player_list.get(i)))
                player->playoff_eligible = 1;
        team->build_60_day_dl_list();
        for (int32_t i = 0; i < team->player_list.count; ++i)
            if (auto* player = static_cast<PLAYER*>(team->player_list.get(i)))
                player->playoff_eligible = 1;
        team->build_organization_list(false);
        for (int32_t i = 0; i < team->player_list.count; ++i) {
            auto* player = static_cast<PLAYER*>(team->player_list.get(i));
            if (!player)
                continue;
            player->playoff_reserve = 1;
            if (player->rehab_days_left > 0)
                player->playoff_eligible = 1;
        }
    }
}
