// Signing a newly made player to a team.

#include "model/player/player.h"
#include "model/team/team.h"

namespace {

int free_slot(const int32_t* list)
{
    for (int i = 0; i < TEAM_ROSTER_SLOTS; i++)
        if (list[i] == 0)
            return i;
    return -1;
}

}  // namespace

bool TEAM::sign_player(PLAYER* player, const PLAYER_CONTRACT*, int32_t, bool, bool, bool, bool)
{
    if (!player)
        return false;
    const int all = free_slot(rosters[ROSTER_ALL]);
    const int active = free_slot(rosters[ROSTER_ACTIVE]);
    if (all < 0 || active < 0)
        return false;
    rosters[ROSTER_ALL][all] = player->id;
    rosters[ROSTER_ACTIVE][active] = player->id;
    player->set_team(team_id, league_id, parent_team_id > 0 ? parent_team_id : team_id);
    player->is_active = 1;
    return true;
}
