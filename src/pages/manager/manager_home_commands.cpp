// The manager home's commands: a tab click, the codes that carry an id (a
// note, a game, a team), the pages its links open, and its actions. The
// password prompts are in manager_home_passwords.cpp.

#include <string>

#include "model/database/database.h"
#include "model/database/frame_requests.h"
#include "model/database/status_notice.h"
#include "model/player/player.h"
#include "model/staff/human_manager.h"
#include "model/staff/manager_actions.h"
#include "model/team/team.h"
#include "model/team/team_file.h"
#include "model/world/day_loop.h"
#include "model/world/world.h"
#include "online/ftp_transfers.h"
#include "online/online_league_interface.h"
#include "online/team_file_transfers.h"
#include "pages/inplay_dialogs/select_date_dialog.h"
#include "pages/manager/manager_home_page.h"
#include "pages/manager/manager_news_page.h"
#include "platform/folder.h"
#include "platform/message_boxes.h"
#include "platform/progress_dialog.h"
#include "reports/game_log_page.h"
#include "ui/app/app_settings.h"
#include "ui/app/screen_ports.h"
#include "ui/app/team_screen_selections.h"
#include "ui/app/usage_tracker.h"
#include "ui/framework/app_hooks.h"
#include "ui/framework/box_score_opener.h"
#include "ui/framework/lower_area_page.h"
#include "ui/framework/message_box.h"
#include "ui/framework/online_league_update.h"
#include "ui/framework/page_factory.h"
#include "ui/framework/panel_frame.h"
#include "ui/framework/upper_area_page.h"
#include "ui/ui_codes.h"

namespace {

// The help topic of the team file boxes that have one.
constexpr int32_t HELP_IMPORT_TEAM_ERROR = 30000083;
constexpr int32_t HELP_NONE = 0;
// The usage events of the team files (category 3, as the team page's).
constexpr int32_t USAGE_TEAM_FILES = 3;
constexpr int32_t USAGE_EXPORT_VIA_FTP = 1;
constexpr int32_t USAGE_EXPORT_TO_SERVICE = 2;
constexpr int32_t USAGE_IMPORT_VIA_FTP = 4;
constexpr int32_t USAGE_IMPORT_FROM_SERVICE = 5;
// The bar is moved on once before the transfer, so it stands at one of two steps while the call
// runs.
constexpr int32_t UPLOAD_STEPS = 2;

// Whom a page of the navigation table shows.
enum TARGET_SUBJECT : uint8_t {
    SUBJECT_NONE = 0,
    SUBJECT_OWN_TEAM = 1,    // the first argument is the manager's team
    SUBJECT_VALUE_TEAM = 2,  // the first argument is the team the value names
    SUBJECT_LEAGUE = 3,      // the first argument is the current league
};
// What the value chooses on the opened page.
enum TARGET_REPORT : uint8_t {
    REPORT_NONE = 0,
    REPORT_TEAM = 1,    // the team page's Reports view
    REPORT_LEAGUE = 2,  // the league news page's League Reports view
};

// One page that a code opens, with the arguments it gets. Keeping them as data lets
// open_navigation_target serve all these codes; a new link needs a row here and, if it is for
// commissioners, its code in COMMISSIONER_CODES too.
struct HOME_TARGET {
    int16_t code;
    // Page ids have to fit in a signed byte. The rows are constant braced values, so an id above
    // 127 does not build instead of being cut off.
    int8_t page_id;
    int8_t count;  // arguments used, the subject's included
    uint8_t subject;
    int32_t arguments[3];  // after the subject; a missing object is 0
    // Tells which selection receives the command's value before the page is opened.
    uint8_t report;
    uint8_t draft_league;  // the draft page shows the current league
};

// clang-format off
constexpr HOME_TARGET HOME_TARGETS[] = {
    {200, TEAM_PAGE_ID, 3, SUBJECT_OWN_TEAM, {4, 0}, REPORT_NONE, 0},    // Roster
    {201, TEAM_PAGE_ID, 3, SUBJECT_OWN_TEAM, {11, 0}, REPORT_NONE, 0},   // Pitching
    {202, TEAM_PAGE_ID, 3, SUBJECT_OWN_TEAM, {16, 0}, REPORT_NONE, 0},   // depth chart overview
    {203, TEAM_PAGE_ID, 3, SUBJECT_OWN_TEAM, {18, 0}, REPORT_NONE, 0},
    {210, TEAM_PAGE_ID, 3, SUBJECT_OWN_TEAM, {5, 0}, REPORT_NONE, 0},    // Transactions
    {211, TEAM_PAGE_ID, 3, SUBJECT_OWN_TEAM, {6, 0}, REPORT_NONE, 0},    // Disabled List
    {221, TEAM_PAGE_ID, 3, SUBJECT_OWN_TEAM, {22, 0}, REPORT_NONE, 0},   // Strategy
    {222, TEAM_PAGE_ID, 3, SUBJECT_OWN_TEAM, {24, 0}, REPORT_NONE, 0},   // Finances
    {223, TEAM_PAGE_ID, 3, SUBJECT_OWN_TEAM, {29, 0}, REPORT_NONE, 0},   // Personnel
    {236, TEAM_PAGE_ID, 3, SUBJECT_OWN_TEAM, {37, 0}, REPORT_NONE, 0},   // History & News
    {230, TEAM_PAGE_ID, 3, SUBJECT_OWN_TEAM, {36, 0}, REPORT_TEAM, 0},   // Reports
    {231, TEAM_PAGE_ID, 3, SUBJECT_OWN_TEAM, {30, 0}, REPORT_NONE, 0},   // Schedule
    {297, TEAM_PAGE_ID, 3, SUBJECT_VALUE_TEAM, {5, 0}, REPORT_NONE, 0},  // another club's transactions
    {206, LEAGUE_TRANSACTIONS_PAGE_ID, 3, SUBJECT_NONE, {1, 0, 0}, REPORT_NONE, 0},
    {207, LEAGUE_TRANSACTIONS_PAGE_ID, 3, SUBJECT_NONE, {2, 0, 0}, REPORT_NONE, 0},
    {212, LEAGUE_TRANSACTIONS_PAGE_ID, 3, SUBJECT_NONE, {4, 0, 0}, REPORT_NONE, 0},
    {204, LEAGUE_TRANSACTIONS_PAGE_ID, 3, SUBJECT_NONE, {8, 0, 0}, REPORT_NONE, 0},
    {209, LEAGUE_TRANSACTIONS_PAGE_ID, 3, SUBJECT_NONE, {7, 0, 0}, REPORT_NONE, 0},
    {208, LEAGUE_TRANSACTIONS_PAGE_ID, 3, SUBJECT_NONE, {14, 0, 0}, REPORT_NONE, 0},
    {213, DRAFT_PAGE_ID, 1, SUBJECT_NONE, {1}, REPORT_NONE, 1},
    {214, VOTE_PAGE_ID, 1, SUBJECT_NONE, {1}, REPORT_NONE, 0},
    {215, VOTE_PAGE_ID, 1, SUBJECT_NONE, {2}, REPORT_NONE, 0},
    {216, SPRING_PAGE_ID, 1, SUBJECT_NONE, {1}, REPORT_NONE, 0},
    {217, RULE5_DRAFT_PAGE_ID, 2, SUBJECT_NONE, {1, 0}, REPORT_NONE, 0},
    {218, MANAGER_AVAILABLE_JOBS_PAGE_ID, 0, SUBJECT_NONE, {}, REPORT_NONE, 0},
    {219, MANAGER_PLAYER_SEARCH_PAGE_ID, 1, SUBJECT_NONE, {2}, REPORT_NONE, 0},
    {220, MANAGER_STAFF_SEARCH_PAGE_ID, 1, SUBJECT_NONE, {2}, REPORT_NONE, 0},
    {224, MANAGER_HISTORY_PAGE_ID, 1, SUBJECT_NONE, {1}, REPORT_NONE, 0},
    {225, WORLD_PAGE_ID, 1, SUBJECT_NONE, {1}, REPORT_NONE, 0},
    {232, LEAGUE_NEWS_PAGE_ID, 2, SUBJECT_NONE, {5, 0}, REPORT_LEAGUE, 0},
    {233, LEAGUE_STATS_PAGE_ID, 1, SUBJECT_NONE, {1}, REPORT_NONE, 0},
    {234, LEAGUE_NEWS_PAGE_ID, 2, SUBJECT_NONE, {2, 0}, REPORT_NONE, 0},
    {235, LEAGUE_HISTORY_PAGE_ID, 1, SUBJECT_NONE, {1}, REPORT_NONE, 0},
    {237, LEAGUE_STANDINGS_PAGE_ID, 0, SUBJECT_NONE, {}, REPORT_NONE, 0},
    {282, DATABASE_INFO_PAGE_ID, 0, SUBJECT_NONE, {}, REPORT_NONE, 0},
    {283, GAME_SETUP_PAGE_ID, 2, SUBJECT_LEAGUE, {12}, REPORT_NONE, 0},  // Online Options
    {284, LEAGUE_NEWS_PAGE_ID, 2, SUBJECT_NONE, {3, 0}, REPORT_NONE, 0}, // Write / Edit News
    {292, ARBITRATION_PAGE_ID, 0, SUBJECT_NONE, {}, REPORT_NONE, 0},
};
// clang-format on

// The commissioner's own commands: each asks again for the rights, as a
// stale page or a crafted link could send them to anyone.
constexpr int32_t COMMISSIONER_CODES[] = {
    MANAGER_HOME_CODE_SHOW_TEAM_EXPORTS,  MANAGER_HOME_CODE_SHOW_DFA_REPORT,
    MANAGER_HOME_CODE_SHOW_AUTOMATOR,     MANAGER_HOME_CODE_RELOAD_TEAM_EXPORTS,
    MANAGER_HOME_CODE_SHOW_ROSTER_VIOLATIONS, MANAGER_HOME_CODE_RELEASE_PLAYER,
    282, 283, 284, 297,
    MANAGER_HOME_CODE_EXECUTE, MANAGER_HOME_CODE_REPORTS_CENTER, MANAGER_HOME_CODE_REPORTS_SETTINGS,
    MANAGER_HOME_CODE_LEAGUE_FILE_SETTINGS, MANAGER_HOME_CODE_LEAGUE_FILE_CENTER,
    MANAGER_HOME_CODE_SEND_SIM_EMAILS, MANAGER_HOME_CODE_SIM_EMAILS_DATE_OK,
};

// Null both without a database and without an active manager. A manager returned here therefore
// also proves that current_database is set, which export_team relies on.
HUMAN_MANAGER* current_manager()
{
    return current_database ? current_database->active_human_manager : nullptr;
}

// Covers one range, the import of a single team with the team id in the code, and the listed
// codes, which include four from the navigation table (282, 283, 284 and 297).
bool is_commissioner_code(int32_t code)
{
    if (code >= MANAGER_HOME_CODE_IMPORT_TEAM_FIRST && code <= MANAGER_HOME_CODE_IMPORT_TEAM_LAST)
        return true;
    for (int32_t listed : COMMISSIONER_CODES)
        if (listed == code)
            return true;
    return false;
}

bool has_rights()
{
    const HUMAN_MANAGER* manager = current_manager();
    return manager && manager->has_commissioner_rights();
}

// The first row with the code wins, so a code must be in the table only once. The pointer goes
// into a constant table and stays valid.
const HOME_TARGET* find_target(int32_t code)
{
    for (const HOME_TARGET& target : HOME_TARGETS)
        if (target.code == code)
            return &target;
    return nullptr;
}

// A box with "Help" to its topic, or with "OK" alone where there is none.
void show_box(int32_t help_topic, const char* title, const std::string& text)
{
    if (help_topic > 0)
        show_message_box_with_help(help_topic, -1, title, text.c_str());
    else
        show_message_box_without_help(-1, title, text.c_str());
}

bool logged_in_at_service()
{
    return online_league_interface && online_league_interface->is_logged_in();
}

// Needs online_league_interface to be set, and belongs right after the failed call, before another
// one could replace error_text. A lead-in ending in "Error " and code 5 give "Error 5: " and then
// that text.
std::string service_failure(const char* lead_in, int32_t code)
{
    return lead_in + std::to_string(code) + ": " + online_league_interface->error_text.c_str();
}

// The view is the team page's second argument, in the same place as in HOME_TARGETS; the third is
// 0 here.
int32_t open_team_page(int32_t team_id, int32_t view)
{
    const int32_t arguments[] = {team_id, view, 0};
    return create_page_from_arguments(TEAM_PAGE_ID, arguments, 3) == PAGE_CREATED ? WM_RESULT_SWITCH
                                                                                  : WM_RESULT_NONE;
}

}  // namespace

// Sorts a command by its sender first and by its number second: the tab frame, the option controls
// and the automator's controls are recognised by the object, and only then do the codes count. The
// rights check sits before all branches that go by code, so it covers the range, navigation and
// action handlers alike.
int32_t MANAGER_HOME_PAGE::handle_page(WM_SCREEN_OBJECT* object, int32_t code, int32_t value)
{
    // Both pointers can be null, and without the first test a command without an object would pass
    // for a tab click.
    if (frame && object == frame) {
        // The tab of the shown view too builds the page anew.
        if (!open_page<MANAGER_HOME_PAGE>(frame->selected_id))
            return WM_RESULT_NONE;
        return WM_RESULT_SWITCH;
    }
    // A control that recognises the object sets answered and ends the handling here; false leaves
    // the command to the next step.
    if (int32_t answered = WM_RESULT_NONE; answer_option_control(object, &answered))
        return answered;
    if (int32_t answered = WM_RESULT_NONE; answer_automator_control(object, &answered))
        return answered;
    if (is_commissioner_code(code) && !has_rights()) {
        error_msgbox("Only a commissioner may do this.");
        return WM_RESULT_NONE;
    }
    // The first test has no upper end: a code from DELETE_NOTE_FIRST upwards belongs to the range
    // handler, and one that fits no range there does nothing. The span from team home to team
    // waivers is named separately, so it is caught wherever it lies.
    if (code >= MANAGER_HOME_CODE_DELETE_NOTE_FIRST || (code >= MANAGER_HOME_CODE_TEAM_HOME_FIRST &&
                                                        code <= MANAGER_HOME_CODE_TEAM_WAIVERS_LAST))
        return handle_range_command(code, value);
    if (find_target(code))
        return open_navigation_target(code, value);
    return handle_action(object, code, value);
}

// The id is the distance from the first code of its range: TEAM_HOME_FIRST + 12 opens team 12. The
// width of a range thus limits its ids, and ranges must not overlap, as the first match answers.
int32_t MANAGER_HOME_PAGE::handle_range_command(int32_t code, int32_t value)
{
    // A note needs two numbers: its index is in the code, its author's id in the value.
    if (code >= MANAGER_HOME_CODE_DELETE_NOTE_FIRST && code <= MANAGER_HOME_CODE_DELETE_NOTE_LAST)
        return delete_note(code - MANAGER_HOME_CODE_DELETE_NOTE_FIRST, value);
    if (code >= MANAGER_HOME_CODE_BOX_SCORE_FIRST && code <= MANAGER_HOME_CODE_BOX_SCORE_LAST)
        return open_box_score(code - MANAGER_HOME_CODE_BOX_SCORE_FIRST);
    if (code >= MANAGER_HOME_CODE_GAME_LOG_FIRST && code <= MANAGER_HOME_CODE_GAME_LOG_LAST)
        return open_game_log(code - MANAGER_HOME_CODE_GAME_LOG_FIRST);
    if (code >= MANAGER_HOME_CODE_TEAM_HOME_FIRST && code <= MANAGER_HOME_CODE_TEAM_HOME_LAST)
        return open_team_page(code - MANAGER_HOME_CODE_TEAM_HOME_FIRST, 1);
    if (code >= MANAGER_HOME_CODE_IMPORT_TEAM_FIRST && code <= MANAGER_HOME_CODE_IMPORT_TEAM_LAST)
        return import_team(code - MANAGER_HOME_CODE_IMPORT_TEAM_FIRST);
    if (code >= MANAGER_HOME_CODE_TEAM_WAIVERS_FIRST && code <= MANAGER_HOME_CODE_TEAM_WAIVERS_LAST)
        return open_team_page(code - MANAGER_HOME_CODE_TEAM_WAIVERS_FIRST, 8);  // Waivers & DFA
    // Here the whole code names the help wanted, so it goes on unchanged and nothing is
    // subtracted.
    if (code >= MANAGER_HOME_CODE_HELP_FIRST && code <= MANAGER_HOME_CODE_HELP_LAST) {
        app_open_help_for_current_screen(code);
        return WM_RESULT_NONE;
    }
    return WM_RESULT_NONE;
}

// Builds the page's arguments in the order subject, fixed arguments, then puts the value where the
// table says and opens the page. The code must be in the table, as the result of find_target is
// used without a test; handle_page makes sure of that.
int32_t MANAGER_HOME_PAGE::open_navigation_target(int32_t code, int32_t value)
{
    const HOME_TARGET* target = find_target(code);
    int32_t arguments[3] = {};
    int32_t next = 0;
    switch (target->subject) {
    case SUBJECT_OWN_TEAM: {
        const HUMAN_MANAGER* manager = current_manager();
        // A manager without a club, or no manager at all, falls back to current_team_id.
        arguments[next++] = manager && manager->team_id != 0 ? manager->team_id : current_team_id;
        break;
    }
    case SUBJECT_VALUE_TEAM: arguments[next++] = value; break;
    case SUBJECT_LEAGUE: arguments[next++] = current_league_id; break;
    default: break;
    }
    // i counts the table's arguments and next the filled places, so a subject shifts them by one.
    // Code 222 for team 7 gives {7, 24, 0}, code 283 gives the league and 12, and code 233,
    // without a subject, gives {1}.
    for (int32_t i = 0; next < target->count; ++i)
        arguments[next++] = target->arguments[i];
    // Set before the page is created, so that the choice is already in place when the page is
    // built.
    if (target->report == REPORT_TEAM)
        team_screen_selections.selected_team_report = value;
    else if (target->report == REPORT_LEAGUE)
        page_selections.selected_league_report = value;
    if (target->draft_league)
        current_draft_league_id = current_league_id;
    // The factory tells of a page it could not build; the home stays.
    if (create_page_from_arguments(target->page_id, arguments, target->count) != PAGE_CREATED)
        return WM_RESULT_NONE;
    return WM_RESULT_SWITCH;
}

// Handles the single codes left over after tabs, controls, ranges and links. What is not known
// here goes on to handle_password_command, whose answer is final.
int32_t MANAGER_HOME_PAGE::handle_action(WM_SCREEN_OBJECT* object, int32_t code, int32_t value)
{
    if (is_manager_picture_code(code))
        return run_picture_command(code, value);
    switch (code) {
    case MANAGER_HOME_CODE_NEWS_VIEW:
        news_view = value;
        if (!open_page<MANAGER_NEWS_PAGE>(value))
            return WM_RESULT_NONE;
        return WM_RESULT_SWITCH;
    case MANAGER_HOME_CODE_ADVANCE_DAY:
        return advance_one_day();
    case MANAGER_HOME_CODE_CHECK_LEAGUE_FILES:
        // The same question and update as the top bar's.
        return upper_area_page ? ask_online_league_update(upper_area_page) : WM_RESULT_NONE;
    case MANAGER_HOME_CODE_CREATE_NOTE:
        return create_note();
    case MANAGER_HOME_CODE_PLAY_GAME:
        return upper_area_page ? upper_area_page->play_game(value) : WM_RESULT_NONE;
    case MANAGER_HOME_CODE_SHOW_DFA_REPORT:
        return show_commish_view(COMMISH_VIEW_DFA_REPORT);
    case MANAGER_HOME_CODE_SHOW_AUTOMATOR:
        return show_commish_view(COMMISH_VIEW_AUTOMATOR);
    // Reloading is the same as showing: setting the view again asks for a rebuild.
    case MANAGER_HOME_CODE_SHOW_TEAM_EXPORTS:
    case MANAGER_HOME_CODE_RELOAD_TEAM_EXPORTS:
        return show_commish_view(COMMISH_VIEW_TEAM_EXPORTS);
    case MANAGER_HOME_CODE_SHOW_ROSTER_VIOLATIONS:
        return show_commish_view(COMMISH_VIEW_ROSTER_VIOLATIONS);
    case MANAGER_HOME_CODE_RELEASE_PLAYER:
        return release_player(value);
    case MANAGER_HOME_CODE_EXECUTE:
        return execute();
    case MANAGER_HOME_CODE_SEND_SIM_EMAILS:
        return open_sim_emails_date();
    case MANAGER_HOME_CODE_SIM_EMAILS_DATE_OK:
        return send_sim_emails_from_chosen_date();
    case MANAGER_HOME_CODE_SIM_EMAILS_DATE_CANCEL:
        // Cleared before the popup is removed, so that nothing finds a dialog that is gone.
        current_select_date_dialog = nullptr;
        return WM_RESULT_REMOVE_POPUP;
    // The panel's and the link column's buttons of the upload dialogs.
    case MANAGER_HOME_CODE_REPORTS_CENTER:
    case MANAGER_HOME_CODE_REPORTS_SETTINGS:
    case MANAGER_HOME_CODE_LEAGUE_FILE_SETTINGS:
    case MANAGER_HOME_CODE_LEAGUE_FILE_CENTER:
        // handle_callback reports a missing sender with an error box; the test here drops such a
        // command silently.
        return object ? handle_callback(object, this, code) : WM_RESULT_NONE;
    case MANAGER_HOME_CODE_EXPORT_TEAM_VIA_FTP:
        return export_team(true);
    case MANAGER_HOME_CODE_EXPORT_TEAM:
        return export_team(false);
    case MANAGER_HOME_CODE_VACATION:
        if (HUMAN_MANAGER* manager = current_manager()) {
            set_on_vacation(*manager, !manager->on_vacation);
            return WM_RESULT_REBUILD_PAGE;
        }
        return WM_RESULT_NONE;
    case MANAGER_HOME_CODE_RESIGN:
        // Only a manager with a club can leave it; the next frame asks first.
        if (const HUMAN_MANAGER* manager = current_manager(); manager && manager->team_id != 0)
            frame_requests.quit_job = 1;
        return WM_RESULT_NONE;
    default:
        return handle_password_command(object, code, value);
    }
}

// The choice is only stored; the rebuild asked for then lays out the chosen view.
int32_t MANAGER_HOME_PAGE::show_commish_view(int32_t shown)
{
    commish_view = shown;
    return WM_RESULT_REBUILD_PAGE;
}

// Makes the log's page first and then opens it in the browser page by its path. An empty name, no
// database and no log folder all end in the same message.
int32_t MANAGER_HOME_PAGE::open_game_log(int32_t game_id)
{
    const DATABASE* database = current_database;
    const std::string name = make_game_log_page(game_id);
    if (name.empty() || !database || !database->game_logs_folder) {
        error_msgbox("This game log has not been stored.");
        return WM_RESULT_NONE;
    }
    const std::string path = database->game_logs_folder->get_file_path(name.c_str());
    if (!app_open_screen_port("BROWSER_PAGE", 0, path.c_str())) {
        error_msgbox("MANAGER_HOME_PAGE::handle_page - unable to create browser page");
        return WM_RESULT_NONE;
    }
    return WM_RESULT_SWITCH;
}

// As the bars' "play" does: the day runs with the simulation flag up, and a
// stop for the user leaves its notice for the next frame.
int32_t MANAGER_HOME_PAGE::advance_one_day()
{
    WORLD* world = current_database ? current_database->world : nullptr;
    if (!world)
        return WM_RESULT_NONE;
    // The flag has to come down again whatever the day brings, so no return may be put between
    // here and the reset below.
    gs_auto_play_running = 1;
    // A false result is not always a failure: with status_notice.mode set, the day stopped for the
    // user and the notice tells him. Only a stop without one gets the error box.
    if (!advance_world(world, false) && status_notice.mode == 0)
        error_msgbox("MANAGER_HOME_PAGE::handle_page - the day stopped before its end");
    gs_auto_play_running = 0;
    // A day changes more than this page, so the pages are rebuilt and not the home alone.
    return WM_RESULT_REBUILD_PAGES;
}

// A player who is not found, or whose team is not found, is left alone; the rebuild then brings a
// stale list up to date.
int32_t MANAGER_HOME_PAGE::release_player(int32_t player_id)
{
    PLAYER* player = current_database ? current_database->get_player(player_id) : nullptr;
    TEAM* team = player ? current_database->get_team(player->team_id) : nullptr;
    if (player && team)
        team->release_player(player, true);
    return WM_RESULT_REBUILD_PAGE;
}

// A club's team file into the game: from the league's server, or in a
// league the service hosts from the service (when logged in) and then the
// file in the league folder.
int32_t MANAGER_HOME_PAGE::import_team(int32_t team_id)
{
    TEAM* team = current_database ? current_database->get_team(team_id) : nullptr;
    // A team gone or deleted since the page was built gets no box, only a fresh page.
    if (!team || team->deleted)
        return WM_RESULT_REBUILD_PAGE;
    if (!service_hosted) {
        track_usage(USAGE_TEAM_FILES, USAGE_IMPORT_VIA_FTP);
        import_team_file_from_server(team);  // tells its own result
        return WM_RESULT_REBUILD_PAGE;
    }
    track_usage(USAGE_TEAM_FILES, USAGE_IMPORT_FROM_SERVICE);
    if (!logged_in_at_service()) {
        show_box(HELP_IMPORT_TEAM_ERROR, "Error.", "You need to login at the online league server first");
    } else if (const int32_t failed = online_league_interface->download_team_data(current_database, team);
               failed != 0) {
        // The return keeps an older file in the league folder from being imported as if this
        // download had brought it.
        show_box(HELP_NONE, "Error.", service_failure("Could not download team data. Error ", failed));
        return WM_RESULT_REBUILD_PAGE;
    }
    const int32_t result = import_team_file_and_settle(team, gs_handle_team_files_after_import);
    if (result != TEAM_FILE_IMPORTED)
        show_box(HELP_IMPORT_TEAM_ERROR, "Error.",
                 "Could not import team. The error code is " + std::to_string(result) + ": " +
                     team_file_error_text(result));
    else
        show_box(HELP_NONE, "Done.", "Team imported successfully.");
    return WM_RESULT_REBUILD_PAGE;
}

// The manager's own team file out: to the service, or over FTP.
int32_t MANAGER_HOME_PAGE::export_team(bool via_ftp)
{
    const HUMAN_MANAGER* manager = current_manager();
    // A manager that is not null implies a database, so current_database can be used here without
    // a test.
    TEAM* team = manager && manager->team_id != 0 ? current_database->get_team(manager->team_id) : nullptr;
    track_usage(USAGE_TEAM_FILES, via_ftp ? USAGE_EXPORT_VIA_FTP : USAGE_EXPORT_TO_SERVICE);
    // Without a club there is nothing to export; team is tested first so that export_team_file
    // does not get a null pointer.
    if (!team || !export_team_file(team)) {
        show_box(HELP_NONE, "Error.", "Could not export team.");
        return WM_RESULT_NONE;
    }
    if (!via_ftp) {
        if (!online_league_interface) {
            show_box(HELP_NONE, "Error.", "You need to login at the online league server first");
            return WM_RESULT_NONE;
        }
        open_progress_bar_dialog("Please wait...", "Uploading team data to server...", UPLOAD_STEPS, false);
        step_progress_bar();
        const int32_t failed = online_league_interface->upload_team_data(team);
        // The bar is closed before the result is looked at, so it is gone on success and failure
        // alike when the message box opens.
        close_progress_bar_dialog();
        if (failed != 0)
            show_box(HELP_NONE, "Error.", service_failure("Could not upload team data. Error ", failed));
        else
            show_box(HELP_NONE, "Success", "The team data has been uploaded.");
        return WM_RESULT_NONE;
    }
    const std::string name = team_file_name(team);
    open_progress_bar_dialog("Please wait...", ("Uploading file " + name + " to server...").c_str(), UPLOAD_STEPS,
                             false);
    step_progress_bar();
    const int32_t result = ftp_upload_file(current_database->league_folder, name.c_str());
    close_progress_bar_dialog();
    if (result != 0)
        show_box(HELP_NONE, "Error.",
                 "Could not upload file. Error " + std::to_string(result) + ": " + ftp_error_text(result));
    else
        show_box(HELP_NONE, "Success", "The file has been uploaded.");
    return WM_RESULT_NONE;
}

int32_t MANAGER_HOME_PAGE::create_note()
{
    HUMAN_MANAGER* manager = current_manager();
    const WORLD* world = current_database ? current_database->world : nullptr;
    if (!manager || !world)
        return WM_RESULT_NONE;
    if (!add_manager_note(*manager, world->current_date)) {
        error_msgbox("The note could not be made.");
        return WM_RESULT_NONE;
    }
    // The new note is the last in the list, so count - 1 is its index: with 4 notes after adding,
    // number 3 opens. If the news page cannot be opened the note still exists, and the home is
    // rebuilt.
    if (!open_page<MANAGER_NEWS_PAGE>(MANAGER_NEWS_TAB_NOTES, manager->notes.count - 1))
        return WM_RESULT_REBUILD_PAGE;
    return WM_RESULT_SWITCH;
}

// The note is found by its author and its index in the author's list. The current manager is
// passed along because he may be somebody else: a commissioner may delete another's note.
int32_t MANAGER_HOME_PAGE::delete_note(int32_t index, int32_t author_id)
{
    HUMAN_MANAGER* author = current_database ? current_database->get_human_manager(author_id) : nullptr;
    if (!author)
        return WM_RESULT_REBUILD_PAGE;  // gone since the page was built
    switch (delete_manager_note(*author, index, current_manager())) {
    case NOTE_NOT_ALLOWED:
        error_msgbox("Only the note's author or a commissioner may delete this note.");
        return WM_RESULT_NONE;
    case NOTE_DELETED:
    // A note already gone is treated like a deleted one: the page is out of date either way and is
    // built again. A refusal keeps the page, as nothing changed.
    case NOTE_NOT_FOUND:
    default:
        return WM_RESULT_REBUILD_PAGE;
    }
}
