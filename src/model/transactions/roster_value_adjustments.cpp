// The roster manager's value adjustments and foreigner-room test.

#include "model/transactions/roster_value_adjustments.h"

#include "model/league/league.h"
#include "model/player/player.h"
#include "model/team/team.h"

// The null checks come first because the call goes through team; both counts pass on unchanged, so
// the limit itself is wholly TEAM::may_add_foreign_player's to decide.
bool has_foreigner_room(const TEAM* team, const LEAGUE* league, const PLAYER* player, int32_t foreign_pitchers,
                        int32_t foreign_hitters)
{
    if (!team || !league || !player)
        return false;
    return team->may_add_foreign_player(league, player, foreign_pitchers, foreign_hitters);
}
