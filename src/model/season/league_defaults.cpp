// How many relievers and position players the computer keeps on an active
// roster, for leagues with and without the designated hitter.

#include "model/league/league.h"

void LEAGUE::set_roster_composition_targets()
{
    int32_t rotation = rotation_size;
    int32_t limit = rules_active_roster_limit ? rules_active_roster_limit : 25;

    int32_t dh_relievers = season_year >= 2012 || season_year == 0 ? 12 - rotation : 11 - rotation;
    int32_t non_dh_relievers = 12 - rotation;

    // Fewer relievers where managers use them rarely and starters go long.
    int32_t fewer = 0;
    if (strategy_relievers <= 0) {
        fewer = 1 - strategy_relievers;
        if (strategy_stamina >= 0)
            fewer += strategy_stamina + 1;
    }
    if (limit < 24)
        ++fewer;
    if (limit < 17)
        ++fewer;
    if (rotation == 1)
        ++fewer;
    dh_relievers -= fewer;
    non_dh_relievers -= fewer;

    if (limit + fewer <= 22) {
        non_dh_relievers = limit - rotation - fewer - 10;
        dh_relievers += limit - 22;
    }
    relievers_non_dh = static_cast<int16_t>(non_dh_relievers);
    relievers_dh = static_cast<int16_t>(dh_relievers);
    position_players_non_dh = static_cast<int16_t>(limit - non_dh_relievers - rotation);
    position_players_dh = static_cast<int16_t>(limit - rotation - dh_relievers);
}
