#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <strings.h>

#include "model/world/real_time_day.h"
#include "model/team/team_sim_email.h"
#include "model/world/sim_emails.h"
#include "online/online_server.h"
#include "online/smtp_mail.h"
#include "online/web_server.h"
#include "platform/app_settings.h"
#include "platform/message_boxes.h"
#include "platform/sys/entry.h"
#include "platform/sys/message_box.h"
#include "platform/sys/named_mutex.h"
#include "platform/sys/presentation.h"
#include "platform/sys/window.h"
#include "model/database/database_close.h"
#include "ui/app/app_framework.h"
#include "ui/framework/blocking_msg_box.h"
#include "ui/framework/dialog_base.h"
#include "ui/help/help_page.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/screen_object.h"
#include "ui/wm/wm_setup.h"

namespace {

ONLINE_SERVER* server = nullptr;
bool mutex_held = false;

void delete_server()
{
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

// A dialog's help: the help window for the current page, given the dialog
// and its id.
void open_dialog_help(WM_DIALOG* dialog, int32_t dialog_id)
{
    open_help_page(dialog, 1, dialog_id, nullptr);
}

// Options are read in order; the server options only count once
// "run_as_server" has made the server object.
void read_init_options(int count, char** args, bool* use_opengl_blit)
{
    for (int i = 0; i < count; ++i) {
        const char* a = args[i];
        if (!a)
            continue;
        if (!server && strncasecmp(a, "run_as_server", 13) == 0) {
            server = new ONLINE_SERVER();
            break;
        }
        if (strncasecmp(a, "use_opengl_blit", 15) == 0)
            *use_opengl_blit = true;
    }
    if (!server)
        return;
    for (int i = 0; i < count; ++i) {
        const char* a = args[i];
        if (!a)
            continue;
        if (strncasecmp(a, "server_id=", 10) == 0)
            server->server_id = std::atoi(a + 10);
        else if (strncasecmp(a, "wait_time=", 10) == 0)
            server->wait_time = std::max(10, std::atoi(a + 10));
    }
}

}  // namespace

void init_app(int count, char** args)
{
    int lock = acquire_named_mutex("DUVA 14 Mutex");
    if (lock == 0) {
        close_main_window();
        fatal_application_exit("Duvanelle Baseball is already running...");
    }
    mutex_held = lock > 0;

    bool use_opengl_blit = false;
    read_init_options(count, args, &use_opengl_blit);
    server_mode_no_display = server != nullptr;
    if (server)
        gs_server_id = server->server_id;
    if (!use_opengl_blit)
        gdi_only = true;

    APP_FRAMEWORK::startup(int16_t(count), args);
}

void register_application()
{
    application_settings.application_name = "Duvanelle Baseball";
    wm_static_setup();

    APP_HOOKS hooks{};
    hooks.init_app = &init_app;
    hooks.monitor = &APP_FRAMEWORK::monitor;
    hooks.shutdown = &APP_FRAMEWORK::shutdown;
    hooks.delete_server = &delete_server;
    hooks.release_mutex = &release_mutex;
    hooks.web_server_mode = &web_server_mode;
    hooks.web_server_step = &web_server_handle_request;
    register_app_hooks(hooks);

    // What the model's real-time day and simulation e-mails reach above it
    // that exists so far.
    REAL_TIME_SERVICES real_time{};
    real_time.mark_all_pages_for_update = &mark_all_pages_for_update;
    real_time.count_shown_popups = &wm_count_shown_popups;
    set_real_time_services(real_time);
    SIM_EMAIL_SERVICES sim_emails{};
    sim_emails.send_email = &my_send_email;
    sim_emails.make_team_sim_email = &make_team_sim_email;
    set_sim_email_services(sim_emails);
    // A closed game leaves no recent pages of its own behind.
    DATABASE_CLOSE_SERVICES closing{};
    closing.clear_recent_page_links = &APP_FRAMEWORK::clear_recent_page_links;
    set_database_close_services(closing);

    // The game's own boxes and the dialogs' help.
    set_game_message_box_handler(&game_message_box);
    dialog_help_hook = &open_dialog_help;
}
