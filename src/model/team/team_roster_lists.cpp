// Least version of putting a player into a club's roster lists; it comes
// with the roster moves.

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/team/team.h"

namespace {

int32_t first_free_slot(const int32_t (&slots)[TEAM_ROSTER_SLOTS])
{
    for (int32_t i = 0; i < TEAM_ROSTER_SLOTS; ++i)
        if (slots[i] == 0)
            return i;
    return -1;
}

}  // namespace

// Least version: the lists and the player's club fields only; the uniform
// number and the signing marks come with the roster moves.
bool TEAM::add_player_to_roster_lists(PLAYER* player)
{
    if (!player)
        return false;
    const int32_t all = first_free_slot(rosters[ROSTER_ALL]);
    if (all < 0)
        return false;
    rosters[ROSTER_ALL][all] = player->id;
    const LEAGUE* league = current_database ? current_database->get_league(league_id) : nullptr;
    if (current_database != creation_database && league && league->reserve_roster_limit == 0) {
        const int32_t active = first_free_slot(rosters[ROSTER_ACTIVE]);
        if (active >= 0) {
            rosters[ROSTER_ACTIVE][active] = player->id;
            player->is_active = 1;
        }
    }
    player->set_team(team_id, league_id, parent_team_id > 0 ? parent_team_id : team_id);
    player->free_agent = 0;
    player->is_changed = 1;
    return true;
}
