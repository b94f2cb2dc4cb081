/*
 * Rolls a new player's speed, stealing and baserunning, and then his bunting and hitter type.
 * Speed is made in stages (position, age, caps, league modifier); stealing is drawn around that
 * speed and baserunning around stealing. The bunt roll reads the stored speed and both power
 * ratings, so it has to come after them. All chances use the shared random generator, and many
 * conditions draw only when the tests to their left pass, so reordering a condition changes the
 * later results of the same seed.
 */
#include "model/creation/running_rolls.h"

#include <algorithm>
#include <cstring>

#include "model/creation/creation_context.h"
#include "model/player/player.h"
#include "platform/game_random.h"
#include "platform/number_texts.h"

namespace {

// Starting speed by position; second base and short share a row.
constexpr double SPEED_WEIGHTS[5][RAND_TABLE_BANDS] = {
    {20, 10, 15, 20, 20, 15, 10, 5, 2, 2, 2, 1, 0.5, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1},  // P
    {30, 30, 20, 15, 10, 10, 10, 5, 2, 2, 2, 1, 0.5, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1},  // C
    {10, 20, 30, 40, 30, 20, 10, 5, 5, 5, 5, 5, 2, 1, 1, 0.1, 0.1, 0.1, 0.1, 0.1},        // 1B
    {0, 0, 0, 0, 1, 2, 5, 10, 20, 30, 40, 40, 30, 20, 10, 10, 10, 5, 5, 2},               // 2B, SS
    {0, 1, 2, 5, 10, 20, 30, 40, 20, 10, 10, 10, 5, 2, 2, 1, 1, 0.1, 0.1, 0.1},           // 3B
};

// The weights add up to 99, and the fifth and sixth bands hold 50 of them, so about half the picks
// land in the middle of the lower half.
constexpr double BUNT_WEIGHTS[RAND_TABLE_BANDS] = {1, 1, 5, 15, 25, 25, 10, 5, 1, 1,
                                                   1, 1, 1, 1, 1,  1,  1,  1, 1, 1};

// Uses up one draw each time it is evaluated.
bool one_in(int32_t n)
{
    return rand_1_to_n(n) == 1;
}

// The band pick scales the weights it is given, so it gets a fresh copy.
int32_t pick_band(const double* weights)
{
    double copy[RAND_TABLE_BANDS];
    std::memcpy(copy, weights, sizeof copy);
    return rand_pick_from_table(copy);
}

int32_t nearest(double x)
{
    return round_to_int(x);
}

// His age with the part of the year since his birthday; at least 20, so
// only the youngest lose speed or stealing for their youth.
double fractional_age(const PLAYER& player)
{
    const double fa = player.age + player.date_of_birth.get_day_of_year() / 365.0;
    return std::max(fa, 20.0);
}

// Needs p within 1..9, which the caller ensures: up to 6 a weight row exists, and above that the
// outfield range is the base.
int32_t starting_speed(const PLAYER& player, int32_t p)
{
    if (p <= 6)
        return pick_band(speed_band_weights(p));
    const int32_t range = player.internal_fielding_ratings.outfield_range;
    // A range of 100 gives 80 to 119 here, and 50 to 149 for the corners.
    int32_t s = range - rand_1_to_n(40) + 20;
    // The corners draw again, wider; the first draw is still made.
    if (p == 7 || p == 9)
        s = range - rand_1_to_n(100) + 50;
    return std::clamp(s, 1, 210);
}

// Draws stealing around speed. Nine pitchers in ten end below their speed; the rest go down a
// chain with chances 1/3, 2/9, 4/27 and 8/27, in which only the third step puts stealing far below
// speed, by 50 to 99.
int32_t initial_stealing(int32_t speed, int32_t p)
{
    int32_t st;
    if (p == 1 && !one_in(10))
        st = speed - rand_1_to_n(80);
    else if (one_in(3))
        st = speed - rand_1_to_n(80) + 40;
    else if (one_in(3))
        st = speed - rand_1_to_n(100) + 50;
    else if (one_in(3))
        st = speed + rand_1_to_n(50) - 100;
    else
        st = speed - rand_1_to_n(60) + 30;
    // Low results are drawn anew from 1 to 5, so slow players do not all end on the same number
    // and none reaches 0.
    if (st > 200)
        st = 200;
    else if (st < 1)
        st = rand_1_to_n(5);
    return st;
}

}  // namespace

const double* speed_band_weights(int32_t position)
{
    // Index 0 is a filler that the range test below keeps from being used. Positions 4 and 6 lead
    // to the same row.
    static constexpr int ROW[7] = {-1, 0, 1, 2, 3, 4, 3};
    return position >= 1 && position <= 6 ? SPEED_WEIGHTS[ROW[position]] : nullptr;
}

int32_t roll_working_speed(const PLAYER& player, int32_t position, bool speed_specialist)
{
    const int32_t p = position >= 1 && position <= 9 ? position : 3;
    const int32_t age = player.age;
    const double fa = fractional_age(player);

    int32_t speed = starting_speed(player, p);
    // The steps before one_in cost no draw for players of 26 or less. At 34.0 a speed of 100
    // becomes 60, while 60 becomes 36 and is redrawn as 41 to 50. That floor also catches high
    // ages, where the factor falls to zero and below.
    if (age > 26 && !one_in(10) && p != 8 && speed > 50 && !speed_specialist) {
        int32_t s = nearest(speed * (100 - (fa - 26) * 5) / 100);
        if (s < 50)
            s = 40 + rand_1_to_n(10);
        speed = std::min(s, 200);
    }

    // Under 25 a speed of 100 grows to 120; from 25 on it shrinks to 95. Starts of 170 or more get
    // no youth bonus.
    int32_t x = age < 25 && speed < 170 ? nearest(speed * 1.2) : nearest(speed * 0.95);
    if (speed_specialist && x < 160)
        x = 160 + rand_1_to_n(50);
    x = std::min(x, 210);
    // The first cap leaves at most 155, so the second one only ever acts on centre fielders.
    if (!speed_specialist) {
        if (x > 150 && p != 8)
            x = 135 + rand_1_to_n(20);
        if (x > 170)
            x = 150 + rand_1_to_n(20);
    }
    // Ages are floored at 20, so the cut is at most 5 %.
    if (fa < 21)
        x = nearest(x * (1 - (21 - fa) * 0.05));
    // Comes after the specialist's floor, so a pitcher can still drop below 160.
    if (p == 1 && !one_in(10))
        x = nearest(x * 0.65);
    return x;
}

int32_t scale_speed_by_modifier(int32_t x, double modifier)
{
    // A modifier of 0.8 gives a factor of 0.9. The upper bound keeps the result within the byte it
    // is stored in.
    return std::clamp(nearest(x * (modifier + 1) / 2), 1, 255);
}

void roll_speed_rating(PLAYER& player, const CREATION_CONTEXT& context, const CREATION_MODIFIERS& modifiers,
                       bool speed_specialist)
{
    const int32_t p = creation_working_position(player, context);
    const double fa = fractional_age(player);
    int32_t speed = scale_speed_by_modifier(roll_working_speed(player, p, speed_specialist), modifiers.speed);
    // The coin is flipped before speed is tested, so the draw is spent for fast players too.
    if (rand_coin_flip() && speed < 100)
        speed = nearest(speed * 0.8);

    int32_t st = initial_stealing(speed, p);
    if (fa < 24)
        st = nearest(st * (1 - (24 - fa) * 0.05));
    // At most one of the three adjustments applies. The last lowers speed after stealing was
    // derived from it, so stealing keeps its level.
    if (speed > 110 && !one_in(3)) {
        st = nearest(st * 1.2);
    } else if (!one_in(2) && st < 150) {
        st = nearest(st * 1.3);
    } else if (rand_coin_flip()) {
        speed = nearest(speed * 0.8);
    }
    if (speed < 120 && rand_coin_flip())
        speed = nearest(speed * 0.7);
    // A stealing of 200 times 1.2 would be 240.
    st = std::min(st, 210);

    int32_t baserunning = st - rand_1_to_n(80) + 40;
    if (rand_coin_flip())
        baserunning -= 20;

    RUNNING_RATINGS& running = player.internal_running_ratings;
    running.speed = static_cast<uint8_t>(speed);
    running.stealing = static_cast<uint8_t>(st);
    running.baserunning = static_cast<uint8_t>(std::clamp(baserunning, 1, 200));
}

void roll_bunt_and_hitter_type(PLAYER& player, const CREATION_CONTEXT& context)
{
    const int32_t p = creation_working_position(player, context);
    const int32_t speed = player.internal_running_ratings.speed;
    const int32_t power = player.internal_batting_ratings_overall.power;
    const int32_t talent_power = player.internal_batting_ratings_talent.power;
    BATTING_MISC_RATINGS& misc = player.internal_batting_ratings_misc;

    int32_t bunt;
    int32_t bunt_for_hit;
    // A pitcher whose working position is another one takes the fielder's branch.
    if (p == 1) {
        bunt = player.role == 11 ? 50 + rand_1_to_n(150) : 20 + rand_1_to_n(180);
        bunt_for_hit = rand_1_to_n(25);
    } else {
        if (speed > 120 && one_in(4))
            bunt_for_hit = 80 + rand_1_to_n(120);
        else
            bunt_for_hit = power > 120 ? rand_1_to_n(20) : rand_1_to_n(120);
        // Only the fast runner's draw above can exceed 120.
        if (bunt_for_hit > 120) {
            bunt = 120 + rand_1_to_n(80);
        } else {
            bunt = pick_band(BUNT_WEIGHTS);
            // Sluggers are not asked to bunt; weak hitters learn to.
            if (talent_power > 120 && bunt > 100 && !one_in(10))
                bunt = rand_1_to_n(30);
            if (talent_power < 50 && bunt < 100 && !one_in(10))
                bunt = 90 + rand_1_to_n(30);
        }
        // Cannot undo the pairing of a high bunt for hit with a good bunt: that needs a speed over
        // 120, so the limit there is at least 141.
        bunt_for_hit = std::min(bunt_for_hit, speed + 20);
    }

    int32_t hitter_type = 0;
    // Tested first, so type 2 wins where both could apply. Power 100 passes the first test 99
    // times in 500, power 1 never.
    if (rand_1_to_n(500) < power || one_in(6) || (power > 120 && one_in(4)))
        hitter_type = 2;
    else if (one_in(7) || (power < 60 && one_in(4)))
        hitter_type = 1;

    misc.bunt = static_cast<uint8_t>(bunt);
    misc.bunt_for_hit = static_cast<uint8_t>(bunt_for_hit);
    misc.hitter_type = static_cast<uint8_t>(hitter_type);
}
