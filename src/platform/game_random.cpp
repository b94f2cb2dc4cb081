/*
 * Turns one linear congruential generator into the dice, percentages, ranges and weighted picks of
 * the game. Every value passes through duva_rand, which counts it and serves a pending script
 * before the generator, while the other functions only scale what it returns. The state sits in
 * plain globals without locking. How many draws a function takes, and in which order, decides
 * every later result, so neither may change unnoticed.
 */
#include "platform/game_random.h"

#include "platform/number_texts.h"

#include <cstddef>
#include <utility>
#include <vector>

namespace {

uint32_t next_value = 1;
uint64_t draws = 0;

// The set-aside sequence of SEPARATE_RANDOM_SCOPE: while a scope lives
// next_value holds it and set_aside_value the game's.
uint32_t set_aside_value = 1;
uint64_t draws_before_scope = 0;
int scope_depth = 0;

std::vector<int32_t> script;
size_t script_position = 0;

}  // namespace

int32_t duva_rand()
{
    ++draws;
    if (script_position < script.size())
        return script[script_position++];
    // Unsigned arithmetic wraps modulo 2^32, which the sequence relies on. Seed 1 becomes
    // 1103527590, whose upper bits give 16838.
    next_value = next_value * 1103515245u + 12345u;
    return int32_t((next_value / 65536u) % 32768u);
}

uint64_t duva_draw_count()
{
    return draws;
}

void duva_srand(uint32_t seed)
{
    next_value = seed;
    set_aside_value = seed;
}

SEPARATE_RANDOM_SCOPE::SEPARATE_RANDOM_SCOPE()
{
    // A nested scope only raises the depth; a second swap would bring the game's sequence back
    // into use.
    if (scope_depth++ > 0)
        return;
    std::swap(next_value, set_aside_value);
    draws_before_scope = draws;
}

SEPARATE_RANDOM_SCOPE::~SEPARATE_RANDOM_SCOPE()
{
    if (--scope_depth > 0)
        return;
    std::swap(next_value, set_aside_value);
    // The script position is not restored: scripted values taken inside the scope are used up.
    draws = draws_before_scope;
}

void set_random_script(const int32_t* values, int count)
{
    script.clear();
    script_position = 0;
    if (values != nullptr && count > 0)
        script.assign(values, values + count);
}

int32_t random_1_to_n(int32_t n)
{
    double r = duva_rand();
    // For n = 6 and r = 16384 the product is -3.0002, cut to -3, giving 4. An n of 0 yields 0 but,
    // unlike in rand_1_to_n, still costs a draw.
    int32_t value = 1 - int32_t(r / DUVA_RAND_MAX * -double(n));
    return value > n ? n : value;
}

bool percent_chance(int32_t chance)
{
    double r = duva_rand();
    // The top draw alone would reach 100: counted as 99, a chance of 100
    // holds for every draw.
    int32_t percent = int32_t(r / DUVA_RAND_MAX * 100.0);
    return (percent > 99 ? 99 : percent) < chance;
}

// ---- The draws of the game rules

namespace {

// The integer part of r / 32767 times scale, the common core of the draws.
int32_t scaled_draw(double scale)
{
    const double r = duva_rand();
    return static_cast<int32_t>(r / DUVA_RAND_MAX * scale);
}

}  // namespace

int32_t rand_1_to_n(int32_t n)
{
    if (n <= 0)
        return 0;
    const int32_t value = scaled_draw(n) + 1;
    return value > n ? n : value;
}

int32_t rand_1_to_n_uncapped(int32_t n)
{
    if (n <= 0)
        return 0;
    return scaled_draw(n) + 1;
}

bool rand_coin_flip()
{
    return scaled_draw(100.0) < 50;
}

int32_t rand_in_range(int32_t low, int32_t high)
{
    // The top draw overshoots by one: 5 to 9 with r = 32767 gives 5 + 5 = 10, brought back to 9.
    const int64_t value = int64_t(low) + scaled_draw(double(high) - double(low) + 1.0);
    if (value > high)
        return high;
    if (value < low)
        return low;
    return static_cast<int32_t>(value);
}

bool rand_check_scaled(int32_t a, int32_t n, int32_t p)
{
    // The draw comes first and always: the order of draws is behaviour.
    const int32_t d = n > 0 ? rand_1_to_n(n) : (duva_rand(), 0);
    // Widened first, since the product of two 32-bit values may not fit in 32 bits.
    const int64_t product = int64_t(a) * p;
    return round_to_int(double(product) / 100.0) >= d;
}

namespace {

// hundredfold: the weights already multiplied by 100.
RAND_TABLE rounded_table(const double hundredfold[RAND_TABLE_BANDS])
{
    RAND_TABLE table;
    for (int band = 0; band < RAND_TABLE_BANDS; band++) {
        table.rounded[band] = round_to_int(hundredfold[band]);
        // Summing the rounded weights makes the total equal the last upper bound of the pick, so
        // no draw falls beyond the bands.
        table.total += table.rounded[band];
    }
    return table;
}

}  // namespace

int32_t rand_pick_from_table(double weights[RAND_TABLE_BANDS])
{
    for (int band = 0; band < RAND_TABLE_BANDS; band++)
        weights[band] *= 100.0;
    return rand_pick_from_prepared_table(rounded_table(weights));
}

RAND_TABLE prepare_rand_table(const double weights[RAND_TABLE_BANDS])
{
    double hundredfold[RAND_TABLE_BANDS];
    for (int band = 0; band < RAND_TABLE_BANDS; band++)
        hundredfold[band] = weights[band] * 100.0;
    return rounded_table(hundredfold);
}

int32_t rand_pick_from_prepared_table(const RAND_TABLE& table)
{
    const int64_t total = table.total;
    // A total of 0 or less skips this draw, so the pick then takes one draw instead of two.
    const int32_t d = total > 0 ? rand_1_to_n(total > INT32_MAX ? INT32_MAX : int32_t(total)) : 0;
    int chosen = 0;
    int64_t lower = 0;
    for (int band = 0; band < RAND_TABLE_BANDS; band++) {
        const int64_t upper = lower + table.rounded[band];
        // With two bands of 100, a draw of 100 fits both 0..100 and 100..200; the search stops at
        // the first.
        if (lower <= d && d <= upper) {
            chosen = band;
            break;
        }
        lower = upper;
    }
    // Band 4 gives 41 to 50.
    return chosen * 10 + random_1_to_n(10);
}
