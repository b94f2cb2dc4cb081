#pragma once
// The dated-record member of the list comparator family (list_order.h):
// historical transactions and line-ups, event lists, news and upcoming
// events order by the date they carry.

#include <cstdint>

#include "platform/calendar_date.h"
#include "platform/list_order.h"

// The later moment first (the time of day counts) for flag 0, the earlier
// first otherwise; 0 for the same moment.
inline int compare_dates(const CALENDAR_DATE& a, const CALENDAR_DATE& b, int32_t flag)
{
    if (a.is_earlier_than(b))
        return flag ? -1 : 1;
    if (b.is_earlier_than(a))
        return flag ? 1 : -1;
    return 0;
}

// Over list items of a record type that holds its CALENDAR_DATE as `date`.
template <typename RECORD>
int compare_dated_records(const void* a, const void* b, void* flag)
{
    return compare_dates(static_cast<const RECORD*>(a)->date, static_cast<const RECORD*>(b)->date,
                         list_flag(flag));
}
