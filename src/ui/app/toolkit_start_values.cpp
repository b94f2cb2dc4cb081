#include "ui/app/toolkit_start_values.h"

#include "ui/wm/grid.h"

void set_toolkit_start_values()
{
    wm_wheel_factor = APP_GRID_WHEEL_FACTOR;
    wm_grid_default_row_limit = APP_GRID_ROW_LIMIT;
}
