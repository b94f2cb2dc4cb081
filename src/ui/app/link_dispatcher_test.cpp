// The global link handler over a small game on the skinned bench: the pages
// each code opens (read from the placeholders of the classes not built yet),
// the item numbers of the reminders, the history steps, the relays to the
// shown pages and what may leave the program; then auto-play over a bare
// world, the days counted.

#include "ui/app/link_dispatcher.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "model/database/database_test_support.h"
#include "model/database/status_notice.h"
#include "model/league/league.h"
#include "model/season/scheduled_game.h"
#include "model/staff/human_manager.h"
#include "model/world/day_loop.h"
#include "model/world/world.h"
#include "platform/local_user.h"
#include "platform/sys/input.h"
#include "ui/app/app_framework.h"
#include "ui/app/page_history.h"
#include "ui/app/screen_ports.h"
#include "ui/app/team_screen_selections.h"
#include "ui/framework/content_page_test_support.h"
#include "ui/framework/page_factory.h"
#include "ui/framework/page_link.h"
#include "ui/help/browser_history.h"
#include "ui/help/help_page.h"
#include "ui/panels/player_selections.h"

namespace {

namespace fs = std::filesystem;
using content_page_test::CONTENT_PAGE_BENCH;
using framework_test::BOX_RECORDER;

int32_t go(int32_t code, intptr_t argument)
{
    return APP_FRAMEWORK::global_handle_callback(nullptr, code, argument);
}

intptr_t text(const char* value)
{
    return reinterpret_cast<intptr_t>(value);
}

// "CLASS_NAME 1 2 3": a page's class and its link's parameters as 32-bit
// values; empty for none.
std::string describe(void* user_data)
{
    auto* page = dynamic_cast<PAGE_BASE*>(static_cast<WM_PAGE_BASE*>(user_data));
    if (!page)
        return "";
    std::string line = page_class_name(page->page_id) ? page_class_name(page->page_id) : "?";
    PAGE_LINK link;
    if (!page->write_to_page_link(&link))
        return line + " (unwritable)";
    link.seek(0, false);
    int32_t value = 0;
    while (link.remaining() >= 4 && read_long(&link, &value))
        line += " " + std::to_string(value);
    return line;
}

// A page of the game screen: it answers every event with 42.
class GAME_SCREEN : public WM_PAGE_BASE {
public:
    GAME_SCREEN() : WM_PAGE_BASE(60, WM_AREA_GAME) { register_in_area(0, 60); }
    int32_t handle(WM_SCREEN_OBJECT*, int32_t code, int32_t value) override
    {
        last_code = code;
        last_value = value;
        return 42;
    }
    void create() override {}
    int32_t last_code = 0;
    int32_t last_value = 0;
};

// A content page whose own handler answers 77.
class HANDLING_PAGE : public PAGE_BASE {
public:
    HANDLING_PAGE() : PAGE_BASE(46) {}
    bool write_to_page_link(PAGE_LINK* link) override { return write_long(link, 1); }
    void create_page() override { set_title("Handling", nullptr, nullptr); }
    int32_t handle_page(WM_SCREEN_OBJECT*, int32_t code, int32_t value) override
    {
        codes.push_back(code);
        codes.push_back(value);
        return 77;
    }
    std::vector<int32_t> codes;
};

class LinkDispatcher : public CONTENT_PAGE_BENCH {
protected:
    void SetUp() override
    {
        CONTENT_PAGE_BENCH::SetUp();
        database->is_open = 1;
        saved_league = current_league_id;
        saved_team = current_team_id;
        saved_selections = page_selections;
        saved_draft_league = current_draft_league_id;
        saved_team_screen = team_screen_selections;
        saved_opener = outside_address_opener;
        outside_address_opener = [](const char* address) { opened.push_back(address); };
        opened.clear();
        screen_port_openings().clear();
        last_help_page_request = {};
        wm_current_area = WM_AREA_CONTENT;
    }
    void TearDown() override
    {
        outside_address_opener = saved_opener;
        current_league_id = saved_league;
        current_team_id = saved_team;
        page_selections = saved_selections;
        current_draft_league_id = saved_draft_league;
        team_screen_selections = saved_team_screen;
        screen_port_openings().clear();
        last_help_page_request = {};
        BROWSER_HISTORY::main_history().clear();
        CONTENT_PAGE_BENCH::TearDown();
    }

    WM_PAGE_SLOT& pending() { return wm_areas[WM_AREA_CONTENT]->pending_slot(); }
    std::string pending_page() { return describe(pending().user_data); }
    // The page the last code opened, once a frame has shown it.
    std::string shown_page()
    {
        wm_apply_area_switch(WM_AREA_CONTENT, wm_page_manager);
        wm_test::WM_TEST_BENCH::frame();
        wm_current_area = WM_AREA_CONTENT;
        return describe(get_area_page(WM_AREA_CONTENT));
    }
    void drop_pending() { wm_clear_page_slot(true, &pending()); }

    static inline std::vector<std::string> opened;
    int32_t saved_league = 0, saved_team = 0;
    PAGE_SELECTIONS saved_selections;
    int32_t saved_draft_league = 0;
    TEAM_SCREEN_SELECTIONS saved_team_screen;
    void (*saved_opener)(const char*) = nullptr;
};

// While the simulation page is shown no code acts, whatever it is.
TEST_F(LinkDispatcher, NothingActsWhileTheSimulationPageIsShown)
{
    const int32_t arguments[] = {LINK_PLAY_WEEK, 0, 20150608, 1};
    ASSERT_EQ(create_page_from_arguments(33, arguments, 4), PAGE_CREATED);
    ASSERT_EQ(shown_page(), "SIM_PAGE -1018 0 20150608 1");
    const CALENDAR_DATE today = database->world->current_date;
    current_league_id = 1;
    for (const int32_t code : {136, 138, -1000, -1001, -1004, -1005, -1007, -1015, -1017, -1018, -1028, -1029,
                               -1035, -1036}) {
        const bool takes_text = code == -1007 || code == -1029;
        EXPECT_EQ(go(code, takes_text ? text("https://example.org") : 5), 0) << code;
        EXPECT_EQ(pending_page(), "") << code;
    }
    EXPECT_TRUE(database->world->current_date.equals(today));
    EXPECT_EQ(current_league_id, 1);
    EXPECT_TRUE(opened.empty());
}

// The codes that name a page build it with their arguments; the others
// reach their port, their help topic or nothing.
TEST_F(LinkDispatcher, EachCodeOpensItsPageWithItsArguments)
{
    PAGE_LINK team_link;
    team_link.page_id = 3;
    write_long(&team_link, 7);
    write_long(&team_link, 5);
    char definition[200];
    ASSERT_TRUE(PAGE_DEFINITION::to_string(&team_link, definition, int32_t(sizeof definition)));
    const struct {
        int32_t code;
        intptr_t argument;
        int32_t result;
        std::string page;
    } cases[] = {
        {-1004, 7, 10, "TEAM_PAGE 7 1 0"},
        {-1005, 123, 10, "PLAYER_PAGE 123 1"},
        {-1010, 5, 10, "COACH_PAGE 5 1"},
        {-1012, 0, 0, ""},
        {-1012, 9, 10, "NATION_PAGE 9 1"},
        {-1015, 0, 10, "MANAGER_HOME_PAGE 1"},
        {-1034, 4, 10, "PLAYER_CONTRACT_PAGE 4 0 1"},
        {-1035, 3, 10, "LEAGUE_HOME_PAGE"},
        {-1007, text(definition), 10, "TEAM_PAGE 7 5"},
        {-1007, text("1000000garbage"), 0, ""},
        {-1000, 77, 77, ""},
        {-1026, 0, 0, ""},
        {-1026, text("12x"), 0, ""},
        {-1006, 123, 0, ""},
        {-1011, 8, 0, ""},
        {-1025, 0, 0, ""},
        {-1014, 0, 0, ""},
        {4242, 1, 0, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(go(c.code, c.argument), c.result) << c.code;
        EXPECT_EQ(pending_page(), c.page) << c.code;
        drop_pending();
    }
    EXPECT_EQ(current_league_id, 3);
    ASSERT_FALSE(BOX_RECORDER::errors().empty());
    EXPECT_EQ(BOX_RECORDER::errors().back(), "APP_FRAMEWORK::global_handle_callback - unable to set from string");
    EXPECT_EQ(last_help_page_request.count, 0);
    ASSERT_EQ(screen_port_openings().size(), 1u);
    EXPECT_EQ(screen_port_openings()[0].class_name, "SIM_DIALOG");

    EXPECT_EQ(go(-1026, text("20000011")), 0);
    EXPECT_EQ(last_help_page_request.count, 1);
    EXPECT_EQ(last_help_page_request.mode, 1);
    EXPECT_EQ(last_help_page_request.topic, 20000011);
    open_help_topic(20000005, 9);
    EXPECT_EQ(last_help_page_request.mode, 1);
    EXPECT_EQ(last_help_page_request.topic, 20000005);
    EXPECT_EQ(last_help_page_request.value, 9);
    open_help_index();
    EXPECT_EQ(last_help_page_request.mode, 3);
    EXPECT_EQ(last_help_page_request.count, 3);
}

// The reminders' item numbers: an unknown one opens the manager's home;
// the lineups follow the club's designated-hitter rule; without a club the
// team shown is used; some items set the report their page starts on.
TEST_F(LinkDispatcher, PageItemsOpenTheirPagesForTheManagersTeam)
{
    LEAGUE* league = database->world->get_league(1);
    ASSERT_NE(league, nullptr);
    for (int32_t id : {1, 2}) {
        auto* sub_league = new SUB_LEAGUE;
        sub_league->id = id;
        sub_league->designated_hitter = id == 1 ? 1 : 0;
        league->sub_leagues.add(sub_league);
    }
    montreal->sub_league_id = 1;
    denver->sub_league_id = 2;
    denver->league_id = 1;
    HUMAN_MANAGER* manager = add_manager("Dana", "Whitley", montreal, 0, 0);
    database->active_human_manager = manager;
    current_team_id = denver->team_id;
    current_league_id = 1;
    const std::string m = std::to_string(montreal->team_id);
    const std::string d = std::to_string(denver->team_id);
    team_screen_selections.selected_team_report = 99;
    page_selections.selected_league_report = 99;

    const struct {
        int32_t item;
        std::string page;
        int32_t team_report, league_report;
    } cases[] = {
        {0, "MANAGER_HOME_PAGE 1", 99, 99},
        {49, "MANAGER_HOME_PAGE 1", 99, 99},
        {-3, "MANAGER_HOME_PAGE 1", 99, 99},
        {17, "TEAM_PAGE " + m + " 14 0", 99, 99},
        {21, "TEAM_PAGE " + m + " 36 0", 99, 99},
        {23, "TEAM_PAGE " + m + " 36 0", 37, 99},
        {39, "TEAM_PAGE " + m + " 36 0", 35, 99},
        {30, "LEAGUE_NEWS_PAGE 5 0", 35, 99},
        {38, "LEAGUE_NEWS_PAGE 5 0", 35, 524},
        {3, "LEAGUE_TRANSACTIONS_PAGE 4 0 0", 35, 524},
        {5, "DRAFT_NEGOTIATION_PAGE", 35, 524},
        {8, "DRAFT_PAGE 4", 35, 524},
        {34, "LEAGUE_STANDINGS_PAGE 0", 35, 524},
        {47, "MANAGER_NEWS_PAGE 1 0 0", 35, 524},
        {48, "TEAM_PAGE " + m + " 1 0", 35, 524},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(go(-1028, c.item), 10) << c.item;
        EXPECT_EQ(pending_page(), c.page) << c.item;
        EXPECT_EQ(team_screen_selections.selected_team_report, c.team_report) << c.item;
        EXPECT_EQ(page_selections.selected_league_report, c.league_report) << c.item;
        drop_pending();
    }
    EXPECT_EQ(current_draft_league_id, 1);

    manager->team_id = denver->team_id;
    EXPECT_EQ(go(-1028, 17), 10);
    EXPECT_EQ(pending_page(), "TEAM_PAGE " + d + " 12 0");
    drop_pending();
    // A manager without a club: the team the interface shows.
    manager->team_id = 0;
    current_team_id = montreal->team_id;
    EXPECT_EQ(go(-1028, 17), 10);
    EXPECT_EQ(pending_page(), "TEAM_PAGE " + m + " 14 0");
}

// A player link on the game screen is the game page's; -1009 is the shown
// page's own.
TEST_F(LinkDispatcher, TheGameScreenAndTheShownPageHandleTheirOwnCodes)
{
    auto* page = new HANDLING_PAGE();
    show(page);
    EXPECT_EQ(go(-1009, 12), 77);
    EXPECT_EQ(page->codes, (std::vector<int32_t>{-1009, 12}));

    auto* game = new GAME_SCREEN();
    wm_apply_area_switch(WM_AREA_GAME, wm_page_manager);
    ASSERT_EQ(get_area_page(WM_AREA_GAME), game);
    wm_current_area = WM_AREA_GAME;
    EXPECT_EQ(go(-1005, 123), 42);
    EXPECT_EQ(game->last_code, -1005);
    EXPECT_EQ(game->last_value, 123);
    EXPECT_EQ(pending_page(), "");
    wm_current_area = WM_AREA_CONTENT;
    shown_scout = 5;
    EXPECT_EQ(go(-1005, 123), 10);
    EXPECT_EQ(pending_page(), "PLAYER_PAGE 123 1");
    EXPECT_EQ(shown_scout, 0);  // the new page picks its scouts again
    drop_pending();
    wm_clear_page_slot(true, &wm_areas[WM_AREA_GAME]->current_slot());
}

// Only web addresses without blanks and files inside our own folders leave
// the program; shares and maps have no host in this build.
TEST_F(LinkDispatcher, OnlySafeAddressesLeaveTheProgram)
{
    const fs::path report_folder = fs::path(std::getenv("DUVA_HOME")) / "dispatcher_reports";
    fs::create_directories(report_folder);
    std::ofstream(report_folder / "league_report.html") << "<html></html>";
    FOLDER reports;
    ASSERT_TRUE(reports.set_path_if_exists(report_folder.c_str()));
    SAVED_MACRO saved("$MYCUSTDATA");
    add_path_macro("$MYCUSTDATA", &reports);
    const std::string report = (report_folder / "league_report.html").string();
    const std::string report_address = "file://" + report;

    const struct {
        int32_t code;
        std::string address;
        bool opens;
    } cases[] = {
        {-1029, "https://example.org/league", true},
        {-1029, "http://example.org/a b", false},
        {-1029, "javascript:x", false},
        {-1029, "-x", false},
        {-1029, "file:///etc/passwd", false},
        {-1029, "http://example.org/\x01", false},
        {-1029, report_address, true},
        {-1032, report, true},
        {-1032, "/etc/passwd", false},
        {-1032, "", false},
    };
    for (const auto& c : cases) {
        opened.clear();
        EXPECT_EQ(go(c.code, text(c.address.c_str())), 0) << c.address;
        EXPECT_EQ(opened, c.opens ? std::vector<std::string>{c.address} : std::vector<std::string>{}) << c.address;
    }
    opened.clear();
    for (const int32_t code : {-1023, -1030, -1031, -1033})
        EXPECT_EQ(go(code, 1), 0) << code;
    EXPECT_TRUE(opened.empty());
    fs::remove_all(report_folder);
}

// Back and forward rebuild the pages of the history without adding to it;
// back past people goes to the last page that is not a person's.
TEST_F(LinkDispatcher, BackAndForwardWalkTheHistory)
{
    EXPECT_EQ(go(-1001, 0), 0);
    EXPECT_EQ(go(-1002, 0), 0);
    const std::string team = "TEAM_PAGE " + std::to_string(denver->team_id) + " 1 0";
    ASSERT_EQ(go(-1004, denver->team_id), 10);
    ASSERT_EQ(shown_page(), team);
    ASSERT_EQ(go(-1005, 1), 10);
    ASSERT_EQ(shown_page(), "PLAYER_PAGE 1 1");
    ASSERT_EQ(go(-1005, 123), 10);
    ASSERT_EQ(shown_page(), "PLAYER_PAGE 123 1");
    BROWSER_HISTORY& history = BROWSER_HISTORY::main_history();
    ASSERT_EQ(history.count(), 3);
    EXPECT_EQ(history.current_index, 2);

    EXPECT_EQ(go(-1027, 0), 10);
    EXPECT_EQ(shown_page(), team);
    EXPECT_EQ(history.count(), 3);
    EXPECT_EQ(history.current_index, 0);
    EXPECT_EQ(go(-1001, 0), 0);
    EXPECT_EQ(pending_page(), "");
    EXPECT_EQ(history.current_index, 0);

    EXPECT_EQ(go(-1002, 0), 10);
    EXPECT_EQ(shown_page(), "PLAYER_PAGE 1 1");
    EXPECT_EQ(go(-1002, 0), 10);
    EXPECT_EQ(shown_page(), "PLAYER_PAGE 123 1");
    EXPECT_EQ(go(-1002, 0), 0);
    EXPECT_EQ(history.current_index, 2);
    EXPECT_EQ(go(-1001, 0), 10);
    EXPECT_EQ(shown_page(), "PLAYER_PAGE 1 1");
    EXPECT_EQ(history.count(), 3);

    // A new visit from the middle leaves the steps forward behind.
    ASSERT_EQ(go(-1010, 7), 10);
    ASSERT_EQ(shown_page(), "COACH_PAGE 7 1");
    EXPECT_EQ(history.count(), 3);
    EXPECT_EQ(go(-1002, 0), 0);
}

// The simulation page as its constructor is given it.
class SIM_TEST_PAGE : public PAGE_BASE {
public:
    SIM_TEST_PAGE() : PAGE_BASE(33) {}
    bool write_to_page_link(PAGE_LINK*) override { return true; }
    void create_page() override { set_title("Simulation", nullptr, nullptr); }
};

// With the standings display a built simulation page plays the days: the
// bars are locked and the page gets (code, parameter, date, 1); nothing is
// played in the click.
TEST_F(LinkDispatcher, TheStandingsDisplayHandsTheDaysToTheSimulationPage)
{
    wm_apply_area_switch(WM_AREA_TOP_BAR, wm_page_manager);
    wm_test::WM_TEST_BENCH::frame();
    ASSERT_NE(upper_area_page->search_button, nullptr);
    const uint8_t saved_display = local_user.auto_play_display;
    local_user.auto_play_display = 1;
    database->world->current_date.set_date(6, 2015, 8);
    const CALENDAR_DATE today = database->world->current_date;
    static std::vector<int32_t> received;
    received.clear();
    ASSERT_TRUE(register_page_constructor(33, [](const int32_t* arguments, int32_t count) -> PAGE_BASE* {
        received.assign(arguments, arguments + count);
        return new SIM_TEST_PAGE;
    }));
    EXPECT_EQ(go(-1019, 0), 10);
    EXPECT_EQ(received, (std::vector<int32_t>{-1019, 0, 20150608, 1}));
    EXPECT_FALSE(upper_area_page->search_button->enabled);
    drop_pending();

    auto* game = new SCHEDULED_GAME;
    game->day = 20;
    game->month = 6;
    game->year = 2015;
    database->world->add_scheduled_game(game);
    EXPECT_EQ(go(-1036, game->game_id), 10);
    EXPECT_EQ(received, (std::vector<int32_t>{3, 0, 20150620, 1}));
    EXPECT_TRUE(database->world->current_date.equals(today));
    register_page_constructor(33, nullptr);
    local_user.auto_play_display = saved_display;
}

// ---- Auto-play, with the simple display, over a bare world -------------------

class AutoPlay : public ::testing::Test {
protected:
    void SetUp() override
    {
        database = make_current_test_database("AutoPlay.lg");
        database->is_open = 1;
        database->world->settings.auto_save_frequency = 0;
        saved_display = local_user.auto_play_display;
        local_user.auto_play_display = 0;
        saved_league = current_league_id;
        current_league_id = 1;
        status_notice = STATUS_NOTICE();
        days = 0;
        stop_after = 0;
        stop_key = 0;
        auto_play_day_step = &counted_day;
        screen_port_openings().clear();
    }
    void TearDown() override
    {
        auto_play_day_step = &advance_world;
        local_user.auto_play_display = saved_display;
        current_league_id = saved_league;
        status_notice = STATUS_NOTICE();
        last_key = -1;
        screen_port_openings().clear();
        current_database = nullptr;
        delete database;
    }

    // The real day; after day stop_after a key (or with key 0 a notice)
    // arrives, as the pump or the day itself would leave it.
    static bool counted_day(WORLD* world, bool show_progress)
    {
        const bool moved = advance_world(world, show_progress);
        ++days;
        if (days == stop_after) {
            if (stop_key != 0)
                last_key = stop_key;
            else
                set_status_notice(1, "The draft is today.", 0, 0);
        }
        return moved;
    }
    void start_on(int month, int day, int year)
    {
        database->world->current_date.set_date(month, year, day);
        database->world->latest_date_simulated = database->world->current_date;
    }
    int32_t add_game_on(int month, int day, int year)
    {
        auto* game = new SCHEDULED_GAME;
        game->day = uint8_t(day);
        game->month = uint8_t(month);
        game->year = int16_t(year);
        game->played = 1;
        game->league_id = 1;
        database->world->add_scheduled_game(game);
        return game->game_id;
    }

    DATABASE* database = nullptr;
    uint8_t saved_display = 0;
    int32_t saved_league = 0;
    static inline int32_t days = 0;
    static inline int32_t stop_after = 0;
    static inline int32_t stop_key = 0;
};

TEST_F(AutoPlay, EachLoopPlaysToItsTargetOrItsStop)
{
    const struct {
        const char* name;
        int32_t code;
        int month, day;  // of 2015; 8 June is a Monday
        int32_t stop_after, stop_key;
        int32_t days;
    } cases[] = {
        {"a week from a Monday", -1018, 6, 8, 0, 0, 7},
        {"a week from a Wednesday", -1018, 6, 10, 0, 0, 5},
        {"Escape after day 2", -1018, 6, 8, 2, 27, 2},
        {"another key does not stop it", -1018, 6, 8, 2, 65, 7},
        {"a notice after day 3", -1018, 6, 8, 3, 0, 3},
        {"to the month's end", -1019, 6, 29, 0, 0, 2},
        {"to the year's end", -1020, 12, 30, 0, 0, 2},
    };
    for (const auto& c : cases) {
        start_on(c.month, c.day, 2015);
        days = 0;
        stop_after = c.stop_after;
        stop_key = c.stop_key;
        status_notice = STATUS_NOTICE();
        EXPECT_EQ(go(c.code, 0), 6) << c.name;
        EXPECT_EQ(days, c.days) << c.name;
        EXPECT_EQ(last_key, -1) << c.name;
    }
}

// An online league's days are its commissioner's to play: anybody else's
// auto-play code, arriving though no menu offers it, plays nothing.
TEST_F(AutoPlay, OnlineOnlyTheCommissionerAutoPlays)
{
    auto* manager = new HUMAN_MANAGER;
    database->add_human_manager(manager);
    database->active_human_manager = manager;
    database->world->settings.online_league_mode = 1;
    manager->set_commissioner_mode(false);
    for (const int32_t code : {-1018, -1019, -1020, -1021, -1022}) {
        start_on(6, 8, 2015);
        days = 0;
        EXPECT_EQ(go(code, 0), 0) << code;
        EXPECT_EQ(days, 0) << code;
        EXPECT_EQ(database->world->current_date.day, 8) << code << " the world stays on its day";
    }
    // The commissioner plays on as anywhere (two loops that end here).
    manager->set_commissioner_mode(true);
    for (const int32_t code : {-1018, -1019}) {
        start_on(6, 8, 2015);
        days = 0;
        EXPECT_EQ(go(code, 0), 6) << code;
        EXPECT_GT(days, 0) << code;
    }
    manager->set_commissioner_mode(false);
    database->world->settings.online_league_mode = 0;
    database->active_human_manager = nullptr;
}

// The event loop looks before each day: it stops on the event's day and
// plays nothing when the event is today.
TEST_F(AutoPlay, TheEventLoopStopsBeforeTheEventsDay)
{
    start_on(6, 8, 2015);
    CALENDAR_DATE draft_day = database->world->current_date;
    draft_day.add_days(3);
    database->world->add_event(draft_day, 5, 1, "Draft");
    EXPECT_EQ(go(-1022, 5), 6);
    EXPECT_EQ(days, 3);
    EXPECT_TRUE(database->world->current_date.equals(draft_day));
    EXPECT_EQ(go(-1022, 5), 6);
    EXPECT_EQ(days, 3);
}

// To a game: today or earlier plays one day; any key stops it; a game that
// does not exist plays nothing.
TEST_F(AutoPlay, PlayingToAGameStopsOnItsDayOrOnAnyKey)
{
    const struct {
        const char* name;
        int game_day;  // of June 2015, from the 8th
        int32_t stop_after, stop_key;
        int32_t days;
    } cases[] = {
        {"today", 8, 0, 0, 1},
        {"yesterday", 7, 0, 0, 1},
        {"in four days", 12, 0, 0, 4},
        {"a key after day 2", 12, 2, 65, 2},
        {"a notice after day 1", 12, 1, 0, 1},
    };
    for (const auto& c : cases) {
        start_on(6, 8, 2015);
        days = 0;
        stop_after = c.stop_after;
        stop_key = c.stop_key;
        status_notice = STATUS_NOTICE();
        EXPECT_EQ(go(-1036, add_game_on(6, c.game_day, 2015)), 6) << c.name;
        EXPECT_EQ(days, c.days) << c.name;
        EXPECT_EQ(last_key, -1) << c.name;
    }
    days = 0;
    EXPECT_EQ(go(-1036, 999), 0);
    database->is_open = 0;
    EXPECT_EQ(go(-1036, 1), 0);
    EXPECT_EQ(go(-1018, 0), 0);
    EXPECT_EQ(days, 0);
}

// The standings display plays on the simulation page; until that page is
// built the days are played here and its opening is noted.
TEST_F(AutoPlay, WithoutTheSimulationPageTheDaysArePlayedHere)
{
    local_user.auto_play_display = 1;
    start_on(6, 8, 2015);
    EXPECT_EQ(go(-1018, 0), 6);
    EXPECT_EQ(days, 7);
    ASSERT_EQ(screen_port_openings().size(), 1u);
    EXPECT_EQ(screen_port_openings()[0].class_name, "SIM_PAGE");
}

}  // namespace
