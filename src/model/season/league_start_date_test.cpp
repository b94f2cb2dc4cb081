#include <gtest/gtest.h>

#include "model/league/league.h"

TEST(LeagueStartDate, FollowsThePreferredWeekday)
{
    struct CASE {
        uint8_t force;
        uint16_t weekday;
        int expected_day;
    };
    // 1 April 2015 is a Wednesday (weekday 4).
    const CASE cases[] = {
        {0, 3, 1},  // no rule: the preferred date
        {1, 4, 1},  // already the weekday
        {1, 3, 7},  // Tuesday: the next one
        {1, 0, 1},  // no weekday: kept, never searched for
        {1, 9, 1},
    };
    for (const CASE& c : cases) {
        LEAGUE league;
        league.preferred_start_date.set_date(4, 2015, 1);
        league.rules_schedule_force_start_day = c.force;
        league.rules_schedule_preferred_start_day = c.weekday;
        league.set_start_date();
        EXPECT_EQ(league.start_date.day, c.expected_day) << c.weekday;
        EXPECT_EQ(league.start_date.month, 4);
        EXPECT_EQ(league.preferred_start_date.day, 1);
    }
}
