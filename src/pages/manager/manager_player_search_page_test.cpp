// The player desk on the skinned bench: who the search lists, the link of
// a comparison, the recently visited players and the comparison's
// category menu.

#include "pages/manager/manager_player_search_page.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "model/player/player.h"
#include "model/staff/human_manager.h"
#include "platform/data_device.h"
#include "ui/framework/content_page_test_support.h"
#include "ui/framework/page_link.h"
#include "ui/panels/player_list_panel.h"
#include "ui/wm/menu.h"
#include "ui/wm/wm_test_bench.h"

namespace {

using content_page_test::CONTENT_PAGE_BENCH;
using wm_test::WM_TEST_BENCH;

class ManagerPlayerSearchPage : public CONTENT_PAGE_BENCH {
protected:
    void SetUp() override
    {
        CONTENT_PAGE_BENCH::SetUp();
        register_manager_player_search_page();
        manager = add_manager("Ann", "Baxter", montreal, 0, 0);
        database->active_human_manager = manager;
        add_player(7, "Dita", "Found", nullptr, 4)->discovery_days_left = 12;
        add_player(8, "Fay", "Farm", denver, 7);
    }
    // A batter whose id is his slot, as the pickers look him up.
    PLAYER* add_slotted_player(const char* last)
    {
        return add_player(database->players.count + 1, "Al", last, montreal, 3);
    }
    static std::vector<int32_t> ids(const PTRARRAY& players)
    {
        std::vector<int32_t> listed;
        for (int32_t i = 0; i < players.count; ++i)
            listed.push_back(static_cast<const PLAYER*>(players.get(i))->id);
        return listed;
    }
    HUMAN_MANAGER* manager = nullptr;
};

// The search lists the players of every club and the free agents, without
// the retired, the deleted, the hidden and those in a discovery window.
TEST_F(ManagerPlayerSearchPage, TheSearchLeavesOutRetiredDeletedHiddenAndUndiscoveredPlayers)
{
    auto* search = show(new MANAGER_PLAYER_SEARCH_PAGE(MANAGER_PLAYER_SEARCH_TAB_SEARCH, 0, 0));
    ASSERT_NE(search->list_panel, nullptr);
    EXPECT_EQ(ids(search->listed_players), (std::vector<int32_t>{1, 123, 4, 8}));
    auto* shortlist = show(new MANAGER_PLAYER_SEARCH_PAGE(MANAGER_PLAYER_SEARCH_TAB_SHORTLIST, 0, 0));
    ASSERT_NE(shortlist->list_panel, nullptr);
    EXPECT_EQ(shortlist->listed_players.count, 0);
}

// The link keeps the tab, both players, the category and "By Age"; the
// bars' shorter link opens its tab with the defaults and no box; one
// without its user id or tab is told.
TEST_F(ManagerPlayerSearchPage, TheLinkReopensTheComparisonAsItWas)
{
    auto* stored = new MANAGER_PLAYER_SEARCH_PAGE(MANAGER_PLAYER_SEARCH_TAB_COMPARISON, 1, 4);
    stored->compare_category = COMPARE_PITCHING_STATS;
    stored->compare_by_age = 1;
    PAGE_LINK link;
    ASSERT_TRUE(stored->write_to_page_link(&link));
    EXPECT_EQ(link.size(), 21);
    link.seek(0, false);
    auto* reopened = new MANAGER_PLAYER_SEARCH_PAGE(&link);  // the area's page slot owns each
    EXPECT_EQ((std::vector<int32_t>{reopened->tab_item_id, reopened->player1_id, reopened->player2_id,
                                    reopened->compare_category, reopened->compare_by_age}),
              (std::vector<int32_t>{3, 1, 4, 4, 1}));
    EXPECT_TRUE(boxes.errors().empty());

    struct CASE {
        const char* why;
        std::vector<int32_t> values;
        int32_t tab;
        size_t boxes;
    };
    const CASE cases[] = {
        {"the bars' user id and tab", {1, 3}, 3, 0},
        {"no tab", {1}, 0, 1},
        {"empty", {}, 0, 1},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.why);
        boxes.boxes.clear();
        PAGE_LINK shorter;
        for (int32_t value : c.values)
            write_long(&shorter, value);
        shorter.seek(0, false);
        auto* page = new MANAGER_PLAYER_SEARCH_PAGE(&shorter);
        EXPECT_EQ(page->tab_item_id, c.tab);
        EXPECT_EQ(page->player1_id, 0);
        EXPECT_EQ(page->compare_category, COMPARE_BATTING_RATINGS);
        EXPECT_EQ(page->compare_by_age, 0);
        EXPECT_EQ(boxes.errors().size(), c.boxes);
    }
}

// Side 1's player is remembered, newest first, at most ten; a repeat moves
// to the front; side 2's player is not remembered.
TEST_F(ManagerPlayerSearchPage, OnlyPlayerOneIsRememberedTheLastTenNewestFirst)
{
    std::vector<PLAYER*> batters;
    for (int32_t i = 0; i < 11; ++i)
        batters.push_back(add_slotted_player(("Number" + std::to_string(i)).c_str()));
    PLAYER* other = add_slotted_player("Other");
    for (PLAYER* batter : batters)
        show(new MANAGER_PLAYER_SEARCH_PAGE(MANAGER_PLAYER_SEARCH_TAB_COMPARISON, batter->id, other->id));
    std::vector<PLAYER*> newest_first(batters.rbegin(), batters.rend() - 1);
    EXPECT_EQ(recently_visited_players(*database, *manager), newest_first);

    show(new MANAGER_PLAYER_SEARCH_PAGE(MANAGER_PLAYER_SEARCH_TAB_COMPARISON, batters[4]->id, 0));
    const std::vector<PLAYER*> visited = recently_visited_players(*database, *manager);
    ASSERT_EQ(visited.size(), 10u);
    EXPECT_EQ(visited.front(), batters[4]);
    EXPECT_EQ(visited[1], batters[10]);
    EXPECT_EQ(std::count(visited.begin(), visited.end(), other), 0);
    EXPECT_EQ(player_pick_text(*batters[4]), "1B Al Number4");
}

// The category menu names the stored category; one outside the five names
// none and builds no rows, also with both players chosen.
TEST_F(ManagerPlayerSearchPage, ACategoryOutsideTheFiveShowsNoNameAndNoRows)
{
    PLAYER* first = add_slotted_player("First");
    PLAYER* second = add_slotted_player("Second");
    struct CASE {
        int32_t category;
        const char* caption;
        bool rows;
    };
    const CASE cases[] = {
        {COMPARE_BATTING_RATINGS, "Compare: Batting Ratings", true},
        {COMPARE_DEFENSIVE_RATINGS, "Compare: Defensive Ratings", true},
        {7, "Compare: ", false},
        {-1, "Compare: ", false},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.caption);
        auto* page = new MANAGER_PLAYER_SEARCH_PAGE(MANAGER_PLAYER_SEARCH_TAB_COMPARISON, first->id, second->id);
        page->compare_category = c.category;
        show(page);
        auto* menu = dynamic_cast<WM_MENU*>(page->category_menu);
        ASSERT_NE(menu, nullptr);
        EXPECT_STREQ(menu->get_text(), c.caption);
        ASSERT_NE(page->comparison_grid, nullptr);
        EXPECT_EQ(page->comparison_grid->row_count > 1, c.rows);
    }
}

// Every command of the tab changes its field and rebuilds; a tab click
// starts the comparison afresh.
TEST_F(ManagerPlayerSearchPage, TheCommandsSetTheFieldsAndATabClickStartsAfresh)
{
    auto* page = show(new MANAGER_PLAYER_SEARCH_PAGE(MANAGER_PLAYER_SEARCH_TAB_COMPARISON, 1, 0));
    EXPECT_EQ(page->handle_page(nullptr, MANAGER_PLAYER_SEARCH_CODE_PLAYER2, 4), WM_RESULT_NONE);
    EXPECT_EQ(page->handle_page(nullptr, MANAGER_PLAYER_SEARCH_CODE_CATEGORY, 2), WM_RESULT_NONE);
    EXPECT_EQ(page->handle_page(nullptr, MANAGER_PLAYER_SEARCH_CODE_BY_AGE, 0), WM_RESULT_NONE);
    EXPECT_EQ((std::vector<int32_t>{page->player1_id, page->player2_id, page->compare_category, page->compare_by_age}),
              (std::vector<int32_t>{1, 4, 2, 1}));
    ASSERT_NE(page->panel_frame, nullptr);
    page->panel_frame->selected_id = MANAGER_PLAYER_SEARCH_TAB_SEARCH;
    EXPECT_EQ(page->handle_page(page->panel_frame, 0, 0), WM_RESULT_SWITCH);
    wm_apply_area_switch(WM_AREA_CONTENT, wm_page_manager);
    WM_TEST_BENCH::frame();
    auto* opened = dynamic_cast<MANAGER_PLAYER_SEARCH_PAGE*>(static_cast<WM_PAGE_BASE*>(get_area_page(WM_AREA_CONTENT)));
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ((std::vector<int32_t>{opened->tab_item_id, opened->player1_id, opened->player2_id,
                                    opened->compare_category, opened->compare_by_age}),
              (std::vector<int32_t>{1, 0, 0, 0, 0}));
}

}  // namespace
