#pragma once
// The dialogs and screens the framework opens by name, and the answers of
// the dialogs the top bar opens whose classes are not built yet, as the
// dialogs leave them for the top bar's commands
// (upper_area_page_commands.cpp).
//
// A class that is built replaces its port by registering its opener under
// its class name at start-up; the framework asks for the opener by that
// name and never includes the class:
//
//   register_screen_opener("FTP_INFO_DIALOG", [](int32_t commissioner, const char*) {
//       return open_ftp_info_dialog(commissioner != 0);
//   });

#include <cstdint>
#include <string>
#include <vector>

struct SCREEN_PORT_OPENING {
    std::string class_name;
    int32_t mode = 0;
    std::string detail;  // what it was opened on (a file, a game), or ""
};

// How a built class opens: its first parameter (the mode) and what it is
// opened on (null when nothing); false when it could not.
using SCREEN_OPENER = bool (*)(int32_t mode, const char* detail);
// Registers the class's opener, replacing the one before it; the other
// classes' openers stay. A null opener takes the class back to its port.
void register_screen_opener(const char* class_name, SCREEN_OPENER opener);
// The class's opener; null while it has none.
SCREEN_OPENER registered_screen_opener(const char* class_name);

// Least version: the screens and dialogs opened by name whose classes are
// not built yet (the start screen, the setup, backup, restore, preferences,
// bookmarks and other dialogs). The request is logged with its first
// parameter (and what it is opened on) and false given, as nothing opens;
// nothing is shown and nothing stored is touched. A class with an opener
// opens through it and gives its opener's answer. Either way the request
// is recorded.
bool open_screen_port(const char* class_name, int32_t mode, const char* detail = nullptr);
// The openings so far, oldest first; tests clear them.
std::vector<SCREEN_PORT_OPENING>& screen_port_openings();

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
// with or without the commissioner's form (its mode 1 or 0); without an
// opener the top bar records the opening instead.
constexpr const char* FTP_INFO_DIALOG_CLASS = "FTP_INFO_DIALOG";

// The commissioner's general-manager request dialog: the top bar's check
// asks its opener (mode 0) to fetch the next pending request and open when
// one names a user. Without an opener the check does nothing.
constexpr const char* GM_REQUEST_DIALOG_CLASS = "GM_REQUEST_DIALOG";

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
// the two bottom buttons, which report (button, the code as user data, 0)
// to the opener's callback, and the screen area of the opener's page: the
// dialog lies over it, so that its buttons' codes reach that page. The dialog's class lives with the setup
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
    int32_t owner_area = 2;  // the content area
};
using ADD_MANAGER_DIALOG_OPENER = bool (*)(const ADD_MANAGER_DIALOG_REQUEST& request);
void set_add_manager_dialog_opener(ADD_MANAGER_DIALOG_OPENER opener);
// Opens the registered dialog; false (nothing shown, the opening logged)
// without one.
bool open_add_manager_dialog(const ADD_MANAGER_DIALOG_REQUEST& request);
