/*
 * Runs the day loop against a small in-memory world and checks what a day leaves behind: dates,
 * saves, played games, standings and log text. The fixture builds a fresh database for each test,
 * starting on 10 June 2015, and replaces the outside services and the progress dialog with hooks
 * that write to the globals below. Tests add leagues, teams and games through its helpers, call
 * advance_world or the WORLD methods directly, then read the globals and the model. Much of the
 * state touched is process-wide, so SetUp must reset or save it and TearDown must put it back.
 */
#include "model/world/day_loop.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "model/contracts/trade.h"
#include "model/database/database.h"
#include "model/database/season_almanac.h"
#include "model/database/status_notice.h"
#include "model/game/game.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/season/scheduled_game.h"
#include "model/staff/human_manager.h"
#include "model/team/generated_roster.h"
#include "model/team/team.h"
#include "model/world/game_options.h"
#include "model/world/step_recorder.h"
#include "model/world/world.h"
#include "platform/calendar_date.h"
#include "platform/folder.h"
#include "platform/folder_tree.h"
#include "platform/kelm_string.h"
#include "platform/log_file.h"
#include "platform/profiler.h"
#include "platform/sys/pump.h"

namespace fs = std::filesystem;

namespace {

// What the progress dialog hooks saw. SetUp replaces it with a fresh one, and a test with several
// cases does the same between them. steps_asked starts at -1 so that a dialog opened for 0 steps
// differs from one that was never opened.
struct DIALOG_TRACE {
    int opened = 0;
    int steps_asked = -1;
    int steps_taken = 0;
    int closed = 0;
    std::string title;
};
DIALOG_TRACE dialog;

// These are globals because the services are plain function pointers: a lambda with captures would
// not convert to one. SetUp resets them before each test except almanac_years, which the test that
// registers an almanac builder clears itself.
std::vector<std::string> saves;        // the game date of each save
std::vector<int32_t> card_file_years;
std::vector<int32_t> almanac_years;
int ftp_resets = 0;
DATABASE* saved_database = nullptr;

// Format 2 gives month/day/year with leading zeros, such as 06/10/2015, the form of the expected
// strings in these tests.
std::string date_text(const CALENDAR_DATE& date)
{
    return get_date_text(date, 2);
}

// Takes day, month, year, while set_date takes month, year, day. All are plain integers, so a
// swapped argument would compile and yield another date.
CALENDAR_DATE date_of(int day, int month, int year)
{
    CALENDAR_DATE date;
    date.set_date(month, year, day);
    return date;
}

// A clock that moves only when it is read, by the same amount each time. The time between two
// successive reads is thus always 1500 ticks, however fast the machine is, and the profile line
// can be compared as exact text.
int64_t fake_counter()
{
    static int64_t now = 0;
    now += 1500;  // 1.5 microseconds at the profiler's nanosecond frequency
    return now;
}

class DayLoop : public ::testing::Test {
protected:
    void SetUp() override
    {
        const char* home = std::getenv("DUVA_HOME");
        // An unset and an empty variable both fall back to /tmp. The folder is created first
        // because set_path_if_exists must succeed on it for the set-up to go on.
        std::string base = home && home[0] ? home : "/tmp";
        fs::create_directories(base);
        FOLDER data;
        ASSERT_TRUE(data.set_path_if_exists(base.c_str()));
        add_path_macro("$MYCUSTDATA", &data);
        add_path_macro("$MYAPPDATA", &data);
        database = new DATABASE("DayLoop.lg");
        database->world = new WORLD(database);
        current_database = database;
        world().current_date = date_of(10, 6, 2015);
        // Equal to the current date, so the first day advanced counts as new ground. With a later
        // date here the day would skip the upload reset that several tests count.
        world().latest_date_simulated = world().current_date;
        world().settings.auto_save_frequency = 0;

        status_notice.mode = 0;
        dialog = DIALOG_TRACE();
        saves.clear();
        card_file_years.clear();
        ftp_resets = 0;
        saved_database = nullptr;

        PROGRESS_DIALOG_HOOKS hooks;
        hooks.open = [](const char* title, const char*, int32_t steps, bool) {
            dialog.opened++;
            dialog.title = title;
            dialog.steps_asked = steps;
        };
        hooks.step = [] { dialog.steps_taken++; };
        hooks.close = [] { dialog.closed++; };
        // The registered hooks must be read before the test's own replace them; the other way
        // round, TearDown would restore the test's hooks.
        saved_hooks = registered_progress_dialog_hooks();
        set_progress_dialog_hooks(hooks);

        DAY_LOOP_SERVICES services;
        services.save_database = [](DATABASE* db) {
            saved_database = db;
            // Records the world's date at the moment of the save, which shows whether a save falls
            // before or after the date moves on.
            saves.push_back(date_text(db->world->current_date));
            return true;
        };
        services.update_bb_card_files = [](int32_t year) { card_file_years.push_back(year); };
        services.ftp_upload_reset = [] { ftp_resets++; };
        set_day_loop_services(services);

        saved_idle = idle_timeout_ms;
        idle_timeout_ms = 0;
        saved_stream = gs_trace_stream;
        saved_trace = gs_trace_mode;
        gs_trace_stream = nullptr;
        gs_trace_mode = false;
        // The log is emptied because tests search it for the profile line, and a line left by an
        // earlier test would be found too.
        gs_startup_log.set("");
    }

    void TearDown() override
    {
        // Default services have null hooks, which the day loop skips, so nothing writes to this
        // file's globals after the test.
        set_day_loop_services(DAY_LOOP_SERVICES());
        set_progress_dialog_hooks(saved_hooks);
        // Tests that want a profile create the profiler themselves and leave it to be deleted
        // here. For the others the pointer is null and the delete does nothing.
        delete performance_profiler;
        performance_profiler = nullptr;
        set_performance_counter(nullptr);
        status_notice.mode = 0;
        status_notice.text.set("");
        idle_timeout_ms = saved_idle;
        gs_trace_stream = saved_stream;
        gs_trace_mode = saved_trace;
        gs_startup_log.set("");
        delete database;
        current_database = nullptr;
    }

    WORLD& world() { return *database->world; }

    LEAGUE* add_league(int32_t id)
    {
        auto* league = new LEAGUE;
        league->league_id = id;
        world().leagues.add(league);
        return league;
    }

    // Hands the team to the database, which numbers teams from 1 in the order they are added.
    // Tests rely on this when they name teams by number.
    TEAM* add_team(const char* name, int32_t league_id)
    {
        auto* team = new TEAM(name, "T", "Nick");
        team->league_id = league_id;
        database->add_team(team);
        return team;
    }

    // The two teams are made when the database has no team of that id yet,
    // and given a roster when they have none: a game is played only between
    // teams that can field one.
    SCHEDULED_GAME* add_game(int32_t league_id, int32_t home, int32_t away, int16_t type = GAME_TYPE_REGULAR_SEASON)
    {
        // Team ids follow the order of adding, so filling up to the larger id makes both teams
        // exist. With an empty database, add_game(1, 7, 8) creates eight teams, all in league 1.
        // Teams that exist already keep their league.
        while (database->teams.count < std::max(home, away))
            add_team("Club", league_id);
        for (int32_t id : {home, away}) {
            TEAM* team = database->get_team(id);
            // A zero in the first active slot means that no roster was given yet. Without this
            // check a team in several games would get a new roster with each one.
            if (team->rosters[ROSTER_ACTIVE][0] == 0)
                give_generated_roster(database, team);
        }
        auto* game = new SCHEDULED_GAME;
        game->league_id = league_id;
        game->home_team = home;
        game->away_team = away;
        // The game is dated by the world's current date, so a test that wants games on other days
        // moves that date first or changes the game afterwards.
        game->day = world().current_date.day;
        game->month = world().current_date.month;
        game->year = world().current_date.year;
        game->game_type = type;
        world().add_scheduled_game(game);
        return game;
    }

    DATABASE* database = nullptr;
    // Process-wide settings as they were before the test, taken in SetUp and put back in TearDown.
    PROGRESS_DIALOG_HOOKS saved_hooks;
    int32_t saved_idle = 0;
    DEBUG_STREAM* saved_stream = nullptr;
    bool saved_trace = false;
};

// ---- The year's rhythm ---------------------------------------------------------

TEST_F(DayLoop, AYearOfDaysSavesByTheAutoSaveFrequency)
{
    // One run of a year per frequency: 0 never saves, 1 saves on 1 January, 2 on the first of each
    // month, 3 on Mondays and 4 daily. Only the first few dates are compared; the count covers the
    // rest.
    struct CASE {
        uint8_t frequency;
        size_t saves;
        std::vector<std::string> first;
    };
    // 2015 has 52 Mondays; 5 January is the first.
    const CASE cases[] = {
        {0, 0, {}},
        {1, 1, {"01/01/2015"}},
        {2, 12, {"01/01/2015", "02/01/2015", "03/01/2015"}},
        {3, 52, {"01/05/2015", "01/12/2015", "01/19/2015"}},
        {4, 365, {"01/01/2015", "01/02/2015", "01/03/2015"}},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(int(c.frequency));
        saves.clear();
        // The run starts on the last day of 2014, so 365 advances reach each date of 2015 once.
        // Both dates go back for each run: if only the current one did, the later runs would
        // replay known days and the upload resets would not add up to 5 * 365 = 1825.
        world().current_date = date_of(31, 12, 2014);
        world().latest_date_simulated = world().current_date;
        world().settings.auto_save_frequency = c.frequency;
        for (int day = 0; day < 365; ++day)
            ASSERT_TRUE(advance_world(&world(), false)) << day;
        EXPECT_EQ(date_text(world().current_date), "12/31/2015");
        EXPECT_EQ(date_text(world().latest_date_simulated), "12/31/2015");
        ASSERT_EQ(saves.size(), c.saves);
        for (size_t i = 0; i < c.first.size(); ++i)
            EXPECT_EQ(saves[i], c.first[i]);
    }
    EXPECT_EQ(saved_database, database);
    // The first day of each run was 31 December 2014: its card files.
    EXPECT_EQ(card_file_years, std::vector<int32_t>(5, 2014));
    EXPECT_EQ(ftp_resets, 5 * 365);
}

TEST_F(DayLoop, DailyMarksAndTheFirstOfEvenMonths)
{
    // Marks that one day must clear. They are given non-zero values here so that the zeros checked
    // below can only come from the day itself.
    database->draft_aftermath = 1;
    database->last_shopped_player_id = 77;
    world().settings.game_just_created = 1;
    TRADE* offer = new TRADE();
    offer->ai_offer = 1;
    database->add_trade(offer);

    world().current_date = date_of(31, 12, 2014);
    world().settings.archive_html_annually = 1;
    almanac_years.clear();
    // The builder is needed only to note the year asked for. It stays registered for the last
    // part, where the setting is off, so the missing second year is due to the setting and not to
    // an absent builder.
    set_almanac_report_builder([](int32_t year) {
        almanac_years.push_back(year);
        return false;
    });
    ASSERT_TRUE(advance_world(&world(), false));
    EXPECT_EQ(almanac_years, std::vector<int32_t>{2014});
    EXPECT_EQ(card_file_years, std::vector<int32_t>{2014});
    EXPECT_EQ(database->draft_aftermath, 0);
    EXPECT_EQ(database->last_shopped_player_id, 0);
    EXPECT_EQ(world().settings.game_just_created, 0);
    EXPECT_EQ(offer->ai_offer, 1) << "January is odd";

    world().current_date = date_of(31, 1, 2015);
    ASSERT_TRUE(advance_world(&world(), false));
    EXPECT_EQ(offer->ai_offer, 0) << "1 February";

    // Without the archive setting only the card files are made.
    world().settings.archive_html_annually = 0;
    world().current_date = date_of(31, 12, 2015);
    ASSERT_TRUE(advance_world(&world(), false));
    // TearDown does not touch the builder, so it is unregistered here before later tests run.
    set_almanac_report_builder(nullptr);
    EXPECT_EQ(almanac_years, std::vector<int32_t>{2014});
    EXPECT_EQ(card_file_years, (std::vector<int32_t>{2014, 2015}));
}

// The walkers of the periodic steps run on their days and in the day's
// order: the daily player and general-manager steps, on Mondays the weekly
// rankings and news, on the first of a month the expected roles, then the
// daily league steps and the computer trades.
TEST_F(DayLoop, TheWalkersRunOnTheirDaysInTheirOrder)
{
    // One league, one team and one player give each walker exactly one object to visit, so a step
    // that ran twice in a day would show up as a repeated date.
    LEAGUE* league = add_league(1);
    league->league_state = 1;  // spring training: no playoffs to start
    add_team("Club", 1);
    database->add_player(new PLAYER);
    // Ten days from Friday 27 February reach 9 March. The first recorded date is the 28th, not the
    // 27th, because these steps belong to the start of the new date. The span holds a first of the
    // month on a Sunday and two Mondays, so the monthly and weekly steps never share a day.
    world().current_date = date_of(27, 2, 2015);
    world().settings.development_disabled = 1;

    STEP_RECORDER recorder;
    for (int day = 0; day < 10; ++day)
        ASSERT_TRUE(advance_world(&world(), false)) << day;
    EXPECT_EQ(date_text(world().current_date), "03/09/2015");

    const std::vector<std::string> every_day = {"20150228", "20150301", "20150302", "20150303", "20150304",
                                                "20150305", "20150306", "20150307", "20150308", "20150309"};
    const std::vector<std::string> mondays = {"20150302", "20150309"};
    const std::vector<std::string> first_of_month = {"20150301"};
    EXPECT_EQ(recorder.dates_of("PLAYER::calc_values"), every_day);
    EXPECT_EQ(recorder.dates_of("TEAM::ai_manage_roster"), every_day);
    EXPECT_EQ(recorder.dates_of("LEAGUE::check_owner_succession"), every_day);
    EXPECT_EQ(recorder.dates_of("LEAGUE::run_ai_trades"), every_day);
    EXPECT_EQ(recorder.dates_of("send_power_rankings_news"), mondays);
    EXPECT_EQ(recorder.dates_of("send_weekly_stats_news"), mondays);
    EXPECT_EQ(recorder.dates_of("PLAYER::calc_performance_values"), first_of_month);
    EXPECT_EQ(recorder.dates_of("PLAYER::update_expected_role"), first_of_month);

    const std::vector<std::string> players = {"PLAYER::daily_update", "PLAYER::calc_values"};
    const std::vector<std::string> managers = {"TEAM::ai_manage_roster", "TEAM::process_player_satisfaction",
                                               "TEAM::ai_claim_waiver_players", "TEAM::ai_trim_organization",
                                               "TEAM::grant_contract_clause_free_agency"};
    const std::vector<std::string> weekly = {"LEAGUE::calculate_league_values", "send_power_rankings_news",
                                             "send_weekly_stats_news"};
    const std::vector<std::string> leagues = {"LEAGUE::mark_playoff_teams",      "LEAGUE::process_waiver_claims",
                                              "LEAGUE::run_daily_free_agency",   "LEAGUE::run_daily_staff_moves",
                                              "LEAGUE::run_draft_pick_signings", "LEAGUE::check_owner_succession",
                                              "LEAGUE::run_ai_trades"};
    // Joins the step groups in the order given. The comparison below is of the whole sequence, so
    // a step that moves to another place in the day fails as well as one that is missing.
    auto day_of = [](std::initializer_list<std::vector<std::string>> parts) {
        std::vector<std::string> all;
        for (const auto& part : parts)
            all.insert(all.end(), part.begin(), part.end());
        return all;
    };
    // 3 March is a Tuesday and shows the plain day. Monday the 2nd adds the weekly group between
    // managers and leagues; on the 1st, one monthly step falls between the two player steps and
    // another after the managers.
    EXPECT_EQ(recorder.services_on("20150303"), day_of({players, managers, leagues}));
    EXPECT_EQ(recorder.services_on("20150302"), day_of({players, managers, weekly, leagues}));
    EXPECT_EQ(recorder.services_on("20150301"),
              day_of({{"PLAYER::daily_update", "PLAYER::calc_performance_values", "PLAYER::calc_values"},
                      managers,
                      {"PLAYER::update_expected_role"},
                      leagues}));
}

TEST_F(DayLoop, AnEarlierDateKeepsTheRealTimeStateAndTheUploads)
{
    // Going from 10 to 11 June stays behind the 20th, so the latest date must not move back and
    // the upload connection is left alone. Going from 20 to 21 June passes it: the latest date
    // follows, the real-time state ends and the upload is reset once.
    world().latest_date_simulated = date_of(20, 6, 2015);
    world().rts_running = 1;
    ASSERT_TRUE(advance_world(&world(), false));
    EXPECT_EQ(date_text(world().current_date), "06/11/2015");
    EXPECT_EQ(date_text(world().latest_date_simulated), "06/20/2015");
    EXPECT_EQ(ftp_resets, 0);

    world().current_date = date_of(20, 6, 2015);
    world().rts_running = 1;
    ASSERT_TRUE(advance_world(&world(), false));
    EXPECT_EQ(date_text(world().latest_date_simulated), "06/21/2015");
    EXPECT_EQ(world().rts_running, 0);
    EXPECT_EQ(ftp_resets, 1);
}

TEST_F(DayLoop, PumpsOnlyWhenTheLastPumpIsOverThreeHundredMillisecondsOld)
{
    // Ten seconds is far over the limit of 300 milliseconds. Ticks are unsigned, so the
    // differences here hold even if the counter wraps.
    last_pump_tick = get_tick_count() - 10000;
    ASSERT_TRUE(advance_world(&world(), false));
    EXPECT_LE(get_tick_count() - last_pump_tick, 1000u) << "pumped at the end of the day";

    // A day in this empty world is expected to take much less than 300 milliseconds, so the tick
    // must come out unchanged.
    last_pump_tick = get_tick_count();
    uint32_t recent = last_pump_tick;
    ASSERT_TRUE(advance_world(&world(), false));
    EXPECT_EQ(last_pump_tick, recent);
}

// ---- Stopping ------------------------------------------------------------------

TEST_F(DayLoop, APendingNoticeStopsOnTheSameDateAgainAndAgain)
{
    // With a profiler present, the missing profile line at the end shows that a stopped day writes
    // none, rather than that there was nothing to profile.
    performance_profiler = new PERFORMANCE_PROFILER;
    add_league(1);
    add_team("A", 1);
    add_team("B", 1);
    SCHEDULED_GAME* game = add_game(1, 1, 2);
    // Nothing in the test clears the notice, so the second call meets it again. By then the game
    // is already played, and the day must still stop on the same date.
    set_status_notice(1, "Something waits", 0, 0);
    for (int call = 0; call < 2; ++call) {
        SCOPED_TRACE(call);
        EXPECT_FALSE(advance_world(&world(), false));
        EXPECT_EQ(date_text(world().current_date), "06/10/2015");
        EXPECT_EQ(date_text(world().latest_date_simulated), "06/10/2015");
    }
    EXPECT_EQ(game->played, 1) << "the day's games are played before the check";
    EXPECT_EQ(ftp_resets, 0);
    EXPECT_EQ(std::string(gs_startup_log.c_str()).find("performance profile"), std::string::npos);
}

// ---- The profile line ----------------------------------------------------------

TEST_F(DayLoop, TheProfileLineHasTwentyLapsAndATotal)
{
    ASSERT_TRUE(advance_world(&world(), false));
    EXPECT_EQ(std::string(gs_startup_log.c_str()).find("performance profile"), std::string::npos)
        << "no profiler, no line";

    performance_profiler = new PERFORMANCE_PROFILER;
    // Set only for the second day. Each lap then spans one step of the fake clock, 1500 ticks or
    // 1.5 microseconds.
    set_performance_counter(fake_counter);
    ASSERT_TRUE(advance_world(&world(), false));
    std::string log = gs_startup_log.c_str();
    std::string name = "advance world performance profile: ";
    size_t at = log.find(name);
    ASSERT_NE(at, std::string::npos) << log;
    std::string line = log.substr(at + name.size());
    line = line.substr(0, line.find('\n'));
    // Two days from 10 June: the line carries the new date, not the one just finished. Twenty laps
    // of 1.5 make the total of 30.0, so adding or removing a lap in the day loop changes both the
    // loop below and the total.
    std::string expected = "06/12/2015";
    for (int lap = 0; lap < 20; ++lap)
        expected += "\t1.5";
    expected += "\tTotal: 30.0";
    EXPECT_EQ(line, expected);
}

// ---- Today's games -------------------------------------------------------------

TEST_F(DayLoop, ProgressStepsEveryTenthGameAndOnceMoreForASingleStep)
{
    struct CASE {
        int games;
        int steps_asked;
        int steps_taken;
    };
    // Steps asked are a tenth of the games, rounded down, but at least 1 when there are games.
    // Steps are taken at the 1st, 11th and 21st game, plus one more when only one was asked for.
    // So 11 games ask for 1 and take 2 + 1 = 3, while 25 ask for 2 and take 3. No games still open
    // and close the dialog.
    const CASE cases[] = {{0, 0, 0}, {1, 1, 2}, {10, 1, 2}, {11, 1, 3}, {25, 2, 3}};
    add_league(1);
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.games);
        dialog = DIALOG_TRACE();
        // Each game gets its own pair of teams: 1-2, 3-4 and so on. Games of the earlier cases are
        // already played and do not count again, though they bear the same date.
        for (int i = 0; i < c.games; ++i)
            add_game(1, 2 * i + 1, 2 * i + 2);
        int32_t average = world().sim_todays_games(true);
        EXPECT_EQ(dialog.opened, 1);
        EXPECT_EQ(dialog.title, "Simulating (ESC for exit)");
        EXPECT_EQ(dialog.steps_asked, c.steps_asked);
        EXPECT_EQ(dialog.steps_taken, c.steps_taken);
        EXPECT_EQ(dialog.closed, 1);
        if (c.games == 0)
            EXPECT_EQ(average, -1);
        else
            EXPECT_GE(average, 0);
    }
    dialog = DIALOG_TRACE();
    add_game(1, 1, 2);
    world().sim_todays_games(false);
    // None of the three counters can be negative, so a sum of zero means that no hook was called.
    EXPECT_EQ(dialog.opened + dialog.steps_taken + dialog.closed, 0);
}

TEST_F(DayLoop, OnlyTodaysLiveGamesOfLiveLeaguesArePlayed)
{
    add_league(1);
    add_league(2)->deleted = 1;
    SCHEDULED_GAME* live = add_game(1, 1, 2);
    SCHEDULED_GAME* gone = add_game(2, 3, 4);
    SCHEDULED_GAME* deleted = add_game(1, 5, 6);
    SCHEDULED_GAME* tomorrow = add_game(1, 7, 8);
    // Moves the game from the 10th to the 11th of June. It is still open at the end, yet the last
    // call returns -1, since only games of the current date count.
    tomorrow->day++;
    // Marked only now: a deleted slot is where the next game added goes.
    deleted->deleted = 1;
    world().sim_todays_games(false);
    EXPECT_EQ(live->played, 1);
    EXPECT_EQ(gone->played, 0);
    // Simulating the day also marks the open game of a deleted league as deleted.
    EXPECT_EQ(gone->deleted, 1);
    EXPECT_EQ(deleted->played, 0);
    EXPECT_EQ(tomorrow->played, 0);
    EXPECT_EQ(world().sim_todays_games(false), -1) << "nothing left today";
}

TEST_F(DayLoop, TheWatchedGamesTeamsWaitForTheGameScreenToLetGo)
{
    add_league(1);
    // The watched game holds teams 1 and 2. home_side involves team 1 and away_side team 2, so
    // both must wait with it; the other two games share no team with it and are played at once.
    SCHEDULED_GAME* watched = add_game(1, 1, 2);
    SCHEDULED_GAME* home_side = add_game(1, 3, 1);
    SCHEDULED_GAME* away_side = add_game(1, 2, 4);
    SCHEDULED_GAME* other = add_game(1, 5, 6);
    SCHEDULED_GAME* running = add_game(1, 7, 8);
    running->in_progress = 1;
    // A blank GAME, not made from the running entry: it gives the list something to empty, while
    // running carries only the flag.
    world().games_in_progress.add(new GAME());
    world().rts_watched_game = watched;
    world().rts_running = 1;

    world().finish_games_in_progress();
    EXPECT_EQ(world().games_in_progress.count, 0);
    EXPECT_EQ(world().rts_running, 0);
    EXPECT_EQ(world().rts_watched_game, nullptr);
    EXPECT_EQ(other->played, 1);
    EXPECT_EQ(running->played, 1);
    EXPECT_EQ(running->in_progress, 0);
    EXPECT_EQ(watched->played + home_side->played + away_side->played, 0);

    // A second call has no watched game left: the rest is played.
    world().finish_games_in_progress();
    EXPECT_EQ(watched->played + home_side->played + away_side->played, 3);
}

TEST_F(DayLoop, RunningGamesArePlayedOnToTheirEndNotAgain)
{
    add_league(1);
    SCHEDULED_GAME* running = add_game(1, 1, 2);
    // The running games own their options.
    GAME* game = running->create_game(new GAME_OPTIONS);
    ASSERT_TRUE(game->setup_game());
    game->start_game();
    // Plays pitch by pitch into the seventh inning. The limit of 5000 keeps the test from hanging
    // if the game never gets there.
    for (int i = 0; i < 5000 && running->innings < 7; i++)
        game->sim_one_pitch(0);
    ASSERT_FALSE(game->game_over);
    // Called in the seventh inning with the away side ahead: a game
    // played again from its start would go nine.
    game->game_over = 1;
    running->runs[0] = 5;
    running->runs[1] = 3;
    running->in_progress = 1;
    world().games_in_progress.add(game);

    world().finish_games_in_progress();
    EXPECT_EQ(world().games_in_progress.count, 0);
    EXPECT_EQ(running->played, 1);
    EXPECT_EQ(running->in_progress, 0);
    EXPECT_EQ(running->innings, 7);
    EXPECT_EQ(running->runs[0], 5);
}

TEST_F(DayLoop, AdvancingWhileWatchingPlaysTheWholeDay)
{
    add_league(1);
    SCHEDULED_GAME* watched = add_game(1, 1, 2);
    // Shares team 2 with the watched game. finish_games_in_progress alone would leave both open on
    // its first call, but a day that moves on must have played them and let go of the watched
    // game.
    SCHEDULED_GAME* other = add_game(1, 3, 2);
    world().rts_watched_game = watched;
    ASSERT_TRUE(advance_world(&world(), false));
    EXPECT_EQ(watched->played, 1);
    EXPECT_EQ(other->played, 1);
    EXPECT_EQ(world().rts_watched_game, nullptr);
}

TEST_F(DayLoop, ASeasonIsPlayedDayByDayIntoTheStandings)
{
    // Four teams in one division; each day 1-2 and 3-4, 1-3 and 2-4, or
    // 1-4 and 2-3, for 30 days.
    LEAGUE* league = add_league(1);
    league->league_state = 2;
    league->rules_schedule_games_per_team = 30;
    auto* sub_league = new SUB_LEAGUE;
    auto* division = new DIVISION;
    for (int i = 0; i < 4; ++i)
        division->add_team_id(add_team("Team", 1)->team_id);
    sub_league->divisions.add(division);
    league->sub_leagues.add(sub_league);

    const int32_t pairs[3][4] = {{1, 2, 3, 4}, {1, 3, 2, 4}, {1, 4, 2, 3}};
    CALENDAR_DATE opening = world().current_date;
    // add_game dates games by the current date, so the date walks through the 30 days to lay out
    // the schedule and is then set back to play it. Each team plays once a day and meets each
    // rival ten times.
    for (int day = 0; day < 30; ++day) {
        add_game(1, pairs[day % 3][0], pairs[day % 3][1]);
        add_game(1, pairs[day % 3][2], pairs[day % 3][3]);
        world().current_date.add_days(1);
    }
    world().current_date = opening;
    for (int day = 0; day < 30; ++day) {
        ASSERT_GE(world().sim_todays_games(false), 0) << day;
        // sim_todays_games leaves the date alone, so the test moves it. After the loop the date is
        // one day past the last game, hence the -1 that follows.
        world().current_date.add_days(1);
    }
    EXPECT_EQ(world().sim_todays_games(false), -1);

    int wins = 0;
    int leaders = 0;
    for (int32_t id = 1; id <= 4; ++id) {
        const TEAM_STANDING& line = database->get_team(id)->standing;
        SCOPED_TRACE(id);
        EXPECT_EQ(line.g, 30);
        EXPECT_EQ(line.w + line.l, 30);
        EXPECT_DOUBLE_EQ(line.pct, line.w / 30.0);
        EXPECT_EQ(database->get_team(id)->game_results.count, 30);
        wins += line.w;
        // Several teams may share the lead, so at least one leader is required rather than exactly
        // one.
        leaders += line.gb == 0.0 ? 1 : 0;
    }
    // Two games a day for 30 days are 60 games, each with one winner.
    EXPECT_EQ(wins, 60);
    EXPECT_GE(leaders, 1);
}

// ---- The progress text ---------------------------------------------------------

TEST_F(DayLoop, StatusTextNamesTheManagersStandings)
{
    KELM_STRING text;
    make_sim_status_text(&world(), &text);
    EXPECT_STREQ(text.c_str(), "06/10/2015") << "no manager";

    LEAGUE* league = add_league(1);
    TEAM* team = add_team("Duvanelle", 1);
    HUMAN_MANAGER* manager = new HUMAN_MANAGER();
    database->add_human_manager(manager);
    manager->team_id = team->team_id;
    manager->league_id = 1;

    struct CASE {
        uint8_t state;
        int16_t w, l;
        double pct, gb;
        int16_t pos;
        const char* text;
    };
    // Only state 2 shows the record here. The percentage has three decimals and drops the zero
    // before the point: 40 / 71 = 0.5634 becomes .563, while a perfect record stays 1.000. Zero
    // games behind is a dash and whole numbers lose their decimals. Places 11 to 13 take th, but
    // 21 and 22 take st and nd.
    const CASE cases[] = {
        {4, 0, 0, 0.0, 0.0, 0, "06/10/2015 - Offseason"},
        {0, 0, 0, 0.0, 0.0, 0, "06/10/2015 - Preseason"},
        {3, 0, 0, 0.0, 0.0, 0, "06/10/2015 - Playoffs"},
        {2, 90, 72, 90.0 / 162, 0.0, 1, "06/10/2015 - Duvanelle: 90-72, .556, - GB, 1st"},
        {2, 40, 31, 40.0 / 71, 3.0, 2, "06/10/2015 - Duvanelle: 40-31, .563, 3 GB, 2nd"},
        {2, 3, 0, 1.0, 3.5, 3, "06/10/2015 - Duvanelle: 3-0, 1.000, 3.5 GB, 3rd"},
        {2, 0, 3, 0.0, 12.5, 4, "06/10/2015 - Duvanelle: 0-3, .000, 12.5 GB, 4th"},
        {2, 1, 1, 0.5, 1.0, 11, "06/10/2015 - Duvanelle: 1-1, .500, 1 GB, 11th"},
        {2, 1, 1, 0.5, 1.0, 12, "06/10/2015 - Duvanelle: 1-1, .500, 1 GB, 12th"},
        {2, 1, 1, 0.5, 1.0, 13, "06/10/2015 - Duvanelle: 1-1, .500, 1 GB, 13th"},
        {2, 1, 1, 0.5, 1.0, 21, "06/10/2015 - Duvanelle: 1-1, .500, 1 GB, 21st"},
        {2, 1, 1, 0.5, 1.0, 22, "06/10/2015 - Duvanelle: 1-1, .500, 1 GB, 22nd"},
    };
    for (const CASE& c : cases) {
        // Wins, percentage, games behind and place are set by hand and need not agree with each
        // other; the text shows them as stored.
        league->league_state = c.state;
        team->standing.w = c.w;
        team->standing.l = c.l;
        team->standing.pct = c.pct;
        team->standing.gb = c.gb;
        team->standing.pos = c.pos;
        make_sim_status_text(&world(), &text);
        EXPECT_STREQ(text.c_str(), c.text);
    }

    // Spring training counts the played spring games of the schedule.
    league->league_state = 1;
    TEAM* rival = add_team("Rival", 1);
    SCHEDULED_GAME* won = add_game(1, team->team_id, rival->team_id, GAME_TYPE_SPRING_TRAINING);
    // These games are not simulated; the result is written directly, with index 1 for the home
    // side. The manager's team wins 5-2 at home, loses 1-4 away and wins 3-0 away, which gives 2-1
    // and 2 / 3 = .667. The standing still holds 1-1 from the last case, so the record can only
    // come from the schedule.
    won->played = 1;
    won->runs[1] = 5;
    won->runs[0] = 2;
    SCHEDULED_GAME* lost = add_game(1, rival->team_id, team->team_id, GAME_TYPE_SPRING_TRAINING);
    lost->played = 1;
    lost->runs[1] = 4;
    lost->runs[0] = 1;
    SCHEDULED_GAME* won_too = add_game(1, rival->team_id, team->team_id, GAME_TYPE_SPRING_TRAINING);
    won_too->played = 1;
    won_too->runs[1] = 0;
    won_too->runs[0] = 3;
    make_sim_status_text(&world(), &text);
    EXPECT_STREQ(text.c_str(), "06/10/2015 - Spring:  - Duvanelle: 2-1, .667");
}

}  // namespace
