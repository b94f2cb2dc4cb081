#pragma once
// ADD_MANAGER_DIALOG: the human managers of a game, a form for the selected
// one on the left (his names, his team, and for a manager not yet confirmed
// his password, typed twice into masked fields) and the list of every
// manager who is not deleted on the right; "Add manager" adds one. It edits
// the managers of the database it is given in place; the opener's OK
// confirms them (the new-game start, or the top bar through
// add_manager_dialog_answers).

#include <cstdint>

#include "platform/kelm_string.h"
#include "ui/framework/dialog_base.h"

class DATABASE;
class HUMAN_MANAGER;
class WM_GRID;
class WM_LIST_BOX;
struct ADD_MANAGER_DIALOG_REQUEST;

constexpr int32_t ADD_MANAGER_DIALOG_ID = 1001;

enum ADD_MANAGER_CODE : int32_t {
    ADD_MANAGER_CODE_FIRST_NAME = 1,
    ADD_MANAGER_CODE_LAST_NAME = 2,
    ADD_MANAGER_CODE_USE_PASSWORD = 3,
    ADD_MANAGER_CODE_PASSWORD = 4,
    ADD_MANAGER_CODE_CONFIRMATION = 5,
    ADD_MANAGER_CODE_ADD = 14,
    ADD_MANAGER_CODE_QUICK_START_EMAIL = 22,
    ADD_MANAGER_CODE_TEAM = 40001,
    // 20000 + the person id: that manager is selected.
    ADD_MANAGER_CODE_SELECT = 20000,
    ADD_MANAGER_CODE_SELECT_LAST = 20999,
};

class ADD_MANAGER_DIALOG : public DIALOG_BASE {
public:
    // Centred, (840 + 40 f) x (520 + 40 f) for the font size modifier f,
    // with the opener's OK (positive) and cancel (negative) buttons; their
    // user data is the opener's code. On the game being created, or in
    // set-up mode, a game without managers gets one, who is selected.
    ADD_MANAGER_DIALOG(int32_t cancel_code, int32_t cancel_user_data, bool setup_mode, DATABASE* database,
                       const char* title, const char* ok_caption, int32_t ok_user_data, int32_t ok_code,
                       const char* cancel_caption, WM_EVENT_CALLBACK opener_callback);
    ~ADD_MANAGER_DIALOG() override;

    int32_t monitor() override;
    bool setup();
    void create_manager_form();
    void refresh_manager_list();
    static int32_t handle_callback(WM_SCREEN_OBJECT* sender, void* dialog, int32_t code);

    // A new manager, named as the local user last typed, born and of the
    // nation the local user's profile remembers; not yet confirmed; added
    // to the database. Null when it cannot be made.
    HUMAN_MANAGER* make_new_manager();
    // The name texts become the selected manager's names.
    void store_names();
    // What the opener's OK takes: the names typed, and each new manager's
    // password when it is wanted, typed and confirmed alike.
    void fill_answers() const;

    HUMAN_MANAGER* manager = nullptr;  // the selection; the database owns it
    KELM_STRING first_name_text;
    KELM_STRING last_name_text;
    DATABASE* database = nullptr;      // not owned
    uint8_t changed = 0;
    uint8_t refresh_list = 0;
    uint8_t refresh_form = 0;
    uint8_t setup_mode = 0;
    WM_GRID* form_grid = nullptr;      // owned through the children
    WM_GRID* list_grid = nullptr;      // owned through the children
    WM_LIST_BOX* team_list = nullptr;  // in the form

private:
    int32_t handle(WM_SCREEN_OBJECT* sender, int32_t code);
    bool on_game_being_created() const;
    void select_manager(HUMAN_MANAGER* chosen);
    // The commissioner's invitation of the selected manager into the online
    // league: checks what the mail needs, then hands it to the mail program.
    bool offers_quick_start_email() const;
    void send_quick_start_email();
    void add_new_manager();
    void choose_team(int32_t team_id);
    void build_team_list(int16_t width);
    // The bottom OK: the answers are filled before the opener hears of it.
    static int32_t confirm_callback(WM_SCREEN_OBJECT* sender, void* dialog, int32_t code);
    WM_EVENT_CALLBACK opener_callback = nullptr;
    int32_t ok_user_data = 0;
};

// Opens the dialog for a request (the top bar's and the new-game page's);
// registered as the managers dialog's opener at start-up.
bool open_add_manager_dialog_for(const ADD_MANAGER_DIALOG_REQUEST& request);
void register_setup_dialogs();
