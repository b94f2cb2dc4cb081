// The application's per-frame step and the quit requests: play time and
// idleness, one window-manager frame (or, in server mode, the online
// database's connection and its periodic checks), and the end of a
// "--test-frames" run.

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "model/database/frame_requests.h"
#include "model/narration/game_sound.h"
#include "online/ftp_upload_engine.h"
#include "online/online_server.h"
#include "platform/config_file.h"
#include "platform/debug_stream.h"
#include "platform/folder.h"
#include "platform/image.h"
#include "platform/image_file.h"
#include "platform/kelm_string.h"
#include "platform/log_file.h"
#include "platform/message_boxes.h"
#include "platform/sys/entry.h"
#include "platform/sys/input.h"
#include "platform/sys/pump.h"
#include "platform/sys/window.h"
#include "ui/app/app_framework.h"
#include "ui/app/app_settings.h"
#include "ui/framework/page_factory.h"
#include "ui/ui_codes.h"
#include "ui/wm/dialog.h"
#include "ui/wm/page_manager.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/screen_check.h"

bool gs_force_shutdown = false;
int32_t gs_total_play_seconds = 0;
bool gs_user_idle = false;
uint8_t replay_screen_shown = 0;
bool gs_starting_pages_created = false;

namespace {

// Input older than this makes the user idle.
constexpr uint32_t IDLE_SECONDS = 300;

uint32_t last_play_count_second = 0;  // 0 until the first count
bool server_started = false;
uint32_t last_server_check = 0;
// Window frames run; the first loads the sounds.
// Frames run since the starting pages exist ("--test-frames").
int32_t test_frames_run = 0;

// Idle spans are left out: the flag is decided for this second before it is
// counted, so a frame more than 300 seconds after the last input counts
// nothing, and the first frame after new input counts only from the last
// frame seen.
void count_play_time(uint32_t now)
{
    gs_user_idle = get_last_input_time() + IDLE_SECONDS < now;
    if (now != last_play_count_second && !gs_user_idle && last_play_count_second != 0)
        gs_total_play_seconds += int32_t(now - last_play_count_second);
    last_play_count_second = now;
}

// "--screenshot FILE": the last frame as a PNG, for tests and reviewers.
bool write_screenshot()
{
    if (!screen_image.pixels)
        return false;
    std::string path = gs_screenshot_file;
    if (path.empty())
        return false;
    if (path[0] != '/') {
        char cwd[4096];
        if (!getcwd(cwd, sizeof cwd))
            return false;
        path = std::string(cwd) + "/" + path;
    }
    size_t slash = path.rfind('/');
    std::string folder_path = slash == 0 ? "/" : path.substr(0, slash);
    FOLDER folder;
    return folder.set_path_if_exists(folder_path.c_str()) &&
           save_png_image_file(&screen_image, &folder, path.c_str() + slash + 1);
}

// The last frame of a "--test-frames" run tells which areas are shown and
// the page of each (0, the bars' and the start screen's, is left out), so a
// script sees where the run ended.
void print_screen_areas()
{
    std::string line = "screen areas:";
    for (int32_t i = 0; i < wm_area_count; ++i) {
        const bool shown = wm_areas[i] && wm_areas[i]->shown;
        line += (i ? ", " : " ") + std::to_string(i) + (shown ? " shown" : " hidden");
        if (const int32_t page = shown ? get_area_page_id(i) : 0)
            line += " page " + std::to_string(page);
    }
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

// The last frame of a "--test-frames" run is also checked for texts cut
// at their boxes and widgets laid over another's text: one line a record,
// so a script sees what a user would find broken on the screen it ends on.
void print_screen_check()
{
    if (!screen_image.pixels)
        return;
    name_screen_check_pages();
    const std::vector<WM_SCREEN_RECORD> records = wm_check_screen();
    std::printf("screen check: %d records\n", int(records.size()));
    for (const WM_SCREEN_RECORD& record : records)
        std::printf("screen check: %s\n", record.line().c_str());
    std::fflush(stdout);
}

void save_screenshot()
{
    if (!gs_screenshot_file || write_screenshot())
        return;
    std::fprintf(stderr, "Could not save the screenshot %s\n", gs_screenshot_file);
    // A script that asked for the picture must not take the run as good.
    set_exit_status(1);
}

// What the page monitor does for a forced quit: the page links are kept and
// every dialog closes.
void end_as_forced_quit()
{
    frame_requests.quit = frame_requests.force_quit = 0;
    APP_FRAMEWORK::save_recent_page_links();
    APP_FRAMEWORK::save_bookmark_page_links();
    wm_close_dialogs();
}

// The database password must not lie where other users of the machine can
// read it: a server refuses to start on such an app.cfg.
bool settings_readable_by_others(const FOLDER& preferences)
{
    struct stat status {};
    if (stat(preferences.get_file_path("app.cfg"), &status) != 0 || (status.st_mode & 077) == 0)
        return false;
    CONFIG_FILE settings(&preferences, "app.cfg", false);
    KELM_STRING password;
    return settings.get_string("online_db_pwd", &password);
}

// Reads the online database's login from app.cfg and asks the server to
// connect. False when the settings may not be used.
bool connect_server(ONLINE_SERVER* server)
{
    FOLDER preferences;
    const bool have_folder = preferences.set_to_macro("$MYPREFDATA", false, nullptr, true);
    if (have_folder && settings_readable_by_others(preferences)) {
        // Only the console hears of it: the password is never logged.
        write_to_console("Error: app.cfg holds online_db_pwd and others can read it; allow only its owner "
                         "to read it (chmod 600) before starting the server.\n");
        return false;
    }
    KELM_STRING host(""), database_name(""), user_name(""), password("");
    int32_t port = 0;
    CONFIG_FILE* settings = have_folder ? new CONFIG_FILE(&preferences, "app.cfg", false) : nullptr;
    if (!settings || !settings->get_string("online_db_host", &host))
        debug_print("Error: could not read host from config file.\n");
    if (!settings || !settings->get_int("online_db_port", &port)) {
        port = 0;
        debug_print("Error: could not read port from config file.\n");
    }
    if (!settings || !settings->get_string("online_db_dbname", &database_name))
        debug_print("Error: could not read dbname from config file.\n");
    if (!settings || !settings->get_string("online_db_username", &user_name))
        debug_print("Error: could not read username from config file.\n");
    if (!settings || !settings->get_string("online_db_pwd", &password))
        debug_print("Error: could not read pwd from config file.\n");
    // Reports go only below this folder, whatever a world's row names.
    KELM_STRING reports_root("");
    if (settings && settings->get_string(ONLINE_REPORTS_ROOT_KEY, &reports_root))
        server->reports_root = reports_root.c_str();
    else
        debug_print("Warning: online_reports_root is not set in the config file; no reports path is accepted.\n");
    delete settings;
    server->start(host.c_str(), port, user_name.c_str(), password.c_str(), database_name.c_str());
    return true;
}

bool server_frame(ONLINE_SERVER* server, uint32_t now)
{
    if (!server_started) {
        APP_FRAMEWORK::deferred_startup();
        server_started = true;
    }
    if (!server->database) {
        if (!connect_server(server)) {
            set_exit_status(1);
            return false;
        }
        if (!server->database) {
            debug_print("Error: No online db object.\n");
            // A server that could not start must not look like a clean run.
            set_exit_status(1);
            return false;
        }
    }
    if (last_server_check + uint32_t(server->wait_time) < now) {
        if (!server->poll_worlds() || !server->check_commands()) {
            // Only the close flag ends a server cleanly; a database that
            // cannot be asked must not look like a clean run.
            if (!server->close_requested)
                set_exit_status(1);
            APP_FRAMEWORK::set_request_quit(true);
            APP_FRAMEWORK::set_force_quit(true);
            return false;
        }
        last_server_check = now;
    }
    pump_messages();
    return true;
}

bool window_frame()
{
    // The deferred start-up makes the game's sound once the settings that
    // may switch it off have been read.
    return wm_monitor(wm_page_manager) != WM_RESULT_QUIT;
}

}  // namespace

void APP_FRAMEWORK::set_request_quit(bool on)
{
    frame_requests.quit = on ? 1 : 0;
    if (on)
        add_to_log_file("app_framework", "APP_FRAMEWORK::set_request_quit was called");
}

void APP_FRAMEWORK::set_force_quit(bool on)
{
    frame_requests.force_quit = on ? 1 : 0;
    if (on)
        add_to_log_file("app_framework", "APP_FRAMEWORK::set_force_quit was called");
}

bool app_quit_callback(int code)
{
    add_to_log_file("app_framework", "quit() was called");
    APP_FRAMEWORK::set_request_quit(true);
    if (code == -1)
        APP_FRAMEWORK::set_force_quit(true);
    return false;
}

int32_t act_on_quit_request()
{
    if (!frame_requests.quit)
        return 0;
    add_to_log_file("page_base", "quit requested!");
    frame_requests.quit = 0;
    if (frame_requests.force_quit) {
        add_to_log_file("page_base", "force quit requested!");
        end_as_forced_quit();
        return WM_RESULT_QUIT;
    }
    if (msgbox("Quit Program", "Are you sure you want to quit the program?", MESSAGE_BOX_BUTTONS_YES_NO) !=
        MESSAGE_BOX_ANSWER_YES)
        return 0;
    end_as_forced_quit();
    return WM_RESULT_QUIT;
}

void reset_frame_monitor()
{
    gs_force_shutdown = false;
    gs_total_play_seconds = 0;
    gs_user_idle = false;
    gs_starting_pages_created = false;
    last_play_count_second = 0;
    server_started = false;
    last_server_check = 0;
    test_frames_run = 0;
}

bool count_test_frame()
{
    return gs_starting_pages_created && gs_test_frames >= 0 && ++test_frames_run >= gs_test_frames;
}

bool APP_FRAMEWORK::monitor()
{
    if (gs_force_shutdown) {
        add_to_log_file("APP_FRAMEWORK::monitor", "force_shutdown is true");
        return false;
    }
    const uint32_t now = get_clock_seconds();
    count_play_time(now);
    // One step of the background uploads a frame; it never waits.
    ftp_upload_engine_monitor();
    if (mouse_button_count == 0)
        cache_mouse_button_count();
    // Only frames that start with the starting pages in place count, so the
    // last one shows the start screen rather than the loading screen.
    const bool counted = gs_starting_pages_created;
    if (!(gs_online_server ? server_frame(gs_online_server, now) : window_frame()))
        return false;
    if (counted && gs_test_frames >= 0 && ++test_frames_run >= gs_test_frames) {
        print_screen_areas();
        save_screenshot();
        print_screen_check();
        end_as_forced_quit();
        return false;
    }
    return true;
}
