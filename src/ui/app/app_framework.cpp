#include "ui/app/app_framework.h"

#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <new>
#include <cstdlib>
#include <cstring>
#include <strings.h>

#include <unistd.h>

#include <string>

#include "model/database/database.h"
#include "model/database/saved_games.h"
#include "model/game/engine_settings.h"
#include "model/game/wpa_table.h"
#include "model/narration/game_sound.h"
#include "model/narration/narration.h"
#include "platform/config_file.h"
#include "platform/data_file.h"
#include "platform/debug_stream.h"
#include "platform/folder.h"
#include "platform/gzip_file.h"
#include "platform/image.h"
#include "platform/image_file.h"
#include "platform/kelm_string.h"
#include "platform/log_file.h"
#include "platform/message_boxes.h"
#include "platform/ptrarray.h"
#include "platform/text_draw.h"
#include "platform/txt_file_cache.h"
#include "platform/sys/message_box.h"
#include "platform/sys/entry.h"
#include "platform/sys/pump.h"
#include "platform/sys/window.h"
#include "ui/app/app_settings.h"
#include "ui/app/progress_functions.h"
#include "ui/app/toolkit_start_values.h"
#include "ui/framework/upper_area_page.h"
#include "ui/framework/loading_screen.h"
#include "ui/skin_names.h"
#include "ui/wm/animation.h"
#include "ui/wm/dialog.h"
#include "ui/wm/page_manager.h"
#include "ui/wm/skin.h"

bool gs_web_server_mode = false;
int32_t gs_test_frames = -1;
const char* gs_screenshot_file = nullptr;
int32_t gs_server_id = -1;

namespace {

bool quit_request = false;
int32_t frames_run = 0;
bool deferred_startup_done = false;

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

// "--name value" or "--name=value".
const char* option_value(const char* arg, const char* name, int count, char** args, int i)
{
    size_t n = std::strlen(name);
    if (std::strncmp(arg, name, n) != 0)
        return nullptr;
    if (arg[n] == '=')
        return arg + n + 1;
    if (arg[n] == 0 && i + 1 < count)
        return args[i + 1];
    return nullptr;
}

// A frame count of 0 or more, in decimal and nothing else.
bool parse_frame_count(const char* text, int32_t* frames)
{
    if (text == nullptr || *text < '0' || *text > '9')
        return false;
    char* end = nullptr;
    errno = 0;
    const long value = std::strtol(text, &end, 10);
    if (errno != 0 || *end != '\0' || value > INT32_MAX)
        return false;
    *frames = int32_t(value);
    return true;
}

// A frame count the program cannot use ends the start at once: running on
// without a limit would never end a run meant to end.
void read_test_frames(const char* value)
{
    if (parse_frame_count(value, &gs_test_frames))
        return;
    char message[512];
    if (value == nullptr)
        std::snprintf(message, sizeof message, "--test-frames needs a number of frames, 0 or more.");
    else
        std::snprintf(message, sizeof message, "--test-frames needs a number of frames, 0 or more, not \"%.400s\".",
                      value);
    fatal_startup_error(message);
}

void read_switches(int count, char** args)
{
    for (int i = 1; i < count; ++i) {
        const char* a = args[i];
        if (!a)
            continue;
        if (strcasestr(a, "web_server_mode"))
            gs_web_server_mode = true;
        if (strcasestr(a, "nosound"))
            sound_disabled = true;
        if (strcasestr(a, "enable_developer_tools")) {
            gs_developer_tools = true;
            gs_startup_log.append("Developer tools enabled\n");
        }
        if (strncasecmp(a, "tracemode", 9) == 0 || strncasecmp(a, "trace_mode", 10) == 0) {
            gs_trace_mode = true;
            gs_startup_log.append("gs_trace_mode set to TRUE\n");
        } else if (strncasecmp(a, "ftptracemode", 12) == 0 || strncasecmp(a, "ftp_trace_mode", 14) == 0) {
            gs_ftp_trace_mode = true;
            gs_startup_log.append("gs_ftp_trace_mode set to TRUE\n");
        } else if (strncasecmp(a, "storylinetracemode", 18) == 0 ||
                   strncasecmp(a, "storyline_trace_mode", 20) == 0) {
            gs_sl_trace_mode = true;
            gs_startup_log.append("gs_sl_trace_mode set to TRUE\n");
        }
        if (const char* value = option_value(a, "--test-frames", count, args, i))
            read_test_frames(value);
        else if (std::strcmp(a, "--test-frames") == 0)
            read_test_frames(nullptr);
        if (const char* value = option_value(a, "--screenshot", count, args, i))
            gs_screenshot_file = value;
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

DEBUG_STREAM* create_trace_stream(const char* name, bool on, const char* failure)
{
    char full_name[64];
    if (gs_server_id >= 0)
        std::snprintf(full_name, sizeof full_name, "%s_%d", name, int(gs_server_id));
    else
        std::snprintf(full_name, sizeof full_name, "%s", name);
    auto* stream = new (std::nothrow) DEBUG_STREAM(full_name);
    if (!stream) {
        system_message_box("Error", failure, MESSAGE_BOX_ERROR);
        return nullptr;
    }
    // Write to the file, emptied at the first write of the run.
    stream->flags = on ? 12 : 0;
    return stream;
}

void create_trace_streams()
{
    gs_trace_stream = create_trace_stream("duva_trace", gs_trace_mode, "Could not create duva debug stream!");
    gs_ftp_trace_stream =
        create_trace_stream("ftp_trace", gs_ftp_trace_mode, "Could not create ftp debug stream!");
    gs_sl_trace_stream =
        create_trace_stream("storyline_trace", gs_sl_trace_mode, "Could not create storyline debug stream!");
    if (!gs_startup_log.is_empty()) {
        add_to_log_file("startup", gs_startup_log.c_str());
        gs_startup_log.set("");
    }
}

void create_txt_file_cache()
{
    int32_t setting = 0;
    FOLDER preferences;
    if (preferences.set_to_macro("$MYPREFDATA", false, nullptr, true) && preferences.file_exists("app.cfg")) {
        CONFIG_FILE settings(&preferences, "app.cfg", false);
        settings.get_int("max_txt_file_cache_size", &setting);
    }
    gs_txt_file_cache = new (std::nothrow) TXT_FILE_CACHE(txt_file_cache_capacity(setting));
    if (gs_txt_file_cache)
        add_to_log_file("APP_FRAMEWORK::startup", "text file cache created");
    else
        silent_error_msg("APP_FRAMEWORK::startup - could not create txt_file_cache");
}

// Unpacked downloads may be no larger than the user allows in app.cfg.
void set_gunzip_output_limit()
{
    int32_t megabytes = 0;
    FOLDER preferences;
    if (preferences.set_to_macro("$MYPREFDATA", false, nullptr, true) && preferences.file_exists("app.cfg")) {
        CONFIG_FILE settings(&preferences, "app.cfg", false);
        settings.get_int("max_gunzip_output_mb", &megabytes);
    }
    gunzip_output_limit = gunzip_output_limit_from_setting(megabytes);
}

// The game narration's copy of every line to in_game.txt, on only when
// app.cfg asks for it.
void read_narration_settings()
{
    int32_t dump = 0;
    FOLDER preferences;
    if (preferences.set_to_macro("$MYPREFDATA", false, nullptr, true) && preferences.file_exists("app.cfg")) {
        CONFIG_FILE settings(&preferences, "app.cfg", false);
        settings.get_int("dump_in_game_commentary_to_file", &dump);
    }
    narration_settings.dump_commentary = dump == 1;
}

// "disable_sound" 1 in app.cfg silences the game as "nosound" does.
void read_sound_setting()
{
    int32_t disable = 0;
    FOLDER preferences;
    if (preferences.set_to_macro("$MYPREFDATA", false, nullptr, true) && preferences.file_exists("app.cfg")) {
        CONFIG_FILE settings(&preferences, "app.cfg", false);
        settings.get_int("disable_sound", &disable);
    }
    if (disable == 1)
        sound_disabled = true;
}

// "force_on_screen_keyboard" 1 in app.cfg types through the on-screen
// keyboard.
void read_keyboard_setting()
{
    int32_t force = 0;
    FOLDER preferences;
    if (preferences.set_to_macro("$MYPREFDATA", false, nullptr, true) && preferences.file_exists("app.cfg")) {
        CONFIG_FILE settings(&preferences, "app.cfg", false);
        settings.get_int("force_on_screen_keyboard", &force);
    }
    apply_on_screen_keyboard_setting(force);
}

// The play model's tuning percents, read once for the whole run.
void read_engine_settings()
{
    FOLDER preferences;
    if (!preferences.set_to_macro("$MYPREFDATA", false, nullptr, true))
        return;
    if (!read_engine_settings_file(&preferences))
        silent_error_msg("APP_FRAMEWORK::startup - could not write engine.cfg");
}

void create_saved_games_list()
{
    if (!start_saved_games_list())
        silent_error_msg("APP_FRAMEWORK::startup - could not create saved_games_list");
}

void delete_trace_streams()
{
    delete gs_trace_stream;
    delete gs_ftp_trace_stream;
    delete gs_sl_trace_stream;
    gs_trace_stream = gs_ftp_trace_stream = gs_sl_trace_stream = nullptr;
}

// The skin's colours of the title; these stand in while no skin is loaded.
constexpr uint32_t title_background = 0xFF1B2A41u;
constexpr uint32_t title_colour = 0xFFFFFFFFu;
constexpr uint32_t version_colour = 0xFFC8D2E0u;
constexpr int title_font = 10;

uint32_t skin_colour_or(const char* name, uint32_t fallback)
{
    const uint32_t colour = *get_skin_colour(name);
    return (colour >> 24) != 0 ? colour : fallback;
}

// Until the start screen exists, its area shows the program's name.
class TITLE_FRAME : public WM_SCREEN_OBJECT {
public:
    TITLE_FRAME() : WM_SCREEN_OBJECT(true, nullptr, nullptr, 0) {}
    void paint() override
    {
        IMAGE* image = screen_pointer;
        image->fill_rectangle(x, y, x + width - 1, y + height - 1,
                              skin_colour_or(COLOUR_TITLE_BACKGROUND, title_background), false);
        draw_text(image, int16_t(x + 40), int16_t(y + 40), "Duvanelle Baseball", title_font, 32, 32,
                  skin_colour_or(COLOUR_TITLE_TEXT, title_colour), 0, 0);
        draw_text(image, int16_t(x + 40), int16_t(y + 90), "Version 14.7.42", title_font, 16, 16,
                  skin_colour_or(COLOUR_VERSION_TEXT, version_colour), 0, 0);
    }
};

void create_start_page(WM_PAGE_MANAGER*)
{
    WM_SCREEN_AREA* area = wm_current_screen_area();
    if (!area)
        return;
    // The start area covers the screen at its present size; the page is
    // built again when the window changes size.
    area->resize(screen_image.width, screen_image.height, false);
    auto* title = new TITLE_FRAME;
    title->move_to(area->x, area->y);
    title->resize(area->get_width(), area->get_height(), false);
    area->add_child(title, false);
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

void save_screenshot()
{
    if (!gs_screenshot_file || write_screenshot())
        return;
    std::fprintf(stderr, "Could not save the screenshot %s\n", gs_screenshot_file);
    // A script that asked for the picture must not take the run as good.
    set_exit_status(1);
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
    // After the folders exist: the start values read app.cfg (MENU_MODE).
    set_toolkit_start_values();
    idle_timeout_ms = 20;
    ::close_handler = &APP_FRAMEWORK::close_handler;
    if (!server_mode_no_display)
        create_window();
    wm_init_page_manager();
    wm_page_manager->track_screen_size = 1;
    wm_dialog_default_animation.flags = 0;
    register_progress_dialog_hooks();
    create_trace_streams();
    if (server_mode_no_display) {
        // Without a window there is nothing to wait on a loading screen.
        deferred_startup();
        create_starting_pages();
    } else {
        // The starting pages replace the loading screen in the start area.
        wm_current_area = WM_AREA_START;
        // No skin yet, so no colour: the loading screen shows the present
        // screen behind its pictures.
        show_loading_screen(0, 0, &APP_FRAMEWORK::create_starting_pages, 0, 500);
        set_loading_screen_step(&APP_FRAMEWORK::deferred_startup);
    }
    create_txt_file_cache();
    set_gunzip_output_limit();
    read_narration_settings();
    read_sound_setting();
    read_keyboard_setting();
    read_engine_settings();
    load_wpa_table();
    create_saved_games_list();
}

// Least version: the skin and the busy strip; the rest of the deferred
// start-up comes with the subsystems it serves.
void APP_FRAMEWORK::deferred_startup()
{
    if (deferred_startup_done)
        return;
    deferred_startup_done = true;
    load_current_skin();
    // With the skin loaded, shown dialogs grey the screen behind them.
    wm_dialog_greying = true;
    FOLDER folder;
    if (find_startup_picture("loading.png", &folder) &&
        !load_image(&wm_default_animation_strip, &folder, "loading.png", -1, -1))
        add_to_log_file("APP_FRAMEWORK::deferred_startup", "could not read the busy strip loading.png");
}

// Least version: the top bar, and the start area's title page until the start
// screen and the icon bar exist.
int32_t APP_FRAMEWORK::create_starting_pages()
{
    // The one top bar of the run; the area owns it from here on.
    if (!upper_area_page && !new (std::nothrow) UPPER_AREA_PAGE())
        fatal_error_exit("APP_FRAMEWORK::create_starting_pages - unable to create upper area page");
    wm_register_area_page(WM_AREA_START, &create_start_page, nullptr, nullptr, nullptr, 1, 0, nullptr);
    return WM_RESULT_CROSSFADE;
}

bool APP_FRAMEWORK::monitor()
{
    if (quit_request)
        return false;
    wm_monitor(wm_page_manager);
    ++frames_run;
    // The sound files are read once the first frame is on the screen, so
    // the window shows without waiting for them.
    if (frames_run == 1) {
        copy_installed_folder("sounds");
        create_game_sound();
    }
    if (gs_test_frames >= 0 && frames_run >= gs_test_frames) {
        save_screenshot();
        return false;
    }
    return true;
}

void APP_FRAMEWORK::shutdown()
{
    // The saved-games list is freed unsaved: each save writes what it changes.
    end_saved_games_list();
    // Whatever is still queued reaches its file here.
    if (gs_txt_file_cache) {
        add_to_log_file("APP_FRAMEWORK::shutdown", "Deleting text file cache");
        delete gs_txt_file_cache;
        gs_txt_file_cache = nullptr;
    }
    destroy_game_sound();
    wm_destroy_page_manager();
    // The trace streams go last: everything before may still log.
    delete_trace_streams();
}
