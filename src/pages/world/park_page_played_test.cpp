// The ballpark page on a league made through the new-game road and played
// for its days: the user's club's home park on each of its tabs, with the
// dimensions, factors, pictures and climate the new game gave it.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model/database/database.h"
#include "model/database/frame_requests.h"
#include "model/database/status_notice.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/park.h"
#include "model/world/world.h"
#include "pages/testing/page_test_league.h"
#include "pages/world/park_page.h"
#include "ui/framework/content_page_test_support.h"
#include "ui/framework/page_factory.h"
#include "ui/wm/page_manager.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/wm_test_bench.h"

namespace {

using content_page_test::CONTENT_PAGE_BENCH;
using wm_test::WM_TEST_BENCH;

class PlayedParkPage : public CONTENT_PAGE_BENCH {
protected:
    void SetUp() override
    {
        CONTENT_PAGE_BENCH::SetUp();
        register_park_page();
        kit = page_test_league();
        ASSERT_NE(kit, nullptr);
        kit->database->is_open = 1;
        // What the played days left for the screen (a notice and the news
        // it opens) is not these pictures' business.
        clear_frame_requests();
        status_notice = STATUS_NOTICE{};
        const HUMAN_MANAGER* user = current_database->active_human_manager;
        club = current_database->get_team(user && user->team_id > 0 ? user->team_id : 1);
        ASSERT_NE(club, nullptr);
        current_league_id = club->league_id;
        current_team_id = club->team_id;
        park = current_database->get_park(club->park_id);
        ASSERT_NE(park, nullptr);
    }
    void TearDown() override
    {
        register_page_class(PARK_PAGE_ID, nullptr);
        register_page_constructor(PARK_PAGE_ID, nullptr);
        kit.reset();
        CONTENT_PAGE_BENCH::TearDown();
    }

    PARK_PAGE* open(int32_t tab, int32_t set)
    {
        show(new PARK_PAGE(park->park_id, tab, set));
        for (int32_t i = 0; i < 3; ++i)
            WM_TEST_BENCH::frame();
        wm_apply_area_switch(WM_AREA_CONTENT, wm_page_manager);
        return dynamic_cast<PARK_PAGE*>(static_cast<WM_PAGE_BASE*>(get_area_page(WM_AREA_CONTENT)));
    }

    std::unique_ptr<SMALL_REPORT_LEAGUE> kit;
    TEAM* club = nullptr;
    PARK* park = nullptr;
};

}  // namespace

TEST_F(PlayedParkPage, EveryTabShowsTheClubsParkAsItsGolden)
{
    struct CASE {
        const char* golden;
        int32_t tab;
        int32_t set;
    } cases[] = {
        {"park_page_profile", PARK_TAB_PROFILE, PARK_SET_DAY},
        {"park_page_pictures", PARK_TAB_PICTURES, PARK_SET_DAY},
        {"park_page_ball_locations_diagram", PARK_TAB_BALL_LOCATIONS, PARK_SET_DIAGRAM},
        {"park_page_weather", PARK_TAB_WEATHER, PARK_SET_DAY},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.golden);
        PARK_PAGE* page = open(c.tab, c.set);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->park, park);
        EXPECT_TRUE(WM_TEST_BENCH::snapshot(c.golden, 0, 160, 1023, 719));
    }
}
