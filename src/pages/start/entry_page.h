#pragma once
// The start screen of area 4: the panel with the main buttons, the online
// account row and its leagues, the link row and the program's version
// (laid out by entry_screen_layout.h), and the commands that continue,
// load or start a game and end the program.

#include <cstdint>
#include <string>

#include "model/newgame/preset_quick_start.h"
#include "pages/start/entry_screen_layout.h"
#include "platform/kelm_string.h"
#include "ui/framework/page_base.h"

class ENTER_TEXT_DIALOG;
class SELECT_FILE_DIALOG;
class NEWS_DIALOG;

// The bars and the content area take the screen from the start area.
void show_game_areas();

class ENTRY_PAGE : public WM_PAGE_BASE {
public:
    // Registers in the start area.
    ENTRY_PAGE();
    ~ENTRY_PAGE() override;

    void create() override;
    // While the start screen is the current area, one piece of its
    // deferred and one-time work a frame (entry_page_monitor.cpp).
    int32_t monitor() override;
    int32_t handle(WM_SCREEN_OBJECT* object, int32_t code, int32_t value) override;

    // The loaded game takes the screen: the start area gives way to the two
    // bars and the content area, which opens the page the game was saved on
    // (the manager's home page when none was stored, the database page when
    // the stored one cannot be built). The caller redraws with result 11.
    static void open_game_screens_for_request();
    // The same after a load from the load-game dialog: the dialogs close and
    // every page is marked for update once more.
    static void open_game_screens();

    // Cleared by the first build that finds the user logged in, which asks
    // for his league list.
    bool league_list_pending = true;

    // The major-league quick start (entry_preset_quick_start.cpp): the
    // league its first run builds, and the name of the game asked for
    // while a question about a damaged package waits for its answer.
    HEADLESS_NEW_GAME_OPTIONS preset_league = preset_quick_start_league();
    std::string preset_game_name;

    // The switches that slow the game down, as the debug notice names them.
    struct DEBUG_SWITCHES {
        bool trace = false;
        bool cache_templates = true;
        bool debug_templates = false;
        int32_t text_file_cache_size = 1;
        int32_t test_mode = 0;
        bool dump_commentary = false;
        bool facegen_debug = false;
    };
    // One line for each switch in force; empty in a normal run.
    static std::string debug_notice_text(const DEBUG_SWITCHES& switches);

    // ---- The per-frame work (entry_page_monitor.cpp) ----
    // The page's one-time work, each flag cleared as the monitor acts: the
    // notice of the debug switches in force, the server's news, the online
    // login and the usage question.
    KELM_STRING debug_notice;
    bool show_debug_notice = false;
    bool news_pending = false;
    bool auto_login_pending = false;
    // The stored login could not be read at start: the user is told to log
    // in again.
    bool login_lost_pending = false;
    bool ask_usage_tracking = false;
    // The news dialog while it is open; its "Close" reaches handle as
    // CODE_NEWS_CLOSED.
    NEWS_DIALOG* open_news_dialog = nullptr;
    // Fills the flags above from the switches, the server's news and
    // app.cfg; the constructor calls it.
    void note_one_time_work();
    // The answers to the news dialog (CODE_NEWS_CLOSED: a dismissed item is
    // not shown again) and to the usage question, kept in app.cfg.
    int32_t news_closed();
    int32_t usage_answered(bool agreed);
    // What the monitor's dialogs and boxes send to handle.
    enum : int32_t {
        CODE_PREFERENCES_OK = 8,
        CODE_PREFERENCES_CANCEL = 9,
        CODE_BOX_OK = 14,
        CODE_NEWS_CLOSED = 80,
        CODE_USAGE_TRACKING_YES = 81,
        CODE_USAGE_TRACKING_NO = 82,
    };
    // The data folder write check, once a run (data_folder_check.cpp): true
    // only when the data were copied and the program must restart.
    static bool check_write_permissions();

private:
    int32_t continue_game();
    // Code 88: the quick-start code in the clipboard becomes a league that
    // the monitor loads next; a failure is shown with its reason or help.
    void quick_join();
    int32_t log_out();
    // Code 6: the credits page; in test modes 1 to 3 the face test over the
    // loaded game in its place.
    int32_t open_credits();
    int32_t run_face_test_or_credits();
    int32_t apply_preferences();
    int32_t preferences_cancelled();
    int32_t load_online_league(int32_t row);
    // A league row's "Download file": the question, then the league's
    // newer files fetched into its saved game's folder.
    int32_t ask_league_download(int32_t row);
    int32_t download_league_files(int32_t row);
    int32_t load_chosen_game();
    int32_t start_new_game(bool wizard_now);
    int32_t quit_confirmed();
    // Codes 18 to 27: the name asked for, then the game copied from the
    // package (built first when there is none, or again when a damaged one
    // was to go), loaded and prepared, and the manager set up.
    int32_t ask_preset_game_name();
    int32_t start_preset_quick_start();
    int32_t rebuild_preset_package();
    int32_t make_preset_game(bool replace_damaged);
    int32_t open_preset_game(const std::string& folder_name, const char* package_failure);
    int32_t finish_preset_quick_start();
    int32_t cancel_preset_manager_set_up();
    void show_preset_error(const char* text, int32_t help_topic);
    ENTER_TEXT_DIALOG* preset_name_dialog = nullptr;
    // Codes 11 to 15 (previous_version_import.cpp): the previous version's
    // league chosen and checked, the new game named, then the league
    // copied, loaded, converted, saved and opened.
    int32_t choose_previous_version_league();
    int32_t check_previous_version_league();
    int32_t import_previous_version_league();
    int32_t open_import_help();
    SELECT_FILE_DIALOG* import_chooser = nullptr;
    ENTER_TEXT_DIALOG* import_name_dialog = nullptr;
    // The folder of the chosen world.dat, between the dialogs.
    std::string import_source_path;
    // The managers dialog of a quick-start game is open: its answers are
    // this page's to take.
    bool preset_manager_set_up = false;
};

// False for a link whose web address is not set: its button is shown
// disabled.
bool entry_command_is_answered(int32_t code);
// The address a link of the start screen opens: the forum, the official
// website and the partner from app.cfg ("forum_address",
// "website_address", "partner_address"), the online manual on the help
// host. Empty for another code or when no usable web address is set: the
// link is then shown disabled.
std::string entry_link_address(int32_t code);

// Gives the application the start page's constructor (the program calls it
// before the start-up).
void register_start_pages();
