#pragma once
// The settings the preferences dialog shows, one row each: its tab, its
// caption, the items of its list with the values they stand for, the
// getter that reads the stored value and the settings operation that
// stores a chosen one. The dialog lays the rows out from the tables and
// applies them in the order of PREFERENCE_APPLY_ORDER; nothing else knows
// what a setting's items mean.

#include <cstdint>
#include <span>

class FOLDER;

enum PREFERENCES_TAB : int32_t {
    PREFERENCES_TAB_INTERFACE = 1,
    PREFERENCES_TAB_MISC = 2,
    PREFERENCES_TAB_FACEGEN = 3,
    PREFERENCES_TAB_EXPERT = 4,
    PREFERENCES_TAB_TROUBLESHOOTING = 5,
};
constexpr int32_t PREFERENCES_TAB_COUNT = 5;

// The rows, each a list box reporting its code with callback code 0.
enum PREFERENCE : int32_t {
    PREFERENCE_SKIN = 1,
    PREFERENCE_DISPLAY_MODE,
    PREFERENCE_WINDOW_SIZE,
    PREFERENCE_FONT_SIZE,
    PREFERENCE_ICON_BAR,
    PREFERENCE_MENU_MODE,
    PREFERENCE_RATING_BARS,
    PREFERENCE_LISTS_MODE,
    PREFERENCE_AUTO_PLAY,
    PREFERENCE_START_PAGE,
    PREFERENCE_HEIGHT_UNIT,
    PREFERENCE_WEIGHT_UNIT,
    PREFERENCE_SOUND,
    PREFERENCE_NEWS,
    PREFERENCE_USAGE_DATA,
    PREFERENCE_HELP,
    PREFERENCE_FACEGEN,
    PREFERENCE_FACEGEN_ANGLE,
    PREFERENCE_FACEGEN_ZOOM,
    PREFERENCE_PROFILE_ZOOM,
    PREFERENCE_SEARCH_MODE,
    PREFERENCE_TEAM_FILES,
    PREFERENCE_ONLINE,
    PREFERENCE_DELIMITER,
    PREFERENCE_PROFILER,
    PREFERENCE_TRACE,
    PREFERENCE_FTP_TRACE,
};

struct PREFERENCE_CHOICE {
    const char* text;
    int32_t value;
};

// What "Reset" does to a row: selects a value, selects the stored value
// again, or leaves the row as it is.
enum class PREFERENCE_RESET : uint8_t { STORED, VALUE, KEEP };

struct PREFERENCE_ROW {
    int32_t code = 0;
    int32_t tab = 0;
    const char* caption = nullptr;  // null: the row shows the list alone
    // The list's items; empty: the dialog makes them (the skins, the pages).
    std::span<const PREFERENCE_CHOICE> choices;
    int32_t (*get)() = nullptr;  // the stored value as an item's value
    // Stores the chosen value; null where the dialog's own step applies
    // the row (the skin, the window, the font, the starting page).
    bool (*set)(int32_t value) = nullptr;
    bool (*shown)() = nullptr;  // null: always
    PREFERENCE_RESET reset = PREFERENCE_RESET::STORED;
    int32_t reset_value = 0;
    // A button beside the list (the trace logs): its caption and code.
    const char* button = nullptr;
    int32_t button_code = 0;
};

// Every row, in the order the tabs lay them out.
std::span<const PREFERENCE_ROW> preference_rows();
const PREFERENCE_ROW* find_preference_row(int32_t code);
// The order the rows are stored in; the skin comes last, as it reloads
// what the others may have changed.
std::span<const int32_t> preference_apply_order();

// The window sizes' values: user defined and as large as the desktop.
constexpr int32_t WINDOW_SIZE_USER_DEFINED = 98;
constexpr int32_t WINDOW_SIZE_MAXIMIZED = 99;
// The typed window sides taken; others keep the old side.
constexpr int32_t USER_WIDTH_MIN = 1000;
constexpr int32_t USER_HEIGHT_MIN = 680;
constexpr int32_t USER_SIDE_MAX = 9999;
// The side typed as a decimal number when it lies in min..9999, else the
// old side.
int32_t typed_window_side(const char* text, int32_t minimum, int32_t old_side);

// The folder a path macro names; false, and nothing resolved, while the
// macro is not set (an unknown macro would end the program).
bool preferences_macro_folder(const char* macro, FOLDER* folder);
