#pragma once
// The answers of the dialogs the top bar opens whose classes are not built
// yet, as the dialogs leave them for the top bar's commands
// (upper_area_page_commands.cpp).

#include <cstdint>
#include <string>
#include <vector>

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

// The load-game dialog lives with the pages (LOAD_GAME_DIALOG), which the
// framework does not include: the pages register how to open it on a page
// (its "Load" sends -11, its closing -10) and how to load its choice.
// Without them (the toolkit's own tests) nothing opens and game_loaded
// stands for the choice; a failed choice says there was no game folder.
class WM_PAGE_BASE;
struct LOAD_GAME_DIALOG_PORT {
    bool (*open_dialog)(WM_PAGE_BASE* page) = nullptr;
    bool (*load_choice)() = nullptr;
    bool game_loaded = false;
    // False when there is no dialog to open.
    bool open(WM_PAGE_BASE* page) { return open_dialog && open_dialog(page); }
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
