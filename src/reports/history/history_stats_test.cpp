/*
 * Checks the statistics catalogue from outside, through its lookup functions. One test compares
 * short names and titles with a list of expected texts, including ids that must give nothing; the
 * other samples codes and sort directions, then walks the id ranges to prove that they have no
 * holes.
 */
#include "reports/history/history_stats.h"

#include <gtest/gtest.h>

#include <string>

TEST(HistoryStats, ShortNamesAndTitlesOfTheTables)
{
    struct CASE {
        int32_t id;
        const char* abbreviation;
        const char* title;
    };
    // Favours short names shared by several groups, where a mixed-up entry would show only in the
    // title: "H" is "Hits" for 109 but "Hits Allowed" for 211. The ids 100, 121 and 316 lie just
    // outside a range.
    const CASE cases[] = {
        {101, "AVG", "Batting Average"},  {120, "WAR", "Wins Above Replacement"},
        {215, "B9", "Bases on Balls / 9 IP"}, {608, "BB9", "BB9"},
        {109, "H", "Hits"},               {211, "H", "Hits Allowed"},
        {603, "H", "H"},                  {118, "BB", "Walks"},
        {214, "BB", "Bases on Balls"},    {606, "BB", "BB"},
        {212, "HR", "Home Runs Allowed"}, {509, "HR", "HR"},
        {205, "SV", "Saves"},             {612, "SV", "SV"},
        {210, "IP", "Innings Pitched"},   {602, "IP", "IP"},
        {203, "L", "Losses"},             {402, "L", "L"},
        {204, "WPCT", "Winning Percentage"}, {403, "WPCT", "WPCT"},
        {106, "G", "Games"},              {206, "G", "Games"},
        {301, "G", "Games"},              {313, "RTOPCT", "Runners Thrown Out PCT"},
        {512, "", ""},                    {0, "", ""},
        {100, "", ""},                    {121, "", ""},
        {316, "", ""},                    {-1, "", ""},
    };
    for (const CASE& c : cases) {
        // Starting from a non-empty string proves that an unknown id clears the text instead of
        // leaving it alone.
        KELM_STRING abbreviation("stale"), title("stale");
        EXPECT_STREQ(history_stat_abbreviation(c.id, abbreviation).c_str(), c.abbreviation) << c.id;
        EXPECT_STREQ(history_stat_title(c.id, title).c_str(), c.title) << c.id;
    }
}

TEST(HistoryStats, CodesOrderAndTeamTableNames)
{
    ASSERT_NE(find_history_stat(201), nullptr);
    EXPECT_EQ(find_history_stat(201)->code, 634);
    EXPECT_FALSE(find_history_stat(201)->high_first);
    EXPECT_EQ(find_history_stat(315)->code, 719);
    EXPECT_STREQ(find_history_stat(512)->table_name, "SB");
    EXPECT_FALSE(find_history_stat(511)->high_first);
    EXPECT_TRUE(find_history_stat(607)->high_first);
    // Every range is complete and every player id has a leaderboard code.
    const int32_t ranges[][2] = {{101, 120}, {201, 224}, {301, 315}, {401, 404}, {501, 512}, {601, 612}};
    int32_t count = 0;
    for (const auto& range : ranges)
        for (int32_t id = range[0]; id <= range[1]; ++id, ++count) {
            const HISTORY_STAT* stat = find_history_stat(id);
            // Has to be an ASSERT, since the next checks dereference the pointer.
            ASSERT_NE(stat, nullptr) << id;
            EXPECT_GT(stat->code, 0) << id;
            EXPECT_FALSE(std::string(stat->table_name).empty()) << id;
        }
    // 20 + 24 + 15 + 4 + 12 + 12 ids. The count comes from the ranges above, so widening one of
    // them changes this number as well.
    EXPECT_EQ(count, 87);
}
