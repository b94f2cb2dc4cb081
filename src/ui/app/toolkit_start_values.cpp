#include "ui/app/toolkit_start_values.h"

#include "ui/app/app_settings.h"
#include "ui/wm/grid.h"
#include "ui/wm/text_edit.h"
#include "ui/wm/menu.h"

void set_toolkit_start_values()
{
    wm_wheel_factor = APP_GRID_WHEEL_FACTOR;
    wm_grid_default_row_limit = APP_GRID_ROW_LIMIT;
    // Menus read the mode when they are built: 2 opens them on hovering,
    // anything else (1, or 0 "use the default") on a click.
    int32_t menu_mode = APP_DEFAULT_MENU_MODE;
    get_app_setting_int("MENU_MODE", &menu_mode);
    wm_menu_mode = menu_mode == 2 ? 2 : APP_DEFAULT_MENU_MODE;
}

void apply_on_screen_keyboard_setting(int32_t force)
{
    if (force == 1)
        wm_no_physical_keyboard = 1;
}
