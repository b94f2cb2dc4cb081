#include <new>
#include <string>

#include "model/database/database.h"
#include "model/database/database_load.h"
#include "model/database/frame_requests.h"
#include "model/exchange/exchange_files.h"
#include "model/narration/narration.h"
#include "online/online_league_files.h"
#include "pages/inplay_dialogs/preferences_dialog.h"
#include "pages/inplay_dialogs/start_dialog.h"
#include "pages/start/entry_game_loading.h"
#include "pages/start/entry_page.h"
#include "pages/setup_dialogs/select_manager_dialog.h"
#include "pages/start/online_league_requests.h"
#include "pages/start/quick_join.h"
#include "platform/local_user.h"
#include "platform/log_file.h"
#include "platform/message_boxes.h"
#include "platform/startup_settings.h"
#include "platform/sys/input.h"
#include "ui/app/app_framework.h"
#include "ui/app/app_helpers.h"
#include "ui/app/app_settings.h"
#include "ui/app/app_startup.h"
#include "ui/app/news_dialog.h"
#include "ui/app/server_news.h"
#include "ui/app/usage_tracker.h"
#include "ui/framework/app_requests.h"
#include "ui/framework/message_box.h"
#include "ui/framework/page_factory.h"
#include "ui/framework/widget_layouts.h"
#include "ui/help/help_page.h"
#include "ui/ui_codes.h"
#include "ui/wm/debug_tools_dialog.h"
#include "ui/wm/page_manager.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/skin.h"

namespace {

// The quit box's help, and the help's mode that shows a screen's page.
constexpr int32_t HELP_TOPIC_QUIT_PROGRAM = 20000005;
constexpr int32_t HELP_MODE_PAGE = 2;
// The box of the debug switches closes by itself.
constexpr int DEBUG_NOTICE_SECONDS = 5;

void trace(const char* name, const std::string& text)
{
    if (gs_trace_mode)
        add_to_log_file(name, text.c_str());
}

WM_SCREEN_AREA* start_area()
{
    return WM_AREA_START < wm_area_count ? wm_areas[WM_AREA_START] : nullptr;
}

bool start_screen_current()
{
    WM_SCREEN_AREA* area = start_area();
    return area && area->shown && wm_current_area == WM_AREA_START;
}

// A box the monitor cannot show is logged and left out: the start screen
// stays as it was, and the request that asked for the box can come again.
void show_box(WM_PAGE_BASE* page, MESSAGE_BOX* box)
{
    if (!box) {
        log_failed_widget("MESSAGE_BOX", "it could not be made");
        return;
    }
    page->add_screen_object(false, box);
    box->show(true);
}

void show_ok_box(WM_PAGE_BASE* page, const char* title, const char* text)
{
    show_box(page, new (std::nothrow) MESSAGE_BOX(&wm_skin, title, text, ENTRY_PAGE::CODE_BOX_OK, 0,
                                                  DIALOG_BUTTON_POSITIVE, &page_event_callback));
}

void show_popup(WM_PAGE_BASE* page, DIALOG_BASE* dialog, const char* kind)
{
    if (!dialog) {
        add_to_log_file("entry_page", (std::string("could not open ") + kind).c_str());
        return;
    }
    page->add_screen_object(false, dialog);
    dialog->show(true);
}

// The game open before is saved (or, never loaded, closed) and freed. A
// game that could not be saved stays current, so nothing of it is lost: the
// caller opens nothing else then.
bool close_current_game()
{
    if (!current_database)
        return true;
    if (current_database->is_open) {
        if (!current_database->save_database(true)) {
            add_to_log_file("entry", "request_load_game: the open game could not be saved");
            return false;
        }
    } else {
        current_database->close_database();
    }
    delete current_database;
    current_database = nullptr;
    return true;
}

bool load_into_screens(DATABASE* database)
{
    if (!load_database(database, true))
        return false;
    import_installed_ballparks(database);
    return true;
}

// The game named by the start-up or a quick join; no result when its folder
// is missing, so the monitor goes on with the next request.
int32_t load_requested_game()
{
    const KELM_STRING name = get_request_load_game();
    set_request_load_game("");
    continue_current_game = false;
    trace("entry", std::string("request_load_game: trying to open ") + name.c_str());
    if (!saved_game_folder_exists(name.c_str(), true) || !close_current_game()) {
        pending_quick_join() = QUICK_JOIN_PENDING();
        return WM_RESULT_NONE;
    }
    hand_over_pending_quick_join(name.c_str());
    current_database = new (std::nothrow) DATABASE(name.c_str());
    if (current_database && load_into_screens(current_database)) {
        ENTRY_PAGE::open_game_screens_for_request();
        return WM_RESULT_CROSSFADE;
    }
    // The manager of a league that did not open is nobody's to choose.
    quick_start_manager_choice = QUICK_START_MANAGER_CHOICE();
    // The empty game stays current, so Continue names it.
    if (current_database)
        current_database->close_database();
    add_to_log_file("entry", "request_load_game: could not load database");
    return WM_RESULT_REBUILD_PAGES;
}

// The start-up's request to go on with the current game; no result when
// there is nothing to open.
int32_t continue_current()
{
    continue_current_game = false;
    DATABASE* database = current_database;
    if (!database || !saved_game_folder_exists(database->folder_name.c_str(), false))
        return WM_RESULT_NONE;
    if (!database->is_open && !load_into_screens(database))
        return WM_RESULT_NONE;
    ENTRY_PAGE::open_game_screens_for_request();
    return WM_RESULT_CROSSFADE;
}

// What the start-up's data patch left to say; false when nothing.
bool report_patch(WM_PAGE_BASE* page)
{
    APP_REQUESTS& requests = app_requests;
    if (requests.patch_result == PATCH_RESULT_ERROR) {
        requests.patch_result = PATCH_RESULT_NONE;
        std::string text = "An error occurred during the patching process.";
        if (!requests.patch_message.empty()) {
            text += "\n" + requests.patch_message;
            requests.patch_message.clear();
        }
        show_ok_box(page, "Install update", text.c_str());
        return true;
    }
    if (!requests.patch_message.empty()) {
        const std::string text = requests.patch_message;
        requests.patch_message.clear();
        show_ok_box(page, "Warning", text.c_str());
        return true;
    }
    if (requests.patch_result >= 0) {
        const std::string text = "DUVA Baseball has extracted and applied updates to " +
                                 std::to_string(requests.patch_result) + " files. Patching was successful!";
        requests.patch_result = PATCH_RESULT_NONE;
        show_ok_box(page, "Patch installed", text.c_str());
        return true;
    }
    return false;
}

// The news dialog's "Close" goes to the start screen, which reads its check
// box; a screen that does not take it still gets the dialog closed.
int32_t news_dialog_closed(WM_SCREEN_OBJECT* sender, void*, int32_t code)
{
    const int32_t result =
        page_event_callback(sender, reinterpret_cast<void*>(intptr_t(ENTRY_PAGE::CODE_NEWS_CLOSED)), code);
    return result != WM_RESULT_NONE ? result : WM_RESULT_CLOSE_DIALOG;
}

void ask_quit(WM_PAGE_BASE* page)
{
    show_box(page, new (std::nothrow) MESSAGE_BOX(
                       "Quit Program", "Are you sure you want to quit the program?",
                       DIALOG_BUTTON_LAYOUT{"Help", HELP_TOPIC_QUIT_PROGRAM, 0, DIALOG_BUTTON_HELP_KIND},
                       DIALOG_BUTTON_LAYOUT{"Yes", PAGE_CODE_QUIT_CONFIRMED, 0, DIALOG_BUTTON_POSITIVE},
                       DIALOG_BUTTON_LAYOUT{"No", PAGE_CODE_DISMISS, 0, DIALOG_BUTTON_NEGATIVE}, &page_event_callback));
}

void ask_for_usage_data(WM_PAGE_BASE* page)
{
    usage_tracking_asked = true;
    if (!set_app_setting_int("asked_for_usage_tracking_confirmation", 1))
        add_to_log_file("entry_page", "could not write asked_for_usage_tracking_confirmation to app.cfg");
    show_box(page,
             new (std::nothrow) MESSAGE_BOX(
                 &wm_skin, "Would you like to help?",
                 "DUVA 14 can now track how you play the game, i.e. which screens you visit most frequently. This "
                 "will help us improve the functionality and interface in future versions and it will not make the "
                 "game slow or unstable. Do you agree with DUVA automatically sending ANONYMOUS data to Duvanelle "
                 "Developments?",
                 DIALOG_BUTTON_LAYOUT{"Yes, I want to help", ENTRY_PAGE::CODE_USAGE_TRACKING_YES, 0,
                                    DIALOG_BUTTON_POSITIVE},
                 DIALOG_BUTTON_LAYOUT{"No, thanks", ENTRY_PAGE::CODE_USAGE_TRACKING_NO, 0, DIALOG_BUTTON_NEGATIVE},
                 &page_event_callback));
}

}  // namespace

void ENTRY_PAGE::note_one_time_work()
{
    const std::string notice = debug_notice_text(DEBUG_SWITCHES{
        .trace = gs_trace_mode,
        .cache_templates = gs_startup_settings.cache_templates,
        .debug_templates = gs_startup_settings.debug_templates,
        .text_file_cache_size = gs_startup_settings.txt_file_cache_size,
        .test_mode = gs_test_mode,
        .dump_commentary = narration_settings.dump_commentary,
        .facegen_debug = gs_facegen_debug,
    });
    debug_notice.set(notice.c_str());
    show_debug_notice = !notice.empty();
    news_pending = gs_server_news.id > 0 && !gs_server_news.title.is_empty() && !gs_server_news.message.is_empty();
    ONLINE_LEAGUE_INTERFACE* client = online_league_interface;
    // Only a stored digest logs in by itself.
    auto_login_pending = gs_skarvet_enabled && client && client->login_on_startup && client->save_password &&
                         !client->stored_password.is_empty() && !client->is_logged_in();
    login_lost_pending = gs_skarvet_enabled && client && client->stored_login_lost;
    int32_t asked = 0;
    ask_usage_tracking = !get_app_setting_int("asked_for_usage_tracking_confirmation", &asked) || asked != 1;
}

int32_t ENTRY_PAGE::news_closed()
{
    NEWS_DIALOG* dialog = open_news_dialog;
    open_news_dialog = nullptr;
    if (dialog && dialog->dismiss_checked() && !set_app_setting_int("last_news_id", dialog->news.id))
        add_to_log_file("entry_page", "could not write last_news_id to app.cfg");
    gs_server_news.clear();
    return WM_RESULT_REMOVE_POPUP;
}

int32_t ENTRY_PAGE::usage_answered(bool agreed)
{
    usage_tracking_enabled = agreed;
    if (!set_app_setting_int("confirmed_usage_tracker", agreed ? 1 : 0))
        add_to_log_file("entry_page", "could not write confirmed_usage_tracker to app.cfg");
    return WM_RESULT_REMOVE_POPUP;
}

int32_t ENTRY_PAGE::monitor()
{
    if (!start_screen_current())
        return WM_RESULT_NONE;
    // The end of the session asks nothing and waits for nothing, not even
    // for the start screen's first checks.
    if (frame_requests.quit && frame_requests.force_quit)
        return act_on_quit_request();

    if (app_requests.check_write_permissions) {
        trace("entry_page", "request_write_permissions quit called!");
        app_requests.check_write_permissions = false;
        return check_write_permissions() ? WM_RESULT_QUIT : WM_RESULT_NONE;
    }
    // The login changes the account row: the screen is built again, and the
    // other requests still get their turn this frame.
    if (auto_login_pending) {
        auto_login_pending = false;
        if (ONLINE_LEAGUE_INTERFACE* client = online_league_interface) {
            if (!login_online_league_user(client->stored_password.c_str(), client->stored_user_name.c_str()))
                add_to_log_file("entry_page", "the automatic login failed");
            start_area()->rebuild_now = 1;
        }
    }
    if (login_lost_pending) {
        login_lost_pending = false;
        msgbox("Login", "The stored online login could not be read and was removed. Please log in again.");
        return WM_RESULT_NONE;
    }
    if (app_requests.show_start_dialog) {
        app_requests.show_start_dialog = false;
        if (local_user.show_start_dialog)
            show_popup(this, new (std::nothrow) START_DIALOG(), "START_DIALOG");
        return WM_RESULT_NONE;
    }
    if (app_requests.open_preferences) {
        app_requests.open_preferences = false;
        show_popup(this, new (std::nothrow) PREFERENCES_DIALOG(CODE_PREFERENCES_OK, CODE_PREFERENCES_CANCEL),
                   "PREFERENCES_DIALOG");
        return WM_RESULT_NONE;
    }
    if (app_requests.show_about) {
        app_requests.show_about = false;
        KELM_STRING body;
        make_about_text(nullptr, &body);
        system_message_box("About", body.c_str(), MESSAGE_BOX_WARNING);
        return WM_RESULT_NONE;
    }
    // With a dialog or menu up, F1 belongs to it; the key stays for later.
    if ((last_key == VK_F1 || help_requested) && wm_count_shown_popups() == 0) {
        last_key = -1;
        open_help_page(start_area(), HELP_MODE_PAGE, START_SCREEN_PAGE_ID, 0, 0, nullptr, false);
        return WM_RESULT_NONE;
    }
    if (frame_requests.quit) {
        frame_requests.quit = 0;
        ask_quit(this);
        return WM_RESULT_NONE;
    }
    if (show_debug_notice) {
        show_debug_notice = false;
        msgbox("Your game will be slow!", debug_notice.c_str(), MESSAGE_BOX_BUTTONS_OK, nullptr, nullptr,
               DEBUG_NOTICE_SECONDS);
        return WM_RESULT_NONE;
    }
    if (gs_show_debug_dialog) {
        gs_show_debug_dialog = false;
        if (auto* dialog = new (std::nothrow) WM_DEBUG_TOOLS_DIALOG())
            wm_add_popup(dialog, start_area(), false);
        return WM_RESULT_NONE;
    }
    if (get_request_load_game().c_str()[0] != '\0') {
        if (const int32_t result = load_requested_game())
            return result;
    }
    if (continue_current_game) {
        if (const int32_t result = continue_current())
            return result;
    }
    if (report_patch(this))
        return WM_RESULT_NONE;
    if (news_pending) {
        news_pending = false;
        auto* dialog = new (std::nothrow) NEWS_DIALOG(&news_dialog_closed);
        show_popup(this, dialog, "NEWS_DIALOG");
        open_news_dialog = dialog;
        return WM_RESULT_NONE;
    }
    if (ask_usage_tracking) {
        ask_usage_tracking = false;
        ask_for_usage_data(this);
    }
    return WM_RESULT_NONE;
}
