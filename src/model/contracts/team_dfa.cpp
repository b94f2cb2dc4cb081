// The end of a designation for assignment that nobody claimed.

#include "model/database/database.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "platform/ptrarray.h"

namespace {

bool dfa_ran_out(const PLAYER* player, int32_t team_id)
{
    return player && !player->deleted && player->team_id == team_id && player->designated_for_assignment &&
           player->days_on_dfa_left == 0 && player->claimed_team_id == 0;
}

}  // namespace

void TEAM::release_expired_dfa_players()
{
    DATABASE* database = current_database;
    if (!database || team_id <= 0)
        return;
    for (int32_t i = 0; i < database->players.count; ++i) {
        PLAYER* player = static_cast<PLAYER*>(database->players.get(i));
        if (!dfa_ran_out(player, team_id))
            continue;
        remove_player_from_roster_lists(true, player, true);
        if (player->organization_id > 0 && player->organization_id != team_id)
            if (TEAM* organization = database->get_team(player->organization_id))
                organization->remove_player_from_roster_lists(true, player, true);
        player->designated_for_assignment = 0;
        player->days_on_dfa_left = 0;
        player->rehab_days_left = 0;
        player->make_free_agent();
    }
}
