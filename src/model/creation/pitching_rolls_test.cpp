/*
 * Checks the rolls that make a pitcher: the percentile tables, the counts drawn from them, the
 * ratings built on those counts, and stamina and hold. Two methods are used. Some tests seed the
 * generator and check ranges or frequencies over many draws; others feed a fixed script of draws
 * and check exact results. The generator and its script are global, so the fixture restores both
 * after a test. Most tests start from the same prepared pitcher and change just the fields under
 * test.
 */
#include "model/creation/pitching_rolls.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "model/creation/creation_context.h"
#include "model/player/player.h"
#include "platform/game_random.h"

namespace {

// The fixed seed makes the statistical tests repeatable: a bound that holds once holds on the next
// run too, until the code draws differently.
class PitchingRolls : public ::testing::Test {
protected:
    void SetUp() override { duva_srand(20261217); }
    void TearDown() override
    {
        // A failing ASSERT leaves the test body at once and skips the body's own reset, so the
        // script is cleared here as well. Otherwise the next test would go on drawing from it.
        set_random_script(nullptr, 0);
        duva_srand(1);
    }
};

// Fills the fields the pitching rolls read, and returns the same player. Position 1 also brings
// pitching experience and a starting stamina; other positions get 0 for both. Tests that need
// another seed, height or hand must set it after this call, which would overwrite it.
PLAYER& arm(PLAYER& player, int32_t position, int32_t role, int32_t age)
{
    player.position = uint8_t(position);
    player.role = uint8_t(role);
    player.age = int16_t(age);
    player.throws = 1;
    player.height = 188;
    player.seed1 = 1234;
    player.seed2 = 5678;
    player.seed3 = 4321;
    player.seed4 = 77;
    player.fielding_experience[1] = position == 1 ? 200 : 0;
    player.internal_pitching_ratings_misc.stamina = position == 1 ? 100 : 0;
    return player;
}

// ---- The percentile tables

struct TABLE_CASE {
    // The base is one less than the lowest count of the row, since a draw from 1 up is added to
    // it. Strikeout base 49 therefore stands for the row 50 to 59.
    PITCHING_TABLE table;
    int32_t role;
    int32_t percentile;
    int32_t base;
};

TEST_F(PitchingRolls, PercentilesFallInTheirRows)
{
    const TABLE_CASE cases[] = {
        // A percentile below a bound takes that row; the last two
        // strikeout rows take their bound too.
        {PITCHING_TABLE_STRIKEOUTS, 11, 1, 49},
        {PITCHING_TABLE_STRIKEOUTS, 11, 126, 49},
        {PITCHING_TABLE_STRIKEOUTS, 11, 127, 59},
        {PITCHING_TABLE_STRIKEOUTS, 11, 9899, 179},
        {PITCHING_TABLE_STRIKEOUTS, 11, 9900, 189},
        {PITCHING_TABLE_STRIKEOUTS, 11, 9970, 189},
        {PITCHING_TABLE_STRIKEOUTS, 11, 9971, 199},
        {PITCHING_TABLE_STRIKEOUTS, 11, 10000, 199},
        {PITCHING_TABLE_STRIKEOUTS, 12, 9950, 189},
        {PITCHING_TABLE_STRIKEOUTS, 13, 70, 59},
        {PITCHING_TABLE_STRIKEOUTS, 13, 9900, 189},
        {PITCHING_TABLE_STRIKEOUTS, 13, 9901, 199},
        // Walks: the last row reaches 10000.
        {PITCHING_TABLE_WALKS, 11, 8, 6},
        {PITCHING_TABLE_WALKS, 11, 9, 13},
        {PITCHING_TABLE_WALKS, 11, 10000, 97},
        {PITCHING_TABLE_WALKS, 12, 10000, 97},
        {PITCHING_TABLE_WALKS, 13, 23, -1},
        {PITCHING_TABLE_WALKS, 13, 9792, 97},
        // Home runs: below the lowest bound, none.
        {PITCHING_TABLE_HOME_RUNS, 11, 39, -1},
        {PITCHING_TABLE_HOME_RUNS, 11, 40, 5},
        {PITCHING_TABLE_HOME_RUNS, 11, 10000, 27},
        {PITCHING_TABLE_HOME_RUNS, 12, 100, -1},
        {PITCHING_TABLE_HOME_RUNS, 12, 101, 3},
        {PITCHING_TABLE_HOME_RUNS, 13, 209, -1},
        {PITCHING_TABLE_HOME_RUNS, 13, 9442, 27},
        // Percentiles past the ends (the draws may leave 1..10000) and a
        // role outside 11..13 stay in the tables.
        {PITCHING_TABLE_STRIKEOUTS, 11, 12000, 199},
        {PITCHING_TABLE_WALKS, 11, -5, 6},
        {PITCHING_TABLE_STRIKEOUTS, 0, 145, 59},
    };
    // The message names the table, role and percentile, because all cases share one EXPECT and the
    // line number alone would not tell which row failed.
    for (const TABLE_CASE& c : cases)
        EXPECT_EQ(pitching_table_base(c.table, c.role, c.percentile), c.base)
            << "table " << c.table << " role " << c.role << " percentile " << c.percentile;
}

// Ordinary starters spread over the strikeout rows as the starter column's
// percentile spans say.
TEST_F(PitchingRolls, OrdinaryStartersMatchTheStrikeoutSpans)
{
    // First percentile past each row, so a row runs from the previous bound to one below its own.
    // Row 0 holds 1 to 126, which is 1.26 percent, and row 1 holds 127 to 558, or 4.32 percent.
    // The last bound is 10001 so that percentile 10000 still counts.
    const int32_t bounds[16] = {127,  559,  1260, 2318, 3934, 5722, 7489, 8530,
                                9143, 9416, 9685, 9807, 9853, 9900, 9971, 10001};
    int32_t counts[16] = {};
    const int32_t n = 20000;
    for (int i = 0; i < n; ++i) {
        PITCHING_LINE line;
        roll_pitching_line(true, 11, QUALITY_ORDINARY, line);
        // These two checks also guard the index below: strikeouts of 50 to 209 give rows 0 to 15,
        // and anything else would write outside the array.
        ASSERT_GE(line.strikeouts, 50);
        ASSERT_LE(line.strikeouts, 209);
        ++counts[(line.strikeouts - 50) / 10];
    }
    int32_t low = 1;
    for (int r = 0; r < 16; ++r) {
        const double expected = 100.0 * (bounds[r] - low) / 10000.0;
        // One percentage point is wide enough for chance. The fullest row expects 17.88 percent,
        // and over 20000 draws its standard deviation is about 0.27 points.
        EXPECT_NEAR(100.0 * counts[r] / n, expected, 1.0) << "row " << r;
        low = bounds[r];
    }
}

// Both ends of each span are inclusive. A better pitcher has a high strikeout percentile and a low
// walk percentile, so the two spans move in opposite directions.
struct QUALITY_CASE {
    int32_t role;
    int32_t quality;
    int32_t k_low, k_high;    // percentile of strikeouts
    int32_t bb_low, bb_high;  // of walks
};

TEST_F(PitchingRolls, QualityShiftsThePercentiles)
{
    const QUALITY_CASE cases[] = {
        {11, QUALITY_LEGEND, 9801, 10000, 1, 800},
        {12, QUALITY_LEGEND, 9001, 10000, 1, 800},
        {11, QUALITY_STAR, 9501, 10000, 1, 1500},
        {11, QUALITY_SPEED_SPECIALIST, 9501, 10000, 1, 1500},
        {13, QUALITY_STAR, 7001, 10000, 1, 1500},
        {11, QUALITY_AVERAGE, 6001, 9000, 1001, 5000},
        {12, QUALITY_AVERAGE, 5001, 8000, 1001, 5000},
        {11, QUALITY_SCRUB, 1, 2500, 8001, 10000},
        {11, 99, 1, 10000, 1, 10000},  // an unknown quality is ordinary
    };
    for (const QUALITY_CASE& c : cases) {
        // Shows that no draw leaves its span; it does not check that the ends are reached.
        for (int i = 0; i < 500; ++i) {
            PITCHING_LINE line;
            PITCHING_PERCENTILES p;
            roll_pitching_line(true, c.role, c.quality, line, &p);
            ASSERT_GE(p.strikeouts, c.k_low) << "quality " << c.quality;
            ASSERT_LE(p.strikeouts, c.k_high) << "quality " << c.quality;
            ASSERT_GE(p.walks, c.bb_low) << "quality " << c.quality;
            ASSERT_LE(p.walks, c.bb_high) << "quality " << c.quality;
        }
    }
}

// ---- The line

TEST_F(PitchingRolls, TopPercentilesReachTheLastRows)
{
    // Percentile 1 of strikeouts, 10000 of walks and home runs; the top
    // of each count's draw; no home-run bonus.
    const int32_t script[] = {0, 0, 32767, 32767, 32767, 32767, 32767};
    // The script is used up in call order. The two zeros go to strikeouts: percentile 1 picks base
    // 49, and the lowest draw makes it 50. The top values then give walks 97 + 7 = 104 and home
    // runs 27 + 2 = 29. A draw added or moved inside the roll shifts all that follow it.
    set_random_script(script, 7);
    PITCHING_LINE line;
    PITCHING_PERCENTILES p;
    roll_pitching_line(true, 11, QUALITY_ORDINARY, line, &p);
    EXPECT_EQ(p.strikeouts, 1);
    EXPECT_EQ(p.walks, 10000);
    EXPECT_EQ(p.home_runs, 10000);
    EXPECT_EQ(line.strikeouts, 50);
    EXPECT_EQ(line.walks, 104);
    EXPECT_EQ(line.home_runs, 29);
}

TEST_F(PitchingRolls, LineCountsStayInRange)
{
    // Crosses the three pitching roles with the qualities 0 to 7, the same numbers the tier tables
    // of player creation hand out.
    for (int32_t role : {11, 12, 13})
        for (int32_t quality = 0; quality <= 7; ++quality)
            for (int i = 0; i < 400; ++i) {
                PITCHING_LINE line;
                roll_pitching_line(true, role, quality, line);
                ASSERT_GE(line.strikeouts, 50);
                ASSERT_LE(line.strikeouts, 209);
                ASSERT_GE(line.walks, 0);
                ASSERT_LE(line.walks, 104);
                ASSERT_GE(line.home_runs, 4);
                ASSERT_LE(line.home_runs, 32);
                ASSERT_GE(line.hit_batsmen, 1);
                ASSERT_LE(line.hit_batsmen, 12);
                ASSERT_GE(line.balks, 0);
                ASSERT_LE(line.balks, 2);
                ASSERT_GE(line.wild_pitches, 0);
                ASSERT_LE(line.wild_pitches, 8);
            }
}

// Legends draw home-run percentiles 1..300: every value starts below 9,
// the floor lifts nine in ten of them to 9 or more, and none stays below 4.
TEST_F(PitchingRolls, HomeRunFloorLiftsLowValues)
{
    int32_t lifted = 0;
    const int32_t n = 5000;
    for (int i = 0; i < n; ++i) {
        PITCHING_LINE line;
        roll_pitching_line(true, 11, QUALITY_LEGEND, line);
        ASSERT_GE(line.home_runs, 4);
        // The comparison adds 1 or 0, so this counts the lines at 9 or more.
        lifted += line.home_runs >= 9;
    }
    // Nine in ten of 5000 is 4500; the 50 taken off leaves room for chance, so 4450 is enough.
    EXPECT_GE(lifted, n * 90 / 100 - 50);
}

// These values lie outside what a real pitcher can roll: at least 141 walks against at most 104,
// and 30 balks against at most 2. A line from the wrong branch cannot pass by luck.
TEST_F(PitchingRolls, NonPitcherGetsTheWeakLine)
{
    for (int i = 0; i < 300; ++i) {
        PITCHING_LINE line;
        roll_pitching_line(false, 0, QUALITY_ORDINARY, line);
        ASSERT_EQ(line.strikeouts, 0);
        ASSERT_GE(line.walks, 141);
        ASSERT_LE(line.walks, 200);
        ASSERT_GE(line.home_runs, 31);
        ASSERT_LE(line.home_runs, 35);
        ASSERT_EQ(line.hit_batsmen, 15);
        ASSERT_EQ(line.wild_pitches, 15);
        ASSERT_EQ(line.balks, 30);
    }
}

// ---- The ratings

TEST_F(PitchingRolls, RatingsStayInRangeForEveryRoleAndQuality)
{
    const CREATION_CONTEXT context;
    const CREATION_MODIFIERS modifiers;
    // Handed over twice, as the primary and the secondary equivalencies, so the two do not differ
    // in this test.
    const EQUIVALENCIES same;
    const RATING_TARGETS targets;
    for (int32_t role : {11, 12, 13})
        for (int32_t quality = 0; quality <= 7; ++quality)
            for (int i = 0; i < 40; ++i) {
                PLAYER player;
                // Ages run from 20 to 34 and then start again.
                arm(player, 1, role, 20 + i % 15);
                // Steps of 37 give forty different last two digits, the part of seed3 that the
                // repertoire depends on, so many repertoires are covered.
                player.seed3 = 1000 + i * 37;
                roll_pitching_ratings(player, context, modifiers, same, same, targets, quality, i % 2 == 0);
                for (const PITCHING_RATINGS* g :
                     {&player.internal_pitching_ratings_overall, &player.internal_pitching_ratings_talent}) {
                    ASSERT_GE(g->stuff, 1);
                    ASSERT_GE(g->control, 1);
                    ASSERT_GE(g->movement, 1);
                }
                ASSERT_GE(player.internal_pitching_ratings_misc.velocity, 2);
                ASSERT_LE(player.internal_pitching_ratings_misc.velocity, 21);
                // Whatever the seeds give, a pitcher needs at least one of these four pitches; the
                // others alone are not a valid repertoire.
                ASSERT_GT(player.internal_pitching_ratings_pitches.fastball +
                              player.internal_pitching_ratings_pitches.cutter +
                              player.internal_pitching_ratings_pitches.sinker +
                              player.internal_pitching_ratings_pitches.knuckleball,
                          0);
            }
}

TEST_F(PitchingRolls, PositionPlayerThrowsOnlyAWeakFastball)
{
    const CREATION_CONTEXT context;
    PLAYER player;
    // Position 6 leaves his pitching experience at 0, which together with the default context
    // makes him no pitcher.
    arm(player, 6, 0, 25);
    roll_pitching_ratings(player, context, CREATION_MODIFIERS{}, EQUIVALENCIES{}, EQUIVALENCIES{},
                          RATING_TARGETS{}, QUALITY_ORDINARY, false);
    PITCH_RATINGS only_fastball;
    only_fastball.fastball = 1;
    // Comparing the whole struct shows that the fastball is exactly 1 and that no other pitch has
    // a rating, without naming each of them.
    EXPECT_EQ(std::memcmp(&player.internal_pitching_ratings_pitches, &only_fastball, sizeof only_fastball), 0);
}

struct REPERTOIRE_CASE {
    bool amateur;
    bool college;
    int32_t seed4;
    int32_t quality;
    bool limited;
};

// A limited repertoire keeps a starter to three pitches; this starter's
// seeds otherwise give him more.
TEST_F(PitchingRolls, AmateursMayGetALimitedRepertoire)
{
    // Each row differs from a limited one in one respect. Seed 59 limits a player without college
    // but not a college player, who needs a lower one such as 19; 159 counts as 59. Quality and
    // the amateur flag can each rule the limit out, even at seed 5.
    const REPERTOIRE_CASE cases[] = {
        {true, false, 59, QUALITY_ORDINARY, true},
        {true, true, 59, QUALITY_ORDINARY, false},  // college players below 20 only
        {true, true, 19, QUALITY_ORDINARY, true},
        {true, false, 159, QUALITY_SCRUB, true},    // seed4 counts modulo 100
        {true, false, 5, QUALITY_LEGEND, false},
        {false, false, 5, QUALITY_ORDINARY, false},
    };
    for (const REPERTOIRE_CASE& c : cases) {
        PLAYER player;
        arm(player, 1, 11, 22);
        // Replaces the seed set by the helper with one that gives this starter more than three
        // pitches. Without that, a limited and an unlimited repertoire could both count three.
        player.seed3 = 4397;
        player.seed4 = c.seed4;
        player.college = c.college ? 1 : 0;
        roll_pitching_ratings(player, CREATION_CONTEXT{}, CREATION_MODIFIERS{}, EQUIVALENCIES{}, EQUIVALENCIES{},
                              RATING_TARGETS{}, c.quality, c.amateur);
        const int32_t pitches = player.count_pitches(false);
        if (c.limited) {
            EXPECT_EQ(pitches, 3) << "seed4 " << c.seed4 << " quality " << c.quality;
        } else {
            EXPECT_GT(pitches, 3) << "seed4 " << c.seed4 << " quality " << c.quality;
        }
    }
}

struct FULL_REPERTOIRE_CASE {
    const char* name;
    int32_t role;
    int32_t draw;  // every draw of the roll
    int32_t seed3;
    int32_t pitches;
};

// Every draw at the top gives a reliever the most strikeouts (188 after the
// trim, above 140) and spares him the relievers' cut; every draw at the
// bottom gives him about 60. Above 140 he keeps the repertoire his seeds
// give (seed3 % 100 below 40: three, below 55: four); at or below 140 he is
// kept to two.
TEST_F(PitchingRolls, RelieversStrikingOutManyKeepTheirFullRepertoire)
{
    const FULL_REPERTOIRE_CASE cases[] = {
        {"reliever above 140, three by his seeds", 12, DUVA_RAND_MAX, 4321, 3},
        {"reliever above 140, four by his seeds", 12, DUVA_RAND_MAX, 4345, 4},
        {"closer above 140, three by his seeds", 13, DUVA_RAND_MAX, 4321, 3},
        {"reliever above 140, two by his seeds", 12, DUVA_RAND_MAX, 4360, 2},
        {"reliever at 60 strikeouts is kept short", 12, 0, 4321, 2},
        {"reliever at 60 strikeouts is kept short though his seeds give four", 12, 0, 4345, 2},
    };
    for (const FULL_REPERTOIRE_CASE& c : cases) {
        PLAYER player;
        arm(player, 1, c.role, 27);
        player.seed3 = c.seed3;
        // With the same value in all 64 places, the order of the draws inside the roll does not
        // matter. The array must hold at least as many values as one roll uses.
        int32_t draws[64];
        std::fill(std::begin(draws), std::end(draws), c.draw);
        set_random_script(draws, 64);
        roll_pitching_ratings(player, CREATION_CONTEXT{}, CREATION_MODIFIERS{}, EQUIVALENCIES{}, EQUIVALENCIES{},
                              RATING_TARGETS{}, QUALITY_ORDINARY, false);
        // Cleared before the array goes out of scope at the end of this pass, so the next case
        // starts without an old script.
        set_random_script(nullptr, 0);
        EXPECT_EQ(player.count_pitches(false), c.pitches) << c.name;
    }
}

// An equivalency of 0 (an edited league's) counts as 1.0: the same draws
// give the same ratings.
TEST_F(PitchingRolls, ZeroEquivalencyCountsAsOne)
{
    EQUIVALENCIES zero;
    zero.avg = zero.hr = zero.eb = zero.bb = zero.k = zero.hp = 0.0;
    PLAYER a, b;
    arm(a, 1, 11, 27);
    arm(b, 1, 11, 27);
    // Both rolls start from the same seed and from players prepared alike, so the equivalencies
    // are the one thing that can make the results differ. The seed must be set again before the
    // second roll, because the first has moved the generator on.
    duva_srand(99);
    roll_pitching_ratings(a, CREATION_CONTEXT{}, CREATION_MODIFIERS{}, EQUIVALENCIES{}, EQUIVALENCIES{},
                          RATING_TARGETS{}, QUALITY_AVERAGE, false);
    duva_srand(99);
    roll_pitching_ratings(b, CREATION_CONTEXT{}, CREATION_MODIFIERS{}, zero, zero, RATING_TARGETS{},
                          QUALITY_AVERAGE, false);
    EXPECT_EQ(std::memcmp(&a.internal_pitching_ratings_overall, &b.internal_pitching_ratings_overall,
                          sizeof(PITCHING_RATINGS)),
              0);
    EXPECT_EQ(std::memcmp(&a.internal_pitching_ratings_talent, &b.internal_pitching_ratings_talent,
                          sizeof(PITCHING_RATINGS)),
              0);
}

// The expected loss is 21 minus the age: 4 at 17, 3 at 18, 2 at 19, 1 at 20 and none at 21.
struct VELOCITY_CASE {
    int32_t age;
    int32_t velocity;
    int32_t draw;  // the value of the spare draw, when one is made
    int32_t expected;
};

// The lower limit makes a jump worth knowing: at 16 a velocity of 7 drops by 5 to 2, but a 6 would
// drop to 1 and so stays 6.
TEST_F(PitchingRolls, YoungArmsLoseVelocity)
{
    const VELOCITY_CASE cases[] = {
        {17, 10, 0, 6},      // at 18 or less always, no draw
        {18, 10, 0, 7},
        {19, 10, 0, 10},     // past 18 a draw of 1 spares him
        {19, 10, 32767, 8},
        {20, 10, 32767, 9},
        {16, 6, 0, 6},       // the result 1 would be below 2: kept
        {16, 7, 0, 2},
        {21, 10, 0, 10},     // grown
    };
    for (const VELOCITY_CASE& c : cases) {
        // A script of one value suffices, since at most one draw is made. A draw of 0 comes out as
        // 1, which spares him; 32767 comes out as the top value, which does not.
        set_random_script(&c.draw, 1);
        EXPECT_EQ(young_arm_velocity(c.age, c.velocity), c.expected) << "age " << c.age;
        set_random_script(nullptr, 0);
    }
}

// ---- Stamina and hold

struct STAMINA_CASE {
    int32_t role;
    double modifier;
    int32_t low, high;
};

TEST_F(PitchingRolls, StaminaKeepsItsRangeUnderAnyModifier)
{
    const STAMINA_CASE cases[] = {
        // Within the clamp, and a stamina below 150 may gain 5 after it.
        {11, 1.0, 1, 255}, {11, 0.0, 1, 6},     {11, 1000.0, 255, 255}, {11, -2.0, 1, 6},
        {12, 1.0, 5, 200}, {12, 0.0, 5, 10},    {13, 1000.0, 200, 200}, {13, -2.0, 5, 10},
    };
    for (const STAMINA_CASE& c : cases) {
        CREATION_MODIFIERS modifiers;
        // Only stamina is changed, zero and negative factors included, which must end at the lower
        // clamp instead of wrapping round.
        modifiers.stamina = c.modifier;
        for (int i = 0; i < 300; ++i) {
            PLAYER player;
            arm(player, 1, c.role, 27);
            player.height = 190;  // no short-pitcher cut
            roll_pitcher_stamina_and_hold(true, player, CREATION_CONTEXT{}, modifiers, QUALITY_ORDINARY);
            const int32_t s = player.internal_pitching_ratings_misc.stamina;
            ASSERT_GE(s, c.low) << "role " << c.role << " modifier " << c.modifier;
            ASSERT_LE(s, c.high) << "role " << c.role << " modifier " << c.modifier;
        }
    }
}

TEST_F(PitchingRolls, ShortPitchersTireSooner)
{
    int32_t tall_sum = 0, short_sum = 0;
    for (int i = 0; i < 2000; ++i) {
        PLAYER tall, little;
        arm(tall, 1, 11, 27);
        arm(little, 1, 11, 27);
        little.height = 165;
        // The two pitchers take turns on one stream and so get different draws. Only the sums over
        // 2000 pairs are compared, not the single pairs.
        roll_pitcher_stamina_and_hold(true, tall, CREATION_CONTEXT{}, CREATION_MODIFIERS{}, 0);
        roll_pitcher_stamina_and_hold(true, little, CREATION_CONTEXT{}, CREATION_MODIFIERS{}, 0);
        tall_sum += tall.internal_pitching_ratings_misc.stamina;
        short_sum += little.internal_pitching_ratings_misc.stamina;
    }
    // The short pitchers must end at least 15 percent lower in total; a mere difference by chance
    // would not pass.
    EXPECT_LT(short_sum, tall_sum * 0.85);
}

// For role 13, throwing hand 2 moves the whole span up by 50, from 1 to 100 to 51 to 150.
struct HOLD_CASE {
    int32_t role;
    int32_t throws;
    int32_t low, high;
};

TEST_F(PitchingRolls, HoldByHandAndRole)
{
    const HOLD_CASE cases[] = {
        {11, 2, 101, 200}, {13, 2, 51, 150}, {12, 1, 1, 200}, {13, 1, 1, 100},
    };
    for (const HOLD_CASE& c : cases) {
        // The starting values lie outside any expected span, so the first player replaces both.
        int32_t low = 1000, high = 0;
        for (int i = 0; i < 2000; ++i) {
            PLAYER player;
            arm(player, 1, c.role, 27);
            player.throws = uint8_t(c.throws);
            roll_pitcher_stamina_and_hold(false, player, CREATION_CONTEXT{}, CREATION_MODIFIERS{}, 0);
            low = std::min<int32_t>(low, player.internal_pitching_ratings_misc.hold);
            high = std::max<int32_t>(high, player.internal_pitching_ratings_misc.hold);
        }
        // In 2000 players the lowest value must turn up exactly, while the highest may be missed
        // by up to five but never passed.
        EXPECT_EQ(low, c.low) << "role " << c.role << " throws " << c.throws;
        EXPECT_LE(high, c.high) << "role " << c.role << " throws " << c.throws;
        EXPECT_GE(high, c.high - 5) << "role " << c.role << " throws " << c.throws;
    }
}

// An imported pitcher (no stamina roll) keeps his stamina; only hold and
// the sinkerballer's ground balls change. A position player is left alone
// without the roll and gets 1 and 1 with it.
TEST_F(PitchingRolls, WithoutTheStaminaRollOnlyHoldChanges)
{
    PLAYER pitcher;
    arm(pitcher, 1, 12, 30);
    pitcher.internal_pitching_ratings_misc.stamina = 77;
    pitcher.internal_pitching_ratings_misc.ground_fly = 50;
    pitcher.internal_pitching_ratings_misc.hold = 0;
    // A sinker makes him a sinkerballer, which is worth 5 points of ground balls here: 50 becomes
    // 55. Hold starts at 0 so that a value of 1 or more proves it was rolled.
    pitcher.internal_pitching_ratings_pitches.sinker = 40;
    roll_pitcher_stamina_and_hold(false, pitcher, CREATION_CONTEXT{}, CREATION_MODIFIERS{}, 0);
    EXPECT_EQ(pitcher.internal_pitching_ratings_misc.stamina, 77);
    EXPECT_EQ(pitcher.internal_pitching_ratings_misc.ground_fly, 55);
    EXPECT_GE(pitcher.internal_pitching_ratings_misc.hold, 1);

    PLAYER fielder;
    arm(fielder, 4, 0, 30);
    // The 9 is neither the 0 he was prepared with nor the 1 the roll gives a position player, so
    // both an untouched and a changed value can be told apart.
    fielder.internal_pitching_ratings_misc.stamina = 9;
    fielder.internal_pitching_ratings_misc.hold = 9;
    roll_pitcher_stamina_and_hold(false, fielder, CREATION_CONTEXT{}, CREATION_MODIFIERS{}, 0);
    EXPECT_EQ(fielder.internal_pitching_ratings_misc.stamina, 9);
    EXPECT_EQ(fielder.internal_pitching_ratings_misc.hold, 9);
    roll_pitcher_stamina_and_hold(true, fielder, CREATION_CONTEXT{}, CREATION_MODIFIERS{}, 0);
    EXPECT_EQ(fielder.internal_pitching_ratings_misc.stamina, 1);
    EXPECT_EQ(fielder.internal_pitching_ratings_misc.hold, 1);

    // Made two-way, he pitches.
    CREATION_CONTEXT two_way;
    two_way.two_way = true;
    PLAYER both;
    arm(both, 4, 12, 30);
    // Without pitching experience and away from position 1, only the context's flag can make him
    // pitch. A stamina of at least 5 is the relievers' lower clamp; taken for a position player he
    // would get 1.
    both.fielding_experience[1] = 0;
    roll_pitcher_stamina_and_hold(true, both, two_way, CREATION_MODIFIERS{}, 0);
    EXPECT_GE(both.internal_pitching_ratings_misc.stamina, 5);
}

}  // namespace
