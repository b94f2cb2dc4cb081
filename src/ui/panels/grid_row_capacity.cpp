#include "ui/panels/grid_row_capacity.h"

#include <algorithm>

#include "ui/wm/grid.h"

int32_t get_grid_row_capacity(const WM_GRID* grid)
{
    if (grid == nullptr)
        return 0;
    // The last row needs no spacing below it.
    const int32_t spacing = std::max<int32_t>(0, grid->style.y_spacing);
    const int32_t pitch = std::max(1, int32_t(grid->row_height) + spacing);
    return std::max(0, grid->visible_height() + spacing) / pitch;
}
