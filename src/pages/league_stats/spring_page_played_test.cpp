// The spring page over a league made through the new-game road and played
// for a few weeks, its days taken as spring games: the standings and the
// leaders and the sortable list look as their golden pictures, and the predictions tab writes
// its report only when it is missing.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "model/database/database.h"
#include "model/database/frame_requests.h"
#include "model/season/scheduled_game.h"
#include "model/staff/human_manager.h"
#include "model/world/world.h"
#include "model/team/team.h"
#include "pages/league_stats/spring_page.h"
#include "pages/testing/page_test_league.h"
#include "ui/panels/player_list_panel.h"
#include "ui/tables/table.h"
#include "platform/folder.h"
#include "ui/framework/content_page_test_support.h"
#include "ui/wm/page_manager.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/wm_test_bench.h"

namespace {

using content_page_test::CONTENT_PAGE_BENCH;
using wm_test::WM_TEST_BENCH;
namespace fs = std::filesystem;

class SpringPagePlayed : public CONTENT_PAGE_BENCH {
protected:
    void SetUp() override
    {
        CONTENT_PAGE_BENCH::SetUp();
        register_spring_page();
    }
    static void settle()
    {
        for (int32_t i = 0; i < 2; ++i) {
            wm_apply_area_switch(WM_AREA_CONTENT, wm_page_manager);
            WM_TEST_BENCH::frame();
        }
    }
    static std::string contents(const fs::path& file)
    {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

TEST_F(SpringPagePlayed, TheStandingsLookAsTheirGoldenAndThePredictionsAreWrittenOnce)
{
    auto kit = page_test_league();
    ASSERT_TRUE(kit);
    DATABASE* played = current_database;
    ASSERT_NE(played, nullptr);
    const HUMAN_MANAGER* user = played->active_human_manager;
    const TEAM* club = played->get_team(user && user->team_id > 0 ? user->team_id : 1);
    ASSERT_NE(club, nullptr);
    current_league_id = club->league_id;
    clear_frame_requests();
    // The league's played days count as its spring: their results and game
    // lines are those of spring games.
    for (int32_t i = 0; i < played->world->scheduled_games.count; ++i) {
        auto* game = static_cast<SCHEDULED_GAME*>(played->world->scheduled_games.get(i));
        if (game && game->played && game->game_type == GAME_TYPE_REGULAR_SEASON && game->league_id == club->league_id)
            game->game_type = GAME_TYPE_SPRING_TRAINING;
    }
    // The new game's first screen takes the first page offered.
    new SPRING_PAGE(SPRING_TAB_STANDINGS);
    settle();
    auto* page = new SPRING_PAGE(SPRING_TAB_STANDINGS);
    settle();
    ASSERT_NE(page->standings_grids[0], nullptr);
    EXPECT_NE(page->standings_grids[1], nullptr) << "two sub-leagues, two tables";
    EXPECT_TRUE(WM_TEST_BENCH::snapshot("spring_standings_played", 0, 160, 1023, 719));
    new SPRING_PAGE(SPRING_TAB_BATTING_LEADERS);
    settle();
    EXPECT_TRUE(WM_TEST_BENCH::snapshot("spring_batting_leaders_played", 0, 160, 1023, 719));
    new SPRING_PAGE(SPRING_TAB_PITCHING_LEADERS);
    settle();
    EXPECT_TRUE(WM_TEST_BENCH::snapshot("spring_pitching_leaders_played", 0, 160, 1023, 719));
    auto* sortable = new SPRING_PAGE(SPRING_TAB_SORTABLE_STATS);
    settle();
    ASSERT_NE(sortable->spring_stats_panel, nullptr);
    EXPECT_GT(sortable->spring_players.count, 0);
    ASSERT_NE(sortable->spring_stats_panel->table, nullptr);
    // The spring figures, not the list's default ratings.
    sortable->spring_stats_panel->table->select_view_by_name("Batting Stats 1");
    settle();
    EXPECT_TRUE(WM_TEST_BENCH::snapshot("spring_sortable_stats_played", 0, 160, 1023, 719));

    ASSERT_NE(played->html_leagues_folder, nullptr);
    const fs::path report = played->html_leagues_folder->get_file_path(
        ("league_" + std::to_string(current_league_id) + "_preseason_prediction_report.html").c_str());
    std::error_code ignored;
    fs::remove(report, ignored);
    new SPRING_PAGE(SPRING_TAB_PREDICTIONS);
    settle();
    ASSERT_TRUE(fs::exists(report)) << "a missing report is written";

    {
        std::ofstream kept(report, std::ios::binary | std::ios::trunc);
        kept << "<html><body>kept</body></html>";
    }
    const fs::file_time_type written = fs::last_write_time(report);
    new SPRING_PAGE(SPRING_TAB_PREDICTIONS);
    settle();
    EXPECT_EQ(contents(report), "<html><body>kept</body></html>");
    EXPECT_EQ(fs::last_write_time(report), written);
}

}  // namespace
