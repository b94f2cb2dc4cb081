#include <gtest/gtest.h>

#include "model/season/scheduled_game.h"
#include "model/season/scheduled_game_order.h"

namespace {

void date(SCHEDULED_GAME* game, int16_t year, uint8_t month, uint8_t day, uint16_t time)
{
    game->year = year;
    game->month = month;
    game->day = day;
    game->time = time;
}

TEST(ScheduledGameOrder, DateThenStartTimeLaterFirstForFlagZero)
{
    struct CASE {
        int16_t a_year;
        uint8_t a_month, a_day;
        uint16_t a_time;
        int16_t b_year;
        uint8_t b_month, b_day;
        uint16_t b_time;
        int flag0;
    };
    const CASE cases[] = {
        {2031, 1, 1, 1305, 2030, 12, 31, 1905, -1},  // the later year first
        {2030, 4, 2, 1305, 2030, 5, 1, 1305, 1},      // the later month first
        {2030, 5, 9, 1305, 2030, 5, 10, 1305, 1},
        {2030, 5, 9, 1905, 2030, 5, 9, 1305, -1},     // same day: the later start first
        {2030, 5, 9, 1905, 2030, 5, 9, 1905, 0},
        {2030, 4, 31, 1305, 2030, 5, 1, 1305, 0},     // 31 April has no place
        {2030, 2, 29, 1305, 2030, 5, 1, 1305, 0},     // nor 29 February of a common year
        {2032, 2, 29, 1305, 2030, 5, 1, 1305, -1},    // but of a leap year it has
        {2030, 13, 1, 1305, 2030, 5, 1, 1305, 0},
        {2030, 5, 1, 1305, -1, 5, 1, 1305, 0},
        {2030, 5, 1, 1305, 2030, 0, 1, 1305, 0},      // no date at all
    };
    for (const CASE& c : cases) {
        SCHEDULED_GAME a;
        SCHEDULED_GAME b;
        date(&a, c.a_year, c.a_month, c.a_day, c.a_time);
        date(&b, c.b_year, c.b_month, c.b_day, c.b_time);
        EXPECT_EQ(compare_scheduled_games_by_date(&a, &b, 0), c.flag0)
            << c.a_year << "-" << int(c.a_month) << "-" << int(c.a_day) << " " << c.a_time;
        EXPECT_EQ(compare_scheduled_games_by_date(&a, &b, 1), -c.flag0)
            << c.a_year << "-" << int(c.a_month) << "-" << int(c.a_day) << " " << c.a_time;
    }
}

}  // namespace
