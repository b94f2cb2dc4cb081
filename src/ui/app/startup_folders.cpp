/*
 * Works out at start-up which folders the program uses and registers them as path macros that
 * later steps open by name. register_startup_folders runs the steps in a fixed order, because many
 * look up macros an earlier step added: program folder, program data, preferences and their
 * settings files, custom data, user data, saved games. A folder given by a setting wins over the
 * search for one, and a required folder that can't be opened ends in fatal_startup_error. Messages
 * gather in gs_startup_log until create_trace_channels writes them out, while
 * gs_request_install_basic_user_data carries the need for first-run data from the checks to
 * prepare_install.
 */
#include <cstdio>
#include <cstring>
#include <new>
#include <string>
#include <strings.h>

#include "model/game/engine_settings.h"
#include "platform/config_file.h"
#include "platform/debug_stream.h"
#include "platform/folder.h"
#include "platform/log_file.h"
#include "platform/sys/game_explorer.h"
#include "platform/sys/message_box.h"
#include "platform/sys/window.h"
#include "ui/app/app_framework.h"
#include "ui/app/app_settings.h"
#include "ui/app/app_startup.h"

namespace {


// Adds no line end of its own, so callers finish their text with "\n". The text stays in memory
// until create_trace_channels passes it on to the "startup" log.
void log_line(const std::string& text)
{
    gs_startup_log.append(text.c_str());
}

// Null is taken as empty text.
std::string trimmed(const char* text)
{
    std::string value(text ? text : "");
    size_t first = value.find_first_not_of(" \t\r\n");
    // Empty or blank text has no character to keep. Without this return, substr would be given
    // npos as its start and throw std::out_of_range.
    if (first == std::string::npos)
        return std::string();
    size_t last = value.find_last_not_of(" \t\r\n");
    // For " /a/b\r\n" first is 1 and last is 4, so 4 characters are kept: "/a/b".
    return value.substr(first, last - first + 1);
}

// A folder a switch or paths.cfg names: an absolute path that exists.
bool open_absolute_folder(const std::string& path, FOLDER* folder)
{
    // Relative paths are refused, so the meaning of a setting doesn't depend on the directory the
    // program was started from.
    return !path.empty() && path[0] == '/' && folder->set_path_if_exists(path.c_str());
}

// Has to run before register_saved_games_folder, which registers $USERPREFS anew; until then the
// macro still has the value the platform gave it.
void log_platform_folders()
{
    static const struct {
        const char* macro;
        const char* label;
    } folders[] = {
        {"$USERAPP", "Initial $USERAPP: "}, {"$USERDATA", "$USERDATA: "},   {"$USERPREFS", "$USERPREFS: "},
        {"$USERSAVES", "$USERSAVES: "},     {"$SYSAPP", "$SYSAPP: "},       {"$SYSDATA", "$SYSDATA: "},
        {"$SYSPREFS", "$SYSPREFS: "},
    };
    for (const auto& entry : folders) {
        FOLDER folder;
        bool found = folder.set_to_macro(entry.macro, false);
        // A macro that can't be resolved still gets its line, with nothing after the label.
        log_line(std::string(entry.label) + (found ? folder.path : "") + "\n");
    }
    // Without a display the text gathered so far goes to the console as well, including the
    // command line logged earlier. Messages added after this point aren't printed here.
    if (server_mode_no_display) {
        std::fputs(gs_startup_log.c_str(), stdout);
        std::fflush(stdout);
    }
}

// Without path_app_data: "data" beside the program, else beside its folder.
void register_app_data_folder(const FOLDER& app)
{
    FOLDER data;
    // A folder named by the switch is binding: if it can't be opened, start-up ends instead of
    // falling back to the search below.
    if (!gs_path_app_data.is_empty()) {
        if (!open_absolute_folder(gs_path_app_data.c_str(), &data)) {
            std::string message = "APP_FRAMEWORK::startup - unable to open the path_app_data folder ";
            fatal_startup_error((message + gs_path_app_data.c_str()).c_str());
        }
        log_line(std::string("Set DAZE_APP_DATA to ") + data.path +
                 " due to command line parameter path_app_data\n");
    } else {
        data = app;
        if (!data.enter_sub_folder("data", false)) {
            // Starts again from the program folder, so that go_up climbs from there whatever the
            // failed attempt left in data. With the program in /opt/game/bin, the tries are
            // /opt/game/bin/data and then /opt/game/data.
            data = app;
            if (!data.go_up() || !data.enter_sub_folder("data", false))
                fatal_startup_error("Unable to open the program data folder! Please reinstall Duvanelle Baseball.");
        }
    }
    // Both names lead to the same folder. The searches further down look up $MYAPPDATA, so this
    // must be registered before they run.
    add_path_macro("$MYAPPDATA", &data);
    add_path_macro("$APPDATA", &data);
}

void register_preference_folder(FOLDER* prefs)
{
    if (!prefs->set_to_macro("$USERDATA", true, nullptr, true))
        fatal_startup_error(
            "Unable to open or create the application data folder! Please reinstall Duvanelle Baseball.");
    // If the folder behind $USERDATA is itself called "config", in upper or lower case, it is used
    // as it is; otherwise a "config" folder is opened or created inside it. This avoids ending up
    // in config/config.
    if (strcasecmp(prefs->get_name(), "config") != 0 && !prefs->enter_sub_folder("config", true))
        fatal_startup_error(
            "Unable to open or create the application data config folder! Please reinstall Duvanelle Baseball.");
    add_path_macro("$MYPREFDATA", prefs);
}

// Files that exist are left alone, so the user's settings survive. Runs before the first reading
// of app.cfg in read_trace_settings.
void create_settings_files(const FOLDER& prefs)
{
    if (!prefs.file_exists("app.cfg") && !create_default_app_settings(&prefs))
        fatal_startup_error("Unable to create the config file /config/app.cfg in your application data folder! "
                            "Please reinstall Duvanelle Baseball.");
    if (!prefs.file_exists("engine.cfg") && !create_engine_settings_file(&prefs))
        fatal_startup_error("Unable to create the config file /config/engine.cfg in your application data "
                            "folder! Please reinstall Duvanelle Baseball.");
}

// FONT_SIZE_MODIFIER as stored (its setter compares with it; the skin loader
// reads and checks it itself); the trace modes of app.cfg add to the
// switches.
void read_trace_settings(const FOLDER& prefs)
{
    CONFIG_FILE settings(&prefs, "app.cfg", false);
    gs_font_size_modifier = 0;
    settings.get_int("FONT_SIZE_MODIFIER", &gs_font_size_modifier);
    const struct {
        const char* key;
        bool* mode;
    } modes[] = {{"trace_mode", &gs_trace_mode},
                 {"ftp_trace_mode", &gs_ftp_trace_mode},
                 {"storyline_trace_mode", &gs_sl_trace_mode}};
    for (const auto& entry : modes) {
        int32_t value = 0;
        // Only 1 has an effect, and it can only turn a mode on. With trace_mode = 0 in the file, a
        // gs_trace_mode that is already true stays true.
        if (settings.get_int(entry.key, &value) && value == 1)
            *entry.mode = true;
    }
}

// path_cust_data / path_user_data from the switch, else from paths.cfg.
bool register_configured_folder(const FOLDER& prefs, KELM_STRING* setting, const char* key, const char* macro,
                                const char* log_name)
{
    // The switch comes first; paths.cfg is opened only when the switch gave nothing. Only the text
    // from the file is trimmed.
    std::string value = setting->c_str();
    if (value.empty() && prefs.file_exists("paths.cfg")) {
        CONFIG_FILE paths(&prefs, "paths.cfg", false);
        char text[CONFIG_VALUE_SIZE] = {};
        if (paths.get_value(key, text))
            value = trimmed(text);
    }
    // No setting is not an error: false tells the caller to search for the folder itself. A
    // setting that names a folder that can't be opened is fatal, so a mistyped path doesn't
    // silently lead to other data.
    if (value.empty())
        return false;
    FOLDER folder;
    if (!open_absolute_folder(value, &folder)) {
        std::string message = std::string("APP_FRAMEWORK::startup - unable to open the ") + key + " folder ";
        fatal_startup_error((message + value).c_str());
    }
    add_path_macro(macro, &folder);
    log_line(std::string("Set ") + log_name + " to " + folder.path + " due to " + key +
             " setting in paths.cfg config file\n");
    return true;
}

bool holds_names_file(const FOLDER& folder)
{
    // Works on a copy, because entering "database" moves the FOLDER object, and the caller goes on
    // to register the parent folder.
    FOLDER database(folder);
    return database.enter_sub_folder("database", false) && database.file_exists("names.txt");
}

// Returns true when the custom setup's branch was taken.
bool search_custom_data_folder(const FOLDER& app)
{
    // With custom_folders.ini beside the program, both probes for names.txt are skipped and the
    // program data folder is taken even if it holds no database. Otherwise the order is
    // $USERPREFS, then $MYAPPDATA, each only if it has database/names.txt, and last $USERPREFS
    // again, created if need be.
    const bool custom_setup = app.file_exists("custom_folders.ini");
    FOLDER user_prefs, app_data, chosen;
    const bool have_user_prefs = user_prefs.set_to_macro("$USERPREFS", false, nullptr, true);
    app_data.set_to_macro("$MYAPPDATA", false, nullptr, true);
    if (!custom_setup && have_user_prefs && holds_names_file(user_prefs)) {
        add_path_macro("$MYCUSTDATA", &user_prefs);
        log_line(std::string("Successfully tried to open $USERPREFS/database, using ") + user_prefs.path +
                 " as DAZE_CUST_DATA now\n");
        return false;
    }
    if (!custom_setup && holds_names_file(app_data)) {
        add_path_macro("$MYCUSTDATA", &app_data);
        log_line(std::string("Successfully tried to open DAZE_APP_DATA/database, using ") + app_data.path +
                 " as DAZE_CUST_DATA now\n");
        return false;
    }
    if (custom_setup) {
        add_path_macro("$MYCUSTDATA", &app_data);
        log_line(std::string("No user data folder found. This is a custom setup (found file custom_folders.ini), "
                             "so using folder ") +
                 app_data.path + " as DAZE_CUST_DATA now\n");
        // The caller hands this result to search_user_data_folder, which then passes over an
        // existing saved_games folder in $USERPREFS.
        return true;
    }
    // Asks for the folder again, this time allowing it to be created, since the first lookup may
    // have failed because it didn't exist. The database is still absent here;
    // register_startup_folders notices that and requests the first-run data.
    if (!chosen.set_to_macro("$USERPREFS", true, nullptr, true))
        fatal_startup_error(
            "Could not open target folder to install game data. Please uninstall and reinstall Duvanelle Baseball.");
    add_path_macro("$MYCUSTDATA", &chosen);
    log_line(std::string("No user data folder found. This is a default setup (did not find file "
                         "custom_folders.ini), so using folder ") +
             chosen.path + " as DAZE_CUST_DATA now\n");
    return false;
}

// A data folder of the program ("skins", "fonts"): the user's copy, else the
// installed one, else (a program run from its build folder) the first
// "data/<name>" above the program, where the build makes it.
bool find_data_sub_folder(const char* name, FOLDER* found)
{
    for (const char* macro : {"$MYCUSTDATA", "$MYAPPDATA"}) {
        FOLDER folder;
        if (folder.set_to_macro(macro, false, nullptr, true) && folder.enter_sub_folder(name, false)) {
            *found = folder;
            return true;
        }
    }
    // A given path_app_data rules out the climb, so skins or fonts from an unrelated folder above
    // the program can't stand in for missing ones.
    if (!gs_path_app_data.is_empty())
        return false;
    FOLDER level;
    level.set_to_macro("$MYAPP", false, nullptr, true);
    // The program's own folder is tried first, then each parent until go_up fails. For "skins" and
    // a program in /src/build/bin these are /src/build/bin/data/skins, /src/build/data/skins,
    // /src/data/skins and /data/skins. Each try uses a copy, so a failed one doesn't disturb the
    // climb.
    do {
        FOLDER attempt(level);
        if (attempt.enter_sub_folder("data", false) && attempt.enter_sub_folder(name, false)) {
            *found = attempt;
            return true;
        }
    } while (level.go_up());
    return false;
}

// Needs $MYCUSTDATA, $MYAPPDATA and $MYAPP to be registered. The skins folder is only checked for
// here, while the fonts folder is also registered. app_data serves just the error texts.
void check_skins_and_fonts()
{
    FOLDER app_data;
    app_data.set_to_macro("$MYAPPDATA", false, nullptr, true);
    FOLDER skins, fonts;
    if (!find_data_sub_folder("skins", &skins))
        fatal_startup_error((std::string("Unable to open the skins folder in ") + app_data.path +
                             "! Please reinstall Duvanelle Baseball.")
                                .c_str());
    if (!find_data_sub_folder("fonts", &fonts))
        fatal_startup_error((std::string("Unable to open the fonts folder in ") + app_data.path +
                             "! Please reinstall Duvanelle Baseball.")
                                .c_str());
    add_path_macro("$FONTDATA", &fonts);
}

// 0 stands for a file that isn't there; check_install_stamps relies on this to tell when both ini
// files are missing.
int64_t file_stamp(const FOLDER& folder, const char* name)
{
    FOLDER_FILE_INFO info;
    return folder.get_file_info(name, &info) ? info.write_time : 0;
}

void check_install_stamps(const FOLDER& app, const FOLDER& prefs)
{
    // Once the data is requested, comparing the dates could add nothing.
    if (gs_request_install_basic_user_data)
        return;
    const int64_t default_stamp = file_stamp(app, "default_folders.ini");
    const int64_t custom_stamp = file_stamp(app, "custom_folders.ini");
    CONFIG_FILE settings(&prefs, "app.cfg", false);
    int32_t default_date = 0, custom_date = 0;
    settings.get_int("default_ini_date", &default_date);
    settings.get_int("custom_ini_date", &custom_date);
    // The stamps are stored as 32-bit numbers; compared in that width.
    const bool differ = int32_t(default_stamp) != default_date || int32_t(custom_stamp) != custom_date;
    // Suppose default_folders.ini has stamp 1700000000 and custom_folders.ini is missing, so its
    // stamp is 0. Stored dates of 1700000000 and 0 match, and nothing happens; a stored default
    // date of 0 differs, and the data is requested. With both files missing it goes on in either
    // case, but only to log that no request was made.
    if (!differ && !(default_stamp == 0 && custom_stamp == 0))
        return;
    if (default_stamp != 0 || custom_stamp != 0) {
        gs_request_install_basic_user_data = true;
        log_line("Set request_install_basic_user_data to TRUE because ini file dates not identical with dates "
                 "in app.cfg\n");
    } else {
        log_line("request_install_basic_user_data NOT set because both ini files are missing\n");
    }
}

// The first-run data: default_data beside the program, else beside its
// folder (as "data" is found).
bool find_default_data(const FOLDER& app, FOLDER* found)
{
    FOLDER attempt(app);
    if (attempt.enter_sub_folder("default_data", false)) {
        *found = attempt;
        return true;
    }
    // Goes back to the program folder before climbing, so the second try is the folder beside it
    // and not one reached from the first try.
    attempt = app;
    if (attempt.go_up() && attempt.enter_sub_folder("default_data", false)) {
        *found = attempt;
        return true;
    }
    return false;
}

void prepare_install(const FOLDER& app, const FOLDER& custom)
{
    if (!gs_request_install_basic_user_data)
        return;
    // Creating saved_games here matters to search_user_data_folder, which runs later: on a first
    // run where the custom folder is $USERPREFS, its first probe then finds this folder. "misc" is
    // entered once more below, where failing is fatal.
    for (const char* name : {"debug", "saved_games", "misc"}) {
        FOLDER sub(custom);
        sub.enter_sub_folder(name, true);
    }
    FOLDER defaults;
    if (!find_default_data(app, &defaults))
        fatal_startup_error("Could not open folder /default_data. Please reinstall Duvanelle Baseball.");
    // From here defaults is default_data/misc, the folder hints.txt is copied from.
    if (!defaults.enter_sub_folder("misc", false))
        fatal_startup_error("Could not open user default folder misc. Please reinstall Duvanelle Baseball.");
    FOLDER target(custom);
    if (!target.enter_sub_folder("misc", true) || !defaults.copy_file("hints.txt", &target, "hints.txt"))
        fatal_startup_error("Could not copy file hints.txt to user data folder. Please reinstall Duvanelle Baseball.");
}

// Looks for a parent of saved_games and registers that parent, not saved_games itself. Called only
// when path_user_data gave no folder.
void search_user_data_folder(bool custom_setup_taken)
{
    FOLDER user_prefs, app_data;
    const bool have_user_prefs = user_prefs.set_to_macro("$USERPREFS", false, nullptr, true);
    app_data.set_to_macro("$MYAPPDATA", false, nullptr, true);
    FOLDER probe;
    // The comma expression gives probe a fresh copy and then moves the copy into saved_games, so
    // user_prefs still names the parent when it is registered.
    if (!custom_setup_taken && have_user_prefs && (probe = user_prefs, probe.enter_sub_folder("saved_games", false))) {
        add_path_macro("$MYUSERDATA", &user_prefs);
        log_line(std::string("Successfully tried to open $USERPREFS/saved_games, using ") + user_prefs.path +
                 " as DAZE_USER_DATA now\n");
        return;
    }
    if ((probe = app_data, probe.enter_sub_folder("saved_games", false))) {
        add_path_macro("$MYUSERDATA", &app_data);
        log_line(std::string("Successfully tried to open DAZE_APP_DATA/saved_games, using ") + app_data.path +
                 " as DAZE_USER_DATA now\n");
        return;
    }
    FOLDER created;
    // Last resort: both $USERPREFS and saved_games in it may be created. A custom setup without
    // saved_games in its data folder ends up here too.
    if (!created.set_to_macro("$USERPREFS", true, nullptr, true) || (probe = created, !probe.enter_sub_folder("saved_games", true)))
        fatal_startup_error(
            "APP_FRAMEWORK::startup - unable to find the folder 'saved_games'. Please reinstall Duvanelle Baseball.");
    add_path_macro("$MYUSERDATA", &created);
    log_line(std::string("Successfully created $USERPREFS/saved_games, using ") + created.path +
             " as DAZE_USER_DATA now\n");
}

void register_saved_games_folder()
{
    FOLDER user, saved_games;
    user.set_to_macro("$MYUSERDATA", false, nullptr, true);
    saved_games = user;
    // The folder is created if absent, because one taken from path_user_data was not checked for
    // saved_games.
    if (!saved_games.enter_sub_folder("saved_games", true))
        fatal_startup_error(
            (std::string("APP_FRAMEWORK::startup - unable to open or create the saved_games folder in ") + user.path)
                .c_str());
    add_path_macro("$SAVEDGAMES", &saved_games);
    // $USERPREFS now means the chosen user data folder. The searches above need its earlier
    // meaning, so they must be finished by this point.
    add_path_macro("$USERPREFS", &user);
}

void create_shared_folders()
{
    FOLDER custom;
    custom.set_to_macro("$MYCUSTDATA", false, nullptr, true);
    for (const char* name : {"tables", "misc", "fg_files", "ballcaps", "jerseys"}) {
        FOLDER sub(custom);
        sub.enter_sub_folder(name, true);
    }
}

// The channel is made even when its mode is off, so that it can be switched on later through
// set_trace_channel_enabled. Failure shows a message and gives null, and start-up goes on.
DEBUG_STREAM* create_trace_channel(const char* name, bool on, const char* failure)
{
    std::string full_name = name;
    // An id of 0 or more is added to the name: id 3 turns "duva_trace" into "duva_trace_3". A
    // negative id leaves the name alone.
    if (gs_server_id >= 0)
        full_name += "_" + std::to_string(gs_server_id);
    auto* stream = new (std::nothrow) DEBUG_STREAM(full_name.c_str());
    if (!stream) {
        system_message_box("Error", failure, MESSAGE_BOX_ERROR);
        return nullptr;
    }
    set_trace_channel_enabled(stream, on);
    return stream;
}

void log_folder(const char* label, const char* macro)
{
    FOLDER folder;
    if (!folder.set_to_macro(macro, false, nullptr, true))
        return;
    add_to_log_file("startup", (std::string(label) + folder.path).c_str());
}

}  // namespace

// The result tells whether there was a channel, not whether it is now on: switching an existing
// channel off also returns true.
bool set_trace_channel_enabled(DEBUG_STREAM* channel, bool on)
{
    if (!channel)
        return false;
    channel->flags = on ? 12 : 0;
    return true;
}

// Runs after the trace modes are read and the folders are registered, since it uses both.
void create_trace_channels()
{
    gs_trace_stream = create_trace_channel("duva_trace", gs_trace_mode, "Could not create duva debug stream!");
    gs_ftp_trace_stream = create_trace_channel("ftp_trace", gs_ftp_trace_mode, "Could not create ftp debug stream!");
    gs_sl_trace_stream =
        create_trace_channel("storyline_trace", gs_sl_trace_mode, "Could not create storyline debug stream!");
    if (!gs_startup_log.is_empty()) {
        // Emptied once written, so that a second call wouldn't log the same text again.
        add_to_log_file("startup", gs_startup_log.c_str());
        gs_startup_log.set("");
    }
    if (!gs_trace_mode)
        return;
    log_folder("This is the DAZE_APP path now: ", "$MYAPP");
    log_folder("This is the DAZE_APP_DATA path now: ", "$MYAPPDATA");
    log_folder("This is the DAZE_PREF_DATA path now: ", "$MYPREFDATA");
    log_folder("This is the DAZE_CUST_DATA path now: ", "$MYCUSTDATA");
    log_folder("This is the DAZE_USER_DATA path now: ", "$MYUSERDATA");
    log_folder("This is the DAZE_SAVEDGAMES path now: ", "$SAVEDGAMES");
}

void register_startup_folders()
{
    // The access question: the desktop here has no access control and
    // always allows.
    if (gs_verify_access) {
        bool denied = false;
        // Only a definite refusal ends the program. If the question itself can't be answered, that
        // is logged and start-up continues.
        if (!verify_access(gs_program_path.c_str(), &denied))
            log_line("Calling Game Explorer to verify access privileges failed.\n");
        else if (denied)
            fatal_startup_error("You do not have sufficient access privileges to run this game. Please contact the "
                                "administrator of this computer.");
    }
    if (!gs_command_line.is_empty())
        log_line(std::string("Program started with command line parameters: ") + gs_command_line.c_str() + "\n");
    // Must come before the folder steps, which look at the path settings the switches can give.
    read_command_line_switches();

    FOLDER app;
    if (!app.set_to_macro("$APP", false, nullptr, true))
        fatal_startup_error("Unable to open the app base folder! Please reinstall Duvanelle Baseball.");
    add_path_macro("$MYAPP", &app);
    add_path_macro("$APP", &app);
    set_base_folder(&app, APP_USER_SUB_FOLDER);
    log_platform_folders();

    register_app_data_folder(app);
    FOLDER prefs;
    register_preference_folder(&prefs);
    create_settings_files(prefs);
    check_crashed_on_startup(&prefs);
    read_trace_settings(prefs);

    const bool custom_set = register_configured_folder(prefs, &gs_path_cust_data, "path_cust_data", "$MYCUSTDATA",
                                                       "DAZE_CUST_DATA");
    const bool user_set = register_configured_folder(prefs, &gs_path_user_data, "path_user_data", "$MYUSERDATA",
                                                     "DAZE_USER_DATA");
    bool custom_setup_taken = false;
    if (!custom_set)
        custom_setup_taken = search_custom_data_folder(app);
    FOLDER custom;
    // Looked up through the macro, so the check covers a folder from path_cust_data as well as one
    // found by the search.
    custom.set_to_macro("$MYCUSTDATA", false, nullptr, true);
    if (!holds_names_file(custom)) {
        gs_request_install_basic_user_data = true;
        log_line("Set request_install_basic_user_data to TRUE because cust_data folder missing\n");
    }
    check_skins_and_fonts();
    check_install_stamps(app, prefs);
    // Stays after both checks that can request the data, and before the search for the user data
    // folder, which may find the saved_games folder made here.
    prepare_install(app, custom);
    if (!user_set)
        search_user_data_folder(custom_setup_taken);
    register_saved_games_folder();
    create_trace_channels();
    create_shared_folders();
}
