// The team screen's leader views and team record: the rules of their boxes
// as tables, and the views over a small league that has really been played,
// its group and position menus chosen with the mouse.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/database/frame_requests.h"
#include "model/league/league.h"
#include "model/league/standings.h"
#include "model/player/player.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "pages/team/team_leader_boxes.h"
#include "pages/team/team_page.h"
#include "pages/team/team_record_view.h"
#include "reports/testing/report_test_kit.h"
#include "ui/app/team_screen_selections.h"
#include "ui/framework/content_page_test_support.h"
#include "ui/framework/display_settings.h"
#include "ui/framework/panel_frame.h"
#include "ui/wm/button.h"
#include "ui/wm/floating_menu.h"
#include "ui/wm/grid.h"
#include "ui/wm/menu.h"
#include "ui/wm/page_manager.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/script.h"
#include "ui/wm/wm_test_bench.h"

namespace {

using content_page_test::CONTENT_PAGE_BENCH;
using wm_test::WM_TEST_BENCH;

TEST(TeamLeaderBoxes, RowsFollowTheBoxHeightAndTheSmallLineHeight)
{
    struct CASE {
        int32_t font_size_modifier;
        int32_t box_height;
        int32_t rows;
    };
    const CASE cases[] = {
        {0, 200, 10}, {1, 200, 8}, {2, 200, 7},
        // A pitching view 600 pixels high: (600 - 36) / 3 = 188.
        {0, 188, 9}, {1, 188, 7}, {2, 188, 6},
        // Too low for the leader; low enough for the leader alone.
        {0, 78, 0}, {0, 79, 1}, {0, 101, 1}, {0, 102, 2},
    };
    const int16_t saved_small = gs_grid_small_row_height;
    const int16_t saved_standard = gs_grid_row_height;
    for (const CASE& c : cases) {
        set_grid_row_heights(c.font_size_modifier);
        EXPECT_EQ(club_leader_rows(c.box_height, gs_grid_small_row_height), c.rows)
            << "modifier " << c.font_size_modifier << ", height " << c.box_height;
    }
    gs_grid_small_row_height = saved_small;
    gs_grid_row_height = saved_standard;
    EXPECT_EQ(club_leader_rows(200, 0), 0);
}

TEST(TeamLeaderBoxes, EqualValuesShareTheRankOfTheFirstOfThem)
{
    struct CASE {
        std::vector<double> values;
        bool lowest_first;
        std::vector<int32_t> ranks;
    };
    const CASE cases[] = {
        {{5, 4, 4, 3}, false, {1, 2, 2, 4}},
        {{7, 7, 6}, false, {1, 1, 3}},
        {{0.0, 0.0, 1.25, 1.25, 2.0}, true, {1, 1, 3, 3, 5}},
        // Innings rank by whole innings: 85.2 and 85.1 are both 85.
        {{85, 85, 84}, false, {1, 1, 3}},
        {{3.2}, true, {1}},
    };
    for (const CASE& c : cases) {
        std::vector<int32_t> ranks(c.values.size(), -1);
        club_leader_ranks(c.values.data(), int32_t(c.values.size()), c.lowest_first, ranks.data());
        EXPECT_EQ(ranks, c.ranks);
    }
}

TEST(TeamLeaderBoxes, ValueTextsOfEachForm)
{
    struct CASE {
        CLUB_LEADER_FORMAT format;
        double value;
        const char* text;
    };
    const CASE cases[] = {
        {CLUB_LEADER_ZONE, 4.26, "+4.3"},
        {CLUB_LEADER_ZONE, -1.0, "-1.0"},
        {CLUB_LEADER_ZONE, 0.0, "0.0"},
        {CLUB_LEADER_ZONE, -0.04, "0.0"},
        {CLUB_LEADER_ZONE, 0.04, "0.0"},
        {CLUB_LEADER_TWO_PLACES, 4.857, "4.86"},
        {CLUB_LEADER_THREE_PLACES, 0.9854, ".985"},
        {CLUB_LEADER_THREE_PLACES, 1.05, "1.050"},
        {CLUB_LEADER_ONE_PLACE, -2.35, "-2.4"},
        {CLUB_LEADER_PERCENT, 0.41666, "41.7"},
        {CLUB_LEADER_WHOLE, 41.0, "41"},
    };
    for (const CASE& c : cases)
        EXPECT_EQ(club_leader_number_text(c.format, c.value), c.text) << c.value;
}

TEST(TeamRecordTexts, GamesBehind)
{
    struct CASE {
        double games_behind;
        const char* text;
    };
    const CASE cases[] = {{0.0, "-"}, {3.0, "3"}, {2.5, "2.5"}, {12.0, "12"}, {0.5, "0.5"}};
    for (const CASE& c : cases)
        EXPECT_EQ(team_record_games_behind_text(c.games_behind), c.text);
}

class TeamLeaderViews : public CONTENT_PAGE_BENCH {
protected:
    void SetUp() override
    {
        CONTENT_PAGE_BENCH::SetUp();
        saved_selections = team_screen_selections;
        register_team_pages();
    }
    void TearDown() override
    {
        team_screen_selections = saved_selections;
        CONTENT_PAGE_BENCH::TearDown();
    }
    // The user's club of the played league, the first page shown.
    TEAM* open_league()
    {
        DATABASE* played = current_database;
        if (!played)
            return nullptr;
        const HUMAN_MANAGER* user = played->active_human_manager;
        TEAM* club = played->get_team(user && user->team_id > 0 ? user->team_id : 1);
        if (!club)
            return nullptr;
        current_league_id = club->league_id;
        clear_frame_requests();
        new TEAM_PAGE(club->team_id, TEAM_TAB_HOME, 0);
        for (int32_t i = 0; i < 2; ++i) {
            wm_apply_area_switch(WM_AREA_CONTENT, wm_page_manager);
            WM_TEST_BENCH::frame();
        }
        return club;
    }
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
    static WM_MENU* view_menu(const TEAM_PAGE* page)
    {
        for (int32_t i = 0; page->frame && i < page->frame->content->children.count(); ++i)
            if (auto* menu = dynamic_cast<WM_MENU*>(page->frame->content->children.at(i)))
                return menu;
        return nullptr;
    }
    // The menu opened and its item of that text clicked, as a user does.
    static bool choose(const TEAM_PAGE* page, const std::string& text)
    {
        WM_MENU* menu = view_menu(page);
        if (!menu || !menu->popup)
            return false;
        click(menu);
        for (int32_t i = 0; i < menu->popup->item_count; ++i)
            if (WM_BUTTON* item = menu->popup->get_item(i))
                if (text == item->get_text()) {
                    click(item);
                    WM_TEST_BENCH::frame();
                    return true;
                }
        return false;
    }
    static void texts(const WM_SCREEN_OBJECT* object, std::vector<std::string>* out)
    {
        if (const auto* label = dynamic_cast<const WM_SCRIPT*>(object); label && label->get_text())
            out->push_back(label->get_text());
        else if (const auto* button = dynamic_cast<const WM_BUTTON*>(object))
            out->push_back(button->get_text());
        for (int32_t i = 0; i < object->children.count(); ++i)
            texts(object->children.at(i), out);
        // A grid's cells belong to its rows.
        if (const auto* grid = dynamic_cast<const WM_GRID*>(object))
            for (int32_t row = 0; row < grid->row_count; ++row)
                for (int32_t cell = 0; cell < grid->rows[row]->cell_count; ++cell)
                    if (const WM_SCREEN_OBJECT* item = grid->rows[row]->cells[cell])
                        texts(item, out);
    }
    static bool shows(const TEAM_PAGE* page, const std::string& text)
    {
        std::vector<std::string> all;
        texts(page->frame->content, &all);
        return std::find(all.begin(), all.end(), text) != all.end();
    }
    TEAM_SCREEN_SELECTIONS saved_selections;
};

TEST_F(TeamLeaderViews, EveryViewLooksAsItsGoldenAndItsMenusChooseWithTheMouse)
{
    auto kit = small_report_league();
    ASSERT_TRUE(kit);
    TEAM* club = open_league();
    ASSERT_NE(club, nullptr);

    TEAM_PAGE* batting = show(new TEAM_PAGE(club->team_id, TEAM_TAB_BATTING_LEADERS, 0));
    WM_TEST_BENCH::frame();
    EXPECT_TRUE(shows(batting, "Batting Average"));
    EXPECT_TRUE(shows(batting, "Total Bases"));
    EXPECT_TRUE(WM_TEST_BENCH::snapshot("team_batting_leaders_played", 0, 160, 1023, 160 + 559));

    TEAM_PAGE* pitching = show(new TEAM_PAGE(club->team_id, TEAM_TAB_PITCHING_LEADERS, 0));
    WM_TEST_BENCH::frame();
    ASSERT_NE(view_menu(pitching), nullptr);
    EXPECT_STREQ(view_menu(pitching)->get_text(), "Players: Qualified Starting Pitchers");
    EXPECT_TRUE(shows(pitching, "Games Started"));
    ASSERT_TRUE(choose(pitching, "Qualified Relievers"));
    EXPECT_EQ(team_screen_selections.pitching_leaders_selection, 1);
    ASSERT_NE(view_menu(pitching), nullptr);
    EXPECT_STREQ(view_menu(pitching)->get_text(), "Players: Qualified Relievers");
    EXPECT_TRUE(shows(pitching, "Games Pitched"));
    EXPECT_FALSE(shows(pitching, "Games Started"));
    EXPECT_TRUE(WM_TEST_BENCH::snapshot("team_pitching_leaders_relievers_played", 0, 160, 1023, 160 + 559));

    TEAM_PAGE* fielding = show(new TEAM_PAGE(club->team_id, TEAM_TAB_FIELDING_LEADERS, 0));
    WM_TEST_BENCH::frame();
    // The pitching leaders open on their first group after this view.
    EXPECT_EQ(team_screen_selections.pitching_leaders_selection, 0);
    ASSERT_NE(view_menu(fielding), nullptr);
    EXPECT_STREQ(view_menu(fielding)->get_text(), "Position: Combined");
    ASSERT_TRUE(choose(fielding, "SS"));
    EXPECT_EQ(team_screen_selections.fielding_leaders_position, 6);
    ASSERT_NE(view_menu(fielding), nullptr);
    EXPECT_STREQ(view_menu(fielding)->get_text(), "Position: SS");
    EXPECT_TRUE(shows(fielding, "Runners Caught %"));
    EXPECT_TRUE(WM_TEST_BENCH::snapshot("team_fielding_leaders_ss_played", 0, 160, 1023, 160 + 559));

    TEAM_PAGE* record = show(new TEAM_PAGE(club->team_id, TEAM_TAB_TEAM_RANKINGS, 0));
    // The pointer off the rows, which it would highlight.
    WM_TEST_BENCH::move_mouse(1023, 767);
    WM_TEST_BENCH::frame();
    EXPECT_TRUE(shows(record, "Overall record"));
    EXPECT_TRUE(shows(record, "Earned Run Average "));
    EXPECT_TRUE(WM_TEST_BENCH::snapshot("team_record_played", 0, 160, 1023, 160 + 559));
}

}  // namespace
