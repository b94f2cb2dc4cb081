// The standings page's race and playoff views on the page league, its rules
// set through the league's own rule changes: the wild-card race after the
// first days of a season with wild cards, and, after a season played to its
// end, the playoffs the day loop began: the tree of the rounds and the
// coverage of a series under way, each as its golden picture.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/database/frame_requests.h"
#include "model/database/status_notice.h"
#include "model/league/league.h"
#include "model/league/league_rules.h"
#include "model/season/playoff_series.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/day_loop.h"
#include "model/world/world.h"
#include "pages/league/league_standings_page.h"
#include "pages/testing/page_test_league.h"
#include "platform/local_user.h"
#include "ui/framework/content_page_test_support.h"
#include "ui/wm/grid.h"
#include "ui/wm/grid_fit.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/wm_test_bench.h"

namespace {

using content_page_test::CONTENT_PAGE_BENCH;
using wm_test::WM_TEST_BENCH;

class StandingsRaceAndPlayoffs : public CONTENT_PAGE_BENCH {
protected:
    void SetUp() override
    {
        CONTENT_PAGE_BENCH::SetUp();
        local_user.standings_page_option = 0;
        register_league_pages();
    }
    void TearDown() override
    {
        kit.reset();
        local_user.standings_page_option = 0;
        current_league_id = 1;
        CONTENT_PAGE_BENCH::TearDown();
    }

    // The page league of the shape with its playoffs on, in the playoff
    // mode given (1: wild cards beside the division winners).
    void make_league(const REPORT_LEAGUE_SHAPE& shape, int32_t playoff_mode)
    {
        kit = page_test_league(shape);
        ASSERT_NE(kit, nullptr);
        league = kit->league;
        const char* why = nullptr;
        ASSERT_TRUE(set_league_rule(kit->database, league, LEAGUE_RULE_PLAYOFFS_DISABLED, 0, true, &why)) << why;
        ASSERT_TRUE(set_league_rule(kit->database, league, LEAGUE_RULE_PLAYOFF_MODE, playoff_mode, true, &why)) << why;
        current_league_id = league->league_id;
        quiet();
    }
    // What the played days left for the screen (a notice and the news it
    // opens) is not these pictures' business.
    static void quiet()
    {
        clear_frame_requests();
        status_notice = STATUS_NOTICE{};
    }
    LEAGUE_STANDINGS_PAGE* open(int32_t view)
    {
        auto* page = show(new LEAGUE_STANDINGS_PAGE(view));
        for (int32_t i = 0; i < 3; ++i)
            WM_TEST_BENCH::frame();
        wm_current_area = WM_AREA_CONTENT;
        return page;
    }
    // The grids below the object, in the order they were added; a grid's
    // own cells are not searched.
    static void collect_grids(WM_SCREEN_OBJECT* object, std::vector<WM_GRID*>* found)
    {
        for (int32_t i = 0; object && i < object->children.count(); ++i) {
            WM_SCREEN_OBJECT* child = object->children.at(i);
            if (auto* grid = dynamic_cast<WM_GRID*>(child))
                found->push_back(grid);
            else
                collect_grids(child, found);
        }
    }
    static ::testing::AssertionResult snapshot(const char* golden)
    {
        return WM_TEST_BENCH::snapshot(golden, 0, 160, 1023, 719);
    }

    std::unique_ptr<SMALL_REPORT_LEAGUE> kit;
    LEAGUE* league = nullptr;
};

}  // namespace

TEST_F(StandingsRaceAndPlayoffs, TheWildCardRaceLooksAsItsGolden)
{
    make_league({.teams = 12, .divisions = 2}, 1);
    ASSERT_GT(league->playoff_wildcards, 0) << "the mode gives the league its wild cards";
    LEAGUE_STANDINGS_PAGE* page = open(STANDINGS_VIEW_WILD_CARDS);
    ASSERT_NE(page->frame, nullptr);
    EXPECT_TRUE(snapshot("league_standings_wild_cards"));
}

// The season's last two days are played by the day loop after the rule
// change; the loop then begins the playoffs and plays their first days.
TEST_F(StandingsRaceAndPlayoffs, ThePlayoffsTreeAndCoverageLookAsTheirGoldens)
{
    make_league({.teams = 8, .divisions = 2, .days = PAGE_LEAGUE_SEASON_DAYS - 2}, 0);
    WORLD* world = kit->database->world;
    // Bounded: the season ends in two days and a series needs a few more.
    auto games_of_first_series = [&]() {
        const auto* series = static_cast<const PLAYOFF_SERIES*>(league->playoff_series.get(0));
        return league->league_state == LEAGUE_STATE_PLAYOFFS && series ? series->result0 + series->result1 : 0;
    };
    for (int32_t day = 0; day < 15 && games_of_first_series() < 2; ++day)
        ASSERT_TRUE(advance_world(world, false)) << day;
    quiet();
    ASSERT_EQ(league->league_state, LEAGUE_STATE_PLAYOFFS);
    ASSERT_GT(league->playoff_series.count, 0);
    const auto* first = static_cast<const PLAYOFF_SERIES*>(league->playoff_series.get(0));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->result0 + first->result1, 2) << "the first series is two games in";

    ASSERT_NE(open(STANDINGS_VIEW_PLAYOFF_TREE)->frame, nullptr);
    EXPECT_TRUE(snapshot("league_standings_playoff_tree"));
    LEAGUE_STANDINGS_PAGE* coverage = open(STANDINGS_VIEW_PLAYOFF_COVERAGE);
    ASSERT_NE(coverage->frame, nullptr);
    // A whole season's home and road records side by side show whole in
    // each team's third of the screen.
    std::vector<WM_GRID*> grids;
    collect_grids(coverage->frame, &grids);
    ASSERT_EQ(grids.size(), 5u) << "two grids per team and the middle";
    for (WM_GRID* info : {grids[0], grids[2]}) {
        ASSERT_EQ(rows_of(info).size(), 6u);
        EXPECT_EQ(rows_of(info)[2].rfind("Home / Road|", 0), 0u);
        const std::vector<int32_t> drawn = wm_drawn_column_widths(*info);
        ASSERT_EQ(drawn.size(), 3u);
        for (int32_t row = 1; row < info->row_count; ++row)
            EXPECT_GE(drawn[1], wm_wanted_width(info->get_cell_object(GRID_COLUMN{1}, GRID_ROW{row})))
                << rows_of(info)[size_t(row)];
    }
    EXPECT_TRUE(snapshot("league_standings_playoff_coverage"));
}
