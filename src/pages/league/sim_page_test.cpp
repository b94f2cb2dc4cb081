/*
 * Drives the simulation page frame by frame with stubbed games and days, and checks how many
 * frames a run takes, what it plays, where it stops and which page follows. SetUp hooks stub_play
 * and stub_day into two function pointers; the stubs record into globals that the test bodies read
 * and set. A typical body sets the world's date, schedules games, makes a SIM_PAGE current through
 * present, then calls monitor directly or through frames_until_done. The expected counts rest on
 * one frame to collect a day's games, one per game and one to advance, while a day without games
 * takes a single frame.
 */
#include "pages/league/sim_page.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/database/status_notice.h"
#include "model/game/sim_a_game.h"
#include "model/mail/mail_message.h"
#include "model/world/day_loop.h"
#include "pages/league/league_pages_test_support.h"
#include "pages/league/league_schedule_page.h"
#include "pages/league/league_standings_page.h"
#include "platform/sys/input.h"
#include "ui/framework/app_hooks.h"
#include "ui/framework/page_factory.h"
#include "ui/framework/panel_frame.h"
#include "ui/ui_codes.h"
#include "ui/wm/button.h"
#include "ui/wm/page_manager.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/wm_test_bench.h"

namespace {

using league_pages_test::LEAGUE_PAGES_BENCH;
using league_pages_test::SEASON;
using wm_test::WM_TEST_BENCH;

// The stand-ins of a game and of a day: a game is marked played (unless it
// is the one that cannot be played), the day moves the date on by one.
std::vector<SCHEDULED_GAME*> played_order;
SCHEDULED_GAME* unplayable = nullptr;
// Zero turns the notice off. A positive number raises it when played_order reaches exactly that
// size, so clearing played_order also restarts this count.
int32_t notice_after_games = 0;
int32_t days_advanced = 0;
bool day_fails = false;

void stub_play(SCHEDULED_GAME* game)
{
    // Recorded before the unplayable check, so a game that stays unplayed still counts as having
    // had its turn.
    played_order.push_back(game);
    if (game != unplayable)
        game->played = 1;
    if (notice_after_games > 0 && int32_t(played_order.size()) == notice_after_games)
        set_status_notice(1, "Your roster is not legal.", 0, 0);
}

bool stub_day(WORLD* world, bool)
{
    // A failing day leaves both the counter and the date untouched, so days_advanced counts
    // successful days alone.
    if (day_fails)
        return false;
    ++days_advanced;
    world->current_date.add_days(1);
    return true;
}

class SimPage : public LEAGUE_PAGES_BENCH {
protected:
    void SetUp() override
    {
        // The base bench is set up first and the page hooks follow. The globals below outlive a
        // single test, so without these resets one test's notice, key or failing day would leak
        // into the next.
        LEAGUE_PAGES_BENCH::SetUp();
        played_order.clear();
        unplayable = nullptr;
        notice_after_games = 0;
        days_advanced = 0;
        day_fails = false;
        status_notice.mode = 0;
        last_key = -1;
        sim_page_play_game = &stub_play;
        sim_page_advance_day = &stub_day;
        register_league_pages();
    }
    void TearDown() override
    {
        status_notice.mode = 0;
        last_key = -1;
        // The real functions go back into the hooks, because the pointers are global and would
        // otherwise still lead to the stubs after this fixture is done.
        sim_page_play_game = &sim_a_game;
        sim_page_advance_day = &advance_world;
        for (int32_t id : {LEAGUE_SCHEDULE_PAGE_ID, LEAGUE_STANDINGS_PAGE_ID, SIM_PAGE_ID}) {
            // Passing nullptr withdraws both the class and the constructor registered for the id,
            // undoing register_league_pages for these three pages before the base bench is torn
            // down.
            register_page_class(id, nullptr);
            register_page_constructor(id, nullptr);
        }
        LEAGUE_PAGES_BENCH::TearDown();
    }

    void set_today(int32_t month, int32_t day) { database->world->current_date.set_date(month, SEASON, day); }
    static CALENDAR_DATE date_of(int32_t month, int32_t day)
    {
        CALENDAR_DATE date;
        date.set_date(month, SEASON, day);
        return date;
    }
    // Unplayed games of the date between the first clubs.
    std::vector<SCHEDULED_GAME*> schedule(int32_t month, int32_t day, int32_t count)
    {
        std::vector<SCHEDULED_GAME*> added;
        for (int32_t i = 0; i < count; ++i) {
            // Game i pairs clubs 2i and 2i+1, so three games use clubs 0 to 5 and no club plays
            // twice within one call. The club list must hold at least twice the count. Calls add
            // up: a second call for the same date leaves the earlier games in place.
            SCHEDULED_GAME* game = add_game(day, clubs[size_t(2 * i)], clubs[size_t(2 * i + 1)], 0, 0);
            // add_game takes a day but no month, so the month is set afterwards. The played flag
            // is cleared here too, since the page is meant to find these games still open.
            game->month = uint8_t(month);
            game->played = 0;
            added.push_back(game);
        }
        return added;
    }

    // The page made current without a frame of its own: every frame of
    // the run is counted by the test.
    static SIM_PAGE* present(SIM_PAGE* page)
    {
        // The new page is already waiting for the content area when it gets here; the switch makes
        // it the current one without running monitor, so the first monitor call in a test is the
        // run's first frame.
        switch_content();
        EXPECT_EQ(get_area_page(WM_AREA_CONTENT), page);
        return page;
    }
    static void switch_content()
    {
        wm_apply_area_switch(WM_AREA_CONTENT, wm_page_manager);
        wm_current_area = WM_AREA_CONTENT;
    }
    // Frames until the page hands the screen on (10), at most the limit;
    // then the page it opened is shown.
    static int32_t frames_until_done(SIM_PAGE* page, int32_t limit = 50)
    {
        // Frames are counted from 1, so the result is the number of monitor calls including the
        // one that ended the run. A run still going after the limit gives -1, which is why callers
        // that don't know the exact count check for a result above 0.
        for (int32_t frame = 1; frame <= limit; ++frame) {
            if (page->monitor() == WM_RESULT_SWITCH) {
                switch_content();
                return frame;
            }
        }
        return -1;
    }
    static int32_t played_count(const std::vector<SCHEDULED_GAME*>& list)
    {
        int32_t n = 0;
        for (const SCHEDULED_GAME* game : list)
            n += game->played ? 1 : 0;
        return n;
    }
};

TEST_F(SimPage, EachGameTakesAFrameAndTheDayOneMore)
{
    struct CASE {
        const char* why;
        int32_t games;
        int32_t frames;
    };
    const CASE cases[] = {
        {"three games: collect, three games, advance", 3, 5},
        {"a day without games is one frame", 0, 1},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.why);
        played_order.clear();
        // The day depends on the number of games, which keeps the cases apart in the shared
        // database: three games run from May 23 to May 24, none from May 20 to May 21.
        set_today(5, 20 + c.games);
        const std::vector<SCHEDULED_GAME*> today = schedule(5, 20 + c.games, c.games);
        auto* page = present(new SIM_PAGE(SIM_MODE_TO_DATE, 0, date_of(5, 21 + c.games)));
        EXPECT_EQ(frames_until_done(page), c.frames);
        EXPECT_EQ(played_count(today), c.games);
        EXPECT_EQ(int32_t(played_order.size()), c.games) << "each game once";
        EXPECT_TRUE(database->world->current_date.equals(date_of(5, 21 + c.games)));
        EXPECT_EQ(get_area_page_id(WM_AREA_CONTENT), LEAGUE_SCHEDULE_PAGE_ID);
    }
}

TEST_F(SimPage, TheRunsEndWhereTheirModeSays)
{
    struct CASE {
        const char* why;
        int32_t mode;
        int32_t start_month, start_day;
        int32_t stop_month, stop_day;
    };
    const CASE cases[] = {
        {"a week from Sunday ends on Monday", LINK_PLAY_WEEK, 5, 2, 5, 3},
        {"a week from Monday ends on the next Monday", LINK_PLAY_WEEK, 5, 3, 5, 10},
        {"a month from the 31st ends on the 1st", LINK_PLAY_MONTH, 5, 31, 6, 1},
        {"a run to today ends at once", SIM_MODE_TO_DATE, 5, 12, 5, 12},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.why);
        played_order.clear();
        // The cases share one database, so games pile up. The Monday games left unplayed by the
        // first case are still there when the second starts on May 3, which then has four; the
        // checks look just at the games this case added.
        set_today(c.start_month, c.start_day);
        const std::vector<SCHEDULED_GAME*> first_day = schedule(c.start_month, c.start_day, 2);
        const std::vector<SCHEDULED_GAME*> last_day = schedule(c.stop_month, c.stop_day, 2);
        const CALENDAR_DATE start = date_of(c.start_month, c.start_day);
        // The target passed is the start date itself, so for the week and month modes the stopping
        // day has to come from the mode. For the run to a date it means the target is already
        // reached.
        auto* page = present(new SIM_PAGE(c.mode, 0, start));
        EXPECT_GT(frames_until_done(page), 0);
        EXPECT_TRUE(database->world->current_date.equals(date_of(c.stop_month, c.stop_day)))
            << database->world->current_date.month << "/" << database->world->current_date.day;
        if (c.mode == SIM_MODE_TO_DATE) {
            EXPECT_TRUE(played_order.empty()) << "nothing is played on the target day";
        } else {
            EXPECT_EQ(played_count(first_day), 2);
            EXPECT_EQ(played_count(last_day), 0) << "the new day's games wait for the user";
        }
    }
}

TEST_F(SimPage, ANoticeOrAStuckGameEndsTheRunSafely)
{
    set_today(5, 12);
    std::vector<SCHEDULED_GAME*> today = schedule(5, 12, 3);
    // The second game raises the notice on the third frame. The run then stops with the third game
    // open and the day not advanced, although a year was asked for.
    notice_after_games = 2;
    auto* page = present(new SIM_PAGE(LINK_PLAY_YEAR, 0, date_of(5, 12)));
    EXPECT_EQ(frames_until_done(page), 3) << "collect, game 1, game 2 raises the notice";
    EXPECT_FALSE(today[2]->played);
    EXPECT_EQ(days_advanced, 0);

    // A game that stays unplayed after its turn is not collected again: the
    // day still ends.
    status_notice.mode = 0;
    notice_after_games = 0;
    played_order.clear();
    set_today(5, 14);
    today = schedule(5, 14, 2);
    unplayable = today[0];
    page = present(new SIM_PAGE(SIM_MODE_TO_DATE, 0, date_of(5, 15)));
    // Collect, two turns and the advance make four frames. Were the stuck game collected again,
    // played_order would grow past two and the day would not end here.
    EXPECT_EQ(frames_until_done(page), 4);
    EXPECT_EQ(int32_t(played_order.size()), 2);
    EXPECT_EQ(days_advanced, 1);

    // A target already behind the world ends the run at once.
    days_advanced = 0;
    // The world stands on May 15 after the previous run, so May 1 lies behind it.
    page = present(new SIM_PAGE(SIM_MODE_TO_DATE, 0, date_of(5, 1)));
    EXPECT_EQ(frames_until_done(page), 1);
    EXPECT_EQ(days_advanced, 0);

    // A day that cannot pass ends the run; the date stays.
    day_fails = true;
    page = present(new SIM_PAGE(SIM_MODE_TO_DATE, 0, date_of(6, 1)));
    EXPECT_EQ(frames_until_done(page), 1);
    EXPECT_TRUE(database->world->current_date.equals(date_of(5, 15)));
}

TEST_F(SimPage, EscapeFinishesTheDayAndTheButtonStopsAtOnce)
{
    set_today(5, 12);
    const std::vector<SCHEDULED_GAME*> today = schedule(5, 12, 3);
    schedule(5, 13, 3);
    auto* page = present(new SIM_PAGE(LINK_PLAY_YEAR, 0, date_of(5, 12)));
    // The first call collects the three games and the second plays one. Escape then arrives with
    // two games left: the third call plays the second game, and the fourth plays the last and ends
    // the run without advancing the day.
    EXPECT_EQ(page->monitor(), 0);
    EXPECT_EQ(page->monitor(), 0);
    last_key = 27;
    EXPECT_EQ(page->monitor(), 0) << "the day's games go on";
    EXPECT_EQ(page->monitor(), WM_RESULT_SWITCH);
    switch_content();
    EXPECT_EQ(played_count(today), 3);
    EXPECT_EQ(days_advanced, 0);
    // The page has to consume the key, or the same Escape would still be waiting for whatever
    // reads last_key next.
    EXPECT_EQ(last_key, -1);

    played_order.clear();
    set_today(5, 13);
    // These games were scheduled at the top of the test and stayed open because the first run
    // never left May 12. Two frames collect them and play one, so the button is pressed in the
    // middle of a day.
    page = present(new SIM_PAGE(LINK_PLAY_YEAR, 0, date_of(5, 13)));
    page->monitor();
    page->monitor();
    ASSERT_NE(page->stop_button, nullptr);
    EXPECT_EQ(page->handle_page(page->stop_button, 1, 0), WM_RESULT_SWITCH);
    // Called before the switch on purpose: the stopped page is still current and may get another
    // frame, which must neither play a game nor ask for a second switch.
    EXPECT_EQ(page->monitor(), 0) << "a stopped run plays nothing more";
    switch_content();
    EXPECT_EQ(played_order.size(), 1u) << "the game played stays played, no other";
    EXPECT_EQ(get_area_page_id(WM_AREA_CONTENT), LEAGUE_SCHEDULE_PAGE_ID);
    EXPECT_EQ(static_cast<LEAGUE_SCHEDULE_PAGE*>(get_area_page(WM_AREA_CONTENT))->view, SCHEDULE_VIEW_SCORES);
}

TEST_F(SimPage, TheHeaderTellsTheDayAndTheGame)
{
    set_today(5, 12);
    const std::vector<SCHEDULED_GAME*> today = schedule(5, 12, 1);
    auto* page = present(new SIM_PAGE(LINK_PLAY_YEAR, 0, date_of(5, 12)));
    ASSERT_NE(page->panel_frame, nullptr);
    // One of eight gives the 12.5% in the header. With no game and a total of 0, the second call
    // drops both the percentage and the pairing and leaves the date alone.
    page->update_progress(today[0], 1, 8, date_of(5, 12));
    EXPECT_STREQ(page->panel_frame->get_header_text(),
                 "SIMULATING... WEDNESDAY, MAY 12TH, 2027 (12.5%) - DBA: HALIFAX @ QUEBEC...");
    page->update_progress(nullptr, 0, 0, date_of(5, 13));
    EXPECT_STREQ(page->panel_frame->get_header_text(), "SIMULATING... THURSDAY, MAY 13TH, 2027");
}

TEST_F(SimPage, AfterADayThePanelShowsTheLeague)
{
    const std::vector<SCHEDULED_GAME*> today = schedule(4, league_pages_test::SCRIPTED_DAYS + 1, 3);
    const char* headlines[] = {"Halifax wins a thriller in eleven", "Quebec calls up a young arm",
                               "Portland Gulls sign a veteran catcher"};
    for (int32_t i = 0; i < 3; ++i) {
        auto* message = new MAIL_MESSAGE();
        message->message_id = i + 1;
        message->importance = 1;
        message->league_id[0] = league_pages_test::LEAGUE_ID;
        // The dates run from April 8 to 10, so sim_panel_news would list the last headline first.
        // The league id in the first slot is what makes the messages count as this league's news.
        message->date.set_date(4, SEASON, 8 + i);
        message->text_loaded = 1;
        message->set_subject(headlines[i]);
        database->messages.add(message);
    }
    auto* page = present(new SIM_PAGE(LINK_PLAY_YEAR, 0, database->world->current_date));
    // Collect, three games and the advance are five frames. The run is for a year, so none of them
    // may hand the screen on, and the panel is looked at while the page is still running.
    for (int32_t frame = 0; frame < 5; ++frame)
        ASSERT_EQ(page->monitor(), 0);
    EXPECT_EQ(played_count(today), 3);
    EXPECT_EQ(days_advanced, 1);
    EXPECT_STREQ(page->panel_frame->get_header_text(), "SIMULATING... SUNDAY, APRIL 11TH, 2027");
}

TEST_F(SimPage, TheRunHandsBackThePageTheUserCameFrom)
{
    // The page shown before is the most recent page; without one the run
    // ends on the schedule's scores (the other tests).
    set_today(5, 12);
    // Showing the standings page first leaves a link to return to. The count must still be 1 once
    // the simulation page is current, otherwise the run could hand back its own page.
    show(new LEAGUE_STANDINGS_PAGE(STANDINGS_VIEW_CHOOSE));
    ASSERT_GT(app_count_recent_page_links(), 0);
    auto* page = present(new SIM_PAGE(SIM_MODE_TO_DATE, 0, date_of(5, 13)));
    EXPECT_EQ(app_count_recent_page_links(), 1) << "the simulation page is not recorded";
    EXPECT_EQ(frames_until_done(page), 1);
    EXPECT_EQ(get_area_page_id(WM_AREA_CONTENT), LEAGUE_STANDINGS_PAGE_ID);
}

// The schedule page's link keeps the day it was opened on; back from the
// run it shows the world's day, and the request is used up.
TEST_F(SimPage, TheScheduleComesBackOnTheWorldsDay)
{
    set_today(5, 12);
    schedule(5, 12, 1);
    show(new LEAGUE_SCHEDULE_PAGE(SCHEDULE_VIEW_SCORES));
    auto* page = present(new SIM_PAGE(SIM_MODE_TO_DATE, 0, date_of(5, 14)));
    ASSERT_GT(frames_until_done(page), 0);
    // The page manager's pointer is first taken to PAGE_BASE and then checked at run time, so a
    // different page gives null and fails the assertion below instead of being read as a schedule
    // page.
    auto* schedule_page = dynamic_cast<LEAGUE_SCHEDULE_PAGE*>(static_cast<PAGE_BASE*>(get_area_page(WM_AREA_CONTENT)));
    ASSERT_NE(schedule_page, nullptr);
    EXPECT_TRUE(database->world->current_date.equals(date_of(5, 14)));
    EXPECT_TRUE(schedule_page->date.equals(date_of(5, 14)))
        << "back on " << int(schedule_page->date.month) << "/" << int(schedule_page->date.day);
    EXPECT_EQ(schedule_page_reset_date, 0);
}

TEST_F(SimPage, TheAutoPlayCallersReachThePage)
{
    EXPECT_EQ(registered_page_class(SIM_PAGE_ID), nullptr) << "never built from a link";
    ASSERT_NE(registered_page_constructor(SIM_PAGE_ID), nullptr);
    struct CASE {
        const char* why;
        int32_t packed;
        int32_t month, day;
    };
    const CASE cases[] = {
        {"the date given", SEASON * 10000 + 614, 6, 14},
        {"no thirteenth month: the world's date", SEASON * 10000 + 1301, 5, 12},
        {"no 31st of June: the world's date", SEASON * 10000 + 631, 5, 12},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.why);
        set_today(5, 12);
        // The order is mode, event type, packed date and one further value; the checks below cover
        // the first three.
        const int32_t arguments[] = {SIM_MODE_TO_DATE, 9, c.packed, 1};
        // The page belongs to its area from its construction on.
        auto* page = dynamic_cast<SIM_PAGE*>(registered_page_constructor(SIM_PAGE_ID)(arguments, 4));
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->mode, SIM_MODE_TO_DATE);
        EXPECT_EQ(page->event_type, 9);
        EXPECT_EQ(page->target_date.month, c.month);
        EXPECT_EQ(page->target_date.day, c.day);
    }
}

}  // namespace
