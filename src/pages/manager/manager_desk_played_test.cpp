// The manager's desk pages over a league made through the new-game road and
// played for a few weeks: the player search, a comparison of two batters,
// the staff search and the jobs a commissioner is offered build from real
// records and look as their golden pictures; the comparable players are
// of the reference's kind, with the years of their one season.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/database/frame_requests.h"
#include "model/player/player.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "pages/manager/manager_jobs_page.h"
#include "pages/manager/manager_player_search_page.h"
#include "pages/manager/manager_staff_search_page.h"
#include "pages/testing/page_test_league.h"
#include "ui/framework/content_page_test_support.h"
#include "ui/panels/player_selections.h"
#include "ui/wm/page_manager.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/wm_test_bench.h"

namespace {

using content_page_test::CONTENT_PAGE_BENCH;
using wm_test::WM_TEST_BENCH;

class ManagerDeskPlayed : public CONTENT_PAGE_BENCH {
protected:
    void SetUp() override
    {
        CONTENT_PAGE_BENCH::SetUp();
        register_manager_player_search_page();
        register_manager_staff_search_page();
        register_manager_jobs_page();
        saved_scout = shown_scout;
    }
    void TearDown() override
    {
        shown_scout = saved_scout;
        CONTENT_PAGE_BENCH::TearDown();
    }
    // The first player of the user's club of the kind, with games in the league.
    static PLAYER* club_player(const DATABASE& played, int32_t team_id, bool pitcher, const PLAYER* besides = nullptr)
    {
        for (int32_t i = 0; i < played.players.count; ++i) {
            auto* player = static_cast<PLAYER*>(played.players.get(i));
            if (player && player != besides && player->team_id == team_id && (player->position == 1) == pitcher &&
                player->has_stats_in_league(current_league_id))
                return player;
        }
        return nullptr;
    }
    void settle()
    {
        for (int32_t i = 0; i < 2; ++i) {
            wm_apply_area_switch(WM_AREA_CONTENT, wm_page_manager);
            WM_TEST_BENCH::frame();
        }
    }
    int32_t saved_scout = -1;
};

TEST_F(ManagerDeskPlayed, EveryDeskPageLooksAsItsGolden)
{
    auto kit = page_test_league();
    ASSERT_TRUE(kit);
    DATABASE* played = current_database;
    ASSERT_NE(played, nullptr);
    HUMAN_MANAGER* user = played->active_human_manager;
    ASSERT_NE(user, nullptr);
    const int32_t club_id = user->team_id > 0 ? user->team_id : 1;
    const TEAM* club = played->get_team(club_id);
    ASSERT_NE(club, nullptr);
    current_league_id = club->league_id;
    clear_frame_requests();
    PLAYER* first = club_player(*played, club_id, false);
    PLAYER* second = club_player(*played, club_id, false, first);
    PLAYER* pitcher = club_player(*played, club_id, true);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    ASSERT_NE(pitcher, nullptr);

    // A batter's comparable players are batters, a pitcher's pitchers, each
    // with the one season the league has played.
    const std::string year = "(" + std::to_string(first->get_first_season_year_in_league(current_league_id)) + ")";
    for (PLAYER* reference : {first, pitcher}) {
        const std::vector<COMPARABLE_PLAYER> lines = comparable_players(*played, *reference, current_league_id);
        EXPECT_FALSE(lines.empty());
        for (const COMPARABLE_PLAYER& line : lines) {
            EXPECT_EQ(line.player->position == 1, reference->position == 1) << line.player->id;
            EXPECT_NE(line.player, reference);
            EXPECT_EQ(line.years, year);
        }
    }

    // By age: his one season gives one age, matched with a player of his
    // kind in the first season of that player's own career.
    for (PLAYER* reference : {first, pitcher}) {
        const std::vector<COMPARABLE_PLAYER> lines = comparable_players_by_age(*played, *reference, current_league_id);
        ASSERT_EQ(lines.size(), 1u);
        const int32_t age = reference->get_age_in_season(reference->get_first_season_year_in_league(current_league_id));
        EXPECT_EQ(lines[0].rank, std::to_string(age) + ":");
        EXPECT_EQ(lines[0].player->position == 1, reference->position == 1);
        EXPECT_EQ(lines[0].years, year);
    }

    // The new game left its first screen waiting for the content area: it
    // takes the first page offered, which is then left for the pages.
    new MANAGER_PLAYER_SEARCH_PAGE(MANAGER_PLAYER_SEARCH_TAB_SHORTLIST, 0, 0);
    settle();
    new MANAGER_PLAYER_SEARCH_PAGE(MANAGER_PLAYER_SEARCH_TAB_SEARCH, 0, 0);
    settle();
    EXPECT_TRUE(WM_TEST_BENCH::snapshot("manager_player_search_played", 0, 160, 1023, 719));

    new MANAGER_PLAYER_SEARCH_PAGE(MANAGER_PLAYER_SEARCH_TAB_COMPARISON, first->id, second->id);
    settle();
    EXPECT_TRUE(WM_TEST_BENCH::snapshot("manager_player_comparison_played", 0, 160, 1023, 719));

    // In a league of one season a batter's season is his career: both
    // blocks of the statistics hold the same games, and he has played.
    auto* stats = new MANAGER_PLAYER_SEARCH_PAGE(MANAGER_PLAYER_SEARCH_TAB_COMPARISON, first->id, second->id);
    stats->compare_category = COMPARE_BATTING_STATS;
    settle();
    std::vector<std::string> games;
    for (const std::string& row : rows_of(stats->comparison_grid))
        if (row.find("|Games|") != std::string::npos)
            games.push_back(row);
    ASSERT_EQ(games.size(), 2u);
    EXPECT_EQ(games[0], games[1]);
    EXPECT_NE(games[0].substr(0, 2), "0|") << games[0];
    const std::vector<std::string> rows = rows_of(stats->comparison_grid);
    ASSERT_GT(rows.size(), 1u);
    EXPECT_NE(rows[1].find("Season Stats"), std::string::npos) << rows[1];

    new MANAGER_STAFF_SEARCH_PAGE(MANAGER_STAFF_SEARCH_TAB_SEARCH);
    settle();
    EXPECT_TRUE(WM_TEST_BENCH::snapshot("manager_staff_search_played", 0, 160, 1023, 719));

    user->set_commissioner_mode(true);
    new MANAGER_AVAILABLE_JOBS_PAGE();
    settle();
    EXPECT_TRUE(WM_TEST_BENCH::snapshot("manager_jobs_commissioner_played", 0, 160, 1023, 719));
}

}  // namespace
