// The new-game page on the skinned bench with the top and bottom bars, over
// a creation database composed of two fictional leagues.

#include "pages/new_game/new_game_page.h"

#include <gtest/gtest.h>
#include <strings.h>

#include <algorithm>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/newgame/fictional_league.h"
#include "model/newgame/new_game.h"
#include "model/world/world.h"
#include "pages/league_settings/era_files_test_support.h"
#include "pages/league_settings/league_names_tab.h"
#include "pages/league_settings/league_structure_tab.h"
#include "pages/league_settings/wm_settings_grid.h"
#include "pages/new_game/new_game_page_test_support.h"
#include "pages/setup_dialogs/wizard_dialog.h"
#include "ui/framework/message_box.h"
#include "pages/start/entry_page.h"
#include "platform/game_random.h"
#include "platform/local_user.h"
#include "platform/sys/input.h"
#include "platform/text_draw.h"
#include "ui/app/screen_ports.h"
#include "ui/framework/content_page_test_support.h"
#include "ui/framework/lower_area_page.h"
#include "ui/framework/page_factory.h"
#include "ui/framework/page_link.h"
#include "ui/framework/panel_frame.h"
#include "ui/framework/upper_area_page.h"
#include "ui/framework/widget_layouts.h"
#include "ui/help/help_page.h"
#include "ui/ui_codes.h"
#include "ui/wm/button.h"
#include "ui/wm/floating_menu.h"
#include "ui/wm/grid.h"
#include "ui/wm/menu.h"
#include "ui/wm/text_edit.h"
#include "ui/wm/page_manager.h"
#include "ui/wm/script.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/wm_test_bench.h"

namespace {

using content_page_test::CONTENT_PAGE_BENCH;
using wm_test::WM_TEST_BENCH;

class NewGamePage : public CONTENT_PAGE_BENCH {
protected:
    void SetUp() override
    {
        CONTENT_PAGE_BENCH::SetUp();
        duva_srand(20260101);
        saved_wizard_setting = local_user.new_game_option;
        local_user.new_game_option = 0;
        start_game_requested = false;
        register_new_game_pages();
        prepare_new_game_page();
        ASSERT_NE(creation_database, nullptr);
    }
    void TearDown() override
    {
        local_user.new_game_option = saved_wizard_setting;
        CONTENT_PAGE_BENCH::TearDown();
    }

    // A nation of the creation world with a state and cities of falling
    // population.
    void add_nation(const char* name, const char* abbreviation, bool usa, const std::vector<const char*>& cities)
    {
        WORLD* world = creation_database->world;
        auto* nation = new NATION;
        nation->name.set(name);
        nation->short_name.set(name);
        nation->abbreviation.set(abbreviation);
        nation->this_is_the_usa = usa ? 1 : 0;
        world->add_nation(nation);
        auto* state = new STATE;
        state->name.set(name);
        world->add_state(state, nation);
        int32_t population = 900000;
        for (const char* city_name : cities) {
            auto* city = new CITY;
            city->name.set(city_name);
            city->population = population;
            population -= 30000;
            world->add_city(nation, city, state);
        }
    }
    // Two fictional top leagues of the default structure in the creation
    // database, in a world of two nations: their ids.
    std::vector<int32_t> compose_two_leagues()
    {
        add_nation("United States", "USA", true,
                   {"Ashford", "Brookvale", "Cedar Falls", "Dunmore", "Eastport", "Fairhaven", "Glenrock", "Harlow",
                    "Ironwood", "Juniper", "Kingsbay", "Lakemont", "Millbrook", "Northgate", "Oakridge", "Pinecrest",
                    "Quarry Hill", "Riverton", "Stonebridge", "Thornbury", "Upton", "Valewood", "Westfield",
                    "Yarrow", "Zephyr Bay", "Amberly", "Bellhaven", "Coldwater", "Driftwood", "Elmstead",
                    "Foxley", "Granton"});
        add_nation("Canada", "CAN", false, {"Maplewood", "Northshore"});
        std::vector<int32_t> ids;
        for (const char* name : {"Harbor League", "Prairie League"}) {
            NEW_GAME_COUNTS counts;
            const int32_t id = create_fictional_league(creation_database, &counts, 0, 1, 0, nullptr);
            EXPECT_GT(id, 0);
            if (LEAGUE* league = creation_database->world->get_league(id))
                league->name.set(name);
            ids.push_back(id);
        }
        return ids;
    }
    GAME_CREATE_NEW_GAME_PAGE* open(const NEW_GAME_PAGE_ARGS& args)
    {
        return show(new GAME_CREATE_NEW_GAME_PAGE(args));
    }
    static GAME_CREATE_NEW_GAME_PAGE* shown_page()
    {
        return dynamic_cast<GAME_CREATE_NEW_GAME_PAGE*>(
            static_cast<WM_PAGE_BASE*>(get_area_page(WM_AREA_CONTENT)));
    }
    // The page after a tab click on one of its frames, once the switch has
    // run.
    GAME_CREATE_NEW_GAME_PAGE* click_tab(GAME_CREATE_NEW_GAME_PAGE* page, PANEL_FRAME* frame, int32_t tab)
    {
        frame->selected_id = tab;
        const int32_t code = frame == page->league_frame ? NEW_GAME_CODE_LEAGUE_TAB : NEW_GAME_CODE_SETUP_TAB;
        EXPECT_EQ(page->handle_page(frame, code, tab), WM_RESULT_SWITCH);
        wm_apply_area_switch(WM_AREA_CONTENT, wm_page_manager);
        WM_TEST_BENCH::frame();
        wm_current_area = WM_AREA_CONTENT;
        return shown_page();
    }
    static std::vector<std::string> tab_captions(const PANEL_FRAME* frame)
    {
        std::vector<std::string> captions;
        for (int32_t i = 0; frame && i < frame->tab_count; ++i)
            captions.push_back(frame->tabs[i].caption);
        return captions;
    }
    static WIZARD_DIALOG* shown_wizard() { return dynamic_cast<WIZARD_DIALOG*>(wm_topmost_shown_popup()); }
    static void close_popups()
    {
        for (int32_t i = 0; i < 4 && wm_topmost_shown_popup(); ++i)
            wm_remove_popup(wm_areas[WM_AREA_CONTENT], wm_topmost_shown_popup(), true);
        ASSERT_EQ(wm_topmost_shown_popup(), nullptr);
    }

    new_game_page_test::SCRATCH_SAVED_GAMES saved_games;
    uint8_t saved_wizard_setting = 1;
};

// The world being composed has no league yet: nothing to start, and the
// league frame says so.
TEST_F(NewGamePage, AnEmptyWorldLocksStartGameAndSelectsNoLeague)
{
    GAME_CREATE_NEW_GAME_PAGE* page = open({});
    ASSERT_NE(page->start_button, nullptr);
    EXPECT_FALSE(page->start_button->enabled);
    ASSERT_NE(page->league_frame, nullptr);
    EXPECT_STREQ(page->league_frame->get_header_text(), "NO LEAGUE SELECTED");
    EXPECT_EQ(page->league_grid, nullptr);
    EXPECT_STREQ(page->get_main_title(), "Create New Game");
    EXPECT_EQ(page->setup_frame->width, 1024 / 3 + 60);
    EXPECT_EQ(page->setup_frame->selected_id, NEW_GAME_SETUP_CREATE_GAME);

    compose_two_leagues();
    page->request_refresh();
    WM_TEST_BENCH::frame();
    EXPECT_TRUE(page->start_button->enabled);
}

// A tab click on either frame builds a new page that keeps the league and
// the other frame's tab, and starts over with the plan, the scroll
// position and the wizard.
TEST_F(NewGamePage, ATabChangeKeepsTheLeagueAndTheOtherFramesTab)
{
    const std::vector<int32_t> ids = compose_two_leagues();
    GAME_CREATE_NEW_GAME_PAGE* page = open({.selected_league_id = ids[1], .league_tab = 1});
    EXPECT_STREQ(page->league_frame->get_header_text(), "SELECTED LEAGUE: PRAIRIE LEAGUE");
    page->structure_plan.counts[0] = 1;
    page->saved_scroll_position = 40;

    GAME_CREATE_NEW_GAME_PAGE* options = click_tab(page, page->setup_frame, NEW_GAME_SETUP_GAME_OPTIONS);
    ASSERT_NE(options, nullptr);
    ASSERT_NE(options, page);
    EXPECT_EQ(options->selected_league_id, ids[1]);
    EXPECT_EQ(options->setup_tab, NEW_GAME_SETUP_GAME_OPTIONS);
    EXPECT_EQ(options->league_tab, 1);
    EXPECT_EQ(options->structure_plan.counts[0], 2);
    EXPECT_EQ(options->saved_scroll_position, options->league_grid ? options->league_grid->scroll_position() : -1);
    EXPECT_FALSE(options->open_wizard_pending);

    GAME_CREATE_NEW_GAME_PAGE* names = click_tab(options, options->league_frame, 2);
    ASSERT_NE(names, nullptr);
    EXPECT_EQ(names->selected_league_id, ids[1]);
    EXPECT_EQ(names->league_tab, 2);
    EXPECT_EQ(names->setup_tab, NEW_GAME_SETUP_GAME_OPTIONS);
    EXPECT_EQ(names->setup_frame->selected_id, NEW_GAME_SETUP_GAME_OPTIONS);
    EXPECT_EQ(names->league_frame->selected_id, 2);
}

// A historical league has the seven tabs of its kind; the others six.
TEST_F(NewGamePage, AHistoricalLeagueShowsSevenTabs)
{
    const std::vector<int32_t> ids = compose_two_leagues();
    creation_database->world->get_league(ids[0])->historical_league = 1;
    GAME_CREATE_NEW_GAME_PAGE* page = open({.selected_league_id = ids[0]});
    EXPECT_EQ(tab_captions(page->league_frame),
              (std::vector<std::string>{"Structure", "Names", "Rules", "Financials", "Options", "Historical Settings",
                                        "Strategy"}));
    GAME_CREATE_NEW_GAME_PAGE* other = click_tab(page, page->setup_frame, NEW_GAME_SETUP_CREATE_GAME);
    other->selected_league_id = ids[1];
    other->request_refresh();
    WM_TEST_BENCH::frame();
    EXPECT_EQ(tab_captions(other->league_frame),
              (std::vector<std::string>{"Structure", "Names & Affiliations", "Rules", "Financials", "Options",
                                        "Strategy & More"}));
}

// F1 opens the help of what is shown: the league tab with a league, the
// game options on their tab, else the overview of the advanced mode.
TEST_F(NewGamePage, HelpFollowsTheLeagueTabOrTheSetupTab)
{
    const std::vector<int32_t> ids = compose_two_leagues();
    struct CASE {
        const char* what;
        NEW_GAME_PAGE_ARGS args;
        int32_t page_id;
        int32_t view;
        const char* file;
    };
    const CASE cases[] = {
        {"Create Game, no league", {}, 0, 0, "advanced_mode_overview"},
        {"Game Options, no league", {.setup_tab = NEW_GAME_SETUP_GAME_OPTIONS}, 22, 7, ""},
        {"a league's names", {.selected_league_id = ids[0], .league_tab = 2}, 22, 2, ""},
        {"a league that is gone", {.selected_league_id = 4242, .league_tab = 3}, 0, 0, "advanced_mode_overview"},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.what);
        open(c.args);
        const int32_t before = last_help_page_request.count;
        WM_TEST_BENCH::press(SDLK_F1);
        WM_TEST_BENCH::frame();
        ASSERT_EQ(last_help_page_request.count, before + 1);
        EXPECT_EQ(last_help_page_request.topic, c.page_id);
        EXPECT_EQ(last_help_page_request.value, c.view);
        EXPECT_EQ(last_help_page_request.file_name, c.file);
    }
}

// The wizard opens on the first frame by the user's setting or at once
// when asked, never after a tab change.
TEST_F(NewGamePage, TheWizardOpensOnTheFirstFrameOnlyWhenAsked)
{
    struct CASE {
        const char* what;
        uint8_t setting;
        NEW_GAME_PAGE_ARGS args;
        bool wizard;
        bool historical_road;
    };
    const CASE cases[] = {
        {"setting on, allowed", 1, {.wizard_by_setting = true}, true, false},
        {"setting off, allowed", 0, {.wizard_by_setting = true}, false, false},
        {"setting on, not allowed", 1, {}, false, false},
        {"at once", 0, {.wizard_now = true}, true, true},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.what);
        local_user.new_game_option = c.setting;
        GAME_CREATE_NEW_GAME_PAGE* page = open(c.args);
        WM_TEST_BENCH::frame();
        WIZARD_DIALOG* wizard = shown_wizard();
        EXPECT_EQ(wizard != nullptr, c.wizard);
        EXPECT_FALSE(page->open_wizard_pending);
        if (wizard) {
            EXPECT_EQ(wizard->database, creation_database);
            EXPECT_EQ(wizard->road == WIZARD_ROAD_HISTORICAL, c.historical_road);
            // Its "CANCEL" (Escape) closes the welcome page at once; on a
            // road's step it asks first.
            WM_TEST_BENCH::press(SDLK_ESCAPE);
            for (int32_t i = 0; i < 3; ++i)
                WM_TEST_BENCH::frame();
            if (c.historical_road)
                EXPECT_NE(dynamic_cast<MESSAGE_BOX*>(wm_topmost_shown_popup()), nullptr);
            else
                EXPECT_EQ(shown_wizard(), nullptr);
        }
        close_popups();
        GAME_CREATE_NEW_GAME_PAGE* next = click_tab(page, page->setup_frame, NEW_GAME_SETUP_GAME_OPTIONS);
        WM_TEST_BENCH::frame();
        EXPECT_EQ(shown_wizard(), nullptr);
        EXPECT_FALSE(next->open_wizard_pending);
        close_popups();
    }
}

// A link names no parameters and writes none; followed without a creation
// database it makes one first, with the bars locked as the callers lock
// them, and shows no league.
TEST_F(NewGamePage, ALinkWithoutACreationDatabaseMakesOneFirst)
{
    GAME_CREATE_NEW_GAME_PAGE* page = open({.selected_league_id = compose_two_leagues()[0]});
    PAGE_LINK link;
    link.page_id = GAME_CREATE_NEW_GAME_PAGE_ID;
    ASSERT_TRUE(page->write_to_page_link(&link));
    EXPECT_EQ(link.size(), 0);

    delete creation_database;
    creation_database = nullptr;
    upper_area_page->enable_buttons(true);
    lower_area_page->enable_buttons(true);
    ASSERT_NE(upper_area_page->manager_home_button, nullptr);
    ASSERT_NE(lower_area_page->manager_home_button, nullptr);
    ASSERT_TRUE(upper_area_page->manager_home_button->enabled);
    ASSERT_TRUE(lower_area_page->manager_home_button->enabled);
    ASSERT_TRUE(link.create_page());
    EXPECT_FALSE(upper_area_page->manager_home_button->enabled);
    EXPECT_FALSE(lower_area_page->manager_home_button->enabled);
    ASSERT_NE(creation_database, nullptr);
    EXPECT_EQ(creation_database->world->leagues.count, 0);
    wm_apply_area_switch(WM_AREA_CONTENT, wm_page_manager);
    WM_TEST_BENCH::frame();
    GAME_CREATE_NEW_GAME_PAGE* followed = shown_page();
    ASSERT_NE(followed, nullptr);
    EXPECT_EQ(followed->selected_league_id, 0);
    EXPECT_STREQ(followed->league_frame->get_header_text(), "NO LEAGUE SELECTED");
    EXPECT_FALSE(followed->start_button->enabled);
    EXPECT_FALSE(followed->open_wizard_pending);

    // With one there, the link keeps it.
    DATABASE* kept = creation_database;
    ASSERT_TRUE(link.create_page());
    WM_TEST_BENCH::frame();
    EXPECT_EQ(creation_database, kept);
}

// The top bar's new-game command opens the page on a new creation database.
TEST_F(NewGamePage, TheTopBarsNewGameCommandOpensThePageOnANewWorld)
{
    compose_two_leagues();
    EXPECT_EQ(upper_area_page->handle(nullptr, 41, 0), WM_RESULT_SWITCH);
    ASSERT_NE(creation_database, nullptr);
    EXPECT_EQ(creation_database->world->leagues.count, 0);
    wm_apply_area_switch(WM_AREA_CONTENT, wm_page_manager);
    WM_TEST_BENCH::frame();
    GAME_CREATE_NEW_GAME_PAGE* page = shown_page();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->league_tab, 1);
    EXPECT_EQ(page->setup_tab, NEW_GAME_SETUP_CREATE_GAME);
    EXPECT_FALSE(page->start_button->enabled);
}

// Scrolled down a long league tab, a rebuild of the page shows the same
// place again; a tab change starts at the top.
TEST_F(NewGamePage, TheLeagueTabsScrollPositionSurvivesARebuild)
{
    const std::vector<int32_t> ids = compose_two_leagues();
    GAME_CREATE_NEW_GAME_PAGE* page = open({.selected_league_id = ids[0], .league_tab = LEAGUE_TAB_NAMES});
    ASSERT_NE(page->league_grid, nullptr);
    ASSERT_GT(page->league_grid->scroll_maximum(), 120);
    page->league_grid->set_scroll_position(120);
    WM_TEST_BENCH::frame();
    EXPECT_EQ(page->saved_scroll_position, 120);

    // The old grid is marked: a new one may well take its freed memory, so
    // its address tells nothing.
    page->league_grid->two_tone_value = -12345;
    page->request_refresh();
    WM_TEST_BENCH::frame();
    ASSERT_NE(page->league_grid, nullptr);
    EXPECT_NE(page->league_grid->two_tone_value, -12345) << "the grid was not made again";
    EXPECT_EQ(page->league_grid->scroll_position(), 120);

    GAME_CREATE_NEW_GAME_PAGE* structure = click_tab(page, page->league_frame, LEAGUE_TAB_STRUCTURE);
    ASSERT_NE(structure->league_grid, nullptr);
    EXPECT_EQ(structure->league_grid->scroll_position(), 0);
}

// A league's new name shows in the frame header at once and the game setup
// frame is built again; nothing else is rebuilt.
TEST_F(NewGamePage, ARenamedLeagueShowsItsNameAtOnce)
{
    const std::vector<int32_t> ids = compose_two_leagues();
    GAME_CREATE_NEW_GAME_PAGE* page = open({.selected_league_id = ids[0], .league_tab = LEAGUE_TAB_NAMES});
    // Marked, so the frame built again is told from the old one.
    page->setup_frame->set_header_text("before");
    WM_TEXT_EDIT* name_field = nullptr;
    for (int32_t r = 0; r < page->league_grid->row_count && !name_field; ++r) {
        auto* field = dynamic_cast<WM_TEXT_EDIT*>(page->league_grid->get_cell_object(GRID_COLUMN{1}, GRID_ROW{r}));
        const SETTINGS_CONTROL_ID* control = field ? page->settings_grid->control_of(field) : nullptr;
        if (control && control->code == ROW_LEAGUE_NAME)
            name_field = field;
    }
    ASSERT_NE(name_field, nullptr);
    name_field->set_text("Lighthouse League");
    EXPECT_EQ(page->handle_page(name_field, LEAGUE_SETTINGS_CODE_CHANGE, 0), WM_RESULT_NONE);
    EXPECT_STREQ(creation_database->world->get_league(ids[0])->name.c_str(), "Lighthouse League");
    EXPECT_STREQ(page->league_frame->get_header_text(), "SELECTED LEAGUE: LIGHTHOUSE LEAGUE");
    ASSERT_NE(page->setup_frame, nullptr);
    EXPECT_STREQ(page->setup_frame->get_header_text(), "");
    EXPECT_EQ(wm_areas[WM_AREA_CONTENT]->rebuild_now, 0);
}

// The header menus: "Add Minor League" only for a league without a parent,
// its entries building leagues below the selected one, which stays
// selected; "Delete this League" leaves no league selected.
TEST_F(NewGamePage, TheHeaderMenusActOnTheSelectedLeague)
{
    const std::vector<int32_t> ids = compose_two_leagues();
    GAME_CREATE_NEW_GAME_PAGE* page = open({.selected_league_id = ids[0]});
    const auto menu_captions = [](const PANEL_FRAME* frame) {
        std::vector<std::string> captions;
        for (const WM_SCREEN_OBJECT* object : frame->header_objects)
            if (const auto* menu = dynamic_cast<const WM_MENU*>(object))
                captions.push_back(menu->get_text());
        return captions;
    };
    EXPECT_EQ(menu_captions(page->league_frame), (std::vector<std::string>{"Action", "Add Minor League"}));
    EXPECT_EQ(menu_captions(page->setup_frame), (std::vector<std::string>{"Templates"}));

    const int32_t leagues_before = creation_database->world->leagues.count;
    page->handle_page(nullptr, NEW_GAME_CODE_ADD_MINOR_LEAGUE, ADD_MINOR_ALL_LEVELS);
    WM_TEST_BENCH::frame();
    ASSERT_EQ(creation_database->world->leagues.count, leagues_before + 5);
    EXPECT_EQ(page->selected_league_id, ids[0]);
    const auto* minor = static_cast<const LEAGUE*>(creation_database->world->leagues.get(leagues_before));
    EXPECT_EQ(minor->parent_league_id, ids[0]);
    const int32_t minor_id = minor->league_id;

    page->selected_league_id = minor_id;
    page->request_refresh();
    WM_TEST_BENCH::frame();
    EXPECT_EQ(menu_captions(page->league_frame), (std::vector<std::string>{"Action"}));

    page->handle_page(nullptr, NEW_GAME_CODE_DELETE_LEAGUE, 0);
    WM_TEST_BENCH::frame();
    EXPECT_EQ(page->selected_league_id, 0);
    EXPECT_EQ(creation_database->world->get_league(minor_id), nullptr);
    EXPECT_STREQ(page->league_frame->get_header_text(), "NO LEAGUE SELECTED");
}

// "Cancel" unlocks the bars and leaves for the database page, the composed
// world kept.
// Cancel unlocks the bars and keeps the composed world; it goes back to
// where the user came from: the start screen when no game is open, the
// game's database page over an open one.
TEST_F(NewGamePage, CancelUnlocksTheBarsKeepsTheComposedWorldAndGoesBack)
{
    register_start_pages();
    compose_two_leagues();
    for (const bool game_open : {true, false}) {
        SCOPED_TRACE(game_open ? "over an open game" : "from the start screen");
        database->is_open = game_open ? 1 : 0;
        wm_areas[WM_AREA_START]->hide(true, true);
        wm_areas[WM_AREA_CONTENT]->show(true);
        GAME_CREATE_NEW_GAME_PAGE* page = open({});
        upper_area_page->enable_buttons(false);
        lower_area_page->enable_buttons(false);
        DATABASE* composed = creation_database;
        EXPECT_EQ(page->handle_page(nullptr, NEW_GAME_CODE_CANCEL, 0),
                  game_open ? WM_RESULT_SWITCH : WM_RESULT_CROSSFADE);
        wm_apply_area_switch(WM_AREA_CONTENT, wm_page_manager);
        wm_apply_area_switch(WM_AREA_START, wm_page_manager);
        WM_TEST_BENCH::frame();
        if (game_open) {
            const auto* shown = dynamic_cast<PAGE_BASE*>(static_cast<WM_PAGE_BASE*>(get_area_page(WM_AREA_CONTENT)));
            ASSERT_NE(shown, nullptr);
            EXPECT_EQ(shown->page_id, DATABASE_INFO_PAGE_ID);
            EXPECT_FALSE(wm_areas[WM_AREA_START]->shown);
        } else {
            EXPECT_TRUE(wm_areas[WM_AREA_START]->shown);
            EXPECT_NE(dynamic_cast<ENTRY_PAGE*>(static_cast<WM_PAGE_BASE*>(get_area_page(WM_AREA_START))), nullptr)
                << "the start screen, not a page over no game";
            EXPECT_FALSE(wm_areas[WM_AREA_CONTENT]->shown);
        }
        EXPECT_TRUE(upper_area_page->manager_home_button->enabled);
        EXPECT_TRUE(lower_area_page->manager_home_button->enabled);
        EXPECT_EQ(creation_database, composed);
        EXPECT_EQ(creation_database->world->leagues.count, 2);
    }
    database->is_open = 0;
}

// The control beside the caption in the league settings grid.
WM_SCREEN_OBJECT* control_beside(WM_GRID* grid, const char* caption)
{
    for (int32_t row = 0; grid && row < grid->row_count; ++row) {
        auto* label = dynamic_cast<WM_SCRIPT*>(grid->get_cell_object(GRID_COLUMN{0}, GRID_ROW{row}));
        if (label && std::strcmp(label->get_text(), caption) == 0)
            return grid->get_cell_object(GRID_COLUMN{1}, GRID_ROW{row});
    }
    return nullptr;
}

// An abbreviation typed and left without Return, as a user does before he
// clicks on: Start Game, or another tab, takes it into the league.
TEST_F(NewGamePage, ATextTypedWithoutReturnIsKeptWhenTheUserClicksOn)
{
    const std::vector<int32_t> ids = compose_two_leagues();
    struct CASE {
        const char* how;
        bool start_game;  // else the Structure tab
        const char* typed;
    };
    for (const CASE& c : {CASE{"Start Game", true, "TBL"}, CASE{"another tab", false, "QBL"}}) {
        SCOPED_TRACE(c.how);
        GAME_CREATE_NEW_GAME_PAGE* page = open({.selected_league_id = ids[0], .league_tab = LEAGUE_TAB_NAMES});
        WM_SCREEN_OBJECT* field = control_beside(page->league_grid, "League Abbreviation");
        ASSERT_NE(dynamic_cast<WM_TEXT_EDIT*>(field), nullptr);
        type_into(field, c.typed);
        if (c.start_game) {
            click_centre(page->start_button);
        } else {
            WM_BUTTON* structure = nullptr;
            for (WM_BUTTON* tab : page->league_frame->tab_buttons)
                if (tab && strcasecmp(tab->get_text(), "Structure") == 0)
                    structure = tab;
            ASSERT_NE(structure, nullptr);
            click_centre(structure);
        }
        frames(3);
        EXPECT_STREQ(creation_database->world->get_league(ids[0])->abbr.c_str(), c.typed);
        close_popups();
    }
}

// What one cell of the league grid shows: its whole text, the pixels that
// text takes in the cell's own font and the room the cell leaves it.
struct SHOWN_TEXT {
    std::string text;
    int32_t pixels = 0;
    int32_t room = 0;
};

int32_t pixels_of(const char* text, uint8_t font_id, int16_t size_x, int16_t size_y)
{
    return text_width(&screen_image, text, font_id == 255 ? -1 : font_id, size_x, size_y);
}

// Every label, drop-down and text field of the grid with its text; a
// drop-down by its chosen item's whole text, not what it cut.
std::vector<SHOWN_TEXT> shown_texts(WM_GRID* grid)
{
    std::vector<SHOWN_TEXT> shown;
    for (int32_t r = 0; grid && r < grid->row_count; ++r)
        for (int32_t c = 0; c < grid->column_count; ++c) {
            WM_SCREEN_OBJECT* object = grid->get_cell_object(GRID_COLUMN{c}, GRID_ROW{r});
            if (auto* label = dynamic_cast<WM_SCRIPT*>(object)) {
                shown.push_back({label->get_text(),
                                 pixels_of(label->get_text(), label->font_id, label->font_x_size, label->font_y_size),
                                 label->width - label->left_gap - label->right_gap});
            } else if (auto* box = dynamic_cast<WM_LIST_BOX*>(object)) {
                const WM_BUTTON* item = box->popup ? box->popup->get_item(box->selected) : nullptr;
                const char* text = item ? item->get_text() : "";
                shown.push_back({text, pixels_of(text, box->font_id, box->font_x_size, box->font_y_size),
                                 box->width - box->left_gap - box->right_gap});
            } else if (auto* field = dynamic_cast<WM_TEXT_EDIT*>(object)) {
                shown.push_back({field->get_text(),
                                 pixels_of(field->get_text(), field->font_id, field->font_x_size, field->font_y_size),
                                 field->width - field->left_gap - field->right_gap - 1});
            }
        }
    return shown;
}

// At the page's own size every caption and every control's value of the
// structure and names tabs shows whole: none is cut at its cell's edge.
TEST_F(NewGamePage, TheLeagueTabsShowEveryTextWhole)
{
    const std::vector<int32_t> ids = compose_two_leagues();
    struct CASE {
        int32_t tab;
        std::vector<std::string> widest;  // texts the tab must show
    };
    const CASE cases[] = {
        {LEAGUE_TAB_STRUCTURE,
         {"Number of Sub Leagues", "Number of Teams in Division 2", "Major League Level", "United States",
          "No Region specified", "Not Affiliated"}},
        {LEAGUE_TAB_NAMES, {"League Abbreviation", "Sub League 1 Abbreviation", "Team Nickname", "USA"}},
        {LEAGUE_TAB_RULES,
         {"Secondary (40-Man) Roster Size", "Min. Days of Service for 1 Service Year", "International Complex Size",
          "40 Players"}},
        {LEAGUE_TAB_STRATEGY,
         {"Number of Position Players (no-DH League)", "Very Often", "25, Limit is 25", "5 Man Rotation"}},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.tab);
        GAME_CREATE_NEW_GAME_PAGE* page = open({.selected_league_id = ids[0], .league_tab = c.tab});
        WM_TEST_BENCH::frame();
        ASSERT_NE(page->settings_grid, nullptr);
        const std::vector<SHOWN_TEXT> shown = shown_texts(page->settings_grid->grid());
        for (const std::string& text : c.widest)
            EXPECT_TRUE(std::any_of(shown.begin(), shown.end(), [&](const SHOWN_TEXT& s) { return s.text == text; }))
                << text;
        for (const SHOWN_TEXT& s : shown)
            EXPECT_LE(s.pixels, s.room) << '"' << s.text << '"';
    }
}

// The era settings import of a league being composed, from the strategy
// tab or the financials tab: the question keeps the year, Cancel changes
// nothing, OK imports the year's strategy, modifiers, money and totals, and
// a fictional league plays on in that year.
TEST_F(NewGamePage, TheSettingsImportAsksAndImportsTheKeptYear)
{
    settings_tab_test::SCRATCH_ERA_FILES era_files;
    const std::vector<int32_t> ids = compose_two_leagues();
    for (const int32_t tab : {LEAGUE_TAB_STRATEGY, LEAGUE_TAB_FINANCIALS}) {
        SCOPED_TRACE(tab);
        LEAGUE* league = creation_database->world->get_league(ids[0]);
        ASSERT_NE(league, nullptr);
        league->historical_year = 2013;
        league->rotation_size = 6;
        league->league_totals_ab = 1;
        GAME_CREATE_NEW_GAME_PAGE* page = open({.selected_league_id = ids[0], .league_tab = tab});
        WM_TEST_BENCH::frame();
        const WM_GRID* table = page->settings_grid ? page->settings_grid->grid() : nullptr;
        ASSERT_NE(table, nullptr);
        WM_LIST_BOX* list = nullptr;
        for (int32_t r = 0; r < table->row_count && !list; ++r)
            if (auto* found = dynamic_cast<WM_LIST_BOX*>(table->get_cell_object(GRID_COLUMN{1}, GRID_ROW{r}));
                found && found->list_user_data == widget_code(LEAGUE_SETTINGS_CODE_IMPORT_SETTINGS))
                list = found;
        ASSERT_NE(list, nullptr);
        list->select_by_value(1925, true);
        page->handle_page(list, LEAGUE_SETTINGS_CODE_IMPORT_SETTINGS, 0);
        EXPECT_NE(dynamic_cast<const MESSAGE_BOX*>(wm_topmost_shown_popup()), nullptr);
        page->handle_page(nullptr, PAGE_CODE_DISMISS, 0);
        EXPECT_EQ(league->rotation_size, 6) << "Cancel changes nothing";
        page->handle_page(nullptr, LEAGUE_SETTINGS_CODE_IMPORT_SETTINGS_CONFIRMED, 0);
        EXPECT_EQ(league->rotation_size, 5);
        EXPECT_DOUBLE_EQ(league->player_creation_modifier_contact, 1.1);
        EXPECT_EQ(league->rules_cash_maximum, 502000u);
        EXPECT_EQ(league->league_totals_ab, 5000);
        EXPECT_EQ(league->historical_year, 1925);
        close_popups();
    }
}

// The league tabs of the first league as the user sees them.
TEST_F(NewGamePage, GalleryLooks)
{
    const std::vector<int32_t> ids = compose_two_leagues();
    struct CASE {
        const char* name;
        int32_t tab;
    };
    for (const CASE& c : {CASE{"new_game_structure", LEAGUE_TAB_STRUCTURE}, CASE{"new_game_names", LEAGUE_TAB_NAMES},
                          CASE{"new_game_rules", LEAGUE_TAB_RULES}, CASE{"new_game_financials", LEAGUE_TAB_FINANCIALS},
                          CASE{"new_game_strategy", LEAGUE_TAB_STRATEGY}}) {
        SCOPED_TRACE(c.name);
        open({.selected_league_id = ids[0], .league_tab = c.tab});
        WM_TEST_BENCH::frame();
        EXPECT_TRUE(WM_TEST_BENCH::snapshot(c.name, 0, 160, 1023, 160 + 559));
    }
}

}  // namespace
namespace {

// The teams-per-division list (2 to 50) is taller than the room above or
// below its box at 1024 x 768: it opens beside its box, within the screen,
// and scrolls, rather than covering the screen from its top edge.
TEST_F(NewGamePage, TheTeamsPerDivisionListFitsBesideItsBox)
{
    const std::vector<int32_t> ids = compose_two_leagues();
    for (const int32_t direction : {int32_t(WM_MENU_BELOW), int32_t(WM_MENU_ABOVE)}) {
        SCOPED_TRACE(direction == WM_MENU_BELOW ? "opened downwards" : "opened upwards");
        GAME_CREATE_NEW_GAME_PAGE* page = open({.selected_league_id = ids[0], .league_tab = LEAGUE_TAB_STRUCTURE});
        auto* list = dynamic_cast<WM_LIST_BOX*>(control_beside(page->league_grid, "Number of Teams in Division 1"));
        ASSERT_NE(list, nullptr);
        list->direction = direction;
        click_centre(list);
        frames(4);
        const WM_FLOATING_MENU* popup = list->popup;
        ASSERT_TRUE(popup->shown);
        EXPECT_EQ(popup->item_count, 49);
        EXPECT_GE(popup->y, 0);
        EXPECT_LE(popup->y + popup->height, screen_image.height);
        const bool below = popup->y >= list->y + list->height;
        const bool above = popup->y + popup->height <= list->y;
        EXPECT_TRUE(below || above) << "the list covers its box: " << popup->y << "+" << popup->height;
        EXPECT_LT(popup->last_shown, popup->item_count - 1) << "the rest scrolls";
        if (direction == WM_MENU_ABOVE) {
            EXPECT_TRUE(WM_TEST_BENCH::snapshot("new_game_teams_list", 0, 0, 1023, 767));
        }
        list->close_popup(false);
        frames(2);
    }
}

}  // namespace
