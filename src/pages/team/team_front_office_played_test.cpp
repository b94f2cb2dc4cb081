// The front office views over a league made through the new-game road and
// played for a few weeks: every view builds from real records, lays its
// texts out without cutting them, and looks as its golden picture.

#include <gtest/gtest.h>

#include <string>

#include "model/database/database.h"
#include "model/database/frame_requests.h"
#include "model/league/league.h"
#include "model/staff/human_manager.h"
#include "model/staff/manager_actions.h"
#include "model/team/team.h"
#include "pages/pages.h"
#include "pages/team/team_page.h"
#include "pages/testing/page_test_league.h"
#include "ui/app/team_screen_selections.h"
#include "ui/framework/content_page_test_support.h"
#include "ui/framework/panel_frame.h"
#include "ui/wm/page_manager.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/wm_test_bench.h"

namespace {

using content_page_test::CONTENT_PAGE_BENCH;
using wm_test::WM_TEST_BENCH;

class TeamFrontOfficePlayed : public CONTENT_PAGE_BENCH {
protected:
    void SetUp() override
    {
        CONTENT_PAGE_BENCH::SetUp();
        saved_selections = team_screen_selections;
        // The program's own registrations, its question hooks among them:
        // they decide what the day loop asks about budgets and which staff
        // pages the views may link to, and another test may already have
        // made them in this process.
        register_pages();
    }
    void TearDown() override
    {
        team_screen_selections = saved_selections;
        CONTENT_PAGE_BENCH::TearDown();
    }
    TEAM_SCREEN_SELECTIONS saved_selections;
};

TEST_F(TeamFrontOfficePlayed, EveryViewLooksAsItsGolden)
{
    auto kit = page_test_league();
    ASSERT_TRUE(kit);
    DATABASE* played = current_database;
    ASSERT_NE(played, nullptr);
    // The user's own club, so that its budgets are his to set: the new game
    // leaves its manager without one, so he takes the first.
    HUMAN_MANAGER* user = played->active_human_manager;
    ASSERT_NE(user, nullptr);
    TEAM* club = played->get_team(user->team_id > 0 ? user->team_id : 1);
    ASSERT_NE(club, nullptr);
    if (user->team_id != club->team_id) {
        ASSERT_EQ(assign_manager_to_team(*played, *user, club->team_id), MANAGER_TEAM_ASSIGNED);
    }
    current_league_id = club->league_id;
    // The new game left its first screen waiting for the content area: it
    // takes the first page offered, which is then left for the views.
    clear_frame_requests();
    new TEAM_PAGE(club->team_id, TEAM_TAB_HOME, 0);
    for (int32_t i = 0; i < 2; ++i) {
        wm_apply_area_switch(WM_AREA_CONTENT, wm_page_manager);
        WM_TEST_BENCH::frame();
    }
    struct CASE {
        int32_t tab;
        const char* golden;
    };
    const CASE cases[] = {
        {TEAM_TAB_SCOUTING, "team_scouting_played"},
        {TEAM_TAB_PLAYER_DEVELOPMENT, "team_player_development_played"},
        {TEAM_TAB_ADVANCED, "team_salary_report_played"},
        {TEAM_TAB_PERSONNEL, "team_personnel_played"},
        {TEAM_TAB_GRAPHS, "team_finance_graphs_played"},
    };
    for (const CASE& c : cases) {
        TEAM_PAGE* page = show(new TEAM_PAGE(club->team_id, c.tab, 0));
        ASSERT_NE(page->frame, nullptr) << c.golden;
        EXPECT_FALSE(page->frame->content->children.empty()) << c.golden;
        WM_TEST_BENCH::frame();
        EXPECT_EQ(get_area_page(WM_AREA_CONTENT), page) << c.golden;
        EXPECT_TRUE(WM_TEST_BENCH::snapshot(c.golden, 0, 160, 1023, 160 + 559));
    }
}

}  // namespace
