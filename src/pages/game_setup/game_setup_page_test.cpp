// The game setup page on the bench's small game: how its link is written
// and read, which league and tabs it shows, the league selector, the
// commissioner's lock and the bars that open it.

#include "pages/game_setup/game_setup_page.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/season/scheduled_game.h"
#include "model/staff/scouting_report.h"
#include "model/world/geography.h"
#include "model/world/world.h"
#include "pages/league_settings/league_settings_editor.h"
#include "pages/league_settings/league_structure_tab.h"
#include "ui/framework/bar_page_opener.h"
#include "pages/setup_dialogs/wizard_dialog.h"
#include "ui/framework/content_page_test_support.h"
#include "ui/framework/date_selector.h"
#include "ui/framework/message_box.h"
#include "ui/framework/page_factory.h"
#include "ui/framework/page_link.h"
#include "ui/framework/panel_frame.h"
#include "ui/framework/text_box.h"
#include "ui/wm/button.h"
#include "ui/wm/grid.h"
#include "ui/wm/menu.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/screen_check.h"
#include "ui/wm/wm_test_bench.h"

namespace {

using content_page_test::CONTENT_PAGE_BENCH;
using wm_test::WM_TEST_BENCH;

class GameSetupPage : public CONTENT_PAGE_BENCH {
protected:
    void SetUp() override
    {
        CONTENT_PAGE_BENCH::SetUp();
        register_game_setup_page();
        northern = database->get_league(1);
        northern->season_year = 2021;
        northern->historical_year = 1987;
        // A minor league after it, and a league gone from the world.
        minor = add_league(2, "Valley League", "VL", 3);
        minor->historical_year = 1990;
        add_league(3, "Old League", "OL", 1)->deleted = 1;
    }

    LEAGUE* add_league(int32_t id, const char* league_name, const char* abbreviation, uint8_t level)
    {
        auto* league = new LEAGUE();
        league->league_id = id;
        league->name.set(league_name);
        league->abbr.set(abbreviation);
        league->league_level = level;
        database->world->leagues.add(league);
        return league;
    }

    static GAME_SETUP_PAGE* pending_page()
    {
        auto* page = static_cast<WM_PAGE_BASE*>(wm_areas[WM_AREA_CONTENT]->pending_slot().user_data);
        return dynamic_cast<GAME_SETUP_PAGE*>(page);
    }
    // The page a link with these values opens, shown.
    GAME_SETUP_PAGE* open_from_link(const std::vector<int32_t>& values)
    {
        PAGE_LINK link;
        link.page_id = GAME_SETUP_PAGE_ID;
        for (int32_t value : values)
            write_long(&link, value);
        link.seek(0, false);
        EXPECT_TRUE(link.create_page());
        GAME_SETUP_PAGE* page = pending_page();
        return page ? show(page) : nullptr;
    }
    // The captions of the frame's header menus.
    static std::vector<std::string> header_menus(const GAME_SETUP_PAGE* page)
    {
        std::vector<std::string> out;
        for (const WM_SCREEN_OBJECT* object : page->frame->header_objects)
            if (const auto* menu = dynamic_cast<const WM_MENU*>(object))
                out.emplace_back(menu->get_text());
        return out;
    }
    static std::vector<std::string> captions(const GAME_SETUP_PAGE* page)
    {
        std::vector<std::string> out;
        for (int32_t i = 0; i < page->tab_count(); ++i)
            out.emplace_back(page->tabs()[i].caption);
        return out;
    }

    LEAGUE* northern = nullptr;
    LEAGUE* minor = nullptr;
};

TEST_F(GameSetupPage, ALinkWrittenAndReadBackKeepsItsFourValues)
{
    GAME_SETUP_PAGE_LINK_DATA data{.link_user_id = 3, .selected_league_id = 2, .view_id = 4, .selected_year = 1999};
    // The page's area owns it from here.
    auto* page = new GAME_SETUP_PAGE(data);
    PAGE_LINK link;
    ASSERT_TRUE(page->write_to_page_link(&link));
    EXPECT_EQ(link.size(), 16);
    link.seek(0, false);
    GAME_SETUP_PAGE_LINK_DATA read;
    ASSERT_TRUE(read_game_setup_page_link(&link, &read));
    EXPECT_EQ((std::vector<int32_t>{read.link_user_id, read.selected_league_id, read.view_id, read.selected_year}),
              (std::vector<int32_t>{3, 2, 4, 1999}));
}

// What a link holds against the league, view and year the page shows: no
// parameters or a league that is not there give the first league on the
// functions view; a year of 0 becomes the league's season.
TEST_F(GameSetupPage, ALinkOpensItsLeagueViewAndYearWithTheFirstLeagueAsFallback)
{
    struct CASE {
        const char* what;
        std::vector<int32_t> link;
        int32_t league, view, year;
    };
    const CASE cases[] = {
        {"no parameters", {}, 1, GAME_SETUP_VIEW_LEAGUE_FUNCTIONS, 2021},
        {"user id only", {5}, 1, GAME_SETUP_VIEW_LEAGUE_FUNCTIONS, 2021},
        {"league 0", {5, 0, LEAGUE_TAB_RULES, 0}, 1, LEAGUE_TAB_RULES, 2021},
        {"the minor league and a year", {5, 2, LEAGUE_TAB_NAMES, 1950}, 2, LEAGUE_TAB_NAMES, 1950},
        {"a deleted league", {5, 3, LEAGUE_TAB_NAMES, 0}, 1, LEAGUE_TAB_NAMES, 2021},
        {"a league never made", {5, 77, GAME_SETUP_VIEW_AI, 0}, 1, GAME_SETUP_VIEW_AI, 2021},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.what);
        GAME_SETUP_PAGE* page = open_from_link(c.link);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->selected_league_id, c.league);
        EXPECT_EQ(page->view_id, c.view);
        EXPECT_EQ(page->selected_year, c.year);
        ASSERT_NE(page->frame, nullptr);
        EXPECT_EQ(page->frame->selected_id, c.view);
    }
}

TEST_F(GameSetupPage, AHistoricalLeagueHasThirteenTabsWithHistoricalBeforeStrategy)
{
    const std::vector<std::string> world = {"Global Setup", "Player & Picture Options", "AI Options",
                                            "Almanac Options", "Online Options", "League Setup", "Functions",
                                            "Names & Affiliations", "Rules", "Financials", "Options"};
    for (const uint8_t historical : {0, 1}) {
        SCOPED_TRACE(historical);
        northern->historical_league = historical;
        GAME_SETUP_PAGE* page = open_from_link({1, 1, LEAGUE_TAB_NAMES, 0});
        ASSERT_NE(page, nullptr);
        std::vector<std::string> expected = world;
        if (historical)
            expected.emplace_back("Historical");
        expected.emplace_back("Strategy");
        EXPECT_EQ(captions(page), expected);
        EXPECT_EQ(page->tab_count(), historical ? 13 : 12);
    }
}

// A tab builds a new page for the same league on the chosen view.
TEST_F(GameSetupPage, ATabReplacesThePageOnTheSameLeague)
{
    GAME_SETUP_PAGE* page = open_from_link({1, 2, LEAGUE_TAB_NAMES, 1950});
    ASSERT_NE(page, nullptr);
    page->frame->selected_id = GAME_SETUP_VIEW_GLOBAL;
    EXPECT_EQ(page->handle_page(page->frame, GAME_SETUP_CODE_TAB, 0), WM_RESULT_SWITCH);
    GAME_SETUP_PAGE* next = pending_page();
    ASSERT_NE(next, nullptr);
    ASSERT_NE(next, page);
    EXPECT_EQ(next->selected_league_id, 2);
    EXPECT_EQ(next->view_id, GAME_SETUP_VIEW_GLOBAL);
    EXPECT_EQ(next->selected_year, 0);  // found anew when it is built
}

TEST_F(GameSetupPage, TheSelectorListsLiveLeaguesAndPickingOneTakesItsHistoricalYear)
{
    GAME_SETUP_PAGE* page = open_from_link({1, 1, GAME_SETUP_VIEW_SELECT_LEAGUE, 0});
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->selector_grid, nullptr);
    EXPECT_EQ(rows_of(page->selector_grid),
              (std::vector<std::string>{"Select League:", "Northern League", "Valley League (AA)"}));
    EXPECT_EQ(page->handle_page(nullptr, GAME_SETUP_CODE_PICK_LEAGUE, 2), WM_RESULT_NONE);
    EXPECT_EQ(page->selected_league_id, 2);
    EXPECT_EQ(page->selected_year, 1990);
    // A league gone since the view was built is refused: nothing changes.
    EXPECT_EQ(page->handle_page(nullptr, GAME_SETUP_CODE_PICK_LEAGUE, 3), WM_RESULT_NONE);
    EXPECT_EQ(page->selected_league_id, 2);
    EXPECT_EQ(page->selected_year, 1990);
}

// Locked out, the page builds nothing and does nothing, however it is
// reached; once the password is entered it builds as usual.
TEST_F(GameSetupPage, TheCommissionerLockHoldsAlsoForABookmark)
{
    WORLD* world = database->world;
    world->settings.online_league_mode = 1;
    ASSERT_TRUE(world->set_commish_password("secret"));
    world->check_commish_password("wrong");
    ASSERT_FALSE(world->commish_password_is_empty());

    GAME_SETUP_PAGE* page = open_from_link({1, 1, LEAGUE_TAB_NAMES, 0});
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->frame, nullptr);
    EXPECT_EQ(page->tab_count(), 0);
    EXPECT_EQ(page->handle_page(nullptr, GAME_SETUP_CODE_LEAGUE + 2, 0), WM_RESULT_NONE);
    EXPECT_EQ(page->selected_league_id, 1);

    ASSERT_TRUE(world->check_commish_password("secret"));
    page->request_refresh();
    WM_TEST_BENCH::frame();
    EXPECT_NE(page->frame, nullptr);
    EXPECT_EQ(page->tab_count(), 12);
}

// The bars open the page on the current league with their view, not a
// manager's link read as a league.
TEST_F(GameSetupPage, TheBarsOpenItOnTheCurrentLeagueAndTheirView)
{
    current_league_id = 2;
    for (const int32_t view : {GAME_SETUP_VIEW_LEAGUE_FUNCTIONS, GAME_SETUP_VIEW_GLOBAL, GAME_SETUP_VIEW_ALMANAC}) {
        SCOPED_TRACE(view);
        ASSERT_TRUE(open_bar_page(GAME_SETUP_PAGE_ID, view));
        GAME_SETUP_PAGE* page = pending_page();
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->selected_league_id, 2);
        EXPECT_EQ(page->view_id, view);
    }
}

TEST_F(GameSetupPage, TheFunctionsViewShowsTheLeagueMenuAndTemplates)
{
    GAME_SETUP_PAGE* page = open_from_link({1, 1, GAME_SETUP_VIEW_LEAGUE_FUNCTIONS, 0});
    ASSERT_NE(page, nullptr);
    WM_TEST_BENCH::frame();
    EXPECT_STREQ(page->get_main_title(), "Game Setup");
    const std::vector<std::string> menus = header_menus(page);
    for (const char* menu : {"Templates", "Functions"})
        EXPECT_NE(std::find(menus.begin(), menus.end(), menu), menus.end()) << testing::PrintToString(menus);
}

// "Add League" opens the league creation wizard on the running game on
// the next frame, once.
TEST_F(GameSetupPage, AddLeagueOpensTheWizardOnTheRunningGame)
{
    GAME_SETUP_PAGE* page = open_from_link({1, 1, GAME_SETUP_VIEW_GLOBAL, 0});
    ASSERT_NE(page, nullptr);
    WM_BUTTON* add = nullptr;
    for (WM_SCREEN_OBJECT* object : page->frame->header_objects)
        if (auto* button = dynamic_cast<WM_BUTTON*>(object); button && std::string(button->get_text()) == "Add League")
            add = button;
    ASSERT_NE(add, nullptr);
    click_centre(add);
    WM_TEST_BENCH::frame();
    auto* wizard = dynamic_cast<WIZARD_DIALOG*>(wm_topmost_shown_popup());
    ASSERT_NE(wizard, nullptr);
    EXPECT_EQ(wizard->database, current_database);
    EXPECT_EQ(wizard->road, WIZARD_ROAD_WELCOME);
    EXPECT_FALSE(page->add_league_requested);
    wm_remove_popup(wm_areas[WM_AREA_CONTENT], wizard, true);
    WM_TEST_BENCH::frame();
    EXPECT_EQ(wm_topmost_shown_popup(), nullptr) << "opened once";
}

// Only a league without a parent league offers minor leagues, and only on
// its league tabs.
TEST_F(GameSetupPage, TheMinorLeagueMenuIsOfferedForATopLeaguesTabs)
{
    minor->parent_league_id = 1;
    struct CASE {
        int32_t league, view;
        bool offered;
    };
    for (const CASE& c : {CASE{1, LEAGUE_TAB_NAMES, true}, CASE{1, GAME_SETUP_VIEW_GLOBAL, false},
                          CASE{2, LEAGUE_TAB_NAMES, false}}) {
        SCOPED_TRACE(c.league * 100 + c.view);
        GAME_SETUP_PAGE* page = open_from_link({1, c.league, c.view, 0});
        ASSERT_NE(page, nullptr);
        const std::vector<std::string> menus = header_menus(page);
        EXPECT_EQ(std::count(menus.begin(), menus.end(), "Add Minor League"), c.offered ? 1 : 0);
        EXPECT_EQ(std::count(menus.begin(), menus.end(), "Templates"), 1);
    }
}

// A single level's new league becomes the selected one; "All Levels" makes
// five and keeps the parent.
TEST_F(GameSetupPage, AddingMinorLeaguesSelectsASingleNewLeague)
{
    auto* usa = new NATION;
    usa->this_is_the_usa = 1;
    ASSERT_TRUE(database->world->add_nation(usa));
    database->world->current_date.set_date(1, 2013, 1);
    GAME_SETUP_PAGE* page = open_from_link({1, 1, LEAGUE_TAB_NAMES, 0});
    ASSERT_NE(page, nullptr);
    const int32_t leagues = database->world->leagues.count;

    EXPECT_EQ(page->handle_page(nullptr, GAME_SETUP_CODE_ADD_MINOR_LEAGUE, ADD_MINOR_DOUBLE_A), WM_RESULT_NONE);
    ASSERT_EQ(database->world->leagues.count, leagues + 1);
    const auto* created = static_cast<const LEAGUE*>(database->world->leagues.get(leagues));
    EXPECT_EQ(page->selected_league_id, created->league_id);
    EXPECT_EQ(created->league_level, 3);
    EXPECT_EQ(created->parent_league_id, 1);

    page->selected_league_id = 1;
    EXPECT_EQ(page->handle_page(nullptr, GAME_SETUP_CODE_ADD_MINOR_LEAGUE, ADD_MINOR_ALL_LEVELS), WM_RESULT_NONE);
    EXPECT_EQ(database->world->leagues.count, leagues + 6);
    EXPECT_EQ(page->selected_league_id, 1);
}

// While the day runs in real time only the frame and the title are built.
TEST_F(GameSetupPage, DuringARealTimeDayOnlyTheFrameAndTitleAreBuilt)
{
    database->world->rts_running = 1;
    GAME_SETUP_PAGE* page = open_from_link({1, 1, GAME_SETUP_VIEW_SELECT_LEAGUE, 0});
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->frame, nullptr);
    EXPECT_STREQ(page->get_main_title(), "Game Setup Unavailable during real time sim");
    EXPECT_EQ(page->selector_grid, nullptr);
    EXPECT_TRUE(page->frame->header_objects.empty());
}

// A re-import or the scouting clean-up only asks: its box's "OK" sends the
// command that does the work and "Cancel" dismisses; nothing is remembered
// between the two.
TEST_F(GameSetupPage, AReImportAsksFirstAndItsOkSendsTheFollowUp)
{
    GAME_SETUP_PAGE* page = open_from_link({1, 1, GAME_SETUP_VIEW_GLOBAL, 0});
    ASSERT_NE(page, nullptr);
    struct CASE {
        int32_t code, followup;
    };
    for (const CASE& c : {CASE{GAME_SETUP_CODE_REIMPORT_NAMES, GAME_SETUP_CODE_REIMPORT_NAMES_CONFIRMED},
                          CASE{GAME_SETUP_CODE_REIMPORT_INJURIES, GAME_SETUP_CODE_REIMPORT_INJURIES_CONFIRMED},
                          CASE{GAME_SETUP_CODE_CLEAN_UP_SCOUTING, GAME_SETUP_CODE_CLEAN_UP_SCOUTING_CONFIRMED}}) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(page->handle_page(nullptr, c.code, 0), WM_RESULT_NONE);
        auto* box = dynamic_cast<MESSAGE_BOX*>(wm_topmost_shown_popup());
        ASSERT_NE(box, nullptr);
        EXPECT_NE(box->find_button(c.followup), nullptr);
        EXPECT_NE(box->find_button(PAGE_CODE_DISMISS), nullptr);
        wm_remove_popup(wm_areas[page->area_index], box, true);
    }
}

// The confirmed clean-up reaches every player and says it is done.
TEST_F(GameSetupPage, TheConfirmedScoutingCleanUpClearsARetiredPlayersHistory)
{
    GAME_SETUP_PAGE* page = open_from_link({1, 1, GAME_SETUP_VIEW_GLOBAL, 0});
    ASSERT_NE(page, nullptr);
    auto* retired = static_cast<PLAYER*>(database->players.get(0));
    ASSERT_NE(retired, nullptr);
    retired->retired = 1;
    retired->compressed_scouting_reports.add(new COMPRESSED_SCOUTING_REPORT);
    EXPECT_EQ(page->handle_page(nullptr, GAME_SETUP_CODE_CLEAN_UP_SCOUTING_CONFIRMED, 0), WM_RESULT_REMOVE_POPUP);
    EXPECT_EQ(retired->compressed_scouting_reports.count, 0);
    auto* box = dynamic_cast<MESSAGE_BOX*>(wm_topmost_shown_popup());
    ASSERT_NE(box, nullptr);
    EXPECT_STREQ(box->text_box->get_text(), "Operation complete.");
    wm_remove_popup(wm_areas[page->area_index], box, true);
}

// A registered All-Star Game Date selector moves the selected league's
// game; a rebuild drops the reference, after which the same object is
// just an object.
TEST_F(GameSetupPage, TheAllStarDateSelectorMovesTheGameUntilThePageIsBuiltAgain)
{
    for (TEAM* team : {montreal, denver}) {
        auto* sub_league = new SUB_LEAGUE();
        auto* division = new DIVISION();
        division->add_team_id(team->team_id);
        sub_league->divisions.add(division);
        team->sub_league_id = northern->sub_leagues.count;
        northern->sub_leagues.add(sub_league);
    }
    northern->allstar_date.set_date(7, 2021, 14);
    GAME_SETUP_PAGE* page = open_from_link({1, 1, GAME_SETUP_VIEW_GLOBAL, 0});
    ASSERT_NE(page, nullptr);
    CALENDAR_DATE chosen;
    chosen.set_date(7, 2021, 20);
    DATE_SELECTOR selector(&page_event_callback, nullptr, 0, 200, 20, chosen, 2021, 2022, "PANEL_FRAME");
    page->register_date_selector(&selector, SETUP_DATE::ALLSTAR_GAME);
    EXPECT_EQ(page->handle_page(&selector, 0, 0), WM_RESULT_NONE);
    EXPECT_EQ(northern->allstar_date.day, 20);
    const SCHEDULED_GAME* game = database->world->find_all_star_game(1);
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->day, 20);

    page->request_refresh();
    WM_TEST_BENCH::frame();
    selector.set_date([] {
        CALENDAR_DATE later;
        later.set_date(7, 2021, 25);
        return later;
    }());
    page->handle_page(&selector, 0, 0);
    EXPECT_EQ(northern->allstar_date.day, 20);
}

}  // namespace

// A historical league's eight sub tabs share their strip with the league
// menu, the functions, "Add Minor League" and the templates: on the
// program's narrowest screen every caption shows whole, clear of them.
TEST_F(GameSetupPage, AHistoricalLeaguesSubTabsStandWholeBesideTheHeaders)
{
    northern->historical_league = 1;
    GAME_SETUP_PAGE* page = open_from_link({1, 1, GAME_SETUP_VIEW_LEAGUE_FUNCTIONS, 0});
    ASSERT_NE(page, nullptr);
    WM_TEST_BENCH::frame();
    int32_t headers_left = page->frame->x + page->frame->width;
    for (const WM_SCREEN_OBJECT* object : page->frame->header_objects)
        headers_left = std::min<int32_t>(headers_left, object->x);
    std::vector<std::string> shown;
    for (const WM_BUTTON* tab : page->frame->tab_buttons) {
        if (tab->y < page->frame->title_label->y)
            continue;  // a main tab
        shown.emplace_back(tab->get_text());
        EXPECT_LT(tab->x + tab->width, headers_left) << tab->get_text();
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"FUNCTIONS", "NAMES & AFFILIATIONS", "RULES", "FINANCIALS",
                                               "OPTIONS", "HISTORICAL", "STRATEGY"}));
    // A caption cut at its tab's edge would be recorded.
    for (const WM_SCREEN_RECORD& record : wm_check_screen())
        EXPECT_NE(record.page, "GAME_SETUP_PAGE") << record.line();
}
