#include "model/database/database.h"
#include "model/player/player.h"
#include "model/team/team.h"

// Incomplete: until the roster evaluation arrives the strength is the sum
// of the overall values of the players counted, so stronger rosters still
// rank higher.
double TEAM::calc_roster_strength(int32_t kind, int32_t /*selector*/) const
{
    if (!current_database)
        return 0.0;
    double own = 0.0;
    for (int32_t id : rosters[ROSTER_ACTIVE]) {
        const PLAYER* player = id ? current_database->get_player(id) : nullptr;
        if (player)
            own += player->values.overall_value;
    }
    if (kind == 0)
        return own;
    double farm = 0.0;
    for (int32_t affiliate_id : affiliates) {
        const TEAM* affiliate = affiliate_id ? current_database->get_team(affiliate_id) : nullptr;
        if (!affiliate)
            continue;
        for (int32_t id : affiliate->rosters[ROSTER_ACTIVE]) {
            const PLAYER* player = id ? current_database->get_player(id) : nullptr;
            if (player)
                farm += player->values.overall_value;
        }
    }
    return kind == 1 ? farm : own + farm / 2.0;
}
