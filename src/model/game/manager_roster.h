#pragma once
// What the computer manager's decisions share about a side's players: who
// is fit to come in, the pitching roles, the rounding of its marks. Internal
// to the game engine.

#include <cstdint>

#include "model/codes.h"
#include "model/game/game.h"
#include "model/game/game_sides.h"
#include "model/player/player.h"
#include "model/season/scheduled_game.h"
#include "model/team/team.h"
#include "model/team/team_player_roles.h"
#include "platform/number_texts.h"

namespace manager {

// The most players the manager weighs at once; a roster is far smaller.
constexpr int MAX_CANDIDATES = 64;

inline bool valid_side(int side)
{
    return side == 0 || side == 1;
}

inline int inning_of(const GAME& game)
{
    return game.scheduled_game ? game.scheduled_game->innings : 1;
}

// The side's lead (negative when it trails), as -get_run_deficit gives it.
inline int lead_of(const GAME& game, int side)
{
    if (!game.scheduled_game || side < 0 || side > 1)
        return 0;
    return game.scheduled_game->runs[side] - game.scheduled_game->runs[1 - side];
}

inline int game_type_of(const GAME& game)
{
    return game.scheduled_game ? game.scheduled_game->game_type : static_cast<int>(GAME_TYPE_REGULAR_SEASON);
}

// The side's situation cell of its strategy: the stage of the game by the
// inning (1-3, 4-6, 7-8, 9 on) and the situation by the score (0 tied, 1..4
// trailing by 1..4 or more, 5..8 leading by 1..4 or more); null without a
// team or a scheduled game. GAME::get_situation_strategy answers with it;
// the manager's orders, asked several times a pitch, read it inline.
inline const int32_t* situation_cell(const GAME& game, int side)
{
    if (side < 0 || side > 1 || !game.teams[side] || !game.scheduled_game)
        return nullptr;
    const int inning = game.scheduled_game->innings;
    const int stage = inning <= 3 ? 0 : inning <= 6 ? 1 : inning <= 8 ? 2 : 3;
    const int lead = game.scheduled_game->runs[side] - game.scheduled_game->runs[1 - side];
    int situation = 0;
    if (lead > 0)
        situation = 4 + (lead < 4 ? lead : 4);
    else if (lead < 0)
        situation = -lead < 4 ? -lead : 4;
    return game.teams[side]->strategy[stage][situation];
}

inline PLAYER* roster_player(const TEAM* team, int32_t i)
{
    return static_cast<PLAYER*>(team->game_roster_list.data[i]);
}

inline int secondary_role_of(const PLAYER* player)
{
    return player->pitching_role_values[1];
}

inline bool in_rotation(const TEAM* team, const PLAYER* player)
{
    const int slots = team->rotation_size > 0 && team->rotation_size < ROTATION_SLOTS ? team->rotation_size
                                                                                       : ROTATION_SLOTS;
    for (int i = 0; i < slots; i++)
        if (team->pitching_slots[i] == player->id)
            return true;
    return false;
}

// Tired by his fatigue record, read once a game: the manager asks about
// the same bullpen every pitch.
inline bool tired_by_record(const PLAYER* player)
{
    uint8_t& known = const_cast<PLAYER*>(player)->game_block.manager_fatigue;
    if (known == 0) {
        FATIGUE_STATE state;
        player->calc_fatigue_state(&state, false);
        known = state.is_tired ? 2 : 1;
    }
    return known == 2;
}

// Fit to come into the game now: not in it yet, healthy enough, not
// suspended or held out, and rested enough by his fatigue record.
inline bool fit(const PLAYER* player)
{
    return player && !player->deleted && player_is_available(player, false) && !tired_by_record(player);
}

// A pitcher by trade who is not in the rotation.
inline bool is_reliever(const TEAM* team, const PLAYER* player)
{
    return player && player->position == POSITION_PITCHER && !in_rotation(team, player);
}

// Fit and not in the batting order (a player of the lineup has played).
inline bool on_bench(const TEAM* team, const PLAYER* player)
{
    return fit(player) && !team->is_in_game_lineup(player->id);
}

inline bool usable_bench_player(const TEAM* team, const PLAYER* player)
{
    return player && player->position != POSITION_PITCHER && on_bench(team, player);
}

// Rested: no pitch in the last four days.
inline bool rested(const PLAYER* player)
{
    return player->days_since_last_pitched() >= 4;
}

inline int pitch_count(const PLAYER* player)
{
    return player->game_block.game_pitch_count;
}

inline int stamina(const PLAYER* player)
{
    return player->game_block.game_stamina;
}

// The pitching line of the game; a pitcher without one has allowed nothing.
inline const BASIC_PITCHING_STATS& pitching_line(const PLAYER* player)
{
    static const BASIC_PITCHING_STATS empty;
    return player->game_block.game_pitching_line ? *player->game_block.game_pitching_line : empty;
}

inline bool must_leave(const PLAYER* player)
{
    return player->game_block.injury_marker || (player->injury_is_injured && !player->injury_dtd_injury);
}

inline int value_against(const PLAYER* player, int hand)
{
    return hand == THROWS_LEFT ? player->values.offensive_value_vsl : player->values.offensive_value_vsr;
}

inline int pitching_value_against(const PLAYER* player, int bats)
{
    return bats == BATS_LEFT ? player->values.pitching_value_vsl : player->values.pitching_value_vsr;
}

inline int round_mark(double x)
{
    return round_to_int(x);
}

}  // namespace manager
