// The organisation's 40-man players come back from its affiliates when
// spring training opens, so that the roster run starts from all of them.

#include "model/database/database.h"
#include "model/player/player.h"
#include "model/team/roster_slots.h"
#include "model/team/team.h"
#include "model/transactions/level_moves.h"

#include <vector>

void TEAM::recall_40_man_players()
{
    if (!has_affiliates() || current_database == nullptr)
        return;
    build_40_man_list();
    // The moves below change the lists the working list is built from.
    std::vector<PLAYER*> players;
    players.reserve(size_t(player_list.count));
    for (int32_t i = 0; i < player_list.count; ++i)
        if (auto* player = static_cast<PLAYER*>(player_list.get(i)))
            players.push_back(player);

    for (PLAYER* player : players) {
        if (player->team_id == 0) {
            remove_player_from_roster_lists(true, player, true);
            continue;
        }
        if (player->team_id == team_id)
            continue;
        // He leaves his club only for a roster list that can take him: else
        // he would be on no list of the organisation at all.
        if (!roster_list_has_room(this, ROSTER_ALL, player->id))
            continue;
        const int32_t from_team_id = player->team_id;
        if (TEAM* from = current_database->get_team(from_team_id); from && from != this)
            from->remove_player_from_roster_lists(true, player, false);
        write_level_move_texts(team_id, player, from_team_id);
        player->designated_for_assignment = 0;
        player->rehab_interrupted = 0;
        add_player_to_active_roster(player);
    }
}
