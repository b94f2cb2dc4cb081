#pragma once
// Making new players.

#include <cstdint>

class PLAYER;

// A new player for the position (1 pitcher .. 9 right field, 10 designated
// hitter) at the league level (1 the highest). Not added to any list; the
// caller owns him.
// Incomplete: a plain, average player; names, ratings by level, pitches and
// a face come with player creation.
PLAYER* create_random_player(int32_t position, int32_t league_level);
