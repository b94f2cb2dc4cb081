// The player page's career pictures on a league played for its days with
// two finished seasons before the current one: a utility man's fielding by
// year and position, a winner's history with his awards and the lines the
// played days wrote to his history file, and a pitcher's recent games above
// his seasons.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "model/player/player.h"
#include "model/player/stat_records.h"
#include "model/staff/human_manager.h"
#include "pages/player/player_page.h"
#include "pages/player/player_played_test_support.h"
#include "pages/player/player_view_test_support.h"
#include "platform/player_history_text.h"
#include "ui/wm/grid.h"
#include "ui/wm/wm_test_bench.h"

namespace {

using player_played_test::PLAYED_PLAYER_BENCH;
using player_view_test::find_grids;
using player_view_test::grid_rows;
using wm_test::WM_TEST_BENCH;

class PlayedPlayerCareer : public PLAYED_PLAYER_BENCH {
protected:
    REPORT_LEAGUE_SHAPE shape() const override { return {.past_seasons = 2}; }

    // The lines of his history file.
    int32_t history_lines(const PLAYER& p) const
    {
        const std::string text = get_player_history_raw_text(kit->database->player_text_folder, p.id).c_str();
        int32_t lines = 0;
        for (const char c : text)
            lines += c == '\n';
        return lines;
    }
    // The page's grid with a row that begins with the text; null when none
    // has one.
    static WM_GRID* grid_with_row(const PLAYER_PAGE* page, const std::string& text)
    {
        std::vector<const WM_GRID*> grids;
        find_grids(page->frame, &grids);
        for (const WM_GRID* grid : grids)
            for (const std::string& row : grid_rows(grid))
                if (row.compare(0, text.size(), text) == 0)
                    return const_cast<WM_GRID*>(grid);
        return nullptr;
    }
};

}  // namespace

TEST_F(PlayedPlayerCareer, AUtilityMansFieldingByYearAndPosition)
{
    // The fielder of the most positions this season.
    const int32_t year = season_year();
    const PLAYER* utility = best_player([year](const PLAYER& p) {
        std::set<int32_t> positions;
        for (int32_t i = 0; p.position != 1 && i < p.fielding_lines.count; ++i)
            if (const auto* l = static_cast<const BASIC_FIELDING_STATS*>(p.fielding_lines.get(i));
                l->year == year && l->g > 0)
                positions.insert(l->position);
        return int32_t(positions.size());
    });
    ASSERT_NE(utility, nullptr);
    const PLAYER_PAGE* page = open(utility, PLAYER_TAB_CAREER_FIELDING);
    ASSERT_NE(grid_with_row(page, std::to_string(year - 2) + "|"), nullptr) << "his finished seasons come first";
    EXPECT_TRUE(WM_TEST_BENCH::snapshot("player_page_career_fielding"));
}

// The commissioner's page, with the editor's button in the bar.
TEST_F(PlayedPlayerCareer, AWinnersHistoryWithTheLinesHisDaysWrote)
{
    const PLAYER* winner = best_player([this](const PLAYER& p) {
        const int32_t lines = history_lines(p);
        return p.awards.count > 0 ? 10 * lines + p.awards.count : 0;
    });
    ASSERT_NE(winner, nullptr) << "a past season's winner whose days were written down";
    kit->database->active_human_manager->set_commissioner_mode(true);
    open(winner, PLAYER_TAB_HISTORY);
    EXPECT_TRUE(WM_TEST_BENCH::snapshot("player_page_history"));
}

// The starter of the most starts who started in the years before too, his
// lower box scrolled to its end: the season so far and the years before it
// below his starts.
TEST_F(PlayedPlayerCareer, AStartersRecentGamesAboveHisSeasons)
{
    const int32_t year = season_year();
    const PLAYER* starter = best_player([year](const PLAYER& p) {
        int32_t starts = 0;
        for (int32_t i = 0; p.position == 1 && i < p.pitching_lines.count; ++i) {
            const auto* l = static_cast<const BASIC_PITCHING_STATS*>(p.pitching_lines.get(i));
            if (l->split_id != 1)
                continue;
            if (l->year < year && l->gs == 0)
                return 0;
            starts += l->year == year ? l->gs : 0;
        }
        return starts;
    });
    ASSERT_NE(starter, nullptr);
    const PLAYER_PAGE* page = open(starter, PLAYER_TAB_PROFILE);
    WM_GRID* games = grid_with_row(page, "Split|");
    ASSERT_NE(games, nullptr);
    ASSERT_EQ(grid_with_row(page, "Past Yrs."), games);
    ASSERT_EQ(grid_with_row(page, std::to_string(year - 1) + "|"), games) << "last year's line";
    games->scroll_to_row(games->row_count - 1);
    WM_TEST_BENCH::frame();
    EXPECT_TRUE(WM_TEST_BENCH::snapshot("player_page_profile_games"));
}
