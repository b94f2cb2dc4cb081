#pragma once
// The player strategy view's form: one player's own settings for the
// computer manager of his games, in two tables (his offence and his
// pitching), read by get_player_strategy_option and set by
// set_player_strategy_option, changed only by a user who controls his team.

#include <cstdint>
#include <span>

#include "ui/forms/option_grid.h"

class PLAYER;

// The player (null: none dropped on the view, or not of the team) and,
// from OPTION_PLACE, the user and the team he plays for.
struct PLAYER_STRATEGY_FORM : OPTION_PLACE {
    PLAYER* player = nullptr;
};
using PLAYER_STRATEGY_ROW = OPTION_ROW<PLAYER_STRATEGY_FORM>;

// The offensive grid: the mode, his tendencies at the plate and on the
// bases, the forced position and the pinch-hit settings.
std::span<const PLAYER_STRATEGY_ROW> player_offense_rows();
// The pitching grid: the mode, his hooks, the pitch count limit and the
// roster settings.
std::span<const PLAYER_STRATEGY_ROW> player_pitching_rows();
