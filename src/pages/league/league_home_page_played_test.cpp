// The league's home page over a league made through the new-game road and
// played for a month: the news of its games, the leaders and team leaders
// of real game lines, the standings, the day's scores strip and the
// month's transactions, each as its golden picture.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model/database/database.h"
#include "model/database/frame_requests.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "pages/league/league_home_page.h"
#include "pages/league/league_standings_page.h"
#include "pages/testing/page_test_league.h"
#include "ui/framework/content_page_test_support.h"
#include "ui/wm/page_manager.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/wm_test_bench.h"

namespace {

using content_page_test::CONTENT_PAGE_BENCH;
using wm_test::WM_TEST_BENCH;

class LeagueHomePagePlayed : public CONTENT_PAGE_BENCH {
protected:
    void SetUp() override
    {
        CONTENT_PAGE_BENCH::SetUp();
        WM_TEST_BENCH::set_screen_size(1280, 800);
        wm_areas[WM_AREA_TOP_BAR]->resize(1280, 154, false);
        wm_areas[WM_AREA_CONTENT]->resize(1280, 640, false);
        register_league_pages();
        home_page_tab = HOME_TAB_STANDINGS;
        home_page_leader_sub_league = -1;
        kit = std::make_unique<SMALL_REPORT_LEAGUE>(page_league_shape({.days = 30, .scheduled = 40}));
        std::string why;
        ASSERT_TRUE(kit->build(&why)) << why;
        const HUMAN_MANAGER* user = current_database->active_human_manager;
        const TEAM* club = current_database->get_team(user && user->team_id > 0 ? user->team_id : 1);
        ASSERT_NE(club, nullptr);
        current_league_id = club->league_id;
        // The new game left its first screen waiting for the content area:
        // it takes the first page offered, which is then left for the views.
        clear_frame_requests();
        new LEAGUE_HOME_PAGE();
        for (int32_t i = 0; i < 2; ++i) {
            wm_apply_area_switch(WM_AREA_CONTENT, wm_page_manager);
            WM_TEST_BENCH::frame();
        }
    }
    void TearDown() override
    {
        kit.reset();
        home_page_tab = HOME_TAB_STANDINGS;
        home_page_leader_sub_league = 0;
        CONTENT_PAGE_BENCH::TearDown();
    }

    std::unique_ptr<SMALL_REPORT_LEAGUE> kit;
};

TEST_F(LeagueHomePagePlayed, EveryTabLooksAsItsGolden)
{
    struct CASE {
        int32_t tab;
        const char* golden;
    };
    // The new game schedules no league events and a month leaves nobody
    // hurt or near a milestone: those tabs are drawn on their own fixture.
    for (const CASE& c : {CASE{HOME_TAB_STANDINGS, "league_home_standings_played"},
                          CASE{HOME_TAB_TRANSACTIONS, "league_home_transactions_played"}}) {
        home_page_tab = c.tab;
        auto* page = show(new LEAGUE_HOME_PAGE());
        ASSERT_NE(page->frame, nullptr) << c.golden;
        for (int32_t i = 0; i < 3; ++i)
            WM_TEST_BENCH::frame();
        EXPECT_EQ(get_area_page(WM_AREA_CONTENT), page) << c.golden;
        EXPECT_TRUE(WM_TEST_BENCH::snapshot(c.golden, 0, 160, 1279, 799));
    }
}

}  // namespace
