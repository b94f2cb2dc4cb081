#pragma once
// A new player's defence: the nine internal fielding ratings rolled from
// weighted bands by position, and his experience at the positions he can
// field. Used by random player creation, fielding first, experience second.

#include <cstdint>

class PLAYER;
struct CREATION_CONTEXT;
struct CREATION_MODIFIERS;

// The nine internal fielding ratings by his position (and, for a two-way
// player, the pitcher's ratings first, then his second position's), shaped
// by age, throwing hand and the fielding modifier, with a floor at his own
// position. Clears the context's utility flag and sets it 1 time in 6. A
// designated hitter is rolled as a first baseman; a position outside 1..10
// gets no position step.
void roll_fielding_ratings(CREATION_CONTEXT& context, PLAYER& player, const CREATION_MODIFIERS& modifiers);

// Full experience (200) at his working position, 150 as a pitcher for a
// two-way player, and by chance experience where his ratings let him field;
// scaled for players of 21 or younger. May set the utility flag. Writes
// only entries 1..9: a designated hitter's working position is first base.
void roll_position_experience(CREATION_CONTEXT& context, PLAYER& player);

// The weight row (20 bands of ten) of a rating at a position, or null when
// the position rolls that rating another way. rating: 0 IR, 1 IA, 2 DP,
// 3 OR, 4 OA, 5 CA, 6 CAB, 7 IE, 8 OE (the fielding group's order).
const double* fielding_weight_row(int32_t position, int32_t rating);
