/*
 * Checks the batting rolls from the inside out: first the percentile tables, then the rolled line,
 * its shaping, the conversion by equivalencies, modifiers and targets, and last the whole roll.
 * Tests replace the random numbers with a script where one draw decides the result, and otherwise
 * repeat seeded rolls and check ranges or totals. Script and seed are state shared with the code
 * under test, so the fixture resets both around a test. The scripts and equal-seed comparisons
 * depend on the order in which the rolls take their draws, so an added or moved draw changes their
 * results.
 */
#include "model/creation/batting_rolls.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "model/creation/creation_context.h"
#include "model/player/player.h"
#include "model/player/rates.h"
#include "platform/game_random.h"

namespace {

// The random value that makes a draw from 1 to n give v.
int32_t r_for(int32_t v, int32_t n)
{
    // Aims at the middle of the slice of the random range that belongs to v, so truncation here
    // cannot tip the draw into a neighbour. With v = 1 and n = 10 the result is 0.05 of the range,
    // halfway through the first tenth. v must lie in 1..n.
    return static_cast<int32_t>((v - 0.5) / n * DUVA_RAND_MAX);
}

constexpr int32_t HEADS = 0;      // a percent test below 50 holds
constexpr int32_t TAILS = 32767;  // ... and fails

// Every test starts from a known generator and leaves the default seed
// and no pending script behind.
class BattingRolls : public ::testing::Test {
protected:
    // A fixed seed makes a failing random test fail the same way on the next run.
    void SetUp() override { duva_srand(20261217); }
    void TearDown() override
    {
        // Values a test did not use up would otherwise feed the draws of whichever test runs next.
        set_random_script(nullptr, 0);
        duva_srand(1);
    }
    void script(const std::vector<int32_t>& values) { set_random_script(values.data(), int(values.size())); }
};

// Gives players the same side, age and speed, so that two of them rolled from one seed can differ
// only by what the test itself changes. Tests that need another speed must set it after this call.
PLAYER& batter(PLAYER& player, int32_t position)
{
    player.position = uint8_t(position);
    player.bats = 1;
    player.age = 27;
    player.internal_running_ratings.speed = 100;  // no speed steps draw
    return player;
}

// ---- The tables

struct BAND_CASE {
    BATTING_TABLE table;
    int32_t position;
    // May lie outside 1..10000, because the walks and strikeouts percentiles are shifted by counts
    // already drawn.
    int32_t percentile;
    int32_t low;  // the band's lowest value
};

TEST_F(BattingRolls, PercentilesFallIntoTheirBands)
{
    // The 856 row starts the 210 band, so the 200 band of position 2 spans 855 percentiles. Above
    // the range the tables differ: walks reach 150 at exactly 10000 but fall back to 140 at 12000,
    // and strikeouts do the same at 10001, while hit by pitch stays in its top band at 10001.
    const BAND_CASE cases[] = {
        // Band edges: a band runs to the next band's lowest percentile - 1.
        {BATTING_TABLE_AVERAGE, 2, 1, 200},
        {BATTING_TABLE_AVERAGE, 2, 855, 200},
        {BATTING_TABLE_AVERAGE, 2, 856, 210},
        {BATTING_TABLE_AVERAGE, 2, 10000, 350},
        {BATTING_TABLE_AVERAGE, 7, 9999, 350},
        {BATTING_TABLE_AVERAGE, 9, 9999, 340},
        // A percentile below the first band (a pulled-back 0) takes it.
        {BATTING_TABLE_DOUBLES, 5, 0, 10},
        {BATTING_TABLE_DOUBLES, 4, 9999, 55},
        {BATTING_TABLE_DOUBLES, 4, 9998, 52},
        // Second basemen have no 39-44 home-run bands.
        {BATTING_TABLE_HOME_RUNS, 4, 9984, 36},
        {BATTING_TABLE_HOME_RUNS, 4, 9999, 36},
        {BATTING_TABLE_HOME_RUNS, 4, 10000, 45},
        {BATTING_TABLE_HOME_RUNS, 3, 9420, 42},
        // Walks and strikeouts may leave 1..10000.
        {BATTING_TABLE_WALKS, 6, -5000, 10},
        {BATTING_TABLE_WALKS, 6, 84, 10},
        {BATTING_TABLE_WALKS, 6, 85, 20},
        {BATTING_TABLE_WALKS, 6, 9999, 140},
        {BATTING_TABLE_WALKS, 6, 10000, 150},
        {BATTING_TABLE_WALKS, 6, 12000, 140},
        {BATTING_TABLE_STRIKEOUTS, 2, -200, 20},
        {BATTING_TABLE_STRIKEOUTS, 2, 32, 30},
        {BATTING_TABLE_STRIKEOUTS, 2, 8607, 140},
        {BATTING_TABLE_STRIKEOUTS, 2, 10000, 150},
        {BATTING_TABLE_STRIKEOUTS, 2, 10001, 140},
        {BATTING_TABLE_HIT_BY_PITCH, 8, 1108, 1},
        {BATTING_TABLE_HIT_BY_PITCH, 8, 7215, 7},
        {BATTING_TABLE_HIT_BY_PITCH, 8, 9999, 14},
        {BATTING_TABLE_HIT_BY_PITCH, 8, 10001, 15},
        // Positions without a column read first base's.
        {BATTING_TABLE_AVERAGE, 10, 301, 210},
        {BATTING_TABLE_AVERAGE, 0, 300, 200},
        {BATTING_TABLE_HOME_RUNS, 255, 48, 3},
        {BATTING_TABLE_DOUBLES, -1, 96, 13},
    };
    // The message carries the whole key of the row, since the loop goes on after a mismatch and
    // several rows may fail in one run.
    for (const BAND_CASE& c : cases)
        EXPECT_EQ(batting_table_band(c.table, c.position, c.percentile).low, c.low)
            << "table " << c.table << " position " << c.position << " percentile " << c.percentile;
}

// Every table read over the whole percentile range: bands never go down
// and each has its width, so a mistyped row (a lowest percentile out of
// order) shows.
TEST_F(BattingRolls, BandsRiseWithThePercentile)
{
    struct SHAPE {
        BATTING_TABLE table;
        // Lowest value of the first band, which percentile 1 has to give at every position.
        int32_t first;
        int32_t width;
        // Lowest value of the top band, which percentile 10000 has to give at every position.
        int32_t last;
    };
    const SHAPE shapes[] = {
        {BATTING_TABLE_AVERAGE, 200, 10, 350},  {BATTING_TABLE_HOME_RUNS, 0, 3, 45},
        {BATTING_TABLE_DOUBLES, 10, 3, 55},     {BATTING_TABLE_WALKS, 10, 10, 150},
        {BATTING_TABLE_STRIKEOUTS, 20, 10, 150}, {BATTING_TABLE_HIT_BY_PITCH, 1, 1, 15},
    };
    for (const SHAPE& s : shapes)
        for (int32_t position = 2; position <= 9; ++position) {
            // Starting from the first band also catches a percentile 1 that reads below the table.
            int32_t previous = s.first;
            for (int32_t p = 1; p <= 10000; ++p) {
                const BATTING_BAND band = batting_table_band(s.table, position, p);
                ASSERT_EQ(band.width, s.width);
                // Equal values are allowed because neighbouring percentiles share a band, and
                // jumps are allowed because a position may lack bands, as second basemen lack 39
                // and 42 home runs.
                ASSERT_GE(band.low, previous) << "table " << s.table << " position " << position << " at " << p;
                // A band must start a whole number of widths above the first one. For doubles 55
                // fits, as 55 - 10 = 45 = 15 x 3, while a mistyped 54 would leave 2.
                ASSERT_EQ((band.low - s.first) % s.width, 0);
                previous = band.low;
            }
            // After the loop this holds the band of percentile 10000, so a table that stops short
            // of its top band fails here.
            EXPECT_EQ(previous, s.last) << "table " << s.table << " position " << position;
        }
}

TEST_F(BattingRolls, CountsAreDrawnWithinTheBand)
{
    // Both percentiles are in the lowest band, so the limits are low and low + width - 1: 200..209
    // for a width of 10, and 0..2 for a width of 3.
    for (int i = 0; i < 2000; ++i) {
        const int32_t avg = draw_from_batting_table(BATTING_TABLE_AVERAGE, 2, 1);
        ASSERT_GE(avg, 200);
        ASSERT_LE(avg, 209);
        const int32_t hr = draw_from_batting_table(BATTING_TABLE_HOME_RUNS, 2, 1);
        ASSERT_GE(hr, 0);
        ASSERT_LE(hr, 2);
    }
    // A one-value band takes no draw.
    script({TAILS});
    EXPECT_EQ(draw_from_batting_table(BATTING_TABLE_HIT_BY_PITCH, 2, 5000), 4);
    // The scripted value is still there to be read, which proves that the table lookup before it
    // consumed nothing.
    EXPECT_EQ(duva_rand(), TAILS);
}

// ---- The rolled line

TEST_F(BattingRolls, PitchersStrikeOutByTheirAverage)
{
    // 1 in 10 gives .025 + .075 = .100; no bonus; x = 5.
    script({r_for(1, 10), r_for(75, 75), r_for(2, 3), r_for(2, 10), TAILS, r_for(3, 10), r_for(1, 3),
            r_for(2, 5), r_for(1, 10), r_for(2, 5), r_for(5, 10), r_for(2, 3)});
    BATTING_RATES line;
    roll_batting_line(1, QUALITY_ORDINARY, line);
    EXPECT_DOUBLE_EQ(line.avg, 0.100);
    EXPECT_EQ(line.strikeouts, 205);
    // The clamp to 17..45 belongs to position players; a pitcher's doubles may lie below it.
    EXPECT_EQ(line.doubles, 15);
    EXPECT_EQ(line.home_runs, 0);
    EXPECT_EQ(line.walks, 11);
    EXPECT_EQ(line.hit_by_pitch, 2);
    EXPECT_EQ(line.triples, 0);
    EXPECT_EQ(line.at_bats, 550);
}

struct QUALITY_CASE {
    int32_t quality;
    // Both ends of each range are inclusive percentiles.
    int32_t average_low, average_high;
    int32_t power_low, power_high;
};

TEST_F(BattingRolls, QualityShiftsTheFirstPercentiles)
{
    // Ordinary and scrub players are left to the next test, because their power range depends on
    // the average drawn. A legend's 9801..10000 is the top 200 of 10000 percentiles, a star's
    // 9501..10000 the top 500.
    const QUALITY_CASE cases[] = {
        {QUALITY_LEGEND, 9801, 10000, 9801, 10000},
        {QUALITY_STAR, 9501, 10000, 9501, 10000},
        {QUALITY_GOOD, 8001, 10000, 8001, 10000},
        {QUALITY_AVERAGE, 6001, 9000, 6001, 9000},
        {QUALITY_BENCH, 3001, 6000, 3001, 6000},
        {QUALITY_SPEED_SPECIALIST, 9501, 10000, 1, 6000},
    };
    for (const QUALITY_CASE& c : cases)
        for (int i = 0; i < 3000; ++i) {
            BATTING_RATES line;
            // The ranges are checked on the percentiles, as the line itself shows only the counts
            // that came out of them.
            BATTING_PERCENTILES pct;
            // Cycles through positions 2..9, leaving out the pitcher, whose line is not drawn from
            // the tables and has no percentiles to report.
            roll_batting_line(2 + i % 8, c.quality, line, &pct);
            ASSERT_GE(pct.average, c.average_low) << "quality " << c.quality;
            ASSERT_LE(pct.average, c.average_high) << "quality " << c.quality;
            ASSERT_GE(pct.power, c.power_low) << "quality " << c.quality;
            ASSERT_LE(pct.power, c.power_high) << "quality " << c.quality;
            // This is the percentile after any pull-back. The other tiers are not checked here,
            // since a pull-back may lower theirs; their first draw is tested with a script further
            // down.
            if (c.quality == QUALITY_LEGEND) {
                ASSERT_GE(pct.doubles, 7001);
            }
            // The table itself runs from 10 to 57, so draws from its outer bands must have been
            // brought in: 12 becomes 17 and 55 becomes 45.
            ASSERT_GE(line.doubles, 17);
            ASSERT_LE(line.doubles, 45);
            ASSERT_EQ(line.triples, 0);
        }
}

// Below .240 the power percentile is 3001..6000 for the tiers that would
// otherwise reach lower.
TEST_F(BattingRolls, WeakHittersForAverageKeepSomePower)
{
    for (int32_t quality : {QUALITY_ORDINARY, QUALITY_SCRUB}) {
        int weak = 0;
        for (int i = 0; i < 5000; ++i) {
            BATTING_RATES line;
            BATTING_PERCENTILES pct;
            roll_batting_line(2, quality, line, &pct);
            // The margin keeps a line of exactly .240 out of the weak group even if its
            // floating-point value falls a hair below the constant.
            if (line.avg >= 0.240 - 1e-9)
                continue;
            ++weak;
            ASSERT_GE(pct.power, 3001) << "quality " << quality;
            ASSERT_LE(pct.power, 6000) << "quality " << quality;
        }
        // Without a minimum count the checks above could pass by never being reached.
        EXPECT_GT(weak, 100) << "quality " << quality;
    }
}

// The doubles percentile's first draw, seen where neither pull-back moves
// it: scripted average, power, doubles and the pull-backs' escapes.
TEST_F(BattingRolls, StarsAndSpecialistsDrawDoublesFromTheTopThreeTenths)
{
    struct CASE {
        int32_t quality;
        int32_t power_r;  // the power percentile: 6000, a Star 9501
        // 0 gives the lowest percentile the tier can draw and 32767 the highest.
        int32_t doubles_r;
        int32_t expected;
    };
    // A draw from the top three tenths is 7000 plus 1..3000, so the random value 0 gives 7001 and
    // the largest gives 10000. An ordinary player draws from the whole range, where 0 gives 1.
    const CASE cases[] = {
        {QUALITY_SPEED_SPECIALIST, r_for(6000, 6000), 0, 7001},
        {QUALITY_SPEED_SPECIALIST, r_for(6000, 6000), 32767, 10000},
        {QUALITY_STAR, r_for(1, 500), 0, 7001},
        {QUALITY_ORDINARY, r_for(6000, 10000), 0, 1},
    };
    // The script below follows the order of the draws: average percentile, average within its band
    // of ten, power percentile, home runs within the band of three, doubles percentile, then one
    // value for each pull-back. A draw inserted among them would shift every later value onto the
    // wrong question.
    for (const CASE& c : cases) {
        // The top average percentile; then the escapes of both pull-backs.
        script({32767, r_for(1, 10), c.power_r, r_for(1, 3), c.doubles_r, 0, 0});
        BATTING_RATES line;
        BATTING_PERCENTILES pct;
        roll_batting_line(6, c.quality, line, &pct);
        EXPECT_EQ(pct.doubles, c.expected) << "quality " << c.quality << " r " << c.doubles_r;
    }
}

TEST_F(BattingRolls, TheDesignatedHitterRollsAsAFirstBaseman)
{
    for (int32_t position : {10, 0, 11, 255}) {
        // Seeding again before the second roll gives both the same draws, so a difference could
        // come only from the table column that was read.
        duva_srand(99);
        BATTING_RATES first_base;
        BATTING_PERCENTILES first_base_pct;
        roll_batting_line(3, QUALITY_ORDINARY, first_base, &first_base_pct);
        duva_srand(99);
        BATTING_RATES line;
        BATTING_PERCENTILES pct;
        roll_batting_line(position, QUALITY_ORDINARY, line, &pct);
        EXPECT_EQ(line.avg, first_base.avg) << position;
        EXPECT_EQ(line.home_runs, first_base.home_runs) << position;
        EXPECT_EQ(line.doubles, first_base.doubles) << position;
        EXPECT_EQ(line.strikeouts, first_base.strikeouts) << position;
        // The lowest band starts at .200, while a pitcher's line can be far lower, such as the
        // .100 scripted above. This shows that position 0 is not taken for a pitcher.
        EXPECT_GE(line.avg, 0.200);
    }
}

// ---- Shaping

TEST_F(BattingRolls, ShapingKeepsTheLineUsable)
{
    PLAYER player;
    // Side, age, speed, position and quality each cycle with their own length, so the mix repeats
    // only after 1800 passes, and then with fresh random draws.
    for (int i = 0; i < 20000; ++i) {
        player.bats = uint8_t(1 + i % 3);
        player.age = int16_t(16 + i % 25);
        player.internal_running_ratings.speed = uint8_t(i % 200 + 1);
        const int32_t position = 1 + i % 9;
        BATTING_RATES line;
        roll_batting_line(position, i % 8, line);
        shape_batting_line(player, i % 8, line);
        ASSERT_GT(line.strikeouts, 0);
        ASSERT_GT(line.walks, 0);
        ASSERT_GE(line.home_runs, 0);
        // Shaping may change the average, so hits must be set from the final value and not from
        // the rolled one.
        ASSERT_NEAR(line.hits, line.avg * 550, 1e-9);
        // Rejects infinity as well as NaN, either of which would spread into the ratings converted
        // from this line.
        ASSERT_TRUE(std::isfinite(line.babip));
    }
}

// ---- Conversion

TEST_F(BattingRolls, EquivalenciesScaleTheLine)
{
    BATTING_RATES r;
    r.avg = 0.300;
    // Agrees with the average: .300 x 550.
    r.hits = 165;
    r.babip = 0.320;
    r.doubles = 30;
    r.triples = 4;
    r.home_runs = 20;
    r.walks = 50;
    r.hit_by_pitch = 6;
    r.strikeouts = 100;
    r.at_bats = 550;
    EQUIVALENCIES e;
    e.avg = 0.9;
    e.hr = 0.5;
    e.eb = 0.8;
    e.bb = 1.2;
    // The same 0.8 as for extra bases, but used the other way round: doubles go from 30 to 24 and
    // strikeouts from 100 to 125.
    e.k = 0.8;
    e.hp = 2;
    apply_equivalencies_to_batting_rates(r, e);
    EXPECT_DOUBLE_EQ(r.avg, 0.27);
    // Hits are scaled on their own and still match the average, as .27 x 550 = 148.5.
    EXPECT_DOUBLE_EQ(r.hits, 148.5);
    // A plain .320 x 0.9; it is not worked out again from the scaled hits and home runs.
    EXPECT_DOUBLE_EQ(r.babip, 0.288);
    EXPECT_DOUBLE_EQ(r.doubles, 24);
    EXPECT_DOUBLE_EQ(r.triples, 3.2);
    EXPECT_DOUBLE_EQ(r.home_runs, 10);
    EXPECT_DOUBLE_EQ(r.walks, 60);
    EXPECT_DOUBLE_EQ(r.hit_by_pitch, 12);
    EXPECT_DOUBLE_EQ(r.strikeouts, 125);  // divided: a lower level strikes out more
    EXPECT_EQ(r.at_bats, 550);
}

// An edited league's 0 (or a value that is no number) must not divide by
// nothing or zero the line: it counts as 1.0.
TEST_F(BattingRolls, UnusableEquivalenciesCountAsOne)
{
    // Infinity belongs with the unusable values. If it were merely held to the upper limit of
    // 1000, the 100 strikeouts would become 0.1.
    for (double bad : {0.0, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
        BATTING_RATES r;
        r.avg = 0.3;
        r.strikeouts = 100;
        r.home_runs = 20;
        EQUIVALENCIES e{bad, bad, bad, bad, bad, bad};
        apply_equivalencies_to_batting_rates(r, e);
        EXPECT_EQ(r.strikeouts, 100);
        EXPECT_EQ(r.avg, 0.3);
        EXPECT_EQ(r.home_runs, 20);

        // The fifth value is hp, the sixth babip and the last one power.
        BATTING_RATINGS g{100, 100, 100, 100, 5, 100, 100};
        RATING_TARGETS t;
        t.contact = t.gap = t.eye = t.strikeouts = t.babip = 50;
        t.power = 50;
        cap_batting_by_targets(g, e, t);
        // The limit is 50 x 1.0. A 0 taken literally would give a limit of 0, which is raised to
        // 1, and would flatten the whole group.
        EXPECT_EQ(g.contact, 50);
        EXPECT_EQ(g.strikeouts, 50);
        EXPECT_EQ(g.power, 50);
    }
}

// Whatever an edited league holds, the groups stay within their ranges
// (and no conversion overflows on the way).
TEST_F(BattingRolls, ExtremeSettingsGiveRatingsInRange)
{
    // Covers values that overflow when multiplied, values that overflow when divided by, negative
    // ones, one just past the 1000 limit, and NaN.
    const double extremes[] = {1e300, -1e300, 1e-300, -1e-300, -0.5, 5000, std::numeric_limits<double>::quiet_NaN()};
    for (double x : extremes)
        for (int i = 0; i < 50; ++i) {
            PLAYER player;
            // Positions 1..10 include the pitcher, with his separate line, and the designated
            // hitter, who has no table column.
            batter(player, 1 + i % 10);
            EQUIVALENCIES e{x, x, x, x, x, x};
            CREATION_MODIFIERS m;
            m.contact = m.gap = m.power = m.eye = m.strikeouts = x;
            roll_batting_ratings(player, CREATION_CONTEXT{}, m, e, e, RATING_TARGETS{}, i % 8);
            for (const BATTING_RATINGS* g :
                 {&player.internal_batting_ratings_overall, &player.internal_batting_ratings_talent}) {
                ASSERT_GE(g->contact, 1) << x;
                ASSERT_GE(g->gap, 1) << x;
                ASSERT_GE(g->eye, 1) << x;
                ASSERT_GE(g->strikeouts, 1) << x;
                ASSERT_GE(g->babip, 1) << x;
                ASSERT_GE(g->power, 1) << x;
                // Power has a wider range than the other ratings: a group may hold up to 350 until
                // the modifiers or targets bring it to 255.
                ASSERT_LE(g->power, 350) << x;
            }
        }
}

TEST_F(BattingRolls, CreationModifiersScaleAndClampTheGroup)
{
    struct CASE {
        double modifier;
        BATTING_RATINGS before;
        BATTING_RATINGS after;
    };
    // A modifier is taken literally, unlike an equivalency: 0 and NaN do not count as 1.0 but send
    // each scaled rating to the floor of 1. At the other end 3.0 x 90 = 270 stops at 255. The 7 in
    // fifth place is hp and has to come through every row unchanged.
    const CASE cases[] = {
        {1.0, {100, 80, 60, 40, 7, 90, 300}, {100, 80, 60, 40, 7, 90, 255}},  // power too stops at 255
        {1.1, {100, 80, 60, 40, 7, 90, 100}, {110, 88, 66, 44, 7, 99, 110}},
        {1.5, {3, 80, 60, 40, 7, 90, 100}, {5, 120, 90, 60, 7, 135, 150}},  // 4.5: half away from zero
        {3.0, {100, 80, 60, 40, 7, 90, 100}, {255, 240, 180, 120, 7, 255, 255}},
        {0.0, {100, 80, 60, 40, 7, 90, 100}, {1, 1, 1, 1, 7, 1, 1}},
        {-2.0, {100, 80, 60, 40, 7, 90, 100}, {1, 1, 1, 1, 7, 1, 1}},
        {std::numeric_limits<double>::quiet_NaN(), {100, 80, 60, 40, 7, 90, 100}, {1, 1, 1, 1, 7, 1, 1}},
    };
    for (const CASE& c : cases) {
        CREATION_MODIFIERS m;
        m.contact = m.gap = m.power = m.eye = m.strikeouts = c.modifier;
        // Scaling works in place, so each case is run on a copy.
        BATTING_RATINGS g = c.before;
        scale_batting_by_creation_modifiers(g, m);
        EXPECT_EQ(g.contact, c.after.contact) << c.modifier;
        EXPECT_EQ(g.gap, c.after.gap) << c.modifier;
        EXPECT_EQ(g.eye, c.after.eye) << c.modifier;
        EXPECT_EQ(g.strikeouts, c.after.strikeouts) << c.modifier;
        EXPECT_EQ(g.hp, c.after.hp) << c.modifier;
        EXPECT_EQ(g.babip, c.after.babip) << c.modifier;
        EXPECT_EQ(g.power, c.after.power) << c.modifier;
    }
    // Each rating follows its own modifier; babip follows contact.
    CREATION_MODIFIERS m;
    m.contact = 0.5;
    m.gap = 1.5;
    m.power = 2;
    m.eye = 0.9;
    m.strikeouts = 1.2;
    // Neither modifier may touch batting. If one were applied by mistake, a rating of 100 would
    // drop to 10 or so.
    m.speed = m.stuff = 0.1;
    // With every rating at 100, each result reads directly as its modifier in percent.
    BATTING_RATINGS g{100, 100, 100, 100, 100, 100, 100};
    scale_batting_by_creation_modifiers(g, m);
    EXPECT_EQ(g.contact, 50);
    EXPECT_EQ(g.babip, 50);
    EXPECT_EQ(g.gap, 150);
    EXPECT_EQ(g.power, 200);
    EXPECT_EQ(g.eye, 90);
    EXPECT_EQ(g.strikeouts, 120);
    EXPECT_EQ(g.hp, 100);
}

TEST_F(BattingRolls, TargetsCapTheGroup)
{
    EQUIVALENCIES e;
    e.avg = 0.9;
    e.hr = 0.5;
    e.eb = 0.8;
    e.bb = 1.1;
    e.k = 0.7;
    // Would give hp a limit near 26 if hp were capped; the 240 that remains shows it is not.
    e.hp = 0.1;
    RATING_TARGETS t;  // no targets: only power is limited, to 255 x hr
    BATTING_RATINGS g{240, 240, 240, 240, 240, 240, 350};
    cap_batting_by_targets(g, e, t);
    EXPECT_EQ(g.contact, 230);  // 255 x 0.9 = 229.5, rounded up
    EXPECT_EQ(g.babip, 230);
    EXPECT_EQ(g.gap, 204);
    EXPECT_EQ(g.power, 128);  // 127.5
    // The limit is 255 x 1.1 = 280.5, above the rating, and capping never raises one.
    EXPECT_EQ(g.eye, 240);
    EXPECT_EQ(g.strikeouts, 179);  // 178.5
    EXPECT_EQ(g.hp, 240);

    t.contact = 100;
    t.babip = 120;
    t.gap = 50;
    t.power = 300;
    t.eye = 10;
    t.strikeouts = 255;
    // The first call lowered the group in place, so the second case needs fresh values.
    g = {90, 200, 240, 240, 240, 100, 120};
    cap_batting_by_targets(g, e, t);
    EXPECT_EQ(g.contact, 90);  // below its limit of 90: kept
    EXPECT_EQ(g.babip, 100);   // 108 limit: kept
    // The limit is 50 x 0.8.
    EXPECT_EQ(g.gap, 40);
    EXPECT_EQ(g.power, 120);  // limit 150
    EXPECT_EQ(g.eye, 11);

    // A negative equivalency of an edited league lowers to 1, never wraps.
    e.bb = -3;
    g = {90, 200, 240, 240, 240, 100, 120};
    cap_batting_by_targets(g, e, t);
    // The limit would be 10 x -3 = -30 and is raised to 1.
    EXPECT_EQ(g.eye, 1);
}

struct POWER_HITTER_CASE {
    int32_t position;
    int32_t range_before;
    // Whether the position allows the slowdown at all; 4, 6 and 8 are exempt.
    bool slowed;
    int32_t range_after;
};

TEST_F(BattingRolls, PowerHittersAreSlowedOffTheMiddlePositions)
{
    // Outfield range depends on the corner. At 7 both 40 and 200 become 70, while at 9 only 200
    // comes down to 70 and 40 is kept. Elsewhere the range stays as it was.
    const POWER_HITTER_CASE cases[] = {
        {2, 100, true, 100}, {3, 100, true, 100},  {4, 100, false, 100}, {5, 100, true, 100},
        {6, 100, false, 100}, {7, 40, true, 70},   {7, 200, true, 70},   {8, 200, false, 200},
        {9, 200, true, 70},   {9, 40, true, 40},   {10, 100, true, 100},
    };
    for (const POWER_HITTER_CASE& c : cases) {
        PLAYER player;
        player.position = uint8_t(c.position);
        // In the order speed, stealing, baserunning.
        player.internal_running_ratings = {150, 180, 90};
        player.internal_batting_ratings_overall.power = 200;
        player.internal_fielding_ratings.outfield_range = uint8_t(c.range_before);
        // One result in five spares the runner, and that is the 1. A 2 makes sure that only the
        // position decides here.
        script({r_for(2, 5)});
        limit_speed_of_power_hitters(player);
        // s = 120 - 200 / 2 = 20; stealing falls to s + 40.
        EXPECT_EQ(player.internal_running_ratings.speed, c.slowed ? 20 : 150) << c.position;
        EXPECT_EQ(player.internal_running_ratings.stealing, c.slowed ? 60 : 180) << c.position;
        EXPECT_EQ(player.internal_fielding_ratings.outfield_range, c.range_after) << c.position;
        EXPECT_EQ(player.internal_running_ratings.baserunning, 90);
    }
    // Power within 130, speed within 120, or the 1 in 5 leave him as he is;
    // s never falls below 5.
    struct EDGE {
        int32_t speed;
        int32_t power;
        int32_t r;
        int32_t speed_after;
    };
    // The first two rows stand exactly on the limits of 130 power and 120 speed, which do not yet
    // count as high. In the last one 120 - 350 / 2 = -55 is raised to 5.
    const EDGE edges[] = {
        {150, 130, 0, 150}, {120, 200, 0, 120}, {150, 200, r_for(1, 5), 150}, {150, 350, r_for(3, 5), 5}};
    for (const EDGE& e : edges) {
        PLAYER player;
        player.position = 3;
        player.internal_running_ratings.speed = uint8_t(e.speed);
        player.internal_batting_ratings_overall.power = int16_t(e.power);
        script({e.r});
        limit_speed_of_power_hitters(player);
        EXPECT_EQ(player.internal_running_ratings.speed, e.speed_after) << e.speed << " " << e.power;
        // The value must not stay pending for the next case if the function returned without
        // drawing.
        set_random_script(nullptr, 0);
    }
}

// ---- The whole roll

// With everything neutral the current group is the shaped line's, power
// limited to 255; the talent comes from that group read back as a line.
TEST_F(BattingRolls, NeutralSettingsKeepTheShapedLine)
{
    for (int i = 0; i < 300; ++i) {
        const int32_t position = 1 + i % 9;
        const uint32_t seed = 1000u + uint32_t(i);
        PLAYER expected_player;
        batter(expected_player, position);
        // The line is built by hand from the same seed as the full roll below. The comparison
        // holds only while the full roll takes no draw before the line and rolls and shapes in
        // this order.
        duva_srand(seed);
        BATTING_RATES line;
        roll_batting_line(position, QUALITY_ORDINARY, line);
        shape_batting_line(expected_player, QUALITY_ORDINARY, line);
        BATTING_RATINGS expected;
        batting_rates_to_ratings(line, expected);

        PLAYER player;
        batter(player, position);
        duva_srand(seed);
        roll_batting_ratings(player, CREATION_CONTEXT{}, CREATION_MODIFIERS{}, EQUIVALENCIES{}, EQUIVALENCIES{},
                             RATING_TARGETS{}, QUALITY_ORDINARY);
        const BATTING_RATINGS& g = player.internal_batting_ratings_overall;
        ASSERT_EQ(g.contact, expected.contact) << i;
        ASSERT_EQ(g.gap, expected.gap) << i;
        ASSERT_EQ(g.eye, expected.eye) << i;
        ASSERT_EQ(g.strikeouts, expected.strikeouts) << i;
        ASSERT_EQ(g.hp, expected.hp) << i;
        ASSERT_EQ(g.babip, expected.babip) << i;
        // Neutral targets still cap power at 255, while the conversion itself can give more.
        ASSERT_EQ(g.power, std::min<int16_t>(expected.power, 255)) << i;

        // Reading back works on a copy, so the player's own group stays as the roll left it.
        BATTING_RATINGS reading = g;
        BATTING_RATES back;
        batting_ratings_to_rates(player, back, reading, 550, false);
        BATTING_RATINGS talent;
        batting_rates_to_ratings(back, talent);
        // The talent is derived from the finished current group and not from the shaped line, so
        // anything lost to rounding or to the 255 cap is missing from the talent too.
        ASSERT_EQ(player.internal_batting_ratings_talent.contact, talent.contact) << i;
        ASSERT_EQ(player.internal_batting_ratings_talent.power, talent.power) << i;
    }
}

// The current group is measured at this league's level, the talent at the
// source league's: a weaker level lowers the current group only.
TEST_F(BattingRolls, CurrentAndTalentFollowTheirOwnEquivalencies)
{
    // Passed as the primary set only; the source league stays neutral, so the two groups must
    // drift apart.
    EQUIVALENCIES minor{0.85, 0.6, 0.8, 0.8, 0.8, 1.0};
    // Totals over 500 players are compared, because the rounding of a single rating could hide or
    // exaggerate the difference.
    long current_contact = 0, talent_contact = 0, current_power = 0, talent_power = 0;
    for (int i = 0; i < 500; ++i) {
        PLAYER player;
        batter(player, 2 + i % 8);
        roll_batting_ratings(player, CREATION_CONTEXT{}, CREATION_MODIFIERS{}, minor, EQUIVALENCIES{},
                             RATING_TARGETS{}, QUALITY_ORDINARY);
        current_contact += player.internal_batting_ratings_overall.contact;
        talent_contact += player.internal_batting_ratings_talent.contact;
        current_power += player.internal_batting_ratings_overall.power;
        talent_power += player.internal_batting_ratings_talent.power;
    }
    // Whole-number form of "current is below nine tenths of talent"; the power check below uses
    // eight tenths.
    EXPECT_LT(current_contact * 10, talent_contact * 9);
    EXPECT_LT(current_power * 10, talent_power * 8);
}

TEST_F(BattingRolls, TwoWayPlayersBatAtTheirSecondPosition)
{
    for (int i = 0; i < 50; ++i) {
        const uint32_t seed = 77u + uint32_t(i);
        PLAYER shortstop;
        batter(shortstop, 6);
        duva_srand(seed);
        roll_batting_ratings(shortstop, CREATION_CONTEXT{}, CREATION_MODIFIERS{}, EQUIVALENCIES{}, EQUIVALENCIES{},
                             RATING_TARGETS{}, QUALITY_ORDINARY);
        PLAYER pitcher;
        batter(pitcher, 1);
        CREATION_CONTEXT two_way;
        two_way.two_way = true;
        two_way.second_position = 6;
        // The same seed as the shortstop's: equal ratings then mean that the pitcher's line came
        // from the shortstop column with the same draws.
        duva_srand(seed);
        roll_batting_ratings(pitcher, two_way, CREATION_MODIFIERS{}, EQUIVALENCIES{}, EQUIVALENCIES{},
                             RATING_TARGETS{}, QUALITY_ORDINARY);
        ASSERT_EQ(pitcher.internal_batting_ratings_overall.contact, shortstop.internal_batting_ratings_overall.contact);
        ASSERT_EQ(pitcher.internal_batting_ratings_overall.power, shortstop.internal_batting_ratings_overall.power);
        // The second position may be used for the roll only and must not be left behind on the
        // player.
        ASSERT_EQ(pitcher.position, 1);
    }
}

TEST_F(BattingRolls, SpecialistsAndFastRunnersGetATriplesShare)
{
    struct CASE {
        int32_t quality;
        int32_t speed;
        // Limits on the fraction of players who receive a share, not on the size of the share.
        double low_share, high_share;  // of players who get one
    };
    const CASE cases[] = {
        {QUALITY_SPEED_SPECIALIST, 100, 0.45, 0.55},
        {QUALITY_ORDINARY, 100, 0.0, 0.0},
        {QUALITY_ORDINARY, 130, 0.07, 0.13},
        {QUALITY_ORDINARY, 160, 0.23, 0.33},  // 1/10 + 9/10 x 1/5
    };
    for (const CASE& c : cases) {
        int with_share = 0;
        const int n = 4000;
        for (int i = 0; i < n; ++i) {
            PLAYER player;
            batter(player, 4);  // never slowed for power
            // Must follow the helper, which sets speed to 100.
            player.internal_running_ratings.speed = uint8_t(c.speed);
            roll_batting_ratings(player, CREATION_CONTEXT{}, CREATION_MODIFIERS{}, EQUIVALENCIES{},
                                 EQUIVALENCIES{}, RATING_TARGETS{}, c.quality);
            // 0 marks a player without a share; one that is given lies in .251 to .300.
            if (player.triples_share != 0) {
                ++with_share;
                ASSERT_GE(player.triples_share, 0.251 - 1e-12);
                ASSERT_LE(player.triples_share, 0.300 + 1e-12);
            }
        }
        // For speed 130 about 400 of 4000 are expected and 280 to 520 accepted, wide enough for
        // chance. The row with both limits at 0 demands that no player at all gets a share.
        EXPECT_GE(with_share, c.low_share * n) << c.quality << " " << c.speed;
        EXPECT_LE(with_share, c.high_share * n) << c.quality << " " << c.speed;
    }
}

// A designated hitter (and any position without rows) is rolled from the
// first-base rows and keeps his position; his ratings are real ones.
TEST_F(BattingRolls, AnyPositionGetsARealBattingGroup)
{
    for (int32_t position : {10, 0, 11, 200}) {
        PLAYER player;
        batter(player, position);
        roll_batting_ratings(player, CREATION_CONTEXT{}, CREATION_MODIFIERS{}, EQUIVALENCIES{}, EQUIVALENCIES{},
                             RATING_TARGETS{}, QUALITY_ORDINARY);
        EXPECT_EQ(player.position, position);
        // 1 is the floor that unusable values are raised to, so only a rating above it shows that
        // a real line was converted.
        EXPECT_GT(player.internal_batting_ratings_overall.contact, 1);
        EXPECT_GT(player.internal_batting_ratings_overall.gap, 1);
        // Power may rightly sit at the floor, because first base's column has a band that includes
        // 0 home runs.
        EXPECT_GE(player.internal_batting_ratings_overall.power, 1);
        EXPECT_GE(player.internal_batting_ratings_talent.contact, 1);
    }
}

}  // namespace
