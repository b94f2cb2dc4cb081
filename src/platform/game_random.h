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
// How many values have been drawn so far (scripted ones included): a work
// that draws nothing leaves it unchanged, so its answer may be kept without
// changing the sequence of the later draws.
uint64_t duva_draw_count();

// The draws made while a scope lives come from a sequence of their own,
// for work whose draws are not the game's (drawing pictures): the game's
// sequence and its draw count after the scope are as if those draws had
// not happened, so looking at a page never changes a later result. A
// scripted draw is still taken by whichever draw comes next. duva_srand
// seeds both sequences alike. Scopes nest; the outermost one switches.
class SEPARATE_RANDOM_SCOPE {
public:
    SEPARATE_RANDOM_SCOPE();
    ~SEPARATE_RANDOM_SCOPE();
    SEPARATE_RANDOM_SCOPE(const SEPARATE_RANDOM_SCOPE&) = delete;
    SEPARATE_RANDOM_SCOPE& operator=(const SEPARATE_RANDOM_SCOPE&) = delete;
};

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

// ---- The draws of the game rules (r is the next value, 0 to 32767) ----

// 1 + the integer part of (r / 32767 times n), capped at n; 0 for n of 0 or
// less, without a draw.
int32_t rand_1_to_n(int32_t n);
// The same without the cap: the top value r = 32767 gives n + 1. Some
// creation rolls rely on it to reach their last case.
int32_t rand_1_to_n_uncapped(int32_t n);
// True when the integer part of (r / 32767 times 100) is below 50.
bool rand_coin_flip();
// low + the integer part of (r / 32767 times (high - low + 1)), kept within
// low..high.
int32_t rand_in_range(int32_t low, int32_t high);
// True when a times p / 100, rounded half away from zero, is at least a draw
// from 1 to n. The draw is made even when n is 0 or less (it is then 0).
bool rand_check_scaled(int32_t a, int32_t n, int32_t p);
// Twenty weights, one per band of ten values. Every weight is multiplied by
// 100 in the caller's array (fill it afresh before each call); a draw from 1
// to the sum of the rounded weights picks the first band whose running upper
// bound reaches it (a draw on a boundary takes the earlier band), and a
// second draw from 1 to 10 the value in the band: 1 to 200. All weights 0
// give 1 to 10.
constexpr int RAND_TABLE_BANDS = 20;
int32_t rand_pick_from_table(double weights[RAND_TABLE_BANDS]);

// A fixed table of weights rounded once as rand_pick_from_table rounds them
// (each times 100, to the nearest whole), for a table drawn from many times.
struct RAND_TABLE {
    int32_t rounded[RAND_TABLE_BANDS] = {};
    int64_t total = 0;
};
RAND_TABLE prepare_rand_table(const double weights[RAND_TABLE_BANDS]);
// The draws and the value rand_pick_from_table gives on the weights the
// table was prepared from.
int32_t rand_pick_from_prepared_table(const RAND_TABLE& table);
