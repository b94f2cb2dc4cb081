/*
 * Checks the running and bunting rolls in three ways: scripted draws for exact results, thousands
 * of seeded rolls for bounds and shares, and pairs of players rolled from the same seed who must
 * come out alike. Players are set up with only the fields the rolls read, and working speed is
 * often tested alone, before the league modifier and the random cuts that follow it. Expected
 * numbers are worked out from the roll's own factors, so a changed constant there needs a new
 * number here.
 */
#include "model/creation/running_rolls.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "model/creation/creation_context.h"
#include "model/player/player.h"
#include "platform/game_random.h"

namespace {

// Each test starts from one seed. Any script is removed afterwards, so the next test draws from
// the generator again.
class RunningRolls : public ::testing::Test {
protected:
    void SetUp() override { duva_srand(20261217); }
    void TearDown() override
    {
        set_random_script(nullptr, 0);
        duva_srand(1);
    }
};

// Fills in a player's position, age and range and hands back the same object. Pitchers get role
// 12, which keeps them out of the role 11 bunt range unless a test sets it.
PLAYER& runner(PLAYER& player, int32_t position, int32_t age, int32_t outfield_range)
{
    player.position = uint8_t(position);
    player.age = int16_t(age);
    player.role = position == 1 ? 12 : 0;
    player.internal_fielding_ratings.outfield_range = uint8_t(outfield_range);
    return player;
}

// ---- Speed

struct WORKING_SPEED_CASE {
    int32_t position;
    int32_t age;
    int32_t range;
    bool specialist;
    int32_t low, high;  // every working speed within
};

TEST_F(RunningRolls, WorkingSpeedStaysWithinItsCaps)
{
    // The centre fielder with range 250 starts at the limit of 210, falls to 200 by the 0.95
    // factor and is then redrawn as 151 to 170. The corner fielder with the same range meets the
    // lower cap first and ends at 136 to 155.
    const WORKING_SPEED_CASE cases[] = {
        // A specialist leaves the floor at 160 or more, whatever his age
        // or position (none of the youth or pitcher cuts at 25).
        {2, 25, 50, true, 160, 210},
        {4, 30, 120, true, 160, 210},
        {7, 34, 200, true, 160, 210},
        {9, 25, 250, true, 160, 210},
        // Others are held to 150 (a redraw to 136..155), then 170.
        {4, 22, 100, false, 1, 155},
        {9, 23, 250, false, 1, 155},
        {8, 23, 250, false, 151, 170},  // centre fielders: only the 170 cap
        // A centre fielder does not decline with age: 0.95 of 80..119.
        {8, 34, 100, false, 76, 113},
    };
    for (const WORKING_SPEED_CASE& c : cases) {
        PLAYER player;
        runner(player, c.position, c.age, c.range);
        // Both start outside any possible speed, so the first roll replaces them.
        int32_t low = 1000, high = -1000;
        for (int i = 0; i < 3000; ++i) {
            const int32_t x = roll_working_speed(player, c.position, c.specialist);
            low = std::min(low, x);
            high = std::max(high, x);
        }
        // Low and high are checked against the allowed limits, not for equality, as random rolls
        // need not touch either end.
        EXPECT_GE(low, c.low) << "position " << c.position << " age " << c.age;
        EXPECT_LE(high, c.high) << "position " << c.position << " age " << c.age;
    }
}

// Outfielders start from their outfield range; the corners draw twice
// and keep the second, wider draw.
TEST_F(RunningRolls, OutfieldSpeedComesFromTheRange)
{
    struct CASE {
        int32_t position;
        int32_t expected;  // 0.95 of the starting speed at 25
        int32_t draws;
    };
    // At 25 neither the decline nor the youth bonus applies, so only the 0.95 factor is left: 50
    // gives 47.5, rounded to 48, and 119 gives 113.
    const CASE cases[] = {
        {7, 48, 2},   // 100 - 100 + 50 = 50
        {8, 113, 1},  // 100 - 1 + 20 = 119
        {9, 48, 2},
    };
    for (const CASE& c : cases) {
        PLAYER player;
        runner(player, c.position, 25, 100);
        // A raw 0 makes rand_1_to_n give 1, and the maximum makes it give n. The last two values
        // only serve as markers.
        const int32_t values[] = {0, DUVA_RAND_MAX, 12345, 23456};
        set_random_script(values, 4);
        EXPECT_EQ(roll_working_speed(player, c.position, false), c.expected) << c.position;
        // The next raw value shows how many draws the roll used: a corner fielder has spent two
        // and meets 12345, a centre fielder has spent one and meets the maximum.
        EXPECT_EQ(duva_rand(), values[c.draws]) << c.position;
        set_random_script(nullptr, 0);
    }
}

TEST_F(RunningRolls, CentreFieldersPassTheOneFiftyCap)
{
    // With range 170 the centre fielder starts at 150 to 189, and after the age factor and his cap
    // he often stays above 155. A left fielder over 150 is redrawn to at most 155.
    PLAYER centre, left;
    runner(centre, 8, 23, 170);
    runner(left, 7, 23, 170);
    int centre_above = 0, left_above = 0;
    for (int i = 0; i < 3000; ++i) {
        centre_above += roll_working_speed(centre, 8, false) > 155;
        left_above += roll_working_speed(left, 7, false) > 155;
    }
    EXPECT_GT(centre_above, 300);
    EXPECT_EQ(left_above, 0);
}

// Past 26 a player loses 5 % of his speed a year nine times in ten: at 34
// a second baseman keeps 0.6 of it (41..50 where that falls below 50).
TEST_F(RunningRolls, OlderPlayersSlowDown)
{
    PLAYER old, young;
    // 34 and 26 lie on either side of the age limit; the rule asks for more than 26, so the
    // younger man never declines.
    runner(old, 4, 34, 0);
    runner(young, 4, 26, 0);
    long old_total = 0, young_total = 0;
    for (int i = 0; i < 4000; ++i) {
        old_total += roll_working_speed(old, 4, false);
        young_total += roll_working_speed(young, 4, false);
    }
    // Nine in ten keep 0.6 and one in ten keeps everything, which makes 0.64. The floor for slow
    // players lifts this a little, hence the upper bound of 0.72.
    EXPECT_LT(old_total, young_total * 0.72);
    EXPECT_GT(old_total, young_total * 0.6);
}

struct MODIFIER_CASE {
    int32_t x;
    double modifier;
    int32_t speed;
};

TEST_F(RunningRolls, TheSpeedModifierCountsHalf)
{
    // The factor is (modifier + 1) / 2: 210 at 2.0 gives 315, held to 255, and a modifier of -3.0
    // gives -100, raised to 1. A modifier that is not a number must also end at 1.
    const MODIFIER_CASE cases[] = {
        {100, 1.0, 100}, {100, 0.8, 90},  {150, 0.8, 135}, {155, 0.8, 140},  // 139.5 rounds up
        {210, 2.0, 255}, {1, 0.0, 1},     {100, -3.0, 1},  {100, std::numeric_limits<double>::quiet_NaN(), 1},
    };
    for (const MODIFIER_CASE& c : cases)
        EXPECT_EQ(scale_speed_by_modifier(c.x, c.modifier), c.speed) << c.x << " x " << c.modifier;
}

// Every position, the designated hitter and positions no player should
// have, in many rolls: ratings within their ranges, never a 0 speed or
// stealing.
TEST_F(RunningRolls, RunningRatingsStayInRangeAtEveryPosition)
{
    // Positions 0, 10 and 11 have no speed row and must still give usable ratings.
    for (int32_t position = 0; position <= 11; ++position) {
        long total_speed = 0;
        for (int i = 0; i < 2000; ++i) {
            PLAYER player;
            // Ages cycle through 16 to 40 and ranges through 1 to 250, so the youth cuts, the
            // decline and the outfield limits all come up.
            runner(player, position, 16 + i % 25, 1 + i % 250);
            // Days stop at 28, so the date is valid in each month.
            player.date_of_birth.set_date(1 + i % 12, 1990, 1 + i % 28);
            CREATION_MODIFIERS modifiers;
            // Cycles through 0.5, 1.0, 1.5 and 2.0.
            modifiers.speed = 0.5 + (i % 4) * 0.5;
            roll_speed_rating(player, CREATION_CONTEXT{}, modifiers, position >= 4 && i % 5 == 0);
            const RUNNING_RATINGS& r = player.internal_running_ratings;
            ASSERT_GE(r.speed, 1) << position;
            ASSERT_GE(r.stealing, 1) << position;
            ASSERT_LE(r.stealing, 210) << position;
            ASSERT_GE(r.baserunning, 1) << position;
            ASSERT_LE(r.baserunning, 200) << position;
            total_speed += r.speed;
        }
        // Catches rolls that stay in range only because they are stuck near the floor.
        EXPECT_GT(total_speed / 2000, 20) << position;
    }
}

// A designated hitter (no speed row of his own) runs like a first baseman.
TEST_F(RunningRolls, DesignatedHittersRunAsFirstBasemen)
{
    for (int i = 0; i < 200; ++i) {
        PLAYER first, designated;
        runner(first, 3, 20 + i % 15, 100);
        runner(designated, 10, 20 + i % 15, 100);
        // The same seed before each roll gives both players the same draws, so a difference could
        // only come from their positions.
        duva_srand(500u + uint32_t(i));
        roll_speed_rating(first, CREATION_CONTEXT{}, CREATION_MODIFIERS{}, false);
        duva_srand(500u + uint32_t(i));
        roll_speed_rating(designated, CREATION_CONTEXT{}, CREATION_MODIFIERS{}, false);
        ASSERT_EQ(designated.internal_running_ratings.speed, first.internal_running_ratings.speed);
        ASSERT_EQ(designated.internal_running_ratings.stealing, first.internal_running_ratings.stealing);
        ASSERT_EQ(designated.position, 10);
    }
}

// The pitcher must match a pure centre fielder draw for draw, which also shows that the pitchers'
// 0.65 cut is not applied to him.
TEST_F(RunningRolls, TwoWayPitchersRunAtTheirSecondPosition)
{
    for (int i = 0; i < 200; ++i) {
        PLAYER centre, pitcher;
        runner(centre, 8, 22, 180);
        runner(pitcher, 1, 22, 180);
        CREATION_CONTEXT two_way;
        two_way.two_way = true;
        two_way.second_position = 8;
        duva_srand(900u + uint32_t(i));
        roll_speed_rating(centre, CREATION_CONTEXT{}, CREATION_MODIFIERS{}, false);
        duva_srand(900u + uint32_t(i));
        roll_speed_rating(pitcher, two_way, CREATION_MODIFIERS{}, false);
        ASSERT_EQ(pitcher.internal_running_ratings.speed, centre.internal_running_ratings.speed);
        ASSERT_EQ(pitcher.internal_running_ratings.baserunning, centre.internal_running_ratings.baserunning);
    }
}

// Nine pitchers in ten lose 0.35 of their working speed.
TEST_F(RunningRolls, PitchersAreSlow)
{
    const int n = 20000;
    double band_total = 0;
    for (int i = 0; i < n; ++i) {
        // The pick changes the weights it is given, so the shared row is copied anew for each
        // draw.
        double weights[RAND_TABLE_BANDS];
        std::copy(speed_band_weights(1), speed_band_weights(1) + RAND_TABLE_BANDS, weights);
        band_total += rand_pick_from_table(weights);
    }
    PLAYER pitcher;
    // At 25 there is no decline and no youth bonus, so only the 0.95 factor and the pitchers' cut
    // separate his speed from the plain band pick.
    runner(pitcher, 1, 25, 0);
    double pitcher_total = 0;
    for (int i = 0; i < n; ++i)
        pitcher_total += roll_working_speed(pitcher, 1, false);
    // The expected ratio is 0.95 * 0.685, about 0.65. Both totals cover the same number of rolls,
    // so their quotient is the ratio of the means.
    EXPECT_NEAR(pitcher_total / band_total, 0.95 * (0.9 * 0.65 + 0.1), 0.03);
}

TEST_F(RunningRolls, SpeedBandWeightsArePositionRows)
{
    // Compares addresses: second base and short must return the very same row, not an equal copy.
    EXPECT_EQ(speed_band_weights(4), speed_band_weights(6));
    EXPECT_NE(speed_band_weights(4), speed_band_weights(5));
    EXPECT_EQ(speed_band_weights(0), nullptr);
    EXPECT_EQ(speed_band_weights(7), nullptr);
    EXPECT_EQ(speed_band_weights(1)[0], 20);
    EXPECT_EQ(speed_band_weights(2)[19], 0.1);
    EXPECT_EQ(speed_band_weights(5)[7], 40);
    EXPECT_EQ(speed_band_weights(6)[19], 2);
}

// ---- Bunts and hitter type

struct HITTER_TYPE_CASE {
    int32_t power;
    double pull, spray;  // expected shares
};

TEST_F(RunningRolls, HitterTypeFollowsPower)
{
    // Each share follows the order of the tests. For power 40, 39/500 pass the first and a sixth
    // of the rest the second, together about 0.23. Spray is taken from what remains: 1 in 7, then
    // 1 in 4 more because power is below 60.
    const HITTER_TYPE_CASE cases[] = {
        // Power 1 never passes the first test: only the 1 in 6 pulls.
        {1, 1.0 / 6, 5.0 / 6 * (1.0 / 7 + 6.0 / 7 * 0.25)},
        {40, 39.0 / 500 + 461.0 / 500 / 6, 461.0 / 500 * 5 / 6 * (1.0 / 7 + 6.0 / 7 * 0.25)},
        {100, 99.0 / 500 + 401.0 / 500 / 6, 401.0 / 500 * 5 / 6 / 7},
        {251, 0.5 + 0.5 * (1.0 / 6 + 5.0 / 6 * 0.25), 0.5 * 5 / 6 * 0.75 / 7},
    };
    for (const HITTER_TYPE_CASE& c : cases) {
        const int n = 20000;
        int pull = 0, spray = 0;
        for (int i = 0; i < n; ++i) {
            PLAYER player;
            runner(player, 5, 25, 0);
            // Speed and talent power have no part in the hitter type; they are set so the bunt
            // part has normal input.
            player.internal_running_ratings.speed = 100;
            player.internal_batting_ratings_overall.power = int16_t(c.power);
            player.internal_batting_ratings_talent.power = int16_t(c.power);
            roll_bunt_and_hitter_type(player, CREATION_CONTEXT{});
            pull += player.internal_batting_ratings_misc.hitter_type == 2;
            spray += player.internal_batting_ratings_misc.hitter_type == 1;
        }
        // With 20000 rolls chance moves a share by less than 0.004 as a standard deviation, so
        // 0.012 is about three of them or more.
        EXPECT_NEAR(double(pull) / n, c.pull, 0.012) << "power " << c.power;
        EXPECT_NEAR(double(spray) / n, c.spray, 0.012) << "power " << c.power;
    }
}

TEST_F(RunningRolls, BuntRatingsByRoleAndSpeed)
{
    struct CASE {
        int32_t position;
        int32_t role;
        int32_t speed;
        int32_t power;
        int32_t bunt_low, bunt_high;
        int32_t for_hit_low, for_hit_high;
    };
    // For fielders the highest bunt for hit is the smallest of three limits: speed + 20, 20 for
    // power over 120, and 120 for those too slow for the special draw. Speed 30 therefore ends at
    // 50.
    const CASE cases[] = {
        {1, 11, 50, 50, 51, 200, 1, 25},   // starters bunt best
        {1, 12, 50, 50, 21, 200, 1, 25},
        {5, 0, 30, 100, 1, 200, 1, 50},    // slow: at most speed + 20
        {6, 0, 200, 100, 1, 200, 1, 200},
        {3, 0, 100, 200, 1, 200, 1, 20},   // sluggers do not bunt for hits
        {10, 0, 100, 100, 1, 200, 1, 120},
    };
    for (const CASE& c : cases)
        for (int i = 0; i < 3000; ++i) {
            PLAYER player;
            runner(player, c.position, 25, 0);
            // Replaces the role set by runner, so that both pitcher roles are covered.
            player.role = uint8_t(c.role);
            player.internal_running_ratings.speed = uint8_t(c.speed);
            player.internal_batting_ratings_overall.power = int16_t(c.power);
            player.internal_batting_ratings_talent.power = int16_t(c.power);
            roll_bunt_and_hitter_type(player, CREATION_CONTEXT{});
            const BATTING_MISC_RATINGS& m = player.internal_batting_ratings_misc;
            ASSERT_GE(m.bunt, c.bunt_low) << c.position;
            ASSERT_LE(m.bunt, c.bunt_high) << c.position;
            ASSERT_GE(m.bunt_for_hit, c.for_hit_low) << c.position;
            ASSERT_LE(m.bunt_for_hit, c.for_hit_high) << c.position;
            // A bunter for hits is a good bunter.
            if (c.position != 1 && m.bunt_for_hit > 120) {
                ASSERT_GE(m.bunt, 121);
            }
        }
}

// Weak talents learn to bunt, sluggers mostly do not.
TEST_F(RunningRolls, TalentPowerSteersTheBunt)
{
    int weak_good = 0, slugger_good = 0;
    const int n = 4000;
    for (int i = 0; i < n; ++i) {
        PLAYER weak, slugger;
        runner(weak, 4, 25, 0);
        runner(slugger, 4, 25, 0);
        // A speed of 100 rules out the fast runner's draw, so each bunt here comes from the band
        // pick and the talent steps after it.
        weak.internal_running_ratings.speed = slugger.internal_running_ratings.speed = 100;
        // Current power is the same for both, which leaves talent as the only difference.
        weak.internal_batting_ratings_overall.power = 100;
        weak.internal_batting_ratings_talent.power = 30;
        slugger.internal_batting_ratings_overall.power = 100;
        slugger.internal_batting_ratings_talent.power = 200;
        roll_bunt_and_hitter_type(weak, CREATION_CONTEXT{});
        roll_bunt_and_hitter_type(slugger, CREATION_CONTEXT{});
        // The redraw for weak talents gives 91 to 120, so 91 is where a learned bunt begins.
        weak_good += weak.internal_batting_ratings_misc.bunt >= 91;
        slugger_good += slugger.internal_batting_ratings_misc.bunt > 100;
    }
    EXPECT_GT(weak_good, n * 0.85);
    // About one band pick in ten is above 100, and nine in ten of those are redrawn to 30 or less,
    // so the true share is near 1 %.
    EXPECT_LT(slugger_good, n * 0.1);
}

}  // namespace
