// The league's home page over a league made through the new-game road and
// played for a month: the news of its games, the leaders and team leaders
// of real game lines, the standings, the day's scores strip and the
// month's transactions, each as its golden picture. On the page league,
// with its finished seasons, the season's calendar of events, the injured
// and the veterans near a milestone.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model/database/database.h"
#include "model/database/status_notice.h"
#include "model/player/player.h"
#include "model/season/season_schedule.h"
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
    // The shape of the league played: a month of a longer season.
    virtual REPORT_LEAGUE_SHAPE shape() const { return {.days = 30, .scheduled = 40}; }
    void SetUp() override
    {
        CONTENT_PAGE_BENCH::SetUp();
        WM_TEST_BENCH::set_screen_size(1280, 800);
        wm_areas[WM_AREA_TOP_BAR]->resize(1280, 154, false);
        wm_areas[WM_AREA_CONTENT]->resize(1280, 640, false);
        register_league_pages();
        home_page_tab = HOME_TAB_STANDINGS;
        home_page_leader_sub_league = -1;
        kit = std::make_unique<SMALL_REPORT_LEAGUE>(page_league_shape(shape()));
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
    // The calendar, the injured and the milestones are drawn on the page
    // league below.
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

// The page league with sixteen finished seasons, each player's career from
// the season he turned 21, on the wide screen.
class LeagueHomePageOnThePageLeague : public LeagueHomePagePlayed {
protected:
    REPORT_LEAGUE_SHAPE shape() const override { return {.past_seasons = 16, .past_seasons_from_age = 21}; }
};

TEST_F(LeagueHomePageOnThePageLeague, TheCalendarTheInjuredAndTheMilestonesLookAsTheirGoldens)
{
    LEAGUE* league = kit->league;
    // The season's calendar as the league's season code lays it out.
    create_season_events(league, false);
    // The twenty days' games have hurt a few players.
    int32_t hurt = 0;
    for (int32_t i = 0; i < current_database->players.count; ++i)
        if (const auto* player = static_cast<const PLAYER*>(current_database->players.get(i)))
            hurt += player->injury_is_injured ? 1 : 0;
    EXPECT_GT(hurt, 0);
    clear_frame_requests();
    status_notice = STATUS_NOTICE{};

    struct CASE {
        int32_t tab;
        const char* golden;
    };
    for (const CASE& c : {CASE{HOME_TAB_EVENTS, "league_home_events"}, CASE{HOME_TAB_INJURIES, "league_home_injuries"},
                          CASE{HOME_TAB_MILESTONES, "league_home_milestones"}}) {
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
