// The live coverage and the webcast of the schedule page over a league made
// through the new-game road and played for a month: its next day starts in
// real time, and its running games of named players look as their golden
// pictures.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model/database/database.h"
#include "model/database/frame_requests.h"
#include "model/game/game.h"
#include "model/season/scheduled_game.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "pages/league/league_schedule_page.h"
#include "pages/league/league_standings_page.h"
#include "pages/testing/page_test_league.h"
#include "ui/framework/content_page_test_support.h"
#include "ui/wm/page_manager.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/wm_test_bench.h"

namespace {

using content_page_test::CONTENT_PAGE_BENCH;
using wm_test::WM_TEST_BENCH;

class LeagueScheduleLivePlayed : public CONTENT_PAGE_BENCH {
protected:
    void SetUp() override
    {
        CONTENT_PAGE_BENCH::SetUp();
        register_league_pages();
        kit = std::make_unique<SMALL_REPORT_LEAGUE>(page_league_shape({.days = 30, .scheduled = 40}));
        std::string why;
        ASSERT_TRUE(kit->build(&why)) << why;
        world = current_database->world;
        const HUMAN_MANAGER* user = current_database->active_human_manager;
        const TEAM* club = current_database->get_team(user && user->team_id > 0 ? user->team_id : 1);
        ASSERT_NE(club, nullptr);
        current_league_id = club->league_id;
        // The new game left its first screen waiting for the content area:
        // it takes the first page offered, which is then left for the views.
        clear_frame_requests();
        new LEAGUE_SCHEDULE_PAGE(SCHEDULE_VIEW_SCORES);
        for (int32_t i = 0; i < 2; ++i) {
            wm_apply_area_switch(WM_AREA_CONTENT, wm_page_manager);
            WM_TEST_BENCH::frame();
        }
    }
    void TearDown() override
    {
        WM_TEST_BENCH::step_clock(10);
        if (world) {
            world->games_in_progress.remove_all();
            world->rts_running = 0;
            world->rts_watched_game = nullptr;
            world->webcast_game_id = 0;
        }
        kit.reset();
        CONTENT_PAGE_BENCH::TearDown();
    }

    std::unique_ptr<SMALL_REPORT_LEAGUE> kit;
    WORLD* world = nullptr;
};

TEST_F(LeagueScheduleLivePlayed, TheCoverageAndTheWebcastOfADayStarting)
{
    // The clock stands: the pictures show the day as it starts, which no
    // frame's timing can move.
    WM_TEST_BENCH::step_clock(0);
    world->latest_date_simulated = world->current_date;
    ASSERT_TRUE(world->start_real_time_day(nullptr));
    ASSERT_GT(world->games_in_progress.count, 0);
    auto* page = show(new LEAGUE_SCHEDULE_PAGE(SCHEDULE_VIEW_LIVE_COVERAGE));
    ASSERT_EQ(get_area_page(WM_AREA_CONTENT), page);
    WM_TEST_BENCH::frame();
    EXPECT_TRUE(WM_TEST_BENCH::snapshot("league_schedule_live_coverage_played", 0, 160, 1023, 719));
    // The WEBCAST button of the first running game follows it on the
    // webcast.
    const auto* running = static_cast<const GAME*>(world->games_in_progress.get(0));
    ASSERT_TRUE(running && running->scheduled_game);
    const int32_t followed = running->scheduled_game->game_id;
    page->handle_page(nullptr, SCHEDULE_CODE_WEBCAST_GAME, followed);
    if (auto* pending = static_cast<WM_PAGE_BASE*>(wm_areas[WM_AREA_CONTENT]->pending_slot().user_data))
        show(dynamic_cast<LEAGUE_SCHEDULE_PAGE*>(pending));
    WM_TEST_BENCH::frame();
    page = dynamic_cast<LEAGUE_SCHEDULE_PAGE*>(static_cast<WM_PAGE_BASE*>(get_area_page(WM_AREA_CONTENT)));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->view, SCHEDULE_VIEW_WEBCAST);
    EXPECT_EQ(world->webcast_game_id, followed);
    EXPECT_TRUE(WM_TEST_BENCH::snapshot("league_schedule_webcast_played", 0, 160, 1023, 719));
}

}  // namespace
