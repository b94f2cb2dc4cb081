// The team finances of the league statistics page on a league made through
// the new-game road and played for its days, made an online league: to the
// user who is not its commissioner the figures stay closed.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model/database/database.h"
#include "model/database/frame_requests.h"
#include "model/database/status_notice.h"
#include "model/league/league.h"
#include "model/staff/human_manager.h"
#include "model/world/world.h"
#include "pages/league_stats/league_stats_page.h"
#include "pages/testing/page_test_league.h"
#include "ui/framework/content_page_test_support.h"
#include "ui/framework/page_factory.h"
#include "ui/wm/page_manager.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/wm_test_bench.h"

namespace {

using content_page_test::CONTENT_PAGE_BENCH;
using wm_test::WM_TEST_BENCH;

class PlayedLeagueTeamFinances : public CONTENT_PAGE_BENCH {
protected:
    void SetUp() override
    {
        CONTENT_PAGE_BENCH::SetUp();
        register_league_stats_page();
        kit = page_test_league();
        ASSERT_NE(kit, nullptr);
        kit->database->is_open = 1;
        // What the played days left for the screen (a notice and the news
        // it opens) is not this picture's business.
        clear_frame_requests();
        status_notice = STATUS_NOTICE{};
        current_league_id = kit->league->league_id;
    }
    void TearDown() override
    {
        register_page_class(LEAGUE_STATS_PAGE_ID, nullptr);
        register_page_constructor(LEAGUE_STATS_PAGE_ID, nullptr);
        kit.reset();
        CONTENT_PAGE_BENCH::TearDown();
    }

    std::unique_ptr<SMALL_REPORT_LEAGUE> kit;
};

}  // namespace

TEST_F(PlayedLeagueTeamFinances, AnOnlineLeaguesFinancesStayClosedToAManager)
{
    HUMAN_MANAGER* user = current_database->active_human_manager;
    ASSERT_NE(user, nullptr);
    user->set_commissioner_mode(false);
    current_database->world->settings.online_league_mode = 1;
    show(new LEAGUE_STATS_PAGE(STATS_VIEW_TEAM_FINANCES));
    for (int32_t i = 0; i < 3; ++i)
        WM_TEST_BENCH::frame();
    wm_apply_area_switch(WM_AREA_CONTENT, wm_page_manager);
    auto* page = dynamic_cast<LEAGUE_STATS_PAGE*>(static_cast<WM_PAGE_BASE*>(get_area_page(WM_AREA_CONTENT)));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->scope_menu, nullptr);
    EXPECT_TRUE(WM_TEST_BENCH::snapshot("league_stats_team_finances_closed", 0, 160, 1023, 719));
}
