#pragma once

#include <cstdint>

// Where the narration of a plain foul put the ball: the words "first",
// "third", "left", "right", "line" and "field" are looked for in every
// non-empty line, whatever their case; the first pair (or word) in the
// order of the table that was seen gives the foul square, 86 (behind the
// plate) when none was.
int32_t foul_location_from_words(const char* const* lines, int count);
