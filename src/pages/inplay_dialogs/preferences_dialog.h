#pragma once
// The program's settings dialog, "PREFERENCES": five tabs of the settings
// of preferences_rows.h, each a list whose items carry the stored values,
// and the troubleshooting shortcuts. Choosing changes nothing: the opener's
// OK (and a click on another tab) applies every row through its settings
// operation (action_changes), then the data folder typed
// (apply_data_paths). What it leaves for its opener (a folder to show, the
// restore dialog to open) is preferences_dialog_port's; while it is shown
// the port's two operations are its own.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/kelm_string.h"
#include "ui/framework/dialog_base.h"

class PANEL_FRAME;
class WM_BUTTON;
class WM_GRID;
class WM_LIST_BOX;
class WM_SCREEN_OBJECT;
class WM_SCRIPT;
class WM_TEXT_EDIT;

constexpr int32_t PREFERENCES_DIALOG_ID = 1020;

// The codes of the dialog's buttons and of the boxes it opens.
enum PREFERENCES_CODE : int32_t {
    PREFERENCES_CODE_LIST = 0,  // any list box: callback code 0
    PREFERENCES_CODE_SELECT_PATH = 101,
    PREFERENCES_CODE_PATH_CHOSEN = 104,
    PREFERENCES_CODE_BOX_DONE = 105,
    PREFERENCES_CODE_PATH_HELP = 106,
    PREFERENCES_CODE_WIDTH_OK = 120,
    PREFERENCES_CODE_WIDTH_CANCEL = 121,
    PREFERENCES_CODE_HEIGHT_OK = 122,
    PREFERENCES_CODE_HEIGHT_CANCEL = 123,
    PREFERENCES_CODE_TRACE_LOG = 124,
    PREFERENCES_CODE_APP_CFG_FOLDER = 125,
    PREFERENCES_CODE_APP_CFG_FOLDER_OK = 126,
    PREFERENCES_CODE_APP_CFG_FOLDER_CANCEL = 127,
    PREFERENCES_CODE_PATHS_CFG_FOLDER = 128,
    PREFERENCES_CODE_PATHS_CFG_FOLDER_OK = 129,
    PREFERENCES_CODE_PATHS_CFG_FOLDER_CANCEL = 130,
    PREFERENCES_CODE_RESTORE = 132,
    PREFERENCES_CODE_FTP_TRACE_LOG = 133,
    PREFERENCES_CODE_LOG_BOX_DONE = 134,
    PREFERENCES_CODE_RESET = 135,
    PREFERENCES_CODE_EDIT_WINDOW_SIZE = 136,
    PREFERENCES_CODE_SAVED_GAMES_FOLDER = 137,
    PREFERENCES_CODE_CUSTOM_DATA_FOLDER = 138,
    PREFERENCES_CODE_PROGRAM_FOLDER = 139,
    PREFERENCES_CODE_ABOUT = 140,
    PREFERENCES_CODE_ABOUT_DONE = 141,
};

// What apply_data_paths gives.
enum PREFERENCES_PATHS : int32_t {
    PREFERENCES_PATHS_CHANGED = 0,
    PREFERENCES_PATHS_UNCHANGED = 1,  // or paths.cfg could not be written
    PREFERENCES_PATHS_INVALID = 2,
};

class PREFERENCES_DIALOG : public DIALOG_BASE {
public:
    PREFERENCES_DIALOG(int32_t ok_code, int32_t cancel_code);
    ~PREFERENCES_DIALOG() override;

    int32_t monitor() override;
    void show(bool with_children) override;

    // Stores every row's choice in a fixed order (preference_apply_order),
    // the skin last. False when a row's list is missing or a chosen page
    // link cannot be had; the rows before it stay stored.
    bool action_changes();
    // Stores the data folder typed in paths.cfg (path_user_data and
    // path_cust_data alike) when it differs from the one read as the tabs
    // were built.
    int32_t apply_data_paths();

    // The tabs built again for the current tab, the lists showing the
    // stored settings and the working window size and font.
    void setup();
    // "Edit Window Size", with " (WxH)" while the size is user defined.
    std::string window_size_caption() const;
    static int32_t handle_callback(WM_SCREEN_OBJECT* widget, void* dialog, int32_t code);
    static int32_t list_callback(WM_LIST_BOX* list, void* dialog, int32_t code);

    // The list box of a row (preferences_rows.h), null when its tab built
    // none.
    WM_LIST_BOX* list_of(int32_t preference) const;
    // The value a row's list shows; the fallback without a list.
    int32_t chosen(int32_t preference, int32_t fallback) const;

    // The tab shown, kept for the run: a dialog opened again shows it.
    static int32_t remembered_tab;

    bool edit_width_requested = false;
    bool edit_height_requested = false;
    bool rebuild_requested = false;

    WM_SCRIPT* content = nullptr;
    PANEL_FRAME* tab_frame = nullptr;
    WM_GRID* grids[5] = {};
    static constexpr int32_t LIST_SLOTS = 32;
    WM_LIST_BOX* lists[LIST_SLOTS] = {};  // by row code
    WM_TEXT_EDIT* path_edit = nullptr;
    WM_BUTTON* window_size_button = nullptr;
    // The skin names listed, by item value.
    std::vector<std::string> skin_names;
    // The value path_user_data held as the tabs were built.
    KELM_STRING stored_user_data_path;
    int32_t window_size = 0;
    int32_t user_width = 1024;
    int32_t user_height = 768;
    int32_t font_size = 0;
    class SELECT_FILE_DIALOG* folder_chooser = nullptr;
    class ENTER_TEXT_DIALOG* side_entry = nullptr;  // the width or height asked

private:
    void build_tab_frame();
    void build_tab(int32_t tab);
    void build_expert_path_row(WM_GRID* grid);
    void build_troubleshooting_buttons(WM_GRID* grid, int32_t first_row);
    void add_list(WM_GRID* grid, int32_t column, int32_t row, int32_t code, const std::vector<int32_t>& values,
                  const std::vector<std::string>& texts, int32_t selected);
    void add_button_cell(WM_GRID* grid, int32_t column, int32_t row, const char* caption, int32_t code);
    void list_skins(std::vector<std::string>* texts, std::vector<int32_t>* values, int32_t* selected);
    void list_start_pages(std::vector<std::string>* texts, std::vector<int32_t>* values, int32_t* selected);
    void show_selected_tab();
    void reset_choices();
    void ask_window_side(bool width);
    void take_window_side(bool width, const char* text);
    void ask_open_config_folder(bool app_cfg);
    void show_box(const char* title, const char* text, int32_t help_topic, int32_t ok_code);
    void open_log(bool ftp);
    void show_about();
    void open_path_chooser();
    void take_chosen_path();
    bool apply_start_page();
    void apply_skin();
};

// Opens the dialog over the top bar (mode: its Cancel code; detail "OK n":
// its OK code), as the top bar asks for it by class name.
bool open_preferences_dialog(int32_t cancel_code, const char* detail);
void register_preferences_dialog();
