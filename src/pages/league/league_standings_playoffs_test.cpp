// The standings page's playoff views on the bench's league put into a
// scripted playoff: two rounds, the first of two series.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/season/playoff_series.h"
#include "pages/league/league_pages_test_support.h"
#include "pages/league/league_standings_page.h"
#include "pages/league/league_standings_views.h"
#include "pages/league/playoff_bracket.h"
#include "ui/app/deferred_startup.h"
#include "ui/framework/page_factory.h"
#include "ui/framework/panel_frame.h"
#include "ui/skin_names.h"
#include "ui/wm/grid.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/script.h"
#include "ui/wm/skin.h"
#include "ui/wm/style_set.h"
#include "ui/wm/wm_test_bench.h"

namespace {

using league_pages_test::LEAGUE_PAGES_BENCH;
using wm_test::WM_TEST_BENCH;

class LeagueStandingsPlayoffs : public LEAGUE_PAGES_BENCH {
protected:
    void SetUp() override
    {
        LEAGUE_PAGES_BENCH::SetUp();
        register_league_pages();
    }
    void TearDown() override
    {
        register_page_class(LEAGUE_STANDINGS_PAGE_ID, nullptr);
        register_page_constructor(LEAGUE_STANDINGS_PAGE_ID, nullptr);
        register_page_class(16, nullptr);
        register_page_constructor(16, nullptr);
        register_page_constructor(33, nullptr);
        LEAGUE_PAGES_BENCH::TearDown();
    }

    PLAYOFF_SERIES* add_series(int32_t round, TEAM* first, TEAM* second, int32_t wins0, int32_t wins1)
    {
        auto* series = new PLAYOFF_SERIES();
        series->round = uint8_t(round);
        series->best_of = 7;
        series->team_id0 = first ? first->team_id : 0;
        series->team_id1 = second ? second->team_id : 0;
        series->result0 = uint8_t(wins0);
        series->result1 = uint8_t(wins1);
        series->played = uint8_t(wins0 + wins1 > 0);
        series->mark_decided();
        league->playoff_series.add(series);
        return series;
    }

    // Halifax leads Boston 3 to 1; Tucson has beaten Victoria 4 to 1 and
    // waits in the final.
    void start_playoffs()
    {
        league->league_state = LEAGUE_STATE_PLAYOFFS;
        league->playoff_rounds = 2;
        league->playoff_round = 0;
        league->round_names[0].set("Semi-Finals");
        league->round_names[1].set("Duvanelle Series");
        add_series(0, club("Halifax"), club("Boston"), 3, 1);
        add_series(0, club("Victoria"), club("Tucson"), 1, 4);
    }

    LEAGUE_STANDINGS_PAGE* open(int32_t view)
    {
        auto* page = show(new LEAGUE_STANDINGS_PAGE(view));
        for (int32_t i = 0; i < 3; ++i)
            WM_TEST_BENCH::frame();
        wm_current_area = WM_AREA_CONTENT;
        return page;
    }
    static bool bold(const WM_SCREEN_OBJECT* cell)
    {
        const auto* label = dynamic_cast<const WM_SCRIPT*>(cell);
        return label && label->font_id == skin_style(STYLE_PLAYOFF_ENTRY_1_BOLD)->font_id;
    }
};

// ---- The playoff tree -------------------------------------------------------

TEST_F(LeagueStandingsPlayoffs, TheTreeShowsEachRoundLevelWithTheSeriesFeedingIt)
{
    start_playoffs();
    LEAGUE_STANDINGS_PAGE* page = open(STANDINGS_VIEW_PLAYOFF_TREE);
    ASSERT_NE(page->frame, nullptr);
    const std::vector<WM_GRID*> rounds = grids_in(page->frame);
    ASSERT_EQ(rounds.size(), 2u);
    const std::vector<std::string> first = rows_of(rounds[0]);
    ASSERT_EQ(first.size(), 5u) << "the title and two series of two sides";
    EXPECT_EQ(first[0], "Semi-Finals");
    EXPECT_EQ(first[1], " |Halifax Harbourmen|3");
    EXPECT_EQ(first[2], " |Boston Beacons|1");
    EXPECT_EQ(first[3], " |Victoria Orcas|1");
    EXPECT_EQ(first[4], " |Tucson Saguaros|4");
    const std::vector<std::string> final_round = rows_of(rounds[1]);
    ASSERT_EQ(final_round.size(), 3u);
    EXPECT_EQ(final_round[1], "||") << "no series yet: an empty slot";
    EXPECT_TRUE(WM_TEST_BENCH::snapshot("league_standings_playoff_tree", 0, 160, 1023, 719));
}

TEST_F(LeagueStandingsPlayoffs, FourRoundsDoubleTheirRowsAndLeaveEmptySlotsEmpty)
{
    start_playoffs();
    league->playoff_rounds = 4;
    for (int32_t i = 2; i < 6; ++i)
        add_series(0, clubs[size_t(2 * i)], clubs[size_t(2 * i + 1)], 0, 0);
    LEAGUE_STANDINGS_PAGE* page = open(STANDINGS_VIEW_PLAYOFF_TREE);
    const std::vector<WM_GRID*> rounds = grids_in(page->frame);
    ASSERT_EQ(rounds.size(), 4u);
    const int32_t width = page->frame->get_content_width();
    for (int32_t r = 0; r < 4; ++r) {
        WM_GRID* grid = rounds[size_t(r)];
        ASSERT_EQ(grid->row_count, 1 + (16 >> r)) << "round " << r;
        EXPECT_EQ(grid->rows[0]->height, gs_grid_row_height) << "round " << r;
        EXPECT_EQ(grid->rows[1]->height, 25 << r) << "round " << r;
        EXPECT_EQ(grid->x - rounds[0]->x, r * (width / 4)) << "round " << r;
    }
    const std::vector<std::string> first = rows_of(rounds[0]);
    for (int32_t row = 13; row <= 16; ++row) {
        EXPECT_EQ(first[size_t(row)], "||") << "slots 6 and 7 are empty, row " << row;
        EXPECT_EQ(rounds[0]->rows[row]->cell_count, 3) << row;
    }
    EXPECT_EQ(first[11], " |Reno Aces|0") << "the sixth series fills slot 5";
}

TEST_F(LeagueStandingsPlayoffs, ByesAndWinnersInTheTree)
{
    league->league_state = LEAGUE_STATE_PLAYOFFS;
    league->playoff_rounds = 1;
    struct CASE {
        const char* what;
        bool second_side;
        int32_t wins0, wins1;
        const char* first_row;
        const char* second_row;
        bool first_bold, second_bold;
    };
    const CASE cases[] = {
        {"an open series", true, 2, 1, " |Halifax Harbourmen|2", " |Boston Beacons|1", false, false},
        {"a decided series", true, 4, 2, " |Halifax Harbourmen|4", " |Boston Beacons|2", true, false},
        {"the second side decides it", true, 1, 4, " |Halifax Harbourmen|1", " |Boston Beacons|4", false, true},
        {"a bye", false, 0, 0, " |Halifax Harbourmen|Bye", "||", false, false},
    };
    for (const CASE& c : cases) {
        league->clear_playoff_series();
        PLAYOFF_SERIES* series =
            add_series(0, club("Halifax"), c.second_side ? club("Boston") : nullptr, c.wins0, c.wins1);
        if (!c.second_side)
            series->winner = 0;  // a bye stays open in the tree
        LEAGUE_STANDINGS_PAGE* page = open(STANDINGS_VIEW_PLAYOFF_TREE);
        const std::vector<WM_GRID*> rounds = grids_in(page->frame);
        ASSERT_EQ(rounds.size(), 1u) << c.what;
        const std::vector<std::string> rows = rows_of(rounds[0]);
        ASSERT_EQ(rows.size(), 3u) << c.what;
        EXPECT_EQ(rows[1], c.first_row) << c.what;
        EXPECT_EQ(rows[2], c.second_row) << c.what;
        EXPECT_EQ(bold(rounds[0]->get_cell_object(GRID_COLUMN{2}, GRID_ROW{1})), c.first_bold) << c.what;
        EXPECT_EQ(bold(rounds[0]->get_cell_object(GRID_COLUMN{2}, GRID_ROW{2})), c.second_bold) << c.what;
    }
}

TEST_F(LeagueStandingsPlayoffs, NoTreeWithoutRoundsOrWithMoreThanItCanDraw)
{
    start_playoffs();
    for (uint16_t rounds : {uint16_t(0), uint16_t(9), uint16_t(40)}) {
        league->playoff_rounds = rounds;
        LEAGUE_STANDINGS_PAGE* page = open(STANDINGS_VIEW_PLAYOFF_TREE);
        ASSERT_NE(page->frame, nullptr) << rounds;
        EXPECT_TRUE(grids_in(page->frame).empty()) << rounds;
    }
}

TEST(PlayoffTreeSpec, TheBracketFitsTheContentArea)
{
    struct CASE {
        const char* what;
        int32_t width, height, rounds;
        int32_t column_width, grid_height;
    };
    const CASE cases[] = {
        {"two rounds in a tall area", 1000, 600, 2, 496, 4 * 25 + 27},
        {"four rounds", 1000, 600, 4, 246, 16 * 25 + 27},
        {"a low window cuts the grids at 100 pixels above the bottom", 1000, 300, 4, 246, 200},
        {"no rounds", 1000, 600, 0, 0, 0},
        {"more rounds than a bracket holds", 1000, 600, 9, 0, 0},
    };
    for (const CASE& c : cases) {
        const PLAYOFF_BRACKET_SPEC spec = playoff_tree_spec(c.width, c.height, c.rounds, 20);
        EXPECT_EQ(spec.column_width, c.column_width) << c.what;
        EXPECT_EQ(spec.height, c.grid_height) << c.what;
    }
    EXPECT_EQ(playoff_bracket_team_rows(8, 0), 256);
    EXPECT_EQ(playoff_bracket_team_rows(8, 7), 2);
    EXPECT_EQ(playoff_bracket_team_rows(8, 8), 0);
}

}  // namespace
