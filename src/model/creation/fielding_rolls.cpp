/*
 * Rolls a new player's nine fielding ratings and his starting experience at each position. The
 * ratings are built in a working array: weighted band tables and position rules fill it, then
 * steps for utility players, range, age, throwing hand and the creation modifier reshape it before
 * it is stored as bytes. The experience roll then walks a chain of chances for every other
 * position he can play. It comes second because it reads, and may switch on, the utility flag that
 * the rating roll sets. Draws are taken in a fixed order, so moving one changes all later results
 * of a seeded run.
 */
#include "model/creation/fielding_rolls.h"

#include <algorithm>
#include <cstddef>

#include "model/creation/creation_context.h"
#include "model/player/player.h"
#include "platform/calendar_date.h"
#include "platform/game_random.h"
#include "platform/number_texts.h"

namespace {

// Indices into the working ratings, in the fielding group's order.
enum RATING { IR, IA, DP, OR, OA, CA, CAB, IE, OE, RATING_COUNT };

// Rows are kept by row group: 1 P, 2 C, 3 1B, 4 2B, 5 3B, 6 SS, 7 the corner
// outfielders (LF and RF share their rows), 8 CF.
struct WEIGHT_ROW {
    int8_t group;
    int8_t rating;
    double weights[RAND_TABLE_BANDS];
};

// Only some pairs of group and rating have a row. The position steps derive the others from
// ratings already rolled, as a catcher's infield arm from his catcher arm, or use the single band.
// A pair that is picked without a row falls back to 1..10 silently, so deleting a row lowers the
// rating instead of failing.
constexpr WEIGHT_ROW weight_rows[] = {
    {1, IR, {0, 10, 15, 20, 20, 15, 10, 5, 2, 2, 2, 1, 0.5, 0.1, 0, 0, 0, 0, 0, 0}},
    {1, IE, {5, 10, 15, 20, 20, 15, 10, 5, 2, 2, 2, 1, 0.5, 0.1, 0, 0, 0, 0, 0, 0}},
    {1, IA, {0, 0, 0, 1, 2, 5, 10, 15, 20, 25, 20, 15, 10, 5, 2, 3, 1, 1, 0, 0}},
    {1, DP, {10, 20, 30, 20, 10, 5, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {1, OR, {5, 10, 15, 20, 20, 15, 10, 5, 2, 2, 2, 1, 0.5, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1}},
    {1, OA, {5, 10, 15, 20, 20, 15, 10, 5, 2, 2, 2, 1, 0.5, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1}},
    {1, OE, {5, 10, 15, 20, 20, 15, 10, 5, 2, 2, 2, 1, 0.5, 0.1, 0.1, 0, 0, 0, 0, 0}},
    {2, IR, {5, 10, 20, 30, 40, 20, 10, 1, 1, 1, 1, 1, 0.5, 0.1, 0, 0, 0, 0, 0, 0}},
    {2, IE, {1, 2, 5, 10, 20, 30, 30, 20, 10, 5, 2, 1, 0, 0, 0, 0, 0, 0, 0, 0}},
    {2, DP, {10, 30, 10, 5, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {2, OR, {10, 20, 30, 30, 20, 15, 10, 5, 2, 1, 1, 0.5, 0.5, 0, 0, 0, 0, 0, 0, 0}},
    {2, OE, {10, 20, 30, 20, 10, 20, 20, 20, 20, 10, 10, 5, 5, 0, 0, 0, 0, 0, 0, 0}},
    {2, CA, {0, 0, 0, 0, 5, 15, 20, 30, 40, 50, 50, 50, 35, 25, 15, 10, 2, 2, 1, 1}},
    {2, CAB, {0, 0, 0, 0, 2, 5, 10, 20, 30, 40, 50, 40, 30, 20, 10, 5, 3, 2, 1, 1}},
    {3, IR, {5, 10, 15, 20, 20, 15, 10, 5, 2, 2, 2, 1, 0.5, 0.1, 0, 0, 0, 0, 0, 0}},
    {3, IE, {1, 2, 5, 10, 20, 30, 30, 20, 10, 5, 2, 1, 0.5, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1}},
    {3, IA, {5, 10, 20, 30, 30, 20, 10, 5, 1, 1, 0.1, 0.1, 0, 0, 0, 0, 0, 0, 0, 0}},
    {3, DP, {10, 20, 30, 20, 10, 5, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {3, OR, {5, 10, 15, 20, 20, 15, 10, 5, 2, 2, 2, 1, 0.5, 0, 0, 0, 0, 0, 0, 0}},
    {3, OA, {5, 10, 20, 30, 20, 15, 10, 5, 2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {3, OE, {5, 10, 15, 20, 20, 15, 10, 5, 2, 2, 2, 1, 0.1, 0, 0, 0, 0, 0, 0, 0}},
    {4, IR, {0, 0, 0, 0, 1, 2, 5, 10, 20, 30, 30, 40, 40, 30, 20, 10, 5, 2, 2, 1}},
    {4, IE, {0, 0, 0, 0, 0, 2, 5, 10, 20, 30, 40, 40, 30, 20, 10, 5, 5, 2, 2, 1}},
    {4, IA, {0, 1, 2, 5, 10, 20, 30, 20, 10, 5, 2, 1, 1, 1, 1, 0, 0, 0, 0, 0}},
    {4, DP, {0, 0, 0, 0, 0, 0, 1, 2, 5, 10, 20, 30, 30, 30, 20, 20, 10, 10, 10, 5}},
    {4, OR, {1, 5, 10, 15, 20, 30, 40, 30, 20, 10, 5, 5, 1, 1, 1, 0, 0, 0, 0, 0}},
    {4, OE, {0, 0, 0, 0, 1, 1, 2, 5, 10, 20, 30, 30, 20, 10, 5, 1, 0, 0, 0, 0}},
    {5, IR, {0, 0, 0, 0, 1, 2, 5, 10, 20, 40, 40, 30, 20, 10, 5, 5, 2, 1, 0, 0}},
    {5, IE, {0, 0, 0, 0, 1, 2, 5, 10, 20, 30, 40, 40, 30, 20, 10, 5, 5, 2, 2, 1}},
    {5, IA, {0, 0, 0, 0, 0, 0, 0, 0, 1, 5, 10, 15, 20, 25, 35, 35, 25, 25, 20, 10}},
    {5, DP, {0, 0, 5, 15, 25, 25, 10, 5, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0}},
    {5, OR, {1, 5, 10, 15, 20, 30, 40, 30, 20, 10, 5, 5, 1, 1, 1, 0, 0, 0, 0, 0}},
    {5, OE, {0, 0, 0, 0, 1, 1, 2, 5, 10, 20, 30, 30, 20, 10, 5, 2, 1, 1, 1, 1}},
    {6, IR, {0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 10, 15, 25, 35, 45, 50, 40, 30, 20, 10}},
    {6, IE, {0, 0, 0, 0, 0, 2, 5, 10, 20, 30, 40, 40, 30, 20, 10, 5, 5, 2, 2, 1}},
    {6, IA, {0, 0, 0, 0, 0, 0, 1, 5, 10, 15, 20, 30, 30, 20, 15, 10, 5, 3, 2, 1}},
    {6, DP, {0, 0, 0, 0, 0, 0, 1, 2, 5, 10, 20, 30, 30, 30, 20, 20, 10, 10, 10, 5}},
    {6, OR, {1, 5, 10, 15, 20, 20, 20, 20, 30, 40, 30, 20, 10, 10, 5, 2, 1, 1, 0, 0}},
    {6, OE, {0, 0, 0, 0, 1, 1, 2, 5, 10, 20, 30, 30, 20, 10, 5, 2, 1, 1, 1, 1}},
    {7, IR, {5, 10, 15, 20, 20, 15, 10, 5, 2, 2, 2, 1, 0.5, 0.1, 0, 0, 0, 0, 0, 0}},
    {7, OR, {0, 0, 0, 0, 1, 1, 2, 5, 10, 20, 30, 30, 20, 10, 5, 2, 1, 0, 0, 0}},
    {7, OA, {0, 0, 0, 0, 1, 2, 5, 10, 20, 25, 30, 30, 25, 20, 15, 15, 10, 5, 2, 2}},
    {7, OE, {0, 0, 0, 0, 1, 1, 2, 5, 10, 20, 30, 30, 20, 10, 5, 2, 1, 1, 1, 1}},
    {8, IR, {0, 0, 0, 0, 1, 2, 5, 10, 20, 30, 30, 40, 40, 30, 20, 10, 5, 2, 2, 1}},
    {8, OR, {0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 5, 10, 20, 30, 40, 30, 30, 20, 10, 10}},
    {8, OA, {0, 0, 0, 0, 1, 2, 5, 10, 20, 25, 30, 30, 25, 20, 10, 10, 5, 5, 2, 2}},
    {8, OE, {0, 0, 0, 0, 1, 1, 2, 5, 10, 20, 30, 30, 30, 30, 20, 15, 10, 10, 5, 2}},
};

// The lowest rating at the player's own position: a value below it becomes
// the floor plus a draw from 1 to 5. Indexed by position 0..9.
struct FLOOR_ROW {
    RATING rating;
    int16_t floor[10];
};

// This list also decides which ratings the creation modifier scales. DP and CAB have no row, so
// they get neither floor nor scaling; a rating taken out here would lose both.
constexpr FLOOR_ROW floor_rows[] = {
    {IR, {0, 0, 0, 0, 40, 40, 80, 0, 0, 0}},
    {IE, {0, 0, 0, 0, 50, 40, 50, 0, 0, 0}},
    {IA, {0, 0, 0, 0, 10, 80, 60, 0, 0, 0}},
    {OR, {0, 0, 0, 0, 0, 0, 0, 30, 90, 40}},
    {OE, {0, 0, 0, 0, 0, 0, 0, 30, 40, 40}},
    {OA, {0, 0, 0, 0, 0, 0, 0, 30, 40, 60}},
    {CA, {0, 0, 40, 0, 0, 0, 0, 0, 0, 0}},
};

// The position whose rolls a position code takes: a designated hitter is
// rolled as a first baseman; 0 for a code outside 1..10.
int32_t working_position(int32_t position)
{
    if (position == 10)
        return 3;
    return position >= 1 && position <= 9 ? position : 0;
}

int32_t row_group(int32_t position)
{
    // Right field (9) reads the rows of left field (7), and a designated hitter ends in group 3.
    // The result stays within 0..8, which the prepared table in band_pick relies on.
    const int32_t p = working_position(position);
    return p == 9 ? 7 : p;
}

bool between(int32_t x, int32_t low, int32_t high)
{
    return x >= low && x <= high;
}

int32_t draw(int32_t n)
{
    return random_1_to_n(n);
}

bool one_in(int32_t n)
{
    return random_1_to_n(n) == 1;
}

bool coin()
{
    return percent_chance(50);
}

// The single band (1..10) of a position without a row.
const RAND_TABLE& single_band_table()
{
    static const RAND_TABLE table = [] {
        // The remaining weights are zero, so only the first band can come up.
        const double weights[RAND_TABLE_BANDS] = {1.0};
        return prepare_rand_table(weights);
    }();
    return table;
}

int32_t band_pick(int32_t position, RATING rating)
{
    // Every creation draws a dozen fielding bands from the same few rows:
    // each row is found and rounded once.
    constexpr int32_t GROUPS = 9;  // row groups 0..8
    struct PREPARED {
        RAND_TABLE rows[GROUPS][RATING_COUNT];
        PREPARED()
        {
            for (int32_t group = 0; group < GROUPS; ++group)
                for (int32_t r = 0; r < RATING_COUNT; ++r) {
                    // A group's first position stands for it.
                    const int32_t position = group == 0 ? 0 : group;
                    // A group number can be passed as a position because row_group maps each of
                    // 0..8 to itself.
                    const double* row = fielding_weight_row(position, r);
                    rows[group][r] = row ? prepare_rand_table(row) : single_band_table();
                }
        }
    };
    // Built on the first call and shared by all later ones; the rows must not change after that.
    static const PREPARED prepared;
    return rand_pick_from_prepared_table(prepared.rows[row_group(position)][rating]);
}

int32_t single_band()
{
    return rand_pick_from_prepared_table(single_band_table());
}

int32_t clamped(int32_t x, int32_t high)
{
    return std::clamp(x, 1, high);
}

int32_t nearest_scaled(int32_t value, double factor)
{
    return round_to_int(value * factor);
}

// Truncates towards zero, kept within a byte: an age far below the youngest
// a creation makes (bad input) would otherwise turn ratings negative.
int32_t truncated_scaled(int32_t value, double factor)
{
    // The fraction is dropped, not rounded: 100 at 0.858 is 85.8 and becomes 85, where
    // nearest_scaled would give 86.
    const double x = std::clamp(value * factor, 0.0, 255.0);
    return static_cast<int32_t>(x);
}

using RATINGS = int32_t[RATING_COUNT];

void pitcher_step(RATINGS v)
{
    // The order of this list is the order of the draws, here and in the other steps.
    for (RATING r : {IR, IE, IA, DP, OR, OA, OE})
        v[r] = band_pick(1, r);
    v[CA] = single_band();
    v[CAB] = single_band();
}

void catcher_step(RATINGS v)
{
    for (RATING r : {IR, IE, DP, OR, OE, CA})
        v[r] = band_pick(2, r);
    if (coin())
        v[CA] = nearest_scaled(v[CA], 0.8);
    // Both arms follow the catcher arm at 11 to 30 points less, each with its own draw: 100 gives
    // 70 to 89. They are taken before the last step below may replace CA, so they keep to the
    // earlier value.
    v[IA] = std::max(v[CA] - draw(20) - 10, 1);
    v[OA] = std::max(v[CA] - draw(20) - 10, 1);
    v[CAB] = band_pick(2, CAB);
    if (v[CAB] < 125)
        v[CAB] += draw(25);
    // The coin is tossed before the ratings are looked at, so the number of draws up to here does
    // not depend on them.
    const bool test = coin();
    if (test && v[CA] < 100 && v[CAB] < 120)
        v[CA] = clamped(v[CAB] + draw(40) - 20, 200);
}

void first_base_step(RATINGS v)
{
    for (RATING r : {IR, IE, IA, DP, OR, OA, OE})
        v[r] = band_pick(3, r);
    v[CA] = single_band();
    v[CAB] = single_band();
}

void second_base_step(RATINGS v)
{
    for (RATING r : {IR, IE, IA, DP})
        v[r] = band_pick(4, r);
    // Half of the second basemen get an error rating tied to their range; the value rolled above
    // is then dropped, though its draw has been used.
    if (coin())
        v[IE] = clamped(v[IR] + draw(40) - 20, 200);
    v[OR] = band_pick(4, OR);
    // The outfield arm is 20 to 29 below the infield arm: 60 gives 31 to 40.
    v[OA] = clamped(v[IA] + draw(10) - 30, 180);
    v[OE] = band_pick(4, OE);
    v[CA] = single_band();
    v[CAB] = single_band();
}

// Third base and shortstop differ in the outfield arm and the catcher ratings.
void left_infield_step(RATINGS v, int32_t p)
{
    for (RATING r : {IR, IE, IA, DP})
        v[r] = band_pick(p, r);
    // One coin decides for both ratings, so they follow the range together or not at all, each
    // with its own spread of -19 to +20.
    if (coin()) {
        v[IE] = clamped(v[IR] + draw(40) - 20, 200);
        v[DP] = clamped(v[IR] + draw(40) - 20, 200);
    }
    v[OR] = band_pick(p, OR);
    // A third baseman's outfield arm lies from 19 below to 10 above his infield arm, a shortstop's
    // from 14 below to 15 above.
    v[OA] = clamped(v[IA] + draw(30) - (p == 5 ? 20 : 15), 180);
    v[OE] = band_pick(p, OE);
    if (p == 6) {
        v[CA] = single_band();
        v[CAB] = single_band();
    } else if (one_in(4)) {
        // One third baseman in four gets 11 to 30 in both catcher ratings; the others stay at 1 to
        // 9.
        v[CA] = 10 + draw(20);
        v[CAB] = 10 + draw(20);
    } else {
        v[CA] = draw(9);
        v[CAB] = draw(9);
    }
}

// A two-way player keeps the infield ratings his pitcher's step gave him.
void outfield_step(RATINGS v, int32_t p, bool two_way)
{
    if (!two_way) {
        v[IR] = band_pick(p, IR);
        // A centre fielder lands 20 to 29 below his infield range, a corner outfielder between 4
        // below and 5 above it.
        v[IE] = clamped(v[IR] + draw(10) - (p == 8 ? 30 : 5), 200);
        v[DP] = clamped(v[IR] + draw(10) - 20, 200);
    }
    v[OR] = band_pick(p, OR);
    v[OA] = band_pick(p, OA);
    // A right fielder's arm of 60 or less is drawn again as 61 to 120. This has to come before the
    // infield arm, which is derived from the outfield arm.
    if (p == 9 && v[OA] <= 60)
        v[OA] = 60 + draw(60);
    if (!two_way)
        v[IA] = clamped(v[OA] + draw(40) - 60, 200);
    v[OE] = band_pick(p, OE);
    v[CA] = single_band();
    v[CAB] = single_band();
}

// Catcher and infield steps write all nine ratings, so nothing of a two-way player's pitcher roll
// survives them. A position outside 2 to 9 leaves the array as it came.
void position_step(RATINGS v, int32_t p, bool two_way)
{
    switch (p) {
    case 2:
        catcher_step(v);
        break;
    case 3:
        first_base_step(v);
        break;
    case 4:
        second_base_step(v);
        break;
    case 5:
    case 6:
        left_infield_step(v, p);
        break;
    case 7:
    case 8:
    case 9:
        outfield_step(v, p, two_way);
        break;
    default:
        break;
    }
}

// Gives a utility player usable ratings away from his own position, derived from those he has. A
// catcher gains either the outfield or the infield set. With an ability of 100, his outfield range
// becomes 66 to 75, under a cap of 90.
void utility_step(RATINGS v, int32_t p, int32_t throws)
{
    if (p == 2 && coin()) {
        if (coin()) {
            v[OR] = clamped(v[CAB] + draw(10) - 35, 90);
            v[OE] = clamped(v[CAB] + draw(10), 170);
            v[OA] = clamped(v[CA] + draw(10) - 15, 170);
        } else {
            v[IR] = clamped(v[CAB] + draw(10) - 50, 120);
            v[IE] = clamped(v[CAB] + draw(10) - 20, 170);
            v[IA] = clamped(v[CA] + draw(10), 170);
            v[DP] = clamped(v[CAB] + draw(10) - 30, 100);
        }
    }
    // Runs after the catcher block and reads the infield ratings as that block left them, so a
    // catcher who throws 1 gets his outfield set from here.
    if (between(p, 2, 6) && throws == 1) {
        v[OR] = clamped(v[IR] + draw(10) - 15, 170);
        v[OE] = clamped(v[IE] + draw(10), 170);
        v[OA] = clamped(v[IA] + draw(10) - 15, 170);
    }
    if (p >= 7) {
        // The divisor is 2 for one outfielder in four, otherwise 3: an outfield range of 120 gives
        // an infield range of 61 to 70, or 41 to 50. DP comes last because it builds on the new
        // infield range. A two-way outfielder's infield ratings are replaced here as well.
        const int32_t k = one_in(4) ? 2 : 3;
        v[IR] = clamped(v[OR] / k + draw(10), 170);
        v[IE] = clamped(v[OE] / k + draw(10), 170);
        v[IA] = clamped(v[OA] + draw(10) - 20, 170);
        v[DP] = clamped(v[IR] + draw(30) - 30, 170);
    }
}

// Two out of three ranges above 150 are cut by a fifth, 160 to 128, and those below 150 gain a
// tenth, 140 to 154. Exactly 150 stays. A value lifted past 150 is not cut afterwards, since only
// one branch runs.
void range_step(int32_t& range)
{
    if (range > 150) {
        if (!one_in(3))
            range = nearest_scaled(range, 0.8);
    } else if (range < 150) {
        range = nearest_scaled(range, 1.1);
    }
}

void age_step(RATINGS v, const PLAYER& player)
{
    // The whole age picks the branch, while this finer age sets the strength: 18 with a birthday
    // on day 73 counts as 18.2.
    const double a = player.age + day_of_year(player.date_of_birth) / 365.0;
    if (player.age < 21) {
        const double d = 21 - a;
        const int32_t x1 = draw(5);
        const int32_t x2 = draw(5);
        // At 18.2, with both draws 3, d is 2.8, b is 0.858 and a_factor is 0.802. The arms use c,
        // halfway from b to 1, or 0.929. Ratings of 100 then become 85 for range, 80 for errors
        // and 92 for arms.
        double b = 1 - 0.04 * d - 0.01 * x1;
        double a_factor = 1 - 0.06 * d - 0.01 * x2;
        // Players whose seed3 leaves 1 lose only half as much, and by the same factor in both
        // lists: 0.858 becomes 0.929. It costs no draw, as the seed belongs to the player.
        if (player.seed3 % 8 == 1)
            a_factor = b = (b + 1) / 2;
        const double c = (1 + b) / 2;
        for (RATING r : {CA, IR, OR})
            v[r] = truncated_scaled(v[r], b);
        for (RATING r : {CAB, IE, DP, OE})
            v[r] = truncated_scaled(v[r], a_factor);
        for (RATING r : {IA, OA})
            v[r] = truncated_scaled(v[r], c);
    } else if (player.age > 30 && player.seed3 % 7 != 1) {
        // At 35.2 with a draw of 3 the factor is 0.866, so a range of 120 becomes 103; it never
        // falls below 0.7. Players over 30 whose seed3 leaves 1 when divided by 7 skip both the
        // decline and its draw.
        const double f = std::max(1 - (a - 30) * 0.02 - 0.01 * draw(5), 0.7);
        for (RATING r : {CAB, IR, OR})
            if (v[r] > 50)
                v[r] = truncated_scaled(v[r], f);
    }
}

// Scales first and applies the floor afterwards, so a low modifier cannot push a player below the
// minimum of his position. With a modifier of 1.0 the factor is 1.1: a shortstop's range of 70
// becomes 77, is under 80, and ends at 81 to 85.
void modifier_step(RATINGS v, int32_t own, double fielding_modifier)
{
    const double m = fielding_modifier + 0.1;
    for (const FLOOR_ROW& row : floor_rows) {
        int32_t& value = v[row.rating];
        value = std::clamp(nearest_scaled(value, m), 1, 255);
        // Goes by the player's listed position, not the one he was rolled as: a designated hitter
        // (10) is rolled as a first baseman but has no floors.
        const int32_t floor = between(own, 0, 9) ? row.floor[own] : 0;
        if (value < floor)
            value = floor + draw(5);
    }
}

enum OUTCOME { HIGH, LOW, GENERAL, NONE };

// The A steps are the entry for utility players and can lead into the B steps, never back. Each
// move goes to a later step in this list, which is what ends the loop in experience_outcome.
enum STEP { A1, A2, A3, A4, A5, A6, B1, B2, B3, B4, B5, B6A, B6B, B7, B8 };

// Each test is drawn only when the reading reaches it: conditions written
// before a draw decide whether it is made, those after it apply to its
// result.
OUTCOME experience_outcome(int32_t p, int32_t q, bool from_a, int32_t throws)
{
    // Decides what a player of position p gets at position q. A utility shortstop looked at for
    // second base goes A1, A2, A3, A4, A5 and returns HIGH without a draw; for centre field he
    // needs a coin in A4, or drops to B1.
    STEP step = from_a ? A1 : B1;
    for (;;) {
        switch (step) {
        case A1:
            if (q == 2) {
                const bool hit = one_in(2);
                if (hit && (p == 3 || p == 5))
                    return HIGH;
                step = A4;
            } else {
                step = A2;
            }
            break;
        case A2:
            if (q == 3) {
                if (p == 5) {
                    step = A6;
                    break;
                }
                if (p == 2 && one_in(4))
                    return HIGH;
                const bool hit = one_in(4);
                step = hit && (p == 7 || p == 9) ? A6 : A4;
            } else {
                step = A3;
            }
            break;
        case A3:
            step = A4;
            break;
        case A4:
            if (between(p, 4, 6)) {
                if (q == 3) {
                    step = A6;
                    break;
                }
                if (between(q, 4, 6) || (between(q, 7, 9) && coin())) {
                    step = A5;
                    break;
                }
            }
            // For one outfield position from another, both results of this draw lead to A5; it is
            // still taken and counts in the sequence.
            if (!between(p, 7, 9))
                step = B1;
            else if (one_in(2))
                step = A5;
            else if (!between(q, 7, 9))
                step = B1;
            else
                step = A5;
            break;
        case A5:
            if (q != 3)
                return HIGH;
            step = A6;
            break;
        case A6:
            // Reached only for first base (q is 3). A third baseman ends with HIGH, LOW or NONE at
            // one third each: one in three first, then half of the rest.
            if (p == 4 || p == 6)
                return one_in(20) ? LOW : NONE;
            if (p == 5) {
                if (one_in(3))
                    return HIGH;
                return one_in(2) ? LOW : NONE;
            }
            return HIGH;
        case B1:
            // A rare shortcut past the tests that depend on the pair of positions; B7 and B8 still
            // apply.
            step = one_in(300) ? B7 : B2;
            break;
        case B2: {
            // Drawn for every pair that gets here, even those that cannot use the hit; the same
            // holds for B3 to B5.
            const bool hit = one_in(6);
            if (hit && q == 3 && (p == 5 || p == 7 || p == 9))
                return GENERAL;
            step = B3;
            break;
        }
        case B3: {
            const bool hit = one_in(10);
            if (hit && q == 3 && p == 2)
                return GENERAL;
            step = B4;
            break;
        }
        case B4: {
            const bool hit = one_in(10);
            step = hit && q == 5 && p == 2 ? B8 : B5;
            break;
        }
        case B5: {
            const bool hit = one_in(15);
            if (hit && p < 4)
                step = B6B;
            else if (hit && between(p, 4, 6) && q == 3)
                step = B7;
            else
                step = B6A;
            break;
        }
        case B6A:
            step = between(p, 4, 6) && between(q, 4, 6) && coin() ? B7 : B6B;
            break;
        case B6B:
            if (between(p, 7, 9) && between(q, 7, 9)) {
                // A corner spot passes whatever the coin shows, while centre field needs it. So a
                // left fielder gets right field every time but centre field only half the time.
                if (coin() || q != 8) {
                    step = B7;
                    break;
                }
            }
            if (p != 8 || !between(q, 7, 9))
                return NONE;
            step = B7;
            break;
        case B7:
            // Second, third and short go on to B8, where a player who throws 2 gets nothing.
            if (!between(q, 4, 6))
                return GENERAL;
            step = B8;
            break;
        case B8:
            return throws == 2 ? NONE : GENERAL;
        }
    }
}

// HIGH gives 121 to 200 and LOW 31 to 60. GENERAL gives 101 to 200 in one case of three, otherwise
// 21 to 150. NONE leaves the entry as it is and does not clear it.
void apply_outcome(uint8_t& entry, OUTCOME outcome)
{
    switch (outcome) {
    case HIGH:
        entry = uint8_t(120 + draw(80));
        break;
    case LOW:
        entry = uint8_t(30 + draw(30));
        break;
    case GENERAL:
        entry = uint8_t(one_in(3) ? 100 + draw(100) : 20 + draw(130));
        break;
    case NONE:
        break;
    }
}

}  // namespace

// Takes a position or a row group. The result points into the constant table and stays valid; it
// is null for a pair without a row, which the caller has to handle.
const double* fielding_weight_row(int32_t position, int32_t rating)
{
    const int32_t group = row_group(position);
    for (const WEIGHT_ROW& row : weight_rows)
        if (row.group == group && row.rating == rating)
            return row.weights;
    return nullptr;
}

void roll_fielding_ratings(CREATION_CONTEXT& context, PLAYER& player, const CREATION_MODIFIERS& modifiers)
{
    int32_t v[RATING_COUNT] = {};
    const int32_t own = player.position;
    int32_t p = working_position(own);
    // A two-way player is rolled as a pitcher first and then at his second position on top. From
    // there p is the second position for the later steps, while own still picks the floors.
    if (own == 1 || context.two_way) {
        pitcher_step(v);
        if (context.two_way) {
            p = working_position(context.second_position);
            position_step(v, p, true);
        }
    } else {
        position_step(v, p, false);
    }

    context.utility = one_in(6);
    if (context.utility)
        utility_step(v, p, player.throws);

    // Three players in four lose 11 percent of these four ratings: 100 becomes 89.
    if (!one_in(4))
        for (RATING r : {CAB, IE, DP, OE})
            v[r] = nearest_scaled(v[r], 0.89);

    range_step(v[IR]);
    range_step(v[OR]);

    // Nine in ten corner outfielders with a range above 80 are cut, in left more than in right:
    // 120 becomes 84 or 102. The draw is taken only when the range qualifies.
    if (p == 9 && v[OR] > 80 && !one_in(10))
        v[OR] = nearest_scaled(v[OR], 0.85);
    else if (p == 7 && v[OR] > 80 && !one_in(10))
        v[OR] = nearest_scaled(v[OR], 0.7);

    age_step(v, player);

    // These caps hold in the stored ratings because modifier_step, which follows, touches neither
    // DP nor CAB.
    if (player.throws == 2) {
        v[DP] = std::min(v[DP], 5);
        v[CAB] = std::min(v[CAB], 20);
    }

    modifier_step(v, own, modifiers.fielding);

    auto byte = [](int32_t x) { return uint8_t(std::clamp(x, 0, 255)); };
    FIELDING_RATINGS& f = player.internal_fielding_ratings;
    f.infield_range = byte(v[IR]);
    f.infield_arm = byte(v[IA]);
    f.turn_doubleplay = byte(v[DP]);
    f.outfield_range = byte(v[OR]);
    f.outfield_arm = byte(v[OA]);
    f.catcher_arm = byte(v[CA]);
    f.catcher_ability = byte(v[CAB]);
    f.infield_error = byte(v[IE]);
    f.outfield_error = byte(v[OE]);
}

void roll_position_experience(CREATION_CONTEXT& context, PLAYER& player)
{
    uint8_t* experience = player.fielding_experience;
    int32_t p = 0;
    if (context.two_way) {
        p = working_position(context.second_position);
        experience[1] = 150;
    } else {
        p = working_position(player.position);
    }
    if (p == 0)
        return;
    experience[p] = 200;
    // A plain pitcher stops here with 200 at his own position and no draw.
    if (p == 1)
        return;

    // Two in five are switched to utility here, and nobody is switched off. With the one in six
    // from the rating roll, half of the players have the flag: 1 - 5/6 * 3/5.
    if (draw(5) <= 2)
        context.utility = true;

    for (int32_t q = 2; q <= 9; ++q) {
        // Positions he rates 10 or less at are passed over without a draw.
        if (q == p || player.calc_position_rating(false, false, q) <= 10)
            continue;
        // Throwing 2 bars the utility entry for second, third and short, so those start at B1.
        const bool from_a = context.utility && !(between(q, 4, 6) && player.throws == 2);
        apply_outcome(experience[q], experience_outcome(p, q, from_a, player.throws));
    }

    if (player.age <= 21) {
        // The factor is 0.7 at 18, 1 at 20 and 1.15 at 21, and never under 0.1. The 200 at his own
        // position becomes 140 at 18 and 230 at 21. The loop starts at 2, so a two-way player's
        // 150 as a pitcher is not scaled.
        const double f = std::max(1 - (20 - player.age) * 0.15, 0.1);
        for (int32_t q = 2; q <= 9; ++q)
            if (experience[q] > 0)
                experience[q] = uint8_t(std::clamp(round_to_int(experience[q] * f), 0, 255));
    }
}
