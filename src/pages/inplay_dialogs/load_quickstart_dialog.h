#pragma once
// LOAD_QUICKSTART_DIALOG, "LOAD QUICKSTART GAME": the quick-start packages
// above, a name for the new game and the chosen package's description
// below. "Create Game" makes the league folder from the package, saves and
// closes the open game, loads the new one without the package's managers
// and opens the managers dialog in set-up mode; its OK hands the new
// manager his team and password, and the next frame switches to the
// game's screens on the manager's home page.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/folder.h"
#include "platform/kelm_string.h"
#include "ui/framework/dialog_base.h"

class TEXT_BOX_BASE;
class WM_GRID;
class WM_TEXT_EDIT;

constexpr int32_t LOAD_QUICKSTART_DIALOG_ID = 1017;

enum LOAD_QUICKSTART_CODE : int32_t {
    LOAD_QUICKSTART_CODE_CREATE = -1,
    LOAD_QUICKSTART_CODE_CANCEL = -2,
    LOAD_QUICKSTART_CODE_NAME = -3,
    LOAD_QUICKSTART_CODE_BOX_OK = -105,
    LOAD_QUICKSTART_CODE_MANAGER_CANCEL = 0,
    LOAD_QUICKSTART_CODE_MANAGER_OK = 5,
};

// What the monitor gives after the switch to the game's screens.
constexpr int32_t LOAD_QUICKSTART_GAME_OPENED = 11;

class LOAD_QUICKSTART_DIALOG : public DIALOG_BASE {
public:
    LOAD_QUICKSTART_DIALOG();
    ~LOAD_QUICKSTART_DIALOG() override;

    int32_t monitor() override;
    void scan_entries();
    bool setup();
    static int32_t handle_callback(WM_SCREEN_OBJECT* sender, void* dialog, int32_t code);
    // The managers dialog's buttons: its user data is the code.
    static int32_t manager_dialog_callback(WM_SCREEN_OBJECT* sender, void* user_data, int32_t code);

    // Creates the game from the selected package (code -1): a box says why
    // when it could not, and the dialog stays.
    int32_t create_game();
    // The managers dialog's OK: the new manager takes his team and password.
    int32_t set_up_manager();

    FOLDER quickstart_folder;
    bool folder_found = false;
    KELM_STRING new_game_name;
    std::string description;
    std::vector<std::string> entries;
    int32_t selected_entry = -1;
    bool rebuild_requested = false;
    bool go_to_game = false;
    bool selection_changed = false;
    bool ready = false;
    int32_t laid_out_height = 0;  // the client height the grids were laid out in
    WM_GRID* list_grid = nullptr;  // owned through the children
    WM_GRID* form_grid = nullptr;  // owned through the children
    WM_TEXT_EDIT* name_edit = nullptr;
    TEXT_BOX_BASE* description_view = nullptr;  // owned through the children

private:
    int32_t handle(int32_t code, WM_SCREEN_OBJECT* sender);
    void build_list(int32_t width, int32_t height);
    void build_form(int32_t top, int32_t width, int32_t height);
    void select_entry(int32_t index);
    void update_create_button();
    void show_error(const char* text, int32_t help_topic);
    bool open_manager_dialog();
    void open_game_screens();
};

// The dialog the managers dialog's answers go to: the open one.
extern LOAD_QUICKSTART_DIALOG* open_load_quickstart_dialog_instance;

// Opens the dialog over the content area, or over the start screen when no
// game is shown.
bool open_load_quickstart_dialog();
void register_quickstart_dialogs();
