#pragma once
// The bunt's helpers that do not need a game.

#include <cstdint>

// Where a foul bunt went, read from the narration's lines of the play
// (exact-case words: "left", "right", "first", "third", "line", "field");
// 86, at the plate, when no line tells or there are none.
int32_t foul_bunt_location(const char* const* lines, int count);
