// The simulation accuracy view on a league made through the new-game road
// and played for its days, with the developer tools on: the season so far
// beside a real league's line of its year in the custom data's
// era_stats.txt.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "model/database/database.h"
#include "model/database/frame_requests.h"
#include "model/database/status_notice.h"
#include "model/league/league.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "pages/league_stats/league_stats_page.h"
#include "pages/testing/page_test_league.h"
#include "platform/folder.h"
#include "ui/framework/content_page_test_support.h"
#include "ui/framework/page_factory.h"
#include "ui/wm/page_manager.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/wm_test_bench.h"

namespace {

namespace fs = std::filesystem;
using content_page_test::CONTENT_PAGE_BENCH;
using wm_test::WM_TEST_BENCH;

// A real league's totals of the page league's season, rounded: AB, H, 2B,
// 3B, HR, BB, HBP, K, SB, CS, four fields the view does not read, steal
// attempts a time on first, one more, runs a game and the fielding average.
const char* const ERA_LINE_OF_THE_SEASON =
    "2013,165700,42090,8220,770,4660,14640,1540,36710,2690,1010,0,0,0,0,0.083,0,4.17,0.984\n";

class PlayedLeagueAccuracy : public CONTENT_PAGE_BENCH {
protected:
    void SetUp() override
    {
        CONTENT_PAGE_BENCH::SetUp();
        saved_developer_tools = gs_developer_tools;
        register_league_stats_page();
        kit = page_test_league();
        ASSERT_NE(kit, nullptr);
        kit->database->is_open = 1;
        // What the played days left for the screen (a notice and the news
        // it opens) is not this picture's business.
        clear_frame_requests();
        status_notice = STATUS_NOTICE{};
        current_league_id = kit->league->league_id;
        // The view of a league that is not a historical one is a developer
        // tool.
        gs_developer_tools = true;
        FOLDER custom;
        ASSERT_TRUE(custom.set_to_macro("$MYCUSTDATA", false, nullptr, true));
        fs::create_directories(fs::path(custom.path) / "database");
        std::ofstream(fs::path(custom.path) / "database" / "era_stats.txt", std::ios::binary) << ERA_LINE_OF_THE_SEASON;
    }
    void TearDown() override
    {
        register_page_class(LEAGUE_STATS_PAGE_ID, nullptr);
        register_page_constructor(LEAGUE_STATS_PAGE_ID, nullptr);
        kit.reset();
        gs_developer_tools = saved_developer_tools;
        CONTENT_PAGE_BENCH::TearDown();
    }

    std::unique_ptr<SMALL_REPORT_LEAGUE> kit;
    bool saved_developer_tools = false;
};

}  // namespace

TEST_F(PlayedLeagueAccuracy, TheSeasonSoFarBesideTheRealLeagueLooksAsItsGolden)
{
    ASSERT_EQ(kit->league->season_year, 2013);
    show(new LEAGUE_STATS_PAGE(STATS_VIEW_ACCURACY));
    for (int32_t i = 0; i < 3; ++i)
        WM_TEST_BENCH::frame();
    wm_apply_area_switch(WM_AREA_CONTENT, wm_page_manager);
    ASSERT_NE(dynamic_cast<LEAGUE_STATS_PAGE*>(static_cast<WM_PAGE_BASE*>(get_area_page(WM_AREA_CONTENT))), nullptr);
    EXPECT_TRUE(WM_TEST_BENCH::snapshot("league_stats_accuracy", 0, 160, 1023, 719));
}
