#include "ui/app/app_framework.h"

#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <new>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <strings.h>

#include <unistd.h>

#include <string>

#include "model/database/database.h"
#include "model/database/frame_requests.h"
#include "model/game/engine_settings.h"
#include "model/game/wpa_table.h"
#include "model/narration/game_sound.h"
#include "model/narration/narration.h"
#include "platform/config_file.h"
#include "platform/data_file.h"
#include "platform/debug_stream.h"
#include "platform/folder.h"
#include "platform/game_random.h"
#include "platform/gzip_file.h"
#include "platform/image.h"
#include "platform/image_file.h"
#include "platform/kelm_string.h"
#include "platform/local_user.h"
#include "platform/log_file.h"
#include "platform/message_boxes.h"
#include "platform/profiler.h"
#include "platform/ptrarray.h"
#include "platform/text_draw.h"
#include "platform/txt_file_cache.h"
#include "platform/sys/message_box.h"
#include "platform/sys/entry.h"
#include "platform/sys/pump.h"
#include "platform/sys/speech.h"
#include "platform/sys/window.h"
#include "ui/app/app_settings.h"
#include "ui/app/app_startup.h"
#include "ui/app/hints.h"
#include "ui/app/style_sets.h"
#include "platform/program_keys.h"
#include "platform/number_texts.h"
#include "platform/program_version.h"
#include "ui/app/progress_functions.h"
#include "ui/app/screen_areas.h"
#include "ui/app/toolkit_start_values.h"
#include "ui/framework/lower_area_page.h"
#include "ui/framework/upper_area_page.h"
#include "ui/app/starting_pages.h"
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
int32_t last_selected_tab_id = 0;
KELM_STRING gs_service_connection[2] = {KELM_STRING(""), KELM_STRING("")};

namespace {


void set_process_settings()
{
    // Each run plays its own games.
    duva_srand(uint32_t(std::time(nullptr)));
    default_string_minimum = 50;
    latin1_case_mapping = true;
    grow_step_min = 10;
    grow_step_max = 1024;
    initial_size_min = 10;
    initial_size_max = 32767;
    init_file_buffer_pool(10);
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

// The service connection values of the online league: the sandbox pair or
// the live pair, settings of the installed program keys (none are built in).
void read_service_connection_values()
{
    static const char* const keys[2][2] = {{"service_connection_live_1", "service_connection_live_2"},
                                           {"service_connection_sandbox_1", "service_connection_sandbox_2"}};
    for (int i = 0; i < 2; ++i)
        get_program_key(keys[gs_skarvet_sandbox ? 1 : 0][i], &gs_service_connection[i]);
}

// The settings of app.cfg read after the window is open.
void read_display_and_unit_settings()
{
    int32_t value = 0;
    if (get_app_setting_int("debugfacegen", &value) && value == 1)
        gs_facegen_debug = true;
    value = 0;
    if (get_app_setting_int("skarvetsandbox", &value) && value == 1)
        gs_skarvet_sandbox = true;
    read_service_connection_values();
    const struct {
        const char* key;
        int32_t* target;
        int32_t fallback;
    } settings[] = {{"TABLE_SUB_SORT_KEY", &gs_table_sub_sort_key, 160},
                    {"MENU_MODE", &gs_menu_mode, 1}};
    for (const auto& setting : settings) {
        *setting.target = setting.fallback;
        get_app_setting_int(setting.key, setting.target);
    }
    read_unit_settings();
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
        draw_text(image, int16_t(x + 40), int16_t(y + 90), (std::string("Version ") + get_version_string().c_str()).c_str(), title_font, 16, 16,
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

}  // namespace

void APP_FRAMEWORK::startup(int16_t count, char** args)
{
    set_process_settings();
    // Every formatted number of the session comes from this ring.
    init_text_buffers();
    idle_timeout_ms = 20;
    ::close_handler = &app_quit_callback;
    read_startup_switches(count, args);
    register_startup_folders();
    // After the folders exist: the start values read app.cfg (MENU_MODE).
    set_toolkit_start_values();
    read_window_settings();
    if (!server_mode_no_display && !open_graphics())
        fatal_startup_error("Unable to open graphics. Make sure your screen resolution is at least 1024*768 and "
                            "that your task bar is not set to always remain on top.");
    wm_init_page_manager();
    wm_page_manager->track_screen_size = 1;
    wm_dialog_default_animation.flags = 0;
    register_progress_dialog_hooks();
    // A damaged or older profile keeps what could be read; the defaults
    // stand for the rest.
    if (!load_local_user())
        add_to_log_file("APP_FRAMEWORK::startup", "user.dat did not read whole; the rest keeps its defaults");
    read_engine_settings();
    read_display_and_unit_settings();
    load_wpa_table();
    if (server_mode_no_display) {
        // Without a window there is nothing to wait on a loading screen.
        deferred_startup();
        create_starting_pages();
    } else {
        load_background_picture();
        // The starting pages replace the loading screen in the start area.
        wm_current_area = WM_AREA_START;
        // The colour 0 lets the loading screen show the background behind
        // its pictures.
        show_loading_screen(0, 0, &APP_FRAMEWORK::create_starting_pages, 0, 500);
        set_loading_screen_step(&APP_FRAMEWORK::deferred_startup);
    }
    set_gunzip_output_limit();
    read_keyboard_setting();
}

int32_t APP_FRAMEWORK::create_starting_pages()
{
    layout_screen_areas();
    // The one top bar of the run; the area owns it from here on.
    if (!upper_area_page && !new (std::nothrow) UPPER_AREA_PAGE())
        fatal_error_exit("APP_FRAMEWORK::create_starting_pages - unable to create upper area page");
    if (ENTRY_PAGE_CONSTRUCTOR make_entry_page = registered_entry_page_constructor()) {
        entry_page = make_entry_page();
        if (!entry_page)
            fatal_error_exit("APP_FRAMEWORK::create_starting_pages - unable to create entry page");
    } else {
        // A program without the pages library (the toolkit's tests) shows the
        // program's name in the start area; its monitor answers the quit
        // requests, so closing the window still ends the program.
        wm_register_area_page(WM_AREA_START, &create_start_page, nullptr, nullptr, &act_on_quit_request, 1, 0,
                              nullptr);
    }
    if (!lower_area_page && !new (std::nothrow) LOWER_AREA_PAGE())
        fatal_error_exit("APP_FRAMEWORK::create_starting_pages - unable to create lower area page");
    // The program opens on the start screen alone.
    for (int32_t area : {WM_AREA_GAME, WM_AREA_TOP_BAR, WM_AREA_CONTENT, WM_AREA_ICON_BAR})
        if (area < wm_area_count && wm_areas[area])
            wm_areas[area]->hide(true, true);
    if (WM_AREA_START < wm_area_count && wm_areas[WM_AREA_START])
        wm_areas[WM_AREA_START]->show(true);
    gs_starting_pages_created = true;
    add_to_log_file("startup", "starting pages created");
    return WM_RESULT_CROSSFADE;
}
