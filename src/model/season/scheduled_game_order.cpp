/*
 * Orders two games by year, month, day and start time, the first differing field deciding. The
 * ascending result is worked out once and its sign turned for flag 0, so both directions share the
 * same rules.
 */
#include "model/season/scheduled_game_order.h"

#include "model/season/scheduled_game.h"
#include "platform/calendar_date.h"

namespace {

// The month and year are tested before get_days_in_month is called, so it gets a month from 1 to
// 12 and no negative year.
bool has_possible_date(const SCHEDULED_GAME* game)
{
    return game->month >= 1 && game->month <= 12 && game->year >= 0 && game->day >= 1
        && game->day <= get_days_in_month(game->year, game->month);
}

}  // namespace

int compare_scheduled_games_by_date(const SCHEDULED_GAME* a, const SCHEDULED_GAME* b, int flag)
{
    if (!a || !b || !has_possible_date(a) || !has_possible_date(b))
        return 0;
    // Ascending first; flag 0 then puts the later game first.
    int result = 0;
    if (a->year != b->year)
        result = a->year < b->year ? -1 : 1;
    else if (a->month != b->month)
        result = a->month < b->month ? -1 : 1;
    else if (a->day != b->day)
        result = a->day < b->day ? -1 : 1;
    else if (a->time != b->time)
        result = a->time < b->time ? -1 : 1;
    return flag ? result : -result;
}
