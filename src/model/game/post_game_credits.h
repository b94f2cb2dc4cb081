#pragma once
// The rules of a finished game's credits that need no game: the career
// milestone test and the feat of a complete game.

#include <cstdint>

class BASIC_PITCHING_STATS;

// The milestone a career total reached in this game: total (after the game)
// above the floor, and the game's own count carried it past a multiple of
// the step. That multiple, or 0 when none was reached (or the step is not
// positive).
int32_t career_milestone_reached(int32_t total, int32_t game_count, int32_t floor, int32_t step);

// The first feat a complete game's line holds.
enum COMPLETE_GAME_FEAT : int32_t {
    FEAT_NONE,
    FEAT_PERFECT_GAME,
    FEAT_NO_HITTER,
    FEAT_SHUTOUT,
    FEAT_STRIKEOUTS,  // 15 or more
};
// innings: the game's inning counter; side_errors: errors of the pitcher's
// own side.
COMPLETE_GAME_FEAT complete_game_feat(const BASIC_PITCHING_STATS& line, int32_t innings, int32_t side_errors);
