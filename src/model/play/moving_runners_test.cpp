/*
 * Checks how runners move, who scores and who stays once the home side has won. The fixture starts
 * in the last of the ninth with no runs on either side, so the first runner home wins the game.
 * Tests place runners, call move_runner or advance_forced_runners, then compare the bases and the
 * scored runners by address.
 */
#include <gtest/gtest.h>

#include "model/game/game.h"
#include "model/player/player.h"
#include "model/season/scheduled_game.h"

namespace {

// A game in a chosen inning and score with three runners at hand; no
// database is needed to move runners.
class MovingRunners : public ::testing::Test {
protected:
    void SetUp() override
    {
        game.scheduled_game = &scheduled;
        scheduled.innings = 9;
        game.batting_side = 1;
        game.fielding_side = 0;
    }

    // Sets all three bases, so nobody is left over from an earlier move, and each base has its own
    // player to show who went where.
    void place(bool first, bool second, bool third)
    {
        game.runner[0] = first ? &on_first : nullptr;
        game.runner[1] = second ? &on_second : nullptr;
        game.runner[2] = third ? &on_third : nullptr;
    }

    // Declared before the game that points to it, so it is destroyed after it.
    SCHEDULED_GAME scheduled;
    GAME game;
    PLAYER on_first, on_second, on_third, batter;
};

TEST_F(MovingRunners, TiedBottomNinthSecondAndThirdOnlyTheWinningRunScores)
{
    place(false, true, true);
    game.move_runner(2, 1, false);
    ASSERT_EQ(game.scored_runner_count, 1);
    EXPECT_EQ(game.scored_runners[0], &on_third);
    // The margin is now 0 - 0 - 1 = -1, below zero, so the call returns before it touches a base.
    game.move_runner(1, 1, false);  // the game is already won
    EXPECT_EQ(game.runner[1], &on_second);
    EXPECT_EQ(game.runner[2], nullptr);
    EXPECT_EQ(game.scored_runner_count, 1);
}

TEST_F(MovingRunners, TiedBottomNinthBasesLoadedWalkForcesOneRunIn)
{
    place(true, true, true);
    game.batter = &batter;
    // Each runner passes the walk-off test before the one ahead of him is moved. All three tests
    // see a margin of 0, so the run from third does not stop the two behind him.
    game.advance_forced_runners();
    ASSERT_EQ(game.scored_runner_count, 1);
    EXPECT_EQ(game.scored_runners[0], &on_third);
    EXPECT_EQ(game.runner[2], &on_second);
    EXPECT_EQ(game.runner[1], &on_first);
    EXPECT_EQ(game.runner[0], &batter);
}

TEST_F(MovingRunners, MovesByTheTable)
{
    scheduled.innings = 3;  // no walk-off can stop anyone
    struct CASE {
        bool first, second, third;
        int from, bases;
        // Who stands on first, second and third afterwards. In the row with full bases and a move
        // of two, third and second come home before the man from first takes third.
        PLAYER* after[3];
        int scored;
    };
    const CASE cases[] = {
        {true, false, false, 0, 2, {nullptr, nullptr, &on_first}, 0},
        {true, false, false, 0, 1, {nullptr, &on_first, nullptr}, 0},
        {true, true, false, 0, 1, {nullptr, &on_first, &on_second}, 0},
        {true, false, true, 0, 1, {nullptr, &on_first, &on_third}, 0},  // third not forced
        {true, true, true, 0, 2, {nullptr, nullptr, &on_first}, 2},
        {true, true, true, 0, 3, {nullptr, nullptr, nullptr}, 3},
        {false, true, false, 1, 2, {nullptr, nullptr, nullptr}, 1},
        {false, true, true, 1, 1, {nullptr, nullptr, &on_second}, 1},
        {false, false, true, 2, 3, {nullptr, nullptr, nullptr}, 1},
        {false, true, false, 1, 3, {nullptr, &on_second, nullptr}, 0},  // outside the table
        {true, false, false, 0, 4, {&on_first, nullptr, nullptr}, 0},
        {false, false, false, 0, 1, {nullptr, nullptr, nullptr}, 0},
    };
    for (const CASE& c : cases) {
        place(c.first, c.second, c.third);
        // Moves only ever add to the count, so each case starts it afresh.
        game.scored_runner_count = 0;
        game.move_runner(c.from, c.bases, true);
        for (int base = 0; base < 3; ++base)
            EXPECT_EQ(game.runner[base], c.after[base]) << "from " << c.from << " by " << c.bases << " base " << base;
        EXPECT_EQ(game.scored_runner_count, c.scored) << "from " << c.from << " by " << c.bases;
    }
}

TEST_F(MovingRunners, NothingMovesAfterTheThirdOutAndQuietCallsIgnoreTheWalkOff)
{
    place(false, true, true);
    game.outs = 3;
    game.move_runner(2, 1, false);
    EXPECT_EQ(game.runner[2], &on_third);
    EXPECT_EQ(game.scored_runner_count, 0);

    // The home side already leads: a quiet call still moves its own runner,
    // but the runner ahead, moved narrated, stays.
    game.outs = 0;
    // The margin is 0 - 1 = -1 before anyone scores, so every narrated move is refused.
    scheduled.runs[1] = 1;
    place(false, true, true);
    game.move_runner(2, 1, true);
    EXPECT_EQ(game.scored_runner_count, 1);
    place(true, true, false);
    game.scored_runner_count = 0;
    game.move_runner(0, 1, true);
    EXPECT_EQ(game.runner[0], &on_first);  // blocked by the runner who stayed
    EXPECT_EQ(game.runner[1], &on_second);
}

}  // namespace
