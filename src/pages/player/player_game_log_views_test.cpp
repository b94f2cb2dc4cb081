// The player page's game logs on a small league's season: the last game
// first, each row's season to date as it stood after that day, the
// pitcher's game scores and decisions, and the links of each row.

#include "pages/player/player_page.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/player/stat_records.h"
#include "model/season/scheduled_game.h"
#include "pages/player/player_games_test_support.h"
#include "ui/framework/widget_layouts.h"
#include "ui/ui_codes.h"
#include "ui/wm/script.h"
#include "ui/wm/wm_test_bench.h"

namespace {

using player_games_test::PLAYER_GAMES_BENCH;
using wm_test::WM_TEST_BENCH;

class PlayerGameLogs : public PLAYER_GAMES_BENCH {
protected:
    // The cells from the first statistics column on.
    static std::string from_column(const std::string& row, int32_t column)
    {
        size_t at = 0;
        for (int32_t c = 0; c < column && at != std::string::npos; ++c)
            at = row.find('|', at) + 1;
        return row.substr(at);
    }
    int32_t text_colour_of(const std::string& style) const
    {
        const WM_SCRIPT label(skin_style(style.c_str()), 0, 0, 10, 10, "");
        return int32_t(label.text_colour);
    }
};

// Eleven games, the last (the doubleheader's second) first; both games of
// the last day read the same season to date, which counts them both, and
// the first game's row its own line alone. A line whose game is gone or
// never was gets no row and leaves no gap.
TEST_F(PlayerGameLogs, TheBattingLogRunsBackFromHisLastGame)
{
    auto* lost = new BASIC_BATTING_STATS(*static_cast<BASIC_BATTING_STATS*>(hitter->batting_game_logs.get(0)));
    lost->game_id = 9999;
    hitter->batting_game_logs.add(lost);
    SCHEDULED_GAME* removed_game = add_game(4, halifax, club("Boston"), 9, 0);
    auto* removed = new BASIC_BATTING_STATS(*static_cast<BASIC_BATTING_STATS*>(hitter->batting_game_logs.get(0)));
    removed->game_id = removed_game->game_id;
    hitter->batting_game_logs.add(removed);
    removed_game->deleted = 1;

    const std::vector<std::string> log = rows(open(hitter, PLAYER_TAB_BATTING_GAME_LOG), "Date|Opp|Result");
    ASSERT_EQ(log.size(), 12u);
    EXPECT_EQ(log[0], "Date|Opp|Result|AB|R|H|2B|3B|HR|RBI|BB|K|SB|AVG|OBP|SLG|OPS");
    EXPECT_EQ(log[1], "4/10/2027|QUE|Win, 4-2|4|1|2|0|0|0|1|0|2|0|.310|.341|.500|.841");
    EXPECT_EQ(from_column(log[2], 13), ".310|.341|.500|.841") << "the same day's totals";
    EXPECT_EQ(from_column(log[3], 13), ".286|.306|.514|.820") << "up to the ninth game";
    EXPECT_EQ(log[11].substr(0, 9), "4/1/2027|");
    EXPECT_EQ(from_column(log[11], 3), "4|1|1|0|0|0|1|0|2|0|.250|.250|.250|.500");
    EXPECT_EQ(from_column(log[7], 2).substr(0, 10), "Loss, 3-3|") << "a level score reads as a loss";
    EXPECT_EQ(rows(open(hitter, PLAYER_TAB_PITCHING_GAME_LOG), "Date|Opp|Result").size(), 1u)
        << "no pitching lines: the header row alone";
}

// The pitcher's season, newest first: a starter's game score (below
// zero for one knocked out in the first), "-" for a reliever, and his
// decision with his record to that day: a save, a blown save without a
// decision, a loss after a blown save, and a win after one.
TEST_F(PlayerGameLogs, ThePitchingLogGivesScoresAndDecisionsToDate)
{
    const std::vector<std::string> log = rows(open(pitcher, PLAYER_TAB_PITCHING_GAME_LOG), "Date|Opp|Result");
    ASSERT_EQ(log.size(), 12u);
    EXPECT_EQ(log[0], "Date|Opp|Result|IP|H|R|ER|HR|BB|K|GB|FB|BF|PI|GSC|DEC|ERA");
    struct CASE {
        int32_t game;  // 1 the first
        const char* score;
        const char* decision;
    } cases[] = {
        {11, "-", "W (6-3), BS (3)"}, {10, "-", "W (6-3)"}, {9, "32", "L (4-3)"}, {8, "-1", "L (4-2)"},
        {7, "54", "W (4-1)"},         {6, "79", "W (3-1)"}, {5, "-", "BS (2)"},   {4, "-", "L (2-1), BS (1)"},
        {3, "-", "SV (1)"},           {2, "52", "W (2-0)"}, {1, "64", "W (1-0)"},
    };
    for (const CASE& c : cases) {
        const std::string& row = log[size_t(12 - c.game)];
        EXPECT_EQ(from_column(row, 14), std::string(c.score) + "|" + c.decision + "|" + from_column(row, 16))
            << "game " << c.game << ": " << row;
    }
    EXPECT_EQ(from_column(log[4], 3), "0.2|7|7|7|0|3|0|1|0|12|48|-1|L (4-2)|5.34");
    EXPECT_EQ(from_column(log[1], 16), "5.50");
    EXPECT_EQ(from_column(log[2], 16), "5.50") << "the doubleheader's first game counts the second";
}

// A win is green, a loss red, anything else plain; the opponent links to
// his club and the result to the game's box score.
TEST_F(PlayerGameLogs, TheDecisionsColourAndTheRowsLink)
{
    PLAYER_PAGE* page = open(pitcher, PLAYER_TAB_PITCHING_GAME_LOG);
    const WM_GRID* grid = table(page, "Date|Opp|Result");
    ASSERT_NE(grid, nullptr);
    struct CASE {
        int32_t row;
        const char* style;
    } cases[] = {
        {1, STYLE_GRID_ENTRY_GREEN_RIGHT}, {4, STYLE_GRID_ENTRY_RED_RIGHT}, {8, STYLE_GRID_ENTRY_RED_RIGHT},
        {7, STYLE_GRID_ENTRY_SMALL_RIGHT}, {9, STYLE_GRID_ENTRY_SMALL_RIGHT},
    };
    ASSERT_NE(text_colour_of(STYLE_GRID_ENTRY_GREEN_RIGHT), text_colour_of(STYLE_GRID_ENTRY_SMALL_RIGHT));
    for (const CASE& c : cases) {
        const auto* cell = dynamic_cast<const WM_SCRIPT*>(grid->get_cell_object(GRID_COLUMN{15}, GRID_ROW{c.row}));
        ASSERT_NE(cell, nullptr) << c.row;
        EXPECT_EQ(int32_t(cell->text_colour), text_colour_of(c.style)) << c.row << " " << cell->get_text();
    }
    const WM_BUTTON* opponent = button_at(grid, 1, 1);
    const WM_BUTTON* result = button_at(grid, 2, 1);
    ASSERT_NE(opponent, nullptr);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(opponent->user_data, widget_code(LINK_TEAM));
    EXPECT_EQ(opponent->callback_code, club("Quebec")->team_id);
    EXPECT_EQ(result->user_data, widget_code(PLAYER_CODE_BOX_SCORE_FIRST + games[10]->game_id));
}

}  // namespace
