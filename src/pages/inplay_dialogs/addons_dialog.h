#pragma once
// "ADD-ONS CENTRAL": the add-on catalogue with each add-on's state, the
// selected add-on's details and the add-on servers. The servers' lists are
// fetched when it opens; an add-on is downloaded, installed and its folder
// or pages opened from its row. The catalogue, its transfers and the
// installation live in the model and the online layer; this dialog only
// shows them and hands each button to one of their operations.

#include <cstdint>

#include "model/addons/addon_catalogue.h"
#include "ui/framework/dialog_base.h"

class DATABASE;
class ENTER_TEXT_DIALOG;
class WM_GRID;

constexpr int32_t ADDONS_DIALOG_ID = 1029;

enum ADDONS_DIALOG_CODE : int32_t {
    ADDONS_CODE_ADD_SERVER = 1,
    ADDONS_CODE_RELOAD = 2,
    ADDONS_CODE_SAVE_SERVER = 3,
    ADDONS_CODE_CANCEL_SERVER = 4,
    ADDONS_CODE_CLOSE = 5,
    ADDONS_CODE_OPEN_DOWNLOADS = 6,
    ADDONS_CODE_OPEN_TARGET = 7,  // + the add-on's index
    ADDONS_CODE_HELP = 99,
    ADDONS_CODE_DOWNLOAD = 5000,
    ADDONS_CODE_INSTALL = 10000,
    ADDONS_CODE_SELECT = 15000,
    ADDONS_CODE_FORUM = 20000,
    ADDONS_CODE_BROWSER_DOWNLOAD = 25000,
    ADDONS_CODE_REMOVE_SERVER = 30000,
    ADDONS_CODE_SERVER_SITE = 35000,
    ADDONS_CODE_RANGE = 5000,  // the width of each indexed range
};

// The add-on's target as the details name it ("Team logos folder", ...).
const char* addon_target_text(const ADDON_FILE& file);

class ADDONS_DIALOG final : public DIALOG_BASE {
public:
    // Reads the catalogue; load_on_open fetches the servers' lists at the
    // first frame.
    explicit ADDONS_DIALOG(DATABASE* game, bool load_on_open = true);
    ~ADDONS_DIALOG() override;

    int32_t monitor() override;
    bool setup();
    static int32_t handle_callback(WM_SCREEN_OBJECT* widget, void* user_data, int32_t code);
    int32_t handle(int32_t code);

    ADDON_CATALOGUE catalogue;
    int32_t selected = -1;
    bool reload_requested = true;
    bool rebuild_requested = false;
    WM_GRID* add_on_grid = nullptr;
    WM_GRID* details_grid = nullptr;
    WM_GRID* server_grid = nullptr;
    WM_SCREEN_OBJECT* disclaimer = nullptr;
    ENTER_TEXT_DIALOG* server_box = nullptr;

private:
    void remove_widgets();
    void build_add_on_grid(int32_t top, int32_t width, int32_t height);
    void build_details_grid(int32_t left, int32_t top, int32_t width, int32_t height);
    void build_server_grid(int32_t left, int32_t top, int32_t width, int32_t height);
    void open_server_box();
    void show_box(const char* title, const char* text);
    ADDON_FILE* file_at(int32_t index);
};

bool open_addons_dialog();
// Registers the dialog's opener ("ADDONS_DIALOG").
void register_addons_dialog();
