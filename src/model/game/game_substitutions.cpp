// Incomplete: the in-game manager weighs the bench by the situation, the
// platoon and his strategy; until it comes an empty lineup spot takes the
// first healthy position player who has not been in the game.

#include "model/game/game.h"
#include "model/player/player.h"
#include "model/team/team.h"

namespace {

constexpr int POSITION_PITCHER = 1;

}  // namespace

PLAYER* GAME::choose_substitute(int side, int)
{
    TEAM* team = side == 0 || side == 1 ? teams[side] : nullptr;
    if (!team)
        return nullptr;
    for (int32_t i = 0; i < team->game_roster_list.count; i++) {
        PLAYER* player = static_cast<PLAYER*>(team->game_roster_list.get(i));
        if (!player || player->deleted || player->position == POSITION_PITCHER || player->game_block.game_has_played
            || player->suspended || player->injury_is_injured || team->is_in_game_lineup(player->id))
            continue;
        return player;
    }
    return nullptr;
}

void GAME::insert_player_lineup(int side, int spot, PLAYER* player, int position)
{
    TEAM* team = side == 0 || side == 1 ? teams[side] : nullptr;
    if (!team || !player || spot < 0 || spot >= TEAM_LINEUP_SPOTS)
        return;
    team->game_lineup[spot].player_id = player->id;
    team->game_lineup[spot].position = static_cast<uint8_t>(position);
    player->set_game_position(position);
    player->game_block.game_has_played = 1;
}
