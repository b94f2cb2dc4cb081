// The second half of the start: the loading screen runs it once, on the
// program's thread, while its busy strip turns between the steps.

#include "ui/app/deferred_startup.h"

#include <cstdio>
#include <cstring>
#include <ctime>
#include <new>
#include <string>

#include "model/database/database.h"
#include "model/narration/game_sound.h"
#include "online/async_http.h"
#include "online/online_league_interface.h"
#include "platform/config_file.h"
#include "platform/folder.h"
#include "platform/font.h"
#include "platform/folder_search.h"
#include "platform/game_random.h"
#include "platform/image_file.h"
#include "platform/log_file.h"
#include "platform/message_boxes.h"
#include "platform/image.h"
#include "platform/sys/message_box.h"
#include "platform/sys/system_information.h"
#include "platform/sys/speech.h"
#include "platform/startup_settings.h"
#include "platform/sys/window.h"
#include "platform/text_draw.h"
#include "ui/app/app_framework.h"
#include "ui/app/app_settings.h"
#include "ui/app/app_startup.h"
#include "ui/app/data_packages.h"
#include "ui/app/server_news.h"
#include "ui/app/hints.h"
#include "ui/app/starting_pages.h"
#include "ui/app/startup_settings.h"
#include "ui/app/style_sets.h"
#include "ui/app/usage_tracker.h"
#include "ui/framework/loading_screen.h"
#include "ui/wm/animation.h"
#include "ui/wm/dialog.h"
#include "ui/wm/skin.h"

// Carries the program from its first window to a usable state: APP_FRAMEWORK::deferred_startup
// sends a news request, loads a skin, reads the settings, makes the online interface, sound and
// speech, then collects the request's answer. step() draws gs_loading_animation between these
// stages, so load_startup_skin has to create it early and it is freed near the end. A failed skin
// load ends the program, while trouble with news or usage data is only logged. The app.cfg value
// news_system_error links one start to the next: it holds the month while an answer is handled and
// goes back to 0 afterwards.
bool gs_startup_complete = false;
// Null until load_startup_skin creates it and again once deferred_startup deletes it. It also
// stays null when load_startup_skin returns early, with a skin already loaded or in server mode
// without a display.
WM_ANIMATION* gs_loading_animation = nullptr;

namespace {

// Set on entry to deferred_startup, whereas gs_startup_complete is set near its end. Between the
// two the start is under way but not finished.
bool deferred_startup_done = false;

void startup_log(const char* name, const std::string& text) { add_to_log_file(name, text.c_str()); }

// One turn of the busy strip between two steps.
void step() { show_screen_object_now(gs_loading_animation); }

// Has the callback shape load_skin takes. The progress number is ignored, as each call only turns
// the strip once.
void skin_progress(int32_t) { step(); }

// Gives 1 for January to 12 for December, because tm_mon counts from 0. The result is thus never
// 0, the value that means no marker in news_system_error.
int32_t current_month()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local.tm_mon + 1;
}

// A flag of app.cfg; a missing key is written with its default.
int32_t read_flag(CONFIG_FILE* settings, const char* key, int32_t fallback)
{
    int32_t value = fallback;
    if (!settings->get_int(key, &value)) {
        // The fallback is set again after a failed read, so the result does not depend on what
        // get_int left in value. If writing the default fails too, the fallback is still returned.
        value = fallback;
        if (!settings->set_int(key, fallback))
            startup_log("news system", std::string("could not write ") + key + " to app.cfg");
    }
    return value;
}

// rebuild_skin relies on this not returning: its failed checks have no return of their own, and
// going on would delete skin.bin from a folder that was not the skin's.
[[noreturn]] void skin_rebuild_failed(const char* text)
{
    close_main_window();
    fatal_application_exit(text);
}

// app.cfg's FONT_SIZE_MODIFIER as stored (0 when missing).
int32_t font_size_modifier_setting()
{
    int32_t modifier = 0;
    get_app_setting_int("FONT_SIZE_MODIFIER", &modifier);
    return modifier;
}

// The skin knows the modifiers 0 to 2; any other value is the normal size.
int32_t skin_font_size_modifier()
{
    const int32_t modifier = font_size_modifier_setting();
    // A stored 2 stays 2, while 3 or -1 becomes 0.
    return modifier >= 0 && modifier <= 2 ? modifier : 0;
}

int32_t loaded_font_count()
{
    int32_t count = 0;
    // Both ends count, so the highest possible result is FONT_MAX_ID + 1.
    for (int id = 0; id <= FONT_MAX_ID; ++id)
        count += font_is_loaded(id) ? 1 : 0;
    return count;
}

// Uses the stored font size and passes false where rebuild_skin passes true to have the cache made
// again. load_startup_skin ignores the result and looks at wm_skin_loaded instead.
bool load_named_skin(const char* name)
{
    return load_skin(name, skin_font_size_modifier(), false, &skin_progress, 0);
}

// "build_skin=NAME": the skin's cache is made again from its text files and
// the program ends once the start is through.
void rebuild_skin(const char* name)
{
    // The rebuilt cache belongs in the user's copy of the skins: a first run
    // makes it now rather than with the basic game data.
    copy_installed_skins();
    if (!skin_files_exist("$MYCUSTDATA", name) && !skin_files_exist("$MYAPPDATA", name))
        skin_rebuild_failed("build_skin parameter provided, but the skin files are missing...");
    FOLDER skins;
    // $MYCUSTDATA is tried first and $MYAPPDATA only if no skins folder opens there. The second
    // attempt starts with its own set_to_macro, so it does not matter how far the first one moved
    // the folder.
    const bool opened = (path_macro_exists("$MYCUSTDATA") && skins.set_to_macro("$MYCUSTDATA", false, nullptr, true) &&
                         skins.enter_sub_folder("skins", false)) ||
                        (path_macro_exists("$MYAPPDATA") && skins.set_to_macro("$MYAPPDATA", false, nullptr, true) &&
                         skins.enter_sub_folder("skins", false));
    if (!opened)
        skin_rebuild_failed("build_skin parameter provided, but the skins folder could not be opened...");
    if (!skins.enter_sub_folder(name, false))
        skin_rebuild_failed("build_skin parameter provided, but the skin folder could not be found...");
    // The folder has by now been moved into the named skin, so only that skin's cache goes. The
    // result is not checked: a skin without a cache is rebuilt just the same.
    skins.delete_file("skin.bin");
    // Written before the build, so the next ordinary start finds this name in load_startup_skin.
    if (!set_app_setting("CURRENT_SKIN", name))
        skin_rebuild_failed("build_skin parameter provided, but could not write skin name to config file...");
    if (!load_skin(name, skin_font_size_modifier(), true, &skin_progress, 0))
        skin_rebuild_failed("build_skin parameter provided, but could not rebuild the skin...");
    // The program ends once the start is through.
    gs_force_shutdown = true;
}

// The first installed skin that loads becomes the user's skin.
void load_first_installed_skin()
{
    startup_log("gui_skin", "gui_skin still not loaded");
    FOLDER skins;
    FOLDER_SEARCH* search = nullptr;
    if (find_installed_folder("skins", &skins))
        search = FOLDER_SEARCH::begin(&skins, nullptr, true);
    // One test covers both a missing skins folder and a search that could not begin, since search
    // stays null in either case.
    if (search == nullptr)
        fatal_error_exit("APP_FRAMEWORK::startup - no skins found in folder /skins!");
    FOLDER_SEARCH_ENTRY entry;
    // wm_skin_loaded is tested before the next entry is fetched, so the search stops at the first
    // skin that loads, in the order the folder search returns them.
    while (!wm_skin_loaded && search->get_next(&entry)) {
        if (!entry.is_directory || entry.is_link)
            continue;
        startup_log("gui_skin", std::string("Trying to load another gui_skin: ") + entry.name);
        if (load_named_skin(entry.name)) {
            startup_log("gui_skin", std::string("Successfully loaded gui_skin: ") + entry.name);
            // Saves the next start from searching again. If the write fails, the loaded skin is
            // still used for this run.
            if (!set_app_setting("CURRENT_SKIN", entry.name))
                startup_log("gui_skin", "could not write CURRENT_SKIN to app.cfg");
        } else {
            startup_log("gui_skin", std::string("Couldn't load gui_skin: ") + entry.name);
        }
    }
    FOLDER_SEARCH::end(search);
}

// The sounds are read from the user's copy of the installed folder.
void create_sound()
{
    // An existing game_sound is kept, so a second call changes nothing.
    if (sound_disabled || game_sound != nullptr)
        return;
    copy_installed_folder("sounds");
    create_game_sound();
    // Missing sound is reported in a message box and the start goes on without it.
    if (game_sound == nullptr)
        system_error_msgbox("%s", "APP_FRAMEWORK::startup() - could not initialize sound!");
}

}  // namespace

bool prepare_news_and_usage()
{
    // Nothing is counted until app.cfg says the user agreed.
    usage_tracking_enabled = false;
    FOLDER preferences;
    if (!path_macro_exists("$MYPREFDATA") || !preferences.set_to_macro("$MYPREFDATA", false, nullptr, true))
        return false;
    CONFIG_FILE settings(&preferences, "app.cfg", false);
    const bool news_on = read_flag(&settings, "load_news_from_server", 1) != 0;
    // Only a stored 1 counts as agreement, so a 2 leaves tracking off, whereas any value but 0
    // turns the news on.
    const bool tracker_on = read_flag(&settings, "confirmed_usage_tracker", 0) == 1;
    usage_tracking_asked = read_flag(&settings, "asked_for_usage_tracking_confirmation", 0) == 1;
    // The counters are cleared before load_usage_data, so the stored data is not mixed with what
    // was in memory.
    reset_usage_data();
    usage_tracking_enabled = tracker_on;
    if (tracker_on) {
        load_usage_data(&preferences);
        startup_log("news system", "Usage tracker is enabled. Loaded usage data from file.");
    }
    bool request = false;
    if (news_on || tracker_on) {
        const int32_t marker = read_flag(&settings, "news_system_error", 0);
        // With a marker of 3, a start in March sends no request, and one in April resets the
        // marker to 0 and sends it. A marker of 0 sends it directly.
        if (marker != 0 && marker != current_month()) {
            if (!settings.set_int("news_system_error", 0))
                startup_log("news system", "could not reset news_system_error in app.cfg");
            request = true;
        } else if (marker != 0) {
            startup_log("news system", "News system disabled because crash flag is set.");
        } else {
            request = true;
        }
    }
    // An installation identifier, not a secret.
    char key[CONFIG_VALUE_SIZE] = {};
    // An empty stored value counts as missing. Once a key is written, later starts keep it.
    if (!settings.get_value("inst_key", key) || key[0] == '\0') {
        static const char characters[] = "1234567890abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
        char made[21];
        // The 62 must match the length of characters: 10 digits and two alphabets of 26. Twenty
        // characters are drawn, and the last of the 21 places holds the terminator.
        for (int i = 0; i < 20; ++i)
            made[i] = characters[duva_rand() % 62];
        made[20] = '\0';
        if (settings.set_value("inst_key", made))
            startup_log("news system", "Created random inst_key");
        else
            startup_log("news system", "could not write inst_key to app.cfg");
    }
    return request;
}

// Returns a request owned by the caller, to be handed to collect_news_request, or null when no
// request object was made. It has to run prepare_news_and_usage first, which sets
// usage_tracking_enabled and creates the inst_key sent below.
ASYNC_HTTP* start_news_request()
{
    if (!prepare_news_and_usage()) {
        startup_log("news system", "No async_http object available. Usage tracker is disabled. No news requested.");
        return nullptr;
    }
    char host[CONFIG_VALUE_SIZE] = {};
    get_app_setting(NEWS_SERVER_HOST_KEY, host);
    const KELM_STRING url = news_request_url(host);
    // Without a host nothing is made and nothing connects.
    ASYNC_HTTP* request = url.is_empty() ? nullptr : new (std::nothrow) ASYNC_HTTP;
    // An empty address also leaves request null, so this test logs only a failed allocation.
    if (request == nullptr && !url.is_empty())
        startup_log("news system", "Could not create news system object. News system disabled.");
    if (request == nullptr) {
        startup_log("news system", "No async_http object available. Usage tracker is disabled. No news requested.");
        return nullptr;
    }
    KELM_STRING usage;
    if (usage_tracking_enabled) {
        build_usage_data_string(&usage);
        startup_log("news system", "Created usage data string.");
    } else {
        startup_log("news system", "Usage tracker is disabled. No usage data string created.");
    }
    int32_t news_on = 1;
    if (!get_app_setting_int("load_news_from_server", &news_on))
        news_on = 1;
    int32_t last_id = 0;
    if (!get_app_setting_int("last_news_id", &last_id))
        last_id = 0;
    if (news_on != 0) {
        startup_log("news system",
                    "News from server are enabled. Last news ID was " + std::to_string(last_id) + ". News requested.");
    } else {
        // With news off the request is still sent to carry the usage data, with -1 in place of the
        // last news ID.
        last_id = -1;
        startup_log("news system", "News from server are disabled. No news requested.");
    }
    int32_t os_code = NEWS_DEFAULT_OS_CODE;
    if (!get_app_setting_int(NEWS_OS_CODE_KEY, &os_code))
        os_code = NEWS_DEFAULT_OS_CODE;
    char key[CONFIG_VALUE_SIZE] = {};
    get_app_setting("inst_key", key);
    SYSTEM_INFORMATION info;
    collect_system_info(&info);
    // values and keys are matched by position, so an entry added to one needs its partner at the
    // same place in the other. The fifth value, last_id, goes with the fifth key, "id", and they
    // land in pairs[8] and pairs[9].
    const std::string values[NEWS_REQUEST_PAIRS] = {
        "1", "14", "7", "42", std::to_string(last_id), std::to_string(os_code),
        std::to_string(info.os_version), std::to_string(info.cpu_type), std::to_string(info.physical_mb),
        usage.c_str(), key, std::to_string(screen_image.width), std::to_string(screen_image.height),
        full_screen_active ? "1" : "0", std::to_string(available_width), std::to_string(available_height), "0",
        "0"};
    static const char* const keys[NEWS_REQUEST_PAIRS] = {"p", "v", "m", "b", "id", "os", "osv", "cpu", "mem",
                                                          "u", "k", "rx", "ry", "fm", "maxrx", "maxry", "d", "a"};
    // Holds borrowed pointers into values and keys, so values must not change or go away before
    // request_server_news has been called.
    const char* pairs[2 * NEWS_REQUEST_PAIRS];
    for (int32_t i = 0; i < NEWS_REQUEST_PAIRS; ++i) {
        pairs[2 * i] = keys[i];
        pairs[2 * i + 1] = values[i].c_str();
    }
    // A request that could not start is still returned, so that collect_news_request logs its
    // error and frees it.
    if (!request_server_news(request, url.c_str(), pairs))
        startup_log("news system", "Usage tracker or news system failure: the request could not start");
    return request;
}

// Takes ownership: the request is deleted and the caller's pointer set to null, so a second call
// does nothing. A null request is allowed and leaves the marker alone.
void collect_news_request(ASYNC_HTTP** request)
{
    if (request == nullptr || *request == nullptr)
        return;
    ASYNC_HTTP* http = *request;
    // Set before the answer is touched. If the program dies while parsing it, the month stays in
    // app.cfg and prepare_news_and_usage holds back the request at the next start.
    if (!set_app_setting_int("news_system_error", current_month()))
        startup_log("news system", "could not write news_system_error to app.cfg");
    // Nothing waits here: the request had the time of the startup steps, and one still running is
    // given up.
    if (http->is_running()) {
        startup_log("news system", "Usage tracker needed too much time and was stopped.");
    } else if (http->succeeded()) {
        KELM_STRING body;
        http->get_response_body(&body);
        if (!body.is_empty() && parse_news_xml(body.c_str()))
            startup_log("news system", "News article loaded.");
        startup_log("news system", "Usage tracker and/or news system run successful.");
    } else {
        KELM_STRING error;
        http->get_error_text(&error);
        startup_log("news system", std::string("Usage tracker or news system failure: ") + error.c_str());
    }
    if (http->abort())
        startup_log("news system", "Stopped data transfer");
    startup_log("news system", "Closing data transfer object.");
    delete http;
    *request = nullptr;
    startup_log("news system", "Data transfer object closed.");
    // Reached after a success, a failure and a timeout alike, so a slow or unreachable server does
    // not switch the news off for the month.
    if (!set_app_setting_int("news_system_error", 0))
        startup_log("news system", "could not write news_system_error to app.cfg");
}

// Tries up to three sources in turn: the skin to rebuild, the one named in app.cfg, then the first
// installed one that loads. Each later try is made only while wm_skin_loaded is still false.
void load_startup_skin()
{
    if (wm_skin_loaded || server_mode_no_display)
        return;
    startup_log("gui_skin", "gui_skin is not loaded yet");
    FOLDER folder;
    if (!find_startup_picture("loading.png", &folder) ||
        !load_image(&wm_default_animation_strip, &folder, "loading.png", -1, -1)) {
        startup_log("logo_displaying", "Failed to load loading animation image");
        fatal_error_exit("APP_FRAMEWORK::logo_displaying - Failed to load loading animation image. Please "
                         "reinstall DUVA.");
    }
    // On a 1024 by 768 screen this gives 512 - 124 = 388 across and 768 - 232 = 536 down.
    gs_loading_animation =
        new (std::nothrow) WM_ANIMATION(int16_t(screen_image.width / 2 - 124), int16_t(screen_image.height - 232));
    // Until the basic game data copies the installed skins into the user's
    // folder (a first run), the skin loads from the installation, which
    // keeps no cache of it: nothing is written there.
    wm_skin_cache_in_installed_skins = false;
    FOLDER installed_skins;
    // go_up makes $SKINDATA the folder that contains skins, the same layout as $MYCUSTDATA and
    // $MYAPPDATA, where skins is entered as a subfolder.
    if (find_installed_folder("skins", &installed_skins) && installed_skins.go_up())
        add_path_macro("$SKINDATA", &installed_skins);
    // Registered ahead of the first load_skin call, so that the hook is in place for whichever
    // skin gets loaded.
    register_skin_built_hook();
    if (!gs_skin_to_rebuild.is_empty())
        rebuild_skin(gs_skin_to_rebuild.c_str());
    if (!wm_skin_loaded) {
        char name[CONFIG_VALUE_SIZE] = {};
        if (get_app_setting("CURRENT_SKIN", name)) {
            startup_log("gui_skin", std::string("Try to load gui_skin '") + name + "' from file");
            load_named_skin(name);
        } else {
            FOLDER app_data;
            app_data.set_to_macro("$MYAPPDATA", false, nullptr, true);
            startup_log("gui_skin", "Couldn't read app_config_file.read( 'CURRENT_SKIN', skin_name ), file name = "
                                    "app.cfg");
            startup_log("gui_skin", std::string("Current DAZE_APP_DATA path: ") + app_data.path);
        }
    }
    if (!wm_skin_loaded)
        load_first_installed_skin();
    if (!wm_skin_loaded) {
        delete gs_loading_animation;
        gs_loading_animation = nullptr;
        startup_log("gui_skin", "Failed to load any gui_skin");
        fatal_error_exit("APP_FRAMEWORK::startup - unable to load any skin");
    }
}

namespace {

// The service's address the user set (live or sandbox) and the stored login.
void create_online_league_interface()
{
    // Static because the interface keeps a pointer to it after this function has returned.
    static FOLDER settings_folder;
    delete online_league_interface;
    online_league_interface = new (std::nothrow) ONLINE_LEAGUE_INTERFACE();
    // Without memory for it, the start goes on with no online interface.
    if (!online_league_interface)
        return;
    const STARTUP_SETTINGS& settings = gs_startup_settings;
    online_league_interface->service_url =
        gs_skarvet_sandbox ? settings.online_service_sandbox_url : settings.online_service_url;
    if (app_settings_folder(&settings_folder)) {
        online_league_interface->settings_folder = &settings_folder;
        online_league_interface->load_online_settings();
    }
}

}  // namespace

// The order matters: the skin comes before the style sets, and the startup settings before the
// online interface, which takes its address from them.
void APP_FRAMEWORK::deferred_startup()
{
    // The loading screen calls its step on every frame.
    if (deferred_startup_done)
        return;
    // Set before the work begins, so a call arriving while the steps are drawing returns at once
    // instead of starting everything again.
    deferred_startup_done = true;
    if (!gs_patches_off)
        install_data_patch("app_data");
    // The request runs in the background while the steps below work.
    ASYNC_HTTP* news_request = start_news_request();
    load_startup_skin();
    // With the skin loaded, shown dialogs grey the screen behind them.
    wm_dialog_greying = !server_mode_no_display;
    // Takes the modifier as stored, not the limited one: a stored 5 is passed as 5 here, while the
    // skin was loaded with 0.
    set_grid_row_heights(font_size_modifier_setting());
    if (gs_trace_mode)
        startup_log("startup", "Number of fonts loaded: " + std::to_string(loaded_font_count()));
    step();
    load_duva_style_sets();
    step();
    step();
    startup_log("startup", "starting reading settings from config file");
    // The step is passed along so the strip can keep turning during the reading.
    read_startup_settings(&step);
    startup_log("startup", "creating online league interface");
    create_online_league_interface();
    step();
    APP_FRAMEWORK::load_basic_game_data();
    create_sound();
    step();
    if (gs_tts_engine == nullptr)
        gs_tts_engine = new (std::nothrow) TTS_ENGINE(gs_trace_mode && gs_developer_tools);
    // From here on there is no strip to turn, so steps that need one belong above.
    delete gs_loading_animation;
    gs_loading_animation = nullptr;
    gs_startup_complete = true;
    // Collected last to give the request the longest time to finish. When none was started, this
    // returns at once.
    collect_news_request(&news_request);
    // The start got this far: the next one need not suspect a crash.
    if (!set_app_setting_int("crashed_on_startup", 0))
        add_to_log_file("APP_FRAMEWORK::deferred_startup", "could not clear crashed_on_startup in app.cfg", true);
}
