#pragma once
// LOAD_GAME_DIALOG, "LOAD GAME": the saved games of saved_games.dat in two
// grids, "Favorite Saved Games" and "Other Saved Games" ("Saved Games"
// without favourites), the chosen game's league logo, description and
// backup state beside them, and five buttons: Delete, Rename, Favorites,
// Open folder and Restore from backup. "OK" (-11) and "Cancel" (-10) go to
// the page that opened it, which calls load_selected_game on OK and opens
// the restore dialog on Cancel when restore_requested is set.
//
// The list is read again from the file whenever the dialog opens, and
// written when it closes, so favourites and renames made here persist.

#include <cstdint>
#include <string>

#include "ui/framework/dialog_base.h"
#include "platform/folder.h"

class ENTER_TEXT_DIALOG;
class HYPER_TEXT;
class SAVED_GAME_FILE;
class WM_GRID;
class WM_IMAGE;
class WM_PAGE_BASE;
class WM_SCRIPT;

constexpr int32_t LOAD_GAME_DIALOG_ID = 1016;

enum LOAD_GAME_CODE : int32_t {
    LOAD_GAME_CODE_OK = -11,
    LOAD_GAME_CODE_CANCEL = -10,
    LOAD_GAME_CODE_SUB_DIALOG_CANCEL = -105,
    LOAD_GAME_CODE_RENAME_OK = 1000,
    LOAD_GAME_CODE_DELETE_YES = 1001,
    LOAD_GAME_CODE_DELETE = 1003,
    LOAD_GAME_CODE_RENAME = 1004,
    LOAD_GAME_CODE_FAVORITES = 1005,
    LOAD_GAME_CODE_OPEN_FOLDER = 1006,
    LOAD_GAME_CODE_RESTORE = 1007,
};

constexpr int32_t LOAD_GAME_HELP_TOPIC = 20000002;
constexpr int32_t LOAD_GAME_DELETE_HELP_TOPIC = 20000014;
// Two clicks on one row within this many milliseconds act as OK.
constexpr uint32_t LOAD_GAME_DOUBLE_CLICK_MS = 600;

// The backup state of a saved game, as the dialog's text shows it.
std::string saved_game_backup_text(const SAVED_GAME_FILE& game);

class LOAD_GAME_DIALOG : public DIALOG_BASE {
public:
    // The visible dialog over the list, the game loaded last chosen.
    LOAD_GAME_DIALOG();
    // Invisible: the game of that name (any case) chosen for a load at once,
    // none when no entry has the name.
    explicit LOAD_GAME_DIALOG(const char* game_name);
    ~LOAD_GAME_DIALOG() override;

    int32_t monitor() override;
    bool setup();
    bool fill_lists();
    void update_buttons();
    // Re-reads saved_games.dat (written first when asked), brings it in
    // line with the league folders, sorts and numbers it; the selection
    // follows its game by name. False when the list cannot be read.
    bool reload_saved_games_list(bool save_first);
    static int32_t handle_callback(WM_SCREEN_OBJECT* sender, void* dialog, int32_t code);

    // Loads the chosen game and makes it the current one: true when it is
    // open (at once when it is the open game). The open game is saved and
    // closed first; when it cannot be saved it stays open and nothing is
    // loaded. A chosen game that fails to load stays current, closed.
    bool load_selected_game();

    SAVED_GAME_FILE* selected_game() const;
    // The chosen game's folder name ("" without one).
    std::string chosen_folder() const;

    FOLDER saved_games_folder;
    bool folder_ready = false;
    // Set when the dialog asks its page to open the restore dialog.
    bool restore_requested = false;
    int32_t selected_id = -1;
    int32_t current_game_id = -1;
    WM_SCRIPT* other_label = nullptr;
    WM_SCRIPT* favorites_label = nullptr;
    WM_GRID* games_grid = nullptr;
    WM_GRID* favorites_grid = nullptr;
    int32_t selection_grid = 0;  // 1 favourites, 2 the others, 0 none
    WM_IMAGE* logo = nullptr;
    bool logo_loaded = false;  // the chosen game's logo is in the view
    HYPER_TEXT* info_text = nullptr;
    bool refresh_requested = false;
    bool rebuild_requested = false;
    bool no_league_folders = false;
    int16_t lists_top = 0;
    int16_t right_column_x = 0;
    uint32_t last_click_time = 0;
    int32_t last_click_code = -1;
    bool double_click = false;
    bool click_seen = false;
    ENTER_TEXT_DIALOG* rename_dialog = nullptr;

private:
    void init();
    int32_t handle(int32_t code);
    void choose_row(int32_t code);
    void ask_delete();
    void open_rename();
    int32_t rename_selected();
    void delete_selected();
    void open_selected_folder();
    bool move_selection(int32_t step);
    void add_rows(WM_GRID* grid, SAVED_GAME_FILE* game, int32_t row);
    void show_selected(SAVED_GAME_FILE* game);
    WM_GRID* make_grid(int32_t top, int32_t bottom, int32_t rows);
    WM_SCRIPT* make_caption(int32_t top, const char* text);
    void remove_lists();
};

// The open load-game dialog of the page that opened it, or null; its
// commands read the choice from it.
extern LOAD_GAME_DIALOG* load_game_dialog;

// Opens the dialog on the page and keeps it in load_game_dialog; false
// when it cannot be made.
bool open_load_game_dialog(WM_PAGE_BASE* page);
// Lets the top bar open the dialog and load its choice.
void register_load_game_dialog();
