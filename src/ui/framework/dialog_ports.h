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

// The league's online options dialog, which the top bar opens on request
// (with or without the commissioner's form); unset, the top bar records the
// opening instead.
struct FTP_INFO_DIALOG_PORT {
    bool (*open_dialog)(bool commissioner) = nullptr;
};
extern FTP_INFO_DIALOG_PORT ftp_info_dialog_port;

// The commissioner's general-manager request dialog: the top bar's check
// asks it to fetch the next pending request and open when one names a user.
// Unset, the check does nothing.
struct GM_REQUEST_DIALOG_PORT {
    bool (*open_if_pending)() = nullptr;
};
extern GM_REQUEST_DIALOG_PORT gm_request_dialog_port;

// What the add / edit human managers dialog leaves for its opener's OK
// (the top bar's codes -15 and -14): the manager selected with the names
// typed for him, the managers still to be confirmed with the password each
// chose, and whether anything changed. The dialog fills it as OK is
// pressed; the top bar applies and clears it.
struct ADD_MANAGER_DIALOG_EDIT {
    int32_t manager_id = 0;
    std::string password;  // as typed and confirmed; never logged
};
struct ADD_MANAGER_DIALOG_ANSWERS {
    int32_t selected_manager_id = 0;
    std::string first_name;
    std::string last_name;
    std::vector<ADD_MANAGER_DIALOG_EDIT> edits;
    bool changes_recorded = false;
    void clear() { *this = ADD_MANAGER_DIALOG_ANSWERS(); }
};
extern ADD_MANAGER_DIALOG_ANSWERS add_manager_dialog_answers;

// How an opener asks for the managers dialog: the game it edits, set-up
// mode (the first manager of a game, who cannot be cancelled), the title,
// and the two bottom buttons, which report (button, the code as user data,
// 0) to the opener's callback. The dialog's class lives with the setup
// dialogs, which register its opener at start-up.
struct ADD_MANAGER_DIALOG_REQUEST {
    class DATABASE* database = nullptr;
    bool setup_mode = false;
    const char* title = "";
    const char* ok_caption = "OK";
    int32_t ok_code = 0;
    const char* cancel_caption = "Cancel";
    int32_t cancel_code = 0;
    int32_t (*callback)(class WM_SCREEN_OBJECT* button, void* user_data, int32_t code) = nullptr;
};
using ADD_MANAGER_DIALOG_OPENER = bool (*)(const ADD_MANAGER_DIALOG_REQUEST& request);
void set_add_manager_dialog_opener(ADD_MANAGER_DIALOG_OPENER opener);
// Opens the registered dialog; false (nothing shown, the opening logged)
// without one.
bool open_add_manager_dialog(const ADD_MANAGER_DIALOG_REQUEST& request);
