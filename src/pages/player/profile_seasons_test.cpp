#include "pages/player/profile_seasons.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(ProfileSeasons, RowsAvailable)
{
    struct CASE {
        int32_t height, row_height, used, expected;
    };
    const CASE cases[] = {
        {400, 20, 10, 10},  // room for ten more
        {400, 20, 19, 3},   // full grid: still three
        {400, 20, 30, 3},   // more rows than fit
        {400, 0, 5, 3},     // no row height
    };
    for (const CASE& c : cases)
        EXPECT_EQ(profile_past_rows_available(c.height, c.row_height, c.used), c.expected) << c.height << " " << c.used;
}

TEST(ProfileSeasons, FirstPastYear)
{
    // Thirty seasons of one line each, room for 8: the eight latest.
    const std::vector<int32_t> thirty(30, 1);
    EXPECT_EQ(profile_first_past_year(2040, thirty, 8), 2033);
    // Room for everything still stops twenty years back.
    EXPECT_EQ(profile_first_past_year(2040, thirty, 100), 2020);

    struct CASE {
        std::vector<int32_t> lines;
        int32_t room, expected;
    };
    const CASE cases[] = {
        {{5, 1, 1}, 3, 2040},        // the current year alone is too many: shown whole
        {{1, 2, 2}, 4, 2039},        // a traded season is not split: 2038 would need 5
        {{1, 0, 0, 3}, 4, 2037},     // years without lines cost nothing
        {{}, 3, 2040},               // no lines at all
        {{1, -7, 2}, 3, 2038},       // a damaged count adds no rows
    };
    for (const CASE& c : cases)
        EXPECT_EQ(profile_first_past_year(2040, c.lines, c.room), c.expected) << c.room;
}

}  // namespace
