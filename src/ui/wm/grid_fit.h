#pragma once

// What a grid's cells ask of their columns to show their texts whole, for
// grids whose weights alone would cut a caption or a figure.

#include <cstdint>

class WM_GRID;
class WM_SCREEN_OBJECT;

// The width an object asks of its cell: a label's caption, a drop-down's
// chosen item, a field's text (no less than a few digits), a button's
// caption; anything else asks nothing.
int32_t wm_wanted_width(const WM_SCREEN_OBJECT* object);

// The widest any cell of the column asks, over all rows.
int32_t wm_column_wanted_width(const WM_GRID& grid, int32_t column);
