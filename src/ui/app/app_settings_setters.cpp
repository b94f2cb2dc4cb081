// The write side of the settings the preferences change during play: each
// setter keeps the value in its global, writes its key to app.cfg at once and
// reports a failed write, keeping the new value in force.

#include <cstdio>

#include "platform/kelm_string.h"
#include "platform/message_boxes.h"
#include "platform/utility_functions.h"
#include "ui/app/app_framework.h"
#include "platform/startup_settings.h"
#include "ui/app/app_settings.h"
#include "ui/app/app_startup.h"
#include "ui/app/screen_areas.h"
#include "ui/wm/menu.h"

namespace {

// The key written, or its error box shown; the box's text names the setter.
bool write_setting(const char* key, int32_t value, const char* failure)
{
    if (set_app_setting_int(key, value))
        return true;
    if (failure)
        error_msgbox(failure);
    return false;
}

// The five the preferences call only for changed values.
bool store_and_write(int32_t* global, int32_t value, const char* key, const char* failure)
{
    *global = value;
    return write_setting(key, value, failure);
}

}  // namespace

bool APP_FRAMEWORK::set_font_size_modifier(int32_t modifier)
{
    if (modifier == gs_font_size_modifier)
        return true;
    gs_font_size_modifier = modifier;
    return write_setting("FONT_SIZE_MODIFIER", modifier, nullptr);
}

bool APP_FRAMEWORK::set_window_size(int32_t size, int32_t user_width, int32_t user_height)
{
    if (size == gs_window_size && user_width == gs_window_udf_width && user_height == gs_window_udf_height)
        return true;
    // Written in this order; a failed write is not reported, the window
    // still changes.
    bool written = write_setting("WINDOW_SIZE", size, nullptr);
    written = write_setting("WINDOW_SIZE_UDF_WIDTH", user_width, nullptr) && written;
    written = write_setting("WINDOW_SIZE_UDF_HEIGHT", user_height, nullptr) && written;
    gs_window_size = size;
    gs_window_udf_width = user_width;
    gs_window_udf_height = user_height;
    if (!open_graphics())
        fatal_error_exit("APP_FRAMEWORK::set_window_size - unable to open graphics");
    layout_screen_areas();
    load_background_image(true);
    return written;
}

bool APP_FRAMEWORK::set_full_screen(uint8_t on)
{
    if (on != gs_full_screen) {
        gs_full_screen = on;
        if (!open_graphics())
            fatal_error_exit("APP_FRAMEWORK::set_full_screen - unable to open graphics");
        if (!write_setting("FULL_SCREEN", on ? 1 : 0,
                           "APP_FRAMEWORK::set_full_screen - unable to write full screen to app.cfg config file"))
            return false;
        layout_screen_areas();
    }
    load_background_image(true);
    return true;
}

bool APP_FRAMEWORK::set_height_unit(int32_t unit)
{
    if (unit == height_unit)
        return true;
    // Every height text of an unknown unit would show an error box.
    if (unit < 0 || unit > 3) {
        error_msgbox("APP_FRAMEWORK::set_height_unit - invalid height unit");
        return false;
    }
    return store_and_write(&height_unit, unit, "HEIGHT_UNIT",
                           "APP_FRAMEWORK::set_height_unit - unable to write height unit to app.cfg config file");
}

bool APP_FRAMEWORK::set_weight_unit(int32_t unit)
{
    if (unit == weight_unit)
        return true;
    if (unit < 0 || unit > 2) {
        error_msgbox("APP_FRAMEWORK::set_weight_unit - invalid weight unit");
        return false;
    }
    return store_and_write(&weight_unit, unit, "WEIGHT_UNIT",
                           "APP_FRAMEWORK::set_weight_unit - unable to write weight unit to app.cfg config file");
}

bool APP_FRAMEWORK::set_field_delimiter(const KELM_STRING* delimiter)
{
    if (delimiter == &gs_csv_delimiter)
        return true;
    gs_csv_delimiter.set(delimiter ? delimiter->c_str() : "");
    gs_startup_settings.csv_delimiter = gs_csv_delimiter.length() == 1 ? gs_csv_delimiter.c_str()[0] : ',';
    if (set_app_setting("csv_delimiter", gs_csv_delimiter.c_str()))
        return true;
    error_msgbox("APP_FRAMEWORK::set_field_delimiter - unable to write field delimiter to app.cfg config file");
    return false;
}

bool APP_FRAMEWORK::set_menu_mode(int32_t mode)
{
    if (mode == gs_menu_mode)
        return true;
    gs_menu_mode = mode;
    wm_menu_mode = mode;
    return write_setting("MENU_MODE", mode,
                         "APP_FRAMEWORK::set_menu_mode - unable to write menu mode to app.cfg config file");
}

bool APP_FRAMEWORK::set_handle_team_files_after_import(int32_t mode)
{
    return store_and_write(&gs_handle_team_files_after_import, mode, "handle_team_files_after_import",
                           "APP_FRAMEWORK::set_handle_team_files_after_import - unable to write "
                           "handle_team_files_after_import to app.cfg config file");
}

bool APP_FRAMEWORK::set_facegen_angle(int32_t code)
{
    return store_and_write(&gs_facegen_angle, code, "facegen_angle",
                           "APP_FRAMEWORK::set_facegen_angle - unable to write facegen_angle to app.cfg config file");
}

bool APP_FRAMEWORK::set_facegen_zoom(int32_t code)
{
    return store_and_write(&gs_facegen_zoom, code, "facegen_zoom",
                           "APP_FRAMEWORK::set_facegen_zoom - unable to write facegen_zoom to app.cfg config file");
}

bool APP_FRAMEWORK::set_facegen_pp_zoom(int32_t code)
{
    return store_and_write(
        &gs_facegen_pp_zoom, code, "facegen_pp_zoom",
        "APP_FRAMEWORK::set_facegen_pp_zoom - unable to write facegen_pp_zoom to app.cfg config file");
}

bool APP_FRAMEWORK::set_search_mode(int32_t mode)
{
    return store_and_write(
        &gs_picture_search_mode, mode, "picture_search_mode",
        "APP_FRAMEWORK::set_search_mode - unable to write picture_search_mode to app.cfg config file");
}
