// Incomplete: the in-game manager weighs the bench by the situation, the
// platoon and his strategy; until it comes an empty lineup spot takes the
// first healthy position player who has not been in the game, a reliever is
// any pitcher who has not been in it, and a player who must leave is
// replaced the computer's way whoever runs the side.

#include "model/game/game.h"
#include "model/player/player.h"
#include "model/team/team.h"

namespace {

constexpr int POSITION_PITCHER = 1;
constexpr int LAST_SUBSTITUTE_KIND = 10;
constexpr int POSITION_PINCH_HITTER = 11;
constexpr int POSITION_PINCH_RUNNER = 12;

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
    // His lines open as he comes in, so what he does from here is his.
    if (position != POSITION_PITCHER)
        player->open_game_fielding_line(scheduled_game, false);
    player->open_game_batting_lines(scheduled_game, false);
}

bool GAME::substitute_available(int side, int kind, TEAM* team)
{
    if (!team)
        team = side == 0 || side == 1 ? teams[side] : nullptr;
    if (!team || kind < 0 || kind > LAST_SUBSTITUTE_KIND)
        return false;
    const bool want_pitcher = kind == 1;
    for (int32_t i = 0; i < team->game_roster_list.count; i++) {
        const PLAYER* player = static_cast<const PLAYER*>(team->game_roster_list.get(i));
        if (!player || player->deleted || (player->position == POSITION_PITCHER) != want_pitcher
            || player == side_pitcher[side & 1] || team->is_in_game_lineup(player->id)
            || !player->is_available(false))
            continue;
        return true;
    }
    return false;
}

void GAME::replace_injured_player(int side, PLAYER* player)
{
    if (!player || (side != 0 && side != 1) || !teams[side] || game_would_end())
        return;
    const int position = player->game_block.game_position;
    if (position == POSITION_PITCHER) {
        replace_pitcher(side);
        return;
    }
    TEAM* team = teams[side];
    for (int spot = 0; spot < TEAM_LINEUP_SPOTS; spot++) {
        if (team->game_lineup[spot].player_id != player->id)
            continue;
        PLAYER* substitute = choose_substitute(side, position);
        if (!substitute)
            continue;
        const int new_position = position == POSITION_PINCH_HITTER || position == POSITION_PINCH_RUNNER
                                     ? POSITION_PINCH_RUNNER
                                     : position;
        insert_player_lineup(side, spot, substitute, new_position);
        player->game_block.left_game = 1;
        // A runner who leaves hands his base and what his run would be
        // charged to over to the man who takes it.
        for (PLAYER*& on_base : runner) {
            if (on_base != player || side != batting_side)
                continue;
            on_base = substitute;
            PLAYER_GAME_BLOCK& from = player->game_block;
            PLAYER_GAME_BLOCK& to = substitute->game_block;
            to.responsible_pitcher = from.responsible_pitcher;
            to.reached_on_error = from.reached_on_error;
            to.error_free_bases = from.error_free_bases;
        }
    }
}
