#pragma once
// SELECT_MANAGER_DIALOG, "SELECT MANAGER": the game's managers who are
// neither deleted nor retired, by last name; the one db.cfg names is
// highlighted. "Select Manager" (or a double click, or Enter) makes the
// highlighted one the active manager, after his password when he uses one
// (the commissioner password opens any), and keeps his id in db.cfg. In
// required mode (an online league just loaded) Cancel closes the game.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/kelm_string.h"
#include "ui/framework/dialog_base.h"

class DATABASE;
class ENTER_TEXT_DIALOG;
class HUMAN_MANAGER;
class WM_GRID;

constexpr int32_t SELECT_MANAGER_DIALOG_ID = 1022;
// Two clicks on one row within this time are a double click.
constexpr uint32_t SELECT_MANAGER_DOUBLE_CLICK_MS = 600;

enum SELECT_MANAGER_CODE : int32_t {
    SELECT_MANAGER_CODE_LAST_ROW = 999,  // 0 to 999: a row
    SELECT_MANAGER_CODE_SELECT = 1001,
    SELECT_MANAGER_CODE_CANCEL = 1002,
    SELECT_MANAGER_CODE_PASSWORD_OK = 1003,
    SELECT_MANAGER_CODE_PASSWORD_CANCEL = 1004,
    SELECT_MANAGER_CODE_REQUIRED_CANCEL = 1005,
    SELECT_MANAGER_CODE_HELP = 1006,
    SELECT_MANAGER_CODE_ERROR_OK = -12,
};

// What an online quick start leaves for the dialog: the manager the code
// names and the password it carried. Taken (and emptied) by the next
// dialog, which selects him and confirms itself.
struct QUICK_START_MANAGER_CHOICE {
    int32_t manager_id = -1;
    std::string password;
};
extern QUICK_START_MANAGER_CHOICE quick_start_manager_choice;

class SELECT_MANAGER_DIALOG : public DIALOG_BASE {
public:
    explicit SELECT_MANAGER_DIALOG(bool required);
    ~SELECT_MANAGER_DIALOG() override;

    int32_t monitor() override;
    bool setup();
    bool refresh();
    static int32_t handle_callback(WM_SCREEN_OBJECT* sender, void* dialog, int32_t code);
    // The manager becomes the active one; his id goes into db.cfg. A
    // commissioner tells the top bar, and in an official online league
    // takes the logged-in service account when he has none.
    void make_current(HUMAN_MANAGER* manager);

    WM_GRID* grid = nullptr;  // owned through the children
    bool refresh_requested = false;
    bool required = false;
    int32_t selected_index = -1;
    uint32_t last_click_time = 0;
    int32_t last_clicked_index = -1;
    bool store_click_time = false;
    bool confirm_requested = false;
    int32_t current_manager_id = -1;
    KELM_STRING quick_password;
    int32_t preselected_id = -1;
    std::vector<HUMAN_MANAGER*> managers;  // not owned
    int32_t rows_per_page = 1;
    HUMAN_MANAGER* pending = nullptr;      // the highlighted one
    ENTER_TEXT_DIALOG* password_entry = nullptr;

private:
    int32_t handle(int32_t code);
    int32_t select_pending();
    int32_t check_entered_password();
    void click_row(int32_t index);
    static void take_service_account(DATABASE* database, HUMAN_MANAGER* manager);
    void move_selection(int32_t index);
    bool handle_key(int32_t key);
};

// Opens the dialog over the content area (mode 1: required); false without
// an open game.
bool open_select_manager_dialog(int32_t mode);
void register_select_manager_dialog();
