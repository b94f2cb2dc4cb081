/*
 * Runs the three development routines over many simulated weeks on one made-up pitcher and checks
 * where his ratings end. The fixture fills the global development_context and current database
 * that the routines depend on, and each test then changes age, seeds, speed or staff terms to
 * force a branch. Most rules are random, so the tests either make a draw certain, run long enough
 * for a limit to be reached, or accept a range around the expected count. The fixed seed makes
 * each of them repeatable.
 */
#include "model/creation/pitching_development.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "model/creation/development.h"
#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/pitch_repertoire.h"
#include "model/player/player.h"
#include "model/world/world.h"
#include "platform/game_random.h"

namespace {

// Owns the player and league that the global context points at, so the context must not outlive a
// test with those pointers in it.
class PitchingDevelopment : public ::testing::Test {
protected:
    void SetUp() override
    {
        database = new DATABASE("Pitching.lg");
        database->world = new WORLD(database);
        current_database = database;
        // Seeding here, before each test body, keeps a test's draws independent of which tests ran
        // earlier.
        duva_srand(133);
        player.position = 1;
        player.role = 11;
        player.seed1 = player.seed2 = 1000;  // seed2 % 3 = 1: changeups grow twice as fast
        // 1000 leaves 0 when divided by 4, 5 and 100, so by default neither the signature-pitch
        // slowdowns nor the changeup rules apply.
        player.development_seed1 = player.development_seed2 = 1000;
        player.seed4 = 0;
        player.personality_work_ethic = 100;
        development_context = DEVELOPMENT_CONTEXT();
        development_context.development_player = &player;
        // With these two ages the prime band runs from 24 to 32, both included.
        development_context.growth_age = 23;
        development_context.decline_age = 33;
        // A growth rate of 5 takes 1500 off the young scales; the decline rate of 5 takes 5 * 60 *
        // 5 = 1500 off the decline scale.
        development_context.growth_rate = 5;
        development_context.decline_rate = 5;
        development_context.pitching_active = true;
        league.avg_rating_stuff = 0;
        league.avg_rating_movement = 0;
    }

    void TearDown() override
    {
        // Clears the pointers to this fixture's player and league before they are destroyed, and
        // hands the next test a fresh context.
        development_context = DEVELOPMENT_CONTEXT();
        delete database;
        current_database = nullptr;
    }

    WORLD_SETTINGS& settings() { return database->world->settings; }

    // A fastball and a curveball at value, both with the given true
    // potential; control and movement the same.
    void set_ratings(int32_t value, int32_t talent, int32_t potential)
    {
        // Starting from empty groups leaves every other pitch at 0, which the routines treat as
        // not thrown.
        player.internal_pitching_ratings_pitches = PITCH_RATINGS();
        player.true_potential_pitches = PITCH_RATINGS();
        player.internal_pitching_ratings_pitches_talent = PITCH_RATINGS();
        for (int kind : {PITCH_FASTBALL, PITCH_CURVEBALL}) {
            pitch_rating_of(player.internal_pitching_ratings_pitches, kind) = static_cast<uint8_t>(value);
            pitch_rating_of(player.internal_pitching_ratings_pitches_talent, kind) = static_cast<uint8_t>(talent);
            pitch_rating_of(player.true_potential_pitches, kind) = static_cast<uint8_t>(potential);
        }
        // The routines decide from the overall group but write the two sides, so all three must
        // start equal for a test's numbers to hold.
        for (PITCHING_RATINGS* g : {&player.internal_pitching_ratings_overall, &player.internal_pitching_ratings_vsl,
                                    &player.internal_pitching_ratings_vsr}) {
            g->control = g->movement = static_cast<uint8_t>(value);
        }
        player.internal_pitching_ratings_talent.control = player.internal_pitching_ratings_talent.movement =
            static_cast<uint8_t>(talent);
        player.true_potential_pitching.control = player.true_potential_pitching.movement =
            static_cast<uint8_t>(potential);
    }

    int32_t fastball() const { return player.internal_pitching_ratings_pitches.fastball; }
    // Reads the vs-left side because that is where growth and loss are written.
    int32_t control() const { return player.internal_pitching_ratings_vsl.control; }
    PITCHING_MISC_RATINGS& misc() { return player.internal_pitching_ratings_misc; }

    PLAYER player;
    LEAGUE league;
    DATABASE* database = nullptr;
};

// ---- Young band ---------------------------------------------------------------

TEST_F(PitchingDevelopment, AnInactivePitcherDevelopsYoungOnlyOneWeekInFive)
{
    // A speed this high makes every week that runs grow control.
    settings().pitcher_development_speed = 1000.0;
    player.age = 20;
    struct CASE {
        bool pitching_active;
        bool amateur_slowdown;
        int low, high;  // weeks out of 1000 with growth
    };
    // One week in five is 200 of 1000. The range of 50 either way is about four standard
    // deviations, so it leaves room for chance but would catch a wrong rate.
    const CASE cases[] = {{true, false, 1000, 1000}, {false, false, 150, 250}, {true, true, 150, 250}};
    for (const CASE& c : cases) {
        SCOPED_TRACE(testing::Message() << "active " << c.pitching_active << " slowdown " << c.amateur_slowdown);
        development_context.pitching_active = c.pitching_active;
        development_context.amateur_slowdown = c.amateur_slowdown;
        int weeks = 0;
        for (int week = 0; week < 1000; ++week) {
            // Starting again each week keeps control below its ceiling of 155, where the step is 7
            // to 9, so a week that runs always shows as growth.
            set_ratings(50, 50, 150);
            develop_pitching_young(false);
            weeks += control() > 50;
        }
        EXPECT_GE(weeks, c.low);
        EXPECT_LE(weeks, c.high);
    }
}

TEST_F(PitchingDevelopment, ANonPitcherWithoutPitchesGetsNoPitch)
{
    settings().pitcher_development_speed = 1000.0;
    player.position = 6;
    development_context.pitching_active = false;
    player.age = 19;
    // A potential of 0 still gives a ceiling of 5, so the pitches stay out just because the
    // routine skips ratings of 0.
    set_ratings(0, 0, 0);
    // Gives control a ceiling of 105 and so room to grow, which proves that the weeks did run.
    player.true_potential_pitching.control = 100;
    // The boost is on because it is the easiest way for a pitch to grow.
    for (int week = 0; week < 200; ++week)
        develop_pitching_young(true);
    EXPECT_EQ(player.count_pitches(false), 0);
    EXPECT_GT(control(), 0);
}

TEST_F(PitchingDevelopment, ASignaturePitchGrowsOnlyThroughABoostForSomeSeeds)
{
    // A low speed matters here: the held-back signature pitch has a scale of 100000000, and a
    // small threshold makes an unboosted hit practically impossible in 100 weeks.
    settings().pitcher_development_speed = 5.0;
    player.age = 20;
    player.college = 0;
    struct CASE {
        int32_t development_seed1, development_seed2;
        bool boost;
        bool grows;
    };
    const CASE cases[] = {
        {1000, 1061, false, false},  // seed2 % 100 above 60
        {1000, 1031, false, false},  // above 30 without college
        {1000, 1061, true, true},    // the boost's coin flips still grow it
        {1001, 1061, false, true},   // development_seed1 % 4 = 1: only slower
        {1000, 1020, false, true},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(testing::Message() << c.development_seed1 << " " << c.development_seed2 << " " << c.boost);
        player.development_seed1 = c.development_seed1;
        player.development_seed2 = c.development_seed2;
        // Puts the curveball back to 50, so growth from the previous case cannot carry over.
        set_ratings(50, 50, 150);
        // seed4 % 104 <= 30 and no changeup: the curveball is his signature pitch.
        ASSERT_EQ(player.pick_secondary_pitch(), &player.internal_pitching_ratings_pitches.curveball);
        for (int week = 0; week < 100; ++week)
            develop_pitching_young(c.boost);
        EXPECT_EQ(player.internal_pitching_ratings_pitches.curveball > 50, c.grows);
        // The fastball is not the signature pitch, so it must grow in every case; this shows that
        // a still curveball is due to the signature rule.
        EXPECT_GT(fastball(), 50);
    }
}

TEST_F(PitchingDevelopment, YoungPitchesStopAtTheCeilingAndFallOnlyWellAboveWithoutPerformance)
{
    settings().pitcher_development_speed = 1000.0;
    player.age = 20;
    struct CASE {
        int32_t value, potential, performance;
        int32_t low, high;  // where the fastball ends
    };
    // A potential of 100 gives a ceiling of 105, and losses start above 110. From 130 it takes ten
    // losses of 2 to come to rest at 110, and at about one in five weeks some 40 are on offer.
    const CASE cases[] = {
        {50, 100, 0, 105, 105},   // grows to P + 5 and stops
        {105, 100, 0, 105, 105},  // at the ceiling: stays
        {110, 100, 0, 110, 110},  // within 5 above: stays
        {130, 100, 0, 100, 129},  // well above: falls by 2 now and then
        {130, 100, 5, 130, 130},  // not after a good season
        {255, 254, 0, 255, 255},  // ceiling capped at 255
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << " " << c.potential << " " << c.performance);
        development_context.development_performance = c.performance;
        set_ratings(c.value, c.potential, c.potential);
        for (int week = 0; week < 200; ++week)
            develop_pitching_young(false);
        EXPECT_GE(fastball(), c.low);
        EXPECT_LE(fastball(), c.high);
    }
}

TEST_F(PitchingDevelopment, YoungVelocityNeverPassesNineteen)
{
    // At 16 both velocity draws apply. Even at 18 they add up to about 5 percent a week, so the 17
    // gains from 2 to 19 take a few hundred of the 3000 weeks.
    player.age = 16;
    // 20 lies above the limit and checks that velocity is left alone there, not pulled down to 19.
    for (uint8_t start : {uint8_t(2), uint8_t(18), uint8_t(19), uint8_t(20)}) {
        misc().velocity = start;
        for (int week = 0; week < 3000; ++week)
            develop_pitching_young(true);
        EXPECT_EQ(misc().velocity, start >= 19 ? start : 19) << int(start);
    }
}

TEST_F(PitchingDevelopment, WithoutDevelopmentSpeedYoungControlGrowsOnlyThroughABoost)
{
    player.age = 19;
    // Draws start at 1 and must be strictly below the threshold, so a threshold of 0 can never be
    // met. The boost's coin flip does not look at the threshold and still works.
    for (double speed : {0.0, -1.0, std::numeric_limits<double>::quiet_NaN()}) {
        settings().pitcher_development_speed = speed;
        for (bool boost : {false, true}) {
            SCOPED_TRACE(testing::Message() << speed << " " << boost);
            set_ratings(60, 60, 150);
            for (int week = 0; week < 100; ++week)
                develop_pitching_young(boost);
            EXPECT_EQ(control() > 60, boost);
            EXPECT_EQ(fastball() > 60, boost);
        }
    }
}

// ---- Prime band ---------------------------------------------------------------

TEST_F(PitchingDevelopment, PrimePitchesWellAboveTheirPotentialFallTwoOrThreeAtATime)
{
    player.age = 28;
    development_context.development_performance = 5;
    int falls = 0;
    const int weeks = 2000;
    for (int week = 0; week < weeks; ++week) {
        // Resetting to 20 above potential each week makes every week an independent trial of the
        // same branch.
        set_ratings(120, 100, 100);
        develop_pitching_prime();
        const int32_t loss = 120 - fastball();
        // That branch picks -2 or -3, and the second draw either applies it in full or not at all.
        EXPECT_TRUE(loss == 0 || loss == 2 || loss == 3) << loss;
        falls += loss > 0;
    }
    // The second draw passes 1999 times in 5000, or about 800 of 2000 weeks; the tolerance is 100
    // weeks.
    EXPECT_NEAR(falls, weeks * 0.4, weeks * 0.05);
}

TEST_F(PitchingDevelopment, PrimeVelocityFadesOnlyAfterThirtyFourAndNeverBelowTwelve)
{
    set_ratings(100, 100, 100);
    for (int32_t age : {30, 38}) {
        player.age = static_cast<int16_t>(age);
        // Keeps the 38-year-old inside the prime band, so both ages differ just in the velocity
        // rule.
        development_context.decline_age = 45;
        // The slowest step, from 13 to 12, has odds of 2 in 150, or about 75 weeks on average, so
        // 3000 weeks are ample for all six.
        misc().velocity = 18;
        for (int week = 0; week < 3000; ++week)
            develop_pitching_prime();
        EXPECT_EQ(misc().velocity, age > 34 ? 12 : 18) << age;
    }
}

TEST_F(PitchingDevelopment, APrimePitchFarBelowItsPotentialClimbsOnlyForAnActivePitcher)
{
    player.age = 28;
    development_context.development_performance = 5;  // no erosion
    for (bool active : {true, false}) {
        development_context.pitching_active = active;
        set_ratings(50, 100, 100);
        // A gain of 2 needs a one-in-20 draw and then a two-in-five draw, so 300 weeks bring about
        // six, or roughly 12 points.
        for (int week = 0; week < 300; ++week) {
            develop_pitching_prime();
            // Hold the rest still so only the far-below rule acts.
            player.internal_pitching_ratings_pitches.curveball = 50;
        }
        if (active)
            EXPECT_GT(fastball(), 60);
        else
            EXPECT_EQ(fastball(), 50);
    }
}

// ---- Decline band -------------------------------------------------------------

TEST_F(PitchingDevelopment, SomePitchersSkipTheWholeDeclineWeek)
{
    settings().pitcher_aging_speed = 1000.0;
    player.age = 38;
    struct CASE {
        int32_t seed1;
        bool skipped;
    };
    // (1000 + 38 + seed1) % 19 is 1 for seed1 % 19 = 8.
    const CASE cases[] = {{1015, true}, {1016, false}, {1034, true}};
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.seed1);
        player.seed1 = c.seed1;
        set_ratings(100, 100, 100);
        // The bound is 15 + 33 - 38 + 1 = 11, so velocity has a 10 percent chance to drop in the
        // first week; 60 weeks without a drop point to the skip.
        misc().velocity = 15;
        for (int week = 0; week < 60; ++week)
            develop_pitching_decline();
        EXPECT_EQ(fastball() == 100, c.skipped);
        EXPECT_EQ(misc().velocity == 15, c.skipped);
    }
}

TEST_F(PitchingDevelopment, DecliningVelocityStopsAtFiveAndPitchesAtTwo)
{
    settings().pitcher_aging_speed = 1000.0;
    player.age = 34;  // a year past his decline age: velocity still fades
    // The default seeds would give 1000 + 1000 + 34 = 2034, which leaves 1 when divided by 19, and
    // every week would be skipped; 1001 leaves 2.
    player.seed1 = 1001;
    // The weekly odds are 8 in 100 at 9 and still 5 in 100 at 6, so four drops fit easily into 500
    // weeks.
    misc().velocity = 9;
    set_ratings(60, 60, 60);
    player.internal_pitching_ratings_pitches.curveball = 2;
    for (int week = 0; week < 500; ++week)
        develop_pitching_decline();
    EXPECT_EQ(misc().velocity, 5);
    // The final loss is 2 for a small rating, so a pitch ends at 2 from 4 or at 1 from 3, and then
    // it is skipped.
    EXPECT_GE(fastball(), 1);
    EXPECT_LE(fastball(), 2);
    EXPECT_EQ(player.internal_pitching_ratings_pitches.curveball, 2);
}

TEST_F(PitchingDevelopment, AWeakPitcherKeepsHisPitchesAgainstAStrongLeagueButStillTires)
{
    settings().pitcher_aging_speed = 1000.0;
    player.age = 40;
    player.seed1 = 1001;
    set_ratings(60, 60, 60);
    // Has to run before the next line, which reads the overall stuff rating that belongs to these
    // pitches.
    player.apply_platoon_splits();
    // A third of this average is the pitcher's stuff + 1, which puts him just under the limit that
    // sets the pitch step to 0.
    league.avg_rating_stuff = 3 * player.internal_pitching_ratings_overall.stuff + 3;
    development_context.development_league = &league;
    misc().stamina = 150;
    for (int week = 0; week < 100; ++week)
        develop_pitching_decline();
    EXPECT_EQ(fastball(), 60);
    EXPECT_EQ(player.internal_pitching_ratings_pitches.curveball, 60);
    EXPECT_LT(misc().stamina, 150);
    // Stamina loses 2 at a time while above 30, so the lowest it can reach is 31 - 2 = 29.
    EXPECT_GT(misc().stamina, 30 - 2);
}

TEST_F(PitchingDevelopment, ADecliningPitcherShortOfHisControlTalentCanGainUpTo180)
{
    settings().pitcher_aging_speed = 1000.0;
    player.age = 36;
    player.seed1 = 1001;
    // 5 * -20000 turns the gain scale of 85000 into -15000, and the loss scale goes negative too,
    // so neither outcome is left to chance.
    development_context.coaching_quality = -20000;  // a sure gain every week
    struct CASE {
        int32_t seed2;
        int32_t control, talent;
        int32_t expected;
    };
    const CASE cases[] = {
        {1006, 100, 110, 102},  // seed2 % 10 below 7: + 2 to vs-left, vs-right and talent
        {1006, 179, 190, 180},  // capped at 180
        {1006, 185, 195, 185},  // already above the cap: kept, not lowered
        {1007, 100, 110, 98},   // seed2 % 10 of 7: the ordinary loss (at least 2)
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(testing::Message() << c.seed2 << " " << c.control);
        player.seed2 = c.seed2;
        set_ratings(c.control, c.talent, c.talent);
        // The same seed for each case leaves the table values as the one difference between them.
        duva_srand(1);
        develop_pitching_decline();
        if (c.expected < c.control) {
            // The loss at 100 is 4 to 6, so the side ends at 94 to 96, inside this bound.
            EXPECT_LE(control(), c.expected);
            EXPECT_EQ(player.internal_pitching_ratings_talent.control, c.talent);
        } else {
            EXPECT_EQ(control(), c.expected);
            // Talent follows the same rule as the sides: 110 becomes 112, while 190 and 195 are
            // above the cap of 180 and stay.
            const int32_t talent = c.talent >= 180 ? c.talent : std::min(c.talent + 2, 180);
            EXPECT_EQ(player.internal_pitching_ratings_talent.control, talent);
        }
    }
}

TEST_F(PitchingDevelopment, AbsurdSpeedsAndContextsStayDefined)
{
    for (double speed : {1e300, -1e300, std::numeric_limits<double>::quiet_NaN()}) {
        settings().pitcher_development_speed = speed;
        settings().pitcher_aging_speed = speed;
        // Multiplied by the weights in the scales, these go far beyond 32 bits, so the sums must
        // be made in 64 bits and then clamped.
        development_context.coaching_quality = 2000000000;
        development_context.decline_rate = -2000000000;
        development_context.development_performance = 2000000000;
        for (int32_t age : {-40, 0, 30, 32000}) {
            player.age = static_cast<int16_t>(age);
            set_ratings(250, 255, 255);
            // Far above the drift limit of 75, and 1 more would not fit a byte, so the drift must
            // not raise it.
            misc().ground_fly = 255;
            for (int week = 0; week < 20; ++week) {
                develop_pitching_young(true);
                develop_pitching_prime();
                develop_pitching_decline();
            }
            // A rating that wrapped round or lost its floor could show up as 0, which for a pitch
            // means not thrown.
            EXPECT_GE(fastball(), 1);
            EXPECT_GE(control(), 1);
        }
    }
}

TEST_F(PitchingDevelopment, WithoutAPlayerNothingIsDrawn)
{
    // Takes the first number after seeding as a reference, then seeds again. A single draw inside
    // any of the three calls would move the sequence on, and the comparison would fail.
    duva_srand(31);
    const int32_t expected = duva_rand();
    duva_srand(31);
    development_context.development_player = nullptr;
    develop_pitching_young(true);
    develop_pitching_prime();
    develop_pitching_decline();
    EXPECT_EQ(duva_rand(), expected);
}

}  // namespace
