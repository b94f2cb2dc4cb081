/*
 * Checks that codes read the intended field through the player and plain lookups, and that the
 * listed codes sort in the expected direction.
 */
#include <gtest/gtest.h>

#include "model/player/batting_stats.h"
#include "model/player/pitching_stats.h"
#include "model/player/player.h"
#include "model/player/stat_compare.h"

namespace {

TEST(StatCompare, CodesNameTheirFieldAndDirection)
{
    BATTING_STATS b;
    b.avg = 0.3;
    b.war = 4.5;
    PITCHING_STATS p;
    p.era = 3.25;
    p.war = 2.0;
    double v = 0.0;
    EXPECT_TRUE(get_player_line_value(b, 526, &v));
    EXPECT_DOUBLE_EQ(v, 0.3);
    EXPECT_TRUE(get_player_line_value(b, 538, &v));
    EXPECT_DOUBLE_EQ(v, 4.5);
    EXPECT_TRUE(get_player_line_value(p, 634, &v));
    EXPECT_DOUBLE_EQ(v, 3.25);
    EXPECT_TRUE(get_player_line_value(p, 670, &v));
    EXPECT_DOUBLE_EQ(v, 2.0);
    // Wins above replacement stay out of the line tables teams rank by.
    v = -1.0;
    // Both lines hold a war value, so the refusal comes from the code's scope; v still being -1.0
    // afterwards shows that a failed lookup writes nothing.
    EXPECT_FALSE(get_batting_stat_value(b, 538, &v));
    EXPECT_FALSE(get_pitching_stat_value(p, 670, &v));
    EXPECT_DOUBLE_EQ(v, -1.0);

    const struct {
        int32_t code;
        bool lowest_first;
    } cases[] = {{526, false}, {506, false}, {634, true}, {637, true}, {642, true}, {643, false},
                 {644, true}, {647, true},  {648, false}, {649, true}, {717, true}, {709, false}};
    // A failed EXPECT does not end the loop, so one run reports every mismatched code by its
    // number.
    for (const auto& c : cases)
        EXPECT_EQ(compare_statistic(c.code).lowest_first, c.lowest_first) << c.code;
}

}  // namespace
