// Putting a player into a club's roster lists where no signing rules apply:
// league creation, imports and historical rosters.

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/team/roster_slots.h"
#include "model/team/team.h"

bool TEAM::add_player_to_roster_lists(PLAYER* player)
{
    if (!player)
        return false;
    // He belongs to the club through the roster list alone: without a slot
    // there he goes on no other list.
    if (put_in_roster_list(this, ROSTER_ALL, player->id) < 0)
        return false;
    // A database being created or imported sets its active rosters later.
    const LEAGUE* league = current_database ? current_database->get_league(league_id) : nullptr;
    if (current_database != creation_database && league && league->reserve_roster_limit == 0
        && put_in_roster_list(this, ROSTER_ACTIVE, player->id) >= 0)
        player->is_active = 1;
    player->set_team(team_id, league_id, parent_team_id > 0 ? parent_team_id : team_id);
    player->free_agent = 0;
    player->is_changed = 1;
    player->draft_eligible = 0;
    player->just_signed = 1;
    player->hidden = 0;
    if (!player->no_history)
        assign_free_uniform_number(player);
    return true;
}
