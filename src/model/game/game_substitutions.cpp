// Incomplete: the in-game manager weighs the bench by the situation, the
// platoon and his strategy; until it comes an empty lineup spot takes the
// first healthy position player who has not been in the game, a reliever is
// any pitcher who has not been in it, and a player who must leave is
// replaced the computer's way whoever runs the side.

#include "model/game/game.h"
#include "model/player/player.h"
#include "model/season/scheduled_game.h"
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

// Incomplete: the closer's own situation (his usage and the league's
// closer tendency) comes with the reliever choice; the other roles follow
// the inning and the score.
int GAME::reliever_role_for_situation(int side) const
{
    const int inning = scheduled_game ? scheduled_game->innings : 1;
    const bool tied = get_run_deficit(0) == 0;
    if (inning > 9 || (inning > 8 && (is_save_situation(side, 3) || (side == 0 && tied))))
        return 8;
    if (inning > 7 && (is_close_game(3) || get_run_deficit(side) < 0))
        return 6;
    if (inning < 5 || leads_by_at_least(7))
        return 4;
    return 5;
}

bool GAME::is_save_situation(int side, int n) const
{
    const int lead = -get_run_deficit(side);
    return (lead >= 1 && lead <= n) || (lead >= 1 && lead <= count_runners_on_base() + n - 1);
}
