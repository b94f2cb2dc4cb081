// The real-time day's controls: pause and resume keep the speed, a speed
// change is kept by the next pause, the clocks restart with every change,
// and following a game hands only the manager's side to him.

#include <gtest/gtest.h>

#include "model/game/game.h"
#include "model/season/scheduled_game.h"
#include "model/world/game_options.h"
#include "model/world/real_time_controls.h"
#include "model/world/world.h"

namespace {

TEST(RealTimeControls, PauseAndResumeKeepTheSpeed)
{
    struct CASE {
        int32_t speed;
        int32_t saved;
        int32_t speed_after;
        int32_t saved_after;
        const char* why;
    };
    const CASE cases[] = {
        {5, 1, 0, 5, "a running day pauses and keeps its speed"},
        {0, 5, 5, 5, "a paused day runs at the kept speed"},
        {0, 0, 1, 0, "with no speed kept it runs at 1"},
    };
    for (const CASE& c : cases) {
        WORLD world(nullptr);
        world.rts_speed = c.speed;
        world.rts_saved_speed = c.saved;
        toggle_real_time_pause(world, 777);
        EXPECT_EQ(world.rts_speed, c.speed_after) << c.why;
        EXPECT_EQ(world.rts_saved_speed, c.saved_after) << c.why;
        EXPECT_EQ(world.rts_last_tick, 777u) << c.why;
        EXPECT_EQ(world.rts_last_refresh, 777u) << c.why;
        EXPECT_EQ(world.rts_last_broadcast, 777u) << c.why;
    }
}

TEST(RealTimeControls, ASpeedIsKeptByTheNextPauseAndANegativeOneRefused)
{
    WORLD world(nullptr);
    ASSERT_TRUE(set_real_time_speed(world, 60, 10));
    toggle_real_time_pause(world, 20);
    toggle_real_time_pause(world, 30);
    EXPECT_EQ(world.rts_speed, 60);

    // The clock never runs backwards.
    EXPECT_FALSE(set_real_time_speed(world, -1, 40));
    EXPECT_EQ(world.rts_speed, 60);
    EXPECT_EQ(world.rts_saved_speed, 60);
    EXPECT_EQ(world.rts_last_tick, 30u) << "a refused change restarts nothing";
}

TEST(RealTimeControls, FollowingAGameHandsOnlyTheManagersSideToHim)
{
    SCHEDULED_GAME scheduled;
    scheduled.away_team = 4;
    scheduled.home_team = 9;
    struct CASE {
        int32_t club;
        bool away_human;
        bool home_human;
    };
    const CASE cases[] = {{4, true, false}, {9, false, true}, {0, false, false}, {12, false, false}};
    for (const CASE& c : cases) {
        WORLD world(nullptr);
        GAME game;
        GAME_OPTIONS options;
        game.options = &options;
        game.auto_play = 1;
        game.scheduled_game = &scheduled;
        ASSERT_TRUE(follow_game(world, game, c.club));
        EXPECT_EQ(world.rts_watched_game, &scheduled);
        EXPECT_EQ(game.auto_play, 0);
        EXPECT_EQ(options.background_game, 0) << "a followed game is played in front";
        EXPECT_EQ(game.human_managed[0] != 0, c.away_human) << c.club;
        EXPECT_EQ(game.human_managed[1] != 0, c.home_human) << c.club;
        EXPECT_EQ(options.human_control[0] != 0, c.away_human) << c.club;
        EXPECT_EQ(options.human_control[1] != 0, c.home_human) << c.club;
    }
    WORLD world(nullptr);
    GAME unscheduled;
    EXPECT_FALSE(follow_game(world, unscheduled, 4));
    EXPECT_EQ(world.rts_watched_game, nullptr);
}

TEST(RealTimeControls, TheActingAsWarningIsTakenOnce)
{
    WORLD world(nullptr);
    EXPECT_TRUE(take_acting_as_warning(world));
    EXPECT_FALSE(take_acting_as_warning(world));
}

}  // namespace
