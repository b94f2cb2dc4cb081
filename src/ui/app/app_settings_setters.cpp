// The write side of the settings the preferences change during play: each
// setter keeps the value in its global, writes its key to app.cfg at once and
// reports a failed write, keeping the new value in force.

#include <cstdio>

#include "platform/kelm_string.h"
#include "platform/local_user.h"
#include "platform/log_file.h"
#include "platform/profiler.h"
#include "platform/message_boxes.h"
#include "platform/utility_functions.h"
#include "ui/app/app_framework.h"
#include "platform/startup_settings.h"
#include "ui/app/app_settings.h"
#include "ui/app/app_startup.h"
#include "ui/app/screen_areas.h"
#include "ui/app/screen_ports.h"
#include "ui/app/usage_tracker.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/menu.h"

namespace {

// The key written, or its error box shown; the box's text names the setter.
bool write_setting(const char* key, int32_t value, const char* failure)
{
    if (set_app_setting_int(key, value))
        return true;
    // A null failure text means that the caller tells of the failure through its return value
    // alone.
    if (failure)
        error_msgbox(failure);
    return false;
}

// The five the preferences call only for changed values.
bool store_and_write(int32_t* global, int32_t value, const char* key, const char* failure)
{
    *global = value;
    // The global is set before the write, so a failed write returns false with the new value
    // already in use.
    return write_setting(key, value, failure);
}

}  // namespace

bool APP_FRAMEWORK::set_font_size_modifier(int32_t modifier)
{
    // An unchanged modifier does not touch app.cfg. A changed one is only stored here: no skin is
    // reloaded, and load_current_skin reads the key when it next runs, taking anything outside 0
    // to 2 as 0.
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
    // The write stands before "&& written" so that it runs even after an earlier one failed. With
    // the operands swapped, a failed WINDOW_SIZE would skip both user sizes.
    written = write_setting("WINDOW_SIZE_UDF_WIDTH", user_width, nullptr) && written;
    written = write_setting("WINDOW_SIZE_UDF_HEIGHT", user_height, nullptr) && written;
    gs_window_size = size;
    gs_window_udf_width = user_width;
    gs_window_udf_height = user_height;
    if (!open_graphics())
        fatal_error_exit("APP_FRAMEWORK::set_window_size - unable to open graphics");
    layout_screen_areas();
    load_background_image(true);
    // False here means that at least one key was not stored; the window has its new size all the
    // same.
    return written;
}

bool APP_FRAMEWORK::set_full_screen(uint8_t on)
{
    // An unchanged mode opens no graphics and writes no key, but the background image is still
    // loaded again below.
    if (on != gs_full_screen) {
        gs_full_screen = on;
        // The graphics are opened before FULL_SCREEN is written, so a mode that cannot be opened
        // reaches fatal_error_exit with the old value still in app.cfg. set_window_size works the
        // other way round and writes first.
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
    // Reached only by a changed unit from 0 to 3; -1 or 4 was refused above with the global and
    // app.cfg unchanged.
    return store_and_write(&height_unit, unit, "HEIGHT_UNIT",
                           "APP_FRAMEWORK::set_height_unit - unable to write height unit to app.cfg config file");
}

bool APP_FRAMEWORK::set_weight_unit(int32_t unit)
{
    if (unit == weight_unit)
        return true;
    // Three units, 0 to 2, one fewer than for heights.
    if (unit < 0 || unit > 2) {
        error_msgbox("APP_FRAMEWORK::set_weight_unit - invalid weight unit");
        return false;
    }
    return store_and_write(&weight_unit, unit, "WEIGHT_UNIT",
                           "APP_FRAMEWORK::set_weight_unit - unable to write weight unit to app.cfg config file");
}

bool APP_FRAMEWORK::set_field_delimiter(const KELM_STRING* delimiter)
{
    // Compares addresses, not texts: the global passed to itself would be set from its own
    // characters. Another string with an equal text is stored and written again.
    if (delimiter == &gs_csv_delimiter)
        return true;
    gs_csv_delimiter.set(delimiter ? delimiter->c_str() : "");
    // The exports take one character, so any text of another length gives them a comma. With ";"
    // they use ';'; with "||" they use ',' while gs_csv_delimiter and app.cfg still hold "||".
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
    // The mode is held in two globals, but only gs_menu_mode is compared above. Both must be set
    // together, or a later call with the same mode would return early and leave this one behind.
    wm_menu_mode = mode;
    return write_setting("MENU_MODE", mode,
                         "APP_FRAMEWORK::set_menu_mode - unable to write menu mode to app.cfg config file");
}

bool APP_FRAMEWORK::set_handle_team_files_after_import(int32_t mode)
{
    // The global is a reference, so its address is that of the field in gs_startup_settings and
    // the record changes too. There is no test for an equal or invalid mode: each call writes the
    // key.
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
    // Held apart from facegen_zoom under a key of its own; setting one leaves the other as it was.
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

namespace {

// A flag's key written "1" or "0".
bool write_flag(const char* key, bool on) { return set_app_setting_int(key, on ? 1 : 0); }

// Returns false in every case, so a setter can show the box and leave in one statement, before it
// has changed anything.
bool refuse(const char* failure)
{
    error_msgbox(failure);
    return false;
}

}  // namespace

bool APP_FRAMEWORK::set_performance_profiler(int32_t mode)
{
    // The range is tested before the value is compared or stored, so 3 or -1 gets the box and
    // never reaches the global.
    if (mode < 0 || mode > 2)
        return refuse("APP_FRAMEWORK::set_performance_profiler - invalid mode");
    if (mode == performance_profiler_mode)
        return true;
    return store_and_write(&performance_profiler_mode, mode, "performance_profiler",
                           "PREFERENCES_DIALOG::action_changes - unable to write performance_profiler mode to app.cfg "
                           "config file");
}

bool APP_FRAMEWORK::set_facegen_disabled(bool disabled)
{
    if (disabled == gs_facegen_off)
        return true;
    gs_facegen_off = disabled;
    // The key is stored in the negative: 1 turns facegen off, 0 leaves it on.
    return write_setting("disable_facegen", disabled ? 1 : 0,
                         "PREFERENCES_DIALOG::action_changes - unable to write facegen mode to app.cfg config file");
}

bool APP_FRAMEWORK::set_help_dialog_mode(int32_t mode)
{
    if (mode != 0 && mode != 1)
        return refuse("APP_FRAMEWORK::set_help_dialog_mode - invalid mode");
    // The range test above makes the narrowing to 16 bits lossless. An unchanged mode is not
    // filtered out and is written again.
    gs_startup_settings.help_dialog_mode = int16_t(mode);
    return write_setting("help_dialog_mode", mode,
                         "PREFERENCES_DIALOG::action_changes - unable to write help_dialog_mode to app.cfg config file");
}

bool APP_FRAMEWORK::set_online_mode(int32_t mode)
{
    if (mode < 0 || mode > 2)
        return refuse("APP_FRAMEWORK::set_online_mode - invalid mode");
    gs_startup_settings.online_mode = int16_t(mode);
    return write_setting("online_mode", mode,
                         "PREFERENCES_DIALOG::action_changes - unable to write online_mode to app.cfg config file");
}

bool APP_FRAMEWORK::set_trace_mode(bool on)
{
    if (on == gs_trace_mode)
        return true;
    gs_trace_mode = on;
    // The channel is switched before the key is written, so tracing follows the new value even
    // when the write fails. Such a failure shows no box and is only returned.
    set_trace_channel_enabled(gs_trace_stream, on);
    return write_flag("trace_mode", on);
}

bool APP_FRAMEWORK::set_ftp_trace_mode(bool on)
{
    if (on == gs_ftp_trace_mode)
        return true;
    gs_ftp_trace_mode = on;
    set_trace_channel_enabled(gs_ftp_trace_stream, on);
    return write_flag("ftp_trace_mode", on);
}

bool news_from_server_setting()
{
    int32_t on = 1;
    // A missing key counts as on. A stored 0 gives false; 1 or any other number gives true.
    return !get_app_setting_int("load_news_from_server", &on) || on != 0;
}

bool APP_FRAMEWORK::set_news_from_server(bool on)
{
    // No global holds this flag, so the comparison reads app.cfg. Turning it on while the key is
    // missing returns true without writing anything.
    if (on == news_from_server_setting())
        return true;
    const bool written = write_flag("load_news_from_server", on);
    // The error mark is reset even if the flag was not stored, because this call stands left of
    // "&&". The result is true only when both writes succeeded.
    return set_app_setting_int("news_system_error", 0) && written;
}

bool APP_FRAMEWORK::set_usage_tracker(bool on)
{
    if (on == usage_tracking_enabled)
        return true;
    usage_tracking_enabled = on;
    const bool written = write_flag("confirmed_usage_tracker", on);
    // A changed tracker flag resets the same news_system_error key as set_news_from_server, again
    // whether or not its own write succeeded.
    return set_app_setting_int("news_system_error", 0) && written;
}

int32_t in_game_sound_choice()
{
    // Sound counts 1 and speech 2, so the choices are 0 neither, 1 sound only, 2 speech only and 3
    // both.
    return (local_user.game_sound ? 1 : 0) + (local_user.game_speech ? 2 : 0);
}

bool APP_FRAMEWORK::set_in_game_sound(int32_t choice)
{
    if (choice < 0 || choice > 3)
        return refuse("APP_FRAMEWORK::set_in_game_sound - invalid choice");
    // The reverse of in_game_sound_choice: choice 2 sets sound to 0 and speech to 1, which reads
    // back as 0 + 2. Only local_user changes; this setter does not write app.cfg.
    local_user.game_sound = (choice == 1 || choice == 3) ? 1 : 0;
    local_user.game_speech = (choice == 2 || choice == 3) ? 1 : 0;
    return true;
}

bool APP_FRAMEWORK::set_icon_bar_position(int32_t position)
{
    if (position < 0 || position > 2)
        return refuse("APP_FRAMEWORK::set_icon_bar_position - invalid position");
    if (position == local_user.icon_bar_position)
        return true;
    local_user.icon_bar_position = int16_t(position);
    // The bar moves at once: every area takes its new place.
    load_area_layout_constants();
    // Runs after the new position is stored and the layout constants are loaded again; laid out
    // earlier, the areas would be placed by the old constants.
    layout_screen_areas();
    mark_all_pages_for_update();
    return true;
}

// This and the two setters below change a flag in local_user and nothing else: no key is written,
// no page is marked for update and no result is returned.
void APP_FRAMEWORK::set_rating_bars(bool shown) { local_user.show_rating_bars = shown ? 1 : 0; }

void APP_FRAMEWORK::set_auto_play_standings(bool shown) { local_user.auto_play_display = shown ? 1 : 0; }

void APP_FRAMEWORK::set_page_selectors(bool on) { local_user.use_page_selectors = on ? 1 : 0; }
