// The league's budget projection from its money settings.

#include <cmath>

#include "model/league/league.h"
#include "platform/ptrarray.h"

// Least version: an average team of the league's money settings times the
// number of teams (revenue: media, merchandising and the gate of half the
// season at home; spending: scouting, development and one coach; payroll: a
// roster of 25 at the average salary tier). The team budgets replace it.
int64_t LEAGUE::project_budget(int32_t kind) const
{
    PTRARRAY teams;
    get_teams(&teams, true);
    const int64_t count = teams.count;
    switch (kind) {
    case 0: {
        const int64_t games = rules_schedule_games_per_team ? rules_schedule_games_per_team : 162;
        const double gate = double(rules_average_attendance) * rules_average_ticket_price * double(games / 2);
        const int64_t gate_money = std::isfinite(gate) && gate > 0 && gate < 1e15 ? int64_t(gate) : 0;
        return count
               * (int64_t(rules_average_national_media_contract) + average_local_media_contract
                  + average_merchandising_revenue + gate_money);
    }
    case 1:
        return count
               * (int64_t(average_scouting_budget) + average_development_budget + rules_average_coach_salary);
    case 2: {
        int64_t tiers = 0;
        for (uint32_t salary : rules_player_salary)
            tiers += salary;
        return count * 25 * (tiers / LEAGUE_PLAYER_SALARIES);
    }
    default:
        return 0;
    }
}
