/*
 * Runs the weekly development functions on one player in a small database and checks what many
 * simulated weeks leave behind. The fixture fills the globals the functions read, current_database
 * and development_context, and seeds the random generator so that a run can be repeated. Tests
 * then change the player, call a function in a loop and compare end values, bounds or shares of
 * weeks. The date never moves during a loop, so his age stays fixed while the weeks pass.
 */
#include "model/creation/body_development.h"

#include <gtest/gtest.h>

#include <cmath>

#include "model/creation/development.h"
#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/player/stat_records.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "platform/game_random.h"

namespace {

// Neither this year nor YEAR - 25 is a leap year, so the same date has the same day number in
// both.
constexpr int16_t YEAR = 2030;

// GoogleTest builds a new fixture object for each test, so every test starts with a fresh player.
// The two globals outlive it and have to be set and cleared by hand.
class BodyDevelopment : public ::testing::Test {
protected:
    void SetUp() override
    {
        database = new DATABASE("Body.lg");
        database->world = new WORLD(database);
        database->world->current_date.set_date(6, YEAR, 15);
        current_database = database;
        // The fixed seed makes every draw repeatable; adding a draw to the tested code can change
        // the outcome of a narrow check.
        duva_srand(134);
        player.position = 8;
        player.age = 25;
        player.date_of_birth.set_date(6, YEAR - 25, 15);
        player.height = 185;
        player.weight = 190;
        // The value 1000 steers several seed tests: 1000 % 8 is 0, so the running decline draws
        // from 25000; 1000 % 43 is 11, so weight gained after 25 is mostly cancelled; 1000 % 100
        // is 0, so a weak pitch has only its smallest chance of being dropped.
        player.seed1 = player.seed2 = player.seed3 = player.seed4 = 1000;
        player.development_seed1 = player.development_seed2 = 1000;
        // Talents then fall towards a lower potential in 350 draws of 400 and rise in 250 of 400.
        player.personality_work_ethic = 100;
        development_context = DEVELOPMENT_CONTEXT();
        development_context.development_player = &player;
        development_context.growth_age = 23;
        development_context.decline_age = 33;
        // The growth draws compare against (5 + 10) / 2 = 7.
        development_context.growth_rate = 5;
        development_context.decline_rate = 5;
        development_context.batting_active = true;
    }

    void TearDown() override
    {
        // A test may have pointed the context at a league local to its body, which is gone by now,
        // so no pointer may carry over to the next test.
        development_context = DEVELOPMENT_CONTEXT();
        delete database;
        current_database = nullptr;
    }

    WORLD_SETTINGS& settings() { return database->world->settings; }

    void add_fielding_line(int16_t year, uint8_t position)
    {
        auto* line = new BASIC_FIELDING_STATS;
        line->year = year;
        line->level_id = 1;
        line->position = position;
        line->g = 100;
        player.fielding_lines.add(line);
    }

    void add_pitching_line(int16_t year, uint8_t games, uint8_t starts)
    {
        auto* line = new BASIC_PITCHING_STATS;
        line->year = year;
        line->level_id = 1;
        // Only splits 0 and 1 count towards the games and starts that decide whether a pitch is
        // dropped.
        line->split_id = 1;
        line->g = games;
        line->gs = starts;
        player.pitching_lines.add(line);
    }

    // The context holds a plain pointer to this member, which stays valid because the fixture
    // outlives the test body.
    PLAYER player;
    DATABASE* database = nullptr;
};

// ---- Body ---------------------------------------------------------------------

TEST_F(BodyDevelopment, ExactAgeCountsTheDaysSinceTheLastBirthday)
{
    struct CASE {
        int month, day;
        double expected;
    };
    const CASE cases[] = {
        {6, 15, 25.0},                // born on today's day of the year
        {6, 14, 25.0 + 1 / 365.0},    // yesterday
        {6, 16, 25.0 + 364 / 365.0},  // tomorrow: a negative difference wraps
    };
    for (const CASE& c : cases) {
        player.date_of_birth.set_date(c.month, YEAR - 25, c.day);
        EXPECT_NEAR(exact_age_of_development_player(), c.expected, 1e-9) << c.month << "/" << c.day;
    }
}

// At exactly 16 the growth draw passes 19 times in 500, a share of 0.038, and 20000 weeks keep the
// result well inside 0.03 to 0.05. At exactly 20 the spurt is already closed, because it needs an
// age below 20.
TEST_F(BodyDevelopment, TeenagersGrowTallerAndGrownMenDoNot)
{
    struct CASE {
        int16_t age;
        double low, high;  // share of weeks with a centimetre more
    };
    const CASE cases[] = {{16, 0.03, 0.05}, {20, 0.0, 0.0}, {30, 0.0, 0.0}};
    const int weeks = 20000;
    for (const CASE& c : cases) {
        player.age = c.age;
        player.date_of_birth.set_date(6, YEAR - c.age, 15);
        player.height = 180;
        for (int week = 0; week < weeks; ++week)
            develop_height_and_weight();
        const double share = (player.height - 180) / static_cast<double>(weeks);
        EXPECT_GE(share, c.low) << c.age;
        EXPECT_LE(share, c.high) << c.age;
    }
}

// At 30 no skill grows any more, so the charge for the 3 gained is not hidden by growth. Running
// on for 50 weeks shows that it was cleared with the first call.
TEST_F(BodyDevelopment, WeightGainedIsChargedToMobilityOnce)
{
    player.age = 30;
    player.date_of_birth.set_date(6, YEAR - 30, 15);
    FIELDING_RATINGS& f = player.internal_fielding_ratings;
    f.infield_range = f.outfield_range = f.catcher_ability = 150;
    player.internal_running_ratings.speed = 150;
    player.internal_batting_ratings_misc.bunt_for_hit = 150;
    player.pending_weight_gain = 3;
    develop_fielding_and_running();
    EXPECT_EQ(player.pending_weight_gain, 0);
    // Each loses 2 x 3 or 3 x 3 on its own coin flip, or nothing.
    for (int32_t v : {int32_t(f.infield_range), int32_t(f.outfield_range), int32_t(player.internal_running_ratings.speed)})
        EXPECT_TRUE(v == 150 || v == 141) << v;
    const int32_t after = f.outfield_range + f.infield_range + player.internal_running_ratings.speed;
    // Recent play everywhere: nothing fades, so only a second charge could
    // cost more.
    add_fielding_line(YEAR, 3);
    // One recent position in each group is enough: 3 protects the infield skills and 8 the
    // outfield skills.
    add_fielding_line(YEAR, 8);
    for (int week = 0; week < 50; ++week)
        develop_fielding_and_running();
    EXPECT_EQ(f.outfield_range + f.infield_range + player.internal_running_ratings.speed, after);
}

// ---- Fielding -----------------------------------------------------------------

TEST_F(BodyDevelopment, AnOutfielderSlowlyLosesInfieldSkillsDownToHisSeedFloor)
{
    // Past every growth limit, so the skills can only stand still or fade.
    player.age = 30;
    player.date_of_birth.set_date(6, YEAR - 30, 15);
    for (int32_t i = 0; i < PLAYER_SEED_LIST; ++i)
        player.seed_list[i] = 100 + i;  // floors 10, 11, 12, 13 ...
    FIELDING_RATINGS& f = player.internal_fielding_ratings;
    f.infield_range = f.infield_error = f.infield_arm = f.turn_doubleplay = 40;
    f.outfield_range = 100;
    add_fielding_line(YEAR - 1, 8);
    add_fielding_line(YEAR, 8);
    // Each infield skill loses a point in about one week of twenty, so 100 weeks cost about 5
    // points and leave the range between 30 and 40.
    for (int week = 0; week < 100; ++week)
        develop_fielding_and_running();
    EXPECT_LT(f.infield_range, 40);
    EXPECT_GT(f.infield_range, 30);
    EXPECT_EQ(f.outfield_range, 100);
    // About 150 further losses would be drawn, far more than the 30 needed, so every skill ends
    // exactly on its floor. The outfield range does not move, because position 8 was played
    // recently.
    for (int week = 0; week < 3000; ++week)
        develop_fielding_and_running();
    EXPECT_EQ(f.infield_range, 10);
    EXPECT_EQ(f.infield_error, 11);
    EXPECT_EQ(f.infield_arm, 12);
    EXPECT_EQ(f.turn_doubleplay, 13);
    EXPECT_EQ(f.outfield_range, 100);
}

// Without accelerated development a position fades in half the weeks. 100 needs 49 such weeks to
// reach 0, and 200 weeks give about 100.
TEST_F(BodyDevelopment, ExperienceAtPositionsNotPlayedFades)
{
    player.age = 30;
    player.date_of_birth.set_date(6, YEAR - 30, 15);
    player.fielding_experience[8] = 200;  // his own position keeps it
    player.fielding_experience[7] = 100;  // played last year: kept
    player.fielding_experience[3] = 100;  // not for years: fades
    player.fielding_experience[5] = 4;    // fades to nothing, not to 2
    // In 2030 a position counts as recent from 2029 on, so last year's line protects position 7
    // and the line from 2027 does not protect position 3.
    add_fielding_line(YEAR - 1, 7);
    add_fielding_line(YEAR - 3, 3);
    for (int week = 0; week < 200; ++week)
        develop_fielding_and_running();
    EXPECT_EQ(player.fielding_experience[8], 200);
    EXPECT_EQ(player.fielding_experience[7], 100);
    EXPECT_EQ(player.fielding_experience[3], 0);
    EXPECT_EQ(player.fielding_experience[5], 0);
}

// Walks through the roster rules that decide who forgets. The unplayed position 3 starts each case
// at 100, and any drop below that counts as fading.
TEST_F(BodyDevelopment, OnlyAPlayerWhoPlaysOrHasNowhereElseToPlayForgetsAPosition)
{
    player.age = 30;
    player.date_of_birth.set_date(6, YEAR - 30, 15);
    player.id = 7;
    auto* team = new TEAM("Team", "T", "Nick");
    database->add_team(team);
    struct CASE {
        int roster;  // 0 none
        int32_t parent, affiliate;
        bool accelerated;
        bool fades;
    };
    const CASE cases[] = {
        {0, 0, 0, false, false},                    // a lone club's reserve
        {ROSTER_ACTIVE, 0, 0, false, true},         // a lone club's regular
        {0, 0, 9, false, true},                     // an organisation has room elsewhere
        {0, 3, 0, false, true},                     // an affiliate's player
        {0, 3, 0, true, false},                     // in season: only the active roster
        {ROSTER_ACTIVE, 3, 0, true, true},
        {ROSTER_INTERNATIONAL, 0, 9, false, false}, // the international complex
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(testing::Message() << c.roster << " " << c.parent << " " << c.affiliate << " " << c.accelerated);
        // Empties every list first, so the place given in an earlier case cannot decide the next
        // one.
        for (auto& list : team->rosters.edit_all())
            for (int32_t& slot : list)
                slot = 0;
        if (c.roster != 0)
            team->rosters.set(c.roster, 0, player.id);
        // Only whether the parent is 0 matters to the rule, so no team numbered 3 is needed.
        team->parent_team_id = c.parent;
        team->affiliates[0] = c.affiliate;
        player.team_id = team->team_id;
        development_context.accelerated_development = c.accelerated;
        player.fielding_experience[3] = 100;
        // A player who may forget does so in at least half the weeks, so going 20 weeks without a
        // loss has a chance of about one in a million.
        for (int week = 0; week < 20; ++week)
            develop_fielding_and_running();
        EXPECT_EQ(player.fielding_experience[3] < 100, c.fades);
    }
}

// At 17 he is below every growth limit, and at 23 he is past the highest one for fielding, 22.
TEST_F(BodyDevelopment, YoungFieldingGrowsUntilTheSeedAgeAndStopsAt200)
{
    player.age = 17;
    player.date_of_birth.set_date(6, YEAR - 17, 15);
    // This gives (15 + 10) / 2 = 12, so the outfield range grows in 11 draws of 50 and the infield
    // arm in 11 of 100.
    development_context.growth_rate = 15;
    FIELDING_RATINGS& f = player.internal_fielding_ratings;
    f.outfield_range = 50;
    // One growth step from 199 would add one or two points, so this also tests the cap.
    f.infield_arm = 199;
    add_fielding_line(YEAR, 8);  // recent play everywhere: nothing fades
    add_fielding_line(YEAR, 3);
    for (int week = 0; week < 200; ++week)
        develop_fielding_and_running();
    EXPECT_GT(f.outfield_range, 50);
    EXPECT_EQ(f.infield_arm, 200);
    player.age = 23;
    player.date_of_birth.set_date(6, YEAR - 23, 15);
    const uint8_t range = f.outfield_range;
    for (int week = 0; week < 200; ++week)
        develop_fielding_and_running();
    EXPECT_EQ(f.outfield_range, range);
}

// ---- Running decline ----------------------------------------------------------

TEST_F(BodyDevelopment, TheRunningDeclineNeverTakesRangeTo35OrBelow)
{
    // Set high so that 500 weeks are enough to run the speed down from 200 to the point where the
    // decline stops.
    settings().batter_aging_speed = 1000.0;
    player.age = 40;
    player.internal_running_ratings.speed = 200;
    player.internal_running_ratings.stealing = 250;
    player.triples_share = 0.1;
    FIELDING_RATINGS& f = player.internal_fielding_ratings;
    f.outfield_range = 60;
    // One above the limit: losing even a single point would give 35, so this range must stay as it
    // is.
    f.infield_range = 36;
    for (int week = 0; week < 500; ++week)
        apply_running_decline(false);
    EXPECT_GT(f.outfield_range, 35);
    EXPECT_LE(f.outfield_range, 40);
    EXPECT_EQ(f.infield_range, 36);
    // The decline returns early once speed is below 3, and a loss never takes it under 1.
    EXPECT_LT(player.internal_running_ratings.speed, 3);
    EXPECT_GE(player.internal_running_ratings.speed, 1);
    EXPECT_LT(player.internal_running_ratings.stealing, 250);
    // Each loss takes 5 percent while the share is above 0.025, so it ends between 0.02375 and
    // 0.025, which the tolerance covers.
    EXPECT_NEAR(player.triples_share, 0.025, 0.0015);
}

// Without the injury flag no draw may pass at this setting. With it a failed draw still applies on
// a coin flip, and at speed 100 the step is at least 1, so 20 weeks all but surely show a loss.
TEST_F(BodyDevelopment, AnInjuryMayStillCostSpeedWhenTheAgingSpeedIsZero)
{
    settings().batter_aging_speed = 0.0;
    player.age = 30;
    for (bool injury : {false, true}) {
        player.internal_running_ratings.speed = 100;
        for (int week = 0; week < 20; ++week)
            apply_running_decline(injury);
        EXPECT_EQ(player.internal_running_ratings.speed < 100, injury);
    }
}

// ---- Talents and tendencies ---------------------------------------------------

TEST_F(BodyDevelopment, TalentsMoveTowardsTheTruePotentials)
{
    // Some 450 passes over 300 weeks leave ample room for the 30 points to be covered. A talent
    // that has reached its potential stops moving, which is why the checks ask for exact values.
    development_context.accelerated_development = true;  // one or two passes a week
    player.internal_batting_ratings_talent.babip = 50;
    player.true_potential_batting.babip = 80;
    player.internal_batting_ratings_talent.power = 150;
    player.true_potential_batting.power = 120;
    player.internal_pitching_ratings_pitches_talent.slider = 40;
    player.true_potential_pitches.slider = 60;
    for (int week = 0; week < 300; ++week)
        develop_talents_and_tendencies();
    EXPECT_EQ(player.internal_batting_ratings_talent.babip, 80);
    EXPECT_EQ(player.internal_batting_ratings_talent.power, 120);
    EXPECT_EQ(player.internal_pitching_ratings_pitches_talent.slider, 60);
}

// Accelerated development gives at least one pass in every call, so the first healthy week already
// takes the values back. While he is injured the passes run too, but leave them alone.
TEST_F(BodyDevelopment, StaminaAndVelocitySetAsideByAnInjuryWaitForHealth)
{
    development_context.accelerated_development = true;
    PITCHING_MISC_RATINGS& m = player.internal_pitching_ratings_misc;
    m.stamina = 150;
    m.velocity = 16;
    m.pending_stamina = 105;
    m.pending_velocity = 15;
    player.injury_is_injured = 1;
    for (int week = 0; week < 20; ++week)
        develop_talents_and_tendencies();
    EXPECT_EQ(m.pending_stamina, 105);
    EXPECT_EQ(m.velocity, 16);
    player.injury_is_injured = 0;
    for (int week = 0; week < 20; ++week)
        develop_talents_and_tendencies();
    EXPECT_EQ(m.pending_stamina, 0);
    EXPECT_EQ(m.pending_velocity, 0);
    EXPECT_EQ(m.velocity, 15);
    EXPECT_NEAR(m.stamina, 105, 2);
}

TEST_F(BodyDevelopment, OnlyASettledRelieverDropsAWeakPitch)
{
    LEAGUE league;
    league.avg_rating_stuff = 120;  // weak: below 20
    // Both pointers are needed: the top league opens the rule, and the development league supplies
    // the average that sets the weak limit.
    development_context.development_league = &league;
    development_context.development_top_league = &league;
    player.position = 1;
    player.age = 30;
    // 61 is just above 60, so the chance is nearly 6 percent a week, and 400 weeks without a drop
    // are all but impossible.
    player.seed4 = 61;  // the one-in-twenty chance applies
    struct CASE {
        uint8_t role;
        uint8_t games, starts;
        bool drops;
    };
    const CASE cases[] = {
        {12, 11, 0, true},
        {12, 10, 0, false},
        {12, 30, 1, false},
        {11, 30, 0, false},  // a starter keeps it
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.role) << " " << int(c.games) << " " << int(c.starts));
        player.role = c.role;
        // Clears the line of the case before, whose games and starts would be added to this one.
        player.pitching_lines.clear();
        add_pitching_line(YEAR, c.games, c.starts);
        PITCH_RATINGS& p = player.internal_pitching_ratings_pitches;
        p = PITCH_RATINGS();
        p.fastball = 100;
        p.curveball = 80;
        // The only pitch under the limit of 20, and the third one, since a player with two or
        // fewer never drops any.
        p.changeup = 15;
        // With talent and potential equal to the ratings, convergence has nothing to move, so only
        // a drop can change them.
        player.true_potential_pitches = p;
        player.internal_pitching_ratings_pitches_talent = p;
        for (int week = 0; week < 400; ++week)
            develop_talents_and_tendencies();
        EXPECT_EQ(p.changeup == 0, c.drops);
        EXPECT_EQ(player.true_potential_pitches.changeup == 0, c.drops);
        EXPECT_EQ(p.fastball, 100);
    }
}

// A tendency is drawn about 40 times in 20000 weeks, enough to push it against its bounds.
TEST_F(BodyDevelopment, TendenciesDriftOnlyWithinTheirBoundsAndSplitsFollow)
{
    development_context.pitching_active = true;
    player.position = 1;
    PITCHING_RATINGS& o = player.internal_pitching_ratings_overall;
    o.balk = 3;
    o.wild_pitch = 3;
    o.hp = 5;
    // The splits are copied from the overall value only when a draw passes, so they have to start
    // equal for the check to hold from the first week.
    player.internal_pitching_ratings_vsl = player.internal_pitching_ratings_vsr = o;
    player.internal_pitching_ratings_misc.ground_fly = 55;
    player.internal_pitching_ratings_misc.stamina = 100;
    for (int week = 0; week < 20000; ++week) {
        develop_talents_and_tendencies();
        // ASSERT ends the test at the first breach instead of reporting it again for thousands of
        // weeks.
        ASSERT_GE(o.balk, 1);
        ASSERT_LE(o.balk, 6);
        ASSERT_GE(o.wild_pitch, 2);
        ASSERT_LE(o.wild_pitch, 6);
        ASSERT_GE(player.internal_pitching_ratings_misc.ground_fly, 34);
        ASSERT_LE(player.internal_pitching_ratings_misc.ground_fly, 76);
        ASSERT_EQ(player.internal_pitching_ratings_vsl.balk, o.balk);
        ASSERT_EQ(player.internal_pitching_ratings_vsr.wild_pitch, o.wild_pitch);
    }
}

// The first number after a fresh seed is known, so any draw made by the four calls would shift the
// sequence and show up in the last comparison.
TEST_F(BodyDevelopment, WithoutAPlayerNothingIsDrawn)
{
    duva_srand(31);
    const int32_t expected = duva_rand();
    duva_srand(31);
    development_context.development_player = nullptr;
    develop_height_and_weight();
    develop_fielding_and_running();
    apply_running_decline(true);
    develop_talents_and_tendencies();
    EXPECT_EQ(duva_rand(), expected);
}

}  // namespace
