#pragma once
// The platform's own random generator, a Mersenne Twister (MT19937) read
// from the top of its state downwards. The toolkit and the byte scrambler
// draw from the global state.

#include <cstdint>

struct RANDOM_STATE {
    int32_t read_index = 0;  // next word to read; below 0: re-seed first
    uint32_t seed = 0;       // low 10 bits cleared
    uint32_t words[624] = {};
};

// Seeded before main with the current time in seconds shifted left by 10.
extern RANDOM_STATE global_random_state;

void seed_random_generator(RANDOM_STATE* state, uint32_t seed);

// A value from low up to but not including high; low itself, without a
// draw, when low is not below high.
int32_t random_in_range(int32_t high, RANDOM_STATE* state, int32_t low);
