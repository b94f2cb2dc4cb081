#pragma once
// Which past seasons the profile's statistics grid has room for. Pure, so
// the choice can be checked without a screen or a league.

#include <cstdint>
#include <span>

// The oldest year the profile shows under "Past Yrs.".
constexpr int32_t PROFILE_PAST_YEARS_BACK = 20;

// Rows left under the past seasons' header: what the grid's height holds
// after the rows already used (the header included), never fewer than 3.
// A row height of 0 or less (a damaged setting) leaves the least room.
int32_t profile_past_rows_available(int32_t grid_height, int32_t row_height, int32_t rows_used);

// The first year to show, walking back from `current_year`: the earliest
// year, at most PROFILE_PAST_YEARS_BACK years back, whose lines and all
// later ones fit in `room` rows. lines_by_year[k] counts the lines of year
// current_year - k; a year's lines are never split, and the current year is
// shown whole even when it alone is too many.
int32_t profile_first_past_year(int32_t current_year, std::span<const int32_t> lines_by_year, int32_t room);
