#pragma once

// What a grid's cells ask of their columns to show their texts whole, for
// grids whose weights alone would cut a caption or a figure.

#include <cstdint>
#include <vector>

class WM_GRID;
class WM_SCREEN_OBJECT;

// The width an object asks of its cell: a label's caption, a drop-down's
// chosen item, a field's text (no less than a few digits), a button's
// caption, each with the icon drawn beside it (a flag before a nation's
// abbreviation) and the spacing between; a picture its width; anything else
// asks nothing.
int32_t wm_wanted_width(const WM_SCREEN_OBJECT* object);

// The widest any cell of the column asks, over all rows.
int32_t wm_column_wanted_width(const WM_GRID& grid, int32_t column);

// New widths for columns now `widths` wide whose cells ask `wanted`: a
// column short of its want takes room from the columns with room to spare,
// each giving in proportion to its spare room, so the whole stays as wide.
// When the spare room is less than the shortfall, every short column gets
// the same share of its shortfall. A column that gives keeps `kept`
// pixels over its want, and at least 1 pixel; a short column gets no more
// than its want. Pixels left over by rounding go to the columns with the
// most room left, never past those bounds.
std::vector<int32_t> fitted_column_widths(const std::vector<int32_t>& widths, const std::vector<int32_t>& wanted,
                                          int32_t kept = 0);

// The content widths of the grid's current columns as its rows will be
// drawn: beside the scroll bar when the rows overflow, even before the bar
// is made. Zeros when no row has that layout.
std::vector<int32_t> wm_drawn_column_widths(const WM_GRID& grid);

// The weights that lay the grid's current columns (the layout its last
// set_columns gave) out at exactly `fitted` content pixels each, beside the
// scroll bar when the rows overflow: for a grid that fits its columns by
// its own rule before reweigh_columns. A fixed-width column stays fixed, at
// its new width; the last weighted column takes what the others leave.
std::vector<int16_t> wm_weights_for_widths(const WM_GRID& grid, const std::vector<int32_t>& fitted);

// Reweighs the grid's rows of its current column count (the layout its
// last set_columns gave) by fitted_column_widths, so that headers and
// figures show whole where the room allows; rows of other layouts keep
// theirs. The rows then lay the columns out at exactly the fitted widths,
// beside the scroll bar when the rows overflow; a fixed-width column stays
// fixed at its fitted width. Nothing changes when every cell already fits.
void wm_fit_columns(WM_GRID& grid);
