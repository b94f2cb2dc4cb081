// The standings page's views on a league made through the new-game road
// with two divisions a sub-league and played for its days: the division
// tables, the expanded standings and the leaderboards beside the compact
// tables, each as its golden picture. The new game's league has no wild
// cards: their race is drawn on its own fixture.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model/database/database.h"
#include "model/database/frame_requests.h"
#include "model/database/status_notice.h"
#include "model/league/league.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "pages/league/league_standings_page.h"
#include "pages/testing/page_test_league.h"
#include "platform/local_user.h"
#include "ui/framework/content_page_test_support.h"
#include "ui/wm/wm_test_bench.h"

namespace {

using content_page_test::CONTENT_PAGE_BENCH;
using wm_test::WM_TEST_BENCH;

class PlayedLeagueStandings : public CONTENT_PAGE_BENCH {
protected:
    void SetUp() override
    {
        CONTENT_PAGE_BENCH::SetUp();
        local_user.standings_page_option = 0;
        register_league_pages();
        kit = page_test_league({.teams = 8, .divisions = 2});
        ASSERT_NE(kit, nullptr);
        const HUMAN_MANAGER* user = current_database->active_human_manager;
        const TEAM* club = current_database->get_team(user && user->team_id > 0 ? user->team_id : 1);
        ASSERT_NE(club, nullptr);
        current_league_id = club->league_id;
        // What the played days left for the screen (a notice and the news
        // it opens) is not these pictures' business.
        clear_frame_requests();
        status_notice = STATUS_NOTICE{};
    }
    void TearDown() override
    {
        kit.reset();
        local_user.standings_page_option = 0;
        current_league_id = 1;
        CONTENT_PAGE_BENCH::TearDown();
    }

    std::unique_ptr<SMALL_REPORT_LEAGUE> kit;
};

}  // namespace

TEST_F(PlayedLeagueStandings, EveryViewLooksAsItsGolden)
{
    struct CASE {
        const char* golden;
        int32_t view;
        int32_t leaderboards;
    } cases[] = {
        {"league_standings_divisions", STANDINGS_VIEW_DIVISIONS, 0},
        {"league_standings_leaderboards", STANDINGS_VIEW_DIVISIONS, 1},
        {"league_standings_expanded", STANDINGS_VIEW_EXPANDED, 0},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.golden);
        local_user.standings_page_option = c.leaderboards;
        auto* page = show(new LEAGUE_STANDINGS_PAGE(c.view));
        ASSERT_NE(page->frame, nullptr);
        for (int32_t i = 0; i < 3; ++i)
            WM_TEST_BENCH::frame();
        EXPECT_TRUE(WM_TEST_BENCH::snapshot(c.golden, 0, 160, 1023, 719));
    }
}
