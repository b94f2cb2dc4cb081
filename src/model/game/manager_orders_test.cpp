/*
 * Checks the computer manager's decisions on defence and offence by setting up one game state at a
 * time and comparing the intent, positioning or yes/no answer that comes back. The fixture builds
 * on HandlerTest, attaches a league with fixed averages and changes shared engine percentages,
 * which it puts back afterwards. Table-driven tests write the fields a rule reads, load a fresh
 * script of draws where chance is involved, and then call the chooser. The tests treat side 0 as
 * the side at bat unless home_bats() swaps the roles.
 */
#include <gtest/gtest.h>

#include <vector>

#include "model/game/engine_settings.h"
#include "model/league/league.h"
#include "model/play/handler_test_support.h"

namespace {

// Every draw returns its lowest value: any rule whose chance is above 0
// fires, so a test sees whether a rule was reachable at all.
std::vector<int32_t> lowest_draws()
{
    return std::vector<int32_t>(64, 0);
}

class ManagerOrders : public HandlerTest {
protected:
    // The base SetUp runs first because the lines after it write into the game it provides. Both
    // percentages are saved before a test can change them, since engine_settings outlives the
    // fixture and a leftover value would reach later tests.
    void SetUp() override
    {
        HandlerTest::SetUp();
        saved_bunting = engine_settings.percent[GAME_BUNTING_SUCCESS];
        saved_pickoffs = engine_settings.percent[GAME_PICKOFF_FREQUENCY];
        engine_settings.percent[GAME_PICKOFF_FREQUENCY] = 100;
        // League averages no batter reaches keep the hit-and-run out of the
        // way of the rule under test.
        league.avg_rating_contact = 250;
        league.avg_rating_strikeouts = 250;
        league.avg_rating_power = 250;
        game->league = &league;
        // Fixes the arm of the home catcher, found by his listed lineup position, so that steal
        // results do not depend on the rating he came with.
        for (int spot = 0; spot < TEAM_LINEUP_SPOTS; ++spot)
            if (game->teams[1]->game_lineup[spot].position == 2)
                game->lineup_player(1, spot)->internal_fielding_ratings.catcher_arm = 100;
    }

    // Undoes the fixture in a form that can run between cases as well as at the end. Batting lines
    // are detached because a test may point one at a local variable, and a failed assertion could
    // leave that pointer behind.
    void TearDown() override
    {
        engine_settings.percent[GAME_BUNTING_SUCCESS] = saved_bunting;
        engine_settings.percent[GAME_PICKOFF_FREQUENCY] = saved_pickoffs;
        for (int side = 0; side < 2; ++side)
            for (int spot = 0; spot < TEAM_LINEUP_SPOTS; ++spot)
                if (PLAYER* player = game->lineup_player(side, spot))
                    player->game_block.game_batting_line = nullptr;
        // The league is a member of this fixture, so the game lets go of it before the base class
        // tears the game down.
        game->league = nullptr;
        HandlerTest::TearDown();
    }

    // The home side at bat, the visitors' starter on the mound.
    void home_bats()
    {
        game->batting_side = 1;
        game->fielding_side = 0;
        game->pitcher = game->side_pitcher[0];
        game->batter = game->lineup_player(1, 0);
    }

    // A player of the batting side who is not in its lineup.
    PLAYER* bench_player(int side, bool pitcher)
    {
        // Walks the roster in order and returns the first match, so repeated calls give the same
        // player. The side's current pitcher is excluded separately, as he need not appear in the
        // batting lineup. The result is null when nobody fits, which is why callers assert on it
        // first.
        TEAM* team = game->teams[side];
        for (int32_t i = 0; i < team->game_roster_list.count; ++i) {
            PLAYER* player = static_cast<PLAYER*>(team->game_roster_list.get(i));
            if ((player->position == 1) == pitcher && !team->is_in_game_lineup(player->id)
                && player != game->side_pitcher[side])
                return player;
        }
        return nullptr;
    }

    LEAGUE league;
    int32_t saved_bunting = 0;
    int32_t saved_pickoffs = 0;
};

// The walk is expected from the ninth inning on with fewer than two out, whatever the count: 0-0
// and 3-2 both give it. Changing only the outs to two, the half inning or the inning to the eighth
// takes it away.
TEST_F(ManagerOrders, TiedBottomNinthWalksTheBatterAtAnyCountWithFirstOpen)
{
    struct CASE {
        bool home_bats;
        int innings, balls, strikes, outs;
        bool walk;
    };
    const CASE cases[] = {
        {true, 9, 0, 0, 0, true},   {true, 9, 0, 2, 1, true},  {true, 12, 3, 2, 0, true},
        {true, 9, 1, 2, 1, true},   {true, 9, 0, 2, 2, false},  // two out: the count rules decide
        {false, 9, 0, 2, 0, false},                             // the visitors' half
        {true, 8, 0, 2, 0, false},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(testing::Message() << c.home_bats << " inning " << c.innings << " " << c.balls << "-"
                                        << c.strikes << " outs " << c.outs);
        if (c.home_bats)
            home_bats();
        scheduled->innings = c.innings;
        game->balls = c.balls;
        game->strikes = c.strikes;
        game->outs = c.outs;
        // Index 2 is third base. Index 0 is not filled, which leaves first base open for the walk.
        game->runner[2] = game->lineup_player(game->batting_side, 5);
        EXPECT_EQ(game->wants_intentional_walk(), c.walk);
        if (c.walk) {
            // Draws are scripted only for the cases that go on to the full defence choice; the
            // others stop at the predicate.
            script(lowest_draws());
            game->ai_choose_defence_intent();
            EXPECT_EQ(game->defence_intent, DEFENCE_INTENTIONAL_WALK);
        }
        // home_bats() swaps sides and pitcher, so each case starts from a rebuilt game. Ending on
        // SetUp leaves a live fixture for the TearDown that the framework runs after the test.
        TearDown();
        SetUp();
    }
}

TEST_F(ManagerOrders, TwoHomeRunsArePitchedAroundWithTheBasesEmptyUnlessNever)
{
    struct CASE {
        int32_t setting;
        int32_t home_runs;
        bool around;
    };
    // The pairs mark both edges: -4 still pitches around a hot batter while -5 never does, and one
    // home run is not enough at a neutral setting.
    const CASE cases[] = {{0, 2, true}, {-4, 3, true}, {-5, 2, false}, {0, 1, false}};
    for (const CASE& c : cases) {
        SCOPED_TRACE(testing::Message() << "setting " << c.setting << " home runs " << c.home_runs);
        // The setting goes to side 1, the side in the field, because pitching around is the
        // defence's decision.
        game->teams[1]->strategy[0][0][STRATEGY_PITCH_AROUND] = c.setting;
        BASIC_BATTING_STATS line;
        line.hr = c.home_runs;
        game->batter->game_block.game_batting_line = &line;
        EXPECT_EQ(game->wants_pitch_around(), c.around);
        script(lowest_draws());
        game->ai_choose_defence_intent();
        EXPECT_EQ(game->defence_intent, c.around ? DEFENCE_PITCH_AROUND : DEFENCE_PITCH);
        // The stats object lives for one pass of the loop, so the pointer must be dropped before
        // it goes out of scope.
        game->batter->game_block.game_batting_line = nullptr;
    }
}

TEST_F(ManagerOrders, SlowPitcherOnFirstIsNeitherPickedOffNorSentToSecond)
{
    // At 1 percent the bunt is ruled out, as the bunting test below shows, so it cannot take the
    // place of the steal.
    engine_settings.percent[GAME_BUNTING_SUCCESS] = 1;
    PLAYER* runner = bench_player(0, true);
    ASSERT_NE(runner, nullptr);
    runner->internal_running_ratings.speed = 90;
    runner->internal_running_ratings.stealing = 200;
    game->runner[0] = runner;
    struct CASE {
        int listed_position;
        int32_t defence;
        int32_t offence;
    };
    // The same legs on a first baseman draw the throw and the steal.
    const CASE cases[] = {{1, DEFENCE_PITCH, OFFENCE_SWING_AWAY}, {3, DEFENCE_THROW_TO_FIRST, OFFENCE_STEAL_SECOND}};
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.listed_position);
        runner->position = static_cast<uint8_t>(c.listed_position);
        script(lowest_draws());
        game->ai_choose_defence_intent();
        EXPECT_EQ(game->defence_intent, c.defence);
        // The defence choice has used up draws, so the script is loaded again; otherwise the
        // offence result would depend on how many were taken.
        script(lowest_draws());
        game->ai_choose_offence_intent();
        EXPECT_EQ(game->offence_intent, c.offence);
    }
    // The loop changed a roster player in place, so his listed position is put back.
    runner->position = 1;
}

TEST_F(ManagerOrders, AStealOfSecondFollowsTheCountTheScoreAndTheRunnerOnThird)
{
    engine_settings.percent[GAME_BUNTING_SUCCESS] = 1;
    PLAYER* runner = bench_player(0, false);
    ASSERT_NE(runner, nullptr);
    runner->internal_running_ratings.speed = 150;
    runner->internal_running_ratings.stealing = 150;
    struct CASE {
        const char* name;
        int innings, away_runs, home_runs, balls, strikes;
        bool runner_on_third;
        int32_t intent;
    };
    const CASE cases[] = {
        {"early count", 1, 0, 0, 0, 0, false, OFFENCE_STEAL_SECOND},
        {"two strikes: run and hit", 1, 0, 0, 1, 2, false, OFFENCE_RUN_AND_HIT},
        {"two strikes, runner on third: send", 1, 0, 0, 1, 2, true, OFFENCE_SEND_FORCED},
        {"3-0: take", 1, 0, 0, 3, 0, false, OFFENCE_SWING_AWAY},
        {"late, down by one", 8, 2, 3, 0, 0, false, OFFENCE_SWING_AWAY},
        {"late, down by two: more than the runners", 8, 1, 3, 0, 0, false, OFFENCE_SWING_AWAY},
        {"late, ahead", 8, 3, 1, 0, 0, false, OFFENCE_STEAL_SECOND},
    };
    // Each pass overwrites the innings, score, count and bases, including a null for an empty
    // third base, so nothing carries over from the case before.
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        scheduled->innings = c.innings;
        scheduled->runs[0] = c.away_runs;
        scheduled->runs[1] = c.home_runs;
        game->balls = c.balls;
        game->strikes = c.strikes;
        game->runner[0] = runner;
        game->runner[2] = c.runner_on_third ? game->lineup_player(0, 6) : nullptr;
        if (game->runner[2])
            game->runner[2]->internal_running_ratings.speed = 60;  // stays put
        script(lowest_draws());
        game->ai_choose_offence_intent();
        EXPECT_EQ(game->offence_intent, c.intent);
    }
}

TEST_F(ManagerOrders, NoBuntUnlessBuntingSucceedsAboveOnePercent)
{
    // A weak-hitting pitcher with a runner on first and nobody out: the
    // textbook sacrifice.
    game->batter->game_block.game_position = 1;
    game->batter->internal_batting_ratings_overall.contact = 10;
    game->batter->internal_batting_ratings_misc.bunt_for_hit = 0;
    // The man on deck is made a first baseman, so only the batter counts as a pitcher in this
    // setup.
    game->lineup_player(0, 1)->game_block.game_position = 3;
    PLAYER* runner = bench_player(0, false);
    ASSERT_NE(runner, nullptr);
    // The lowest stealing setting keeps the runner from going, which leaves the bunt or a plain
    // swing as the outcome.
    runner->strategy_stealing = -5;
    game->runner[0] = runner;
    struct CASE {
        int32_t setting;
        int32_t intent;
    };
    // The edge lies between 2 and 1: the chance must be above 1 percent, and 1 itself already
    // means swinging away.
    for (const CASE& c : {CASE{100, OFFENCE_BUNT_FOR_HIT}, CASE{2, OFFENCE_BUNT_FOR_HIT}, CASE{1, OFFENCE_SWING_AWAY},
                          CASE{0, OFFENCE_SWING_AWAY}}) {
        SCOPED_TRACE(c.setting);
        engine_settings.percent[GAME_BUNTING_SUCCESS] = c.setting;
        script(lowest_draws());
        game->ai_choose_offence_intent();
        EXPECT_EQ(game->offence_intent, c.intent);
    }
}

TEST_F(ManagerOrders, FullCountWithTwoOutSendsTheRunnersWhateverTheBases)
{
    PLAYER* a = game->lineup_player(0, 5);
    PLAYER* b = game->lineup_player(0, 6);
    PLAYER* c = game->lineup_player(0, 7);
    // The four layouts run from empty to loaded bases, and even with nobody on the expected intent
    // is the forced send.
    const std::vector<std::vector<PLAYER*>> bases = {
        {nullptr, nullptr, nullptr}, {a, nullptr, nullptr}, {nullptr, nullptr, c}, {a, b, c}};
    for (const auto& on : bases) {
        for (int base = 0; base < 3; ++base)
            game->runner[base] = on[base];
        game->outs = 2;
        game->balls = 3;
        game->strikes = 2;
        set_random_script(nullptr, 0);
        game->ai_choose_offence_intent();
        EXPECT_EQ(game->offence_intent, OFFENCE_SEND_FORCED);
    }
}

TEST_F(ManagerOrders, PullHitterInTheHeartOfTheOrderDrawsTheShiftTowardHisPullSide)
{
    struct CASE {
        int16_t power;
        bool left;
        int32_t infield;
    };
    // 1.75 is the divisor at a neutral setting: 440 / 1.75 rounds to 251.
    const CASE cases[] = {{440, true, 8}, {440, false, 7}, {437, true, 1}};
    league.avg_rating_power = 250;
    scheduled->innings = 6;
    // Order indexes count from zero, so 2 is the third spot; the batter is set to match it.
    game->order_index[0] = 2;
    game->batter = game->lineup_player(0, 2);
    for (const CASE& c : cases) {
        SCOPED_TRACE(testing::Message() << c.power << " " << c.left);
        game->batter->internal_batting_ratings_misc.hitter_type = 2;
        game->batter->internal_batting_ratings_overall.power = c.power;
        game->batter_bats_left = c.left ? 1 : 0;
        game->ai_choose_positioning();
        EXPECT_EQ(game->infield_positioning, c.infield);
        EXPECT_EQ(game->outfield_positioning, 1);
    }
    // Batting second, the same hitter is played straight up.
    game->order_index[0] = 1;
    game->ai_choose_positioning();
    EXPECT_EQ(game->infield_positioning, 1);
}

TEST_F(ManagerOrders, NextBatterIsWeakerComparesAgainstThePitchersHand)
{
    PLAYER* next = game->lineup_player(0, 1);
    next->game_block.game_position = 3;
    // The two ratings point opposite ways: against a right-hander the batter is the better man,
    // against a left-hander the next one is. Changing only the pitcher's hand must therefore flip
    // the answer.
    game->batter->values.offensive_value_vsr = 116;
    game->batter->values.offensive_value_vsl = 50;
    next->values.offensive_value_vsr = 100;
    next->values.offensive_value_vsl = 100;
    game->pitcher->throws = 1;
    EXPECT_TRUE(game->next_batter_is_weaker(0));    // 116 > 115
    EXPECT_FALSE(game->next_batter_is_weaker(-1));  // 116 > 118 fails
    game->pitcher->throws = 2;
    EXPECT_FALSE(game->next_batter_is_weaker(0));
    // The last spot's next batter is the leadoff man.
    game->order_index[0] = 8;
    EXPECT_EQ(game->get_next_batter(0), game->lineup_player(0, 0));
}

}  // namespace
