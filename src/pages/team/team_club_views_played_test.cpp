// The roster, pitching staff, lineup and finance views of the user's club in
// a league made through the new-game road and played for a few weeks, with
// more weeks still to play: named players with their ratings and statistics, the
// rotation and bullpen the new game set, the lineups it filled, and the
// club's real money. Each view looks as its golden picture.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model/database/database.h"
#include "model/database/frame_requests.h"
#include "model/staff/human_manager.h"
#include "model/staff/manager_actions.h"
#include "model/team/team.h"
#include "pages/team/team_page.h"
#include "pages/testing/page_test_league.h"
#include "ui/app/team_screen_selections.h"
#include "ui/framework/content_page_test_support.h"
#include "ui/framework/panel_frame.h"
#include "ui/wm/button.h"
#include "ui/wm/page_manager.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/wm_test_bench.h"

namespace {

using content_page_test::CONTENT_PAGE_BENCH;
using wm_test::WM_TEST_BENCH;

class TeamClubViewsPlayed : public CONTENT_PAGE_BENCH {
protected:
    void SetUp() override
    {
        CONTENT_PAGE_BENCH::SetUp();
        saved_selections = team_screen_selections;
        register_team_pages();
        kit = std::make_unique<SMALL_REPORT_LEAGUE>(page_league_shape(shape()));
        std::string why;
        ASSERT_TRUE(kit->build(&why)) << why;
        user = current_database->active_human_manager;
        ASSERT_NE(user, nullptr);
        club = current_database->get_team(1);
        ASSERT_NE(club, nullptr);
        // The user runs the club, so that its lineups and staff are his to set.
        ASSERT_EQ(assign_manager_to_team(*current_database, *user, club->team_id), MANAGER_TEAM_ASSIGNED);
        current_league_id = club->league_id;
        // The new game left its first screen waiting for the content area:
        // it takes the first page offered, which is then left for the views.
        clear_frame_requests();
        new TEAM_PAGE(club->team_id, TEAM_TAB_HOME, 0);
        for (int32_t i = 0; i < 2; ++i) {
            wm_apply_area_switch(WM_AREA_CONTENT, wm_page_manager);
            WM_TEST_BENCH::frame();
        }
    }
    void TearDown() override
    {
        kit.reset();
        team_screen_selections = saved_selections;
        CONTENT_PAGE_BENCH::TearDown();
    }
    virtual REPORT_LEAGUE_SHAPE shape() const { return {.days = 24, .scheduled = 40}; }
    TEAM_PAGE* open(int32_t tab)
    {
        TEAM_PAGE* page = show(new TEAM_PAGE(club->team_id, tab, 0));
        WM_TEST_BENCH::frame();
        return page;
    }
    ::testing::AssertionResult looks_as(int32_t tab, const char* golden)
    {
        const TEAM_PAGE* page = open(tab);
        if (!page->frame || page->frame->content->children.empty())
            return ::testing::AssertionFailure() << golden << ": the view built nothing";
        return WM_TEST_BENCH::snapshot(golden, 0, 160, 1023, 160 + 559);
    }
    static WM_BUTTON* button_captioned(WM_SCREEN_OBJECT* parent, const char* caption)
    {
        WM_OBJECT_LIST::WALK walk(parent->children);
        while (WM_SCREEN_OBJECT* child = walk.next()) {
            if (auto* button = dynamic_cast<WM_BUTTON*>(child); button && std::string(button->get_text()) == caption)
                return button;
            if (WM_BUTTON* deeper = button_captioned(child, caption))
                return deeper;
        }
        return nullptr;
    }

    std::unique_ptr<SMALL_REPORT_LEAGUE> kit;
    HUMAN_MANAGER* user = nullptr;
    TEAM* club = nullptr;
    TEAM_SCREEN_SELECTIONS saved_selections;
};

TEST_F(TeamClubViewsPlayed, RosterPitchingAndLineupViewsLookAsTheirGoldens)
{
    // The whole organisation.
    team_screen_selections.team_roster_filter = 2;
    EXPECT_TRUE(looks_as(TEAM_TAB_ROSTER, "team_roster_played"));
    // Starters may relieve: the bullpen lists them after the relievers.
    ASSERT_TRUE(club->set_plan_option(TEAM::PLAN_ALLOW_SP_IN_RELIEF, 1));
    EXPECT_TRUE(looks_as(TEAM_TAB_PITCHING, "team_pitching_staff_played"));
    struct CASE {
        int32_t tab;
        const char* golden;
    };
    for (const CASE& c : {CASE{TEAM_TAB_LINEUP_VS_RHP, "team_lineups_vs_rhp_played"},
                          CASE{TEAM_TAB_LINEUP_VS_RHP_DH, "team_lineups_vs_rhp_dh_played"},
                          CASE{TEAM_TAB_LINEUP_OVERVIEW, "team_lineups_overview_played"}})
        EXPECT_TRUE(looks_as(c.tab, c.golden)) << c.golden;
}

// The week ahead with the club's own opponents and their probable
// starters, the lineups filled by the view's own button.
TEST_F(TeamClubViewsPlayed, SevenDayLineupsOfTheWeekAhead)
{
    ASSERT_TRUE(club->set_plan_option(TEAM::PLAN_USE_SEVEN_DAY_LINEUPS, 1));
    TEAM_PAGE* page = open(TEAM_TAB_7_DAY_LINEUPS);
    ASSERT_NE(page->frame, nullptr);
    page->handle_page(nullptr, TEAM_CODE_AUTO_FILL_SEVEN_DAY_LINEUPS, 0);
    EXPECT_TRUE(looks_as(TEAM_TAB_7_DAY_LINEUPS, "team_7_day_lineups_played"));
}

// The user's club as its commissioner sees it, this season and, one click
// on, the last one.
TEST_F(TeamClubViewsPlayed, TheFinancesOfTheCurrentAndTheLastSeason)
{
    user->set_commissioner_mode(true);
    TEAM_PAGE* page = open(TEAM_TAB_FINANCES);
    ASSERT_NE(page->frame, nullptr);
    EXPECT_TRUE(WM_TEST_BENCH::snapshot("team_finances_played"));
    WM_BUTTON* last_year = button_captioned(page->frame, "Show Last Year");
    ASSERT_NE(last_year, nullptr);
    click_centre(last_year);
    if (auto* pending = static_cast<WM_PAGE_BASE*>(wm_areas[WM_AREA_CONTENT]->pending_slot().user_data))
        page = show(dynamic_cast<TEAM_PAGE*>(pending));
    else
        WM_TEST_BENCH::frame();
    page = dynamic_cast<TEAM_PAGE*>(static_cast<WM_PAGE_BASE*>(get_area_page(WM_AREA_CONTENT)));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->show_last_season_finances, 1);
    EXPECT_TRUE(WM_TEST_BENCH::snapshot("team_finances_last_season_played"));
}

// The club's editor as the commissioner sees it: its names, owner and
// fans, and its park with the dimensions the new game gave it.
TEST_F(TeamClubViewsPlayed, TheEditorShowsTheClubAndItsPark)
{
    user->set_commissioner_mode(true);
    TEAM_PAGE* page = open(TEAM_TAB_EDITOR);
    ASSERT_NE(page->frame, nullptr);
    EXPECT_NE(button_captioned(page->frame, "EDIT BALLPARK"), nullptr);
    EXPECT_TRUE(WM_TEST_BENCH::snapshot("team_editor_commissioner_played", 0, 160, 1023, 160 + 559));
}

// The same club with six finished seasons behind it: the graphs and the
// salary report reach back over them.
class TeamClubHistoryPlayed : public TeamClubViewsPlayed {
protected:
    REPORT_LEAGUE_SHAPE shape() const override { return {.days = 24, .past_seasons = 6}; }
};

TEST_F(TeamClubHistoryPlayed, TheGraphsAndTheSalaryReportShowThePastSeasons)
{
    EXPECT_TRUE(looks_as(TEAM_TAB_GRAPHS, "team_finance_graphs_history_played"));
    EXPECT_TRUE(looks_as(TEAM_TAB_ADVANCED, "team_salary_report_history_played"));
}

}  // namespace
