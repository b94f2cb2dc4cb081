#pragma once
// Least version: the screens and dialogs the top bar opens whose classes are
// not built yet (the game and replay screens, the start screen, the setup,
// load, backup, restore, preferences, bookmarks and other dialogs). An
// opening is logged and recorded, nothing is shown and nothing stored is
// touched. Each class replaces its port when it is built.

#include <cstdint>
#include <string>
#include <vector>

class KELM_STRING;

struct SCREEN_PORT_OPENING {
    std::string class_name;
    int32_t mode = 0;
    std::string detail;  // what it was opened on (a file, a game), or ""
};

// Logs the opening of the class with its first parameter (and what it is
// opened on); true, as the real class's construction would be.
bool open_screen_port(const char* class_name, int32_t mode, const char* detail = nullptr);
// The openings so far, oldest first; tests clear them.
std::vector<SCREEN_PORT_OPENING>& screen_port_openings();

// The in-game browser's location: the folder and file of the newest
// browser; false (both empty) when no browser shows a file.
bool in_game_browser_location(KELM_STRING* folder, KELM_STRING* file_name);

// The shared selections the content pages read when they are built: the
// player page's selection (cleared before a player page opens from a
// link), the report the team page's report view and the league news page's
// report view show, and the league the draft page shows. Their pages are
// not built yet; the values are set by the link dispatcher.
struct PAGE_SELECTIONS {
    int32_t player_selection = 0;
    int32_t team_report = 0;
    int32_t league_report = 0;
    int32_t draft_league_id = 0;
};
extern PAGE_SELECTIONS page_selections;

// Least version: re-reads the skin's area heights and gaps with the bookmark
// toolbar's state; logs the call and counts it (the area layout reads the
// skin's constants itself until then).
void load_area_layout_constants();
int32_t area_layout_constant_loads();

class GAME;
// The game screen's game: the game the top bar started for the human, kept
// until the next one replaces it or the program ends, as GAME_PAGE will
// own it. Takes ownership (with the game's options); null frees it.
void hold_game_page_game(GAME* game);
GAME* game_page_game();

// Least version: the preferences dialog's answers as the dialog leaves them
// for the top bar (codes 65 and 66): no request, changes applied, the data
// paths unchanged.
struct PREFERENCES_DIALOG_PORT {
    bool open_settings_folder_request = false;
    bool open_data_path_folder_request = false;
    bool open_restore_request = false;
    // What action_changes and apply_data_paths give: 1 unchanged, 0
    // changed, 2 invalid.
    bool changes_applied = true;
    int32_t data_paths_result = 1;
    bool action_changes() { return changes_applied; }
    int32_t apply_data_paths() { return data_paths_result; }
};
extern PREFERENCES_DIALOG_PORT preferences_dialog_port;

// Least version: the load dialog's choice (code -11). Nothing chosen, so
// nothing is loaded and the load result says there was no game folder.
struct LOAD_GAME_DIALOG_PORT {
    bool game_loaded = false;
    bool load_selected_game();
};
extern LOAD_GAME_DIALOG_PORT load_game_dialog_port;

// The add / edit human managers dialog's edits (codes -15 and -14): the
// manager selected with the names typed for him, the managers marked as
// edited with the password typed for each, and whether anything changed.
struct ADD_MANAGER_DIALOG_EDIT {
    int32_t manager_id = 0;
    std::string password;  // as typed; never logged
};
struct ADD_MANAGER_DIALOG_PORT {
    int32_t selected_manager_id = 0;
    std::string first_name;
    std::string last_name;
    std::vector<ADD_MANAGER_DIALOG_EDIT> edits;
    bool changes_recorded = false;
    void clear() { *this = ADD_MANAGER_DIALOG_PORT(); }
};
extern ADD_MANAGER_DIALOG_PORT add_manager_dialog_port;
