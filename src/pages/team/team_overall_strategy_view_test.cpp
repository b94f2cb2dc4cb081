// The team screen's overall strategy view on the skinned bench: the cell of
// the chosen game state as sliders with its headers, the roster
// preferences, the menus, a slider moved with the mouse reaching the team
// through its operation, and a user who may not see the strategy.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/team/team.h"
#include "pages/team/team_page.h"
#include "ui/app/team_screen_selections.h"
#include "ui/framework/content_page_test_support.h"
#include "ui/framework/panel_frame.h"
#include "ui/panels/panel_slider.h"
#include "ui/panels/player_list_panel.h"
#include "ui/wm/floating_menu.h"
#include "ui/wm/menu.h"
#include "ui/wm/scrollbar.h"
#include "ui/wm/wm_test_bench.h"

namespace {

using content_page_test::CONTENT_PAGE_BENCH;
using wm_test::WM_TEST_BENCH;

// Every test starts from the same picture: Montreal run by a human manager who is the active one,
// and one strategy cell with known values. The screen selections and the player list settings are
// shared by all team pages and outlive a test, so the fixture saves them and puts them back.
class TeamOverallStrategyView : public CONTENT_PAGE_BENCH {
protected:
    // The base SetUp has to come first, since the lines after it already use the database and the
    // Montreal team.
    void SetUp() override
    {
        CONTENT_PAGE_BENCH::SetUp();
        database->is_open = 1;
        // Saved before anything opens a page: the TEAM_PAGE constructor writes the team's level
        // into the list settings.
        saved_selections = team_screen_selections;
        saved_list_settings = player_list_state().list_settings;
        current_league_id = 1;
        register_team_pages();
        manager = add_manager("Dana", "Whitley", montreal, 0, 0);
        database->active_human_manager = manager;
        // Complete staffs put the two "Ask" entries into the ACTION menu; the menu test turns this
        // off again to see them go.
        database->world->settings.complete_coaching = 1;
        // Innings 7 & 8, trailing by one run.
        team_screen_selections.strategy_time = 2;
        team_screen_selections.strategy_situation = 1;
        // The three planted values differ from each other and from zero, so a slider bound to the
        // wrong setting, cell or preference shows a wrong number. The negative one also covers the
        // lower half of the range.
        montreal->strategy[2][1][STRATEGY_STEALING] = -2;
        montreal->strategy[2][1][STRATEGY_HOOK_RELIEF] = 4;
        montreal->favor_pitching_hitting = 6;
    }
    void TearDown() override
    {
        team_screen_selections = saved_selections;
        player_list_state().list_settings = saved_list_settings;
        player_list_state().keep_list_settings = 0;
        CONTENT_PAGE_BENCH::TearDown();
    }
    TEAM_PAGE* open()
    {
        auto* page = new TEAM_PAGE(montreal->team_id, TEAM_TAB_OVERALL_STRATEGY, 0);
        show(page);
        WM_TEST_BENCH::frame();
        return page;
    }
    // Looks only at direct children of the content holder, in child order: the game strategy grid
    // comes first, the roster preferences second. The pointers belong to the current build, so
    // collect them again after the page was rebuilt.
    static std::vector<WM_GRID*> grids_of(const TEAM_PAGE* page)
    {
        std::vector<WM_GRID*> grids;
        for (int32_t i = 0; i < page->frame->content->children.count(); ++i)
            if (auto* grid = dynamic_cast<WM_GRID*>(page->frame->content->children.at(i)))
                grids.push_back(grid);
        return grids;
    }
    // Finds the choosers inside the view, time first and situation second. The ACTION and COPY /
    // PASTE menus are not among them: those are looked up in the frame's toolbar.
    static std::vector<WM_MENU*> view_menus_of(const TEAM_PAGE* page)
    {
        std::vector<WM_MENU*> menus;
        for (int32_t i = 0; i < page->frame->content->children.count(); ++i)
            if (auto* menu = dynamic_cast<WM_MENU*>(page->frame->content->children.at(i)))
                menus.push_back(menu);
        return menus;
    }
    // Row 0 is a heading, so settings start at row 1. The column depends on the grid: "Stealing
    // Bases|Never||Frequently" leaves its empty text at column 2, "Favor Pitching||Favor Hitting"
    // at column 1, and that is where the slider sits. A cell with another kind of object gives
    // null.
    static PANEL_SLIDER* slider_at(const WM_GRID* grid, int32_t column, int32_t row)
    {
        return dynamic_cast<PANEL_SLIDER*>(grid->get_cell_object(GRID_COLUMN{column}, GRID_ROW{row}));
    }
    // Reads the position from the bar and not from the team, so a test can compare what is drawn
    // with what the team holds.
    static int32_t shown(const PANEL_SLIDER* slider) { return slider->scroll_bar->value->get_int(PARAMETER_VALUE); }
    // The caption must match exactly. Null means that no toolbar menu has it, which the refusal
    // test relies on.
    static WM_MENU* toolbar_menu(const TEAM_PAGE* page, const std::string& caption)
    {
        for (WM_SCREEN_OBJECT* object : page->frame->toolbar_objects)
            if (auto* menu = dynamic_cast<WM_MENU*>(object))
                if (caption == menu->get_text())
                    return menu;
        return nullptr;
    }
    // Turns a menu into text that one comparison can check: a null item becomes "--" and a
    // disabled one gets " (off)". A null menu gives an empty list, so a missing menu fails the
    // comparison instead of crashing the test.
    static std::vector<std::string> items_of(const WM_MENU* menu)
    {
        std::vector<std::string> items;
        for (int32_t i = 0; menu && i < menu->popup->item_count; ++i) {
            const WM_BUTTON* item = menu->popup->get_item(i);
            if (!item) {
                items.push_back("--");
                continue;
            }
            items.push_back(std::string(item->get_text()) + (item->enabled ? "" : " (off)"));
        }
        return items;
    }
    // Press and release each get a frame of their own, so the widgets see two separate events. The
    // last frame gives whatever the click started time to take effect before the test looks.
    static void click(const WM_SCREEN_OBJECT* object)
    {
        WM_TEST_BENCH::move_mouse(object->x + object->width / 2, object->y + object->height / 2);
        WM_TEST_BENCH::frame();
        WM_TEST_BENCH::button(SDL_BUTTON_LEFT, true);
        WM_TEST_BENCH::frame();
        WM_TEST_BENCH::button(SDL_BUTTON_LEFT, false);
        WM_TEST_BENCH::frame();
        WM_TEST_BENCH::frame();
    }
    // A click on the bar's track near its right end: one step up.
    static void step_up(const PANEL_SLIDER* slider)
    {
        const WM_SCROLLBAR* bar = slider->scroll_bar;
        // Three pixels inside the right edge: a bar at x 100 that is 80 wide is hit at 177. The
        // slider must exist, as it is used without a check.
        WM_TEST_BENCH::move_mouse(bar->x + bar->width - 3, bar->y + bar->height / 2);
        WM_TEST_BENCH::frame();
        WM_TEST_BENCH::button(SDL_BUTTON_LEFT, true);
        WM_TEST_BENCH::frame();
        WM_TEST_BENCH::button(SDL_BUTTON_LEFT, false);
        WM_TEST_BENCH::frame();
    }

    TEAM_SCREEN_SELECTIONS saved_selections;
    PLAYER_LIST_SETTINGS saved_list_settings;
    HUMAN_MANAGER* manager = nullptr;
};

// The headers name the chosen game state in capitals; the sliders stand at
// the cell's values and the roster preferences in the view's order.
TEST_F(TeamOverallStrategyView, TheGridsShowTheChosenCellAndThePreferences)
{
    TEAM_PAGE* page = open();
    const std::vector<WM_GRID*> grids = grids_of(page);
    // An ASSERT and not an EXPECT, because the lines below index both grids and must not run when
    // one is missing.
    ASSERT_EQ(grids.size(), 2u);
    const std::vector<std::string> rows = rows_of(grids[0]);
    // Three headings at rows 0, 8 and 16 and 20 rows between and after them. That this equals the
    // 23 values of a strategy cell is chance: a row number is not a setting's index.
    ASSERT_EQ(rows.size(), 23u);
    EXPECT_EQ(rows[0], "GAME STRATEGY FOR INNING 7 & 8; TRAILING BY 1 RUN");
    EXPECT_EQ(rows[1], "Stealing Bases|Never||Frequently");
    EXPECT_EQ(rows[2], "Base-Running|Conservative||Aggressive");
    EXPECT_EQ(rows[8], "PITCHING & DEFENSIVE STRATEGY FOR INNING 7 & 8; TRAILING BY 1 RUN");
    EXPECT_EQ(rows[16], "SUBSTITUTION STRATEGY FOR INNING 7 & 8; TRAILING BY 1 RUN");
    EXPECT_EQ(rows[22], "Favor L/R Matchup|Don't Care||Prefer");
    ASSERT_NE(slider_at(grids[0], 2, 1), nullptr);
    EXPECT_EQ(shown(slider_at(grids[0], 2, 1)), -2);
    EXPECT_EQ(shown(slider_at(grids[0], 2, 21)), 4) << "hook relievers";
    // The two grids use different scales: the tendencies go down to -5, while the roster
    // preferences below go up to 10.
    EXPECT_EQ(slider_at(grids[0], 2, 1)->minimum, -5);

    const std::vector<std::string> roster = rows_of(grids[1]);
    // One heading and the five roster preferences.
    ASSERT_EQ(roster.size(), 6u);
    EXPECT_EQ(roster[0], "OVERALL ROSTER STRATEGY");
    EXPECT_EQ(roster[1], "Favor Veterans||Favor Prospects");
    EXPECT_EQ(roster[2], "Favor Pitching||Favor Hitting");
    EXPECT_EQ(roster[5], "Favor AVG||Favor OBP");
    EXPECT_EQ(shown(slider_at(grids[1], 1, 2)), 6);
    EXPECT_EQ(slider_at(grids[1], 1, 2)->maximum, 10);

    const std::vector<WM_MENU*> menus = view_menus_of(page);
    ASSERT_EQ(menus.size(), 2u);
    EXPECT_EQ(items_of(menus[0]),
              (std::vector<std::string>{"Inning 1 - 3", "Inning 4 - 6", "Inning 7 & 8", "Inning 9 & Extra Innings"}));
    // The position in this menu is not the stored situation: "Tied Ballgame" is item 4 but stored
    // as 0, and "Trailing by 1 Run" is item 5 but stored as 1.
    EXPECT_EQ(items_of(menus[1]),
              (std::vector<std::string>{"Leading by 4+ Runs", "Leading by 3 Runs", "Leading by 2 Runs",
                                        "Leading by 1 Run", "Tied Ballgame", "Trailing by 1 Run",
                                        "Trailing by 2 Runs", "Trailing by 3 Runs", "Trailing by 4+ Runs"}));
}

// Sliders moved with the mouse reach the team's cell of the chosen state and
// its preference, and nothing else of it.
TEST_F(TeamOverallStrategyView, ASliderMovedWithTheMouseChangesTheTeam)
{
    TEAM_PAGE* page = open();
    const std::vector<WM_GRID*> grids = grids_of(page);
    ASSERT_EQ(grids.size(), 2u);
    // One step takes the planted -2 to -1. The two neighbours checked next differ from this cell
    // in just one index each, so a mix-up of time and situation would show.
    step_up(slider_at(grids[0], 2, 1));
    EXPECT_EQ(montreal->strategy[2][1][STRATEGY_STEALING], -1);
    EXPECT_EQ(montreal->strategy[2][0][STRATEGY_STEALING], 0) << "another situation stays";
    EXPECT_EQ(montreal->strategy[1][1][STRATEGY_STEALING], 0) << "another time stays";
    step_up(slider_at(grids[1], 1, 2));
    // The planted 6 goes up by one, and the preference in the row above keeps its 0.
    EXPECT_EQ(montreal->favor_pitching_hitting, 7);
    EXPECT_EQ(montreal->favor_veterans_prospects, 0);

    // Another situation chosen in the menu: the view edits its cell.
    const std::vector<WM_MENU*> menus = view_menus_of(page);
    ASSERT_EQ(menus.size(), 2u);
    // The first click opens the popup; the item is then clicked at its own place on the screen, so
    // the order matters.
    click(menus[1]);
    WM_BUTTON* tied = menus[1]->popup->get_item(4);
    ASSERT_NE(tied, nullptr);
    click(tied);
    WM_TEST_BENCH::frame();
    EXPECT_EQ(team_screen_selections.strategy_situation, 0);
    // The grids are fetched anew, as those collected before the choice may belong to the earlier
    // build.
    EXPECT_EQ(rows_of(grids_of(page)[0])[0], "GAME STRATEGY FOR INNING 7 & 8; TIED BALLGAME");
    // This cell was still 0, so one step gives 1. The cell edited before must keep its -1, which
    // shows that the sliders now write to the new situation only.
    step_up(slider_at(grids_of(page)[0], 2, 1));
    EXPECT_EQ(montreal->strategy[2][0][STRATEGY_STEALING], 1);
    EXPECT_EQ(montreal->strategy[2][1][STRATEGY_STEALING], -1);
}

// The menus: asking the coaches only with complete coaching staffs, Paste
// only once something was copied on this page.
TEST_F(TeamOverallStrategyView, TheMenusFollowTheCoachingStaffsAndTheClipboard)
{
    TEAM_PAGE* page = open();
    // The blanks at the end of the two "Ask" captions are part of the text, and the comparison
    // fails without them.
    EXPECT_EQ(items_of(toolbar_menu(page, "ACTION")),
              (std::vector<std::string>{"Ask Manager for Strategy ", "Ask Bench Coach for Strategy ",
                                        "Reset Strategy"}));
    EXPECT_EQ(items_of(toolbar_menu(page, "COPY / PASTE")),
              (std::vector<std::string>{"Copy", "Paste (off)", "--", "Copy current strategy to all times & situations",
                                        "Copy current strategy to all times",
                                        "Copy current strategy to all situations"}));
    // Sets the flag directly instead of using Copy: only the state of the menu is tested here, not
    // what the buffer holds.
    page->strategy_clipboard_filled = 1;
    database->world->settings.complete_coaching = 0;
    // The same page is built again, because a new page would start with an empty clipboard and
    // Paste would be off. The menus are looked up afresh afterwards.
    page->create_page();
    WM_TEST_BENCH::frame();
    EXPECT_EQ(items_of(toolbar_menu(page, "ACTION")), (std::vector<std::string>{"Reset Strategy"}));
    EXPECT_EQ(items_of(toolbar_menu(page, "COPY / PASTE"))[1], "Paste");
}

// Another user's team: one row that says so, no slider, no menu.
TEST_F(TeamOverallStrategyView, AUserWithoutControlSeesOnlyTheRefusal)
{
    // The tie between user and team is kept on both sides, in the manager's team and in the team's
    // human id. Both are changed before the page opens, so that its first build already sees them.
    manager->team_id = denver->team_id;
    montreal->human_id = 0;
    TEAM_PAGE* page = open();
    const std::vector<WM_GRID*> grids = grids_of(page);
    ASSERT_EQ(grids.size(), 1u);
    EXPECT_EQ(rows_of(grids[0]), (std::vector<std::string>{"You cannot see the strategy of a team you have no "
                                                           "control over!"}));
    EXPECT_TRUE(view_menus_of(page).empty());
    EXPECT_EQ(toolbar_menu(page, "ACTION"), nullptr);
    EXPECT_EQ(toolbar_menu(page, "COPY / PASTE"), nullptr);
}

}  // namespace
