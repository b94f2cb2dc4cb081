#pragma once
// The one pseudo-random generator behind every rand()-style draw of the game:
// values 0 to 32767 on every platform (the C library's RAND_MAX differs, so
// the game never calls rand()). The order of the draws is part of the game's
// behaviour, so tests can script the next values.

#include <cstdint>

constexpr int32_t DUVA_RAND_MAX = 32767;

// The next value, 0 to 32767.
int32_t duva_rand();
void duva_srand(uint32_t seed);

// The next count draws return these values in order (copied); afterwards the
// generator goes on from where it stood, as if the scripted draws had not
// happened. A count of 0 or a null array drops a script still pending.
void set_random_script(const int32_t* values, int count);

// A value from 1 to n: 1 minus the integer part of (r / 32767 times -n),
// capped at n.
int32_t random_1_to_n(int32_t n);
// True when the integer part of (r / 32767 times 100), at most 99, is below
// the chance: a chance of 100 always holds and 0 never does. One draw either
// way.
bool percent_chance(int32_t chance);
