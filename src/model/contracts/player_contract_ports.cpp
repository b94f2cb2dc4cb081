// Least versions of the contract rules the league's contract passes call.
// Incomplete: each stands in for the contract demand and service-time rules
// until they are built. Only remove_from_team changes the player: it is the
// release its callers ask for, without the transaction lines.

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/staff/coach.h"
#include "model/team/team.h"

// Incomplete: a one-year major contract at the league's minimum salary.
PLAYER_CONTRACT PLAYER::compute_contract_demand(const TEAM* team) const
{
    const int32_t league = team ? team->league_id : league_id;
    PLAYER_CONTRACT demand(league);
    demand.player_id = id;
    demand.contract_team_id = team ? team->team_id : 0;
    return demand;
}

// Incomplete: a three-year major contract of the league's season, salaries
// left to the caller.
PLAYER_CONTRACT PLAYER::make_draft_contract(const LEAGUE* league) const
{
    PLAYER_CONTRACT contract;
    contract.player_id = id;
    contract.is_major = 1;
    contract.years = 3;
    if (league) {
        contract.contract_league_id = league->league_id;
        contract.season_year = league->season_year;
    }
    return contract;
}

// Incomplete: off the team's lists and out of the organisation; the
// transaction lines and roster follow-ups come with the roster operations.
void PLAYER::remove_from_team(TEAM* team)
{
    if (team)
        team->remove_player_from_roster_lists(true, this, true);
    TEAM* own = current_database ? current_database->get_team(team_id) : nullptr;
    if (own && own != team)
        own->remove_player_from_roster_lists(true, this, true);
    playoff_eligible = 0;
    playoff_reserve = 0;
    rehab_days_left = 0;
    designated_for_assignment = 0;
    make_free_agent();
}

// Incomplete: the league's average coach salary for one year.
void COACH::compute_contract_demand(int32_t* salary, int32_t* years) const
{
    const LEAGUE* league = current_database ? current_database->get_league(league_id) : nullptr;
    if (salary)
        *salary = league ? static_cast<int32_t>(league->rules_average_coach_salary) : 0;
    if (years)
        *years = 1;
}

bool LEAGUE::is_pre_arbitration(const PLAYER* player) const
{
    return player && player->mlb_service_years < rules_salary_arbitration_minimum_years &&
           player->mlb_service_years < rules_fa_minimum_years;
}

bool LEAGUE::is_arbitration_eligible(const PLAYER* player) const
{
    return player && player->mlb_service_years >= rules_salary_arbitration_minimum_years &&
           player->mlb_service_years < rules_fa_minimum_years;
}

// Incomplete: the rating as it is.
int32_t LEAGUE::grade_rating_for_position(int32_t rating, int32_t /*position*/) const { return rating; }
