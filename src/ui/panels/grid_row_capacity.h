#pragma once
// How many rows a list's grid shows at once, its heading row included: the
// tables page by one row fewer.

#include <cstdint>

class WM_GRID;

// The rows of the grid's row height (and row spacing) that fit into its
// visible height; 0 for a null grid.
int32_t get_grid_row_capacity(const WM_GRID* grid);
