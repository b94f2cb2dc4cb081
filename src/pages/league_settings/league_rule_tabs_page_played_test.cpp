// The league tabs of the game setup page on a league made through the
// new-game road and played for its days: its rules, financials, options
// and strategy as the user sees them in the season, with the league's own
// name, sub-leagues and dates in them.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model/database/database.h"
#include "model/database/frame_requests.h"
#include "model/database/status_notice.h"
#include "model/league/league.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "pages/game_setup/game_setup_page.h"
#include "pages/league_settings/league_settings_editor.h"
#include "pages/testing/page_test_league.h"
#include "ui/framework/content_page_test_support.h"
#include "ui/framework/page_link.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/wm_test_bench.h"

namespace {

using content_page_test::CONTENT_PAGE_BENCH;
using wm_test::WM_TEST_BENCH;

class PlayedLeagueRuleTabs : public CONTENT_PAGE_BENCH {
protected:
    void SetUp() override
    {
        CONTENT_PAGE_BENCH::SetUp();
        register_game_setup_page();
        kit = page_test_league();
        ASSERT_NE(kit, nullptr);
        kit->database->is_open = 1;
        // What the played days left for the screen (a notice and the news
        // it opens) is not these pictures' business.
        clear_frame_requests();
        status_notice = STATUS_NOTICE{};
        const HUMAN_MANAGER* user = current_database->active_human_manager;
        const TEAM* club = current_database->get_team(user && user->team_id > 0 ? user->team_id : 1);
        ASSERT_NE(club, nullptr);
        current_league_id = club->league_id;
        current_team_id = club->team_id;
    }
    void TearDown() override
    {
        kit.reset();
        CONTENT_PAGE_BENCH::TearDown();
    }

    GAME_SETUP_PAGE* open_tab(int32_t tab)
    {
        PAGE_LINK link;
        link.page_id = GAME_SETUP_PAGE_ID;
        for (const int32_t value : {1, kit->league->league_id, tab, 0})
            write_long(&link, value);
        link.seek(0, false);
        EXPECT_TRUE(link.create_page());
        auto* pending = static_cast<WM_PAGE_BASE*>(wm_areas[WM_AREA_CONTENT]->pending_slot().user_data);
        auto* page = dynamic_cast<GAME_SETUP_PAGE*>(pending);
        return page ? show(page) : nullptr;
    }

    std::unique_ptr<SMALL_REPORT_LEAGUE> kit;
};

}  // namespace

TEST_F(PlayedLeagueRuleTabs, EveryTabLooksAsItsGolden)
{
    struct CASE {
        const char* golden;
        int32_t tab;
    } cases[] = {
        {"league_rules", LEAGUE_TAB_RULES},
        {"league_financials", LEAGUE_TAB_FINANCIALS},
        {"league_options", LEAGUE_TAB_OPTIONS},
        {"league_strategy", LEAGUE_TAB_STRATEGY},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.golden);
        GAME_SETUP_PAGE* page = open_tab(c.tab);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->selected_league(), kit->league);
        WM_TEST_BENCH::frame();
        EXPECT_TRUE(WM_TEST_BENCH::snapshot(c.golden, 0, 160, 1023, 719));
    }
}
