#include "ui/app/app_framework.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <strings.h>

#include "platform/data_file.h"
#include "platform/folder.h"
#include "platform/kelm_string.h"
#include "platform/ptrarray.h"
#include "platform/sys/message_box.h"
#include "platform/sys/pump.h"
#include "platform/sys/window.h"

bool gs_web_server_mode = false;
int32_t gs_test_frames = -1;

namespace {

bool quit_request = false;
int32_t frames_run = 0;

[[noreturn]] void fatal_startup_error(const char* message)
{
    system_message_box("Error", message, MESSAGE_BOX_ERROR);
    close_main_window();
    fatal_application_exit(message);
}

void set_process_settings()
{
    default_string_minimum = 50;
    latin1_case_mapping = true;
    grow_step_min = 10;
    grow_step_max = 1024;
    initial_size_min = 10;
    initial_size_max = 32767;
    init_file_buffer_pool(10);
}

void read_switches(int count, char** args)
{
    for (int i = 1; i < count; ++i) {
        const char* a = args[i];
        if (!a)
            continue;
        if (strcasestr(a, "web_server_mode"))
            gs_web_server_mode = true;
        if (std::strncmp(a, "--test-frames", 13) == 0) {
            const char* value = a[13] == '=' ? a + 14 : (a[13] == 0 && i + 1 < count ? args[i + 1] : nullptr);
            if (value)
                gs_test_frames = std::atoi(value);
        }
    }
}

// The folders the game names by macro. The user folders all live below the
// platform's user root, which DUVA_HOME re-roots for tests.
void register_path_macros()
{
    FOLDER app;
    if (!app.set_path("$APP"))
        fatal_startup_error("Unable to open the app base folder! Please reinstall Duvanelle Baseball.");
    add_path_macro("$MYAPP", &app);
    add_path_macro("$APP", &app);
    set_base_folder(&app, "Duvanelle Developments/DUVA Baseball 14");

    FOLDER app_data(app);
    if (!app_data.enter_sub_folder("data", false)) {
        app_data.copy_path(&app);
        if (!app_data.go_up() || !app_data.enter_sub_folder("data", false))
            fatal_startup_error("Unable to open the program data folder! Please reinstall Duvanelle Baseball.");
    }
    add_path_macro("$MYAPPDATA", &app_data);
    add_path_macro("$APPDATA", &app_data);

    FOLDER prefs;
    if (!prefs.set_to_macro("$USERDATA", true, nullptr, true, false))
        fatal_startup_error("Unable to open or create the application data folder! Please reinstall Duvanelle Baseball.");
    if (strcasecmp(prefs.get_name(), "config") != 0 && !prefs.enter_sub_folder("config", true))
        fatal_startup_error("Unable to open or create the application data config folder! Please reinstall Duvanelle Baseball.");
    add_path_macro("$MYPREFDATA", &prefs);

    FOLDER user;
    if (!user.set_to_macro("$USERPREFS", true, nullptr, true, false))
        fatal_startup_error("Could not open target folder to install game data. Please uninstall and reinstall Duvanelle Baseball.");
    add_path_macro("$MYCUSTDATA", &user);
    add_path_macro("$MYUSERDATA", &user);

    FOLDER saved_games(user);
    if (!saved_games.enter_sub_folder("saved_games", true))
        fatal_startup_error("APP_FRAMEWORK::startup - unable to open or create the saved_games folder");
    add_path_macro("$SAVEDGAMES", &saved_games);
    add_path_macro("$USERPREFS", &user);

    FOLDER fonts(user);
    if (fonts.enter_sub_folder("fonts", false) ||
        (fonts.copy_path(&app_data), fonts.enter_sub_folder("fonts", false)))
        add_path_macro("$FONTDATA", &fonts);
}

void create_window()
{
    WINDOW_SETTINGS settings{};
    settings.title = "Duvanelle Baseball";
    settings.width = 1024;
    settings.height = 768;
    settings.full_screen = 0;
    settings.min_width = 800;
    settings.max_width = -1;
    settings.min_height = 600;
    settings.max_height = -1;
    settings.borderless = 0;
    settings.x = -1;
    settings.y = -1;
    if (!create_main_window(&settings))
        fatal_startup_error("Unable to open the main window.");
}

}  // namespace

bool APP_FRAMEWORK::close_handler(int)
{
    quit_request = true;
    return false;
}

void APP_FRAMEWORK::startup(int16_t count, char** args)
{
    set_process_settings();
    read_switches(count, args);
    register_path_macros();
    idle_timeout_ms = 20;
    ::close_handler = &APP_FRAMEWORK::close_handler;
    if (!server_mode_no_display)
        create_window();
}

bool APP_FRAMEWORK::monitor()
{
    if (quit_request)
        return false;
    ++frames_run;
    if (gs_test_frames >= 0 && frames_run >= gs_test_frames)
        return false;
    return true;
}

void APP_FRAMEWORK::shutdown()
{
}
