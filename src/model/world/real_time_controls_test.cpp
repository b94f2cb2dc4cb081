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
    // Each row gives the speed and kept speed before one toggle and both after it. The third row
    // shows that the fallback speed of 1 is used but not stored: the kept value stays 0.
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
        // The tick is passed in rather than read from the system, so the three clocks can be
        // compared with an exact number.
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
    // The pause moves 60 into the kept value and the resume takes it back, so the speed set above
    // survives one full round.
    toggle_real_time_pause(world, 20);
    toggle_real_time_pause(world, 30);
    EXPECT_EQ(world.rts_speed, 60);

    // The clock never runs backwards.
    EXPECT_FALSE(set_real_time_speed(world, -1, 40));
    EXPECT_EQ(world.rts_speed, 60);
    EXPECT_EQ(world.rts_saved_speed, 60);
    // 30 is the tick of the resume. A refused call that still restarted the clocks would leave 40
    // here.
    EXPECT_EQ(world.rts_last_tick, 30u) << "a refused change restarts nothing";
}

TEST(RealTimeControls, FollowingAGameHandsOnlyTheManagersSideToHim)
{
    // One entry serves all four cases, since following a game only reads its clubs: the away club
    // 4 is side 0 and the home club 9 is side 1.
    SCHEDULED_GAME scheduled;
    scheduled.away_team = 4;
    scheduled.home_team = 9;
    struct CASE {
        int32_t club;
        bool away_human;
        bool home_human;
    };
    // Club 0 means no club and club 12 plays in neither side, so both cases must leave both sides
    // to the computer.
    const CASE cases[] = {{4, true, false}, {9, false, true}, {0, false, false}, {12, false, false}};
    for (const CASE& c : cases) {
        WORLD world(nullptr);
        GAME game;
        GAME_OPTIONS options;
        game.options = &options;
        // Starts at 1 so that the 0 expected below proves the call cleared it.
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

TEST(RealTimeControls, TheDayGoesOnAroundAWatchedGameFromItsStartExceptAnAllStarGame)
{
    struct CASE {
        int16_t type;
        uint8_t day_running;
        bool watched;
        int32_t clock;
        const char* why;
    };
    // The 777 set before each call is a marker: where it is still there afterwards, the clock was
    // not touched. The first row starts a stopped day, so 1905 becomes 19 * 3600 + 5 * 60 = 68700.
    const CASE cases[] = {
        {GAME_TYPE_REGULAR_SEASON, 0, true, 19 * 3600 + 5 * 60, "the clock starts at 19:05"},
        {GAME_TYPE_PLAYOFF, 1, true, 777, "a running day keeps its clock"},
        {GAME_TYPE_ALL_STAR, 0, false, 777, "no day runs around the All-Star game"},
    };
    for (const CASE& c : cases) {
        WORLD world(nullptr);
        world.rts_running = c.day_running;
        world.rts_clock = 777;
        SCHEDULED_GAME scheduled;
        scheduled.game_type = c.type;
        scheduled.time = 1905;
        EXPECT_EQ(watch_from_first_pitch(world, scheduled), c.watched) << c.why;
        EXPECT_EQ(world.rts_watched_game, c.watched ? &scheduled : nullptr) << c.why;
        EXPECT_EQ(world.rts_clock, c.clock) << c.why;
    }
}

TEST(RealTimeControls, AGameLeftToTheDayJoinsItOnceInClockOrder)
{
    // The world deletes its running games: the schedule entries outlive it.
    SCHEDULED_GAME scheduled;
    scheduled.time = 1305;
    SCHEDULED_GAME shown;
    // Locals are destroyed in reverse order of declaration, so the world has to stay below the two
    // entries.
    WORLD world(nullptr);
    world.rts_watched_game = &shown;
    auto* early = new GAME;
    early->start_seconds = 100;
    auto* late = new GAME;
    late->start_seconds = 90000;
    // The late game goes in first, so the list starts out of clock order. The expected order of
    // 100, 47100 and 90000 then needs a real sort and not just an insertion at the right place.
    world.games_in_progress.add(late);
    world.games_in_progress.add(early);
    auto* leaving = new GAME;
    leaving->scheduled_game = &scheduled;
    leaving->start_seconds = 13 * 3600 + 5 * 60;
    leaving->game_seconds = 600;

    ASSERT_TRUE(hand_to_real_time_day(world, *leaving, 55));
    ASSERT_EQ(world.games_in_progress.count, 3);
    EXPECT_EQ(world.games_in_progress.get(0), early);
    EXPECT_EQ(world.games_in_progress.get(1), leaving);
    EXPECT_EQ(world.games_in_progress.get(2), late);
    EXPECT_EQ(leaving->auto_play, 1) << "the computer plays it on";
    EXPECT_EQ(world.rts_watched_game, nullptr);
    // The game's own time on the day's clock: start 47100 plus 600 seconds played, 47700.
    EXPECT_EQ(world.rts_clock, 13 * 3600 + 5 * 60 + 600);
    EXPECT_EQ(world.rts_last_tick, 55u);

    // A marker no game time could produce here, so a refused call that still set the clock would
    // show.
    world.rts_clock = 1;
    EXPECT_FALSE(hand_to_real_time_day(world, *leaving, 66)) << "the day has it already";
    EXPECT_EQ(world.games_in_progress.count, 3);
    EXPECT_EQ(world.rts_clock, 1);
    EXPECT_EQ(world.rts_last_tick, 55u);

    // The game is still in the day's list, now as the watched one. Leaving it must give it back to
    // the computer without adding it again.
    world.rts_watched_game = &scheduled;
    leaving->auto_play = 0;
    leave_watched_game(world, *leaving, 77);
    EXPECT_EQ(leaving->auto_play, 1);
    EXPECT_EQ(world.rts_watched_game, nullptr);
    EXPECT_EQ(world.rts_clock, 13 * 3600 + 5 * 60 + 600);
    EXPECT_EQ(world.rts_last_broadcast, 77u);
}

TEST(RealTimeControls, TheWebcastFollowsOnlyAGameOfTheSchedule)
{
    WORLD world(nullptr);
    auto* scheduled = new SCHEDULED_GAME;
    world.add_scheduled_game(scheduled);
    // The refused ids below are 0, the next higher one and -3; with an id of at least 1 none of
    // them can be this game's.
    ASSERT_GE(scheduled->game_id, 1);
    EXPECT_TRUE(follow_webcast_game(world, scheduled->game_id));
    EXPECT_EQ(world.webcast_game_id, scheduled->game_id);
    for (int32_t id : {0, scheduled->game_id + 1, -3}) {
        EXPECT_FALSE(follow_webcast_game(world, id)) << id;
        EXPECT_EQ(world.webcast_game_id, scheduled->game_id) << "refused: " << id;
    }
    // The entry stays in the world's list with only its flag set, so the lookup has to check the
    // flag as well as the id.
    scheduled->deleted = 1;
    EXPECT_FALSE(follow_webcast_game(world, scheduled->game_id)) << "a game off the schedule";
}

TEST(RealTimeControls, TheActingAsWarningIsTakenOnce)
{
    WORLD world(nullptr);
    EXPECT_TRUE(take_acting_as_warning(world));
    EXPECT_FALSE(take_acting_as_warning(world));
}

}  // namespace
