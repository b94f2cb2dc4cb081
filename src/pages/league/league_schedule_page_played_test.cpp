// The league's schedule page over a league made through the new-game road,
// played for a month with more weeks to come: the scores of the last day
// played (its box scores, recaps and the performances of the day), a day
// still to come with its probable starters, and the upcoming schedule,
// each as its golden picture; and a played day of the page league of twelve
// clubs on a wide screen, its six boxes outgrowing the view.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model/database/database.h"
#include "model/database/frame_requests.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "pages/league/league_schedule_page.h"
#include "pages/league/league_standings_page.h"
#include "pages/testing/page_test_league.h"
#include "platform/calendar_date.h"
#include "ui/framework/content_page_test_support.h"
#include "ui/framework/panel_frame.h"
#include "ui/wm/page_manager.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/wm_test_bench.h"

namespace {

using content_page_test::CONTENT_PAGE_BENCH;
using wm_test::WM_TEST_BENCH;

class LeagueSchedulePagePlayed : public CONTENT_PAGE_BENCH {
protected:
    // The shape of the league played: a month of a longer season.
    virtual REPORT_LEAGUE_SHAPE shape() const { return {.days = 30, .scheduled = 40}; }
    void SetUp() override
    {
        CONTENT_PAGE_BENCH::SetUp();
        register_league_pages();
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
        new LEAGUE_SCHEDULE_PAGE(SCHEDULE_VIEW_UPCOMING);
        for (int32_t i = 0; i < 2; ++i) {
            wm_apply_area_switch(WM_AREA_CONTENT, wm_page_manager);
            WM_TEST_BENCH::frame();
        }
    }
    void TearDown() override
    {
        kit.reset();
        CONTENT_PAGE_BENCH::TearDown();
    }
    // The scores of the day as its golden picture.
    ::testing::AssertionResult scores_look_as(const CALENDAR_DATE& day, const char* golden, int32_t width,
                                              int32_t height)
    {
        auto* page = show(new LEAGUE_SCHEDULE_PAGE(SCHEDULE_VIEW_SCORES));
        page->date = day;
        page->request_refresh();
        WM_TEST_BENCH::frame();
        page = dynamic_cast<LEAGUE_SCHEDULE_PAGE*>(static_cast<WM_PAGE_BASE*>(get_area_page(WM_AREA_CONTENT)));
        if (!page || !page->frame)
            return ::testing::AssertionFailure() << golden << ": no schedule page shown";
        if (page->date.day != day.day || page->date.month != day.month)
            return ::testing::AssertionFailure() << golden << ": the page left the day";
        return WM_TEST_BENCH::snapshot(golden, 0, 160, width - 1, height - 1);
    }

    std::unique_ptr<SMALL_REPORT_LEAGUE> kit;
};

TEST_F(LeagueSchedulePagePlayed, TheScoresOfAPlayedAndALaterDayAndTheUpcomingSchedule)
{
    const CALENDAR_DATE today = current_database->world->current_date;
    CALENDAR_DATE yesterday = today;
    yesterday.subtract_days(1);
    CALENDAR_DATE later = today;
    later.add_days(2);
    EXPECT_TRUE(scores_look_as(later, "league_schedule_scores_later_day_played", 1024, 720));

    auto* upcoming = show(new LEAGUE_SCHEDULE_PAGE(SCHEDULE_VIEW_UPCOMING));
    ASSERT_NE(upcoming->frame, nullptr);
    WM_TEST_BENCH::frame();
    EXPECT_TRUE(WM_TEST_BENCH::snapshot("league_schedule_upcoming_played", 0, 160, 1023, 719));

    WM_TEST_BENCH::set_screen_size(1280, 800);
    wm_areas[WM_AREA_TOP_BAR]->resize(1280, 154, false);
    wm_areas[WM_AREA_CONTENT]->resize(1280, 592, false);
    EXPECT_TRUE(scores_look_as(yesterday, "league_schedule_scores_played_day_wide_played", 1280, 160 + 592));
}

// The page league with twelve clubs: six games a day.
class LeagueSchedulePageOnThePageLeague : public LeagueSchedulePagePlayed {
protected:
    REPORT_LEAGUE_SHAPE shape() const override { return {.teams = 12}; }
};

TEST_F(LeagueSchedulePageOnThePageLeague, ThePlayedDayOnAWideScreenLooksAsItsGolden)
{
    CALENDAR_DATE yesterday = current_database->world->current_date;
    yesterday.subtract_days(1);
    WM_TEST_BENCH::set_screen_size(1280, 800);
    wm_areas[WM_AREA_TOP_BAR]->resize(1280, 154, false);
    wm_areas[WM_AREA_CONTENT]->resize(1280, 592, false);
    EXPECT_TRUE(scores_look_as(yesterday, "league_schedule_scores_played_day_wide", 1280, 160 + 592));
}

}  // namespace
