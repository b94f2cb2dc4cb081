// The top bar's commands: every entry of its menus, its buttons and the
// answers of the boxes and dialogs it opens arrive at handle as a code and a
// value; the monitor carries out the requests others leave in flags.

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <cstring>
#include <memory>
#include <new>
#include <string>

#include <SDL.h>

#include "model/database/accounts_data.h"
#include "model/database/database.h"
#include "model/database/status_notice.h"
#include "model/database/database_load.h"
#include "model/database/season_almanac.h"
#include "model/database/status_notice.h"
#include "model/game/game.h"
#include "model/game/replays.h"
#include "model/game/sim_a_game.h"
#include "model/world/park.h"
#include "model/database/frame_requests.h"
#include "model/league/league.h"
#include "model/newgame/world_template.h"
#include "model/season/scheduled_game.h"
#include "model/staff/human_manager.h"
#include "model/staff/manager_actions.h"
#include "model/team/team.h"
#include "model/world/day_loop.h"
#include "model/world/real_time_controls.h"
#include "model/world/world.h"
#include "online/online_league_interface.h"
#include "platform/clamp16.h"
#include "platform/config_file.h"
#include "platform/debug_stream.h"
#include "platform/file_helpers.h"
#include "platform/data_file.h"
#include "platform/folder.h"
#include "platform/local_user.h"
#include "platform/program_version.h"
#include "platform/tools.h"
#include "platform/message_boxes.h"
#include "platform/sys/input.h"
#include "platform/sys/window.h"
#include "platform/upper_text.h"
#include "ui/framework/app_hooks.h"
#include "ui/framework/bar_page_opener.h"
#include "ui/framework/app_requests.h"
#include "ui/framework/box_score_opener.h"
#include "ui/framework/dialog_base.h"
#include "ui/framework/dialog_ports.h"
#include "ui/framework/file_chooser.h"
#include "ui/framework/game_menu_pages.h"
#include "ui/framework/global_find_page.h"
#include "ui/framework/message_box.h"
#include "ui/framework/page_factory.h"
#include "ui/framework/page_link.h"
#include "ui/framework/skin_load_progress.h"
#include "ui/framework/text_box.h"
#include "ui/framework/text_entry_dialog.h"
#include "ui/framework/upper_area_page.h"
#include "ui/framework/bookmarks_dialog.h"
#include "ui/help/help_page.h"
#include "ui/menus/complex_menu.h"
#include "ui/panels/player_list_panel.h"
#include "ui/skin_names.h"
#include "ui/ui_codes.h"
#include "ui/wm/button.h"
#include "ui/wm/floating_menu.h"
#include "ui/wm/menu.h"
#include "ui/framework/bookmark_keys.h"
#include "ui/framework/game_screen_opener.h"
#include "ui/framework/online_league_update.h"
#include "ui/framework/performance_tests.h"
#include "ui/wm/page_manager.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/script.h"
#include "ui/wm/skin.h"
#include "ui/wm/text_edit.h"

namespace {

// The version the update service is told.
constexpr const char* UPDATE_APP = "DUVA14";
constexpr int32_t UPDATE_MAJOR = 14;
constexpr int32_t UPDATE_MINOR = 7;
constexpr int32_t UPDATE_BUILD = 42;
constexpr const char* DEFAULT_PLATFORM = "Linux";

struct PAGE_COMMAND {
    int32_t code;
    int32_t page_id;
    int32_t mode;
};

// The menu entries that open a content page with a fixed mode.
constexpr PAGE_COMMAND page_commands[] = {
    {1, MANAGER_HOME_PAGE_ID, 1},       {2, MANAGER_HOME_PAGE_ID, 2},       {3, MANAGER_HOME_PAGE_ID, 3},
    {4, MANAGER_NEWS_PAGE_ID, 1},       {5, MANAGER_OWNER_CONFIDENCE_PAGE_ID, 0},   {6, MANAGER_PLAYER_SEARCH_PAGE_ID, 2},
    {117, MANAGER_PLAYER_SEARCH_PAGE_ID, 2},    {7, MANAGER_STAFF_SEARCH_PAGE_ID, 2},       {8, MANAGER_GENERAL_MANAGER_STATS_PAGE_ID, 0},
    {9, MANAGER_HISTORY_PAGE_ID, 1},    {11, MANAGER_AVAILABLE_JOBS_PAGE_ID, 0},    {12, WORLD_PAGE_ID, 2},
    {13, LEAGUE_HOME_PAGE_ID, 0},       {14, LEAGUE_NEWS_PAGE_ID, 2},       {15, LEAGUE_NEWS_PAGE_ID, 1},
    {16, LEAGUE_STANDINGS_PAGE_ID, 0},         {17, LEAGUE_SCHEDULE_PAGE_ID, 1},          {18, LEAGUE_STATS_PAGE_ID, 1},
    {19, LEAGUE_TRANSACTIONS_PAGE_ID, 4},      {21, LEAGUE_TRANSACTIONS_PAGE_ID, 8},      {22, LEAGUE_TRANSACTIONS_PAGE_ID, 1},
    {23, LEAGUE_TRANSACTIONS_PAGE_ID, 7},      {24, LEAGUE_TRANSACTIONS_PAGE_ID, 14},     {25, LEAGUE_HISTORY_PAGE_ID, 1},
    {26, LEAGUE_HISTORY_PAGE_ID, 5},    {27, LEAGUE_HISTORY_PAGE_ID, 3},    {28, LEAGUE_HISTORY_PAGE_ID, 11},
    {29, LEAGUE_HISTORY_PAGE_ID, 10},   {30, SPRING_PAGE_ID, 1},            {61, DATABASE_INFO_PAGE_ID, 0},
    {62, DRAFT_PAGE_ID, 1},             {63, RULE5_DRAFT_PAGE_ID, 1},       {87, VOTE_PAGE_ID, 1},
    {88, VOTE_PAGE_ID, 2},              {103, ARBITRATION_PAGE_ID, 0},      {114, DRAFT_NEGOTIATION_PAGE_ID, 0},
    {115, LEAGUE_NEWS_PAGE_ID, 4},      {116, MANAGER_NEWS_PAGE_ID, 2},     {118, MANAGER_PLAYER_SEARCH_PAGE_ID, 3},
    {122, LEAGUE_TRANSACTIONS_PAGE_ID, 20},    {123, SPRING_PAGE_ID, 5},           {125, PARK_PAGE_ID, 1},
    {130, WORLD_PAGE_ID, 1},            {131, DRAFT_PAGE_ID, 4},            {132, LEAGUE_TRANSACTIONS_PAGE_ID, 11},
    {133, LEAGUE_TRANSACTIONS_PAGE_ID, 13},    {142, LEAGUE_SCHEDULE_PAGE_ID, 3},         {145, ASSOCIATION_PAGE_ID, 1},
    {147, LEAGUE_HISTORY_PAGE_ID, 13},  {148, LEAGUE_TRANSACTIONS_PAGE_ID, 6},     {150, LEAGUE_TRANSACTIONS_PAGE_ID, 23},
    {151, LEAGUE_TRANSACTIONS_PAGE_ID, 24},    {152, LEAGUE_STANDINGS_PAGE_ID, 2},        {153, MANAGER_HISTORY_PAGE_ID, 3},
    {155, EXAMPLE_PAGE_ID, 1},          {30001, GAME_SETUP_PAGE_ID, 11},
};

// Codes that only close the box or dialog they came from.
constexpr int32_t closing_codes[] = {33, 40, 46, 49, 73, 76, 79, 82, 97, 102, 121, 30004, 30006, -104};

// The top bar's own buttons and the PLAY menu's simulation entries belong to
// the global handler.
bool is_global_code(int32_t code)
{
    switch (code) {
    case LINK_HISTORY_BACK: case LINK_HISTORY_FORWARD: case LINK_TEAM:
    case LINK_START_REAL_TIME: case LINK_FINISH_SIM: case LINK_PLAY_TO_DATE_DIALOG:
    case LINK_PLAY_WEEK: case LINK_PLAY_MONTH: case LINK_PLAY_YEAR:
        return true;
    default:
        return false;
    }
}

// The remembered tab of the team page the Team menu opens; the team page
// keeps the report its Reports view shows.
int32_t team_page_tab = 0;
// The league report the news page shows in its report mode.
int32_t news_page_report = 0;

// The setting, or "" when it is missing.
std::string app_setting(const char* key)
{
    char value[CONFIG_VALUE_SIZE] = {};
    if (!app_get_setting(key, value))
        return "";
    value[CONFIG_VALUE_SIZE - 1] = '\0';
    return value;
}

DIALOG_BUTTON_LAYOUT button(const char* caption, int32_t code, uint8_t type)
{
    return DIALOG_BUTTON_LAYOUT{caption, code, 0, type};
}

// A saved game is a "<name>.lg" folder below the saved games folder.
bool saved_game_folder_exists()
{
    FOLDER folder;
    if (!folder.set_path("$SAVEDGAMES"))
        return false;
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folder.get_file_path(""), error), end; !error && entry != end;
         entry.increment(error)) {
        if (entry->path().extension() == ".lg")
            return true;
    }
    return false;
}

HUMAN_MANAGER* active_manager()
{
    return current_database ? current_database->active_human_manager : nullptr;
}

}  // namespace

// A web address the bar may hand to the browser: http or https, with a host,
// and without blanks or control characters, so it reaches the browser as
// the one address it is and never as options or a second argument.
bool is_safe_web_address(const char* address)
{
    if (!address)
        return false;
    const char* rest = nullptr;
    if (std::strncmp(address, "https://", 8) == 0)
        rest = address + 8;
    else if (std::strncmp(address, "http://", 7) == 0)
        rest = address + 7;
    if (!rest || *rest == '\0' || *rest == '/')
        return false;
    for (const char* c = address; *c; ++c) {
        const auto byte = static_cast<unsigned char>(*c);
        if (byte <= ' ' || byte == 0x7F)
            return false;
    }
    return true;
}

// The update service's address for a host and a platform; "" when the host
// is empty or is not a plain host name (letters, digits, dots, dashes and a
// port), or the platform is not a plain word.
std::string update_check_address(const char* host, const char* platform)
{
    if (!host || !*host || !platform || !*platform)
        return "";
    for (const char* c = host; *c; ++c) {
        if (!std::isalnum(static_cast<unsigned char>(*c)) && *c != '.' && *c != '-' && *c != ':')
            return "";
    }
    for (const char* c = platform; *c; ++c) {
        if (!std::isalnum(static_cast<unsigned char>(*c)) && *c != '_')
            return "";
    }
    char address[512];
    std::snprintf(address, sizeof address,
                  "https://%s/check_for_update.php?app=%s&platform=%s&major=%ld&minor=%ld&build=%ld", host,
                  UPDATE_APP, platform, long(UPDATE_MAJOR), long(UPDATE_MINOR), long(UPDATE_BUILD));
    return address;
}

// A template name is one plain file-name component.
bool is_template_name(const char* name)
{
    if (!name || !*name || std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0)
        return false;
    for (const char* c = name; *c; ++c) {
        if (!is_file_name_char(static_cast<uint8_t>(*c)))
            return false;
    }
    return true;
}

int32_t UPPER_AREA_PAGE::handle(WM_SCREEN_OBJECT* object, int32_t code, int32_t value)
{
    // 1. The search field.
    if (object && object == search_field) {
        const char* text = search_field->get_text();
        if (!text || *text == '\0')
            return 0;
        if (!open_page<GLOBAL_FIND_PAGE>(text))
            return 0;
        return WM_RESULT_SWITCH;
    }
    if (is_global_code(code))
        return app_global_callback(object, code, intptr_t(value));
    if (int32_t strip_result = 0;
        handle_calendar_command(code, value, &strip_result) || handle_live_command(code, value, &strip_result))
        return strip_result;

    // 2. The page-opening entries.
    for (const PAGE_COMMAND& command : page_commands) {
        if (command.code != code)
            continue;
        // The draft screens show the league the menu is about.
        if (command.page_id == DRAFT_PAGE_ID || command.page_id == RULE5_DRAFT_PAGE_ID)
            current_draft_league_id = current_league_id;
        return open_content_page(command.page_id, command.mode);
    }
    if (code == 20) {
        LEAGUE* league = current_database ? current_database->get_league(current_league_id) : nullptr;
        const bool off_season = league && (league->league_state == LEAGUE_STATE_OFFSEASON ||
                                           league->league_state == LEAGUE_STATE_PRESEASON ||
                                           league->league_state == LEAGUE_STATE_SPRING_TRAINING);
        return open_content_page(LEAGUE_TRANSACTIONS_PAGE_ID, off_season ? 19 : 1);
    }
    if (code == 34) {
        if (!open_page<GAME_GENERAL_MANAGER_STATUS_PAGE>())
            return 0;
        return WM_RESULT_SWITCH;
    }
    if (code >= 501 && code <= 528) {
        news_page_report = code;
        return open_content_page(LEAGUE_NEWS_PAGE_ID, 5);
    }
    if (code == 105 || code == 106 || (code >= 110000 && code <= 119999)) {
        // A team page opened over a team page keeps its list's filter; over
        // any other page its view chooses one.
        player_list_state().keep_list_settings = get_area_page_id(WM_AREA_CONTENT) == TEAM_PAGE_ID ? 1 : 0;
        int32_t report = 0;
        if (code == 105) {
            team_page_tab = value;
        } else if (code == 106) {
            team_page_tab = 36;
            report = value;
        } else {
            current_team_id = code - 110000;
            if (team_page_tab == 0)
                team_page_tab = 1;
        }
        return open_content_page(TEAM_PAGE_ID, team_page_tab, report);
    }
    if (code >= 100000 && code <= 109999) {
        current_league_id = code - 100000;
        return WM_RESULT_REBUILD_PAGES;
    }
    if (code >= 20000000 && code <= 30000103) {
        app_open_help_for_current_screen(code);
        return 0;
    }
    for (int32_t closing : closing_codes) {
        if (closing == code) {
            close_shown_box();
            return WM_RESULT_REMOVE_POPUP;
        }
    }
    if ((code >= 67 && code <= 85) && code != 69 && code != 70 && code != 71 && code != 79)
        return handle_bookmark_command(code, value);
    return handle_dialog_command(code, value);
}

int32_t UPPER_AREA_PAGE::open_content_page(int32_t page_id, int32_t mode, int32_t team_report)
{
    // The factory reports a page it cannot build; the bar stays as it is.
    return open_bar_page(page_id, mode, team_report) ? WM_RESULT_SWITCH : WM_RESULT_NONE;
}

void UPPER_AREA_PAGE::show_box(const char* title, const char* text, const DIALOG_BUTTON_LAYOUT& first,
                               const DIALOG_BUTTON_LAYOUT* second, const DIALOG_BUTTON_LAYOUT* third)
{
    close_shown_box();
    MESSAGE_BOX* box = nullptr;
    if (second && third)
        box = new (std::nothrow) MESSAGE_BOX(title, text, first, *second, *third, &page_event_callback);
    else if (second)
        box = new (std::nothrow) MESSAGE_BOX(&wm_skin, title, text, first, *second, &page_event_callback);
    else
        box = new (std::nothrow) MESSAGE_BOX(&wm_skin, title, text, first.user_value, first.code, first.type,
                                             &page_event_callback);
    if (!box)
        fatal_error_exit("UPPER_AREA_PAGE::handle - unable to create message box");
    add_screen_object(false, box);
    box->show(true);
    shown_box = box;
}

void UPPER_AREA_PAGE::close_shown_box()
{
    // A box closed with the other dialogs is gone from the popup list and
    // may be deleted already: only one still listed is taken off.
    if (shown_box) {
        if (wm_state.popups.contains(shown_box))
            wm_remove_popup(wm_areas[area_index], shown_box, true);
        shown_box = nullptr;
    }
    if (text_dialog) {
        if (wm_state.popups.contains(text_dialog))
            wm_remove_popup(wm_areas[area_index], text_dialog, true);
        text_dialog = nullptr;
    }
    if (bookmarks_dialog) {
        if (wm_state.popups.contains(bookmarks_dialog))
            wm_remove_popup(wm_areas[area_index], bookmarks_dialog, true);
        bookmarks_dialog = nullptr;
    }
    if (replay_chooser) {
        wm_remove_popup(wm_areas[area_index], replay_chooser, true);
        replay_chooser = nullptr;
    }
}

// Codes 31 and 38 (and the OK of their prompts, 32 and 39): the setup page
// behind the commissioner's password when the world is an online league
// that has one and it was not entered since the last load or manager choice.
int32_t UPPER_AREA_PAGE::open_setup_page(int32_t code)
{
    const bool league_setup = code == 31 || code == 32;
    WORLD* world = current_database ? current_database->world : nullptr;
    if (code == 32 || code == 39)
        return answer_password(code);
    if (world && world->settings.online_league_mode && !world->commish_password_is_empty()) {
        close_shown_box();
        const DIALOG_BUTTON_LAYOUT ok = button("OK", league_setup ? 32 : 39, DIALOG_BUTTON_POSITIVE);
        const DIALOG_BUTTON_LAYOUT cancel = button("Cancel", league_setup ? 33 : 40, DIALOG_BUTTON_NEGATIVE);
        auto* dialog = new (std::nothrow) ENTER_TEXT_DIALOG(&wm_skin, "Main Commish Password", nullptr,
                                                            "Enter Password:", "", 32, ENTER_TEXT_EMPTY_OK, ok,
                                                            cancel, &page_event_callback, 0);
        if (!dialog)
            fatal_error_exit("UPPER_AREA_PAGE::handle - unable to create enter text dialog");
        // A password is never shown as typed.
        if (dialog->input) {
            dialog->input->flags |= TEXT_BOX_PASSWORD;
            WM_SCREEN_OBJECT::invalidate(dialog->input);
        }
        add_screen_object(false, dialog);
        dialog->show(true);
        text_dialog = dialog;
        return 0;
    }
    return open_content_page(GAME_SETUP_PAGE_ID, league_setup ? 6 : 8);
}

int32_t UPPER_AREA_PAGE::answer_password(int32_t code)
{
    const bool league_setup = code == 32;
    WORLD* world = current_database ? current_database->world : nullptr;
    if (!world)
        return WM_RESULT_REMOVE_POPUP;
    const std::string entered = text_dialog ? text_dialog->get_text() : "";
    if (world->check_commish_password(entered.c_str())) {
        close_shown_box();
        wm_close_dialogs();
        return open_content_page(GAME_SETUP_PAGE_ID, league_setup ? 6 : 8);
    }
    // check_commish_password cleared the entered flag: the next try asks again.
    const DIALOG_BUTTON_LAYOUT help = button("Help", 20000009, DIALOG_BUTTON_HELP_KIND);
    const DIALOG_BUTTON_LAYOUT ok = button("OK", league_setup ? 33 : 40, DIALOG_BUTTON_POSITIVE);
    show_box("Error!", "You have entered the wrong password.", help, &ok, nullptr);
    return 0;
}

int32_t UPPER_AREA_PAGE::save_template()
{
    const std::string name = text_dialog ? text_dialog->get_text() : "";
    close_shown_box();
    bool saved = false;
    if (is_template_name(name.c_str()))
        saved = save_world_template(current_database, name.c_str());
    const DIALOG_BUTTON_LAYOUT ok = button("OK", 40, DIALOG_BUTTON_POSITIVE);
    if (saved) {
        show_box("Information", "Saved template successfully!", ok, nullptr, nullptr);
    } else {
        const DIALOG_BUTTON_LAYOUT help = button("Help", 20000013, DIALOG_BUTTON_HELP_KIND);
        show_box("Error!", "Could not save template! File already exists?", help, &ok, nullptr);
    }
    return 0;
}

int32_t UPPER_AREA_PAGE::reload_skin()
{
    char skin_name[CONFIG_VALUE_SIZE] = {};
    if (!app_get_setting("CURRENT_SKIN", skin_name) || skin_name[0] == '\0')
        std::snprintf(skin_name, sizeof skin_name, "%s", app_default_skin_name());
    if (!skin_files_exist("$MYCUSTDATA", skin_name)) {
        const DIALOG_BUTTON_LAYOUT help = button("Help", 30000078, DIALOG_BUTTON_HELP_KIND);
        const DIALOG_BUTTON_LAYOUT ok = button("OK", -104, DIALOG_BUTTON_POSITIVE);
        show_box("Reload Skin",
                 "DUVA cannot reload the current skin because the skin files are missing. Please load the skin "
                 "files from our server using the add-ons dialog.",
                 help, &ok, nullptr);
        return 0;
    }
    int32_t modifier = 0;
    app_get_setting_int("FONT_SIZE_MODIFIER", &modifier);
    if (!load_skin_showing_progress(skin_name, modifier, true)) {
        error_msgbox("UPPER_AREA_PAGE::handle - unable to load skin");
        return 0;
    }
    return WM_RESULT_REBUILD_PAGES;
}

void UPPER_AREA_PAGE::check_for_update()
{
    std::string platform = app_setting("update_check_platform");
    if (platform.empty())
        platform = DEFAULT_PLATFORM;
    const std::string address = update_check_address(app_setting("update_check_host").c_str(), platform.c_str());
    if (address.empty()) {
        // No service is configured: nothing is asked of the network.
        platform_debug_printf(DEBUG_PLATFORM, "update check: no update host is set\n");
        return;
    }
    open_url_in_browser(address.c_str());
}

void UPPER_AREA_PAGE::open_web_page(const char* setting)
{
    const std::string address = app_setting(setting);
    if (!is_safe_web_address(address.c_str())) {
        platform_debug_printf(DEBUG_PLATFORM, "%s: no usable web address set\n", setting);
        return;
    }
    open_url_in_browser(address.c_str());
}

void UPPER_AREA_PAGE::act_as_team(int32_t team_id)
{
    DATABASE* database = current_database;
    HUMAN_MANAGER* manager = active_manager();
    if (!database || !manager)
        return;
    TEAM* team = team_id > 0 ? database->get_team(team_id) : nullptr;
    ::act_as_team(*manager, team);
    current_team_id = manager->team_id;
    if (database->world && take_acting_as_warning(*database->world)) {
        const DIALOG_BUTTON_LAYOUT help = button("Help", 20000010, DIALOG_BUTTON_HELP_KIND);
        const DIALOG_BUTTON_LAYOUT ok = button("OK", 40, DIALOG_BUTTON_POSITIVE);
        show_box("Attention!",
                 "'Acting as' a manager does not take away the computer control of the team, it is for temporary "
                 "control only. To properly take control of a team, please go to the 'available jobs' screen which "
                 "you can find in the manager menu.",
                 help, &ok, nullptr);
    }
    mark_all_pages_for_update();
}

int32_t UPPER_AREA_PAGE::handle_dialog_command(int32_t code, int32_t value)
{
    DATABASE* database = current_database;
    WORLD* world = database ? database->world : nullptr;
    switch (code) {
    case 10:
        frame_requests.quit_job = 1;
        return 0;
    case 31: case 32: case 38: case 39:
        return open_setup_page(code);
    case 35: {
        ADD_MANAGER_DIALOG_REQUEST request;
        request.database = database;
        request.title = "ADD / EDIT HUMAN MANAGERS";
        request.ok_code = -15;
        request.cancel_code = -14;
        request.callback = &page_event_callback;
        request.owner_area = area_index;
        open_registered_screen(ADD_MANAGER_DIALOG_CLASS, request);
        return 0;
    }
    case -15:
        apply_manager_edits();
        return WM_RESULT_REMOVE_POPUP;
    case -14:
        // A manager who runs a team outside every league is left without it.
        if (database)
            drop_teams_outside_leagues(*database);
        return WM_RESULT_REMOVE_POPUP;
    case 37:
        ftp_dialog_request = true;
        return 0;
    case 112:
        // Least version: the account keys stay in the per-game settings the dialog writes;
        // the dialog is not built yet, so nothing is stored here.
        return WM_RESULT_REMOVE_POPUP;
    case 41: {
        enable_buttons(false);
        // As the start screen's plain command: no league, the first tabs, the
        // wizard by the user's setting; the page's constructor makes the
        // creation database anew.
        const int32_t plain_command[] = {0, 1, 1, 8, 0};
        return create_page_from_arguments(GAME_CREATE_NEW_GAME_PAGE_ID, plain_command, 5) == PAGE_CREATED
                   ? WM_RESULT_SWITCH
                   : WM_RESULT_NONE;
    }
    case 42: {
        if (saved_game_folder_exists()) {
            open_registered_screen(LOAD_GAME_DIALOG_CLASS, LOAD_GAME_DIALOG_REQUEST{this});
            return 0;
        }
        const DIALOG_BUTTON_LAYOUT ok = button("OK", 86, DIALOG_BUTTON_POSITIVE);
        show_box("Attention", "No saved games found. Create a new game first.", ok, nullptr, nullptr);
        return 0;
    }
    case -11:
        return load_selected_game();
    case -10:
        // "Restore from backup" closes the dialog through its Cancel.
        if (load_game_dialog_port.take_restore_request && load_game_dialog_port.take_restore_request())
            app_open_screen_port("RESTORE_DIALOG", PAGE_CODE_DISMISS, "help 30000077");
        return WM_RESULT_REMOVE_POPUP;
    case 43: {
        if (!database)
            return 0;
        if (world && world->rts_running) {
            const DIALOG_BUTTON_LAYOUT ok = button("OK", -104, DIALOG_BUTTON_POSITIVE);
            show_box("Attention", "Please finish the real time simulation or exit the game.", ok, nullptr, nullptr);
            return 0;
        }
        if (!database->save_database(false))
            error_msgbox("UPPER_AREA_PAGE::handle - unable to save game");
        return WM_RESULT_REBUILD_PAGES;
    }
    case 44:
        app_open_screen_port("BACKUP_DIALOG", 0);
        return 0;
    case 45:
        open_help_page(nullptr, 1, 0, "backup_options");
        return 0;
    case 47:
        app_open_screen_port("RESTORE_DIALOG", 0);
        return 0;
    case 48:
        open_help_page(nullptr, 1, 0, "restore-game-from-backup");
        return 0;
    case 53:
        app_open_screen_port("SAVE_QUICKSTART_DIALOG", 0);
        return 0;
    case 54: {
        close_shown_box();
        const DIALOG_BUTTON_LAYOUT save = button("Save Template", 55, DIALOG_BUTTON_POSITIVE);
        const DIALOG_BUTTON_LAYOUT cancel = button("Cancel", 40, DIALOG_BUTTON_NEGATIVE);
        auto* dialog = new (std::nothrow)
            ENTER_TEXT_DIALOG(&wm_skin, "Enter Template Name (i.e. \"my_template\")", nullptr, "Template:", "", 32,
                              ENTER_TEXT_NEEDED, save, cancel, &page_event_callback, 0);
        if (!dialog)
            fatal_error_exit("UPPER_AREA_PAGE::handle - unable to create enter text dialog");
        add_screen_object(false, dialog);
        dialog->show(true);
        text_dialog = dialog;
        return 0;
    }
    case 55:
        return save_template();
    case 56:
        app_open_screen_port("LOAD_QUICKSTART_DIALOG", 0);
        return 0;
    case 57:
        app_open_screen_port("PREFERENCES_DIALOG", 65, "OK 66");
        return 0;
    case 65:
        return preferences_action();
    case 66:
        return apply_preferences();
    case 86:
        return WM_RESULT_REBUILD_PAGES_DROP_POPUPS;
    case 58:
        check_for_update();
        return 0;
    case 60:
        return reload_skin();
    case 64:
        return open_start_screen();
    case 69:
        return open_content_page(CREDITS_PAGE_ID, 0) == WM_RESULT_SWITCH ? WM_RESULT_CROSSFADE : WM_RESULT_NONE;
    case 70:
        run_performance_tests();
        return 0;
    case 71:
        app_request_quit(true);
        return 0;
    case 89:
        help_requested = 1;
        return 0;
    case 90:
        app_open_help_for_current_screen(0);
        return 0;
    case 91: open_web_page("url_knowledge_base"); return 0;
    case 92: open_web_page("url_technical_support"); return 0;
    case 93: open_web_page("url_video_tutorials"); return 0;
    case 95: open_web_page("url_community"); return 0;
    case 98: open_web_page("url_mods"); return 0;
    case 94: {
        int32_t online = 0;
        if (app_get_setting_int("online_manual", &online) && online) {
            open_web_page("url_manual");
        } else {
            // Only a help file that is there is handed to the browser.
            FOLDER help;
            if (help.set_path("$MYAPPDATA/help") && help.file_exists("toc.html"))
                open_url_in_browser(help.get_file_path("toc.html"));
        }
        return 0;
    }
    case 96: {
        wm_set_pointer_kind(6);
        KELM_STRING title;
        KELM_STRING body;
        app_make_about_text(&title, &body);
        const DIALOG_BUTTON_LAYOUT ok = button("OK", 97, DIALOG_BUTTON_POSITIVE);
        show_box(title.c_str(), body.c_str(), ok, nullptr, nullptr);
        wm_set_pointer_kind(0);
        return 0;
    }
    case 99: app_open_screen_port("EXHIBITION_DIALOG", 0); return 0;
    case 100:
        return open_replay_chooser();
    case 101:
        return load_replay();
    case 104:
        if (world && world->settings.online_league_mode && !world->settings.online_website_url.is_empty())
            open_league_url_in_browser(world->settings.online_website_url.c_str(), nullptr, 0);
        return 0;
    case 110:
        return play_game(value);
    case 119: app_open_screen_port("SIMULATION_MODULE_DIALOG", 0); return 0;
    case 120: open_help_page(nullptr, 1, 0, "gm_request"); return 0;
    case 124:
        if (database && database->get_team(current_team_id))
            app_open_screen_port("TEAM_COLOR_DIALOG", current_team_id);
        return 0;
    case 126: app_open_help_for_current_screen(1011); return 0;
    case 128: case 52: case 127:
        return WM_RESULT_DROP_POPUPS;
    case 50: return ask_online_league_update(this);
    case 51: return run_online_league_update(this);
    case 154: return finish_online_league_update(this);
    case 149: app_open_screen_port("BROADCAST_DIALOG", 0); return 0;
    case 30002: {
        const DIALOG_BUTTON_LAYOUT yes = button("Yes", 30003, DIALOG_BUTTON_POSITIVE);
        const DIALOG_BUTTON_LAYOUT no = button("No", 30004, DIALOG_BUTTON_NEGATIVE);
        show_box("Almanac",
                 "Do you really want to generate the almanac now? This will need some time, depending on your "
                 "almanac settings and of the size of your league.",
                 yes, &no, nullptr);
        return 0;
    }
    case 30003:
        close_shown_box();
        if (world) {
            create_season_almanac(world->current_date.year);
            mark_all_pages_for_update();
        }
        return WM_RESULT_REMOVE_POPUP;
    case 30005: app_open_screen_port("ADDONS_DIALOG", 0); return 0;
    case LINK_SELECT_MANAGER: app_open_screen_port("SELECT_MANAGER_DIALOG", 0); return 0;
    case -105:
        wm_close_dialogs();
        return 0;
    case 134:
        local_user.bookmark_toolbar_flag = local_user.bookmark_toolbar_flag ? 0 : 1;
        app_load_area_layout_constants();
        mark_all_pages_for_update();
        return 0;
    case 135:
        // With a text in the shown field the button searches for it, as
        // Return does; otherwise it shows or hides the field.
        if (search_shown && search_field && search_field->get_text() && *search_field->get_text() != '\0')
            return handle(search_field, 0, 0);
        search_shown = !search_shown;
        show_search_field();
        if (search_shown && search_field)
            search_field->take_focus();
        return 0;
    case LINK_ACT_AS:
        act_as_team(value);
        return 0;
    case LINK_FINISH_TODAY:
        if (!world)
            return 0;
        // A day that stops for the user (a draft, a roster to mend) has left
        // its notice, which the next frame shows before it opens the screen
        // to act on: that stop is no failure.
        if (!advance_world(world, false) && status_notice.mode == 0)
            error_msgbox("UPPER_AREA_PAGE::handle - unable to finish today");
        return WM_RESULT_REBUILD_PAGES;
    default:
        if (code >= 20000 && code <= 29999)
            open_almanac(code - 20000);
        else if (code == 600000)
            return open_box_score(value);
        return 0;
    }
}

// Code -15: the dialog's answers go to the game.
void UPPER_AREA_PAGE::apply_manager_edits()
{
    apply_add_manager_dialog_answers(current_database);
    // Least version: the online database is written by the online-league service, which is
    // not built: the changes stay in the game until it is saved.
    mark_all_pages_for_update();
}

// Code -11: the game chosen in the load dialog.
int32_t UPPER_AREA_PAGE::load_selected_game()
{
    if (!load_game_dialog_port.load_selected_game()) {
        if (last_load_result == LOAD_RESULT_OTHER_VERSION)
            return WM_RESULT_REMOVE_POPUP;
        const DIALOG_BUTTON_LAYOUT ok = button("OK", 40, DIALOG_BUTTON_POSITIVE);
        show_box("Error!", "Could not load game! The database is corrupt.", ok, nullptr, nullptr);
        return 0;
    }
    mark_all_pages_for_update();
    PAGE_LINK starting;
    const bool opened = app_get_starting_page_link(&starting) && starting.page_id > 0 && starting.create_page();
    if (!opened)
        open_content_page(DATABASE_INFO_PAGE_ID, 0);
    close_shown_box();
    wm_close_dialogs();
    WORLD* world = current_database ? current_database->world : nullptr;
    if (world && world->settings.online_league_mode)
        select_manager_request = true;
    return WM_RESULT_SWITCH;
}

// Code 65: the first of the preferences dialog's requests that is set.
int32_t UPPER_AREA_PAGE::preferences_action()
{
    PREFERENCES_DIALOG_PORT& dialog = preferences_dialog_port;
    if (dialog.open_settings_folder_request) {
        // app.cfg's folder.
        dialog.open_settings_folder_request = false;
        open_folder_of_macro("$MYPREFDATA");
    } else if (dialog.open_data_path_folder_request) {
        dialog.open_data_path_folder_request = false;
        // paths.cfg lies beside app.cfg.
        open_folder_of_macro("$MYPREFDATA");
    } else if (dialog.open_restore_request) {
        dialog.open_restore_request = false;
        app_open_screen_port("RESTORE_DIALOG", 49, "help 30000077");
    }
    return WM_RESULT_REMOVE_POPUP;
}

// A folder of ours in the desktop's file explorer; nothing for a macro that
// is not set.
void UPPER_AREA_PAGE::open_folder_of_macro(const char* macro)
{
    FOLDER folder;
    if (!folder.set_path(macro)) {
        platform_debug_printf(DEBUG_PLATFORM, "%s is not set: no folder to show\n", macro);
        return;
    }
    const std::string path = folder.get_file_path("");
    open_url_in_browser(path.c_str());
}

// Code 66: the preferences' changes, then the data paths.
int32_t UPPER_AREA_PAGE::apply_preferences()
{
    PREFERENCES_DIALOG_PORT& dialog = preferences_dialog_port;
    if (!dialog.action_changes())
        error_msgbox("UPPER_AREA_PAGE::handle - unable to action changes");
    const int32_t paths = dialog.apply_data_paths();
    if (paths != 0 && paths != 2)
        return WM_RESULT_REBUILD_PAGES_DROP_POPUPS;
    const DIALOG_BUTTON_LAYOUT help = button("Help", 20000028, DIALOG_BUTTON_HELP_KIND);
    const DIALOG_BUTTON_LAYOUT ok = button("OK", 86, DIALOG_BUTTON_POSITIVE);
    show_box("User data path",
             paths == 0 ? "You have changed the user data path. This change will take effect when you restart the "
                          "game.\nPlease close DUVA, and move any folders and files from the original user data path "
                          "to the new user data path, before restarting DUVA."
                        : "You have entered an invalid user data path! Please correct it or use 'reset'.",
             help, &ok, nullptr);
    return 0;
}

// Code 100: the replay chooser over the game's replays folder.
int32_t UPPER_AREA_PAGE::open_replay_chooser()
{
    DATABASE* database = current_database;
    if (!database || !database->replays_folder)
        return 0;
    close_shown_box();
    const DIALOG_BUTTON_LAYOUT confirm = button("Confirm", 101, DIALOG_BUTTON_POSITIVE);
    const DIALOG_BUTTON_LAYOUT cancel = button("Cancel", 102, DIALOG_BUTTON_NEGATIVE);
    auto* chooser = new (std::nothrow) SELECT_FILE_DIALOG("Select ", database->replays_folder, 0, "", "REPLAYS",
                                                          confirm, cancel, &page_event_callback);
    if (!chooser)
        fatal_error_exit("UPPER_AREAM_PAGE::handle_callback - unable to create select file dialog");
    add_screen_object(false, chooser);
    chooser->show(true);
    replay_chooser = chooser;
    return 0;
}

// Code 101: the chosen replay is read whole before anything changes on the
// screen; a file that cannot be read leaves the screen as it is.
int32_t UPPER_AREA_PAGE::load_replay()
{
    SELECT_FILE_DIALOG* chooser = replay_chooser;
    if (!chooser)
        return 0;
    const KELM_STRING name = chooser->get_selected_file();
    FOLDER folder;
    folder.copy_path(&chooser->current_folder);
    chooser->remember_recent_path();
    auto replay = std::make_unique<GAME_REPLAY>();
    bool read = false;
    KELM_STRING bare;
    // Only a plain name inside the chosen folder is opened.
    if (replay_file_name_from_user(name.c_str(), &bare) && std::strcmp(bare.c_str(), name.c_str()) == 0) {
        DATA_FILE* file = open_data_file_savely(0, &folder, name.c_str(), true);
        if (file) {
            read = replay->get_from_data_device(file) && !file->error;
            close_data_file(&file);
        }
    }
    // The chooser is closed by the window manager (2) or with the other
    // dialogs; it may still be running the event that brought us here.
    replay_chooser = nullptr;
    // The screen refuses a replay it cannot show (no entry left to show).
    if (!read || !open_replay_screen(replay.release())) {
        error_msgbox("This replay could not be loaded!");
        return WM_RESULT_CLOSE_DIALOG;
    }
    wm_close_dialogs();
    hide_areas_for_full_screen();
    app_load_background_image(true);
    if (wm_areas[WM_AREA_GAME])
        wm_areas[WM_AREA_GAME]->show(true);
    return WM_RESULT_CROSSFADE;
}

// The game screen's area in place of the main screen.
void UPPER_AREA_PAGE::show_game_screen_area()
{
    show_game_screen_in_full_window();
}

void show_game_screen_in_full_window()
{
    for (int32_t area : {int32_t(WM_AREA_TOP_BAR), int32_t(WM_AREA_CONTENT), int32_t(WM_AREA_ICON_BAR)}) {
        if (area < wm_area_count && wm_areas[area])
            wm_areas[area]->hide(true, true);
    }
    app_load_background_image(true);
    if (WM_AREA_GAME < wm_area_count && wm_areas[WM_AREA_GAME])
        wm_areas[WM_AREA_GAME]->show(true);
}

// Code 64: back to a new start screen; the game stays loaded, so Continue
// names it.
int32_t UPPER_AREA_PAGE::open_start_screen()
{
    // Without a start screen the game's screens stay up.
    if (!app_create_entry_page()) {
        error_msgbox("UPPER_AREA_PAGE::handle - unable to create ENTRY_PAGE");
        return WM_RESULT_NONE;
    }
    for (int32_t area : {int32_t(WM_AREA_TOP_BAR), int32_t(WM_AREA_CONTENT), int32_t(WM_AREA_ICON_BAR)}) {
        if (area < wm_area_count && wm_areas[area])
            wm_areas[area]->hide(true, true);
    }
    if (WM_AREA_START < wm_area_count && wm_areas[WM_AREA_START])
        wm_areas[WM_AREA_START]->show(true);
    return WM_RESULT_CROSSFADE;
}

// The game and replay screens take the whole window.
void UPPER_AREA_PAGE::hide_areas_for_full_screen()
{
    for (int32_t area : {int32_t(WM_AREA_TOP_BAR), int32_t(WM_AREA_CONTENT), int32_t(WM_AREA_ICON_BAR)}) {
        if (area < wm_area_count && wm_areas[area])
            wm_areas[area]->hide(true, true);
    }
    app_load_background_image(true);
}

// Code 110: today's game of the user's club on the game screen, at night
// with the park's night picture.
int32_t UPPER_AREA_PAGE::play_game(int32_t game_id)
{
    WORLD* world = current_database ? current_database->world : nullptr;
    SCHEDULED_GAME* scheduled = world ? world->get_scheduled_game(game_id) : nullptr;
    if (!scheduled)
        return 0;
    const bool resumed = scheduled->in_progress != 0;
    GAME* game = start_game_for_human(scheduled);
    if (!game)
        return 0;
    if (game->park)
        game->park->load_pictures(scheduled->time > 1899);
    // A resumed game goes on live; a new one opens on its options.
    if (!app_open_game_screen(game, resumed ? 0 : 7))
        return 0;
    show_game_screen_area();
    return WM_RESULT_CROSSFADE;
}

// Codes 20000 to 29999: the almanac of that place in the league's list.
void UPPER_AREA_PAGE::open_almanac(int32_t index)
{
    DATABASE* database = current_database;
    if (!database || !database->league_folder)
        return;
    const auto* entry = static_cast<const KELM_STRING*>(database->almanac_list.get(index));
    FOLDER folder;
    folder.copy_path(database->league_folder);
    // The entries are names the league's news folder listed; one that would
    // leave that folder is taken as missing.
    if (!entry || entry->is_empty() || std::strchr(entry->c_str(), '/') || std::strcmp(entry->c_str(), "..") == 0 ||
        !folder.enter_sub_folder("news") || !folder.enter_sub_folder(entry->c_str())) {
        error_msgbox("UPPER_AREA_PAGE::handle - unable to open almanac");
        return;
    }
    if (!folder.file_exists("index.html")) {
        error_msgbox("UPPER_AREA_PAGE::handle - unable to open almanac. Could not find file index.html.");
        return;
    }
    const std::string path = folder.get_file_path("index.html");
    open_url_in_browser(path.c_str());
}

// ---- The monitor -----------------------------------------------------------

void UPPER_AREA_PAGE::rehover_menu()
{
    COMPLEX_MENU* order[] = {league_menu, team_menu, play_menu, game_menu, manager_menu};
    for (COMPLEX_MENU* menu : order) {
        if (!menu || !menu->enabled || !menu->hit_test(mouse_x, mouse_y))
            continue;
        pointer_warp_x = clamp16(menu->x + 3);
        pointer_warp_y = clamp16(menu->y + 3);
        if (SDL_Window* window = main_window_handle())
            SDL_WarpMouseInWindow(window, pointer_warp_x, pointer_warp_y);
        return;
    }
}

// New Manager and Team menus in the places the bar gave them, after the
// active manager or the current club changed; the acting-as menu lists the
// clubs again.
void UPPER_AREA_PAGE::rebuild_menus()
{
    DATABASE* database = current_database;
    if (acting_as_menu && acting_as_menu->popup) {
        acting_as_menu->popup->clear_items();
        fill_acting_as_menu(false);
    }
    if (!menu_bar) {
        refresh_news_count();
        return;
    }
    HUMAN_MANAGER* manager = active_manager();
    const std::string manager_text = manager ? upper_text(manager->get_short_name(false).c_str()) : "Manager";
    auto* new_manager_menu = new (std::nothrow)
        COMPLEX_MENU(skin_style(STYLE_TOP_MENU_MANAGER), manager_menu_x, manager_menu_y,
                     clamp16(manager_menu_x + 150), clamp16(manager_menu_y + 32), manager_text.c_str(),
                     COMPLEX_MENU_MANAGER, 0);
    if (new_manager_menu) {
        if (manager_menu)
            menu_bar->remove_child(manager_menu, true, false);
        news_count = nullptr;
        menu_bar->add_child(new_manager_menu, true);
        manager_menu = new_manager_menu;
        const int32_t right = manager_menu->width - 1;
        news_count = new (std::nothrow) WM_SCRIPT(skin_style(STYLE_INFO_BAR_NEWS_COUNT), clamp16(right - 22), 4,
                                                  clamp16(right - 4), 16, "");
        if (news_count)
            manager_menu->add_child(news_count, true);
    }
    refresh_news_count();

    const bool club = database && current_team_id >= 1 && current_team_id <= database->teams.count &&
                      database->get_team(current_team_id);
    auto* new_team_menu = new (std::nothrow)
        COMPLEX_MENU(skin_style(STYLE_TOP_MENU_TEAM), team_menu_x, team_menu_y,
                     clamp16(team_menu_x + team_menu_span), clamp16(team_menu_y + 32), team_menu_text.c_str(), COMPLEX_MENU_TEAM,
                     club ? current_team_id : 0);
    if (new_team_menu) {
        if (team_menu)
            menu_bar->remove_child(team_menu, true, false);
        menu_bar->add_child(new_team_menu, true);
        team_menu = new_team_menu;
    }
}

void UPPER_AREA_PAGE::note_active_manager()
{
    const DATABASE* database = current_database;
    const HUMAN_MANAGER* manager = database ? database->active_human_manager : nullptr;
    if (database == request_check_database && manager == request_check_manager && !commissioner_chosen)
        return;
    commissioner_chosen = false;
    request_check_database = database;
    request_check_manager = manager;
    if (manager && manager->has_commissioner_rights() && database->world &&
        database->world->settings.online_league_mode)
        online_request_step_1 = true;
}

int32_t UPPER_AREA_PAGE::monitor()
{
    // 1. The preferences, asked by the application.
    if (app_requests.open_preferences) {
        app_requests.open_preferences = false;
        app_open_screen_port("PREFERENCES_DIALOG", 65, "OK 66");
        return 0;
    }
    // 3. The menu under the pointer opens again after the bar was rebuilt.
    if (menu_rehover_request && game_menu && wm_menu_mode != 2) {
        menu_rehover_request = false;
        rehover_menu();
    }
    // 4. New Manager and Team menus.
    if (rebuild_menus_request) {
        rebuild_menus_request = false;
        rebuild_menus();
    }
    // 5. The About box, asked by the application.
    if (app_requests.show_about) {
        app_requests.show_about = false;
        const std::string text = std::string("Duvanelle Baseball 14\n\nVersion ") + get_version_string().c_str();
        system_message_box("About", text.c_str(), MESSAGE_BOX_WARNING);
        return 0;
    }
    // 6.
    if (select_manager_request) {
        select_manager_request = false;
        app_open_screen_port("SELECT_MANAGER_DIALOG", 1);
        return 0;
    }
    note_active_manager();
    // The request check takes two frames: the first only looks whether
    // the service can be asked, the second asks it.
    const WORLD* online_world = current_database ? current_database->world : nullptr;
    const bool service_usable = online_world && online_world->settings.online_league_mode &&
                                online_league_interface && online_league_interface->is_logged_in();
    if (online_request_step_1) {
        online_request_step_1 = false;
        online_request_step_2 = service_usable;
        return 0;
    }
    if (online_request_step_2) {
        online_request_step_2 = false;
        if (const SCREEN_OPENER opener = registered_screen_opener(GM_REQUEST_DIALOG_CLASS); service_usable && opener)
            opener(0, nullptr);
        return 0;
    }
    if (recent_menu_dirty) {
        recent_menu_dirty = false;
        if (!refresh_recent_menu())
            error_msgbox("UPPER_AREA_PAGE::monitor - unable to refresh recent menu");
    }
    monitor_calendar_wheel();
    monitor_live_clock();
    const int32_t result = poll_bookmark_keys("UPPER_AREA_PAGE");
    if (result > 0)
        return result;
    if (ftp_dialog_request && current_database && current_database->active_human_manager &&
        current_database->world) {
        ftp_dialog_request = false;
        const bool commissioner = current_database->active_human_manager->has_commissioner_rights();
        const SCREEN_OPENER opener = registered_screen_opener(FTP_INFO_DIALOG_CLASS);
        if (opener && current_database->settings_folder && current_database->settings_file) {
            load_accounts_data();
            if (!opener(commissioner, nullptr))
                error_msgbox("UPPER_AREA_PAGE::handle - unable to create ftp_info_dialog");
        } else if (opener) {
            // The dialog reads and writes the game's settings file.
            platform_debug_printf(DEBUG_PLATFORM, "%s not opened: the game has no settings file\n",
                                  FTP_INFO_DIALOG_CLASS);
        } else {
            app_open_screen_port(FTP_INFO_DIALOG_CLASS, commissioner);
        }
    }
    return 0;
}
