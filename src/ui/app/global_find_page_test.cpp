#include "ui/framework/global_find_page.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/sys/input.h"
#include "ui/app/app_framework.h"
#include "ui/framework/content_page_test_support.h"
#include "ui/framework/message_box.h"
#include "ui/framework/page_factory.h"
#include "ui/framework/page_link.h"
#include "ui/help/help_page.h"
#include "ui/wm/wm_test_bench.h"
#include "ui/wm/floating_menu.h"

namespace {

using content_page_test::CONTENT_PAGE_BENCH;
using framework_test::BOX_RECORDER;
using wm_test::WM_TEST_BENCH;
using ROWS = std::vector<std::string>;

class GlobalFindPage : public CONTENT_PAGE_BENCH {
protected:
    GLOBAL_FIND_PAGE* search(const char* text) { return show(new GLOBAL_FIND_PAGE(text)); }
};

// Names match anywhere, case and accents ignored; players and coaches also
// by their id written out, exactly; teams by name only. Deleted records,
// hidden players and all-star clubs never show.
TEST_F(GlobalFindPage, FindsNamesIgnoringAccentsAndPersonsById)
{
    const ROWS player_heading{"Matching Players"}, coach_heading{"Matching Coaches/Scouts"},
        team_heading{"Matching Teams"};
    struct CASE {
        const char* text;
        ROWS players, coaches, teams;
    } cases[] = {
        {"MONTREAL",
         {"No Players found matching MONTREAL"},
         {"No Coaches found matching MONTREAL"},
         {"Montr\xE9" "al Lynx|Northern League"}},
        {"\xE9",
         {"SS|Jos\xE9 Ortega|Montr\xE9" "al Lynx|Northern League(Major League Level)",
          "MR|Mike Lee|Denver Peaks|Northern League(Triple A)", "CF|Rene Lavoie|Retired|", "1B|Ted Free|No Team|"},
         {"Manager|Ann Baxter|Montr\xE9" "al Lynx|Northern League", "Scout|\xC9lise Dupr\xE9|Retired|"},
         {"Montr\xE9" "al Lynx|Northern League", "Denver Peaks|Northern League"}},
        {"123",
         {"MR|Mike Lee|Denver Peaks|Northern League(Triple A)"},
         {"Manager|Ann Baxter|Montr\xE9" "al Lynx|Northern League"},
         {"No Teams found matching 123"}},
        // Team 1 exists, but teams are not found by id; "1" is not id 123.
        {"1",
         {"SS|Jos\xE9 Ortega|Montr\xE9" "al Lynx|Northern League(Major League Level)"},
         {"No Coaches found matching 1"},
         {"No Teams found matching 1"}},
        {"stars", {"No Players found matching stars"}, {"No Coaches found matching stars"},
         {"No Teams found matching stars"}},
        {"hidden", {"No Players found matching hidden"}, {"No Coaches found matching hidden"},
         {"No Teams found matching hidden"}},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.text);
        GLOBAL_FIND_PAGE* page = search(c.text);
        ROWS players = player_heading, coaches = coach_heading, teams = team_heading;
        players.insert(players.end(), c.players.begin(), c.players.end());
        coaches.insert(coaches.end(), c.coaches.begin(), c.coaches.end());
        teams.insert(teams.end(), c.teams.begin(), c.teams.end());
        EXPECT_EQ(rows_of(page->result_grids[0]), players);
        EXPECT_EQ(rows_of(page->result_grids[1]), coaches);
        EXPECT_EQ(rows_of(page->result_grids[2]), teams);
        EXPECT_STREQ(upper_area_page->get_main_title(), "Search");
    }
    EXPECT_TRUE(BOX_RECORDER::boxes.empty());
}

// The three tables stack 4 pixels apart; the first two are a whole number
// of rows high, the last takes the rest.
TEST_F(GlobalFindPage, TablesShareTheHeightInWholeRows)
{
    GLOBAL_FIND_PAGE* page = search("Lee");
    WM_GRID* const* grids = page->result_grids;
    ASSERT_TRUE(grids[0] && grids[1] && grids[2]);
    const int32_t row = grids[0]->style.get_row_height(screen_pointer);
    const int32_t part = grids[0]->height + 3 - 1;  // the grid stops 3 pixels above its background
    EXPECT_EQ(part % row, 0) << part;
    EXPECT_EQ(grids[1]->y - grids[0]->y, part + 4);
    EXPECT_EQ(grids[2]->y - grids[1]->y, part + 4);
    EXPECT_GT(grids[2]->height + 3, part / 2);
}

// Person names open their page (left button) or their action menu (right
// button); clubs open the team page.
TEST_F(GlobalFindPage, ResultButtonsCallTheGlobalHandler)
{
    struct CASE {
        const char* name;
        int32_t grid, column;
        uint8_t mouse_button;
        int32_t code;
        intptr_t argument;
    } cases[] = {
        {"player", 0, 1, SDL_BUTTON_LEFT, -1005, 123},
        {"player menu", 0, 1, SDL_BUTTON_RIGHT, -1006, 123},
        {"player's team", 0, 2, SDL_BUTTON_LEFT, -1004, denver->team_id},
        {"coach", 1, 1, SDL_BUTTON_LEFT, -1010, 123},
        {"coach menu", 1, 1, SDL_BUTTON_RIGHT, -1011, 123},
        {"coach's team", 1, 2, SDL_BUTTON_LEFT, -1004, montreal->team_id},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        // Each click leaves for the page it names: search again first.
        GLOBAL_FIND_PAGE* page = search("123");
        WM_SCREEN_OBJECT* cell = page->result_grids[c.grid]->get_cell_object(GRID_COLUMN{c.column}, GRID_ROW{1});
        ASSERT_NE(cell, nullptr);
        app_last_global_callback = {};
        WM_TEST_BENCH::move_mouse(cell->x + cell->width / 2, cell->y + cell->height / 2);
        WM_TEST_BENCH::frame();
        WM_TEST_BENCH::button(c.mouse_button, true);
        WM_TEST_BENCH::frame();
        WM_TEST_BENCH::button(c.mouse_button, false);
        WM_TEST_BENCH::frame();
        // The right button answers both its press and its release.
        if (c.mouse_button == SDL_BUTTON_LEFT)
            EXPECT_EQ(app_last_global_callback.count, 1);
        else
            EXPECT_GE(app_last_global_callback.count, 1);
        EXPECT_EQ(app_last_global_callback.code, c.code);
        EXPECT_EQ(app_last_global_callback.argument, c.argument);
        // The person's menu the right button opened is closed unchosen.
        while (auto* menu = dynamic_cast<WM_FLOATING_MENU*>(wm_state.popups.last()))
            wm_remove_popup(nullptr, menu, true);
    }
}

// The page's link keeps the search text: the history entry and a reopened
// link search the same text again.
TEST_F(GlobalFindPage, ItsLinkReopensTheSameSearch)
{
    search("MONTREAL");
    PAGE_LINK link;
    ASSERT_TRUE(APP_FRAMEWORK::get_current_page_link(&link));
    EXPECT_EQ(link.page_id, GLOBAL_FIND_PAGE_ID);
    EXPECT_STREQ(link.get_title(), "Matches for MONTREAL");

    search("Lee");
    ASSERT_TRUE(link.create_page());
    wm_apply_area_switch(WM_AREA_CONTENT, wm_page_manager);
    WM_TEST_BENCH::frame();
    auto* reopened = static_cast<GLOBAL_FIND_PAGE*>(get_area_page(WM_AREA_CONTENT));
    ASSERT_NE(reopened, nullptr);
    EXPECT_STREQ(reopened->get_search_text(), "MONTREAL");
    EXPECT_EQ(reopened->user_id, -1);
    EXPECT_EQ(rows_of(reopened->result_grids[2]), ROWS({"Matching Teams", "Montr\xE9" "al Lynx|Northern League"}));
    EXPECT_TRUE(BOX_RECORDER::boxes.empty());
}

// A link without its text, or with a damaged text length, is reported and
// marked; the page still opens, searching for nothing in particular.
TEST_F(GlobalFindPage, ADamagedLinkIsReportedAndStillOpens)
{
    const struct {
        const char* name;
        bool with_id;
        bool with_length;
        int32_t expected_id;
    } cases[] = {
        {"nothing", false, false, -1},
        {"the user id only", true, false, 9},
        {"a text longer than the link", true, true, 9},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BOX_RECORDER::boxes.clear();
        PAGE_LINK link;
        link.page_id = GLOBAL_FIND_PAGE_ID;
        if (c.with_id)
            write_long(&link, 9);
        if (c.with_length) {
            write_ulong(&link, 0x7FFFFFF0u);
            write_long(&link, 0x41414141);
        }
        link.seek(0, false);
        auto* page = new GLOBAL_FIND_PAGE(&link);
        EXPECT_EQ(BOX_RECORDER::errors(),
                  std::vector<std::string>({"GLOBAL_FIND_PAGE::GLOBAL_FIND_PAGE - unable to read user id from page link"}));
        EXPECT_EQ(link.error, 1);
        EXPECT_STREQ(page->get_search_text(), "");
        EXPECT_EQ(page->user_id, c.expected_id);
        wm_clear_page_slot(true, &wm_areas[WM_AREA_CONTENT]->pending_slot());
    }
}

// F1 opens help topic 32, but not while a box is open over the page.
TEST_F(GlobalFindPage, F1OpensItsHelpTopicUnlessABoxIsOpen)
{
    search("Lee");
    last_help_page_request = {};
    key(SDLK_F1);
    EXPECT_EQ(last_help_page_request.count, 1);
    EXPECT_EQ(last_help_page_request.mode, 2);
    EXPECT_EQ(last_help_page_request.topic, GLOBAL_FIND_PAGE_ID);

    ASSERT_NE(show_message_box_with_help(0, WM_AREA_CONTENT, "Note", "Open"), nullptr);
    WM_TEST_BENCH::frame();
    last_help_page_request = {};
    key(SDLK_F1);
    EXPECT_EQ(last_help_page_request.count, 0);
}

TEST_F(GlobalFindPage, Picture)
{
    search("\xE9");
    wm_invalidate_all(nullptr);
    WM_TEST_BENCH::frame();
    const int32_t top = wm_areas[WM_AREA_CONTENT]->y;
    EXPECT_TRUE(WM_TEST_BENCH::snapshot("global_find_page", 0, top, 1023, top + 419));
}

}  // namespace
