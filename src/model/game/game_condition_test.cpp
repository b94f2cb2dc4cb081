/*
 * Checks how rust, fatigue, injury, morale, starter grade and the day's form change the rating
 * blocks held by a game. A shared fixture builds a neutral situation in which the factors come to
 * 1, and each test disturbs one or a few inputs, calls the adjustment and compares the ratings.
 * The adjustment scales the blocks in place, so a test that calls it repeatedly puts fresh ratings
 * in before each new case. The morale test alone creates a current database, and it removes it
 * again at its end.
 */
#include <gtest/gtest.h>

#include "model/database/database.h"
#include "model/database/database_test_support.h"
#include "model/game/game.h"
#include "model/player/player.h"
#include "model/player/stat_records.h"
#include "model/season/scheduled_game.h"
#include "model/world/world.h"

namespace {

// A game in its first inning with a starting pitcher on the mound for the
// home side and a batter up; no world, so morale plays no part.
class GameCondition : public ::testing::Test {
protected:
    // Inning 1 shuts out the reliever's bonus, grade 4 avoids the starter's reduction, and a
    // readiness of 100 costs the batter nothing. A test can therefore put a changed rating down to
    // the input it altered.
    void SetUp() override
    {
        scheduled.innings = 1;
        game.scheduled_game = &scheduled;
        game.pitcher = &pitcher;
        game.batter = &batter;
        game.side_pitcher[1] = &pitcher;
        game.side_starting_pitcher[1] = &pitcher;
        pitcher.game_block.game_stamina = 100;
        pitcher.game_block.game_starter_grade = 4;
        batter.game_block.game_readiness = 100;
        // Form numbers summing to 2 leave the batter's day neutral.
        pitcher.seed4 = 1;
        batter.seed4 = 1;
        // The first three pitching values are stuff, control and movement. In the batting block
        // the fourth value is strikeouts and the seventh is power, the two that the batter's
        // adjustment touches.
        game.pitcher_ratings = PITCHING_RATINGS{100, 100, 100, 5, 5, 5};
        game.batter_ratings = BATTING_RATINGS{100, 100, 100, 100, 5, 100, 100};
    }

    // The first pitcher stays in side_starting_pitcher, so the man brought in is not taken for a
    // starter and reaches the bonus branch. The seed byte goes into the slot of seed_list from
    // which the expected bonuses are drawn.
    void bring_in_reliever(int grade, int seed_byte)
    {
        reliever.game_block.game_starter_grade = grade;
        reliever.seed_list[9] = seed_byte;
        game.pitcher = &reliever;
        game.side_pitcher[1] = &reliever;
    }

    SCHEDULED_GAME scheduled;
    PLAYER pitcher;
    PLAYER reliever;
    PLAYER batter;
    GAME game;
};

TEST_F(GameCondition, ARestedHealthyPitcherKeepsHisRatings)
{
    game.adjust_pitcher_ratings_for_condition();
    EXPECT_EQ(game.pitcher_ratings.stuff, 100);
    EXPECT_EQ(game.pitcher_ratings.control, 100);
    EXPECT_EQ(game.pitcher_ratings.movement, 100);
}

struct PITCHER_CASE {
    const char* what;
    int rust;
    int pitches;
    int injury_effect;
    int expected_stuff;
};

// The factor is built by subtraction before it is applied once. 135 pitches against a stamina of
// 100 give 1 - 35 / 50 = 0.3; 400 pitches would give -5 and stop at 0.3. An injury of 20 then
// leaves 0.1, which the second floor lifts to 0.2. Rust 10 with injury 5 gives 1 - 0.1 - 0.05 =
// 0.85.
TEST_F(GameCondition, RustFatigueAndInjuryScaleStuffAndControl)
{
    const PITCHER_CASE cases[] = {
        {"rust 20", 20, 0, 0, 80},
        {"35 pitches over the budget works at 30 percent", 0, 135, 0, 30},
        {"far over the budget is still 30 percent", 0, 400, 0, 30},
        {"at the budget nothing is lost", 0, 100, 0, 100},
        {"day-to-day injury of 15", 0, 0, 15, 85},
        {"fatigue floor, then the injury, floored at 20 percent", 0, 400, 20, 20},
        {"rust and injury together", 10, 0, 5, 85},
    };
    for (const PITCHER_CASE& c : cases) {
        pitcher.rust = static_cast<int16_t>(c.rust);
        pitcher.game_block.game_pitch_count = static_cast<int16_t>(c.pitches);
        pitcher.injury_is_injured = c.injury_effect > 0;
        pitcher.dtd_injury_effect = static_cast<int16_t>(c.injury_effect);
        // Without fresh ratings the next case would scale the result of the one before it.
        game.pitcher_ratings = PITCHING_RATINGS{100, 100, 100, 5, 5, 5};
        game.adjust_pitcher_ratings_for_condition();
        EXPECT_EQ(game.pitcher_ratings.stuff, c.expected_stuff) << c.what;
        EXPECT_EQ(game.pitcher_ratings.control, c.expected_stuff) << c.what;
        // Movement is outside the condition factor, and a grade 4 starter gets no reduction from
        // his grade either.
        EXPECT_EQ(game.pitcher_ratings.movement, 100) << c.what;
    }
}

// The effect is subtracted only while the injured flag is set, so a leftover number on a fit
// player has no weight.
TEST_F(GameCondition, AnEffectWithoutAnInjuryCountsNothing)
{
    pitcher.dtd_injury_effect = 30;
    game.adjust_pitcher_ratings_for_condition();
    EXPECT_EQ(game.pitcher_ratings.stuff, 100);
}

TEST_F(GameCondition, AScaledRatingReachingTheCapStaysAsItWas)
{
    pitcher.rust = -10;  // h = 1.1
    game.pitcher_ratings = PITCHING_RATINGS{230, 220, 100, 5, 5, 5};
    game.adjust_pitcher_ratings_for_condition();
    EXPECT_EQ(game.pitcher_ratings.stuff, 230);    // 253 would pass the cap
    EXPECT_EQ(game.pitcher_ratings.control, 242);  // 242 is below it
}

// The pitcher is rested, so only the grade acts: grade 1 gives 0.6 + 0.1 = 0.7, turning stuff 100
// into 70 and movement 50 into 35. Control takes no part in the grade step.
TEST_F(GameCondition, AStarterIsScaledByHisGrade)
{
    const struct {
        int grade;
        int stuff, movement;
    } cases[] = {{0, 60, 30}, {1, 70, 35}, {2, 80, 40}, {3, 90, 45}, {4, 100, 50}};
    for (const auto& c : cases) {
        pitcher.game_block.game_starter_grade = c.grade;
        game.pitcher_ratings = PITCHING_RATINGS{100, 100, 50, 5, 5, 5};
        game.adjust_pitcher_ratings_for_condition();
        EXPECT_EQ(game.pitcher_ratings.stuff, c.stuff) << c.grade;
        EXPECT_EQ(game.pitcher_ratings.movement, c.movement) << c.grade;
        EXPECT_EQ(game.pitcher_ratings.control, 100) << c.grade;
    }
}

TEST_F(GameCondition, AStrongRelieverInAShortOutingGetsHisSeedBonus)
{
    // The bonus needs an inning past the third, so 4 is the earliest that lets the cases through.
    scheduled.innings = 4;
    const struct {
        const char* what;
        int grade, seed, innings_played;
        int stuff, movement;
    } cases[] = {
        {"grade 4: 1 + 0.01 x 50, stuff capped at 250", 4, 50, 0, 250, 150},
        {"grade 3 above 9: 1 + 0.005 x 10", 3, 10, 0, 210, 105},
        {"grade 3 with 9: nothing", 3, 9, 0, 200, 100},
        {"grade 2: nothing", 2, 200, 0, 200, 100},
        {"three innings pitched: nothing", 4, 50, 3, 200, 100},
    };
    BASIC_PITCHING_STATS line;
    reliever.game_block.game_pitching_line = &line;
    for (const auto& c : cases) {
        bring_in_reliever(c.grade, c.seed);
        line.ip = static_cast<int16_t>(c.innings_played);
        game.pitcher_ratings = PITCHING_RATINGS{200, 100, 100, 5, 5, 5};
        game.adjust_pitcher_ratings_for_condition();
        EXPECT_EQ(game.pitcher_ratings.stuff, c.stuff) << c.what;
        EXPECT_EQ(game.pitcher_ratings.movement, c.movement) << c.what;
    }
    // The line is local to this test while the reliever belongs to the fixture and outlives it, so
    // the pointer is dropped before the line goes.
    reliever.game_block.game_pitching_line = nullptr;
}

// Inning 3 is the last one refused. Seed 50 at grade 4 would otherwise lift stuff from 200 to the
// cap of 250.
TEST_F(GameCondition, NoRelieverBonusBeforeTheFourthInning)
{
    scheduled.innings = 3;
    bring_in_reliever(4, 50);
    game.pitcher_ratings = PITCHING_RATINGS{200, 100, 100, 5, 5, 5};
    game.adjust_pitcher_ratings_for_condition();
    EXPECT_EQ(game.pitcher_ratings.stuff, 200);
}

TEST_F(GameCondition, TheBattersDayFormComesFromBothFormNumbers)
{
    const struct {
        int pitcher_form, batter_form;
        int strikeouts;  // and power, from 100 each
    } cases[] = {
        {1, 1, 100},   // 2: neutral
        {3, 3, 90},    // 6 mod 5 = 1
        {9, 9, 80},    // 18 mod 17 = 1
        {5, 5, 110},   // 10 mod 5 = 0
        {17, 17, 120}, // 34 mod 17 = 0
        {11, 0, 90},   // 11 mod 5 = 1 wins over nothing else
        {35, 0, 80},   // 35: mod 17 = 1 comes before mod 5 = 0
    };
    for (const auto& c : cases) {
        pitcher.seed4 = c.pitcher_form;
        batter.seed4 = c.batter_form;
        game.batter_ratings = BATTING_RATINGS{100, 100, 100, 100, 5, 100, 100};
        game.adjust_batter_ratings_for_condition();
        EXPECT_EQ(game.batter_ratings.strikeouts, c.strikeouts) << c.pitcher_form << "+" << c.batter_form;
        EXPECT_EQ(game.batter_ratings.power, c.strikeouts) << c.pitcher_form << "+" << c.batter_form;
        // The day's form reaches only strikeouts and power, so contact has to stay put in each
        // case.
        EXPECT_EQ(game.batter_ratings.contact, 100);
    }
}

// The losses add up instead of multiplying: 1 - 20 / 200 - 10 / 100 = 0.8.
TEST_F(GameCondition, ReadinessRustAndInjuryLowerTheBatter)
{
    batter.game_block.game_readiness = 70;  // -0.1
    batter.rust = 10;                       // -0.1
    game.adjust_batter_ratings_for_condition();
    EXPECT_EQ(game.batter_ratings.strikeouts, 80);
    EXPECT_EQ(game.batter_ratings.power, 80);

    batter.injury_is_injured = 1;
    batter.dtd_injury_effect = 90;
    // Readiness and rust are still in force here. With the injury the form is 0.8 - 0.9 = -0.1,
    // which the floor raises to 0.2.
    game.batter_ratings = BATTING_RATINGS{100, 100, 100, 100, 5, 100, 100};
    game.adjust_batter_ratings_for_condition();
    EXPECT_EQ(game.batter_ratings.strikeouts, 20);  // floored at 20 percent
}

TEST_F(GameCondition, ABattersPowerAboveTheCapKeepsItsValue)
{
    pitcher.seed4 = 17;
    batter.seed4 = 17;  // 1.2
    // The form numbers add up to 34, a multiple of 17 but not of 5. Strikeouts go from 200 to 240,
    // under the cap; power would go from 300 to 360 and is left alone, even though it starts above
    // the cap.
    game.batter_ratings = BATTING_RATINGS{100, 100, 100, 200, 5, 100, 300};
    game.adjust_batter_ratings_for_condition();
    EXPECT_EQ(game.batter_ratings.strikeouts, 240);
    EXPECT_EQ(game.batter_ratings.power, 300);
}

TEST_F(GameCondition, MoraleCountsOnlyWithTheWorldsMoraleSystem)
{
    DATABASE* database = make_current_test_database("GameCondition.lg");
    pitcher.morale = 500;  // morale 100: h = 1 + 100 / 2000
    database->world->settings.morale_system = 1;
    game.adjust_pitcher_ratings_for_condition();
    EXPECT_EQ(game.pitcher_ratings.stuff, 105);

    pitcher.morale = -300;  // morale 20: h = 1 - 30 / 1500
    game.pitcher_ratings = PITCHING_RATINGS{100, 100, 100, 5, 5, 5};
    game.adjust_pitcher_ratings_for_condition();
    EXPECT_EQ(game.pitcher_ratings.stuff, 98);

    // The low morale stays on the pitcher, so an unchanged 100 shows that the switch alone turns
    // the effect off.
    database->world->settings.morale_system = 0;
    game.pitcher_ratings = PITCHING_RATINGS{100, 100, 100, 5, 5, 5};
    game.adjust_pitcher_ratings_for_condition();
    EXPECT_EQ(game.pitcher_ratings.stuff, 100);
    // Clearing the global pointer first means nothing can reach the database through it once it is
    // deleted.
    current_database = nullptr;
    delete database;
}

// The batter is still set. His adjustment also needs the pitcher, whose form number is half of the
// day's sum, so it leaves the ratings alone.
TEST_F(GameCondition, NoPlayersNoChange)
{
    game.pitcher = nullptr;
    game.adjust_pitcher_ratings_for_condition();
    game.adjust_batter_ratings_for_condition();
    EXPECT_EQ(game.pitcher_ratings.stuff, 100);
    EXPECT_EQ(game.batter_ratings.strikeouts, 100);
}

}  // namespace
