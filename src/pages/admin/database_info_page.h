#pragma once
// The database information page: the loaded game's record counts, the
// folders and data files it uses, for developers and tracers how the
// players' pictures are sourced, and how long the user has played. It is
// also the fallback content page when a stored start page cannot be built.

#include <cstdint>
#include <string>

#include "platform/calendar_date.h"
#include "platform/kelm_string.h"
#include "ui/framework/page_base.h"
#include "ui/framework/page_factory.h"

class DATABASE;
class EDIT_PROFILE_DIALOG;
class ENTER_MULTI_TEXT_DIALOG;
class ENTER_TEXT_DIALOG;
class PANEL_FRAME;
class SELECT_FILE_DIALOG;
class WM_GRID;
class WM_MENU;
class WM_SCRIPT;

// The action codes of the "..." buttons beside the custom folders.
enum : int32_t {
    DATABASE_INFO_CHOOSE_LOGOS_FOLDER = 64,
    DATABASE_INFO_CHOOSE_JERSEYS_FOLDER = 65,
    DATABASE_INFO_CHOOSE_BALLCAPS_FOLDER = 66,
    DATABASE_INFO_CHOOSE_PHOTOS_FOLDER = 67,
    DATABASE_INFO_CHOOSE_DATABASE_FOLDER = 68,
    // The folder chooser's "Select" of each kind, its help and its cancel.
    DATABASE_INFO_SELECT_DATABASE_FOLDER = 69,
    DATABASE_INFO_SELECT_PHOTOS_FOLDER = 70,
    DATABASE_INFO_SELECT_LOGOS_FOLDER = 71,
    DATABASE_INFO_SELECT_JERSEYS_FOLDER = 72,
    DATABASE_INFO_SELECT_BALLCAPS_FOLDER = 73,
    DATABASE_INFO_FOLDER_CHOOSER_HELP = 74,
    DATABASE_INFO_FOLDER_CHOOSER_CANCEL = 75,
};

// The Tools menu's commands and the answers of their dialogs.
enum : int32_t {
    DATABASE_INFO_MAKE_MANUAL = 12,
    DATABASE_INFO_PURGE_OK = 32,
    DATABASE_INFO_PURGE_CANCEL = 33,
    DATABASE_INFO_PURGE = 34,
    DATABASE_INFO_REPLACE_NAMES = 35,
    DATABASE_INFO_REPLACE_NAMES_OK = 36,
    DATABASE_INFO_REPLACE_NAMES_DONE = 37,
    DATABASE_INFO_RELOAD_WORLD = 38,
    DATABASE_INFO_RELOAD_WORLD_ASK = 39,
    DATABASE_INFO_RELOAD_WORLD_ADD = 40,
    DATABASE_INFO_RELOAD_WORLD_UPDATE = 41,
    DATABASE_INFO_RELOAD_WORLD_DONE = 42,
    DATABASE_INFO_DUMP_ACCESS = 43,
    DATABASE_INFO_DUMP_MYSQL = 44,
    DATABASE_INFO_DUMP_CSV = 45,
    // The same after the commissioner password was entered.
    DATABASE_INFO_DUMP_ACCESS_UNLOCKED = 46,
    DATABASE_INFO_DUMP_MYSQL_UNLOCKED = 47,
    DATABASE_INFO_DUMP_CSV_UNLOCKED = 48,
    DATABASE_INFO_CONFIGURE_ACCESS = 49,
    DATABASE_INFO_CONFIGURE_ACCESS_UNLOCKED = 50,
    DATABASE_INFO_CONFIGURE_MYSQL = 51,
    DATABASE_INFO_CONFIGURE_MYSQL_UNLOCKED = 52,
    DATABASE_INFO_CONFIGURE_CSV = 53,
    DATABASE_INFO_CONFIGURE_CSV_UNLOCKED = 54,
    DATABASE_INFO_PASSWORD_CANCEL = 55,
    // The export straight into a MySQL database, after the password, and
    // the answers of its connection dialog.
    DATABASE_INFO_EXPORT_MYSQL = 56,
    DATABASE_INFO_EXPORT_MYSQL_UNLOCKED = 57,
    DATABASE_INFO_PASSWORD_HELP = 58,
    DATABASE_INFO_MYSQL_CONNECTION_OK = 59,
    DATABASE_INFO_MYSQL_CONNECTION_CANCEL = 60,
    DATABASE_INFO_OPEN_IMPORT_EXPORT_FOLDER = 61,
    DATABASE_INFO_OPEN_STORYLINES = 26,  // developer tools only
    // The storyline engine's tests, developer tools only.
    DATABASE_INFO_STORYLINES_COMPLETE = 13,
    DATABASE_INFO_STORYLINES_START = 14,
    DATABASE_INFO_STORYLINES_PROCEED = 15,
    DATABASE_INFO_STORYLINES_LIST = 16,
    // The data-file tools, most of them developer tools only.
    DATABASE_INFO_BUILD_HISTORICAL_DATABASE = 5,
    DATABASE_INFO_BUILD_MOBILE_HISTORICAL_DATABASE = 63,
    DATABASE_INFO_BUILD_HISTORICAL_LINEUPS = 30,
    DATABASE_INFO_BUILD_HISTORICAL_TRANSACTIONS = 31,
    DATABASE_INFO_EXPORT_ROSTER_EDITOR = 6,
    DATABASE_INFO_IMPORT_ROSTER_EDITOR = 7,
    DATABASE_INFO_IMPORT_ROSTER_EDITOR_OK = 8,
    DATABASE_INFO_IMPORT_ROSTER_EDITOR_CANCEL = 9,
    DATABASE_INFO_IMPORT_PROJECTIONS = 18,
    DATABASE_INFO_IMPORT_MINOR_LEAGUE_STATS = 62,
    DATABASE_INFO_EXPORT_MOBILE_DATABASE = 29,
    DATABASE_INFO_EXPORT_MODEL_LEAGUE_SCRIPT = 10,
    // The two tools that run on a scratch copy of the game, and the answers
    // of their questions.
    DATABASE_INFO_EXPORT_HISTORICAL_MODEL_SCRIPT = 11,
    DATABASE_INFO_CREATE_DEFAULT_MODIFIERS = 17,
    DATABASE_INFO_HISTORICAL_MODEL_SCRIPT_OK = 80,
    DATABASE_INFO_DEFAULT_MODIFIERS_OK = 81,
    DATABASE_INFO_SCRATCH_TOOL_CANCEL = 82,
    // The storylines import, for every user, and its chooser's answers.
    DATABASE_INFO_IMPORT_STORYLINES = 22,
    DATABASE_INFO_IMPORT_STORYLINES_SELECT = 23,
    DATABASE_INFO_IMPORT_STORYLINES_CANCEL = 24,
    DATABASE_INFO_IMPORT_STORYLINES_HELP = 25,
    // The speech test (developer tools only) and its dialogs' answers.
    DATABASE_INFO_TEST_SPEECH = 27,
    DATABASE_INFO_TEST_SPEECH_OK = 76,
    DATABASE_INFO_TEST_SPEECH_DONE = 77,
    DATABASE_INFO_PICTURE_PREVIEW = 78,
    DATABASE_INFO_FULL_PICTURE_PREVIEW = 79,
};

// The Tools menu is offered for a loaded game, in an online league only to
// a manager with commissioner rights.
bool database_info_tools_allowed(const DATABASE* database);
// The dumps are locked in an online league whose commissioner password is
// set and was not entered in this run.
bool database_info_commands_locked(const DATABASE* database);
// The purge goes ahead only on the word itself, in any case.
bool database_info_is_purge_word(const char* entered);

// The title and text of the box after a MySQL export: the engine's
// could-not-connect flag and its counts of successful and failed statements.
struct DATABASE_INFO_MYSQL_OUTCOME {
    const char* title = "";
    std::string text;
};
DATABASE_INFO_MYSQL_OUTCOME database_info_mysql_outcome(bool could_not_connect, int32_t succeeded, int32_t failed);

// The box of a storyline test without its trace log: what the test (code
// 13 to 16) found, by its count.
std::string database_info_storyline_test_text(int32_t code, int32_t count);

// "Since <date>, you started DUVA <n> times and played [H hours, ][M
// minutes, ]S seconds[ (timer paused due to inactivity)]"; a negative total
// counts as none.
std::string database_info_play_time_text(const CALENDAR_DATE& first_start, uint32_t starts, int64_t total_seconds,
                                         bool idle);

// The note of the information view on where an injury table (injuries.txt,
// off_field_injuries.txt) is read from: the game folder, else the custom
// database folder, else the installed database folder.
std::string database_info_injuries_note(const DATABASE& database, const char* file_name);

class DATABASE_INFO_PAGE : public PAGE_BASE {
public:
    DATABASE_INFO_PAGE();

    // The page has no parameters: its link is the page id alone.
    bool write_to_page_link(PAGE_LINK* link) override;
    void create_page() override;
    int32_t monitor() override;
    int32_t handle_page(WM_SCREEN_OBJECT* object, int32_t code, int32_t value) override;

    // The information grid; null until the view is made.
    const WM_GRID* get_info_grid() const { return info_grid; }
    // The label the play time is shown in; null until the view is made.
    const WM_SCRIPT* get_play_time_label() const { return play_time_label; }
    // How often the play-time text was rebuilt: it is rebuilt only when the
    // seconds or the idle flag changed.
    int32_t get_play_time_rebuilds() const { return play_time_rebuilds; }
    // The Tools menu; null when it is not offered.
    const WM_MENU* get_tools_menu() const { return tools_menu; }
    // Whether the MySQL export waits for its next step at the next poll.
    bool mysql_export_pending() const
    {
        return mysql_export_requested || mysql_settings_requested || mysql_export_ready;
    }

private:
    void update_play_time();
    void build_tools_menu(PANEL_FRAME* frame);
    void open_folder_chooser(int32_t code);
    static bool is_dump_command(int32_t code);
    int32_t handle_dump_command(int32_t code);
    void ask_commish_password(int32_t follow_up_code);
    // Whether the password dialog's entry is accepted; the entry is cleared.
    bool take_commish_password();
    void run_db_dump(int32_t code);
    void open_dump_settings(int32_t code);
    // The MySQL export's steps, one a poll, and its dialogs' answers
    // (database_info_mysql.cpp).
    void step_mysql_export();
    void open_mysql_connection_dialog();
    int32_t handle_mysql_command(int32_t code);
    void take_mysql_connection_settings();
    void run_mysql_export();
    void forget_mysql_password();
    // The data-file tools (database_info_data_tools.cpp).
    static bool is_data_tool_command(int32_t code);
    int32_t handle_data_tool(int32_t code);
    void open_storylines_chooser();
    void import_chosen_storylines();
    // The storyline engine's tests (database_info_storyline_tests.cpp).
    static bool is_storyline_test_command(int32_t code);
    int32_t run_storyline_test(int32_t code);
    // The speech test (database_info_speech.cpp).
    static bool is_speech_command(int32_t code);
    int32_t handle_speech_command(int32_t code);

    WM_GRID* info_grid = nullptr;
    WM_MENU* tools_menu = nullptr;
    // The purge's question while it is open.
    ENTER_TEXT_DIALOG* purge_dialog = nullptr;
    // The custom folder's chooser while it is open.
    SELECT_FILE_DIALOG* folder_chooser = nullptr;
    // The speech test's text entry while it is open.
    ENTER_TEXT_DIALOG* speech_dialog = nullptr;
    // The storylines file's chooser while it is open.
    SELECT_FILE_DIALOG* storylines_chooser = nullptr;
    // The commissioner password's question while it is open.
    ENTER_MULTI_TEXT_DIALOG* password_dialog = nullptr;
    // The dump settings' editor while it is open.
    EDIT_PROFILE_DIALOG* profile_editor = nullptr;
    // The MySQL connection settings' dialog while it is open.
    ENTER_MULTI_TEXT_DIALOG* connection_dialog = nullptr;
    // The MySQL export's state: it lives with the page, so a rebuilt view
    // keeps it.
    bool mysql_password_ok = false;
    bool mysql_export_requested = false;
    bool mysql_settings_requested = false;
    bool mysql_export_ready = false;
    KELM_STRING mysql_host;
    KELM_STRING mysql_port;
    KELM_STRING mysql_database;
    KELM_STRING mysql_user;
    KELM_STRING mysql_password;
    WM_SCRIPT* play_time_label = nullptr;
    int64_t shown_seconds = -1;
    bool shown_idle = false;
    int32_t play_time_rebuilds = 0;
};

// Gives the page factory the page's builders for its id.
void register_database_info_page();
