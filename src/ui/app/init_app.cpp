#include <sys/random.h>
#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdint>
#include <ctime>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <strings.h>

#include "model/historical/total_modifiers.h"
#include "model/newgame/new_game.h"
#include "model/season/season_prediction.h"
#include "model/pictures/baseball_cards.h"
#include "model/world/day_loop.h"
#include "model/world/real_time_day.h"
#include "model/team/team_sim_email.h"
#include "model/world/sim_emails.h"
#include "online/ftp_upload_engine.h"
#include "online/online_server.h"
#include "online/smtp_mail.h"
#include "online/server_fonts.h"
#include "online/web_server.h"
#include "reports/template_services.h"
#include "reports/report_services.h"
#include "reports/reports_set.h"
#include "reports/storyline_debug_pages.h"
#include "platform/app_settings.h"
#include "platform/config_file.h"
#include "platform/folder.h"
#include "platform/data_device.h"
#include "platform/image.h"
#include "platform/image_file.h"
#include "platform/sys/input.h"
#include "platform/sys/pump.h"
#include "ui/app/framework_hooks.h"
#include "ui/app/usage_tracker.h"
#include "ui/html/browser.h"
#include "ui/app/app_settings.h"
#include "ui/wm/page_manager.h"
#include "platform/message_boxes.h"
#include "platform/sys/entry.h"
#include "platform/sys/message_box.h"
#include "platform/sys/named_mutex.h"
#include "platform/sys/presentation.h"
#include "platform/sys/window.h"
#include "model/database/database.h"
#include "model/database/database_close.h"
#include "model/database/database_load.h"
#include "model/database/report_styles.h"
#include "model/database/database_save.h"
#include "ui/app/app_page_links.h"
#include "ui/app/database_open_steps.h"
#include "ui/app/app_framework.h"
#include "ui/app/startup_settings.h"
#include "ui/app/app_startup.h"
#include "ui/wm/skin.h"
#include "platform/fatal_error.h"
#include "ui/framework/blocking_msg_box.h"
#include "ui/framework/dialog_base.h"
#include "ui/framework/upper_area_page.h"
#include "ui/help/help_page.h"
#include "ui/app/app_helpers.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/screen_object.h"
#include "ui/wm/skin_records.h"
#include "ui/wm/wm_setup.h"

namespace {

// The monitor and the shutdown reach the record through its global.
ONLINE_SERVER*& server = gs_online_server;
// The token the page's links carry.
char web_page_token[WEB_SERVER_TOKEN_LENGTH + 1] = {};
bool mutex_held = false;

void delete_server()
{
    web_server_close();
    delete server;
    server = nullptr;
}

void release_mutex()
{
    if (mutex_held) {
        release_named_mutex();
        mutex_held = false;
    }
}

bool web_server_mode() { return gs_web_server_mode; }

uint32_t last_simulated_press_tick = 0;
bool simulated_press_made = false;

int16_t clamped(int32_t value, int32_t limit)
{
    return int16_t(std::clamp<int32_t>(value, 0, std::max<int32_t>(0, limit - 1)));
}

// Remote clicks waiting for their frames, oldest first; each is pressed on
// one turn of the loop and released on the next. Clicks past the room are
// dropped: nobody clicks that fast.
struct REMOTE_CLICK {
    int16_t x, y;
};
constexpr int32_t REMOTE_CLICK_ROOM = 8;
REMOTE_CLICK remote_clicks[REMOTE_CLICK_ROOM] = {};
int32_t remote_click_first = 0;
int32_t remote_click_count = 0;
bool remote_button_down = false;

void press_remote_click(const REMOTE_CLICK& click)
{
    // A click from the browser lands inside the screen whatever it says.
    set_pointer_position(clamped(click.x, screen_image.width), clamped(click.y, screen_image.height));
    const uint32_t now_tick = get_tick_count();
    mouse_buttons |= MOUSE_BUTTON_LEFT;
    double_click = simulated_press_made && now_tick - last_simulated_press_tick < DOUBLE_CLICK_MS;
    last_simulated_press_tick = last_left_down_tick = now_tick;
    simulated_press_made = true;
    last_button_time = last_left_down_time = get_clock_seconds();
}

void release_remote_click()
{
    mouse_buttons &= ~MOUSE_BUTTON_LEFT;
    double_click = false;
    last_button_time = last_left_up_time = last_mouse_time = get_clock_seconds();
}

// The run's access token of the web server: app.cfg's "web_server_token",
// made from the system's random source when missing or malformed.
bool web_server_token(char* token)
{
    // The token is only as secret as app.cfg: one that others could read is
    // replaced, and the file kept to its owner.
    FOLDER preferences;
    struct stat status {};
    const char* settings_path = preferences.set_to_macro("$MYPREFDATA", false, nullptr, true)
                                    ? preferences.get_file_path("app.cfg")
                                    : nullptr;
    std::string path = settings_path ? settings_path : "";
    const bool exposed = !path.empty() && stat(path.c_str(), &status) == 0 && (status.st_mode & 077) != 0;
    char value[CONFIG_VALUE_SIZE] = {};
    bool good = !exposed && get_app_setting("web_server_token", value) &&
                std::strlen(value) == size_t(WEB_SERVER_TOKEN_LENGTH);
    for (int i = 0; good && i < WEB_SERVER_TOKEN_LENGTH; ++i)
        good = std::isalnum(static_cast<unsigned char>(value[i])) != 0;
    if (!good) {
        static const char letters[] = "1234567890abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
        unsigned char random[WEB_SERVER_TOKEN_LENGTH];
        if (getrandom(random, sizeof random, 0) != ssize_t(sizeof random))
            return false;
        for (int i = 0; i < WEB_SERVER_TOKEN_LENGTH; ++i)
            value[i] = letters[random[i] % (sizeof letters - 1)];
        value[WEB_SERVER_TOKEN_LENGTH] = '\0';
        if (!set_app_setting("web_server_token", value))
            return false;
        if (!path.empty() && stat(path.c_str(), &status) == 0 && (status.st_mode & 077) != 0 &&
            chmod(path.c_str(), status.st_mode & 0700) != 0)
            return false;
    }
    std::snprintf(token, WEB_SERVER_TOKEN_LENGTH + 1, "%s", value);
    return true;
}

// "x,y" as the browser sends a click on the picture. Read wide and clamped
// later: a number beyond 16 bits must not wrap round to another place.
bool read_click_position(const char* query, int32_t* x, int32_t* y)
{
    if (!query)
        return false;
    char* end = nullptr;
    const long first = std::strtol(query, &end, 10);
    if (end == query || *end != ',')
        return false;
    const char* second_text = end + 1;
    const long second = std::strtol(second_text, &end, 10);
    if (end == second_text)
        return false;
    *x = int32_t(std::clamp<long>(first, INT16_MIN, INT16_MAX));
    *y = int32_t(std::clamp<long>(second, INT16_MIN, INT16_MAX));
    return true;
}

bool start_web_server()
{
    char token[WEB_SERVER_TOKEN_LENGTH + 1] = {};
    int32_t port = WEB_SERVER_DEFAULT_PORT, configured = 0;
    if (get_app_setting_int(WEB_SERVER_PORT_KEY, &configured) && configured > 0 && configured <= 65535)
        port = configured;
    if (!web_server_token(token) || !web_server_open(uint16_t(port)))
        return false;
    web_server_set_token(token);
    std::snprintf(web_page_token, sizeof web_page_token, "%s", token);
    web_server_add_page("text/html", "index.html", &web_server_page_handler);
    web_server_add_page("image/jpg", "screen.jpg", &web_server_screen_handler);
    std::printf("Web server: http://127.0.0.1:%d/index.html?k=%s\n", int(port), token);
    std::fflush(stdout);
    return true;
}

// The league's page links, for the database's save step.
void save_recent_page_links()
{
    APP_FRAMEWORK::save_recent_page_links();
}

void save_bookmark_page_links()
{
    APP_FRAMEWORK::save_bookmark_page_links();
}

// A server's report font from $MYCUSTDATA/fonts.
WM_LYT_FONT_INFO* make_server_font(const char* name, const char* file_name)
{
    auto* font = new (std::nothrow) WM_LYT_FONT_INFO;
    if (!font)
        return nullptr;
    font->set_name(name);
    font->set_file_name(file_name);
    std::snprintf(font->folder, sizeof font->folder, "%s", "$MYCUSTDATA/fonts");
    font->load();
    return font;
}

void free_server_font(WM_LYT_FONT_INFO* font)
{
    delete font;
}

}  // namespace

bool install_current_skin_style_sheet(DATABASE* database)
{
    // The skin's name is its style id: "duva default" installs
    // "styles_duva default.css".
    return install_styles_css(database, wm_current_skin_name);
}

void set_pointer_position(int16_t x, int16_t y)
{
    mouse_x = x;
    mouse_y = y;
    last_mouse_time = get_clock_seconds();
}

bool web_server_page_handler(const char* const* names, const char* const*, int32_t count, char* output,
                             int32_t* length)
{
    // The picture's click comes as the first parameter's name, "x,y".
    const bool has_query = count > 0 && names && names[0];
    const char* query = has_query ? names[0] : nullptr;
    *length = 0;
    if (mouse_button_count == 0)
        mouse_button_count = 3;
    int32_t x = 0, y = 0;
    // The click is played by the frames that follow, never inside the
    // request: a click that opens a box would otherwise keep the answer
    // waiting on the box, and the box on an answer nobody can send.
    if (has_query && read_click_position(query, &x, &y) && wm_page_manager && remote_click_count < REMOTE_CLICK_ROOM) {
        remote_clicks[(remote_click_first + remote_click_count) % REMOTE_CLICK_ROOM] = {int16_t(x), int16_t(y)};
        ++remote_click_count;
    }
    const int n = std::snprintf(output, WEB_SERVER_OUTPUT_SIZE,
                                "<HTML>\n<HEAD>\n<TITLE>Duvanelle Baseball</TITLE>\n"
                                "</HEAD>\n<BODY text=#FF0000 link=#FF0000 vlink=#FF0000 BGCOLOR=#000000"
                                ">\n<A HREF=\"/index.html?k=%s\"><CENTER><IMG SRC=\"/screen.jpg?k=%s\" ISMap></A>\n"
                                "</CENTER></BODY>\n</HTML>\n",
                                web_page_token, web_page_token);
    *length = n > 0 ? n : 0;
    return *length != 0;
}

void web_server_turn()
{
    if (remote_button_down) {
        release_remote_click();
        remote_button_down = false;
    } else if (remote_click_count > 0) {
        press_remote_click(remote_clicks[remote_click_first]);
        remote_click_first = (remote_click_first + 1) % REMOTE_CLICK_ROOM;
        --remote_click_count;
        remote_button_down = true;
    }
    web_server_handle_request();
}

// The screen picture: a progressive JPEG of this quality, made in memory
// (no file another user could read or replace).
constexpr int32_t WEB_SCREEN_JPEG_QUALITY = 95;

bool web_server_screen_handler(const char* const*, const char* const*, int32_t, char* output, int32_t* length)
{
    *length = 0;
    if (!screen_image.pixels || screen_image.width <= 0)
        return false;
    MEMORY_DEVICE picture;
    if (!write_jpeg(&screen_image, &picture, WEB_SCREEN_JPEG_QUALITY, true) ||
        picture.size() > WEB_SERVER_OUTPUT_SIZE)
        return false;
    std::memcpy(output, picture.data(), size_t(picture.size()));
    *length = picture.size();
    return *length != 0;
}

bool read_init_options(int count, char** args, bool* use_opengl_blit, ONLINE_SERVER** server)
{
    // The count is a 16-bit number, as the entry hands it over.
    const int n = int16_t(count);
    for (int i = 0; args && i < n; ++i) {
        const char* a = args[i];
        if (!a || !*a)
            continue;
        if (strncasecmp(a, "run_as_server", 13) == 0) {
            if (!*server)
                *server = new ONLINE_SERVER();
            std::snprintf(wm_current_skin_name, sizeof wm_current_skin_name, "%s", "duva 14");
            break;
        }
        if (strncasecmp(a, "use_opengl_blit", 15) == 0)
            *use_opengl_blit = true;
    }
    if (!*server)
        return false;
    for (int i = 0; args && i < n; ++i) {
        const char* a = args[i];
        if (!a || !*a)
            continue;
        if (strncasecmp(a, "server_id=", 10) == 0)
            (*server)->server_id = std::atoi(a + 10);
        else if (strncasecmp(a, "wait_time=", 10) == 0)
            (*server)->wait_time = std::max(ONLINE_SERVER_MINIMUM_WAIT, std::atoi(a + 10));
    }
    return true;
}

void refuse_second_copy(int count, char** args)
{
    static const char text[] = "Duvanelle Baseball is already running...";
    // A copy started from a desktop says so where the user looks; a server
    // has nobody to close a box.
    bool server = false;
    for (int i = 0; args && i < int16_t(count) && !server; ++i)
        server = args[i] && strncasecmp(args[i], "run_as_server", 13) == 0;
    if (!server)
        system_message_box("Error", text, MESSAGE_BOX_ERROR);
    close_main_window();
    fatal_application_exit(text);
}

void init_app(int count, char** args)
{
    int lock = acquire_named_mutex("DUVA 14 Mutex");
    if (lock == 0)
        refuse_second_copy(count, args);
    mutex_held = lock > 0;

    bool use_opengl_blit = false;
    read_init_options(count, args, &use_opengl_blit, &server);
    server_mode_no_display = server != nullptr;
    if (server)
        gs_server_id = server->server_id;
    gs_use_opengl_blit = use_opengl_blit;
    if (!use_opengl_blit)
        gdi_only = true;

    APP_FRAMEWORK::startup(int16_t(count), args);
    if (gs_web_server_mode && !start_web_server())
        fatal_error(81);
}

APPLICATION_SETTINGS& set_app_description()
{
    APPLICATION_SETTINGS& description = application_settings;
    description.application_name = "Duvanelle Baseball";
    description.exit_message = false;
    // This build carries no icon table of its own for the other systems.
    description.linux_icon = nullptr;
    description.psp_splash_time = 1000;
    description.psp_splash_images = false;
    description.psp_flash_leds = false;
    description.gp2x_joystick = 0;
    description.gp2x_mouse_rate = 30;
    description.gp2x_display_type = 0;
    description.windows_icon_id = 100;
    description.nds_console = false;
    description.nds_memory_check = false;
    description.nds_rotated = false;
    description.macos_show_about = true;
    description.macos_show_preferences = false;
    description.touch_mode = 2;
    description.touch_decision_delay = 200;
    description.touch_drag_delay = 250;
    description.touch_mouse_wheel_step = 6;
    description.touch_gesture_area_set = false;
    return description;
}

void register_application()
{
    set_app_description();
    wm_static_setup();
    register_framework_hooks();

    APP_HOOKS hooks{};
    hooks.init_app = &init_app;
    hooks.monitor = &APP_FRAMEWORK::monitor;
    hooks.shutdown = &APP_FRAMEWORK::shutdown;
    hooks.delete_server = &delete_server;
    hooks.release_mutex = &release_mutex;
    hooks.web_server_mode = &web_server_mode;
    hooks.web_server_step = &web_server_turn;
    register_app_hooks(hooks);
    set_new_game_usage_hook(&track_usage);
    SERVER_FONT_HOOKS server_fonts{};
    server_fonts.make_font = &make_server_font;
    server_fonts.free_font = &free_server_font;
    set_server_font_hooks(server_fonts);
    register_logo_font_lookup();

    // What the model's real-time day and simulation e-mails reach above it
    // that exists so far.
    REAL_TIME_SERVICES real_time{};
    real_time.mark_all_pages_for_update = &mark_all_pages_for_update;
    real_time.count_shown_popups = &wm_count_shown_popups;
    real_time.refresh_top_bar = &UPPER_AREA_PAGE::refresh_top_bar_live_scores;
    real_time.ftp_engine_ready = &ftp_upload_engine_ready;
    real_time.ftp_queue = &ftp_upload_engine_queue;
    real_time.ftp_monitor = &ftp_upload_engine_monitor;
    register_report_services(real_time);
    // The totals calibration's test season is played off the record.
    set_test_season_simulator(&sim_league_season_for_calibration);
    DAY_LOOP_SERVICES day_loop{};
    day_loop.ftp_upload_reset = &ftp_upload_engine_reset;
    day_loop.update_bb_card_files = &update_bb_card_files_at_year_end;
    set_day_loop_services(day_loop);
    SIM_EMAIL_SERVICES sim_emails{};
    sim_emails.send_email = &my_send_email;
    sim_emails.make_team_sim_email = &make_team_sim_email;
    sim_emails.get_debug_templates = &get_debug_templates;
    sim_emails.set_debug_templates = &set_debug_templates;
    fill_sim_email_template_services(&sim_emails);
    set_sim_email_services(sim_emails);
    // A closed game leaves no recent pages of its own behind.
    DATABASE_CLOSE_SERVICES closing{};
    closing.clear_recent_page_links = &APP_FRAMEWORK::clear_recent_page_links;
    closing.clear_bookmark_page_links = &clear_bookmark_page_links;
    closing.write_storyline_statistics = &write_storyline_statistics;
    set_database_close_services(closing);
    // Each league keeps its recent pages and bookmarks: read after a load,
    // written with every save.
    register_database_open_steps();
    // The league, team and player text files go to the open game's folders.
    register_text_file_folders();
    DATABASE_SAVE_SERVICES saving{};
    saving.save_recent_page_links = &save_recent_page_links;
    saving.save_bookmark_page_links = &save_bookmark_page_links;
    set_database_save_services(saving);

    // The game's own boxes and the dialogs' help.
    set_game_message_box_handler(&game_message_box);
    dialog_help_hook = &dialog_help_callback;
}
