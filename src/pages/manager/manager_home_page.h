#pragma once
// MANAGER_HOME_PAGE: the current human manager's home, page id 5, the page
// a loaded game opens on. Its views: the manager's home (status text and
// tasks), his options, and for a commissioner of an online league the
// commissioner's home. The page is rebuilt from the model every time it is
// shown; only the view and the user id live in its link.

#include <cstdint>
#include <memory>
#include <string>

#include "platform/folder.h"
#include "platform/image.h"
#include "platform/ptrarray.h"
#include "ui/forms/option_grid.h"
#include "ui/wm/rect.h"
#include "ui/framework/page_base.h"
#include "ui/framework/page_factory.h"
#include "ui/framework/panel_frame.h"

class DATA_DEVICE;
class HUMAN_MANAGER;

// The views; the id is also the tab's id and the page's help value.
enum MANAGER_HOME_VIEW : int32_t {
    MANAGER_HOME_VIEW_HOME = 1,
    MANAGER_HOME_VIEW_OPTIONS = 2,
    MANAGER_HOME_VIEW_COMMISSIONER = 3,
};

// The codes the page's widgets send to handle_page.
enum MANAGER_HOME_CODE : int32_t {
    MANAGER_HOME_CODE_TAB = 1,  // the frame: a tab was chosen
    // The manager's password: the login box, its prompts and their buttons.
    MANAGER_HOME_CODE_PASSWORD_LOGIN = 19,
    MANAGER_HOME_CODE_SET_PASSWORD = 20,
    MANAGER_HOME_CODE_VACATION = 21,
    MANAGER_HOME_CODE_RESIGN = 22,
    MANAGER_HOME_CODE_NEW_PASSWORD_OK = 23,
    MANAGER_HOME_CODE_PASSWORD_CANCEL = 24,
    MANAGER_HOME_CODE_OLD_PASSWORD_OK = 25,
    // The league's main commissioner password and the commissioner mode.
    MANAGER_HOME_CODE_NEW_COMMISH_PASSWORD_OK = 26,
    MANAGER_HOME_CODE_COMMISH_PASSWORD_CANCEL = 27,
    MANAGER_HOME_CODE_OLD_COMMISH_PASSWORD_OK = 28,
    MANAGER_HOME_CODE_SET_COMMISH_PASSWORD = 29,
    MANAGER_HOME_CODE_COMMISSIONER_MODE = 30,
    MANAGER_HOME_CODE_COMMISSIONER_MODE_OK = 31,
    MANAGER_HOME_CODE_COMMISSIONER_MODE_CANCEL = 32,
    // The game setup behind the main password, and today's game.
    MANAGER_HOME_CODE_GAME_SETUP = 226,
    MANAGER_HOME_CODE_GAME_SETUP_OK = 227,
    MANAGER_HOME_CODE_GAME_SETUP_CANCEL = 228,
    MANAGER_HOME_CODE_PLAY_GAME = 229,
    // The commissioner's home: the view beside its links.
    MANAGER_HOME_CODE_SHOW_TEAM_EXPORTS = 238,
    MANAGER_HOME_CODE_SHOW_DFA_REPORT = 240,
    MANAGER_HOME_CODE_SHOW_AUTOMATOR = 241,
    MANAGER_HOME_CODE_RELOAD_TEAM_EXPORTS = 243,
    MANAGER_HOME_CODE_SHOW_ROSTER_VIOLATIONS = 296,
    MANAGER_HOME_CODE_RELEASE_PLAYER = 281,  // the value is the player
    // The callback's codes: "Import all teams" and the download dialogs.
    MANAGER_HOME_CODE_IMPORT_ALL_TEAMS = 242,
    MANAGER_HOME_CODE_FTP_DOWNLOAD_START = 535,
    MANAGER_HOME_CODE_FTP_DOWNLOAD_CANCEL = 536,
    MANAGER_HOME_CODE_FTP_DOWNLOAD_HELP = 543,
    MANAGER_HOME_CODE_SERVICE_DOWNLOAD_CLOSE = 555,
    // The Automator's run, and the report and league-file dialogs.
    MANAGER_HOME_CODE_EXECUTE = 262,
    MANAGER_HOME_CODE_REPORTS_CENTER = 239,
    MANAGER_HOME_CODE_REPORTS_SETTINGS = 276,
    MANAGER_HOME_CODE_REPORTS_SAVE_SETTINGS = 277,
    MANAGER_HOME_CODE_REPORTS_SETTINGS_CANCEL = 278,
    MANAGER_HOME_CODE_REPORTS_CREATE = 531,
    MANAGER_HOME_CODE_REPORTS_CLOSE = 541,
    MANAGER_HOME_CODE_REPORTS_PAGE = 542,
    MANAGER_HOME_CODE_LEAGUE_FILE_SETTINGS = 270,
    MANAGER_HOME_CODE_LEAGUE_FILE_CENTER = 271,
    MANAGER_HOME_CODE_LEAGUE_FILES_CREATE = 272,
    MANAGER_HOME_CODE_LEAGUE_FILES_SAVE_SETTINGS = 273,
    MANAGER_HOME_CODE_LEAGUE_FILES_SETTINGS_CANCEL = 274,
    MANAGER_HOME_CODE_LEAGUE_FILES_CLOSE = 275,
    MANAGER_HOME_CODE_SERVICE_UPLOAD_CLOSE = 550,
    MANAGER_HOME_CODE_SERVICE_UPLOAD_HELP = 551,
    // The options view's "Picture" menu, its question and file choosers
    // (manager_home_pictures.cpp); the value of 45, 46 and 54 is the beard
    // style, the hair colour or the facial type.
    MANAGER_HOME_CODE_SAME_PICTURE = 40,
    MANAGER_HOME_CODE_NEW_PICTURE = 41,
    MANAGER_HOME_CODE_BASEBALL_CARDS = 43,
    MANAGER_HOME_CODE_BEARD = 45,
    MANAGER_HOME_CODE_HAIR_COLOUR = 46,
    MANAGER_HOME_CODE_SHOW_FACE_INFO = 47,
    MANAGER_HOME_CODE_CARDS_HELP = 48,
    MANAGER_HOME_CODE_CARDS_CLOSED = 49,
    MANAGER_HOME_CODE_NEW_PICTURE_YES = 50,
    MANAGER_HOME_CODE_NEW_PICTURE_NO = 51,
    MANAGER_HOME_CODE_FACIAL_TYPE = 54,
    MANAGER_HOME_CODE_IMPORT_FACE_FILE = 55,
    MANAGER_HOME_CODE_FACE_FILE_CHOSEN = 56,
    MANAGER_HOME_CODE_FACE_FILE_CANCEL = 57,
    MANAGER_HOME_CODE_FACE_FILE_HELP = 58,
    MANAGER_HOME_CODE_IMPORT_PHOTO = 59,
    MANAGER_HOME_CODE_PHOTO_CHOSEN = 64,
    MANAGER_HOME_CODE_PHOTO_CANCEL = 65,
    MANAGER_HOME_CODE_PHOTO_HELP = 66,
    MANAGER_HOME_CODE_RELOAD_PICTURE = 67,
    // The result e-mails by hand: the date dialog and its two buttons.
    MANAGER_HOME_CODE_SEND_SIM_EMAILS = 285,
    MANAGER_HOME_CODE_SIM_EMAILS_DATE_OK = 286,
    MANAGER_HOME_CODE_SIM_EMAILS_DATE_CANCEL = 287,
    // The manager's team file to the online league.
    MANAGER_HOME_CODE_EXPORT_TEAM_VIA_FTP = 288,
    MANAGER_HOME_CODE_EXPORT_TEAM = 294,
    // The global links the page answers itself.
    MANAGER_HOME_CODE_ADVANCE_DAY = -1008,
    MANAGER_HOME_CODE_NEWS_VIEW = -1009,  // the value is the news page's view
    // The online league's buttons.
    MANAGER_HOME_CODE_CHECK_LEAGUE_FILES = 290,
    // " + Create a Note": a new note of his, opened in the notes view.
    MANAGER_HOME_CODE_CREATE_NOTE = 560,
    // The "x" of a public note: the note's index in its author's list is
    // the code less the first; the value is the author.
    MANAGER_HOME_CODE_DELETE_NOTE_FIRST = 400000,
    MANAGER_HOME_CODE_DELETE_NOTE_LAST = 599999,
    // Ranges whose code carries an id: less the first, a game or a team.
    MANAGER_HOME_CODE_BOX_SCORE_FIRST = 600000,
    MANAGER_HOME_CODE_BOX_SCORE_LAST = 799999,
    MANAGER_HOME_CODE_GAME_LOG_FIRST = 800000,
    MANAGER_HOME_CODE_GAME_LOG_LAST = 999999,
    MANAGER_HOME_CODE_TEAM_HOME_FIRST = 1000,
    MANAGER_HOME_CODE_TEAM_HOME_LAST = 8998,
    MANAGER_HOME_CODE_IMPORT_TEAM_FIRST = 10000,
    MANAGER_HOME_CODE_IMPORT_TEAM_LAST = 18998,
    MANAGER_HOME_CODE_TEAM_WAIVERS_FIRST = 20000,
    MANAGER_HOME_CODE_TEAM_WAIVERS_LAST = 28998,
    MANAGER_HOME_CODE_HELP_FIRST = 20000000,
    MANAGER_HOME_CODE_HELP_LAST = 29999999,
};

// The commissioner home's views beside its links.
enum MANAGER_HOME_COMMISH_VIEW : int32_t {
    COMMISH_VIEW_DFA_REPORT = 1,
    COMMISH_VIEW_AUTOMATOR = 2,
    COMMISH_VIEW_TEAM_EXPORTS = 3,
    COMMISH_VIEW_ROSTER_VIOLATIONS = 4,
};

// Set after an Automator run: the next home page made from code (or built)
// opens the commissioner's home once, whatever view its caller asked for.
extern bool open_commissioner_home_next;

// The team-file download the commissioner opened last (null: none open).
extern class TEAM_FILES_DOWNLOAD_DIALOG* commissioner_download_dialog;
// The report, league-file and service upload dialogs he opened last; each
// dialog's later buttons act on it.
extern class FTP_UPLOAD_DIALOG* commissioner_report_dialog;
extern class LEAGUE_FILES_UPLOAD_DIALOG* commissioner_league_files_dialog;
extern class SKARVET_UPLOAD_DIALOG* commissioner_service_upload_dialog;

// The log of the last Automator run, shown in the panel until the next.
extern std::string automator_log;

// The hour of the local clock the Automator's greeting follows (tests
// set their own).
extern int32_t (*commissioner_local_hour)();

// True for the codes of the manager's picture commands.
bool is_manager_picture_code(int32_t code);

// The view a stored or asked-for value opens: 2 and 3 as they are, any
// other value the manager's home.
int32_t manager_home_view_of(int32_t value);

class MANAGER_HOME_PAGE : public PAGE_BASE {
public:
    // From code: the view to open.
    explicit MANAGER_HOME_PAGE(int32_t shown_view);
    // From a stored link (the page factory): user id and view. A link that
    // ends early opens the manager's home without a box.
    explicit MANAGER_HOME_PAGE(DATA_DEVICE* link);
    ~MANAGER_HOME_PAGE() override;

    // The shared rebuild request rebuilds the page; F1 opens the help of
    // the shown view.
    int32_t monitor() override;
    // A tab click opens the page on that tab's view; a note's "x" deletes
    // the note when the manager may.
    int32_t handle_page(WM_SCREEN_OBJECT* object, int32_t code, int32_t value) override;
    // The user id and the view; a view that could not be written is told
    // and the link not taken as saved.
    bool write_to_page_link(PAGE_LINK* link) override;
    void create_page() override;
    // The commissioner's tools that open dialogs ("Import all teams"),
    // called with the page as the user data.
    static int32_t handle_callback(WM_SCREEN_OBJECT* sender, void* page, int32_t code);
    // The buttons of the report, league-file and service upload dialogs,
    // acting on the dialog of the kind opened last; 4 closes it.
    static int32_t upload_dialog_answer(WM_SCREEN_OBJECT* sender, void* dialog, int32_t code);
    // The download dialogs' buttons: whether the dialog goes.
    static int32_t download_dialog_answer(WM_SCREEN_OBJECT* sender, void* dialog, int32_t code);

    // The manager's home view: status text and tasks.
    void create_manager_home();
    void create_task_list();
    // The manager's options view (manager_options_view.cpp): a toolbar and
    // two grids of his options.
    void create_manager_options();
    // The commissioner's home (manager_commissioner_view.cpp): his links
    // and the view commish_view names beside them.
    void create_commissioner_home();
    // The Automator's log: kept for the program's run and shown in the
    // panel's log box, scrolled to its top.
    void show_automator_log(const std::string& text);

    int32_t user_id = -1;
    int32_t view = MANAGER_HOME_VIEW_HOME;
    int32_t news_view = 0;
    uint8_t is_commissioner = 0;
    uint8_t service_hosted = 0;
    int32_t commish_view = 0;
    PTRARRAY work_list;  // not owned
    FOLDER folder;
    // The manager whose face is in the portrait (-1 none); a rebuild for
    // the same manager keeps the picture.
    IMAGE portrait;
    int32_t portrait_manager_id = -1;
    int32_t portrait_loads = 0;  // how often the face was loaded

    // What the last build made; the frame belongs to the screen and reads
    // its tabs from here.
    PANEL_FRAME* frame = nullptr;
    class WM_GRID* status_grid = nullptr;  // the status column
    class WM_GRID* task_grid = nullptr;    // the task column
    PANEL_TAB tabs[3] = {};
    int32_t tab_count = 0;

    // The password prompt shown, from its opening to its answer; its
    // buttons' codes tell which prompt it is.
    class ENTER_TEXT_DIALOG* password_dialog = nullptr;
    int32_t password_ok_code = 0;
    // The options view's two grids (profile, control) of the last build.
    std::unique_ptr<OPTION_GRID> option_grids[2];
    // The commissioner's home of the last build: the links, a report and
    // the Automator panel's settings.
    class WM_GRID* commish_links = nullptr;
    class WM_GRID* commish_report = nullptr;
    std::unique_ptr<OPTION_GRID> automator_grid;
    std::string automator_greeting_shown;
    class TEXT_BOX_BASE* automator_log_box = nullptr;
    // The picture's file choosers while one is open.
    class SELECT_FILE_DIALOG* face_file_chooser = nullptr;
    class SELECT_FILE_DIALOG* photo_chooser = nullptr;

private:
    void reload_portrait(HUMAN_MANAGER* manager);
    int32_t delete_note(int32_t index, int32_t author_id);
    int32_t create_note();
    // The commands (manager_home_commands.cpp).
    int32_t handle_range_command(int32_t code, int32_t value);
    // A control of the options' grids answered; false for any other object.
    bool answer_option_control(WM_SCREEN_OBJECT* object, int32_t* result);
    void build_options_toolbar(const struct MANAGER_OPTIONS_FORM& form);
    void build_picture_menu(const HUMAN_MANAGER& manager);
    int32_t run_picture_command(int32_t code, int32_t value);
    bool change_beard(HUMAN_MANAGER& manager, int32_t style);
    int32_t make_new_picture(HUMAN_MANAGER& manager, bool answered);
    int32_t open_face_file_chooser();
    int32_t open_photo_chooser();
    int32_t import_chosen_face_file(HUMAN_MANAGER& manager);
    int32_t import_chosen_photo(HUMAN_MANAGER& manager);
    bool answer_automator_control(WM_SCREEN_OBJECT* object, int32_t* result);
    void build_commissioner_links(const WM_RECT& rect);
    void build_automator_panel(const WM_RECT& rect);
    void build_dfa_report(const WM_RECT& rect);
    void build_roster_violations(const WM_RECT& rect);
    void build_team_exports(const WM_RECT& rect);
    int32_t import_all_teams();
    // The report, league-file and service upload dialogs
    // (manager_upload_dialogs.cpp): opened from the page, answered through
    // the kind's pointer.
    int32_t open_report_dialog(bool settings);
    int32_t open_league_files_dialog(bool settings);
    // The Automator's run (manager_automator_run.cpp): the day fields as
    // typed, the run, the log shown.
    int32_t execute();
    int32_t open_sim_emails_date();
    int32_t send_sim_emails_from_chosen_date();
    void build_automator_log(const WM_RECT& rect);
    int32_t open_navigation_target(int32_t code, int32_t value);
    int32_t handle_action(WM_SCREEN_OBJECT* object, int32_t code, int32_t value);
    int32_t open_game_log(int32_t game_id);
    int32_t advance_one_day();
    int32_t release_player(int32_t player_id);
    int32_t import_team(int32_t team_id);
    int32_t export_team(bool via_ftp);
    int32_t show_commish_view(int32_t shown);
    // The password prompts and their answers (manager_home_passwords.cpp).
    void ask_password(const char* title, const char* description, const char* label, int32_t ok_code,
                      int32_t cancel_code);
    // The prompt's text, the prompt closed; false when no prompt of ours
    // is the one on top.
    bool take_password(int32_t ok_code, std::string* typed);
    int32_t handle_password_command(WM_SCREEN_OBJECT* object, int32_t code, int32_t value);
    int32_t password_login(bool on);
    int32_t ask_manager_password();
    int32_t check_old_manager_password();
    int32_t store_manager_password();
    int32_t ask_commish_password();
    int32_t check_old_commish_password();
    int32_t store_commish_password();
    int32_t commissioner_mode(bool on);
    int32_t commissioner_mode_after_password();
    int32_t apply_commissioner_mode(bool on, int32_t route);
    int32_t open_game_setup();
    int32_t game_setup_after_password();
    void close_password_dialog();
    void build_create_note_button(int32_t status_height);
    bool build_frame();
    // False when the title could not be set for a manager without a team:
    // the page then shows no view.
    bool build_title(HUMAN_MANAGER* manager);
};

// The registration of the manager's home with the page factory.
void register_manager_home_page();
