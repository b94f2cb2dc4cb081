/*
 * Checks the texts, style names and list order behind the small roster lists against exact
 * expected values, with statistics lines and players filled by hand. The line and order tests call
 * the functions of the header included first; the two style tests check that a grade or a
 * ten-scale value falls into the right one of five bands. No test sets up a database or a skin, as
 * styles are compared by name only.
 */
#include "ui/panels/small_player_list_rows.h"
#include "ui/panels/rating_grid_styles.h"

#include <gtest/gtest.h>

#include "model/player/batting_stats.h"
#include "model/player/pitching_stats.h"
#include "model/player/player.h"
#include "ui/skin_names.h"

namespace {

// Sets just the fields the pitching line prints; the others keep their defaults. The digit after
// the point in the innings is ipf itself, not a decimal fraction: ip 180 with ipf 1 reads "180.1".
PITCHING_STATS pitcher(int32_t w, int32_t l, int32_t s, double era, int32_t ip, int32_t ipf, double whip, double k9)
{
    PITCHING_STATS totals;
    totals.w = w;
    totals.l = l;
    totals.s = s;
    totals.era = era;
    totals.ip = ip;
    totals.ipf = ipf;
    totals.whip = whip;
    totals.k9 = k9;
    return totals;
}

TEST(SmallPlayerListRows, StatisticsLines)
{
    const PITCHING_STATS starter = pitcher(12, 7, 0, 3.45, 180, 1, 1.21, 7.8);
    // The closer has saves, so his full line gains ", 31 SV" after the record, while the short
    // form leaves them out even though they are not 0.
    const PITCHING_STATS closer = pitcher(4, 3, 31, 2.10, 60, 0, 1.05, 10.4);
    EXPECT_EQ(small_list_pitching_line(starter, false), "12-7, 3.45 ERA, 180.1 IP, 1.21 WHIP, 7.8 K/9");
    EXPECT_EQ(small_list_pitching_line(closer, false), "4-3, 31 SV, 2.10 ERA, 60.0 IP, 1.05 WHIP, 10.4 K/9");
    EXPECT_EQ(small_list_pitching_line(closer, true), "4-3, 2.10 ERA, 60.0 IP");

    BATTING_STATS batter;
    batter.avg = 0.3;
    batter.obp = 0.35;
    batter.slg = 0.45;
    batter.ab = 510;
    batter.hr = 20;
    batter.sb = 12;
    EXPECT_EQ(small_list_batting_line(batter, false), ".300/.350/.450, 510 AB, 20 HR, 12 SB");
    EXPECT_EQ(small_list_batting_line(batter, true), ".300/.350/.450, 510 AB");

    PLAYER nobody;
    // Position 1 selects the pitching line; with no statistics the result is a line of zeros,
    // whereas a null player gives an empty text.
    nobody.position = 1;
    EXPECT_EQ(small_list_stats_line(&nobody, false), "0-0, 0.00 ERA, 0.0 IP, 0.00 WHIP, 0.0 K/9");
    EXPECT_EQ(small_list_stats_line(nullptr, false), "");
}

TEST(SmallPlayerListRows, GradeStyles)
{
    // Both edges of each band are listed, so a bound moved by one fails: 30 is still very low, 31
    // already low.
    const struct {
        int32_t grade;
        const char* style;
    } cases[] = {
        {20, STYLE_GRID_ENTRY_VERY_LOW_VALUE}, {30, STYLE_GRID_ENTRY_VERY_LOW_VALUE},
        {31, STYLE_GRID_ENTRY_LOW_VALUE},      {45, STYLE_GRID_ENTRY_LOW_VALUE},
        {46, STYLE_GRID_ENTRY_MEDIUM_VALUE},   {60, STYLE_GRID_ENTRY_MEDIUM_VALUE},
        {61, STYLE_GRID_ENTRY_HIGH_VALUE},     {75, STYLE_GRID_ENTRY_HIGH_VALUE},
        {76, STYLE_GRID_ENTRY_VERY_HIGH_VALUE}, {80, STYLE_GRID_ENTRY_VERY_HIGH_VALUE},
    };
    for (const auto& c : cases)
        EXPECT_STREQ(rating_grade_style_name(c.grade), c.style) << c.grade;
}

TEST(SmallPlayerListRows, ValuesOnTheTenScaleTakeTheirBandsStyle)
{
    // Values outside the scale take the nearest end band: -3 is styled like 0, 14 like 10.
    const struct {
        int32_t value;
        const char* style;
    } cases[] = {
        {-3, STYLE_GRID_ENTRY_VERY_LOW_VALUE}, {0, STYLE_GRID_ENTRY_VERY_LOW_VALUE},
        {2, STYLE_GRID_ENTRY_VERY_LOW_VALUE},  {3, STYLE_GRID_ENTRY_LOW_VALUE},
        {4, STYLE_GRID_ENTRY_LOW_VALUE},       {5, STYLE_GRID_ENTRY_MEDIUM_VALUE},
        {6, STYLE_GRID_ENTRY_MEDIUM_VALUE},    {7, STYLE_GRID_ENTRY_HIGH_VALUE},
        {8, STYLE_GRID_ENTRY_HIGH_VALUE},      {9, STYLE_GRID_ENTRY_VERY_HIGH_VALUE},
        {10, STYLE_GRID_ENTRY_VERY_HIGH_VALUE}, {14, STYLE_GRID_ENTRY_VERY_HIGH_VALUE},
    };
    for (const auto& c : cases)
        EXPECT_STREQ(ten_scale_style_name(c.value), c.style) << c.value;
}

// The own team's players come first even when an affiliate has a smaller
// id; the blank row then stands before the first affiliate player.
TEST(SmallPlayerListRows, DisabledListOwnTeamFirst)
{
    PLAYER players[5];
    const int32_t teams[5] = {12, 3, 7, 12, 3};
    std::vector<PLAYER*> list;
    for (int32_t i = 0; i < 5; ++i) {
        players[i].id = i + 1;
        players[i].team_id = teams[i];
        list.push_back(&players[i]);
    }
    // The answer equals the number of own players: two of team 12 fill places 0 and 1, so the
    // first other player is at 2.
    EXPECT_EQ(order_disabled_list(&list, 12), 2);
    const int32_t expected[5] = {12, 12, 3, 3, 7};
    for (int32_t i = 0; i < 5; ++i)
        EXPECT_EQ(list[size_t(i)]->team_id, expected[i]) << i;

    std::vector<PLAYER*> own = {&players[0], &players[3]};
    EXPECT_EQ(order_disabled_list(&own, 12), -1);
    std::vector<PLAYER*> others = {&players[2], &players[1]};
    // Without own players the answer is 0, not -1, and the rest is still sorted by team: 7, 3
    // becomes 3, 7.
    EXPECT_EQ(order_disabled_list(&others, 12), 0);
    EXPECT_EQ(others[0]->team_id, 3);
    EXPECT_EQ(order_disabled_list(nullptr, 12), -1);
}

}  // namespace
