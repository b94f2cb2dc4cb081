// The auto-play page over a league made through the new-game road and
// played for a month, playing on with the real game engine: after a day
// its panel shows the league's leaders, standings and news as its golden
// picture; the same after the page league's twenty days of a whole season.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model/database/database.h"
#include "model/database/frame_requests.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "pages/league/league_standings_page.h"
#include "pages/league/sim_page.h"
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

class SimPagePlayed : public CONTENT_PAGE_BENCH {
protected:
    // The shape of the league played: a month of a longer season.
    virtual REPORT_LEAGUE_SHAPE shape() const { return {.days = 30, .scheduled = 40}; }
    void SetUp() override
    {
        CONTENT_PAGE_BENCH::SetUp();
        register_league_pages();
        register_sim_page();
        kit = std::make_unique<SMALL_REPORT_LEAGUE>(page_league_shape(shape()));
        std::string why;
        ASSERT_TRUE(kit->build(&why)) << why;
        const HUMAN_MANAGER* user = current_database->active_human_manager;
        const TEAM* club = current_database->get_team(user && user->team_id > 0 ? user->team_id : 1);
        ASSERT_NE(club, nullptr);
        current_league_id = club->league_id;
        clear_frame_requests();
    }
    void TearDown() override
    {
        kit.reset();
        CONTENT_PAGE_BENCH::TearDown();
    }

    std::unique_ptr<SMALL_REPORT_LEAGUE> kit;
};

// Plays on from the league's day for a day, as the auto-play page does, and
// draws the panel as the golden.
void play_a_day_and_draw(const char* golden)
{
    WORLD* world = current_database->world;
    const CALENDAR_DATE start = world->current_date;
    CALENDAR_DATE target = start;
    target.add_days(5);
    // The new game's first screen takes the first page offered.
    new SIM_PAGE(SIM_MODE_TO_DATE, 0, target);
    wm_apply_area_switch(WM_AREA_CONTENT, wm_page_manager);
    WM_TEST_BENCH::frame();
    auto* page = new SIM_PAGE(SIM_MODE_TO_DATE, 0, target);
    wm_apply_area_switch(WM_AREA_CONTENT, wm_page_manager);
    ASSERT_EQ(get_area_page(WM_AREA_CONTENT), page);
    // One game a frame, then the day: a bounded number of steps.
    for (int32_t step = 0; step < 40 && world->current_date.days_since(start) == 0; ++step)
        ASSERT_EQ(page->monitor(), 0) << step;
    ASSERT_NE(world->current_date.days_since(start), 0) << "a day was played";
    WM_TEST_BENCH::frame();
    EXPECT_TRUE(WM_TEST_BENCH::snapshot(golden, 0, 160, 1023, 719));
}

TEST_F(SimPagePlayed, AfterADayThePanelShowsTheLeague)
{
    play_a_day_and_draw("sim_page_after_a_day_played");
}

// The page league: twenty days of a whole season.
class SimPageOnThePageLeague : public SimPagePlayed {
protected:
    REPORT_LEAGUE_SHAPE shape() const override { return {}; }
};

TEST_F(SimPageOnThePageLeague, AfterADayThePanelShowsTheLeague)
{
    play_a_day_and_draw("sim_page_after_a_day");
}

}  // namespace
