#include "pages/start/entry_page.h"

#include "pages/admin/database_info_page.h"
#include "pages/inplay_dialogs/load_game_dialog.h"
#include "pages/online/skarvet_league_browser.h"
#include "pages/online/skarvet_login_dialog.h"
#include "pages/setup_dialogs/select_manager_dialog.h"
#include "pages/start/face_test_mode.h"
#include "pages/start/online_league_requests.h"
#include "pages/start/profile_form.h"
#include "pages/start/quick_join.h"
#include "ui/help/help_engine.h"
#include "ui/help/help_page.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/database/database_load.h"
#include "model/database/frame_requests.h"
#include "model/narration/narration.h"
#include "model/exchange/exchange_files.h"
#include "model/newgame/new_game.h"
#include "model/page_ids.h"
#include "model/world/world.h"
#include "online/online_league_files.h"
#include "platform/config_file.h"
#include "platform/file_helpers.h"
#include "platform/progress_dialog.h"
#include "platform/log_file.h"
#include "model/pictures/person_photos.h"
#include "platform/message_boxes.h"
#include "platform/program_version.h"
#include "platform/sys/window.h"
#include "platform/startup_settings.h"
#include "ui/app/app_framework.h"
#include "ui/app/app_settings.h"
#include "ui/app/app_page_links.h"
#include "ui/app/app_startup.h"
#include "ui/app/deferred_startup.h"
#include "ui/app/link_dispatcher.h"
#include "ui/app/server_news.h"
#include "ui/app/usage_tracker.h"
#include "ui/app/starting_pages.h"
#include "ui/framework/app_hooks.h"
#include "ui/framework/app_requests.h"
#include "ui/framework/dialog_ports.h"
#include "ui/framework/lower_area_page.h"
#include "ui/framework/message_box.h"
#include "ui/framework/page_factory.h"
#include "ui/framework/page_link.h"
#include "ui/framework/upper_area_page.h"
#include "ui/framework/widget_layouts.h"
#include "ui/skin_names.h"
#include "ui/ui_codes.h"
#include "ui/wm/button.h"
#include "ui/wm/debug_tools_dialog.h"
#include "ui/wm/image_widget.h"
#include "ui/wm/page_manager.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/script.h"
#include "ui/wm/skin.h"

namespace {

constexpr int32_t LINK_COMMANDS[] = {ENTRY_CODE_FORUMS, ENTRY_CODE_WEBSITE, ENTRY_CODE_MANUAL, ENTRY_CODE_PARTNER};



// The user's league in that row of the start screen's list; null without a
// client or such a row.
const ONLINE_LEAGUE_ENTRY* online_league_row(int32_t row)
{
    const ONLINE_LEAGUE_INTERFACE* client = online_league_interface;
    if (!client || row < 0 || size_t(row) >= client->user_leagues.size())
        return nullptr;
    return &client->user_leagues[size_t(row)];
}

// The league browser's "Help" and "Close" and the profile form's "OK" and
// "Cancel" are the start screen's commands.
int32_t league_browser_answer(WM_SCREEN_OBJECT* sender, void*, int32_t code)
{
    return entry_page ? entry_page->handle(sender, code, 0) : WM_RESULT_REMOVE_POPUP;
}

const char* current_game_name()
{
    return current_database ? current_database->league_name.c_str() : "";
}

// The new-game page's tabs a new game opens on.
constexpr int32_t NEW_GAME_LEAGUE_TAB = 1;
constexpr int32_t NEW_GAME_SETUP_TAB = 8;
// The online league list's columns: the league, then its three buttons.
const int16_t league_column_weights[] = {10, 2, 2, 2};

void trace(const char* name, const std::string& text)
{
    if (gs_trace_mode)
        add_to_log_file(name, text.c_str());
}


void show_area(int32_t area, bool show)
{
    if (area >= wm_area_count || !wm_areas[area])
        return;
    if (show)
        wm_areas[area]->show(true);
    else
        wm_areas[area]->hide(true, true);
}

// The page the game was saved on; the manager's home page when none was
// stored, the database page when the stored one cannot be built.
void open_starting_page()
{
    PAGE_LINK starting;
    if (!get_starting_page_link(&starting) || starting.page_id == 0) {
        APP_FRAMEWORK::global_handle_callback(nullptr, LINK_MANAGER_HOME, 0);
    } else if (!starting.create_page(false)) {
        // The stored page names what is gone (a deleted player or team):
        // the game opens on its overview, without a box.
        open_page<DATABASE_INFO_PAGE>();
    }
}

// An online league, or a league a quick join brought with its manager,
// asks its manager to choose himself on the next frame.
void ask_for_manager_choice()
{
    const WORLD* world = current_database && current_database->is_open ? current_database->world : nullptr;
    const bool joined = quick_start_manager_choice.manager_id > 0;
    if (world && (world->settings.online_league_mode || joined) && upper_area_page)
        upper_area_page->select_manager_request = true;
}

// A widget of the table without a size takes the size of its text in its
// style.
WM_RECT sized_to_text(const ENTRY_WIDGET& widget)
{
    WM_RECT rect = widget.rect;
    if (rect.w > 0 && rect.h > 0)
        return rect;
    int32_t width = 0, height = 0;
    if (const WM_STYLE_SET* style = skin_style(widget.style))
        style->measure_text(widget.text.c_str(), &width, &height);
    rect.w = std::max(1, width);
    rect.h = std::max(1, height);
    return rect;
}

WM_BUTTON_LAYOUT button_spec(const ENTRY_WIDGET& widget)
{
    return WM_BUTTON_LAYOUT{.rect = sized_to_text(widget),
                          .style = widget.style,
                          .caption = widget.text.c_str(),
                          .code = widget.code,
                          .value = widget.value,
                          .tool_tip = widget.tool_tip.empty() ? nullptr : widget.tool_tip.c_str()};
}

// The skin's picture stretched over the widget; a skin without it leaves
// the widget empty.
void show_skin_picture(WM_IMAGE* image, const char* name, const WM_RECT& rect)
{
    int32_t cached = -1;
    const IMAGE* picture = get_skin_image(name, &cached);
    if (!picture || picture->width <= 0 || picture->height <= 0)
        return;
    image->picture.copy_image(picture);
    if (picture->width != rect.w || picture->height != rect.h)
        image->picture.scale_to(rect.w, rect.h);
}

// An "Error!" box with the start screen's load help (or another topic).
void show_error_box(WM_PAGE_BASE* page, const char* title, const char* text,
                    int32_t help_topic = ENTRY_HELP_LOAD_FAILED, int32_t ok_code = ENTRY_CODE_LOAD_DIALOG_CLOSED)
{
    const DIALOG_BUTTON_LAYOUT help{"Help", help_topic, 0, DIALOG_BUTTON_HELP_KIND};
    const DIALOG_BUTTON_LAYOUT ok{"OK", ok_code, 0, DIALOG_BUTTON_POSITIVE};
    auto* box = new (std::nothrow) MESSAGE_BOX(&wm_skin, title, text, help, ok, &page_event_callback);
    if (!box) {
        log_failed_widget("MESSAGE_BOX", "it could not be made");
        return;
    }
    page->add_screen_object(false, box);
    box->show(true);
}

constexpr const char* QUICK_JOIN_HELP_TEXT =
    "In DUVA 14, online league commissioners can create 'quick join emails' to make joining the league easier. "
    "If you received such an email and want to join, just copy the whole text to the clipboard (Select all "
    "text, then use the Copy command from the menu). Then start DUVA and click on the 'Quick join' button. DUVA "
    "will read all the required info from the clipboard and download the league file.\n\nDUVA checked the "
    "clipboard content and did not find valid 'quick join' data at the moment.";
// The most of the clipboard read: a mail with its code is a few pages.
constexpr int32_t QUICK_JOIN_CLIPBOARD_BYTES = 1 << 20;

WM_PAGE_BASE* make_entry_page()
{
    auto* page = new (std::nothrow) ENTRY_PAGE();
    if (page && !page->is_registered()) {
        delete page;
        return nullptr;
    }
    return page;
}

}  // namespace

// The bars and the content area take the screen from the start area.
void show_game_areas()
{
    show_area(WM_AREA_START, false);
    show_area(WM_AREA_TOP_BAR, true);
    show_area(WM_AREA_CONTENT, true);
    // The bottom bar has no animated entrance yet.
    show_area(WM_AREA_ICON_BAR, true);
}

ENTRY_PAGE::ENTRY_PAGE() : WM_PAGE_BASE(0, WM_AREA_START)
{
    note_one_time_work();
    register_in_area(1, 0);
}

std::string ENTRY_PAGE::debug_notice_text(const DEBUG_SWITCHES& switches)
{
    std::string text;
    if (switches.trace)
        text += "Trace mode is enabled\n";
    if (!switches.cache_templates)
        text += "Templates cache is disabled\n";
    if (switches.debug_templates)
        text += "Templates debug feature activated\n";
    if (switches.text_file_cache_size < 1)
        text += "Text file cache is disabled\n";
    if (switches.test_mode >= 1 && switches.test_mode <= 255)
        text += "Test mode is " + std::to_string(switches.test_mode) + "\n";
    if (switches.dump_commentary)
        text += "Commentary will be dumped to file\n";
    if (switches.facegen_debug)
        text += "Face generator debug is activated\n";
    return text;
}

ENTRY_PAGE::~ENTRY_PAGE()
{
    if (entry_page == this)
        entry_page = nullptr;
}

void ENTRY_PAGE::create()
{
    // The list is asked for before the screen reads it, so the answer shows
    // on this build and not only on the next.
    if (league_list_pending && gs_skarvet_enabled && online_league_interface &&
        online_league_interface->is_logged_in()) {
        league_list_pending = false;
        request_user_league_list();
    }
    ENTRY_SCREEN_STATE state;
    state.game_name = current_game_name();
    read_online_state(online_league_interface, gs_skarvet_enabled, &state);
    state.sandbox = gs_skarvet_sandbox;
    state.version = get_version_string().c_str();
    state.partner_link = !entry_link_address(ENTRY_CODE_PARTNER).empty();
    state.grid_row_height = gs_grid_row_height;
    WM_SCREEN_OBJECT* panel = nullptr;
    WM_GRID* grid = nullptr;
    for (const ENTRY_WIDGET& widget : entry_screen_layout(get_area_width(), get_area_height(),
                                                          wm_font_size_modifier, state)) {
        switch (widget.kind) {
        case ENTRY_WIDGET_KIND::IMAGE:
            if (auto* image = make_widget<WM_IMAGE>(nullptr, WM_IMAGE_LAYOUT{.rect = widget.rect})) {
                show_skin_picture(image, widget.style, widget.rect);
                add_to_area(image, true);
            }
            break;
        case ENTRY_WIDGET_KIND::CONTAINER:
            panel = make_widget<WM_SCRIPT>(nullptr, WM_LABEL_LAYOUT{.rect = widget.rect, .style = widget.style});
            if (panel)
                add_to_area(panel, true);
            break;
        case ENTRY_WIDGET_KIND::LABEL:
            make_widget<WM_SCRIPT>(panel, WM_LABEL_LAYOUT{.rect = sized_to_text(widget), .style = widget.style,
                                                        .text = widget.text.c_str()});
            break;
        case ENTRY_WIDGET_KIND::BUTTON:
            if (auto* button = make_widget<WM_BUTTON>(panel, button_spec(widget))) {
                button->set_enabled(widget.enabled && entry_command_is_answered(widget.code));
                button->floats = widget.floats ? 1 : 0;
            }
            break;
        case ENTRY_WIDGET_KIND::GRID:
            grid = make_widget<WM_GRID>(panel, WM_GRID_LAYOUT{.rect = widget.rect,
                                                            .style = widget.style,
                                                            .columns = 4,
                                                            .column_weights = league_column_weights,
                                                            .row_height = state.grid_row_height});
            break;
        case ENTRY_WIDGET_KIND::CELL_LABEL:
            make_cell_widget<WM_SCRIPT>(grid, GRID_COLUMN(widget.column), GRID_ROW(widget.row),
                                        WM_LABEL_LAYOUT{.style = widget.style, .text = widget.text.c_str()});
            break;
        case ENTRY_WIDGET_KIND::CELL_BUTTON:
            make_cell_widget<WM_BUTTON>(grid, GRID_COLUMN(widget.column), GRID_ROW(widget.row), button_spec(widget));
            break;
        }
    }
}

void ENTRY_PAGE::open_game_screens_for_request()
{
    show_game_areas();
    open_starting_page();
    ask_for_manager_choice();
    mark_all_pages_for_update();
}

void ENTRY_PAGE::open_game_screens()
{
    show_game_areas();
    mark_all_pages_for_update();
    open_starting_page();
    wm_close_dialogs();
    mark_all_pages_for_update();
    ask_for_manager_choice();
}

int32_t ENTRY_PAGE::handle(WM_SCREEN_OBJECT*, int32_t code, int32_t value)
{
    if (code >= ENTRY_HELP_FIRST && code <= ENTRY_HELP_LAST) {
        app_open_help_for_current_screen(code);
        return WM_RESULT_NONE;
    }
    switch (code) {
    case ENTRY_CODE_CONTINUE:
        return continue_game();
    case ENTRY_CODE_LOAD:
        if (!open_load_game_dialog(this))
            log_failed_widget("LOAD_GAME_DIALOG", "it could not be opened");
        return WM_RESULT_NONE;
    case ENTRY_CODE_LOAD_DIALOG_LOAD:
        return load_chosen_game();
    case ENTRY_CODE_LOAD_DIALOG_CLOSED:
        // Also the import dialogs' "Cancel": the dialog goes with it.
        import_chooser = nullptr;
        import_name_dialog = nullptr;
        if (load_game_dialog && load_game_dialog->restore_requested) {
            load_game_dialog->restore_requested = false;
            app_open_screen_port("RESTORE_DIALOG", PAGE_CODE_DISMISS, "help 30000077");
            return WM_RESULT_NONE;
        }
        return WM_RESULT_REMOVE_POPUP;
    case ENTRY_CODE_QUICKSTART:
        if (!app_open_screen_port("LOAD_QUICKSTART_DIALOG", 0))
            log_failed_widget("LOAD_QUICKSTART_DIALOG", "it could not be opened");
        return WM_RESULT_NONE;
    case ENTRY_CODE_MLB:
        return ask_preset_game_name();
    case ENTRY_CODE_MLB_NAME_OK:
        return start_preset_quick_start();
    case ENTRY_CODE_MLB_REBUILD:
        return rebuild_preset_package();
    case ENTRY_CODE_MLB_MANAGER_OK:
        return finish_preset_quick_start();
    case ENTRY_CODE_MLB_MANAGER_CANCEL:
        return cancel_preset_manager_set_up();
    case ENTRY_CODE_MLB_CANCEL:
        preset_name_dialog = nullptr;
        return WM_RESULT_REMOVE_POPUP;
    case ENTRY_CODE_IMPORT:
        return choose_previous_version_league();
    case ENTRY_CODE_IMPORT_CHOSEN:
        return check_previous_version_league();
    case ENTRY_CODE_IMPORT_NOW:
        return import_previous_version_league();
    case ENTRY_CODE_IMPORT_HELP:
        return open_import_help();
    case ENTRY_CODE_CUSTOM:
        return start_new_game(false);
    case ENTRY_CODE_HISTORICAL:
    case ENTRY_CODE_HISTORICAL_AGAIN:
        return start_new_game(true);
    case ENTRY_CODE_QUICK_JOIN:
        quick_join();
        return WM_RESULT_NONE;
    case ENTRY_CODE_LOGIN:
        if (!open_skarvet_login_dialog())
            error_msgbox("ENTRY_PAGE::handle - unable to create SKARVET_LOGIN_DIALOG");
        return WM_RESULT_NONE;
    case ENTRY_CODE_BROWSE:
        // The service answers a search only for a logged-in user.
        if (online_league_interface && online_league_interface->is_logged_in() &&
            !open_skarvet_league_browser(&league_browser_answer))
            error_msgbox("ENTRY_PAGE::handle - unable to create SKARVET_LEAGUE_BROWSER");
        return WM_RESULT_NONE;
    case ENTRY_CODE_BROWSER_CLOSED:
        // A join request may have changed the user's leagues.
        league_list_pending = true;
        return WM_RESULT_REBUILD_PAGE_DROP_POPUPS;
    case ENTRY_CODE_REFRESH_LEAGUES:
        league_list_pending = true;
        return WM_RESULT_REBUILD_PAGE;
    case ENTRY_CODE_LOGOUT:
        return log_out();
    case ENTRY_CODE_LOAD_LEAGUE:
        return load_online_league(value);
    case ENTRY_CODE_CREDITS:
        return is_face_test_mode(gs_test_mode) ? run_face_test_or_credits() : open_credits();
    case ENTRY_CODE_DOWNLOAD_LEAGUE:
        return ask_league_download(value);
    case ENTRY_CODE_DOWNLOAD_CONFIRMED:
        return download_league_files(value);
    case ENTRY_CODE_DOWNLOAD_CANCELLED:
        return WM_RESULT_REMOVE_POPUP;
    case ENTRY_CODE_LEAGUE_WEBSITE:
        // The address comes from the service: a web address only, opened
        // without a shell.
        if (const ONLINE_LEAGUE_ENTRY* league = online_league_row(value))
            open_league_url_in_browser(league->website_url.c_str(), nullptr, 0);
        return WM_RESULT_NONE;
    case ENTRY_CODE_PROFILE:
        if (online_league_interface &&
            !open_profile_form(ENTRY_HELP_FIRST, ENTRY_CODE_PROFILE_OK, ENTRY_CODE_PROFILE_CANCEL, &league_browser_answer))
            error_msgbox("ENTRY_PAGE::handle - unable to create ENTER_MULTI_TEXT_DIALOG");
        return WM_RESULT_NONE;
    case ENTRY_CODE_PROFILE_OK:
        return send_profile_form() ? WM_RESULT_REMOVE_POPUP : WM_RESULT_NONE;
    case ENTRY_CODE_PROFILE_CANCEL:
        profile_form_closed();
        return WM_RESULT_REMOVE_POPUP;
    case ENTRY_CODE_BROWSER_HELP:
        open_help_page(nullptr, 1, SKARVET_LEAGUE_BROWSER_ID, nullptr);
        return WM_RESULT_NONE;
    case ENTRY_CODE_EXIT:
        APP_FRAMEWORK::set_request_quit(true);
        return WM_RESULT_NONE;
    case PAGE_CODE_QUIT_CONFIRMED:
        return quit_confirmed();
    case CODE_NEWS_CLOSED:
        return news_closed();
    case CODE_USAGE_TRACKING_YES:
    case CODE_USAGE_TRACKING_NO:
        return usage_answered(code == CODE_USAGE_TRACKING_YES);
    case PAGE_CODE_DISMISS_QUIT_JOB:
    case PAGE_CODE_DISMISS:
    case ENTRY_CODE_BOX_DONE:
        return WM_RESULT_REMOVE_POPUP;
    case ENTRY_CODE_ADDONS:
        // Without a game: league add-ons wait for one.
        app_open_screen_port("ADDONS_DIALOG", 0);
        return WM_RESULT_NONE;
    case ENTRY_CODE_PREFERENCES:
        // The monitor opens the dialog on the next frame.
        app_requests.open_preferences = true;
        return WM_RESULT_NONE;
    case CODE_PREFERENCES_OK:
        return apply_preferences();
    case CODE_PREFERENCES_CANCEL:
        return preferences_cancelled();
    case ENTRY_CODE_DATA_PATH_NOTED:
        return WM_RESULT_DROP_POPUPS;
    case ENTRY_CODE_FORUMS:
    case ENTRY_CODE_WEBSITE:
    case ENTRY_CODE_MANUAL:
    case ENTRY_CODE_PARTNER:
        if (const std::string address = entry_link_address(code); !address.empty())
            open_url_in_browser(address.c_str());
        return WM_RESULT_NONE;
    default:
        add_to_log_file("ENTRY_PAGE", ("the start screen's command " + std::to_string(code) + " is not built").c_str());
        return WM_RESULT_NONE;
    }
}

int32_t ENTRY_PAGE::open_credits()
{
    // The credits are a page of the game screens, with or without a game.
    if (create_page_from_arguments(CREDITS_PAGE_ID, nullptr, 0) != PAGE_CREATED) {
        add_to_log_file("ENTRY_PAGE", "the credits page could not be made", true);
        return WM_RESULT_NONE;
    }
    show_game_areas();
    return WM_RESULT_CROSSFADE;
}

int32_t ENTRY_PAGE::run_face_test_or_credits()
{
    DATABASE* database = current_database && current_database->is_open ? current_database : nullptr;
    if (!database) {
        msgbox("Error", "You need to load a league first!");
        return open_credits();
    }
    if (!face_generator_exists()) {
        add_to_log_file("ENTRY_PAGE", "the face test needs the face generator, which did not start", true);
        return open_credits();
    }
    run_face_test(gs_test_mode, database);
    return WM_RESULT_NONE;
}

// Code 1: the current game, loaded first when it is not yet.
void ENTRY_PAGE::quick_join()
{
    std::vector<char> clipboard(size_t(QUICK_JOIN_CLIPBOARD_BYTES), '\0');
    if (!get_clipboard_text(QUICK_JOIN_CLIPBOARD_BYTES, clipboard.data()))
        clipboard[0] = '\0';
    clipboard.back() = '\0';
    KELM_STRING error;
    if (!quick_join_online_league(clipboard.data(), &error))
        show_error_box(this, "Quick Start League Failed", error.is_empty() ? QUICK_JOIN_HELP_TEXT : error.c_str(),
                       ENTRY_HELP_QUICK_JOIN);
}

// Code 8: the preferences' changes, then the data paths, whose change
// takes effect at the next start.
int32_t ENTRY_PAGE::apply_preferences()
{
    PREFERENCES_DIALOG_PORT& dialog = preferences_dialog_port;
    if (!dialog.action_changes())
        error_msgbox("ENTRY_PAGE::handle - unable to action changes");
    const int32_t paths = dialog.apply_data_paths();
    if (paths == 0) {
        show_error_box(this, "User data path",
                       "You have successfully changed the user data path. This change will take effect when you "
                       "restart the game.\nPlease close DUVA, and move any folders and files from the original user "
                       "data path to the new user data path, then restart DUVA.",
                       ENTRY_HELP_DATA_PATH, ENTRY_CODE_DATA_PATH_NOTED);
        return WM_RESULT_NONE;
    }
    if (paths == 2) {
        show_error_box(this, "User data path",
                       "You have entered an invalid user data path! Please correct it or use 'reset'.",
                       ENTRY_HELP_DATA_PATH, ENTRY_CODE_BOX_DONE);
        return WM_RESULT_NONE;
    }
    return WM_RESULT_REBUILD_PAGES_DROP_POPUPS;
}

// Code 9: the folder the dialog asked to see, or the restore it asked for.
int32_t ENTRY_PAGE::preferences_cancelled()
{
    PREFERENCES_DIALOG_PORT& dialog = preferences_dialog_port;
    if (dialog.open_settings_folder_request || dialog.open_data_path_folder_request) {
        dialog.open_settings_folder_request = dialog.open_data_path_folder_request = false;
        // app.cfg and paths.cfg both lie in the preferences folder.
        FOLDER folder;
        if (folder.set_path("$MYPREFDATA"))
            open_url_in_browser(folder.get_file_path(""));
    } else if (dialog.open_restore_request) {
        dialog.open_restore_request = false;
        app_open_screen_port("RESTORE_DIALOG", PAGE_CODE_DISMISS, "help 30000077");
    }
    // The preferences close as Cancel closes them, the request acted on.
    return WM_RESULT_REMOVE_POPUP;
}

// Code 77: the saved game of the user's league in that row. The folder name
// comes from the service, so it must be one plain name.
int32_t ENTRY_PAGE::ask_league_download(int32_t row)
{
    // The row travels with the answer.
    const DIALOG_BUTTON_LAYOUT help{"Help", ENTRY_HELP_LEAGUE_DOWNLOAD, 0, DIALOG_BUTTON_HELP_KIND};
    const DIALOG_BUTTON_LAYOUT ok{"OK", ENTRY_CODE_DOWNLOAD_CONFIRMED, row, DIALOG_BUTTON_POSITIVE};
    const DIALOG_BUTTON_LAYOUT cancel{"Cancel", ENTRY_CODE_DOWNLOAD_CANCELLED, row, DIALOG_BUTTON_NEGATIVE};
    auto* box = new (std::nothrow) MESSAGE_BOX(
        "Load online league file",
        "Do you really want to download the online league files? This will overwrite your current league files!",
        help, ok, cancel, &page_event_callback);
    if (!box) {
        log_failed_widget("MESSAGE_BOX", "it could not be made");
        return WM_RESULT_NONE;
    }
    add_screen_object(false, box);
    box->show(true);
    return WM_RESULT_NONE;
}

int32_t ENTRY_PAGE::download_league_files(int32_t row)
{
    ONLINE_LEAGUE_INTERFACE* client = online_league_interface;
    const ONLINE_LEAGUE_ENTRY* league = online_league_row(row);
    FOLDER league_folder;
    std::string problem;
    if (!client)
        problem = "Online league interface not loaded";
    else if (!league)
        problem = "Invalid online league pointer";
    else if (league->download_url.is_empty())
        problem = "The league file download URL is missing in the online league data.";
    else if (!path_macro_exists("$SAVEDGAMES") || !league_folder.set_to_macro("$SAVEDGAMES", true, nullptr, true))
        problem = "Could not open or create the saved_games folder";
    // The folder name comes from the service: one plain name inside the
    // saved games, never a path.
    else if (!new_game_name_is_safe(league->folder_name.c_str()) ||
             !league_folder.enter_sub_folder((std::string(league->folder_name.c_str()) + ".lg").c_str(), true))
        problem = "Could not open or create a folder for this database";
    bool done = false;
    if (problem.empty()) {
        KELM_STRING error_text;
        if (!client->find_world(league->world_id))
            error_text.set(client->error_text.is_empty() ? "The online league was not found." : client->error_text.c_str());
        else
            done = client->create_league_files_version_folder(&league_folder, &error_text);
        close_progress_bar_dialog();
        problem = done ? std::string() : std::string(error_text.c_str()) + "\nThe league files have not been been updated.";
    }
    const char* text = done ? "The league files have been updated successfully!" : problem.c_str();
    const DIALOG_BUTTON_LAYOUT ok{"OK", ENTRY_CODE_BOX_DONE, 0, DIALOG_BUTTON_POSITIVE};
    if (auto* box = new (std::nothrow) MESSAGE_BOX(&wm_skin, done ? "Success" : "Error", text,
                                                   DIALOG_BUTTON_LAYOUT{"Help", ENTRY_HELP_LEAGUE_DOWNLOAD, 0,
                                                                        DIALOG_BUTTON_HELP_KIND},
                                                   ok, &page_event_callback)) {
        add_screen_object(false, box);
        box->show(true);
    }
    return WM_RESULT_REMOVE_POPUP;
}

int32_t ENTRY_PAGE::load_online_league(int32_t row)
{
    const ONLINE_LEAGUE_ENTRY* league = online_league_row(row);
    if (!league)
        return WM_RESULT_NONE;
    bool loaded = false;
    if (new_game_name_is_safe(league->folder_name.c_str())) {
        std::unique_ptr<LOAD_GAME_DIALOG> dialog(new (std::nothrow) LOAD_GAME_DIALOG(league->folder_name.c_str()));
        loaded = dialog && dialog->load_selected_game();
    }
    if (!loaded) {
        show_error_box(this, "Error!",
                       "The loading of the database failed. Please click on 'Load Game' and try to load it from the "
                       "list of saved games.");
        return WM_RESULT_NONE;
    }
    open_game_screens();
    return WM_RESULT_CROSSFADE;
}

// Code 49: the session ends and the next start no longer logs in; the
// stored user name (and a kept password digest) stay.
int32_t ENTRY_PAGE::log_out()
{
    ONLINE_LEAGUE_INTERFACE* client = online_league_interface;
    if (!client)
        return WM_RESULT_NONE;
    client->logout();
    client->reset_request();
    if (!client->stop_login_on_startup())
        show_error_box(this, "Logout", (std::string("Could not save login data: ") + client->error_text.c_str()).c_str());
    return WM_RESULT_REBUILD_PAGES;
}

int32_t ENTRY_PAGE::continue_game()
{
    DATABASE* database = current_database;
    if (!database || database->league_name.c_str()[0] == '\0')
        return WM_RESULT_NONE;
    if (!database->is_open && !load_database(database, true)) {
        // The closed game stays current, so Continue still names it.
        show_error_box(this, "Error!",
                       "The loading of the database failed. It is either corrupt or a save-game from an old version.");
        return WM_RESULT_NONE;
    }
    open_game_screens_for_request();
    return WM_RESULT_CROSSFADE;
}

// Code -11: the game chosen in the load dialog. A game of an earlier
// version has reported itself already.
int32_t ENTRY_PAGE::load_chosen_game()
{
    if (load_game_dialog && load_game_dialog->load_selected_game()) {
        open_game_screens();
        return WM_RESULT_CROSSFADE;
    }
    if (last_load_result != LOAD_RESULT_OTHER_VERSION)
        show_error_box(this, "Error!",
                       "The loading of the database failed. It is either corrupt or a save-game from an old version.");
    return WM_RESULT_REMOVE_POPUP;
}

// Codes 3, 16 and 17: a new game's database and the new-game page, the
// league wizard opened at once for a historical league.
int32_t ENTRY_PAGE::start_new_game(bool wizard_now)
{
    // The new-game page's constructor disables the bars' buttons and builds
    // the new game's database, once. No league chosen; the wizard may open by itself when the user's
    // setting asks for it, or opens at once.
    const int32_t arguments[] = {0, 1, NEW_GAME_LEAGUE_TAB, NEW_GAME_SETUP_TAB, wizard_now ? 1 : 0};
    if (create_page_from_arguments(GAME_CREATE_NEW_GAME_PAGE_ID, arguments, 5) == PAGE_NOT_ALLOCATED) {
        add_to_log_file("ENTRY_PAGE", "the new game page could not be made", true);
        return WM_RESULT_NONE;
    }
    show_game_areas();
    return WM_RESULT_CROSSFADE;
}

// Code -106: the quit box's Yes. The page links are kept for the next run.
int32_t ENTRY_PAGE::quit_confirmed()
{
    trace("entry_page", "quit called!");
    APP_FRAMEWORK::save_recent_page_links();
    APP_FRAMEWORK::save_bookmark_page_links();
    wm_close_dialogs();
    return WM_RESULT_QUIT;
}

bool entry_command_is_answered(int32_t code)
{
    if (std::find(std::begin(LINK_COMMANDS), std::end(LINK_COMMANDS), code) != std::end(LINK_COMMANDS))
        return !entry_link_address(code).empty();
    return true;
}

std::string entry_link_address(int32_t code)
{
    std::string address;
    switch (code) {
    case ENTRY_CODE_FORUMS: address = app_setting_text("forum_address"); break;
    case ENTRY_CODE_WEBSITE: address = app_setting_text("website_address"); break;
    case ENTRY_CODE_PARTNER: address = app_setting_text("partner_address"); break;
    case ENTRY_CODE_MANUAL: address = help_manual_address("index.php?man=duva14&page=duva14"); break;
    default: break;
    }
    // Handed to the browser whole: a web address and nothing else.
    return is_safe_web_address(address.c_str()) ? address : std::string();
}

void register_start_pages() { register_entry_page_constructor(&make_entry_page); }
