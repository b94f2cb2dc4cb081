// The league configuration page over a league made through the new-game
// road and played for a month: its two sub-leagues with their clubs' real
// names, nicknames and abbreviations, as its golden picture.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model/database/database.h"
#include "model/database/frame_requests.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "pages/league_config/league_configuration_page.h"
#include "pages/testing/page_test_league.h"
#include "ui/framework/content_page_test_support.h"
#include "ui/framework/panel_frame.h"
#include "ui/wm/page_manager.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/wm_test_bench.h"

namespace {

using content_page_test::CONTENT_PAGE_BENCH;
using wm_test::WM_TEST_BENCH;

class LeagueConfigurationPagePlayed : public CONTENT_PAGE_BENCH {
protected:
    void SetUp() override
    {
        CONTENT_PAGE_BENCH::SetUp();
        register_league_configuration_page();
        saved_tools = gs_developer_tools;
        kit = std::make_unique<SMALL_REPORT_LEAGUE>(page_league_shape({.days = 30}));
        std::string why;
        ASSERT_TRUE(kit->build(&why)) << why;
        HUMAN_MANAGER* user = current_database->active_human_manager;
        ASSERT_NE(user, nullptr);
        user->set_commissioner_mode(true);
        const TEAM* club = current_database->get_team(user->team_id > 0 ? user->team_id : 1);
        ASSERT_NE(club, nullptr);
        league_id = club->league_id;
        current_league_id = league_id;
        // The new game left its first screen waiting for the content area:
        // it takes the first page offered, which is then left for the views.
        clear_frame_requests();
        new LEAGUE_CONFIGURATION_PAGE(league_id);
        for (int32_t i = 0; i < 2; ++i) {
            wm_apply_area_switch(WM_AREA_CONTENT, wm_page_manager);
            WM_TEST_BENCH::frame();
        }
    }
    void TearDown() override
    {
        kit.reset();
        gs_developer_tools = saved_tools;
        CONTENT_PAGE_BENCH::TearDown();
    }

    std::unique_ptr<SMALL_REPORT_LEAGUE> kit;
    int32_t league_id = 0;
    bool saved_tools = false;
};

// In the season the structure is open only with the developer tools.
TEST_F(LeagueConfigurationPagePlayed, TheStructureViewOfTheSeason)
{
    gs_developer_tools = true;
    auto* page = show(new LEAGUE_CONFIGURATION_PAGE(league_id));
    ASSERT_NE(page->frame, nullptr);
    EXPECT_NE(page->structure_grid, nullptr);
    WM_TEST_BENCH::frame();
    EXPECT_TRUE(WM_TEST_BENCH::snapshot("league_configuration_played", 0, 160, 1023, 719));
}

}  // namespace
