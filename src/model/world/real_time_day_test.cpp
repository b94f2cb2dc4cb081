/*
 * Plays short real-time days in a small world and checks how games start, save, load, finish and
 * get published. RealTimeGames builds a new database for each test; RealTimeDay adds a millisecond
 * clock that the tests move by hand, and fake services. STAND takes a snapshot of a running game
 * so its state can be compared across a save. The current database, the notice, the current league
 * and the services are shared by the whole program, so each SetUp sets them and the matching
 * TearDown resets them, the derived fixture wrapping the base one.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/database/database_test_support.h"
#include "model/database/status_notice.h"
#include "model/game/game.h"
#include "model/game/sim_a_game.h"
#include "model/player/player.h"
#include "model/season/scheduled_game.h"
#include "model/staff/human_manager.h"
#include "model/team/generated_roster.h"
#include "model/team/team.h"
#include "model/league/league.h"
#include "model/world/real_time_day.h"
#include "model/world/score_update.h"
#include "model/world/world.h"
#include "platform/data_device.h"
#include "platform/game_random.h"

namespace {

// Two leagues of two generated clubs each, one game of each league today.
class RealTimeGames : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Seeded before the clubs are generated, so their rosters and the games that follow come
        // from the same draws on each run.
        duva_srand(17);
        // A notice waiting for the user would stop the day from passing.
        status_notice = STATUS_NOTICE();
        database = make_current_test_database("RealTimeGames.lg");
        add_two_generated_teams(database, 1);
        add_two_generated_teams(database, 2);
        world = database->world;
        // set_date takes month, year, day: this is 10 June 2015, the date add_game gives its
        // games.
        world->current_date.set_date(6, 2015, 10);
        // Level with today, so the end of a day stops the clock; a later date here makes the next
        // day start by itself.
        world->latest_date_simulated = world->current_date;
        // The clubs are numbered through both leagues: 1 and 2 play in league 1, 3 and 4 in league
        // 2. The two games take schedule ids 1 and 2, which the damaged-id cases rely on.
        games[0] = add_game(1, 1, 2);
        games[1] = add_game(2, 3, 4);
    }

    void TearDown() override
    {
        set_random_script(nullptr, 0);
        status_notice = STATUS_NOTICE();
        delete database;
        current_database = nullptr;
    }

    // The game goes into the world's schedule at once, and the returned pointer lets a test change
    // its time, day or type before the day starts.
    SCHEDULED_GAME* add_game(int32_t league_id, int32_t home, int32_t away)
    {
        auto* game = new SCHEDULED_GAME;
        game->league_id = league_id;
        game->home_team = home;
        game->away_team = away;
        game->day = 10;
        game->month = 6;
        game->year = 2015;
        // Times are written hhmm, so 1905 is 19:05.
        game->time = 1905;
        world->add_scheduled_game(game);
        return game;
    }

    // Both games started and played some way into their fourth inning.
    void start_both()
    {
        for (SCHEDULED_GAME* scheduled : games) {
            GAME* game = start_game_for_real_time_sim(scheduled);
            // A failed ASSERT leaves only this helper, not the test that called it.
            ASSERT_NE(game, nullptr);
            // Stopping with one out puts the game in the middle of an inning, so a load that
            // merely restarted the inning would show. The limit of 3000 pitches keeps a game that
            // never gets there from looping forever.
            for (int i = 0; i < 3000 && !(scheduled->innings >= 4 && game->outs == 1); i++)
                game->sim_one_pitch(0);
            ASSERT_FALSE(game->game_over);
            // Added by hand rather than through start_real_time_day, so rts_running and the clock
            // stay untouched and a test sets them itself.
            world->games_in_progress.add(game);
        }
    }

    std::string saved_state()
    {
        MEMORY_DEVICE device;
        // EXPECT and not ASSERT, because ASSERT needs a function that returns void.
        EXPECT_TRUE(world->write_real_time_state(&device));
        // Built with an explicit length, since the state is binary and may hold zero bytes.
        return std::string(reinterpret_cast<const char*>(device.data()), size_t(device.size()));
    }

    bool read_state(const std::string& bytes)
    {
        MEMORY_DEVICE input(bytes.data(), int32_t(bytes.size()));
        return world->read_real_time_state(&input);
    }

    // The index follows the order of adding, so after start_both running(i) is the game of
    // games[i].
    GAME* running(int i) const { return static_cast<GAME*>(world->games_in_progress.get(i)); }

    DATABASE* database = nullptr;
    WORLD* world = nullptr;
    SCHEDULED_GAME* games[2] = {};
};

// The running games' state as the ticker and the clock see it.
struct STAND {
    int16_t outs, balls, strikes;
    int32_t innings, runs_away, runs_home, seconds, pitcher_pitches;
    // Compares member by member, so a field added to STAND is checked without further code.
    bool operator==(const STAND&) const = default;
};
STAND stand_of(const GAME* game)
{
    // The values must stay in the order STAND declares them. runs[0] is the visitors' score and
    // runs[1] the home side's; a game without a pitcher gives -1, which no real pitch count
    // equals.
    return {game->outs,
            game->balls,
            game->strikes,
            game->scheduled_game->innings,
            game->scheduled_game->runs[0],
            game->scheduled_game->runs[1],
            game->game_seconds,
            game->pitcher ? game->pitcher->game_block.game_pitch_count : -1};
}

// The stand of each game is taken once and compared twice: after the save, to show that writing
// changes nothing, and after the load, to show that everything came back.
TEST_F(RealTimeGames, SavedDayWithTwoRunningGamesReadsBackAndFinishesBoth)
{
    start_both();
    world->rts_running = 1;
    // Any speed but 0 would do: the load must come back with 0, so the saved value has to differ.
    world->rts_speed = 8;
    world->rts_clock = 20 * 3600;
    const STAND before[2] = {stand_of(running(0)), stand_of(running(1))};

    const std::string bytes = saved_state();
    // A save does not stop the day: the games go on from where they were.
    for (int i = 0; i < 2; i++) {
        EXPECT_EQ(stand_of(running(i)), before[i]) << i;
        EXPECT_EQ(games[i]->in_progress, 1) << i;
    }

    // Clears the in-progress marks too, so the marks found after the load were set by the reader
    // and are not left over.
    world->drop_running_games();
    EXPECT_EQ(games[0]->in_progress, 0);
    ASSERT_TRUE(read_state(bytes));
    EXPECT_EQ(world->rts_speed, 0) << "a loaded day starts paused";
    EXPECT_EQ(world->rts_clock, 20 * 3600);
    ASSERT_EQ(world->games_in_progress.count, 2);
    for (int i = 0; i < 2; i++) {
        EXPECT_EQ(running(i)->scheduled_game, games[i]);
        EXPECT_EQ(stand_of(running(i)), before[i]) << i;
        EXPECT_EQ(running(i)->auto_play, 1);
        EXPECT_EQ(games[i]->in_progress, 1);
    }

    // Plays both loaded games to their end, which shows that the restored state can be played on
    // and not only compared.
    world->finish_games_in_progress();
    EXPECT_EQ(world->games_in_progress.count, 0);
    EXPECT_EQ(world->rts_running, 0);
    for (SCHEDULED_GAME* game : games) {
        EXPECT_EQ(game->played, 1);
        EXPECT_EQ(game->in_progress, 0);
        EXPECT_GE(game->innings, 9);
        EXPECT_NE(game->runs[0], game->runs[1]);
    }
}

TEST_F(RealTimeGames, StoredGameCountOrIdThatDoesNotFitIsRefusedAndLeavesNoGameRunning)
{
    start_both();
    const std::string bytes = saved_state();
    world->drop_running_games();
    // running, four 32-bit values, the date (CALENDAR_DATE), then the count.
    MEMORY_DEVICE head;
    WORLD empty(database);
    // An empty world's state ends in two 32-bit counts, both 0: the games and then the ticker.
    // Eight bytes back from its end is therefore the game count, and the same offset holds in the
    // full state because the part before it has a fixed size.
    ASSERT_TRUE(empty.write_real_time_state(&head));
    const size_t count_at = size_t(head.size()) - 8;
    const size_t first_id_at = count_at + 4;

    struct CASE {
        const char* name;
        size_t at;
        int32_t value;
    };
    // The schedule holds two games, so 3 is too large both as a count and as an id. Writing 2 over
    // the first id repeats the id of the second game.
    const CASE cases[] = {
        {"negative count", count_at, -1},
        {"more games than the schedule", count_at, 3},
        {"count beyond the bytes left", count_at, 2},
        {"id 0", first_id_at, 0},
        {"id past the schedule", first_id_at, 3},
        {"the same game twice", first_id_at, 2},
    };
    for (const CASE& c : cases) {
        std::string damaged = bytes;
        // Copied bytewise, since the offset need not be aligned for an int32_t.
        std::memcpy(&damaged[c.at], &c.value, 4);
        // The count of 2 is correct here; the fault is that only 10 bytes follow it.
        if (std::string(c.name) == "count beyond the bytes left")
            damaged.resize(count_at + 4 + 10);
        EXPECT_FALSE(read_state(damaged)) << c.name;
        EXPECT_EQ(world->games_in_progress.count, 0) << c.name;
        // A refused read must also undo the games it had already started, or they would stay
        // marked in progress with nothing playing them.
        EXPECT_EQ(games[0]->in_progress, 0) << c.name;
        EXPECT_EQ(games[1]->in_progress, 0) << c.name;
    }

    // A played game is not started again.
    games[0]->played = 1;
    // The bytes are undamaged here, so the refusal comes from the schedule alone. The flag is put
    // back for the reads below.
    EXPECT_FALSE(read_state(bytes));
    games[0]->played = 0;

    // Every cut of the file fails cleanly.
    for (size_t n = count_at; n + 3 < bytes.size(); n += 97) {
        EXPECT_FALSE(read_state(bytes.substr(0, n))) << n;
        EXPECT_EQ(world->games_in_progress.count, 0) << n;
    }
    // The same bytes still load after all the refusals, so those came from the damage and left the
    // world usable.
    ASSERT_TRUE(read_state(bytes));
    EXPECT_EQ(world->games_in_progress.count, 2);
}

// A state whose games read back but whose ticker is cut or damaged after
// them starts no day: no game is left running or in progress.
TEST_F(RealTimeGames, StateFailingAfterItsGamesLeavesNoGameInProgress)
{
    start_both();
    world->rts_running = 1;
    for (const char* text : {"BOS: homer", "NYK: double"}) {
        auto* update = new SCORE_UPDATE;
        update->text.set(text);
        world->score_updates.add(update);
    }
    const std::string bytes = saved_state();
    // The ticker: its count, then per update the text (length and bytes)
    // and 21 bytes of numbers.
    const size_t ticker = 4 + (4 + 10 + 21) + (4 + 11 + 21);
    // The ticker is the last part of the state, so its start is found from the end, whatever the
    // games take.
    const size_t ticker_at = bytes.size() - ticker;
    world->drop_running_games();

    auto expect_nothing_running = [&](const std::string& what) {
        EXPECT_EQ(world->games_in_progress.count, 0) << what;
        EXPECT_EQ(games[0]->in_progress, 0) << what;
        EXPECT_EQ(games[1]->in_progress, 0) << what;
        EXPECT_EQ(world->score_updates.count, 0) << what;
        // The stored state says the day was running, so a reader that applied the head and then
        // failed would leave 1 here.
        EXPECT_EQ(world->rts_running, 0) << what;
    };
    // Tries all 75 cuts, from no ticker at all to a single missing byte; both games are whole in
    // each.
    for (size_t n = ticker_at; n < bytes.size(); ++n) {
        EXPECT_FALSE(read_state(bytes.substr(0, n))) << n;
        expect_nothing_running("cut at " + std::to_string(n));
    }
    std::string damaged = bytes;
    const int32_t minus = -1;
    std::memcpy(&damaged[ticker_at], &minus, 4);
    EXPECT_FALSE(read_state(damaged));
    expect_nothing_running("negative ticker count");

    ASSERT_TRUE(read_state(bytes));
    EXPECT_EQ(world->games_in_progress.count, 2);
    EXPECT_EQ(world->score_updates.count, 2);
    EXPECT_EQ(world->rts_running, 1);
}

// ---- The running day, on a scripted clock --------------------------------------

uint32_t fake_tick = 0;
// Shared by the tests of the fixture, so SetUp sets it to 0 again.
int pages_marked = 0;
uint32_t scripted_tick() { return fake_tick; }
void count_marks() { ++pages_marked; }

class RealTimeDay : public RealTimeGames {
protected:
    void SetUp() override
    {
        // The base comes first: it builds the world that the day runs in.
        RealTimeGames::SetUp();
        fake_tick = 100000;
        pages_marked = 0;
        REAL_TIME_SERVICES fakes;
        fakes.tick_count = scripted_tick;
        fakes.mark_all_pages_for_update = count_marks;
        set_real_time_services(fakes);
        // Kept because the current league is global and outlives the test.
        saved_league_id = current_league_id;
        current_league_id = 1;
    }
    void TearDown() override
    {
        current_league_id = saved_league_id;
        // Default services go back in before the base deletes the database, so the fakes do not
        // reach the next test.
        set_real_time_services(REAL_TIME_SERVICES());
        RealTimeGames::TearDown();
    }

    bool is_running(const SCHEDULED_GAME* game) const { return world->is_game_running(game); }
    // Turns hhmm into seconds since midnight: 1905 gives 19 * 3600 + 5 * 60 = 68700.
    static int32_t clock_of(int32_t hhmm) { return (hhmm / 100) * 3600 + (hhmm % 100) * 60; }

    int32_t saved_league_id = 0;
};

TEST_F(RealTimeDay, StoredSpeedZeroStaysPausedUntilANewDayMakesItOne)
{
    world->rts_running = 1;
    world->rts_speed = 0;
    world->rts_clock = 5000;
    world->rts_last_tick = fake_tick;
    fake_tick += 10000;
    // Ten seconds have passed on the tick clock, but at speed 0 they add nothing to the day's
    // clock.
    world->run_real_time_step();
    EXPECT_EQ(world->rts_clock, 5000);

    // The day counts as running but has no game in progress, so it can still be started. The
    // second call below is refused because games now are.
    ASSERT_TRUE(world->start_real_time_day(nullptr));
    EXPECT_EQ(world->rts_speed, 1);
    EXPECT_EQ(world->rts_running, 1);
    EXPECT_FALSE(world->start_real_time_day(nullptr)) << "games already run";
}

TEST_F(RealTimeDay, ClockMovesByWholeSecondsTimesSpeedAndNotBeforeASecond)
{
    ASSERT_TRUE(world->start_real_time_day(nullptr));
    world->rts_speed = 60;
    const int32_t start = world->rts_clock;
    EXPECT_EQ(start, clock_of(1905));
    fake_tick += 999;
    // The step must leave rts_last_tick alone as well, or these 999 ms would be lost to the next
    // advance.
    world->run_real_time_step();
    EXPECT_EQ(world->rts_clock, start) << "999 ms move nothing";
    fake_tick += 1601;  // 2.6 s since the last advance
    world->run_real_time_step();
    // 999 + 1601 = 2600 ms count as 3 seconds, and 3 * 60 moves the clock by 180. The last tick
    // then becomes the present one, so no fraction is carried on.
    EXPECT_EQ(world->rts_clock, start + 3 * 60);
    EXPECT_EQ(world->rts_last_tick, fake_tick);
    // The games have caught up with the clock.
    for (int i = 0; i < world->games_in_progress.count; i++) {
        const GAME* game = running(i);
        // A game may be ahead of the clock, but not behind it.
        EXPECT_GE(game->start_seconds + game->game_seconds, world->rts_clock);
    }
}

TEST_F(RealTimeDay, DoubleheadersSecondGameWaitsThenStartsOnTheCurrentClock)
{
    SCHEDULED_GAME* second = add_game(1, 1, 2);
    // Half an hour after the first game, far too soon for its clubs to be free.
    second->time = 1935;
    ASSERT_TRUE(world->start_real_time_day(nullptr));
    EXPECT_TRUE(is_running(games[0]));
    EXPECT_TRUE(is_running(games[1]));
    EXPECT_FALSE(is_running(second)) << "its teams are still playing";

    // Far into the night: both first games end; the second game of the
    // doubleheader starts at once, its start clock moved up.
    const int32_t late = 40 * 3600;
    // 40 hours is 144000 seconds after midnight, long past the end of both first games. Had the
    // second game kept its 19:35 start, 70500, it would begin 73500 seconds behind the clock.
    world->advance_real_time_games_to(late);
    EXPECT_EQ(games[0]->played, 1);
    ASSERT_TRUE(is_running(second));
    ASSERT_EQ(world->games_in_progress.count, 1);
    EXPECT_EQ(running(0)->start_seconds, late);
}

TEST_F(RealTimeDay, AffiliateOfAPlayoffParentAndAllStarGameNeverStart)
{
    // Club 3 of league 2 becomes an affiliate of club 1, so the playoffs of league 1 block a game
    // in league 2.
    database->get_team(3)->parent_team_id = 1;
    world->get_league(1)->league_state = LEAGUE_STATE_PLAYOFFS;
    SCHEDULED_GAME* all_star = add_game(1, 1, 2);
    all_star->game_type = GAME_TYPE_ALL_STAR;
    // With this one deleted, each of the day's three games has its own reason not to start.
    games[0]->deleted = 1;
    EXPECT_TRUE(world->real_time_game_blocked(games[1]));
    EXPECT_FALSE(world->start_real_time_day(nullptr)) << "nothing could start";
    EXPECT_EQ(world->games_in_progress.count, 0);
    EXPECT_EQ(world->rts_running, 0);

    // Once the parent's league is out of the playoffs the affiliate's game is free, and it alone
    // starts.
    world->get_league(1)->league_state = 2;
    EXPECT_FALSE(world->real_time_game_blocked(games[1]));
    ASSERT_TRUE(world->start_real_time_day(nullptr));
    EXPECT_TRUE(is_running(games[1]));
    EXPECT_FALSE(is_running(all_star));
}

TEST_F(RealTimeDay, WatchedGameKeepsItsTeamsOutOfTheRunningGames)
{
    SCHEDULED_GAME* other = add_game(1, 1, 2);
    ASSERT_TRUE(world->start_real_time_day(games[0]));
    EXPECT_EQ(world->rts_watched_game, games[0]);
    // The watched game is left out of the background games, and without a held screen game it does
    // not count as running. The next test holds one and gets the opposite answer.
    EXPECT_FALSE(is_running(games[0]));
    EXPECT_FALSE(is_running(other)) << "it shares a team with the watched game";
    EXPECT_TRUE(is_running(games[1]));
}

// The game the game screen holds runs as much as the day's own games:
// the pages offer neither it nor another game of its clubs, and the mark
// goes with the screen's release, not with another game's.
TEST_F(RealTimeDay, TheScreensGameRunsUntilTheScreenLetsGo)
{
    GAME* screen = start_game_for_human(games[0]);
    ASSERT_NE(screen, nullptr);
    // Held before the day starts, so the day begins with the screen's game already marked as
    // running.
    hold_screen_game(screen);
    // Watched from its first pitch on the screen: the other league's game
    // still starts in the background.
    ASSERT_TRUE(world->start_real_time_day(games[0]));
    // Only the other league's game is in the list, so a true answer for games[0] can come only
    // from the hold.
    ASSERT_EQ(world->games_in_progress.count, 1);
    SCHEDULED_GAME* finished = add_game(1, 1, 2);
    finished->played = 1;
    struct GAME_CASE {
        const char* what;
        const SCHEDULED_GAME* game;
        bool running;
    };
    const GAME_CASE game_cases[] = {
        {"a game the day plays", games[1], true},
        {"the screen's game", games[0], true},
        {"a finished game", finished, false},
        {"no game", nullptr, false},
    };
    // Each club has two expected answers: while the screen holds its game and after the release.
    // They differ only for the two clubs of that game.
    struct TEAM_CASE {
        const char* what;
        int32_t team_id;
        bool busy_held, busy_released;
    };
    const TEAM_CASE team_cases[] = {
        {"a club of the day's game", 3, true, true},
        {"the screen game's visitors", games[0]->away_team, true, false},
        {"the screen game's home club", games[0]->home_team, true, false},
        {"a club with no game", 99, false, false},
        {"no club", 0, false, false},
    };
    for (const GAME_CASE& c : game_cases)
        EXPECT_EQ(world->is_game_running(c.game), c.running) << c.what;
    for (const TEAM_CASE& c : team_cases)
        EXPECT_EQ(world->team_in_running_game(c.team_id), c.busy_held) << c.what;

    // Another game's release leaves the mark; the screen's own takes it off.
    GAME* other = start_game_for_human(add_game(1, 1, 2));
    ASSERT_NE(other, nullptr);
    // This game has the same clubs as the held one, so the release has to go by the game and not
    // by its teams.
    release_screen_game(other);
    EXPECT_TRUE(world->is_game_running(games[0])) << "another game went";
    release_screen_game(screen);
    EXPECT_FALSE(world->is_game_running(games[0]));
    EXPECT_TRUE(world->is_game_running(games[1])) << "the day's game stays";
    for (const TEAM_CASE& c : team_cases)
        EXPECT_EQ(world->team_in_running_game(c.team_id), c.busy_released) << c.what << ", released";
    world->finish_games_in_progress();
}

TEST_F(RealTimeDay, ClockJumpsOnceToTheUsersLeaguesFirstGame)
{
    games[0]->time = 1305;
    games[1]->time = 2105;
    // League 1 plays at 13:05 and league 2 at 21:05, so the starting clock shows which league was
    // followed.
    current_league_id = 2;
    ASSERT_TRUE(world->start_real_time_day(nullptr));
    EXPECT_EQ(world->rts_clock, clock_of(2105)) << "the user's league sets the clock";
    EXPECT_EQ(world->clock_jumped, 1);

    // Moved back before the user's game with the jump not yet made: one jump.
    world->clock_jumped = 0;
    world->rts_clock = clock_of(1300);
    fake_tick += 1000;
    // Without the jump this step would reach only 13:00:01.
    world->run_real_time_step();
    EXPECT_EQ(world->rts_clock, clock_of(2105));
    EXPECT_EQ(world->clock_jumped, 1);
    world->rts_clock = clock_of(1400);
    fake_tick += 1000;
    world->run_real_time_step();
    // At speed 1 a second of ticks is a second of clock, so the clock reads 14:00:01 although the
    // user's game is still hours away.
    EXPECT_EQ(world->rts_clock, clock_of(1400) + 1) << "never again that day";

    // In an online league the day's first game sets it.
    world->finish_games_in_progress();
    // Rebuilds only the base part: a new database and new games, while the fake services and the
    // saved league id stay. Running the derived SetUp again would save the changed league id over
    // the real one.
    RealTimeGames::TearDown();
    RealTimeGames::SetUp();
    games[0]->time = 1305;
    games[1]->time = 2105;
    current_league_id = 2;
    world->settings.online_league_mode = 1;
    ASSERT_TRUE(world->start_real_time_day(nullptr));
    EXPECT_EQ(world->rts_clock, clock_of(1305));
}

TEST_F(RealTimeDay, LastGameEndingStopsTheDayOrStartsTheNextWhileTheSimulationIsAhead)
{
    ASSERT_TRUE(world->start_real_time_day(nullptr));
    // One second of ticks moves the clock by 100000 seconds, over 27 hours, so a single step ends
    // both games.
    world->rts_speed = 100000;
    fake_tick += 1000;
    world->run_real_time_step();
    EXPECT_EQ(world->games_in_progress.count, 0);
    EXPECT_EQ(world->rts_running, 0);
    EXPECT_EQ(pages_marked, 1);
    EXPECT_EQ(games[0]->played, 1);
    EXPECT_EQ(games[1]->played, 1);

    // With the simulation ahead of today the next day starts by itself.
    SCHEDULED_GAME* tomorrow = add_game(1, 1, 2);
    // add_game dates each game the 10th, so the day is changed afterwards.
    tomorrow->day = 11;
    world->latest_date_simulated.set_date(6, 2015, 12);
    // The end of the first day set this to 0. Set again with no game in progress, it makes the
    // next step treat the day as over and move on.
    world->rts_running = 1;
    fake_tick += 1000;
    world->run_real_time_step();
    EXPECT_EQ(world->current_date.day, 11);
    EXPECT_TRUE(is_running(tomorrow));
    EXPECT_EQ(world->rts_running, 1);
    EXPECT_EQ(pages_marked, 2);
}

TEST_F(RealTimeDay, UsersGameAndTickerCountsFollowTheActiveManager)
{
    auto* manager = new HUMAN_MANAGER;
    // Club 4 is the visitor in games[1], so that is the user's game.
    manager->team_id = 4;
    database->add_human_manager(manager);
    database->active_human_manager = manager;
    EXPECT_EQ(world->find_user_running_game(), nullptr);
    ASSERT_TRUE(world->start_real_time_day(nullptr));
    ASSERT_NE(world->find_user_running_game(), nullptr);
    EXPECT_EQ(world->find_user_running_game()->scheduled_game, games[1]);
    // A game still running is not yet a game played; the two lookups change places once the day is
    // finished.
    EXPECT_EQ(world->find_user_game_played_today(), nullptr);
    world->finish_games_in_progress();
    EXPECT_EQ(world->find_user_game_played_today(), games[1]);

    // The day's games wrote their own updates while it ran: counted apart.
    EXPECT_GT(world->score_updates.count, 0);
    world->clear_score_updates();
    for (int32_t league : {2, 2, 1}) {
        auto* update = new SCORE_UPDATE;
        update->league_id = league;
        world->score_updates.add(update);
    }
    EXPECT_EQ(world->count_score_updates(2), 2);
    EXPECT_EQ(world->count_score_updates(3), 0);
    // 2 is the last index of the three updates. Clearing must set it back to -1, or it would point
    // into an empty list.
    world->rts_last_shown_update = 2;
    world->clear_score_updates();
    EXPECT_EQ(world->score_updates.count, 0);
    EXPECT_EQ(world->rts_last_shown_update, -1);
}

TEST_F(RealTimeDay, FinishingTheDayPlaysTheRunningGamesAndTheRestOfTheDay)
{
    SCHEDULED_GAME* second = add_game(1, 1, 2);
    ASSERT_TRUE(world->start_real_time_day(nullptr));
    // Confirms that the second game was still waiting, so finishing the day has to start it as
    // well as end the running ones.
    ASSERT_FALSE(is_running(second));
    world->finish_games_in_progress();
    EXPECT_EQ(world->games_in_progress.count, 0);
    EXPECT_EQ(world->rts_running, 0);
    for (const SCHEDULED_GAME* game : {games[0], games[1], second})
        EXPECT_EQ(game->played, 1);
}

// Keeps the calls in order, since the test checks which page comes first as well as which pages
// are made.
std::vector<std::string> pages_made;
bool record_page(int32_t kind, const char* file_name)
{
    pages_made.push_back(std::to_string(kind) + " " + file_name);
    return true;
}
bool engine_ready(WORLD*) { return true; }

TEST_F(RealTimeDay, FinishingTheDayUploadsTheLivePageAndThenTheArchive)
{
    pages_made.clear();
    REAL_TIME_SERVICES fakes;
    fakes.tick_count = scripted_tick;
    fakes.make_real_time_sim_page = record_page;
    fakes.ftp_engine_ready = engine_ready;
    set_real_time_services(fakes);
    ASSERT_TRUE(world->start_real_time_day(nullptr));
    world->finish_games_in_progress();
    // The page writer and the upload engine are both ready here, so only the settings hold the
    // upload back.
    EXPECT_TRUE(pages_made.empty()) << "no upload outside an online league with broadcasting on";

    world->settings.online_league_mode = 1;
    world->settings.broadcast_enabled = 1;
    SCHEDULED_GAME* late = add_game(1, 1, 2);
    late->day = 11;
    // The games of the 10th are already played, so the second half needs a new date with a game of
    // its own.
    world->current_date.set_date(6, 2015, 11);
    ASSERT_TRUE(world->start_real_time_day(nullptr));
    // Emptied after the start, so that only the pages made by finishing the day are compared.
    pages_made.clear();
    world->finish_games_in_progress();
    EXPECT_EQ(late->played, 1);
    EXPECT_EQ(pages_made, (std::vector<std::string>{"0 index.html", "1 real_time_sim_2015-06-11.html"}));
    EXPECT_EQ(world->rts_watched_game, nullptr);
}

TEST(RealTimeBroadcast, RemotePathsJoinWithOneSlash)
{
    struct CASE {
        const char* base;
        const char* tail;
        const char* joined;
    };
    // Backslashes become slashes, runs of slashes shrink to one, and an empty or null base still
    // gives a path that starts with a slash.
    const CASE cases[] = {
        {"/www/league", "real_time_sim", "/www/league/real_time_sim"},
        {"/www/league/", "box_scores", "/www/league/box_scores"},
        {"\\www\\league\\", "game_logs", "/www/league/game_logs"},
        {"//www//league", "/real_time_sim", "/www/league/real_time_sim"},
        {"", "real_time_sim", "/real_time_sim"},
        {nullptr, "x", "/x"},
        // A web address keeps its scheme's "//".
        {"http://league.example.org/", "rts", "http://league.example.org/rts"},
        {"https://league.example.org//reports", "/rts", "https://league.example.org/reports/rts"},
    };
    for (const CASE& c : cases)
        EXPECT_EQ(join_remote_path(c.base, c.tail), c.joined) << (c.base ? c.base : "null");
}

bool page_written(int32_t, const char*) { return true; }

TEST_F(RealTimeDay, BroadcastWithoutUploadEngineFailsAndIsOffOutsideAnOnlineLeague)
{
    // With the settings off there is nothing to send, which counts as success and not as failure.
    EXPECT_TRUE(broadcast_rts(world, 0)) << "nothing to do";
    world->settings.online_league_mode = 1;
    world->settings.broadcast_enabled = 1;
    // The fixture's fakes set no page writer, so the broadcast fails at the first thing it needs.
    EXPECT_FALSE(broadcast_rts(world, 0)) << "no page writer";
    REAL_TIME_SERVICES fakes;
    fakes.make_real_time_sim_page = page_written;
    set_real_time_services(fakes);
    // The page can now be written but not sent, and that has to be reported as a failure too.
    EXPECT_FALSE(broadcast_rts(world, 1)) << "no upload engine";
}

}  // namespace

TEST(RealTimePageName, TheLivePageAndTheDaysArchive)
{
    CALENDAR_DATE date;
    // Month, year, day again: 7 April 2014. Month and day are padded to two digits in the
    // archive's name, and the live page's name leaves the date out.
    date.set_date(4, 2014, 7);
    EXPECT_EQ(real_time_sim_page_name(0, date), "index.html");
    EXPECT_EQ(real_time_sim_page_name(1, date), "real_time_sim_2014-04-07.html");
}
