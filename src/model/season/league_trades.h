#pragma once
// The pieces of the league's daily trade step that are checked alone.

#include <cstdint>

// The computer's proposal passes of the day from the days until the
// trading deadline (-1: none known or passed): the table's count, with a
// draw for 30 days and more; 7 more in the winter meetings; after the
// deadline outside the offseason a second draw keeps them one time in
// three. Draws are made only where the count depends on them.
int32_t ai_trade_passes(int32_t days_until_deadline, bool winter_meetings, bool past_deadline_in_season);

// The days from today to the deadline (0 on its day), or -1 when the
// deadline has passed, is unset or lies behind today.
class CALENDAR_DATE;
int32_t days_until_trade_deadline(const CALENDAR_DATE& today, const CALENDAR_DATE& deadline, bool deadline_passed);
