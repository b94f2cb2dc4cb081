// The live coverage and the webcast of the schedule page over a league made
// through the new-game road and played for its days, its next day's games
// well under way in real time: the tiles, updates and top performers of
// named players, the webcast of a running game with its win expectancy,
// and the webcast with the other games beside it on a wide screen.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "model/database/database.h"
#include "model/database/frame_requests.h"
#include "model/database/status_notice.h"
#include "model/game/game.h"
#include "model/game/wpa_table.h"
#include "model/season/scheduled_game.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "pages/league/league_schedule_page.h"
#include "pages/league/league_standings_page.h"
#include "pages/testing/page_test_league.h"
#include "platform/folder.h"
#include "ui/framework/content_page_test_support.h"
#include "ui/wm/page_manager.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/wm_test_bench.h"

namespace {

namespace fs = std::filesystem;
using content_page_test::CONTENT_PAGE_BENCH;
using wm_test::WM_TEST_BENCH;

// How long today's games have been played when the pictures are drawn.
constexpr int32_t PLAYED_SECONDS = 75 * 60;

class LeagueScheduleLiveGamesPlayed : public CONTENT_PAGE_BENCH {
protected:
    void SetUp() override
    {
        CONTENT_PAGE_BENCH::SetUp();
        register_league_pages();
        kit = page_test_league();
        ASSERT_NE(kit, nullptr);
        kit->database->is_open = 1;
        world = current_database->world;
        const HUMAN_MANAGER* user = current_database->active_human_manager;
        const TEAM* club = current_database->get_team(user && user->team_id > 0 ? user->team_id : 1);
        ASSERT_NE(club, nullptr);
        current_league_id = club->league_id;
        // The win expectancy the webcast's header shows comes from the
        // table the basic game data install in the user's folder, as the
        // start-up reads it.
        FOLDER custom;
        ASSERT_TRUE(custom.set_to_macro("$MYCUSTDATA", false, nullptr, true));
        fs::create_directories(fs::path(custom.path) / "misc");
        fs::copy_file(fs::path(installed_data_path()) / "misc" / WPA_TABLE_FILE,
                      fs::path(custom.path) / "misc" / WPA_TABLE_FILE, fs::copy_options::overwrite_existing);
        ASSERT_TRUE(load_wpa_table());
        // The new game left its first screen waiting for the content area:
        // it takes the first page offered, which is then left for the views.
        clear_frame_requests();
        status_notice = STATUS_NOTICE{};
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
        wpa_table = WPA_TABLE{};
        CONTENT_PAGE_BENCH::TearDown();
    }

    // The page of the view, current after its frame.
    LEAGUE_SCHEDULE_PAGE* shown_view(int32_t view)
    {
        auto* page = show(new LEAGUE_SCHEDULE_PAGE(view));
        WM_TEST_BENCH::frame();
        return get_area_page(WM_AREA_CONTENT) == page ? page : nullptr;
    }

    std::unique_ptr<SMALL_REPORT_LEAGUE> kit;
    WORLD* world = nullptr;
};

}  // namespace

TEST_F(LeagueScheduleLiveGamesPlayed, TheCoverageAndTheWebcastOfGamesUnderWay)
{
    // The clock stands: the frames move no game on, so the pictures show
    // the games where the day was taken to.
    WM_TEST_BENCH::step_clock(0);
    world->latest_date_simulated = world->current_date;
    ASSERT_TRUE(world->start_real_time_day(nullptr));
    world->advance_real_time_games_to(world->rts_clock + PLAYED_SECONDS);
    // The webcast follows a game with a pitch to come: not between halves
    // nor held up by the weather, its players on the field.
    const GAME* followed = nullptr;
    for (int32_t i = 0; i < world->games_in_progress.count && !followed; ++i)
        if (const auto* game = static_cast<const GAME*>(world->games_in_progress.get(i));
            game && game->scheduled_game && !game->game_over && !game->half_inning_changed && !game->delay_happened)
            followed = game;
    ASSERT_NE(followed, nullptr);
    EXPECT_GE(followed->scheduled_game->innings, 3) << "the games are well under way";

    LEAGUE_SCHEDULE_PAGE* page = shown_view(SCHEDULE_VIEW_LIVE_COVERAGE);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(WM_TEST_BENCH::snapshot("league_schedule_live_coverage", 0, 160, 1023, 719));

    world->webcast_game_id = followed->scheduled_game->game_id;
    page = shown_view(SCHEDULE_VIEW_WEBCAST);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(WM_TEST_BENCH::snapshot("league_schedule_webcast_frame", 0, 160, 1023, 719));

    // A screen wide enough for the column of the other games.
    WM_SCREEN_OBJECT* content = wm_areas[WM_AREA_CONTENT];
    const int16_t kept_width = content->width, kept_height = content->height;
    WM_TEST_BENCH::set_screen_size(1600, 900);
    content->resize(1600, 740, false);
    page = shown_view(SCHEDULE_VIEW_WEBCAST);
    ASSERT_NE(page, nullptr);
    EXPECT_NE(page->coverage_grid_1, nullptr) << "the other games beside the webcast";
    EXPECT_TRUE(WM_TEST_BENCH::snapshot("league_schedule_webcast_wide"));
    show(new LEAGUE_SCHEDULE_PAGE(SCHEDULE_VIEW_SCORES));
    content->resize(kept_width, kept_height, false);
    WM_TEST_BENCH::set_screen_size(1024, 768);
}
