#pragma once
// The draws behind a new club's park (league_structure.cpp), open to the
// tests.

#include <cstdint>

// The four levels (1..5, 3 the middle; size 0 leaves it to the park) a new
// club's park is made from.
struct PARK_LEVELS {
    int32_t hitting = 3;
    int32_t wall = 3;
    int32_t size = 3;
    int32_t attendance = 3;
};

// Draws hitting and wall (two in three 2 to 4, else 3 or 1 to 5 on a coin),
// then size (6 - hitting on a coin, else 2 to 4 on a second coin, else the
// kept size: 0 without one) and attendance. A run of parks passes its kept
// size, which takes each park's size.
PARK_LEVELS roll_park_levels(int32_t* kept_size = nullptr);
