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

PARK_LEVELS roll_park_levels();
