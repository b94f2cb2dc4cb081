#include "ui/app/toolkit_start_values.h"

#include "ui/wm/grid.h"
#include "ui/wm/text_edit.h"

void set_toolkit_start_values()
{
    wm_wheel_factor = APP_GRID_WHEEL_FACTOR;
    wm_grid_default_row_limit = APP_GRID_ROW_LIMIT;
}

void apply_on_screen_keyboard_setting(int32_t force)
{
    if (force == 1)
        wm_no_physical_keyboard = 1;
}
