/*
 * Tables drive the preferences dialog: for each setting, one row ties labelled values to a getter
 * that reads the program's current state and, for most rows, a setter that changes it. A choice
 * travels as its item's value and not as its position in the list. Two orders stand side by side,
 * the row table for layout and a list of codes for storing, so a setting has to appear in both.
 * The remaining functions check what the user typed for a window side and resolve folder macros,
 * falling back to the old side or to false when the input can't be used.
 */
#include "pages/inplay_dialogs/preferences_rows.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "model/database/database.h"
#include "platform/folder.h"
#include "platform/kelm_string.h"
#include "platform/local_user.h"
#include "platform/log_file.h"
#include "platform/profiler.h"
#include "platform/startup_settings.h"
#include "platform/utility_functions.h"
#include "ui/app/app_framework.h"
#include "ui/app/app_settings.h"
#include "ui/app/app_startup.h"
#include "ui/app/usage_tracker.h"
#include "ui/framework/display_settings.h"

namespace {

using RESET = PREFERENCE_RESET;

// The items in the order the lists show them; the values are what the
// settings store.
constexpr PREFERENCE_CHOICE DISPLAY_MODES[] = {{"Windowed", 0}, {"Full Screen", 1}};
// The values are neither list positions nor sorted by size: 1600 x 900 stores 14, while the next
// item, 1680 x 1050, stores 10. Renumbering them would make a size that is already stored select
// another item. The two special entries use 99 and 98, well clear of the numbered sizes.
constexpr PREFERENCE_CHOICE WINDOW_SIZES[] = {
    {"Maximized", WINDOW_SIZE_MAXIMIZED}, {"User Defined", WINDOW_SIZE_USER_DEFINED},
    {"1024 x 768", 0},  {"1280 x 1024", 1}, {"1600 x 1200", 2}, {"1024 x 720", 3},  {"1152 x 864", 4},
    {"1280 x 720", 5},  {"1280 x 768", 6},  {"1280 x 800", 7},  {"1360 x 768", 8},  {"1440 x 900", 9},
    {"1600 x 900", 14}, {"1680 x 1050", 10}, {"1920 x 1080", 13}, {"1920 x 1200", 11}, {"2560 x 1600", 12}};
constexpr PREFERENCE_CHOICE FONT_SIZES[] = {
    {"Standard font size", 0}, {"Increased font size", 1}, {"Maximum font size", 2}};
constexpr PREFERENCE_CHOICE ICON_BARS[] = {{"Show Right", 0}, {"Show Left", 1}, {"Show at Bottom", 2}};
constexpr PREFERENCE_CHOICE MENU_MODES[] = {{"Use Default", 0}, {"Click to open", 1}, {"Auto-open", 2}};
// The first item stands for 1 and the second for 0, so position and value differ. The row's setter
// turns the bars on for 1 and off for anything else.
constexpr PREFERENCE_CHOICE RATING_BARS[] = {{"Display Bars", 1}, {"Numbers Only", 0}};
constexpr PREFERENCE_CHOICE LISTS_MODES[] = {{"Scroll bars", 0}, {"Page selectors", 1}};
constexpr PREFERENCE_CHOICE AUTO_PLAY[] = {{"Simple dialog (faster)", 0}, {"Standings/Leaderboards", 1}};
// Feet is listed second but stored as 0. The height row resets to a value and names none, so the
// default reset_value of 0 selects Feet.
constexpr PREFERENCE_CHOICE HEIGHT_UNITS[] = {{"Inches", 1}, {"Feet", 0}, {"Centimeters", 3}, {"Meters", 2}};
constexpr PREFERENCE_CHOICE WEIGHT_UNITS[] = {{"Kilograms", 0}, {"Stones", 1}, {"Pounds", 2}};
// The chosen value goes to APP_FRAMEWORK::set_in_game_sound unchanged, so in_game_sound_choice and
// this list have to agree on what 0 to 3 mean.
constexpr PREFERENCE_CHOICE SOUNDS[] = {
    {"Enabled", 1}, {"Disabled", 0}, {"Experimental text-to-speech", 2}, {"Game sound + text-to-speech", 3}};
// Shared by the news row and the usage data row. Both getters reduce their setting to 1 or 0, and
// both setters switch on for 1 alone.
constexpr PREFERENCE_CHOICE ON_OFF[] = {{"Enabled", 1}, {"Disabled", 0}};
constexpr PREFERENCE_CHOICE HELP_MODES[] = {{"Open with in-game browser", 0}, {"Open with external browser", 1}};
// The sense is inverted: 1 means off, to match gs_facegen_off in the getter and
// set_facegen_disabled in the setter.
constexpr PREFERENCE_CHOICE FACEGEN_MODES[] = {{"Enabled (more options on Game Setup page)", 0}, {"Disabled", 1}};
constexpr PREFERENCE_CHOICE ANGLES[] = {
    {"Random (realistic)", 0}, {"From the right", 1}, {"From the left", 2}, {"Straight", 3}};
// Both the FaceGen zoom and the profile picture zoom use this list, so an edit here changes two
// settings. Out is 2 and Normal is 1, against their order in the list.
constexpr PREFERENCE_CHOICE ZOOMS[] = {
    {"In (larger face)", 0}, {"Out (more jersey)", 2}, {"Normal", 1}, {"Random", 3}};
constexpr PREFERENCE_CHOICE SEARCH_MODES[] = {
    {"Search for photo first", 0}, {"Search for PhotoFit (FaceGen) file first", 1}};
constexpr PREFERENCE_CHOICE TEAM_FILES[] = {{"Do not delete or rename files after import", 0},
                                            {"Delete team export files after import", 1},
                                            {"Rename team export files after import", 2}};
// Listed from the highest value down. The setter passes 2 and 1 through and turns any other value
// into 0, which is the item that does without online features.
constexpr PREFERENCE_CHOICE ONLINE_MODES[] = {{"Use on-line features & content (update old files)", 2},
                                              {"Use on-line features & content (always download)", 1},
                                              {"Do not use on-line features & content", 0}};
constexpr PREFERENCE_CHOICE DELIMITERS[] = {{"Comma", 0}, {"Semicolon", 1}};
// The row with this list has a shown function that returns gs_developer_tools, so it is meant to
// appear only while that flag is set.
constexpr PREFERENCE_CHOICE PROFILER_MODES[] = {
    {"Disabled", 0}, {"Enabled (create file in folder 'debug')", 1}, {"Enabled (open file on shutdown)", 2}};
constexpr PREFERENCE_CHOICE TRACE_MODES[] = {
    {"Don't write DUVA debug info to file", 0}, {"Write DUVA debug info into file", 1}};
constexpr PREFERENCE_CHOICE FTP_TRACE_MODES[] = {
    {"Don't write FTP debug info to file", 0}, {"Write FTP debug info into file", 1}};

// Translates the list's number into the text the framework stores: 1 gives a semicolon, any other
// value a comma. The row's getter goes the other way by comparing with a comma, so any delimiter
// that is not a comma reads back as 1.
bool set_delimiter(int32_t value)
{
    // The string lives on the stack, so the pointer handed on below is good only until this
    // function returns.
    const KELM_STRING delimiter(value == 1 ? ";" : ",");
    return APP_FRAMEWORK::set_field_delimiter(&delimiter);
}

// Fields a row leaves out take the defaults of PREFERENCE_ROW: Reset selects the stored value
// again, and reset_value is 0. Display Mode therefore resets to 0, Windowed, while Weight Unit
// names 2, Pounds. The designated initializers must follow the order in which the struct declares
// its fields. The getters and setters are plain function pointers, so their lambdas can't capture
// anything and work on globals. The window size and font size rows have a getter but no setter.
const PREFERENCE_ROW ROWS[] = {
    {.code = PREFERENCE_SKIN, .tab = PREFERENCES_TAB_INTERFACE, .caption = "Current Skin", .choices = {}},
    {.code = PREFERENCE_DISPLAY_MODE, .tab = PREFERENCES_TAB_INTERFACE, .caption = "Display Mode",
     .choices = DISPLAY_MODES, .get = [] { return int32_t(gs_full_screen ? 1 : 0); },
     .set = [](int32_t v) { return APP_FRAMEWORK::set_full_screen(v != 0 ? 1 : 0); }, .reset = RESET::VALUE},
    {.code = PREFERENCE_WINDOW_SIZE, .tab = PREFERENCES_TAB_INTERFACE, .caption = "Window Size",
     .choices = WINDOW_SIZES, .get = [] { return gs_window_size; }, .reset = RESET::KEEP},
    {.code = PREFERENCE_FONT_SIZE, .tab = PREFERENCES_TAB_INTERFACE, .caption = "Font Size (*)",
     .choices = FONT_SIZES, .get = [] { return gs_font_size_modifier; }, .reset = RESET::KEEP},
    {.code = PREFERENCE_ICON_BAR, .tab = PREFERENCES_TAB_INTERFACE, .caption = "Icon Bar", .choices = ICON_BARS,
     .get = [] { return int32_t(local_user.icon_bar_position); }, .set = &APP_FRAMEWORK::set_icon_bar_position,
     .reset = RESET::VALUE},
    {.code = PREFERENCE_MENU_MODE, .tab = PREFERENCES_TAB_INTERFACE, .caption = "Menu Behavior (*)",
     .choices = MENU_MODES, .get = [] { return gs_menu_mode; }, .set = &APP_FRAMEWORK::set_menu_mode,
     .reset = RESET::VALUE, .reset_value = 1},
    {.code = PREFERENCE_RATING_BARS, .tab = PREFERENCES_TAB_INTERFACE, .caption = "Player Rating Bars",
     .choices = RATING_BARS, .get = [] { return int32_t(local_user.show_rating_bars ? 1 : 0); },
     .set = [](int32_t v) { APP_FRAMEWORK::set_rating_bars(v == 1); return true; }, .reset = RESET::VALUE,
     .reset_value = 1},
    {.code = PREFERENCE_LISTS_MODE, .tab = PREFERENCES_TAB_INTERFACE, .caption = "Player / Coaches Lists",
     .choices = LISTS_MODES, .get = [] { return int32_t(local_user.use_page_selectors ? 1 : 0); },
     .set = [](int32_t v) { APP_FRAMEWORK::set_page_selectors(v == 1); return true; }, .reset = RESET::VALUE,
     .reset_value = 1},
    {.code = PREFERENCE_AUTO_PLAY, .tab = PREFERENCES_TAB_INTERFACE, .caption = "Auto-play Display",
     .choices = AUTO_PLAY, .get = [] { return int32_t(local_user.auto_play_display ? 1 : 0); },
     .set = [](int32_t v) { APP_FRAMEWORK::set_auto_play_standings(v == 1); return true; },
     .reset = RESET::VALUE, .reset_value = 1},
    {.code = PREFERENCE_START_PAGE, .tab = PREFERENCES_TAB_INTERFACE,
     .caption = "Starting Page after loading a Game", .choices = {}, .reset = RESET::VALUE, .reset_value = -1},

    {.code = PREFERENCE_HEIGHT_UNIT, .tab = PREFERENCES_TAB_MISC, .caption = "Height Unit", .choices = HEIGHT_UNITS,
     .get = [] { return height_unit; }, .set = &APP_FRAMEWORK::set_height_unit, .reset = RESET::VALUE},
    {.code = PREFERENCE_WEIGHT_UNIT, .tab = PREFERENCES_TAB_MISC, .caption = "Weight Unit", .choices = WEIGHT_UNITS,
     .get = [] { return weight_unit; }, .set = &APP_FRAMEWORK::set_weight_unit, .reset = RESET::VALUE,
     .reset_value = 2},
    {.code = PREFERENCE_SOUND, .tab = PREFERENCES_TAB_MISC, .caption = "In-Game Sound", .choices = SOUNDS,
     .get = &in_game_sound_choice, .set = &APP_FRAMEWORK::set_in_game_sound, .reset = RESET::KEEP},
    {.code = PREFERENCE_NEWS, .tab = PREFERENCES_TAB_MISC, .caption = "Display Latest News from DUVA",
     .choices = ON_OFF, .get = [] { return int32_t(news_from_server_setting() ? 1 : 0); },
     .set = [](int32_t v) { return APP_FRAMEWORK::set_news_from_server(v == 1); }, .reset = RESET::KEEP},
    {.code = PREFERENCE_USAGE_DATA, .tab = PREFERENCES_TAB_MISC, .caption = "Send usage data to DUVA Developments",
     .choices = ON_OFF, .get = [] { return int32_t(usage_tracking_enabled ? 1 : 0); },
     .set = [](int32_t v) { return APP_FRAMEWORK::set_usage_tracker(v == 1); }, .reset = RESET::KEEP},
    {.code = PREFERENCE_HELP, .tab = PREFERENCES_TAB_MISC, .caption = "Help", .choices = HELP_MODES,
     .get = [] { return int32_t(gs_startup_settings.help_dialog_mode == 1 ? 1 : 0); },
     .set = [](int32_t v) { return APP_FRAMEWORK::set_help_dialog_mode(v == 1 ? 1 : 0); }},

    {.code = PREFERENCE_FACEGEN, .tab = PREFERENCES_TAB_FACEGEN, .caption = "FaceGen (*)", .choices = FACEGEN_MODES,
     .get = [] { return int32_t(gs_facegen_off ? 1 : 0); },
     .set = [](int32_t v) { return APP_FRAMEWORK::set_facegen_disabled(v != 0); }},
    {.code = PREFERENCE_FACEGEN_ANGLE, .tab = PREFERENCES_TAB_FACEGEN, .caption = "FaceGen angle", .choices = ANGLES,
     .get = [] { return gs_facegen_angle; },
     .set = [](int32_t v) { return v == gs_facegen_angle || APP_FRAMEWORK::set_facegen_angle(v); }},
    {.code = PREFERENCE_FACEGEN_ZOOM, .tab = PREFERENCES_TAB_FACEGEN, .caption = "FaceGen zoom", .choices = ZOOMS,
     .get = [] { return gs_facegen_zoom; },
     .set = [](int32_t v) { return v == gs_facegen_zoom || APP_FRAMEWORK::set_facegen_zoom(v); }},
    {.code = PREFERENCE_PROFILE_ZOOM, .tab = PREFERENCES_TAB_FACEGEN, .caption = "Profile picture zoom",
     .choices = ZOOMS, .get = [] { return gs_facegen_pp_zoom; },
     .set = [](int32_t v) { return v == gs_facegen_pp_zoom || APP_FRAMEWORK::set_facegen_pp_zoom(v); }},
    {.code = PREFERENCE_SEARCH_MODE, .tab = PREFERENCES_TAB_FACEGEN, .caption = "Picture search mode",
     .choices = SEARCH_MODES, .get = [] { return gs_picture_search_mode; },
     .set = [](int32_t v) { return v == gs_picture_search_mode || APP_FRAMEWORK::set_search_mode(v); }},

    {.code = PREFERENCE_TEAM_FILES, .tab = PREFERENCES_TAB_EXPERT, .caption = "Online Team Files",
     .choices = TEAM_FILES, .get = [] { return gs_handle_team_files_after_import; },
     .set = [](int32_t v) {
         // An unchanged value counts as success without calling the framework, because || stops at
         // the first true operand. The angle, zoom and search mode rows do the same.
         return v == gs_handle_team_files_after_import || APP_FRAMEWORK::set_handle_team_files_after_import(v);
     }},
    {.code = PREFERENCE_ONLINE, .tab = PREFERENCES_TAB_EXPERT, .caption = "Online features", .choices = ONLINE_MODES,
     .get = [] { return int32_t(gs_startup_settings.online_mode); },
     .set = [](int32_t v) { return APP_FRAMEWORK::set_online_mode(v == 2 ? 2 : v == 1 ? 1 : 0); }},
    {.code = PREFERENCE_DELIMITER, .tab = PREFERENCES_TAB_EXPERT, .caption = "Export Field Delimiter",
     .choices = DELIMITERS, .get = [] { return int32_t(gs_csv_delimiter.compare(",") == 0 ? 0 : 1); },
     .set = &set_delimiter},
    {.code = PREFERENCE_PROFILER, .tab = PREFERENCES_TAB_EXPERT, .caption = "Performance Profiler",
     .choices = PROFILER_MODES, .get = [] { return performance_profiler_mode; },
     .set = &APP_FRAMEWORK::set_performance_profiler, .shown = [] { return gs_developer_tools; }},

    {.code = PREFERENCE_TRACE, .tab = PREFERENCES_TAB_TROUBLESHOOTING, .choices = TRACE_MODES,
     .get = [] { return int32_t(gs_trace_mode ? 1 : 0); },
     .set = [](int32_t v) { return APP_FRAMEWORK::set_trace_mode(v == 1); }, .reset = RESET::KEEP,
     .button = "Open log file duva_trace.txt", .button_code = 124},
    {.code = PREFERENCE_FTP_TRACE, .tab = PREFERENCES_TAB_TROUBLESHOOTING, .choices = FTP_TRACE_MODES,
     .get = [] { return int32_t(gs_ftp_trace_mode ? 1 : 0); },
     .set = [](int32_t v) { return APP_FRAMEWORK::set_ftp_trace_mode(v == 1); }, .reset = RESET::KEEP,
     .button = "Open log file ftp_trace.txt", .button_code = 133},
};

// Holds each of the 27 codes of PREFERENCE once. Nothing ties it to ROWS at compile time, so a new
// setting must be added here as well or this order will not include it. Font size and window size
// come before the display mode.
constexpr int32_t APPLY_ORDER[] = {
    PREFERENCE_DELIMITER,    PREFERENCE_PROFILER,     PREFERENCE_FACEGEN,      PREFERENCE_HELP,
    PREFERENCE_ONLINE,       PREFERENCE_FONT_SIZE,    PREFERENCE_WINDOW_SIZE,  PREFERENCE_DISPLAY_MODE,
    PREFERENCE_HEIGHT_UNIT,  PREFERENCE_WEIGHT_UNIT,  PREFERENCE_TRACE,        PREFERENCE_FTP_TRACE,
    PREFERENCE_NEWS,         PREFERENCE_USAGE_DATA,   PREFERENCE_SOUND,        PREFERENCE_AUTO_PLAY,
    PREFERENCE_RATING_BARS,  PREFERENCE_ICON_BAR,     PREFERENCE_LISTS_MODE,   PREFERENCE_TEAM_FILES,
    PREFERENCE_FACEGEN_ANGLE, PREFERENCE_FACEGEN_ZOOM, PREFERENCE_PROFILE_ZOOM, PREFERENCE_SEARCH_MODE,
    PREFERENCE_MENU_MODE,    PREFERENCE_START_PAGE,   PREFERENCE_SKIN,
};

}  // namespace

// The span views a static array, so it stays valid for the whole run and the caller owns nothing.
std::span<const PREFERENCE_ROW> preference_rows() { return ROWS; }

// Looks a code up by walking the table from the top, which is cheap for so few rows. Codes are
// unique, so the first match is the only one.
const PREFERENCE_ROW* find_preference_row(int32_t code)
{
    for (const PREFERENCE_ROW& row : ROWS)
        if (row.code == code)
            return &row;
    // Reached for 0 and for any number outside PREFERENCE, so a caller with an unchecked code has
    // to test for null.
    return nullptr;
}

// Yields codes rather than rows; find_preference_row turns each into its row.
std::span<const int32_t> preference_apply_order() { return APPLY_ORDER; }

// Accepts a side only when the whole text is a number within minimum and USER_SIDE_MAX. With a
// minimum of 1000, "1200 " gives 1200, while "1200px", "900" and "10000" all return old_side. The
// caller gets no sign of a refusal other than the unchanged side.
int32_t typed_window_side(const char* text, int32_t minimum, int32_t old_side)
{
    // An emptied field means no change, not a side of zero.
    if (text == nullptr || *text == '\0')
        return old_side;
    // strtol sets errno on overflow but does not clear it on success, so a value left by an
    // earlier call would make a good number look bad.
    errno = 0;
    char* end = nullptr;
    // Leading white space is skipped by strtol itself, and end is left at the first character that
    // is not part of the number.
    const long value = std::strtol(text, &end, 10);
    // Trailing blanks are forgiven; anything else is no number.
    while (end && *end == ' ')
        ++end;
    // A number too long for a long is caught by errno, and text without digits by end or by the
    // range. Blanks alone convert to 0, which a minimum above zero turns away.
    if (errno != 0 || end == text || (end && *end != '\0') || value < minimum || value > USER_SIDE_MAX)
        return old_side;
    // The narrowing loses nothing, since the range test on the long has already capped the value
    // at 9999.
    return int32_t(value);
}

// True only if both pointers are given, the macro is set and the folder accepts it.
bool preferences_macro_folder(const char* macro, FOLDER* folder)
{
    // The order of the tests matters: && stops at the first failure, so set_to_macro never sees a
    // macro that path_macro_exists has not confirmed, and folder is left untouched in that case.
    return macro && folder && path_macro_exists(macro) && folder->set_to_macro(macro, false, nullptr, true);
}
