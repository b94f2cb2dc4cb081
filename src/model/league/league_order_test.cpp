/*
 * Runs each comparison over small tables of pairs, with both flag values, and then once as the
 * callback of a real list sort. The table rows hold the expected sign, so a changed key order or
 * direction shows up as one failing row. The selector test adds what pairs cannot show, the final
 * order of five leagues that include a tie.
 */
#include <gtest/gtest.h>

#include "model/league/league.h"
#include "model/league/league_event.h"
#include "model/league/league_order.h"
#include "platform/ptrarray.h"

namespace {

void describe(LEAGUE* league, int32_t id, uint8_t level, int32_t rating, const char* name)
{
    league->league_id = id;
    league->league_level = level;
    league->avg_rating_overall = rating;
    // A null name stands for a league without any name, which the comparison handles apart from
    // strcmp.
    if (name)
        league->name.set(name);
    else
        league->name.free_buffer();
}

TEST(LeagueOrder, LevelThenNamesZToAForFlagZero)
{
    struct CASE {
        uint8_t a_level;
        const char* a_name;
        uint8_t b_level;
        const char* b_name;
        int flag0, flag1;
    };
    const CASE cases[] = {
        {1, "Zeta", 4, "Alpha", 1, -1},   // the higher level number first for flag 0
        {4, "Alpha", 1, "Zeta", -1, 1},
        {2, "Alpha", 2, "Beta", 1, -1},   // same level: Z to A for flag 0
        {2, "beta", 2, "Beta", -1, 1},    // byte-wise
        {2, nullptr, 2, "Alpha", 1, -1},  // no name is the smallest
        {2, "Same", 2, "Same", 0, 0},     // no further key
    };
    for (const CASE& c : cases) {
        LEAGUE a;
        LEAGUE b;
        // The ids differ and both ratings are 0, so the row with two equal names also shows that
        // the id is no hidden tie-break.
        describe(&a, 1, c.a_level, 0, c.a_name);
        describe(&b, 2, c.b_level, 0, c.b_name);
        EXPECT_EQ(compare_leagues_by_level(&a, &b, 0), c.flag0) << int(c.a_level) << " " << (c.a_name ? c.a_name : "-");
        EXPECT_EQ(compare_leagues_by_level(&a, &b, 1), c.flag1) << int(c.a_level) << " " << (c.a_name ? c.a_name : "-");
    }
}

// Adapts the typed comparison to the list's untyped callback and fixes the flag at 1, which gives
// ascending order.
int selector_order(const void* a, const void* b, void*)
{
    return compare_leagues_by_level_and_rating(static_cast<const LEAGUE*>(a), static_cast<const LEAGUE*>(b), 1);
}

TEST(LeagueOrder, SelectorOrderIsLevelThenRatingAscending)
{
    EXPECT_EQ(compare_leagues_by_level_and_rating(nullptr, nullptr, 0), 0);
    LEAGUE leagues[5];
    describe(&leagues[0], 10, 2, 60, "Triple A East");
    describe(&leagues[1], 11, 1, 75, "Majors North");
    describe(&leagues[2], 12, 2, 55, "Triple A West");
    describe(&leagues[3], 13, 1, 70, "Majors South");
    describe(&leagues[4], 14, 1, 70, "Majors Third");  // equal keys keep the list order
    PTRARRAY list;
    for (LEAGUE& league : leagues)
        list.add(&league);
    list.sort(selector_order);
    // Level 1 comes first with ratings 70, 70 and 75, hence 13, 14, 11; then level 2 with 55 and
    // 60, hence 12, 10.
    const int32_t expected[] = {13, 14, 11, 12, 10};
    for (int i = 0; i < 5; i++)
        EXPECT_EQ(static_cast<LEAGUE*>(list.get(i))->league_id, expected[i]) << "place " << i;
    // Flag 0 is the natural, highest-first order.
    EXPECT_EQ(compare_leagues_by_level_and_rating(&leagues[1], &leagues[0], 0), 1);
    EXPECT_EQ(compare_leagues_by_level_and_rating(&leagues[0], &leagues[2], 0), -1);
}

TEST(LeagueEventOrder, LaterFirstForFlagZeroTimeIncluded)
{
    struct CASE {
        int a_month, a_day, a_hour;
        int b_month, b_day, b_hour;
        int flag0;
    };
    const CASE cases[] = {
        {5, 2, 0, 5, 1, 0, -1},
        {5, 1, 0, 5, 2, 0, 1},
        {4, 30, 0, 5, 1, 0, 1},
        {5, 1, 18, 5, 1, 9, -1},  // same day: the later hour first
        {5, 1, 9, 5, 1, 9, 0},
    };
    for (const CASE& c : cases) {
        LEAGUE_EVENT a;
        LEAGUE_EVENT b;
        a.start_date.set_date_time(c.a_month, 2030, c.a_day, c.a_hour, 0, 0);
        b.start_date.set_date_time(c.b_month, 2030, c.b_day, c.b_hour, 0, 0);
        EXPECT_EQ(compare_league_events_by_date(&a, &b, 0), c.flag0) << c.a_month << "/" << c.a_day;
        // Negating the flag 0 result covers the row of equal moments as well, since -0 is 0.
        EXPECT_EQ(compare_league_events_by_date(&a, &b, 1), -c.flag0) << c.a_month << "/" << c.a_day;
    }
}

}  // namespace
