#pragma once
// How good a value is, as the colour of its grid label: five skin style
// sets from "GRID_ENTRY_VERY_LOW_VALUE" to "GRID_ENTRY_VERY_HIGH_VALUE",
// looked up by name on every call (tables are built once, never per
// frame); a name the skin lacks gives its default set. Every table that
// colours a grade, a potential or a band takes its style from here, so the
// thresholds live in one place.

#include <cstdint>

class WM_GRID;
class WM_STYLE_SET;

// The style name of a band 1 (very low) .. 5 (very high); "GRID_ENTRY" for
// any other band.
const char* band_style_name(int32_t band);
// The style name of a grade on the 20-80 scale: up to 30 very low, to 45
// low, to 60 medium, to 75 high, above very high; a grade always has a
// band, so never "GRID_ENTRY".
const char* rating_grade_style_name(int32_t grade);
// The style name of a value on a 0 to 10 scale: up to 2 very low, 3 and 4
// low, 5 and 6 medium, 7 and 8 high, from 9 very high.
const char* ten_scale_style_name(int32_t value);

// The skin's style sets of those names (never null).
// A value on the 0 to 10 scale (a market size, a fan loyalty, a fan
// interest in tens), banded as ten_scale_style_name says; values beyond the
// scale take its end bands.
WM_STYLE_SET* get_grid_value_style(int32_t value);
WM_STYLE_SET* get_band_grid_style(int16_t band);
WM_STYLE_SET* get_rating_grid_style(int16_t grade);
// A potential already on the potential display scale, banded under that
// scale as it is now: 0 gives "GRID_ENTRY", an unknown scale band 3.
WM_STYLE_SET* get_potential_grid_style(int16_t value);
// A value on a display scale, banded under that scale.
WM_STYLE_SET* get_scaled_value_grid_style(int32_t value, int32_t scale);
// The band of a rating under the game's display scale: the actual ratings'
// scale (contact, power and the pitches) for get_grid_entry_style_for_rating,
// the other ratings' for get_rating_style_set.
WM_STYLE_SET* get_grid_entry_style_for_rating(int32_t value);
WM_STYLE_SET* get_rating_style_set(int32_t value);
// A coach's or scout's rating, banded under the Coach/Scout Ratings Scale.
WM_STYLE_SET* get_grid_entry_style_for_coach_rating(int32_t value);

// A spacer line: one " " label in "GRID_ENTRY_SMALL_RIGHT" for each of the
// grid's columns, placed in that row (the grid adds rows as needed). The
// caller moves its own row counter past it.
void add_blank_grid_row(WM_GRID* grid, int16_t row);
