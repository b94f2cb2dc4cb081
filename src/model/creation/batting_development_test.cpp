/*
 * Runs the weekly batting routines on a single player in a bare world and checks where the ratings
 * end up. The routines take their input from globals, so the fixture fills development_context and
 * current_database before a test and clears them afterwards. A typical test sets ratings, settings
 * and age, repeats a routine for many weeks, then asserts a bound, an end point or a frequency.
 * Tests of a single week's step set the ratings again inside the loop; those that look for a
 * ceiling or floor let the changes build up.
 */
#include "model/creation/batting_development.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "model/creation/development.h"
#include "model/database/database.h"
#include "model/player/player.h"
#include "model/world/world.h"
#include "platform/game_random.h"

namespace {

class BattingDevelopment : public ::testing::Test {
protected:
    void SetUp() override
    {
        database = new DATABASE("Batting.lg");
        database->world = new WORLD(database);
        current_database = database;
        // The fixed seed makes the draws, and so the frequencies and end points checked below, the
        // same on each run.
        duva_srand(131);
        player.position = 5;
        // Decline takes the remainder by 17 of the seeds and age added up, so tests that depend on
        // it replace seed1 to choose whether weeks are skipped.
        player.seed1 = player.seed2 = player.development_seed1 = player.development_seed2 = 1000;
        development_context = DEVELOPMENT_CONTEXT();
        development_context.development_player = &player;
        development_context.growth_age = 23;
        development_context.decline_age = 33;
        development_context.growth_rate = 5;
        development_context.decline_rate = 5;
        development_context.batting_active = true;
    }

    void TearDown() override
    {
        // The context points at the fixture's own player, so it is emptied before that object goes
        // away.
        development_context = DEVELOPMENT_CONTEXT();
        delete database;
        current_database = nullptr;
    }

    WORLD_SETTINGS& settings() { return database->world->settings; }

    // Every batting group at value, talent and true potential as given.
    void set_ratings(int32_t value, int32_t talent, int32_t potential)
    {
        // Contact and hp keep their old values. The casts wrap above 255 for the byte ratings,
        // while power can hold more, which is why the extreme-value test writes power separately.
        for (BATTING_RATINGS* g : {&player.internal_batting_ratings_overall, &player.internal_batting_ratings_vsl,
                                   &player.internal_batting_ratings_vsr}) {
            g->babip = g->gap = g->eye = g->strikeouts = static_cast<uint8_t>(value);
            g->power = static_cast<int16_t>(value);
        }
        BATTING_RATINGS& t = player.internal_batting_ratings_talent;
        t.babip = t.gap = t.eye = t.strikeouts = static_cast<uint8_t>(talent);
        t.power = static_cast<int16_t>(talent);
        BATTING_RATINGS& p = player.true_potential_batting;
        p.babip = p.gap = p.eye = p.strikeouts = static_cast<uint8_t>(potential);
        p.power = static_cast<int16_t>(potential);
    }

    int32_t babip() const { return player.internal_batting_ratings_vsl.babip; }

    PLAYER player;
    DATABASE* database = nullptr;
};

// ---- Young band ---------------------------------------------------------------

TEST_F(BattingDevelopment, WithoutDevelopmentSpeedOnlyABoostGrowsAYoungHitter)
{
    const double speeds[] = {0.0, -3.0, std::numeric_limits<double>::quiet_NaN()};
    for (double speed : speeds) {
        settings().batter_development_speed = speed;
        player.age = 19;
        for (bool boost : {false, true}) {
            SCOPED_TRACE(testing::Message() << "speed " << speed << " boost " << boost);
            set_ratings(60, 60, 150);
            for (int week = 0; week < 100; ++week)
                develop_batting_young(boost);
            EXPECT_EQ(babip() > 60, boost);
            EXPECT_LE(babip(), 155);
        }
    }
}

TEST_F(BattingDevelopment, AYoungRatingNearItsCeilingStaysUnlessWellAboveWithoutPerformance)
{
    settings().batter_development_speed = 50.0;  // growth every week when allowed
    struct CASE {
        int32_t value, potential, performance;
        bool falls;
    };
    // The edge is potential plus five: 110 against 100 holds, 111 may fall. The 255 row guards the
    // byte's top, where one more point would wrap to 0 and show up as a fall.
    const CASE cases[] = {
        {105, 100, 0, false},  // at the ceiling
        {110, 100, 0, false},  // five above it
        {111, 100, 0, true},
        {111, 100, 1, false},  // a good season keeps it
        {255, 255, 0, false},
    };
    player.age = 20;
    for (const CASE& c : cases) {
        SCOPED_TRACE(testing::Message() << "value " << c.value << " potential " << c.potential);
        development_context.development_performance = c.performance;
        set_ratings(c.value, c.value, c.potential);
        for (int week = 0; week < 200; ++week)
            develop_batting_young(false);
        EXPECT_EQ(babip() < c.value, c.falls);
        EXPECT_LE(babip(), c.value);
    }
}

TEST_F(BattingDevelopment, YoungGrowthStopsAtTheCeiling)
{
    settings().batter_development_speed = 50.0;
    player.age = 19;
    set_ratings(40, 40, 120);
    for (int week = 0; week < 300; ++week)
        develop_batting_young(false);
    // Equality tests both halves of the rule: 300 weeks must be enough to gain the 85 points from
    // 40, and growth must stop at 120 plus five.
    EXPECT_EQ(player.internal_batting_ratings_vsl.babip, 125);
    EXPECT_EQ(player.internal_batting_ratings_vsr.gap, 125);
    EXPECT_EQ(player.internal_batting_ratings_vsl.power, 125);
}

TEST_F(BattingDevelopment, YoungFieldingGrowsUpTo200AndNotForPitchers)
{
    development_context.fielding_coaching = 20000;  // every week
    // Member pointers let one loop check different ratings for each position: grown must reach the
    // cap, kept must not move. A null grown means only the unchanged rating is checked.
    struct CASE {
        int32_t position;
        uint8_t FIELDING_RATINGS::*grown;
        uint8_t FIELDING_RATINGS::*kept;
    };
    const CASE cases[] = {{2, &FIELDING_RATINGS::catcher_ability, &FIELDING_RATINGS::infield_range},
                          {6, &FIELDING_RATINGS::turn_doubleplay, &FIELDING_RATINGS::outfield_arm},
                          {8, &FIELDING_RATINGS::outfield_range, &FIELDING_RATINGS::catcher_arm},
                          {1, nullptr, &FIELDING_RATINGS::infield_arm}};
    for (const CASE& c : cases) {
        SCOPED_TRACE(testing::Message() << "position " << c.position);
        player.position = static_cast<uint8_t>(c.position);
        // Starting at 195 leaves five points to the cap, so the 50 weeks give growth ample chance
        // to overrun 200.
        player.internal_fielding_ratings = FIELDING_RATINGS{195, 195, 195, 195, 195, 195, 195, 195, 195};
        set_ratings(50, 50, 50);
        for (int week = 0; week < 50; ++week)
            develop_batting_young(false);
        if (c.grown != nullptr) {
            EXPECT_EQ(player.internal_fielding_ratings.*c.grown, 200);
        }
        EXPECT_EQ(player.internal_fielding_ratings.*c.kept, 195);
    }
}

// ---- Prime band -----------------------------------------------------------------

TEST_F(BattingDevelopment, APrimeRatingWellAboveItsTalentFallsTwoOrThreeInFortyPercentOfWeeks)
{
    player.age = 28;
    int falls = 0;
    const int weeks = 4000;
    for (int week = 0; week < weeks; ++week) {
        // Setting the ratings anew makes each week a separate trial from ten points above talent;
        // otherwise the gap would shrink as losses add up.
        set_ratings(100, 90, 100);
        develop_batting_prime();
        const int32_t loss = 100 - babip();
        if (loss != 0) {
            ++falls;
            EXPECT_TRUE(loss == 2 || loss == 3) << loss;
        }
        EXPECT_EQ(player.internal_batting_ratings_vsl.power, player.internal_batting_ratings_vsr.power);
    }
    // With 4000 trials at 0.4 the standard error is about 0.008, so 0.03 allows nearly four of
    // them.
    EXPECT_NEAR(falls / double(weeks), 0.4, 0.03);
}

TEST_F(BattingDevelopment, APrimeRatingFarBelowItsTalentClimbsOnlyForAnActiveHitter)
{
    player.age = 28;
    struct CASE {
        bool active, slowdown, climbs;
    };
    const CASE cases[] = {{true, false, true}, {false, false, false}, {true, true, true}};
    for (const CASE& c : cases) {
        SCOPED_TRACE(testing::Message() << "active " << c.active << " slowdown " << c.slowdown);
        development_context.batting_active = c.active;
        development_context.amateur_slowdown = c.slowdown;
        bool climbed = false;
        bool fell = false;
        for (int week = 0; week < 1000; ++week) {
            set_ratings(60, 100, 100);
            develop_batting_prime();
            climbed |= player.internal_batting_ratings_vsl.gap > 60;
            // Set by a move in either direction, so false means power stood at exactly 60 after
            // each of the weeks.
            fell |= player.internal_batting_ratings_vsl.power != 60;
        }
        EXPECT_EQ(climbed, c.climbs);
        // Power never moves far below its talent; with the slowdown the
        // rating drifts both ways instead.
        EXPECT_EQ(fell, c.slowdown);
    }
}

TEST_F(BattingDevelopment, ThePotentialErodesOnlyWithoutAGoodSeason)
{
    player.age = 28;
    for (int32_t performance : {0, 1}) {
        development_context.development_performance = performance;
        int32_t lowest = 100;
        // The potential is put back to 100 each week, so lowest records the deepest single-week
        // erosion; one such week in 2000 is enough for the case without a good season.
        for (int week = 0; week < 2000; ++week) {
            set_ratings(60, 100, 100);
            develop_batting_prime();
            lowest = std::min<int32_t>(lowest, player.true_potential_batting.babip);
        }
        EXPECT_EQ(lowest < 100, performance == 0) << performance;
    }
}

// ---- Decline band ---------------------------------------------------------------

TEST_F(BattingDevelopment, DeclineStepsAreAtLeastTwoAndLowRatingsStay)
{
    settings().batter_aging_speed = 100.0;  // a loss every week
    player.age = 38;
    player.seed1 = 1001;  // (seed2 + seed1 + age) % 17 is 16: no week skipped
    // The values straddle the lower limit: 2 must not move, 3 must drop to 1, and the larger ones
    // show the step of at least two.
    for (int32_t value : {2, 3, 10, 60, 150}) {
        for (int week = 0; week < 200; ++week) {
            set_ratings(value, value, value);
            develop_batting_decline();
            const int32_t loss = value - player.internal_batting_ratings_vsl.gap;
            if (value <= 2)
                ASSERT_EQ(loss, 0);
            else
                ASSERT_TRUE(loss >= 2 || player.internal_batting_ratings_vsl.gap == 1) << value << " lost " << loss;
            ASSERT_GE(player.internal_batting_ratings_vsl.babip, 1);
        }
    }
}

TEST_F(BattingDevelopment, SomePlayersSkipTheWholeDeclineWeek)
{
    settings().batter_aging_speed = 100.0;
    development_context.fielding_coaching = -100000;  // fielding loss every week
    player.age = 38;
    struct CASE {
        int32_t seed1;
        bool skipped;
    };
    // (1000 + seed1 + 38) % 17 is 1 for seed1 a multiple of 17.
    const CASE cases[] = {{1020, true}, {1021, false}, {1037, true}};
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.seed1);
        player.seed1 = c.seed1;
        player.internal_fielding_ratings = FIELDING_RATINGS{100, 100, 100, 100, 100, 100, 100, 100, 100};
        set_ratings(100, 100, 100);
        for (int week = 0; week < 20; ++week)
            develop_batting_decline();
        // Batting and fielding are checked together because a skipped week must hold back both.
        // Seed 1020 gives 2058, which is 121 times 17 plus 1, so it is skipped; 1021 leaves 2 and
        // loses in both.
        EXPECT_EQ(babip() == 100, c.skipped);
        EXPECT_EQ(player.internal_fielding_ratings.infield_range == 100, c.skipped);
    }
}

TEST_F(BattingDevelopment, DecliningFieldingNeverFallsBelowOne)
{
    settings().batter_aging_speed = 0.0;
    development_context.fielding_coaching = -100000;
    player.age = 38;
    player.seed1 = 1001;
    player.internal_fielding_ratings = FIELDING_RATINGS{3, 3, 3, 3, 3, 3, 3, 3, 3};
    for (int week = 0; week < 30; ++week)
        develop_batting_decline();
    // Position 5 from SetUp loses infield ratings and leaves the outfield arm alone, hence the 3.
    // The other two must stop at 1 rather than run through 0, where a byte would wrap to a high
    // number.
    EXPECT_EQ(player.internal_fielding_ratings.infield_range, 1);
    EXPECT_EQ(player.internal_fielding_ratings.turn_doubleplay, 1);
    EXPECT_EQ(player.internal_fielding_ratings.outfield_arm, 3);
}

TEST_F(BattingDevelopment, AbsurdRatingsAgesAndSpeedsStayDefined)
{
    // Converting a double this large to an integer is undefined in C++, so a rating step has to be
    // limited before it is converted.
    settings().batter_development_speed = 1e300;
    settings().batter_aging_speed = 1e300;
    development_context.coaching_quality = 2000000000;
    development_context.decline_rate = -2000000000;
    for (int32_t age : {-40, 0, 200, 32000}) {
        for (int16_t power : {int16_t(-500), int16_t(0), int16_t(32000)}) {
            SCOPED_TRACE(testing::Message() << "age " << age << " power " << power);
            player.age = static_cast<int16_t>(age);
            // set_ratings comes first because it writes power too; the extreme values would be
            // lost the other way round. The vs-right power stays 0, so for -500 and 32000 the two
            // sides begin far apart.
            set_ratings(0, 255, 255);
            player.internal_batting_ratings_overall.power = player.internal_batting_ratings_vsl.power = power;
            player.true_potential_batting.power = power;
            for (int week = 0; week < 20; ++week) {
                develop_batting_young(true);
                develop_batting_prime();
                develop_batting_decline();
            }
            // The bounds are the lowest and highest power fed in, so no mix of the three routines
            // may push the rating beyond them.
            EXPECT_GE(player.internal_batting_ratings_vsl.power, -500);
            EXPECT_LE(player.internal_batting_ratings_vsl.power, 32000);
        }
    }
}

TEST_F(BattingDevelopment, WithoutAPlayerNothingHappens)
{
    // Nobody to develop: no draw is made, so the random sequence runs on
    // as if the calls had not been made.
    duva_srand(31);
    const int32_t expected = duva_rand();
    duva_srand(31);
    development_context.development_player = nullptr;
    develop_batting_young(true);
    develop_batting_prime();
    develop_batting_decline();
    EXPECT_EQ(duva_rand(), expected);
}

}  // namespace
