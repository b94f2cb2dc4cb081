#pragma once
// The start screen's widgets as a table: one pure function of the window's
// size, the font size setting and what the screen shows (the current game,
// the online account and its leagues). The page builds its widgets from the
// table; the tests read the table without a window.

#include <cstdint>
#include <string>
#include <vector>

#include "ui/wm/rect.h"

class ONLINE_LEAGUE_INTERFACE;

// The start screen's commands: its buttons' codes and the results of the
// boxes and dialogs it opens.
enum ENTRY_CODE : int32_t {
    ENTRY_CODE_CONTINUE = 1,
    ENTRY_CODE_LOAD = 2,
    ENTRY_CODE_CUSTOM = 3,
    ENTRY_CODE_PREFERENCES = 4,
    ENTRY_CODE_FORUMS = 5,
    ENTRY_CODE_CREDITS = 6,
    ENTRY_CODE_EXIT = 7,
    ENTRY_CODE_PREFERENCES_OK = 8,
    ENTRY_CODE_PREFERENCES_CANCEL = 9,
    ENTRY_CODE_QUICKSTART = 10,
    ENTRY_CODE_IMPORT = 11,
    // The import's chooser "Confirm" and its name dialog's "Import Now".
    ENTRY_CODE_IMPORT_CHOSEN = 12,
    ENTRY_CODE_IMPORT_NOW = 13,
    ENTRY_CODE_BOX_DONE = 14,
    ENTRY_CODE_IMPORT_HELP = 15,
    ENTRY_CODE_HISTORICAL_AGAIN = 16,
    ENTRY_CODE_HISTORICAL = 17,
    ENTRY_CODE_MLB = 18,
    // The major-league quick start: its name dialog's Cancel (and the OK of
    // its boxes), its OK, the answer to rebuild a damaged package, and the
    // manager set-up's OK and Cancel.
    ENTRY_CODE_MLB_CANCEL = 19,
    ENTRY_CODE_MLB_NAME_OK = 20,
    ENTRY_CODE_MLB_REBUILD = 21,
    ENTRY_CODE_MLB_MANAGER_OK = 26,
    ENTRY_CODE_MLB_MANAGER_CANCEL = 27,
    ENTRY_CODE_MANUAL = 28,
    ENTRY_CODE_DATA_PATH_NOTED = 30,
    ENTRY_CODE_WEBSITE = 29,
    ENTRY_CODE_PARTNER = 31,
    ENTRY_CODE_LOGIN = 48,
    ENTRY_CODE_LOGOUT = 49,
    ENTRY_CODE_BROWSE = 70,
    ENTRY_CODE_BROWSER_CLOSED = 71,
    ENTRY_CODE_BROWSER_HELP = 72,
    ENTRY_CODE_DOWNLOAD_LEAGUE = 73,
    ENTRY_CODE_DOWNLOAD_CONFIRMED = 74,
    ENTRY_CODE_DOWNLOAD_CANCELLED = 75,
    ENTRY_CODE_LOAD_LEAGUE = 77,
    ENTRY_CODE_REFRESH_LEAGUES = 78,
    ENTRY_CODE_LEAGUE_WEBSITE = 79,
    ENTRY_CODE_ADDONS = 83,
    ENTRY_CODE_PROFILE = 84,
    ENTRY_CODE_PROFILE_OK = 85,
    ENTRY_CODE_PROFILE_CANCEL = 86,
    ENTRY_CODE_QUICK_JOIN = 88,
    ENTRY_CODE_LOAD_DIALOG_CLOSED = -10,
    ENTRY_CODE_LOAD_DIALOG_LOAD = -11,
};

// The start screen's help topics.
constexpr int32_t ENTRY_HELP_LOAD_FAILED = 20000000;
constexpr int32_t ENTRY_HELP_QUICK_JOIN = 30000102;
constexpr int32_t ENTRY_HELP_GAME_NAME_TAKEN = 20000020;
constexpr int32_t ENTRY_HELP_GAME_FOLDER_FAILED = 30000073;
constexpr int32_t ENTRY_HELP_DATA_PATH = 20000028;
constexpr int32_t ENTRY_HELP_LEAGUE_DOWNLOAD = 20000016;
constexpr int32_t ENTRY_HELP_FIRST = 20000000;
constexpr int32_t ENTRY_HELP_LAST = 30000103;

enum class ENTRY_WIDGET_KIND : uint8_t {
    IMAGE,        // a skin picture (style names the picture), in window pixels
    CONTAINER,    // the panel's transparent holder, in window pixels
    LABEL,        // in the panel's pixels, as the rest
    BUTTON,
    GRID,         // the online league list: four weighted columns
    CELL_LABEL,   // a cell of the grid (column, row)
    CELL_BUTTON,
};

struct ENTRY_WIDGET {
    ENTRY_WIDGET_KIND kind = ENTRY_WIDGET_KIND::LABEL;
    WM_RECT rect = {};  // width or height 0: sized to its text
    const char* style = "";
    std::string text;
    std::string tool_tip;
    int32_t code = 0;
    int32_t value = 0;  // an online league's row: its index in the list
    bool enabled = true;
    bool floats = false;  // laid over the widget under it on purpose
    int32_t column = 0;
    int32_t row = 0;
};

// An online league of the account, as its row shows it.
struct ENTRY_LEAGUE_ROW {
    std::string name;
    bool marked = false;
    int32_t user_team_count = 0;
    std::string team_name;      // his team, when he runs one
    std::string team_nickname;
    std::string role;
    bool newer_files = false;   // the server's files differ from the newest local ones
};

struct ENTRY_SCREEN_STATE {
    std::string game_name;  // the current game's; empty without one
    bool online_enabled = false;
    bool logged_in = false;
    std::string user_name;
    bool sandbox = false;
    std::vector<ENTRY_LEAGUE_ROW> leagues;
    std::string version;
    int32_t grid_row_height = 20;
    // The partner's logo is a link: without an address it is not shown.
    bool partner_link = false;
};

// The whole screen for a window of width x height, in building order.
std::vector<ENTRY_WIDGET> entry_screen_layout(int32_t width, int32_t height, int32_t font_size_modifier,
                                              const ENTRY_SCREEN_STATE& state);

// A league row's first column: "* " when marked, the name, then the user's
// teams: " (2 teams)", or " (Hawks Owls: GM)" for one.
std::string entry_league_row_text(const ENTRY_LEAGUE_ROW& league);

// The account part of the state, read from the online-league client (null:
// none); the online features switch decides whether it is asked at all.
void read_online_state(ONLINE_LEAGUE_INTERFACE* client, bool online_enabled, ENTRY_SCREEN_STATE* state);
