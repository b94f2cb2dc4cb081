#pragma once
// ADD_MANAGER_DIALOG: the human managers of a game, a form for the selected
// one on the left (his names, his team, and for a manager not yet confirmed
// his password, typed twice into masked fields) and the list of every
// manager who is not deleted on the right; "Add manager" adds one. On the
// game being created (and in set-up mode) it edits the managers of the
// database in place; in a running game nothing reaches the game before OK:
// the managers added wait in the dialog and the names typed are kept beside
// them, OK hands them to the game and Cancel (or Esc) drops them. The
// opener's OK confirms them (the new-game start, or the top bar through
// add_manager_dialog_answers).

#include <cstdint>
#include <string>
#include <vector>

#include "platform/kelm_string.h"
#include "ui/framework/dialog_base.h"

class DATABASE;
class HUMAN_MANAGER;
class TEAM;
class WM_GRID;
class WM_LIST_BOX;
struct ADD_MANAGER_DIALOG_REQUEST;
struct NEW_MANAGER_CHOICES;

constexpr int32_t ADD_MANAGER_DIALOG_ID = 1001;

enum ADD_MANAGER_CODE : int32_t {
    ADD_MANAGER_CODE_FIRST_NAME = 1,
    ADD_MANAGER_CODE_LAST_NAME = 2,
    ADD_MANAGER_CODE_USE_PASSWORD = 3,
    ADD_MANAGER_CODE_PASSWORD = 4,
    ADD_MANAGER_CODE_CONFIRMATION = 5,
    ADD_MANAGER_CODE_COMMISSIONER = 7,
    ADD_MANAGER_CODE_ADD_PASSWORD_OK = 10,
    ADD_MANAGER_CODE_DELETE_PASSWORD_OK = 12,
    ADD_MANAGER_CODE_BOX_CLOSE = 13,
    ADD_MANAGER_CODE_ADD = 14,
    ADD_MANAGER_CODE_DELETE = 16,
    ADD_MANAGER_CODE_DELETE_YES = 17,
    ADD_MANAGER_CODE_CANNOT_BE_FIRED = 18,
    ADD_MANAGER_CODE_EMAIL = 19,
    ADD_MANAGER_CODE_GM_ONLY = 21,
    ADD_MANAGER_CODE_QUICK_START_EMAIL = 22,
    ADD_MANAGER_CODE_RETIRE_YES = 25,
    ADD_MANAGER_CODE_RETIRE_NO = 26,
    ADD_MANAGER_CODE_RETIRE = 27,
    ADD_MANAGER_CODE_RETIRE_PASSWORD_OK = 28,
    ADD_MANAGER_CODE_ADD_PASSWORD_CANCEL = -14,
    ADD_MANAGER_CODE_NATION = 40000,
    ADD_MANAGER_CODE_TEAM = 40001,
    ADD_MANAGER_CODE_BIRTH_DATE = 40002,
    // The closing button of the team assignment's boxes: the team list
    // shows his club again.
    ADD_MANAGER_CODE_TEAM_BOX_CLOSE = 20,
    // 200000 + the team id: OK of the question whether a confirmed
    // manager of the running game takes that club.
    ADD_MANAGER_CODE_ASSIGN_TEAM = 200000,
    ADD_MANAGER_CODE_ASSIGN_TEAM_LAST = 299999,
    // 300000 + the person id: an online user account for the manager (the
    // user-name entry); 400000 + the person id: the entry's OK.
    ADD_MANAGER_CODE_ONLINE_ACCOUNT = 300000,
    ADD_MANAGER_CODE_ONLINE_ACCOUNT_LAST = 399999,
    ADD_MANAGER_CODE_ONLINE_ACCOUNT_OK = 400000,
    ADD_MANAGER_CODE_ONLINE_ACCOUNT_OK_LAST = 499999,
    // 5000000 + the person id: that manager is selected. (20000 + the id
    // left every manager above id 999 out of reach.)
    ADD_MANAGER_CODE_SELECT = 5000000,
    ADD_MANAGER_CODE_SELECT_LAST = 14999999,
    // 21000 + the place among the managers waiting for OK.
    ADD_MANAGER_CODE_SELECT_WAITING = 21000,
    ADD_MANAGER_CODE_SELECT_WAITING_LAST = 21999,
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
    // The name texts become the selected manager's names; in a running
    // game they are kept for him until OK.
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

    // A running game's edits until OK: the managers added (owned until the
    // game takes them) and the names typed for any manager.
    struct TYPED_NAMES {
        HUMAN_MANAGER* manager;
        KELM_STRING first;
        KELM_STRING last;
    };
    std::vector<HUMAN_MANAGER*> waiting;
    std::vector<TYPED_NAMES> typed_names;
    bool edits_wait_for_ok() const;

private:
    int32_t handle(WM_SCREEN_OBJECT* sender, int32_t code);
    bool on_game_being_created() const;
    void select_manager(HUMAN_MANAGER* chosen);
    // The commissioner's invitation of the selected manager into the online
    // league: checks what the mail needs, then hands it to the mail program.
    bool offers_quick_start_email() const;
    void send_quick_start_email();
    void add_new_manager();
    NEW_MANAGER_CHOICES new_manager_choices() const;
    // The names shown for him: as typed, else his own.
    void names_of(const HUMAN_MANAGER* listed, KELM_STRING* first, KELM_STRING* last) const;
    std::string list_caption(const HUMAN_MANAGER* listed) const;
    void add_list_entry(WM_GRID* grid, int32_t row, const HUMAN_MANAGER* listed, int32_t code);
    bool chosen_by_waiting(const TEAM* team) const;
    // OK in a running game: the names typed and the managers waiting go to
    // the game; false (after a box) when one could not join.
    bool hand_edits_to_game();
    void choose_team(int32_t team_id);
    // A confirmed manager of the running game: the question first (or the
    // box that says why he cannot take it), then the club is his.
    void ask_team_assignment(int32_t team_id);
    void assign_team(int32_t team_id);
    // An official online league: the user who is to be the general manager
    // of the manager's club, by his user name on the service.
    void ask_online_user_name(int32_t person_id);
    void assign_online_user(int32_t person_id);
    class ENTER_TEXT_DIALOG* user_name_entry = nullptr;
    void show_plain_box(const char* title, const char* text, const char* ok_caption, int32_t ok_code,
                        const char* cancel_caption, int32_t cancel_code);
    // The action buttons: the commissioner password first when one is set
    // (not on the game being created), then the question, then the change.
    int32_t ask_for_commissioner(int32_t ok_code, int32_t cancel_code);
    bool commissioner_password_guards() const;
    int32_t check_commissioner_password(int32_t code);
    int32_t ask_question(bool retiring);
    void delete_selected();
    // An official online league frees the selected manager's club on the
    // service before he is deleted or retired: false (after a box) when
    // the user is not logged in or the service refuses.
    bool release_club_online();
    void toggle_selected_retirement();
    bool may_remove_selected() const;
    bool may_give_rights() const;
    void update_action_buttons();
    void set_flag(int32_t code, class WM_CHECK_BOX* box);
    void show_box(const char* title, const char* text, int32_t help, int32_t yes_code, int32_t no_code);
    class ENTER_TEXT_DIALOG* password_entry = nullptr;
    void build_team_list(int16_t width);
    WM_LIST_BOX* build_nation_list(int16_t width);
    class DATE_SELECTOR* build_birth_date(int16_t width);
    // The bottom OK: the answers are filled before the opener hears of it.
    static int32_t confirm_callback(WM_SCREEN_OBJECT* sender, void* dialog, int32_t code);
    WM_EVENT_CALLBACK opener_callback = nullptr;
    int32_t ok_user_data = 0;
};

// Opens the dialog for a request (the top bar's and the new-game page's);
// registered as the managers dialog's opener at start-up.
bool open_add_manager_dialog_for(const ADD_MANAGER_DIALOG_REQUEST& request);
void register_setup_dialogs();
