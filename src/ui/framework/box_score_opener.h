#pragma once
// The box score of a played game, opened in the in-game browser: every page
// that links a game's box score opens it here.

#include <cstdint>

// WM_RESULT_SWITCH once the browser page shows the game's box score file;
// WM_RESULT_NONE (logged when the browser failed) without an open game, a
// box score folder or a game id.
int32_t open_box_score(int32_t game_id);
