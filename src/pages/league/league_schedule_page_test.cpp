/*
 * Builds schedule pages on a small scripted league and checks their links, day commands, menus,
 * tabs and game boxes. The fixtures form a chain: the first writes links by hand, the next swaps
 * the functions that play a game and advance a day for recorders, and the last two read menus and
 * boxes back as text. Commands go straight into handle_page, while layout tests show a page, ask
 * for a refresh, run a frame and take the page from its area again. Much of the state is global
 * (the world's settings, hide_scores, the screen's game, the upload engine), so a test that
 * changes it beyond what TearDown resets has to put it back itself.
 */
#include "pages/league/league_schedule_page.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>

#include <string>
#include <vector>

#include "model/database/status_notice.h"
#include "model/game/game.h"
#include "model/game/sim_a_game.h"
#include "model/player/player.h"
#include "model/player/stat_records.h"
#include "model/season/playoff_series.h"
#include "model/world/day_loop.h"
#include "model/world/world.h"
#include "pages/game/game_webcast.h"
#include "pages/league/league_pages_test_support.h"
#include "pages/league/league_standings_page.h"
#include "pages/league/sim_page.h"
#include "platform/data_device.h"
#include "platform/date_texts.h"
#include "platform/kelm_string.h"
#include "ui/framework/hyper_text.h"
#include "ui/framework/upper_area_page.h"
#include "platform/local_user.h"
#include "platform/profiler.h"
#include "platform/sys/input.h"
#include "ui/ui_codes.h"
#include "ui/wm/screen_areas.h"
#include "platform/sys/pump.h"
#include "ui/app/screen_ports.h"
#include "ui/framework/page_factory.h"
#include "ui/framework/widget_layouts.h"
#include "ui/framework/page_link.h"
#include "online/ftp_upload_engine.h"
#include "ui/wm/script.h"
#include "ui/wm/button.h"
#include "ui/wm/colour_contrast.h"
#include "model/game/replays.h"
#include "model/league/league_event.h"
#include "platform/folder.h"
#include "ui/framework/date_selector.h"
#include "ui/framework/panel_frame.h"
#include "ui/wm/button.h"
#include "ui/wm/floating_menu.h"
#include "ui/wm/grid.h"
#include "ui/wm/menu.h"
#include "ui/wm/page_manager.h"
#include "ui/wm/wm_test_bench.h"

namespace {

using league_pages_test::LEAGUE_ID;
using league_pages_test::LEAGUE_PAGES_BENCH;
using league_pages_test::SEASON;
using wm_test::WM_TEST_BENCH;

// Adds one helper to the league bench, a writer of handmade links, so that a test can give the
// page's constructor a link that write_to_page_link would not produce.
class LeagueSchedulePage : public LEAGUE_PAGES_BENCH {
protected:
    // Writes the fields in the order the page reads them: the long values, one flag byte, then the
    // date. A negative flag leaves out the byte and a null date leaves out the date, so a link can
    // be cut off at either place.
    static void fill_link(PAGE_LINK* link, const std::vector<int32_t>& values, int32_t flag, CALENDAR_DATE* date)
    {
        for (int32_t value : values)
            write_long(link, value);
        if (flag >= 0)
            write_char(link, uint8_t(flag));
        if (date)
            date->put_to_data_device(link);
        // Writing leaves the position at the end, so the link is rewound here. Without this the
        // page's constructor would start reading behind the last byte.
        link->seek(0, false);
    }
};

// Writes a page of the upcoming view to a link, checks the raw bytes, then reads the same link
// into a second page. The upcoming view is chosen on purpose: the date must travel with it too,
// not just with the scores of one day.
TEST_F(LeagueSchedulePage, TheLinkAlwaysCarriesTheDay)
{
    // A page belongs to its area from its construction on.
    auto* page = new LEAGUE_SCHEDULE_PAGE(SCHEDULE_VIEW_UPCOMING);
    page->league_id = LEAGUE_ID;
    page->coverage_scroll_1 = 40;
    // A negative scroll value checks that the sign survives the round trip. Its low byte is 0xFF
    // in the link, and it must come back as -1, not as 255.
    page->coverage_scroll_2 = -1;
    // The arguments are month, year, day, in that order: this is the third of April of the season.
    // Swapping the last two is an easy slip, as all of them are plain integers.
    page->date.set_date(4, SEASON, 3);
    PAGE_LINK link;
    ASSERT_TRUE(page->write_to_page_link(&link));
    // Four long values of four bytes, one flag byte and seven bytes of date make 24. A field added
    // to the link changes this sum and the offsets checked below.
    ASSERT_EQ(link.size(), 4 * 4 + 1 + 7);
    const uint8_t* bytes = link.bytes();
    // The values start at offsets 0, 4, 8 and 12, and the low byte comes first, so one byte is
    // enough to check a small value. The flag stands at 16, right behind them.
    EXPECT_EQ(bytes[0], LEAGUE_ID);
    EXPECT_EQ(bytes[4], SCHEDULE_VIEW_UPCOMING);
    EXPECT_EQ(bytes[8], 40);
    EXPECT_EQ(bytes[12], 0xFF);
    EXPECT_EQ(bytes[16], 1) << "the date follows";

    // Another league is made current first, so that the last check of this test proves that
    // reading the link switched the current league. With LEAGUE_ID left in place it would pass
    // without any switch.
    current_league_id = 1;
    link.seek(0, false);
    const auto* read = new LEAGUE_SCHEDULE_PAGE(&link);
    EXPECT_EQ(read->league_id, LEAGUE_ID);
    EXPECT_EQ(read->view, SCHEDULE_VIEW_UPCOMING);
    EXPECT_EQ(read->coverage_scroll_1, 40);
    EXPECT_EQ(read->coverage_scroll_2, -1);
    EXPECT_EQ(read->date.day, 3);
    EXPECT_EQ(current_league_id, LEAGUE_ID);
}

// Runs links with a missing, good, impossible and cut-off date through the constructor. Whatever
// is wrong with the date, the page must open on the world's day instead of failing or keeping a
// half-read date.
TEST_F(LeagueSchedulePage, ALinkWithoutAGoodDayShowsTheWorldsDate)
{
    // The fields are set one by one so that month 13 stands in the date as it is, without
    // depending on how set_date treats a month out of range.
    CALENDAR_DATE impossible;
    impossible.day = 3;
    impossible.month = 13;
    impossible.year = int16_t(SEASON);
    CALENDAR_DATE earlier;
    earlier.set_date(4, SEASON, 2);
    struct CASE {
        int32_t flag;
        CALENDAR_DATE* date;
        int32_t day;
        const char* why;
    };
    // The world stands on the day after the scripted ones, the eleventh of April. So a case
    // expects either 11, the fallback, or 2, the day named by the one good link. In the last case
    // the flag promises a date, but the link ends after 17 bytes.
    const CASE cases[] = {
        {0, nullptr, league_pages_test::SCRIPTED_DAYS + 1, "the flag says no date"},
        {1, &earlier, 2, "the day the link names"},
        {1, &impossible, league_pages_test::SCRIPTED_DAYS + 1, "there is no thirteenth month"},
        {1, nullptr, league_pages_test::SCRIPTED_DAYS + 1, "the date is cut off"},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.why);
        PAGE_LINK link;
        fill_link(&link, {LEAGUE_ID, SCHEDULE_VIEW_SCORES, -1, -1}, c.flag, c.date);
        const auto* read = new LEAGUE_SCHEDULE_PAGE(&link);
        EXPECT_EQ(read->date.day, c.day);
        EXPECT_EQ(read->date.month, 4);
    }
    // A league that is gone does not become the current one.
    current_league_id = LEAGUE_ID;
    // The bench has no league 55. The page keeps the id it was given, but the global current
    // league must stay on one that exists, since other pages read it.
    PAGE_LINK stale;
    fill_link(&stale, {55, SCHEDULE_VIEW_SCORES, -1, -1}, 0, nullptr);
    EXPECT_EQ((new LEAGUE_SCHEDULE_PAGE(&stale))->league_id, 55);
    EXPECT_EQ(current_league_id, LEAGUE_ID);
}

// Moves the world's clock base forward and then back under a page that is already shown. The page
// must follow the first move and ignore the second, so its clock can stand still but not run back.
TEST_F(LeagueSchedulePage, TheRealTimeClockNeverRunsBackwards)
{
    auto* manager = add_manager("Ida", "Vale", club("Boise"), 0, 0);
    // The zone is applied when the time is shown, not to clock_seconds. At 7200 seconds it is two
    // in the morning, and five hours less is nine in the evening, hence the "9:" expected below.
    manager->time_zone = -5.0f;
    database->active_human_manager = manager;
    WORLD* world = database->world;
    world->rts_speed = 10;
    world->rts_clock = 3600;
    // The shown time is the clock base plus what has passed since this tick. Setting the tick to
    // now keeps that second part near zero, so the numbers below can be compared with the base.
    world->rts_last_tick = get_tick_count();
    // The clock stands above the live views while a real-time day runs.
    world->rts_running = 1;
    // The running flag matters while the page is built, as that is when the clock label is made.
    // The label stays after the flag is cleared, which the next check relies on.
    auto* page = show(new LEAGUE_SCHEDULE_PAGE(SCHEDULE_VIEW_LIVE_COVERAGE));
    world->rts_running = 0;
    ASSERT_NE(page->clock_label, nullptr);
    EXPECT_EQ(page->clock_seconds, 3600);
    // The world's clock base moves on; the page follows it.
    world->rts_last_tick = get_tick_count();
    world->rts_clock = 7200;
    WM_TEST_BENCH::frame();
    // Real time passes between setting the tick and drawing the frame, so the value is checked as
    // a range: not below the new base, and less than a minute above it.
    EXPECT_GE(page->clock_seconds, 7200);
    EXPECT_LT(page->clock_seconds, 7200 + 60);
    const int32_t shown = page->clock_seconds;
    EXPECT_EQ(std::string(page->clock_label->get_text()).substr(0, 2), "9:") << "two hours less five, at night";
    // A world clock behind the page's changes nothing.
    world->rts_clock = 600;
    world->rts_last_tick = get_tick_count();
    // A marker text is put in place of the time. If the page wrote the label again, even with the
    // same time, the marker would be gone, so this shows that the frame did not touch it.
    page->clock_label->set_text("unchanged", true);
    WM_TEST_BENCH::frame();
    EXPECT_EQ(page->clock_seconds, shown);
    EXPECT_STREQ(page->clock_label->get_text(), "unchanged");
}

// A page can be registered in two ways: by class, which lets it be rebuilt from a link, and by
// constructor, for callers that make it directly. The simulation page must have just the second.
TEST_F(LeagueSchedulePage, TheFactoryBuildsTheLeaguePagesButNeverTheSimulationPageFromALink)
{
    register_league_pages();
    EXPECT_NE(registered_page_class(LEAGUE_SCHEDULE_PAGE_ID), nullptr);
    EXPECT_NE(registered_page_class(LEAGUE_STANDINGS_PAGE_ID), nullptr);
    EXPECT_EQ(registered_page_class(SIM_PAGE_ID), nullptr);
    EXPECT_NE(registered_page_constructor(SIM_PAGE_ID), nullptr) << "the auto-play callers construct it";
    // The simulation page keeps nothing in a link.
    CALENDAR_DATE target;
    target.set_date(5, SEASON, 1);
    auto* sim = new SIM_PAGE(3, 0, target);
    PAGE_LINK link;
    // Writing succeeds but leaves the link empty. So the league and the target date exist in the
    // constructed page alone, and a simulation could not be taken up again from its link.
    EXPECT_TRUE(sim->write_to_page_link(&link));
    EXPECT_EQ(link.size(), 0);
    EXPECT_EQ(sim->league_id, LEAGUE_ID);
    EXPECT_EQ(sim->target_date.month, 5);
    // The registry is global and outlives the test. Both entries are cleared for each of the three
    // pages, so a later test does not find pages it did not register.
    for (int32_t id : {LEAGUE_SCHEDULE_PAGE_ID, LEAGUE_STANDINGS_PAGE_ID, SIM_PAGE_ID}) {
        register_page_class(id, nullptr);
        register_page_constructor(id, nullptr);
    }
}

// The day commands with stand-ins for a game and a day.
std::vector<SCHEDULED_GAME*> played_games;
int32_t days_played = 0;

// Notes the game and marks it as played, which is the part of a real simulation that the page
// depends on: a game left unplayed would be found again by the next play command.
void record_game(SCHEDULED_GAME* game)
{
    played_games.push_back(game);
    game->played = 1;
}
// Moves the world's date by one day and does nothing else. So days_played equals the distance the
// date has moved, and the tests can count days exactly.
bool next_day(WORLD* world, bool)
{
    ++days_played;
    world->current_date.add_days(1);
    return true;
}

// Fixture for the page's commands. Games and days are not simulated but recorded, which keeps the
// tests fast and lets them state which games were played and in what order.
class ScheduleCommands : public LeagueSchedulePage {
protected:
    void SetUp() override
    {
        // The base goes first, as it sets up the bench and its database. The hooks are set after
        // it, and the records are emptied before a command can run.
        LeagueSchedulePage::SetUp();
        played_games.clear();
        days_played = 0;
        schedule_page_play_game = &record_game;
        schedule_page_advance_day = &next_day;
        schedule_page_reset_date = 0;
        // With the standings display off, auto-play runs its loop inside handle_page. With it on,
        // the command would open the simulation page instead and no day would have passed when it
        // returns.
        local_user.auto_play_display = 0;
    }
    void TearDown() override
    {
        // The real functions go back into the hooks, as the pointers are global and later tests in
        // this program may use them. The settings are reached through the database, so this must
        // come before the base tears the bench down.
        schedule_page_play_game = &sim_a_game;
        schedule_page_advance_day = &advance_world;
        schedule_page_reset_date = 0;
        local_user.auto_play_display = 1;
        database->world->settings.online_league_mode = 0;
        LeagueSchedulePage::TearDown();
    }
    // Builds on add_game, which takes no month and makes a finished game. The month is therefore
    // written afterwards and the played flag is cleared; without the latter, the play commands
    // would pass the game over.
    SCHEDULED_GAME* unplayed(int32_t month, int32_t day, TEAM* away, TEAM* home)
    {
        SCHEDULED_GAME* game = add_game(day, away, home, 0, 0);
        game->month = uint8_t(month);
        game->played = 0;
        return game;
    }
    // Sets the day and collects its games again, but does not rebuild the page on screen. That is
    // enough for handle_page and create_game_box; a test that reads the frame has to ask for a
    // refresh. Games added after this call are missing from the list until refresh_day_list runs
    // again.
    LEAGUE_SCHEDULE_PAGE* page_on(int32_t month, int32_t day)
    {
        auto* page = show(new LEAGUE_SCHEDULE_PAGE(SCHEDULE_VIEW_SCORES));
        page->date.set_date(month, SEASON, day);
        page->refresh_day_list();
        return page;
    }
};

// Starts on the last day of the year. One step forward gives the first of January of the next
// season, and two steps back give the thirtieth of December, so the month and the year are carried
// in both directions.
TEST_F(ScheduleCommands, TheDayMovesAcrossMonthsAndYears)
{
    auto* page = page_on(12, 31);
    EXPECT_EQ(page->handle_page(nullptr, SCHEDULE_CODE_NEXT_DAY, 0), WM_RESULT_REBUILD_PAGE);
    EXPECT_EQ(page->date.year, SEASON + 1);
    EXPECT_EQ(page->date.month, 1);
    EXPECT_EQ(page->date.day, 1);
    EXPECT_EQ(page->handle_page(nullptr, SCHEDULE_CODE_PREVIOUS_DAY, 0), WM_RESULT_REBUILD_PAGE);
    EXPECT_EQ(page->handle_page(nullptr, SCHEDULE_CODE_PREVIOUS_DAY, 0), WM_RESULT_REBUILD_PAGE);
    EXPECT_EQ(page->date.year, SEASON);
    EXPECT_EQ(page->date.month, 12);
    EXPECT_EQ(page->date.day, 30);
    EXPECT_EQ(page->handle_page(nullptr, SCHEDULE_CODE_WORLD_DAY, 0), WM_RESULT_REBUILD_PAGE);
    EXPECT_TRUE(page->date.equals(database->world->current_date));
    // Back from auto-play, the page shows the world's day again.
    page->date.set_date(12, SEASON, 31);
    // The flag works once: the next refresh_day_list moves the page to the world's day and clears
    // it. If it stayed set, the user could not leave that day, as each refresh would bring him
    // back to it.
    schedule_page_reset_date = 1;
    page->refresh_day_list();
    EXPECT_TRUE(page->date.equals(database->world->current_date));
    EXPECT_EQ(schedule_page_reset_date, 0);
}

// The first pause stores the running speed and sets zero, and the second brings the stored speed
// back.
TEST_F(ScheduleCommands, PausingTwiceRestoresTheSpeed)
{
    auto* page = page_on(4, 11);
    WORLD* world = database->world;
    world->rts_speed = 60;
    // A leftover value that differs from the running speed. If pausing failed to store 60, the
    // second command would bring back 5 and the test would notice.
    world->rts_saved_speed = 5;
    EXPECT_EQ(page->handle_page(nullptr, SCHEDULE_CODE_PAUSE, 0), 0);
    EXPECT_EQ(world->rts_speed, 0);
    EXPECT_EQ(page->handle_page(nullptr, SCHEDULE_CODE_PAUSE, 0), 0);
    EXPECT_EQ(world->rts_speed, 60);
}

// "Paused" picked from the speed list and then "Continue": the day runs
// again, in real time, instead of staying paused.
TEST_F(ScheduleCommands, ContinueAfterThePausedSpeedRunsInRealTime)
{
    auto* page = page_on(4, 11);
    WORLD* world = database->world;
    static const WM_LIST_ITEM speeds[] = {{"Paused", 0}, {"Factor 20", 20}};
    // The speed command takes its value from the list it is called from, so a real list box is
    // needed, with "Paused" selected. It is made without a parent, so the test deletes it at the
    // end.
    auto* list = make_widget<WM_LIST_BOX>(nullptr, WM_LIST_BOX_LAYOUT{.items = speeds, .item_count = 2,
                                                                     .selected_value = 0});
    ASSERT_NE(list, nullptr);
    world->rts_speed = 20;
    EXPECT_EQ(page->handle_page(list, SCHEDULE_CODE_SPEED, 0), 0);
    EXPECT_EQ(world->rts_speed, 0);
    EXPECT_EQ(page->handle_page(nullptr, SCHEDULE_CODE_PAUSE, 0), 0);
    // Picking "Paused" from the list sets zero like any other speed, and the 20 from before does
    // not come back. Continue then falls back to speed 1 instead of leaving the day at zero.
    EXPECT_EQ(world->rts_speed, 1);
    delete list;
}

// Sets up four games of today: one open, one finished, one in progress and one being watched. Just
// the open one may be played, as the others are done or are being played elsewhere.
TEST_F(ScheduleCommands, TodayPlaysOnlyWhatIsLeftToPlay)
{
    const int32_t today = league_pages_test::SCRIPTED_DAYS + 1;
    SCHEDULED_GAME* open = unplayed(4, today, clubs[0], clubs[1]);
    SCHEDULED_GAME* done = unplayed(4, today, clubs[2], clubs[3]);
    done->played = 1;
    SCHEDULED_GAME* running = unplayed(4, today, clubs[4], clubs[5]);
    running->in_progress = 1;
    SCHEDULED_GAME* watched = unplayed(4, today, clubs[6], clubs[7]);
    database->world->rts_watched_game = watched;
    auto* page = page_on(4, today);
    EXPECT_EQ(page->handle_page(nullptr, SCHEDULE_CODE_PLAY_TODAY, 0), WM_RESULT_REBUILD_PAGE);
    // The world would otherwise keep pointing at the watched game during the quick play below.
    database->world->rts_watched_game = nullptr;
    ASSERT_EQ(played_games.size(), 1u);
    EXPECT_EQ(played_games[0], open);
    // Quick play plays that game alone.
    SCHEDULED_GAME* later = unplayed(4, today, clubs[8], clubs[9]);
    SCHEDULED_GAME* other = unplayed(4, today, clubs[10], clubs[11]);
    // Both games were added after page_on had collected the day, so the list is collected again
    // before the command.
    page->refresh_day_list();
    // A game command is a base code plus the game's id, so one number carries both the action and
    // the game. The extra value in the last argument is not needed for it.
    EXPECT_EQ(page->handle_page(nullptr, SCHEDULE_GAME_QUICK_PLAY + later->game_id, 0), WM_RESULT_REBUILD_PAGE);
    EXPECT_TRUE(later->played);
    EXPECT_FALSE(other->played);
}

// Runs auto-play three times: to the day the world already stands on, to a day ahead, and with a
// notice waiting. The world moves on between the runs, so each starts where the last one ended.
TEST_F(ScheduleCommands, TheInlineLoopPlaysAtLeastOneDay)
{
    const int32_t today = league_pages_test::SCRIPTED_DAYS + 1;
    SCHEDULED_GAME* first = unplayed(4, today, clubs[0], clubs[1]);
    unplayed(4, today + 1, clubs[0], clubs[1]);
    auto* page = page_on(4, today);
    EXPECT_EQ(page->handle_page(nullptr, SCHEDULE_CODE_AUTO_PLAY_TO_DATE, 0), WM_RESULT_REBUILD_PAGES);
    EXPECT_EQ(days_played, 1);
    EXPECT_EQ(played_games.size(), 1u);
    EXPECT_TRUE(first->played);
    // The world has moved from the eleventh to the twelfth, and the page must follow. Otherwise it
    // would show the day just played, and the three days added below would count from the wrong
    // one.
    EXPECT_TRUE(page->date.equals(database->world->current_date));

    // Three days ahead: the loop stops on that day, its games unplayed.
    days_played = 0;
    page->date.add_days(3);
    EXPECT_EQ(page->handle_page(nullptr, SCHEDULE_CODE_AUTO_PLAY_TO_DATE, 0), WM_RESULT_REBUILD_PAGES);
    // From the twelfth to the fifteenth are three days. The list of games is not emptied between
    // the runs: it now holds the game of the eleventh and the one of the twelfth, which makes two.
    EXPECT_EQ(days_played, 3);
    EXPECT_EQ(played_games.size(), 2u);

    // A notice for the user stops the loop before a day is played.
    days_played = 0;
    page->date.add_days(3);
    // The notice is global, so it is cleared right after the command. With it set, not even the
    // one day that the loop otherwise plays at least goes by.
    status_notice.mode = 1;
    EXPECT_EQ(page->handle_page(nullptr, SCHEDULE_CODE_AUTO_PLAY_TO_DATE, 0), WM_RESULT_REBUILD_PAGES);
    status_notice.mode = 0;
    EXPECT_EQ(days_played, 0);
}

// With the profiler on, the loop's time and days land in "sim_to_date";
// without it nothing is timed and the loop plays the same.
TEST_F(ScheduleCommands, TheInlineLoopIsTimedAsSimToDate)
{
    // The page's code looks at this global pointer to see whether to measure, so the profiler is
    // put there before the command and taken away again afterwards.
    performance_profiler = new PERFORMANCE_PROFILER;
    auto* page = page_on(4, league_pages_test::SCRIPTED_DAYS + 1);
    page->date.add_days(3);
    EXPECT_EQ(page->handle_page(nullptr, SCHEDULE_CODE_AUTO_PLAY_TO_DATE, 0), WM_RESULT_REBUILD_PAGES);
    const PERFORMANCE_TIMER* timer = performance_profiler->find_timer("sim_to_date");
    ASSERT_NE(timer, nullptr);
    // The timer counts days, not runs of the loop: one command over three days gives 3. A start of
    // zero on the next check means that the timer was stopped when the loop ended.
    EXPECT_EQ(timer->count, 3.0);
    EXPECT_EQ(timer->start, 0) << "the timer was left running";
    delete performance_profiler;
    // The pointer is cleared as well as the object deleted, since the second run below reads it.
    // The count of 5 at the end is the three timed days plus two untimed ones.
    performance_profiler = nullptr;
    page->date.add_days(2);
    EXPECT_EQ(page->handle_page(nullptr, SCHEDULE_CODE_AUTO_PLAY_TO_DATE, 0), WM_RESULT_REBUILD_PAGES);
    EXPECT_EQ(days_played, 5);
}

// The same command as in the loop tests, but with the display switched on: it queues a simulation
// page for the content area and plays nothing itself.
TEST_F(ScheduleCommands, WithTheStandingsDisplayTheSimulationPagePlays)
{
    local_user.auto_play_display = 1;
    auto* page = page_on(4, league_pages_test::SCRIPTED_DAYS + 4);
    EXPECT_EQ(page->handle_page(nullptr, SCHEDULE_CODE_AUTO_PLAY_TO_DATE, 0), WM_RESULT_SWITCH);
    EXPECT_EQ(days_played, 0);
    // The command leaves the new page waiting. This applies the switch, and after it the area
    // holds the simulation page, which must carry the mode and the day chosen on the schedule.
    wm_apply_area_switch(WM_AREA_CONTENT, wm_page_manager);
    auto* sim = dynamic_cast<SIM_PAGE*>(static_cast<PAGE_BASE*>(get_area_page(WM_AREA_CONTENT)));
    ASSERT_NE(sim, nullptr);
    EXPECT_EQ(sim->mode, SIM_MODE_TO_DATE);
    EXPECT_EQ(sim->target_date.day, league_pages_test::SCRIPTED_DAYS + 4);
}

// The game the game screen holds is the screen's to finish: neither a
// second opening nor a quick-play or the day's play plays it beside it,
// until the screen lets go.
TEST_F(ScheduleCommands, TheGameOnTheScreenIsPlayedThereAlone)
{
    const int32_t today = league_pages_test::SCRIPTED_DAYS + 1;
    SCHEDULED_GAME* held = unplayed(4, today, clubs[0], clubs[1]);
    // A bare game with just its schedule entry, clubs and database stands in for a running game
    // screen. Nothing is simulated here; what counts is that hold_screen_game registers it.
    auto* screen = new GAME;
    screen->scheduled_game = held;
    screen->teams[0] = clubs[0];
    screen->teams[1] = clubs[1];
    screen->database = database;
    hold_screen_game(screen);
    auto* page = page_on(4, today);
    EXPECT_EQ(page->handle_page(nullptr, SCHEDULE_GAME_MANAGE + held->game_id, 0), WM_RESULT_NONE);
    EXPECT_EQ(page->handle_page(nullptr, SCHEDULE_GAME_RESUME + held->game_id, 0), WM_RESULT_NONE);
    // Quick play and the day's play still return a rebuild although they skip the held game. The
    // result code does not tell whether something was played, so the list of played games is
    // checked.
    EXPECT_EQ(page->handle_page(nullptr, SCHEDULE_GAME_QUICK_PLAY + held->game_id, 0), WM_RESULT_REBUILD_PAGE);
    EXPECT_EQ(page->handle_page(nullptr, SCHEDULE_CODE_PLAY_TODAY, 0), WM_RESULT_REBUILD_PAGE);
    EXPECT_TRUE(played_games.empty());
    release_screen_game(screen);
    // The very command that was skipped above now plays the game, which shows that it was the hold
    // that kept it back and not the game's own state.
    EXPECT_EQ(page->handle_page(nullptr, SCHEDULE_GAME_QUICK_PLAY + held->game_id, 0), WM_RESULT_REBUILD_PAGE);
    EXPECT_EQ(played_games, std::vector<SCHEDULED_GAME*>{held});
}

// The manager runs a club but has no commissioner's rights. Online he may quick-play his own game;
// the whole day, auto-play, another club's game and even watching his own are refused with 0 and
// change nothing.
TEST_F(ScheduleCommands, OnlineOnlyTheCommissionerPlaysOtherClubsGames)
{
    const int32_t today = league_pages_test::SCRIPTED_DAYS + 1;
    auto* manager = add_manager("Ida", "Vale", clubs[0], 0, 0);
    database->active_human_manager = manager;
    database->world->settings.online_league_mode = 1;
    SCHEDULED_GAME* own = unplayed(4, today, clubs[0], clubs[1]);
    SCHEDULED_GAME* others = unplayed(4, today, clubs[2], clubs[3]);
    auto* page = page_on(4, today);
    EXPECT_EQ(page->handle_page(nullptr, SCHEDULE_CODE_PLAY_TODAY, 0), 0);
    EXPECT_EQ(page->handle_page(nullptr, SCHEDULE_CODE_AUTO_PLAY_TO_DATE, 0), 0);
    EXPECT_EQ(page->handle_page(nullptr, SCHEDULE_GAME_QUICK_PLAY + others->game_id, 0), 0);
    EXPECT_EQ(page->handle_page(nullptr, SCHEDULE_GAME_WATCH + own->game_id, 0), 0);
    EXPECT_TRUE(played_games.empty());
    EXPECT_EQ(days_played, 0);
    EXPECT_EQ(page->handle_page(nullptr, SCHEDULE_GAME_QUICK_PLAY + own->game_id, 0), WM_RESULT_REBUILD_PAGE);
    EXPECT_TRUE(own->played);
}

// The game has neither a replay nor a log, so both commands must answer with a message each. An id
// that belongs to no game is dropped silently, so the count of messages stays at two.
TEST_F(ScheduleCommands, AMissingReplayOrLogIsSaidPlainly)
{
    const int32_t today = league_pages_test::SCRIPTED_DAYS + 1;
    SCHEDULED_GAME* game = unplayed(4, today, clubs[0], clubs[1]);
    auto* page = page_on(4, today);
    // Messages from the setup would shift the positions used below, so the list starts empty.
    boxes.boxes.clear();
    EXPECT_EQ(page->handle_page(nullptr, SCHEDULE_GAME_REPLAY + game->game_id, 0), 0);
    EXPECT_EQ(page->handle_page(nullptr, SCHEDULE_GAME_LOG + game->game_id, 0), 0);
    const std::vector<std::string> errors = boxes.errors();
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("This replay could not be loaded!"), std::string::npos);
    EXPECT_NE(errors[1].find("This game log has not been stored!"), std::string::npos);
    // An id no game has does nothing.
    EXPECT_EQ(page->handle_page(nullptr, SCHEDULE_GAME_REPLAY + 199999, 0), 0);
    EXPECT_EQ(boxes.errors().size(), 2u);
}

// The recap and broadcast dialogs open on what they are given; the webcast
// commands keep their section and game for the next build.
TEST_F(ScheduleCommands, TheDialogAndWebcastCommandsKeepTheirChoice)
{
    const int32_t today = league_pages_test::SCRIPTED_DAYS + 1;
    auto* manager = add_manager("Ida", "Vale", clubs[0], 0, 0);
    database->active_human_manager = manager;
    SCHEDULED_GAME* own = unplayed(4, today, clubs[0], clubs[1]);
    SCHEDULED_GAME* others = unplayed(4, today, clubs[2], clubs[3]);
    auto* page = page_on(4, today);
    struct CASE {
        const char* what;
        uint8_t online;
        int32_t code, value;
        const char* opened;  // the dialog opened, or null
    };
    // A recap carries the game's id as the dialog's mode, and the broadcast settings carry 0. The
    // online cases show that a manager without commissioner's rights may write the recap of his
    // own game but not of another.
    const CASE cases[] = {
        {"a recap of any game", 0, SCHEDULE_CODE_RECAP, others->game_id, "EDIT_RECAP_DIALOG"},
        {"a recap of no game", 0, SCHEDULE_CODE_RECAP, 199999, nullptr},
        {"online, his own recap", 1, SCHEDULE_CODE_RECAP, own->game_id, "EDIT_RECAP_DIALOG"},
        {"online, another's recap", 1, SCHEDULE_CODE_RECAP, others->game_id, nullptr},
        {"the broadcast settings", 1, SCHEDULE_CODE_BROADCAST, 0, "BROADCAST_DIALOG"},
    };
    for (const CASE& c : cases) {
        database->world->settings.online_league_mode = c.online;
        // The recorded openings pile up over the cases. They are emptied before each command so
        // that the count and the first entry belong to this case.
        screen_port_openings().clear();
        EXPECT_EQ(page->handle_page(nullptr, c.code, c.value), WM_RESULT_NONE) << c.what;
        ASSERT_EQ(screen_port_openings().size(), c.opened ? 1u : 0u) << c.what;
        if (c.opened) {
            EXPECT_EQ(screen_port_openings()[0].class_name, c.opened) << c.what;
            EXPECT_EQ(screen_port_openings()[0].mode, c.value) << c.what;
        }
    }
    database->world->settings.online_league_mode = 0;

    static const WM_LIST_ITEM sections[] = {{"Matchup", 0}, {"Box Scores", 3}};
    auto* list = make_widget<WM_LIST_BOX>(
        nullptr, WM_LIST_BOX_LAYOUT{.items = sections, .item_count = 2, .selected_value = 3});
    ASSERT_NE(list, nullptr);
    // Zero first, so that the 3 found below can only come from the list's selected value.
    webcast_overlay_choice = 0;
    EXPECT_EQ(page->handle_page(list, SCHEDULE_CODE_WEBCAST_SECTION, 0), WM_RESULT_NONE);
    EXPECT_EQ(webcast_overlay_choice, 3) << "the game screen's webcast opens on it";
    delete list;
    webcast_overlay_choice = 0;

    // A broadcasting online league offers no webcast: a code that still
    // arrives follows no game and opens nothing.
    database->world->settings.online_league_mode = 1;
    // Both settings are needed to block the webcast: online play and a broadcast. The checks below
    // make sure that no game is remembered and that no page is waiting in the content area.
    database->world->settings.broadcast_enabled = 1;
    EXPECT_EQ(page->handle_page(nullptr, SCHEDULE_CODE_WEBCAST_GAME, own->game_id), WM_RESULT_NONE);
    EXPECT_EQ(database->world->webcast_game_id, 0);
    EXPECT_EQ(wm_areas[WM_AREA_CONTENT]->pending_slot().user_data, nullptr);
    database->world->settings.broadcast_enabled = 0;
    database->world->settings.online_league_mode = 0;

    EXPECT_EQ(page->handle_page(nullptr, SCHEDULE_CODE_WEBCAST_GAME, own->game_id), WM_RESULT_CROSSFADE);
    EXPECT_EQ(database->world->webcast_game_id, own->game_id);
    // The next page is not shown yet but waits in the area's pending slot, so it is read from
    // there. It must already have the webcast view, and the world remembers which game it follows.
    auto* next = dynamic_cast<LEAGUE_SCHEDULE_PAGE*>(
        static_cast<WM_PAGE_BASE*>(wm_areas[WM_AREA_CONTENT]->pending_slot().user_data));
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->view, SCHEDULE_VIEW_WEBCAST);
    database->world->webcast_game_id = 0;
}

// Fixture for what a shown page offers. It keeps the recording hooks of the commands and adds
// readers that turn a menu and the tab row into lists of text, so a test compares captions, state
// and order at once.
class ScheduleLayout : public ScheduleCommands {
protected:
    // The menu's items as "text" or "(text)" when disabled; separators are
    // left out.
    static std::vector<std::string> items_of(WM_MENU* menu)
    {
        std::vector<std::string> out;
        // A missing menu or popup gives an empty list rather than a crash. The expected items then
        // fail to match, and the test reports a difference.
        for (int32_t i = 0; menu && menu->popup && i < menu->popup->item_count; ++i)
            if (WM_BUTTON* item = menu->popup->get_item(i))
                out.push_back(item->enabled ? item->get_text() : std::string("(") + item->get_text() + ")");
        return out;
    }
    static std::vector<std::string> tab_captions(const LEAGUE_SCHEDULE_PAGE* page)
    {
        std::vector<std::string> out;
        for (const PANEL_TAB& tab : page->tabs)
            out.push_back(tab.caption);
        return out;
    }
};

// Shows the page twice, first on a quiet day and then during a live one. The two live tabs must be
// put in front of the usual two, not behind them.
TEST_F(ScheduleLayout, TheLiveTabsComeFirstWhileTheDayIsLive)
{
    EXPECT_EQ(tab_captions(show(new LEAGUE_SCHEDULE_PAGE(SCHEDULE_VIEW_SCORES))),
              (std::vector<std::string>{"Scores", "Upcoming Schedule"}));
    WORLD* world = database->world;
    world->rts_running = 1;
    // Speed zero means that the day is paused, and it decides the caption of the button in the
    // header: the search below expects "Continue".
    world->rts_speed = 0;
    auto* page = show(new LEAGUE_SCHEDULE_PAGE(SCHEDULE_VIEW_LIVE_COVERAGE));
    world->rts_running = 0;
    EXPECT_EQ(tab_captions(page),
              (std::vector<std::string>{"Live Coverage!", "Live Game Webcast", "Scores", "Upcoming Schedule"}));
    EXPECT_NE(page->clock_label, nullptr);
    bool continue_shown = false;
    for (WM_SCREEN_OBJECT* object : page->frame->header_objects)
        if (auto* button = dynamic_cast<WM_BUTTON*>(object))
            continue_shown = continue_shown || std::string(button->get_text()) == "Continue";
    EXPECT_TRUE(continue_shown) << "paused at speed 0";
    EXPECT_EQ(page->upload_label, nullptr) << "not an online league";
}

// An online league's live day counts the files its broadcast uploaded, only
// while it broadcasts and the upload engine exists.
TEST_F(ScheduleLayout, TheUploadLabelCountsTheBroadcastsFiles)
{
    WORLD* world = database->world;
    world->settings.online_league_mode = 1;
    world->rts_running = 1;
    world->rts_speed = 0;
    // The label is made when the page is built during a live online day. It exists even though the
    // league does not broadcast yet; what it shows is decided later, by monitor.
    auto* page = show(new LEAGUE_SCHEDULE_PAGE(SCHEDULE_VIEW_LIVE_COVERAGE));
    world->rts_running = 0;
    ASSERT_NE(page->upload_label, nullptr);
    FTP_UPLOAD_ENGINE engine;
    engine.uploaded_count = 7;
    // The engine of this test lives on the stack. The old pointer is kept and put back at the end,
    // as the global would otherwise point at an object that is gone.
    FTP_UPLOAD_ENGINE* const saved = gs_ftp_upload_engine;
    struct CASE {
        const char* why;
        uint8_t online, broadcasting;
        bool engine;
        const char* label;
    };
    // The first three cases each break one condition and leave the other two true. A single space
    // is expected then, not an empty text and not an old count.
    const CASE cases[] = {
        {"not broadcasting", 1, 0, true, " "},
        {"no engine yet", 1, 1, false, " "},
        {"offline", 0, 1, true, " "},
        {"broadcasting", 1, 1, true, "Uploaded: 7"},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.why);
        world->settings.online_league_mode = c.online;
        world->settings.broadcast_enabled = c.broadcasting;
        gs_ftp_upload_engine = c.engine ? &engine : nullptr;
        // Calls the page's periodic check directly, without a frame, so the text changes for one
        // reason: the settings and the pointer set just above.
        page->monitor();
        EXPECT_STREQ(page->upload_label->get_text(), c.label);
    }
    engine.uploaded_count = 8;
    page->monitor();
    EXPECT_STREQ(page->upload_label->get_text(), "Uploaded: 8") << "the count follows the engine";
    gs_ftp_upload_engine = saved;
    world->settings.broadcast_enabled = 0;
    world->settings.online_league_mode = 0;
}

// Checks both auto-play menus. The first depends on how the shown day lies to the world's day, the
// second on the league's events and its state.
TEST_F(ScheduleLayout, TheAutoPlayMenusFollowTheDayShown)
{
    const int32_t today = league_pages_test::SCRIPTED_DAYS + 1;
    WORLD* world = database->world;
    struct CASE {
        const char* why;
        int32_t day;
        const char* today_item;
        const char* until_item;
    };
    // With the world on the eleventh, "Today" is enabled for that day alone, and playing until the
    // selected date needs a day ahead, such as the fourteenth. For the ninth both are disabled,
    // while the three fixed spans stay open.
    const CASE cases[] = {
        {"today", today, "Today", "(... until selected Date: 04/11/2027)"},
        {"a later day", today + 3, "(Today)", "... until selected Date: 04/14/2027"},
        {"a past day", today - 2, "(Today)", "(... until selected Date: 04/09/2027)"},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.why);
        // The shown day needs a game, as a day without games gets no menus at all.
        unplayed(4, c.day, clubs[0], clubs[1]);
        auto* page = show(new LEAGUE_SCHEDULE_PAGE(SCHEDULE_VIEW_SCORES));
        page->date.set_date(4, SEASON, c.day);
        page->request_refresh();
        WM_TEST_BENCH::frame();
        // After a refresh and a frame the page is taken from the area again, since the refresh may
        // have put another page object there. The old pointer should not be used past this point.
        page = static_cast<LEAGUE_SCHEDULE_PAGE*>(get_area_page(WM_AREA_CONTENT));
        ASSERT_NE(page->auto_play_menu, nullptr);
        EXPECT_EQ(items_of(page->auto_play_menu),
                  (std::vector<std::string>{c.today_item, "... until next Year", "... until next Month",
                                            "... until next Week", c.until_item}));
    }
    // Events: not today's, not done ones, none of type 29 or above; latest
    // first, then the end of the playoffs.
    CALENDAR_DATE day;
    day.set_date(4, SEASON, today);
    world->add_event(day, 5, LEAGUE_ID, "Trading Deadline Today");
    day.set_date(5, SEASON, 1);
    world->add_event(day, 6, LEAGUE_ID, "All-Star Game");
    day.set_date(6, SEASON, 1);
    world->add_event(day, 7, LEAGUE_ID, "Amateur Draft");
    day.set_date(6, SEASON, 2);
    world->add_event(day, 8, LEAGUE_ID, "Done Already");
    // The event just added is the last in the list, so it is reached by the count minus one. This
    // must stay right behind its add_event call, or another event would be marked as over.
    static_cast<LEAGUE_EVENT*>(world->league_events.get(world->league_events.count - 1))->event_over = 1;
    day.set_date(7, SEASON, 1);
    world->add_event(day, 29, LEAGUE_ID, "Player of the Month");
    day.set_date(7, SEASON, 2);
    // League 1 is not the league shown. This event has the latest date of all, so if the filter by
    // league failed, it would stand first in the menu.
    world->add_event(day, 9, 1, "Another League's Draft");
    auto* page = show(new LEAGUE_SCHEDULE_PAGE(SCHEDULE_VIEW_UPCOMING));
    EXPECT_EQ(items_of(page->event_menu),
              (std::vector<std::string>{"06/01/2027: Amateur Draft", "05/01/2027: All-Star Game", "End of Playoffs"}));
    // Two of the three items remain: the draft and the all-star game. The end of the playoffs is
    // offered by the league's state, not by an event.
    league->league_state = LEAGUE_STATE_OFFSEASON;
    page = show(new LEAGUE_SCHEDULE_PAGE(SCHEDULE_VIEW_SCORES));
    page->request_refresh();
    WM_TEST_BENCH::frame();
    page = static_cast<LEAGUE_SCHEDULE_PAGE*>(get_area_page(WM_AREA_CONTENT));
    EXPECT_EQ(items_of(page->event_menu).size(), 2u) << "no end of the playoffs in the offseason";
}

// Shows a day two days ahead of the world's and checks the header: the date selector must stand on
// the shown day, not on the world's.
TEST_F(ScheduleLayout, TheScoresViewOfALaterDay)
{
    unplayed(4, league_pages_test::SCRIPTED_DAYS + 3, clubs[0], clubs[1]);
    auto* page = show(new LEAGUE_SCHEDULE_PAGE(SCHEDULE_VIEW_SCORES));
    page->date.set_date(4, SEASON, league_pages_test::SCRIPTED_DAYS + 3);
    page->request_refresh();
    WM_TEST_BENCH::frame();
    page = static_cast<LEAGUE_SCHEDULE_PAGE*>(get_area_page(WM_AREA_CONTENT));
    ASSERT_NE(page->date_selector, nullptr);
    EXPECT_EQ(page->date_selector->date.day, league_pages_test::SCRIPTED_DAYS + 3);
    // The day arrows have no caption: without their pictures they are a
    // face of the header's own colour, which nobody sees.
    int32_t arrows = 0;
    for (WM_SCREEN_OBJECT* object : page->frame->header_objects)
        if (auto* button = dynamic_cast<WM_BUTTON*>(object); button && button->get_text()[0] == '\0') {
            ++arrows;
            EXPECT_TRUE(button->has_state_images());
        }
    // The arrows are found by their empty captions, for the previous and the next day. The exact
    // count also guards the check in the loop, which would pass unseen if no such button were
    // found.
    EXPECT_EQ(arrows, 2);
}

// The twenty-fifth of April lies behind the scripted games. The page must show its message in a
// grid row and leave both menu pointers null, so code that uses the menus has to test them first.
TEST_F(ScheduleLayout, ADayWithoutGamesSaysSoAndOffersNoMenus)
{
    auto* page = show(new LEAGUE_SCHEDULE_PAGE(SCHEDULE_VIEW_SCORES));
    page->date.set_date(4, SEASON, 25);
    page->request_refresh();
    WM_TEST_BENCH::frame();
    page = static_cast<LEAGUE_SCHEDULE_PAGE*>(get_area_page(WM_AREA_CONTENT));
    EXPECT_TRUE(page->games.empty());
    EXPECT_EQ(page->auto_play_menu, nullptr);
    EXPECT_EQ(page->event_menu, nullptr);
    bool said = false;
    for (WM_GRID* grid : grids_in(page->frame))
        for (const std::string& row : rows_of(grid))
            said = said || row == "There are no games scheduled on the selected date!";
    EXPECT_TRUE(said);
}

// Unlike on a day without games, the menus are there but disabled: the manager sees them and
// cannot use them without commissioner's rights.
TEST_F(ScheduleLayout, OnlineTheMenusAreTheCommissionersAlone)
{
    unplayed(4, league_pages_test::SCRIPTED_DAYS + 1, clubs[0], clubs[1]);
    auto* manager = add_manager("Ida", "Vale", clubs[0], 0, 0);
    database->active_human_manager = manager;
    database->world->settings.online_league_mode = 1;
    auto* page = show(new LEAGUE_SCHEDULE_PAGE(SCHEDULE_VIEW_SCORES));
    ASSERT_NE(page->auto_play_menu, nullptr);
    EXPECT_FALSE(page->auto_play_menu->enabled);
    EXPECT_FALSE(page->event_menu->enabled);
}

// The start time is a plain number such as 1905 for five past seven in the evening. The human
// club's game starts last, at 2005, yet must come first; the other two then follow by time, 1305
// before 1905.
TEST_F(ScheduleLayout, HumanRunGamesComeFirstThenByStart)
{
    const int32_t today = league_pages_test::SCRIPTED_DAYS + 1;
    SCHEDULED_GAME* late = unplayed(4, today, clubs[0], clubs[1]);
    late->time = 1905;
    SCHEDULED_GAME* early = unplayed(4, today, clubs[2], clubs[3]);
    early->time = 1305;
    SCHEDULED_GAME* human = unplayed(4, today, clubs[4], clubs[5]);
    human->time = 2005;
    clubs[5]->human_team = 1;
    std::vector<SCHEDULED_GAME*> order = {late, early, human};
    sort_schedule_games(&order);
    EXPECT_EQ(order, (std::vector<SCHEDULED_GAME*>{human, early, late}));
}

}  // namespace
// The game boxes of the scores view, by what each box holds.
class ScoresView : public ScheduleLayout {
protected:
    static std::vector<std::string> texts_in(WM_SCREEN_OBJECT* root)
    {
        std::vector<std::string> out;
        collect(root, &out);
        return out;
    }
    // Walks the tree depth first, an object before its children and the children in their order.
    // So positions in the list follow the box's layout, and tests may step from a known text to
    // its neighbours. Button captions stand in brackets, and labels without text are left out.
    static void collect(WM_SCREEN_OBJECT* object, std::vector<std::string>* out)
    {
        if (!object)
            return;
        if (auto* button = dynamic_cast<WM_BUTTON*>(object))
            out->push_back(std::string("[") + button->get_text() + "]");
        else if (auto* label = dynamic_cast<WM_SCRIPT*>(object); label && *label->get_text())
            out->push_back(label->get_text());
        for (int32_t i = 0; i < object->children.count(); ++i)
            collect(object->children.at(i), out);
    }
    // Compares whole texts, not parts. The blank before the bracket in captions such as "[Box ]"
    // is therefore needed.
    static bool has(const std::vector<std::string>& texts, const std::string& text)
    {
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
};

// An unplayed game's box puts each side's record on its club's bar: the
// record reads on the bar as text must (4.5 to 1).
TEST_F(ScoresView, AnUnplayedGamesRecordsReadOnTheirClubsBars)
{
    // The page may stand on another day than the game: create_game_box builds the box of the game
    // it is given.
    auto* page = page_on(4, 3);
    SCHEDULED_GAME* game = unplayed(4, league_pages_test::SCRIPTED_DAYS + 3, clubs[0], clubs[1]);
    WM_SCREEN_OBJECT* box = page->create_game_box(game);
    ASSERT_NE(box, nullptr);
    int32_t records = 0;
    for (int32_t i = 0; i < box->children.count(); ++i) {
        auto* label = dynamic_cast<WM_SCRIPT*>(box->children.at(i));
        const std::string text = label && label->get_text() ? label->get_text() : "";
        if (text.find(", On Road: ") == std::string::npos && text.find(", At Home: ") == std::string::npos)
            continue;
        ++records;
        const WM_BUTTON* bar = nullptr;
        // A record's bar is not linked to its label, so it is found by place: a button on the same
        // line whose width spans the label's left edge.
        for (int32_t k = 0; k < box->children.count(); ++k)
            if (auto* button = dynamic_cast<WM_BUTTON*>(box->children.at(k));
                button && button->y == label->y && button->x < label->x && button->x + button->width > label->x)
                bar = button;
        ASSERT_NE(bar, nullptr) << text;
        EXPECT_GE(wm_contrast_ratio(label->text_colour, bar->background_colour), 4.5) << text;
    }
    // Labels that are not records are skipped above. Without this count, a change of their wording
    // would let the loop pass without checking a single bar.
    EXPECT_EQ(records, 2);
    // The box is not put into a grid here, so it belongs to the caller, who must delete it.
    delete box;
}

// Checks which nine columns a box shows and what stands in the home side's last one. For twelve
// innings the first column is 12 - 9 + 1 = 4, and for seven it stays 1, with the last two columns
// empty.
TEST_F(ScoresView, AFinishedGameShowsItsLastNineInningsAndTheHomeSidesX)
{
    struct CASE {
        const char* what;
        int32_t innings;
        int32_t last_home_runs;  // the home side's runs in the last inning
        const char* first_column;
        const char* last_cell;  // the home side's last inning
    };
    // The home side leads 5 to 3. After twelve innings without a home run in the last it did not
    // need to bat, so an X stands there. In the walk-off its two runs in the ninth are shown
    // instead.
    const CASE cases[] = {
        {"seven innings", 7, 0, "1", ""},
        {"twelve innings", 12, 0, "4", "X"},
        {"a walk-off", 9, 2, "1", "2"},
    };
    auto* page = page_on(4, 3);
    for (const CASE& c : cases) {
        SCHEDULED_GAME* game = add_game(3, clubs[2], clubs[3], 3, 5);
        game->innings = uint8_t(c.innings);
        // Row 1 of the line score is the home side, and innings count from zero, so the twelfth is
        // at index 11.
        game->line_score[1][c.innings - 1] = uint8_t(c.last_home_runs);
        WM_SCREEN_OBJECT* box = page->create_game_box(game);
        ASSERT_NE(box, nullptr) << c.what;
        const std::vector<std::string> texts = texts_in(box);
        EXPECT_TRUE(has(texts, "FINAL")) << c.what;
        // The inning headers run from the first column shown, nine of them.
        const auto header = std::find(texts.begin(), texts.end(), c.first_column);
        ASSERT_NE(header, texts.end()) << c.what;
        // Eight places after the first header stands the ninth: "9" when the row starts at 1, "12"
        // when it starts at 4.
        EXPECT_EQ(*(header + 8), std::to_string(std::atoi(c.first_column) + 8)) << c.what;
        EXPECT_TRUE(has(texts, "[Box ]") && has(texts, "[Log ]") && has(texts, "[Write Recap ]")) << c.what;
        // The shorter game is left out since texts_in drops empty labels. Its unplayed innings
        // would be missing from the list, and the offsets below would point at other cells.
        if (c.innings > 7) {
            // The home row's cells follow the home name: nine innings, then R.
            const auto home = std::find(texts.begin(), texts.end(), std::string("[") + clubs[3]->get_team_name(false) + "]");
            ASSERT_NE(home, texts.end()) << c.what;
            EXPECT_EQ(*(home + 9), c.last_cell) << c.what;
            EXPECT_EQ(*(home + 10), "5") << c.what;
        }
        delete box;
        // Takes the game out of play for the cases that follow, which add another one for the same
        // clubs and day.
        game->deleted = 1;
    }
}

// Builds the same box before and after a replay file exists, so the button can depend on nothing
// but the file.
TEST_F(ScoresView, AStoredReplayCanBeWatchedFromTheBox)
{
    auto* page = page_on(4, 3);
    SCHEDULED_GAME* game = add_game(3, clubs[2], clubs[3], 3, 5);
    const std::filesystem::path folder = std::filesystem::path(::testing::TempDir()) / "schedule_replays";
    std::filesystem::create_directories(folder);
    // The database holds this folder through a plain pointer, so the old object is deleted before
    // a new one takes its place. The directory has to exist by now, as the path is accepted only
    // then.
    delete database->replays_folder;
    database->replays_folder = new FOLDER();
    ASSERT_TRUE(database->replays_folder->set_path_if_exists(folder.c_str()));
    const std::filesystem::path file = folder / replay_file_name(game->game_id).c_str();
    for (bool stored : {false, true}) {
        // An empty file is enough: the button asks whether the file is there and does not read it.
        if (stored)
            std::fclose(std::fopen(file.c_str(), "wb"));
        WM_SCREEN_OBJECT* box = page->create_game_box(game);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(has(texts_in(box), "[Watch Replay ]"), stored);
        delete box;
    }
    std::filesystem::remove_all(folder);
}

TEST_F(ScoresView, HiddenScoresKeepTheButtonsButNoInningsOrTotals)
{
    auto* page = page_on(4, 3);
    SCHEDULED_GAME* game = add_game(3, clubs[2], clubs[3], 3, 5);
    hide_scores = 1;
    WM_SCREEN_OBJECT* box = page->create_game_box(game);
    // Hidden scores are a global setting, so it is put back before the first check. An ASSERT that
    // fails leaves the test at once and would otherwise hide the scores in later tests.
    hide_scores = 0;
    ASSERT_NE(box, nullptr);
    const std::vector<std::string> texts = texts_in(box);
    // The three texts stand for the parts that must be missing: "R" the header of the totals, "1"
    // the first inning and "5" the home side's runs.
    EXPECT_FALSE(has(texts, "R") || has(texts, "1") || has(texts, "5"));
    EXPECT_TRUE(has(texts, "[Box ]") && has(texts, "[Log ]"));
    delete box;
}

// The text under a box's teams: the pitchers of record with their records,
// the home runs and, in the playoffs, the series; the round names the box.
TEST_F(ScoresView, TheBoxTextNamesTheRecordsTheHomeRunsAndTheSeries)
{
    const int32_t today = league_pages_test::SCRIPTED_DAYS + 1;
    SCHEDULED_GAME* final_game = add_game(today - 1, clubs[2], clubs[3], 6, 2);
    final_game->game_type = GAME_TYPE_PLAYOFF;
    SCHEDULED_GAME* next = unplayed(4, today, clubs[2], clubs[3]);
    next->game_type = GAME_TYPE_PLAYOFF;
    // The round's name is found by the round's number, so this index and the series' round below
    // must be the same.
    league->round_names[1].set("Conference Final");
    auto* series = new PLAYOFF_SERIES;
    series->team_id0 = clubs[3]->team_id;
    series->team_id1 = clubs[2]->team_id;
    series->round = 1;
    series->best_of = 7;
    // The second side of the series is ahead, 4 to 2. The text must look for the leader and turn
    // the numbers to fit, not print the first side first.
    series->result0 = 2;
    series->result1 = 4;
    league->playoff_series.add(series);

    auto* winner = new PLAYER;
    winner->set_first_name(database, "Tom");
    winner->set_last_name(database, "Arlo");
    winner->position = 1;
    database->add_player(winner);
    auto* hitter = new PLAYER;
    hitter->set_first_name(database, "Ned");
    hitter->set_last_name(database, "Birch");
    database->add_player(hitter);
    auto* win = new BASIC_PITCHING_STATS;
    win->game_id = final_game->game_id;
    win->league_id = LEAGUE_ID;
    win->team_id = clubs[2]->team_id;
    win->g = 1;
    // One win in the game logs is what makes the "(1-0)" behind the pitcher's name. It is left out
    // when the league keeps no statistics.
    win->w = 1;
    winner->pitching_game_logs.add(win);
    auto* homer = new BASIC_BATTING_STATS;
    homer->game_id = final_game->game_id;
    homer->league_id = LEAGUE_ID;
    homer->team_id = clubs[2]->team_id;
    homer->g = 1;
    // Expected as "2 (2)": two home runs in this game, and two in the season so far, as this is
    // his one game log.
    homer->hr = 2;
    hitter->batting_game_logs.add(homer);
    // The id is read after add_player, which has entered the player in the database by then.
    final_game->winning_pitcher = winner->id;

    const std::string w = "W: " + std::string(winner->get_link_tag(false).c_str());
    const std::string hr = std::string(hitter->get_link_tag(false).c_str());
    const std::string leader = clubs[2]->get_link_text(false, false);
    struct CASE {
        const char* what;
        SCHEDULED_GAME* game;
        int32_t detail;
        std::string text;
    };
    // The series stands at 4 to 2 in all three cases, but the wording depends on the game: the
    // finished one "wins", the one to come "leads". The latter lists the clubs with no starter
    // behind them, as they have no pitchers here.
    const CASE cases[] = {
        {"the deciding game", final_game, 1,
         w + " (1-0) \nHR - POR: " + hr + " 2 (2)\n" + leader + " wins series, 4 to 2."},
        {"no statistics kept", final_game, 0, w + " \nHR - None\n" + leader + " wins series, 4 to 2."},
        {"a game still to come", next, 1, "POR: \nBOS: \n" + leader + " leads series, 4 to 2."},
    };
    auto* page = page_on(4, today);
    EXPECT_EQ(page->create_game_box(nullptr), nullptr) << "no game, no box";
    const int32_t kept = league->stats_detail;
    for (const CASE& c : cases) {
        // The level of detail belongs to the league and is read while the box is built, so it is
        // set before each one and put back after the loop.
        league->stats_detail = c.detail;
        WM_SCREEN_OBJECT* box = page->create_game_box(c.game);
        ASSERT_NE(box, nullptr) << c.what;
        EXPECT_TRUE(has(texts_in(box), "Conference Final Game")) << c.what;
        const HYPER_TEXT_BASE* block = nullptr;
        for (int32_t i = 0; i < box->children.count(); ++i)
            if (auto* found = dynamic_cast<HYPER_TEXT_BASE*>(box->children.at(i)))
                block = found;
        ASSERT_NE(block, nullptr) << c.what;
        EXPECT_EQ(std::string(block->text), c.text) << c.what;
        delete box;
    }
    league->stats_detail = kept;
    league->clear_playoff_series();
}

// Right of the grid: the day's three best lines in the league, best first,
// each with its line and the game's result; none with the scores hidden.
TEST_F(ScoresView, TheDaysBestPerformancesStandRightOfTheGames)
{
    const int32_t day = 4;
    SCHEDULED_GAME* game = add_game(day, clubs[0], clubs[1], 7, 2);
    // The players are listed out of order on purpose, so the ranking has to sort them: the nine
    // hitless innings, then 3 for 4 with three runs batted in, then 1 for 4. The hitless batter is
    // fourth and falls out.
    const struct {
        const char* first;
        const char* last;
        int position;
        int16_t ab, h, rbi;  // a batter's line
        int16_t ip;          // a pitcher's innings, hitless
    } lines[] = {
        {"Ned", "Birch", 6, 4, 1, 0, 0},
        {"Tom", "Arlo", 1, 0, 0, 0, 9},  // a no-hitter leads
        {"Abe", "Cole", 6, 4, 0, 0, 0},  // fourth: no box
        {"Sid", "Dunn", 6, 4, 3, 3, 0},
    };
    std::vector<PLAYER*> players;
    for (const auto& l : lines) {
        auto* player = new PLAYER;
        player->set_first_name(database, l.first);
        player->set_last_name(database, l.last);
        player->position = uint8_t(l.position);
        player->team_id = clubs[0]->team_id;
        database->add_player(player);
        players.push_back(player);
        if (l.position == 1) {
            auto* line = new BASIC_PITCHING_STATS;
            line->game_id = game->game_id;
            line->league_id = LEAGUE_ID;
            line->team_id = clubs[0]->team_id;
            line->g = 1;
            line->ip = l.ip;
            player->pitching_game_logs.add(line);
        } else {
            auto* line = new BASIC_BATTING_STATS;
            line->game_id = game->game_id;
            line->league_id = LEAGUE_ID;
            line->team_id = clubs[0]->team_id;
            line->g = 1;
            line->ab = l.ab;
            line->h = l.h;
            line->rbi = l.rbi;
            player->batting_game_logs.add(line);
        }
    }
    // Shows the scores of a day and returns the page with its performance boxes in the order they
    // stand. It reads hide_scores indirectly, through the page, so the caller sets that first.
    const auto boxes_on = [this](int32_t shown_day) {
        auto* page = show(new LEAGUE_SCHEDULE_PAGE(SCHEDULE_VIEW_SCORES));
        page->date.set_date(4, SEASON, shown_day);
        page->request_refresh();
        WM_TEST_BENCH::frame();
        page = static_cast<LEAGUE_SCHEDULE_PAGE*>(get_area_page(WM_AREA_CONTENT));
        // A box is the object whose first child is its title.
        std::vector<WM_SCREEN_OBJECT*> boxes;
        // The search calls itself, so it needs a named std::function. It stops at a box once found
        // and does not look inside it.
        std::function<void(WM_SCREEN_OBJECT*)> walk = [&](WM_SCREEN_OBJECT* object) {
            auto* title = object->children.count() ? dynamic_cast<WM_SCRIPT*>(object->children.at(0)) : nullptr;
            if (title && std::string(title->get_text()).find("Performance of the Day") != std::string::npos) {
                boxes.push_back(object);
                return;
            }
            for (int32_t i = 0; i < object->children.count(); ++i)
                walk(object->children.at(i));
        };
        if (page->frame)
            walk(page->frame);
        return std::make_pair(page, boxes);
    };
    auto [page, boxes] = boxes_on(day);
    ASSERT_EQ(boxes.size(), 3u);
    const std::string club = std::string(", ") + clubs[0]->abbr.c_str();
    // The players' club is the away side and won 7 to 2, so the result is told from their side and
    // names the opponent.
    const std::string result = "[7-2 win versus " + std::string(clubs[1]->get_team_name(false)) + "]";
    const std::vector<std::vector<std::string>> wanted = {
        {"#1 Performance of the Day", "[Tom Arlo" + club + "]", "9.0 IP, 0 H, 0 ER, 0 BB, 0 K", result},
        {"#2 Performance of the Day", "[Sid Dunn" + club + "]", "3 for 4, 3 RBI", result},
        {"#3 Performance of the Day", "[Ned Birch" + club + "]", "1 for 4", result},
    };
    // The boxes reach to the content's right edge but not past 1088. On a wide screen that makes
    // them 1088 - 758 + 1 = 331 wide.
    const int32_t right = std::min(int32_t(page->frame->get_content_width()) - 1, 1088);
    int32_t grid_x = -1;
    for (WM_GRID* grid : grids_in(page->frame))
        if (grid->column_count == 4)
            grid_x = grid->x;
    for (size_t i = 0; i < boxes.size(); ++i) {
        EXPECT_EQ(texts_in(boxes[i]), wanted[i]) << "box " << i;
        EXPECT_EQ(boxes[i]->x - grid_x, 758) << "box " << i;  // the grid stands at the area's left
        EXPECT_EQ(boxes[i]->width, right - 758 + 1) << "box " << i;
        WM_BUTTON* box_score = nullptr;
        for (int32_t k = 0; k < boxes[i]->children.count(); ++k)
            if (auto* button = dynamic_cast<WM_BUTTON*>(boxes[i]->children.at(k)))
                box_score = button;
        ASSERT_NE(box_score, nullptr);
        // The button's user data is a command code with the game's id added, as handle_page takes
        // it apart. So the performance leads to the box score of its own game.
        EXPECT_EQ(box_score->user_data, widget_code(SCHEDULE_GAME_BOX_SCORE + game->game_id));
    }
    EXPECT_EQ(boxes_on(day + 1).second.size(), 0u) << "nobody of them played the next day";
    hide_scores = 1;
    EXPECT_EQ(boxes_on(day).second.size(), 0u) << "the scores hidden";
    hide_scores = 0;
}

// Today's boxes carry the buttons the manager may use; other days' none,
// and none for a game that already runs, on the screen or in the live day.
TEST_F(ScoresView, TheButtonsOfAGameFollowTheDayTheClubAndTheLeague)
{
    const int32_t today = league_pages_test::SCRIPTED_DAYS + 1;
    auto* manager = add_manager("Ida", "Vale", clubs[0], 0, 0);
    database->active_human_manager = manager;
    WORLD* world = database->world;
    SCHEDULED_GAME* own = unplayed(4, today, clubs[0], clubs[1]);
    SCHEDULED_GAME* others = unplayed(4, today, clubs[2], clubs[3]);
    SCHEDULED_GAME* later = unplayed(4, today + 1, clubs[0], clubs[1]);
    // The manager's club plays twice on this day. This second game can run live while the first is
    // still open, which must take the buttons from the first one too.
    SCHEDULED_GAME* live_second = unplayed(4, today, clubs[1], clubs[0]);  // his club's other game today
    SCHEDULED_GAME* on_screen = unplayed(4, today, clubs[4], clubs[5]);
    auto* page = page_on(4, today);
    const auto bare_game = [this](SCHEDULED_GAME* scheduled) {
        auto* game = new GAME;
        game->scheduled_game = scheduled;
        game->teams[0] = database->get_team(scheduled->away_team);
        game->teams[1] = database->get_team(scheduled->home_team);
        game->database = database;
        return game;
    };
    enum RUNNING { NOTHING, LIVE_DAY, SCREEN };
    struct CASE {
        const char* what;
        SCHEDULED_GAME* game;
        uint8_t online;
        bool commissioner;
        RUNNING running;
        std::vector<std::string> buttons;
    };
    // "MANAGE" and "Quick-Play" come with the own club or with commissioner's rights. Offline
    // another club's game can just be watched, and online not even that. Nothing is offered on
    // another day or while the club or the game is busy.
    const CASE cases[] = {
        {"his own game", own, 0, false, NOTHING, {"[MANAGE]", "[Quick-Play]"}},
        {"another club's game", others, 0, false, NOTHING, {"[Watch Game]"}},
        {"online, another club's game", others, 1, false, NOTHING, {}},
        {"a later day", later, 0, false, NOTHING, {}},
        {"the commissioner, another club's game", others, 0, true, NOTHING, {"[MANAGE]", "[Quick-Play]"}},
        {"online, the commissioner, another club's game", others, 1, true, NOTHING, {"[MANAGE]", "[Quick-Play]"}},
        {"online, his own game, no commissioner's rights", own, 1, false, NOTHING, {}},
        {"his own game while his club plays in the live day", own, 0, false, LIVE_DAY, {}},
        {"the game on the game screen", on_screen, 0, false, SCREEN, {}},
    };
    for (const CASE& c : cases) {
        world->settings.online_league_mode = c.online;
        manager->set_commissioner_mode(c.commissioner);
        // The club is set again after the commissioner mode, so that each case starts with the
        // same club whatever the mode call did to it.
        manager->team_id = clubs[0]->team_id;
        GAME* screen = nullptr;
        if (c.running == LIVE_DAY) {
            world->rts_running = 1;
            world->games_in_progress.add(bare_game(live_second));
        } else if (c.running == SCREEN) {
            screen = bare_game(on_screen);
            hold_screen_game(screen);
        }
        // The turns are read before the box is built, since building a box can move them on when
        // it asks for probable starters.
        const int64_t turns[2] = {page->starter_turns[c.game->away_team], page->starter_turns[c.game->home_team]};
        WM_SCREEN_OBJECT* box = page->create_game_box(c.game);
        ASSERT_NE(box, nullptr) << c.what;
        const std::vector<std::string> texts = texts_in(box);
        std::vector<std::string> buttons;
        for (const std::string& text : texts)
            if (text.front() == '[' && (text == "[MANAGE]" || text == "[RESUME]" || text == "[Quick-Play]" ||
                                        text == "[Watch Game]"))
                buttons.push_back(text);
        EXPECT_EQ(buttons, c.buttons) << c.what;
        EXPECT_EQ(has(texts, "In Progress!"), c.running == SCREEN) << c.what;
        if (c.running == SCREEN) {
            // No starters were asked for: the clubs' turns stay.
            EXPECT_EQ(page->starter_turns[c.game->away_team], turns[0]) << c.what;
            EXPECT_EQ(page->starter_turns[c.game->home_team], turns[1]) << c.what;
        }
        delete box;
        if (screen) {
            release_screen_game(screen);
            EXPECT_FALSE(world->is_game_running(on_screen)) << "the screen let go";
        }
        // Each case starts with no game running. A live game left in this list would take the
        // buttons from the cases behind it.
        world->games_in_progress.remove_all();
        world->rts_running = 0;
    }
    world->settings.online_league_mode = 0;
}

// A recap is anyone's text: its marks show as they read, never as a link
// or a style, and the stored recap keeps them.
TEST_F(ScoresView, ARecapShowsAsPlainText)
{
    SCHEDULED_GAME* game = add_game(3, clubs[2], clubs[3], 3, 5);
    // The text holds marks in the form the page itself uses for a link and a style. Printed as it
    // is, it would open a player's page or change the colours.
    const char* recap = "A <rout:player#12> for the <ages:value_bold#0>!";
    game->recap_text.set(recap);
    auto* page = page_on(4, 3);
    WM_SCREEN_OBJECT* box = page->create_game_box(game);
    ASSERT_NE(box, nullptr);
    const HYPER_TEXT_BASE* block = nullptr;
    for (int32_t i = 0; i < box->children.count(); ++i)
        if (auto* found = dynamic_cast<HYPER_TEXT_BASE*>(box->children.at(i)))
            block = found;
    ASSERT_NE(block, nullptr);
    // Searching backwards from position 0 is a test for the beginning of the text. The angle
    // brackets are gone and what stood between them is kept, so it can no longer be read as a tag.
    EXPECT_EQ(std::string(block->text).rfind("A rout:player#12 for the ages:value_bold#0!\n", 0), 0u) << block->text;
    EXPECT_EQ(block->tag_count(), 0) << "no pitcher or home run of this game is linked either";
    EXPECT_STREQ(game->recap_text.c_str(), recap);
    delete box;
}

// A played day as a user sees it on a wider screen: an extra-inning game,
// a walk-off, a tie, a playoff game that ends its series with its recap,
// the day's three best lines, and the right column whole beside the bar
// (the first two rows of each column are in view).
TEST_F(ScoresView, APlayedDayOnAWideScreen)
{
    const int32_t day = league_pages_test::SCRIPTED_DAYS;
    std::vector<SCHEDULED_GAME*> games;
    for (int32_t i = 0; i < database->world->scheduled_games.count; ++i) {
        auto* game = static_cast<SCHEDULED_GAME*>(database->world->scheduled_games.get(i));
        if (game->day == day && game->month == 4)
            games.push_back(game);
    }
    // The lines below are given to the games by position, so the day has to hold exactly six
    // games, in the order the world lists them.
    ASSERT_EQ(games.size(), 6u);
    struct LINE {
        int32_t innings;
        std::vector<int32_t> away, home;
    };
    const LINE lines[6] = {
        {12, {1, 0, 0, 2, 0, 0, 1, 0, 0, 0, 0, 1}, {0, 2, 0, 0, 1, 0, 0, 1, 0, 0, 0, 0}},  // twelve innings
        {9, {0, 1, 0, 0, 2, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 1, 0, 0, 2}},                     // a walk-off
        {9, {2, 0, 0, 0, 1, 0, 0, 0, 0}, {0, 0, 0, 1, 0, 0, 0, 0, 0}},
        {9, {0, 0, 0, 1, 0, 0, 1, 0, 0}, {0, 3, 0, 0, 2, 0, 0, 1, 0}},                     // the deciding game
        {9, {0, 0, 1, 0, 0, 2, 0, 0, 0}, {2, 0, 0, 0, 0, 0, 1, 0, 0}},                     // a tie
        {9, {0, 0, 0, 0, 0, 1, 0, 0, 0}, {0, 1, 0, 2, 0, 0, 0, 1, 0}},
    };
    for (size_t g = 0; g < games.size(); ++g) {
        SCHEDULED_GAME* game = games[g];
        game->innings = uint8_t(lines[g].innings);
        // The runs are added up from the innings, so the total and the line score cannot differ.
        // The first game gives 1 + 2 + 1 + 1 = 5 for the away side and 4 for the home side.
        game->runs[0] = game->runs[1] = 0;
        for (int32_t side = 0; side < 2; ++side) {
            const std::vector<int32_t>& runs = side == 0 ? lines[g].away : lines[g].home;
            for (size_t i = 0; i < runs.size(); ++i) {
                game->line_score[side][i] = uint8_t(runs[i]);
                game->runs[side] = uint8_t(game->runs[side] + runs[i]);
            }
            // Made-up but steady numbers: five runs give 13 hits, and a side without runs still
            // has three.
            game->hits[side] = uint8_t(game->runs[side] * 2 + 3);
            game->errors[side] = uint8_t(side);
        }
    }
    SCHEDULED_GAME* deciding = games[3];
    deciding->game_type = GAME_TYPE_PLAYOFF;
    deciding->recap_text.set("Victoria took the title before a full park.");
    league->round_names[1].set("Conference Final");
    auto* series = new PLAYOFF_SERIES;
    // The home side wins the deciding game 6 to 2, so it is also the side with four wins in the
    // series.
    series->team_id0 = deciding->home_team;
    series->team_id1 = deciding->away_team;
    series->round = 1;
    series->best_of = 7;
    series->result0 = 4;
    series->result1 = 2;
    league->playoff_series.add(series);

    // The day's best: a complete game of the deciding game, two hitters.
    const auto add_player = [this](const char* first, const char* last, int32_t position, int32_t team_id) {
        auto* player = new PLAYER;
        player->set_first_name(database, first);
        player->set_last_name(database, last);
        player->position = uint8_t(position);
        player->team_id = team_id;
        database->add_player(player);
        return player;
    };
    PLAYER* ace = add_player("Tom", "Arlo", 1, deciding->home_team);
    auto* pitching = new BASIC_PITCHING_STATS;
    pitching->game_id = deciding->game_id;
    pitching->league_id = LEAGUE_ID;
    pitching->team_id = deciding->home_team;
    pitching->g = pitching->gs = 1;
    pitching->ip = 9;
    pitching->ha = 5;
    pitching->r = pitching->er = 2;
    pitching->bb = 1;
    pitching->k = 8;
    pitching->w = 1;
    ace->pitching_game_logs.add(pitching);
    deciding->winning_pitcher = ace->id;
    const struct {
        const char* first;
        const char* last;
        SCHEDULED_GAME* game;
        int16_t ab, h, r, rbi;
        uint8_t d, hr;
    } hitters[] = {
        {"Sid", "Dunn", games[0], 5, 3, 2, 3, 1, 1},
        {"Ned", "Birch", games[1], 4, 2, 1, 2, 0, 0},
    };
    for (const auto& hitter : hitters) {
        PLAYER* player = add_player(hitter.first, hitter.last, 6, hitter.game->away_team);
        auto* line = new BASIC_BATTING_STATS;
        line->game_id = hitter.game->game_id;
        line->league_id = LEAGUE_ID;
        line->team_id = hitter.game->away_team;
        line->g = line->gs = 1;
        line->ab = hitter.ab;
        line->h = hitter.h;
        line->r = hitter.r;
        line->rbi = hitter.rbi;
        line->d = hitter.d;
        line->hr = hitter.hr;
        player->batting_game_logs.add(line);
    }

    // The screen and both areas are resized before the page is made, as the page lays out its
    // boxes for the width it finds when it is built.
    WM_TEST_BENCH::set_screen_size(1280, 800);
    wm_areas[WM_AREA_TOP_BAR]->resize(1280, 154, false);
    wm_areas[WM_AREA_CONTENT]->resize(1280, 592, false);
    auto* page = show(new LEAGUE_SCHEDULE_PAGE(SCHEDULE_VIEW_SCORES));
    page->date.set_date(4, SEASON, day);
    page->request_refresh();
    WM_TEST_BENCH::frame();
    page = static_cast<LEAGUE_SCHEDULE_PAGE*>(get_area_page(WM_AREA_CONTENT));
    ASSERT_NE(page->frame, nullptr);
    WM_GRID* scores = nullptr;
    // The grid of the game boxes is told from the page's other grids by its four columns.
    for (WM_GRID* grid : grids_in(page->frame))
        if (grid->column_count == 4)
            scores = grid;
    ASSERT_NE(scores, nullptr);
    ASSERT_TRUE(scores->scroll_bar && scores->scroll_bar->shown) << "three rows of boxes outgrow the view";
    league->clear_playoff_series();
}

// Checks how the games are shared between the two columns and where the scroll bar stands. The
// home club alone decides the side: clubs 0 to 4 go left, 6 and 7 go right, wherever the visitors
// come from.
TEST_F(ScoresView, TheDaysBoxesStandInTwoColumnsByTheHomeClubsSubLeague)
{
    const int32_t day = league_pages_test::SCRIPTED_DAYS + 2;
    // Five home clubs of the first sub-league, two of the second.
    for (int32_t i = 0; i < 5; ++i)
        unplayed(4, day, clubs[size_t(6 + i % 6)], clubs[size_t(i)]);
    unplayed(4, day, clubs[0], clubs[6]);
    unplayed(4, day, clubs[1], clubs[7]);
    auto* page = show(new LEAGUE_SCHEDULE_PAGE(SCHEDULE_VIEW_SCORES));
    page->date.set_date(4, SEASON, day);
    page->request_refresh();
    WM_TEST_BENCH::frame();
    page = static_cast<LEAGUE_SCHEDULE_PAGE*>(get_area_page(WM_AREA_CONTENT));
    EXPECT_EQ(page->left_games.size(), 5u);
    EXPECT_EQ(page->right_games.size(), 2u);
    WM_GRID* scores = nullptr;
    for (WM_GRID* grid : grids_in(page->frame))
        if (grid->column_count == 4)
            scores = grid;
    ASSERT_NE(scores, nullptr);
    // The longer column sets the number of rows: five boxes with a spacer row each make ten.
    ASSERT_EQ(scores->row_count, 10);  // a box row and a spacer row each
    // Boxes stand in the even rows, in columns 0 and 2. The right column has two games, so its
    // cells must be filled for r = 0 and 1 and empty from there on.
    for (int32_t r = 0; r < 5; ++r) {
        const WM_SCREEN_OBJECT* left = scores->get_cell_object(GRID_COLUMN{0}, GRID_ROW{2 * r});
        const WM_SCREEN_OBJECT* right = scores->get_cell_object(GRID_COLUMN{2}, GRID_ROW{2 * r});
        EXPECT_TRUE(left && left->children.count() == 1) << "row " << r;
        EXPECT_EQ(right && right->children.count() == 1, r < 2) << "row " << r;
    }
    // Five rows need the scroll bar, which stands clear of the right boxes.
    ASSERT_NE(scores->scroll_bar, nullptr);
    ASSERT_TRUE(scores->scroll_bar->shown);
    const WM_SCREEN_OBJECT* right = scores->get_cell_object(GRID_COLUMN{2}, GRID_ROW{0});
    ASSERT_NE(right, nullptr);
    ASSERT_EQ(right->children.count(), 1);
    const WM_SCREEN_OBJECT* box = right->children.at(0);
    // The box's last pixel is its left edge plus its width less one. The bar has to start beyond
    // it, or it would cover the buttons at the right edge.
    EXPECT_GT(scores->scroll_bar->x, box->x + box->width - 1)
        << "bar at " << scores->scroll_bar->x << ", box " << box->x << " + " << box->width;
}

// The coming week: today's names carry the records, every day has its
// header, and a day with nothing left to play says so.
TEST_F(ScoresView, TheComingWeekListsEachDaysOpenGames)
{
    const int32_t today = league_pages_test::SCRIPTED_DAYS + 1;
    unplayed(4, today, clubs[0], clubs[1]);
    unplayed(4, today + 1, clubs[2], clubs[3]);
    SCHEDULED_GAME* done = unplayed(4, today + 2, clubs[4], clubs[5]);
    // A finished game does not count as open, so this day must look like one without games.
    done->played = 1;
    auto* page = show(new LEAGUE_SCHEDULE_PAGE(SCHEDULE_VIEW_UPCOMING));
    ASSERT_NE(page->frame, nullptr);
    std::vector<std::string> rows;
    for (WM_GRID* grid : grids_in(page->frame))
        for (const std::string& row : rows_of(grid))
            rows.push_back(row);
    // Finds the first row that starts with the given text. The row behind a day's header is that
    // day's first game, or its message when there is none.
    const auto at = [&rows](const std::string& start) {
        return std::find_if(rows.begin(), rows.end(),
                            [&start](const std::string& row) { return row.rfind(start, 0) == 0; });
    };
    ASSERT_NE(at("TODAY"), rows.end());
    ASSERT_NE(at("TOMORROW"), rows.end());
    const std::string today_row = *(at("TODAY") + 1);
    // An opening bracket right after the club's name means that its record follows. Tomorrow's row
    // is checked for the name without it.
    EXPECT_NE(today_row.find(std::string(clubs[0]->get_team_name(true)) + " ("), std::string::npos) << today_row;
    const std::string tomorrow_row = *(at("TOMORROW") + 1);
    EXPECT_NE(tomorrow_row.find(clubs[2]->get_team_name(true)), std::string::npos) << tomorrow_row;
    EXPECT_EQ(tomorrow_row.find(std::string(clubs[2]->get_team_name(true)) + " ("), std::string::npos) << tomorrow_row;
    CALENDAR_DATE third;
    third.set_date(4, SEASON, today + 2);
    // Later days have their date in capitals as the header, so the expected text is made with the
    // same date function and raised to capitals before the search.
    KELM_STRING header(get_date_string(third, 2).c_str());
    header.to_upper();
    ASSERT_NE(at(header.c_str()), rows.end());
    EXPECT_EQ((at(header.c_str()) + 1)->rfind("No Games.", 0), 0u) << *(at(header.c_str()) + 1);
}
