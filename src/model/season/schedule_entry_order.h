#pragma once
// The order of schedule entries: the team order the schedule files and the
// schedule grid keep (sub-league, division, team), a game's day (year,
// month, day) and the schedule evaluation's entries. Ascending field by
// field, with no direction: these lists are only ever read in that order.

#include <cstdint>

#include "platform/list_order.h"

// -1 when a's fields come first, 1 when b's do, 0 when all three are equal.
inline int compare_schedule_entries(int32_t a_first, int32_t a_second, int32_t a_third, int32_t b_first,
                                    int32_t b_second, int32_t b_third)
{
    if (a_first != b_first)
        return order_ascending(a_first, b_first);
    if (a_second != b_second)
        return order_ascending(a_second, b_second);
    return order_ascending(a_third, b_third);
}
