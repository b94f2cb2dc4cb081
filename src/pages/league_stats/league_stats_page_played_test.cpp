// The league statistics page over a league made through the new-game road
// and played for a month: every leader board, the hot and cold list, the
// streaks, the sortable list and the team tables are drawn from real game
// lines of named players, and each looks as its golden picture.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model/database/database.h"
#include "model/database/frame_requests.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "pages/league_stats/league_stats_page.h"
#include "pages/testing/page_test_league.h"
#include "platform/local_user.h"
#include "ui/framework/content_page_test_support.h"
#include "ui/framework/panel_frame.h"
#include "ui/ui_codes.h"
#include "ui/wm/page_manager.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/wm_test_bench.h"

namespace {

using content_page_test::CONTENT_PAGE_BENCH;
using wm_test::WM_TEST_BENCH;

class LeagueStatsPagePlayed : public CONTENT_PAGE_BENCH {
protected:
    void SetUp() override
    {
        CONTENT_PAGE_BENCH::SetUp();
        saved_user = local_user;
        register_league_stats_page();
        kit = std::make_unique<SMALL_REPORT_LEAGUE>(page_league_shape({.days = 30}));
        std::string why;
        ASSERT_TRUE(kit->build(&why)) << why;
        const HUMAN_MANAGER* user = current_database->active_human_manager;
        const TEAM* club = current_database->get_team(user && user->team_id > 0 ? user->team_id : 1);
        ASSERT_NE(club, nullptr);
        current_league_id = club->league_id;
        // The new game left its first screen waiting for the content area:
        // it takes the first page offered, which is then left for the views.
        clear_frame_requests();
        new LEAGUE_STATS_PAGE(STATS_VIEW_BATTING_LEADERS);
        settle();
    }
    void TearDown() override
    {
        kit.reset();
        local_user = saved_user;
        CONTENT_PAGE_BENCH::TearDown();
    }
    static void settle()
    {
        for (int32_t i = 0; i < 2; ++i) {
            wm_apply_area_switch(WM_AREA_CONTENT, wm_page_manager);
            WM_TEST_BENCH::frame();
        }
    }

    ::testing::AssertionResult looks_as(int32_t view, const char* golden)
    {
        auto* page = show(new LEAGUE_STATS_PAGE(view));
        if (!page->panel_frame || page->panel_frame->content->children.empty())
            return ::testing::AssertionFailure() << golden << ": the view built nothing";
        WM_TEST_BENCH::frame();
        if (get_area_page(WM_AREA_CONTENT) != page)
            return ::testing::AssertionFailure() << golden << ": the page is not shown";
        return WM_TEST_BENCH::snapshot(golden, 0, 160, 1023, 719);
    }

    std::unique_ptr<SMALL_REPORT_LEAGUE> kit;
    LOCAL_USER saved_user;
};

TEST_F(LeagueStatsPagePlayed, EveryViewLooksAsItsGolden)
{
    struct CASE {
        int32_t view;
        const char* golden;
    };
    const CASE cases[] = {
        {STATS_VIEW_BATTING_LEADERS, "league_stats_batting_leaders_played"},
        {STATS_VIEW_PITCHING_LEADERS, "league_stats_pitching_leaders_played"},
        {STATS_VIEW_HOT_AND_COLD, "league_stats_hot_cold_played"},
        {STATS_VIEW_STREAKS, "league_stats_streaks_played"},
        {STATS_VIEW_FIELDING_LEADERS, "league_stats_fielding_leaders_played"},
        {STATS_VIEW_SORTABLE, "league_stats_sortable_played"},
        {STATS_VIEW_TEAM_BATTING, "league_stats_team_batting_played"},
        {STATS_VIEW_TEAM_PITCHING, "league_stats_team_pitching_played"},
        {STATS_VIEW_TEAM_FIELDING, "league_stats_team_fielding_played"},
        {STATS_VIEW_TEAM_FINANCES, "league_stats_team_finances_played"},
    };
    for (const CASE& c : cases)
        EXPECT_TRUE(looks_as(c.view, c.golden));
}

// The views' menus narrow them: the bullpen's lines alone, and the
// rookies among the batting qualifiers.
TEST_F(LeagueStatsPagePlayed, TheNarrowedViewsLookAsTheirGoldens)
{
    auto* page = show(new LEAGUE_STATS_PAGE(STATS_VIEW_TEAM_PITCHING));
    EXPECT_EQ(page->handle_page(nullptr, STATS_CODE_VIEW_MENU, 8), WM_RESULT_REBUILD_PAGE);
    EXPECT_TRUE(looks_as(STATS_VIEW_TEAM_PITCHING, "league_stats_team_bullpen_played"));
    page = show(new LEAGUE_STATS_PAGE(STATS_VIEW_SORTABLE));
    EXPECT_EQ(page->handle_page(nullptr, STATS_CODE_QUALIFIER, 1), WM_RESULT_REBUILD_PAGE);
    EXPECT_EQ(page->handle_page(nullptr, STATS_CODE_ROOKIES, 1), WM_RESULT_REBUILD_PAGE);
    EXPECT_TRUE(looks_as(STATS_VIEW_SORTABLE, "league_stats_sortable_rookies_played"));
}

}  // namespace
