// duva_new_game: creates a fictional game, starts it, plays the days asked
// and saves it, with no window; on request it then writes the game's whole
// report set. It reads the game data where the program installs it (the
// user folder's custom data), installing it there first as the program's
// first run does, and writes only that data, the program's settings files
// and the new game's folder below the saved games. Exit 0 with the folder
// and a summary on stdout, 1 when the game is refused or fails (the reason
// on stderr; a game whose day loop stopped is saved as it stands that day
// and summarised too), 2 for bad options.
#include <csignal>
#include <cstdio>
#include <new>
#include <string>

#include "model/database/database.h"
#include "model/database/report_styles.h"
#include "model/database/saved_games.h"
#include "model/newgame/headless_new_game.h"
#include "model/newgame/random_logos.h"
#include "model/world/real_time_day.h"
#include "platform/folder.h"
#include "platform/font.h"
#include "platform/option_list.h"
#include "platform/startup_settings.h"
#include "platform/sys/message_box.h"
#include "platform/txt_file_cache.h"
#include "reports/report_services.h"
#include "reports/reports_set.h"
#include "ui/app/app_helpers.h"
#include "ui/app/app_settings.h"
#include "ui/app/app_startup.h"
#include "ui/app/basic_game_data.h"
#include "ui/app/data_packages.h"
#include "ui/wm/skin.h"

namespace {

// Nobody is there to answer: the box goes to stderr and is taken as read.
int answer_on_stderr(const char* title, const char* text)
{
    std::fprintf(stderr, "duva_new_game: %s: %s\n", title ? title : "", text ? text : "");
    return MESSAGE_BOX_ANSWER_OK;
}

// The program's settings folder with its app.cfg, where the first-run
// install keeps its stamps.
bool register_preferences(std::string* error)
{
    FOLDER prefs;
    if (!prefs.set_to_macro("$USERDATA", true, nullptr, true) || !prefs.enter_sub_folder("config", true)) {
        *error = "no settings folder";
        return false;
    }
    add_path_macro("$MYPREFDATA", &prefs);
    if (!prefs.file_exists("app.cfg") && !create_default_app_settings(&prefs)) {
        *error = std::string("app.cfg cannot be written in ") + prefs.path;
        return false;
    }
    return true;
}

// The game data as the program's first run installs it, from the
// installation's default data (beside the program, or in the build tree
// beside this tool).
bool install_game_data(const FOLDER& custom, std::string* error)
{
    FOLDER names(custom);
    if (names.enter_sub_folder("database", false) && names.file_exists("names.txt"))
        return true;
    FOLDER source;
    if (!open_default_data_folder(&source)) {
        *error = "no default_data folder beside the program to install the game data from";
        return false;
    }
    std::fprintf(stderr, "duva_new_game: installing the game data into %s\n", custom.path);
    if (!install_basic_game_data(&source, &custom, false)) {
        *error = std::string("the game data could not be installed into ") + custom.path;
        return false;
    }
    return true;
}

// The program's folders: custom data and user data in the user's documents
// folder, the saved games below it, the game data installed there.
bool register_folders(std::string* error)
{
    FOLDER app;
    if (!app.set_to_macro("$APP", false, nullptr, true)) {
        *error = "no program folder";
        return false;
    }
    add_path_macro("$MYAPP", &app);
    set_base_folder(nullptr, APP_USER_SUB_FOLDER);
    if (!register_preferences(error))
        return false;
    FOLDER user;
    if (!user.set_to_macro("$USERPREFS", true, nullptr, true)) {
        *error = "no user folder";
        return false;
    }
    add_path_macro("$MYCUSTDATA", &user);
    add_path_macro("$MYAPPDATA", &user);
    add_path_macro("$MYUSERDATA", &user);
    if (!install_game_data(user, error))
        return false;
    FOLDER saved_games(user);
    if (!saved_games.enter_sub_folder("saved_games", true)) {
        *error = std::string("no saved-games folder in ") + user.path;
        return false;
    }
    add_path_macro("$SAVEDGAMES", &saved_games);
    return true;
}

// The fonts the logos are lettered in, found by name as the program finds
// them: the default skin's, from the user's skins or the installed ones.
bool load_logo_fonts(std::string* error)
{
    start_font_system();
    FOLDER installed_skins;
    if (find_installed_folder("skins", &installed_skins) && installed_skins.go_up())
        add_path_macro("$SKINDATA", &installed_skins);
    if (!load_skin_fonts(DEFAULT_SKIN_NAME)) {
        *error = std::string("the fonts of the skin \"") + DEFAULT_SKIN_NAME + "\" cannot be found";
        return false;
    }
    register_logo_font_lookup();
    const std::string missing = missing_logo_fonts();
    if (missing.empty())
        return true;
    *error = "the logo fonts " + missing + " are missing from the skin \"" + std::string(DEFAULT_SKIN_NAME) + "\"";
    return false;
}

// What the program registers for a game being played: the text files and
// the pages written as games are played.
bool register_game_services()
{
    gs_txt_file_cache = new (std::nothrow) TXT_FILE_CACHE(gs_startup_settings.txt_file_cache_size);
    if (!gs_txt_file_cache)
        return false;
    register_text_file_folders();
    register_report_services(REAL_TIME_SERVICES{});
    return true;
}

// Every report of every league, as the report dialog's complete set makes
// them; the number of files on success.
bool write_report_set(int32_t* files, std::string* error)
{
    // The program installs the style sheet of its skin when it loads a
    // game; this one was made here and never loaded, and has no skin but
    // the default one.
    if (!install_styles_css(current_database, DEFAULT_SKIN_NAME)) {
        *error = "the reports' style sheet cannot be installed";
        return false;
    }
    REPORTS_SET set;
    if (!REPORTS_SET::load_settings("complete", &set)) {
        *error = "the report settings cannot be read";
        return false;
    }
    set.select_all_leagues();
    for (int32_t i = 0; i < set.switches->count(); ++i)
        set.switches->set_state_at(i, 1, true);
    if (!set.create_reports(nullptr, "")) {
        *error = "the report set stopped before its end";
        return false;
    }
    *files = set.file_count;
    return true;
}

void close_game()
{
    if (current_database)
        current_database->close_database();
    delete current_database;
    delete creation_database;
    current_database = creation_database = nullptr;
    delete gs_txt_file_cache;
    gs_txt_file_cache = nullptr;
    end_saved_games_list();
    shutdown_font_system();
}

}  // namespace

int main(int argc, char** argv)
{
    HEADLESS_NEW_GAME_OPTIONS options;
    std::string error;
    if (!parse_headless_new_game_options(argc, argv, &options, &error)) {
        std::fprintf(stderr, "duva_new_game: %s\n%s", error.c_str(), headless_new_game_usage());
        return 2;
    }
    if (options.help) {
        std::fputs(headless_new_game_usage(), stdout);
        return 0;
    }
    set_message_box_answer_provider(answer_on_stderr);
    // A file-size limit makes a write fail as a full disk does, instead of
    // killing the run half-way through a save with its folder left behind.
    std::signal(SIGXFSZ, SIG_IGN);
    if (!register_folders(&error) || !load_logo_fonts(&error) || !start_saved_games_list()) {
        std::fprintf(stderr, "duva_new_game: %s\n", error.empty() ? "the saved-games list cannot be read" : error.c_str());
        close_game();
        return 1;
    }
    if (!register_game_services()) {
        std::fprintf(stderr, "duva_new_game: out of memory\n");
        close_game();
        return 1;
    }
    HEADLESS_NEW_GAME_SUMMARY summary;
    bool done = run_headless_new_game(options, &summary, &error);
    int32_t files = 0;
    if (done && options.reports)
        done = write_report_set(&files, &error);
    // A game saved is told, also when its day loop stopped or its reports
    // failed after the save.
    if (!summary.date.empty()) {
        std::printf("folder: %s\ndate: %s\nleagues: %d\nteams: %d\nplayers: %d\ngames played: %d\n",
                    summary.folder.c_str(), summary.date.c_str(), summary.leagues, summary.teams, summary.players,
                    summary.games_played);
        if (options.reports && done)
            std::printf("report files: %d\n", files);
        if (options.audit_rosters) {
            std::printf("roster audit: %d days, %zu broken rosters\n", summary.audited_days,
                        summary.roster_faults.size());
            for (const std::string& fault : summary.roster_faults)
                std::printf("roster fault: %s\n", fault.c_str());
            // The played-league check reads them: the finished season's
            // games are gone from the saved schedule by the next spring.
            for (const HEADLESS_NEW_GAME_SUMMARY::START& start : summary.starts)
                std::printf("start: %d %d %s\n", start.league_id, start.player_id, start.date.c_str());
        }
    }
    if (!done)
        std::fprintf(stderr, "duva_new_game: %s\n", error.c_str());
    close_game();
    return done ? 0 : 1;
}
