#pragma once
// The effects of a storyline article on its actors (applied by the
// storylines' apply_storyline_effects after every start and story step).

#include <cstdint>

// The value moved by a storyline modifier m (-5..5) within low..high: 5 and
// -5 the bounds, 4 and -4 fifteen percent of the range inside them, 1..3
// (-1..-3) a step of |m| x 5 percent of the range (at least 1); always
// within low..high.
int32_t apply_storyline_modifier(int32_t value, int32_t m, int32_t low, int32_t high);
