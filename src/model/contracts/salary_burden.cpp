// What a player's contract costs a club beyond the league minimum in the
// seasons a trade looks at.

#include <algorithm>
#include <cmath>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/team/team.h"

namespace {

constexpr int32_t BURDEN_SEASONS = 3;

// The share of this season still to play for his team.
double season_left(const LEAGUE& league, const TEAM* team)
{
    if (league.league_state == LEAGUE_STATE_PLAYOFFS || league.league_state == LEAGUE_STATE_OFFSEASON)
        return 0.0;
    if (league.league_state != LEAGUE_STATE_REGULAR_SEASON)
        return 1.0;
    const int32_t games = league.rules_schedule_games_per_team;
    if (games <= 0)
        return 0.0;
    const int32_t played = team ? team->standing.g : 0;
    // A club that has played more games than scheduled, say 163 of 162, would give a negative
    // share; the clamp makes it 0.
    return std::clamp(double(games - played) / games, 0.0, 1.0);
}

}  // namespace

// Averages the pay above the minimum over three seasons, the first scaled by its share left. With
// a minimum of 500,000, a 2,000,000 salary at midseason and two minimum seasons after it, 750,000
// / 3 gives 250,000.
int32_t PLAYER::calc_salary_burden()
{
    DATABASE* database = current_database;
    const LEAGUE* league = database ? database->get_league(league_id) : nullptr;
    if (!league)
        return 0;
    const int32_t minimum = int32_t(league->rules_minimum_salary);
    // A league with no arbitration threshold (0) holds him at the minimum until the free agency
    // threshold instead.
    const int32_t arbitration = league->rules_salary_arbitration_minimum_years
                                    ? league->rules_salary_arbitration_minimum_years
                                    : league->rules_fa_minimum_years;
    // Negative means not worked out yet; later seasons reuse the first answer.
    int32_t demand = -1;
    double sum = 0.0;
    for (int32_t season = 0; season < BURDEN_SEASONS; ++season) {
        const int32_t in_contract = contract.current_year + season;
        // Counts from the contract's end: in year index 1 of a 3-year deal, season 2 gives 3 - 3 =
        // 0, the extension's first salary.
        const int32_t in_extension = in_contract - contract.years;
        int32_t salary;
        if (in_contract < contract.years && in_contract < PLAYER_CONTRACT_MAX_YEARS)
            salary = contract.is_major ? contract.salary[in_contract] : minimum;
        else if (in_extension >= 0 && in_extension < contract_extension.years &&
                 in_extension < PLAYER_CONTRACT_MAX_YEARS)
            salary = contract_extension.salary[in_extension];
        else if (mlb_service_years + season < arbitration)
            salary = minimum;
        else {
            if (demand < 0) {
                int32_t years = 0;
                demand = minimum;
                compute_contract_demand(league_id, true, &demand, &years);
            }
            salary = demand;
        }
        // Pay under the minimum counts as zero, so it can't offset another season's excess.
        const double above = std::max(0, salary - minimum);
        sum += season == 0 ? above * season_left(*league, database->get_team(team_id)) : above;
    }
    return int32_t(std::lround(sum / BURDEN_SEASONS));
}
