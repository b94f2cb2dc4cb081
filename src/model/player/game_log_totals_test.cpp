#include "model/player/game_log_totals.h"

#include <gtest/gtest.h>

#include "model/player/batting_stats.h"
#include "model/player/pitching_stats.h"
#include "model/player/stat_records.h"

namespace {

BASIC_BATTING_STATS game_line(uint8_t level, int16_t ab, int16_t h)
{
    BASIC_BATTING_STATS line;
    line.level_id = level;
    line.split_id = 1;
    line.ab = ab;
    line.pa = ab;
    line.h = h;
    return line;
}

}  // namespace

// Each game counts in its own level and type only; a spring-training game
// between two regular-season ones leaves their running rates alone.
TEST(GameLogTotals, EachLevelAndTypeRunsOnItsOwn)
{
    GAME_LOG_TOTALS<BATTING_STATS> totals;
    const BATTING_STATS* first = totals.add(game_line(1, 4, 2), 0);
    ASSERT_NE(first, nullptr);
    EXPECT_DOUBLE_EQ(first->avg, 0.5);
    const BATTING_STATS* spring = totals.add(game_line(1, 4, 0), 2);
    ASSERT_NE(spring, nullptr);
    EXPECT_DOUBLE_EQ(spring->avg, 0.0);
    const BATTING_STATS* second = totals.add(game_line(1, 4, 1), 0);
    EXPECT_EQ(second, first);
    EXPECT_DOUBLE_EQ(second->avg, 3.0 / 8.0);
    EXPECT_DOUBLE_EQ(totals.add(game_line(2, 4, 4), 0)->avg, 1.0);
}

// Lines outside the 12 levels and 5 game types are refused, not counted
// in a neighbouring slot.
TEST(GameLogTotals, ALevelOrTypeOutsideTheTableIsRefused)
{
    GAME_LOG_TOTALS<PITCHING_STATS> totals;
    const struct {
        uint8_t level;
        int32_t type;
        bool kept;
    } cases[] = {{11, 4, true}, {12, 0, false}, {0, 5, false}, {1, -1, false}, {255, 0, false}, {0, 0, true}};
    for (const auto& c : cases) {
        BASIC_PITCHING_STATS line;
        line.level_id = c.level;
        line.g = 1;
        EXPECT_EQ(totals.add(line, c.type) != nullptr, c.kept) << int(c.level) << " " << c.type;
    }
    BASIC_PITCHING_STATS again;
    again.level_id = 11;
    again.g = 1;
    EXPECT_EQ(totals.add(again, 4)->g, 2) << "the refused lines counted nowhere";
}
