// The team screen's commands: tab clicks, then the codes of its header
// menus and links. The views' own commands join the table as the views are
// built.

#include <algorithm>
#include <string>

#include "model/database/database.h"
#include "model/exchange/developer_exports.h"
#include "model/league/league.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/team/team_file.h"
#include "model/world/world.h"
#include "online/online_league_files.h"
#include "online/ftp_transfers.h"
#include "online/team_file_transfers.h"
#include "pages/setup_dialogs/team_color_dialog.h"
#include "pages/team/team_page.h"
#include "platform/file_helpers.h"
#include "platform/folder.h"
#include "platform/message_boxes.h"
#include "platform/progress_dialog.h"
#include "platform/sys/input.h"
#include "ui/app/app_settings.h"
#include "ui/app/team_screen_selections.h"
#include "ui/app/usage_tracker.h"
#include "ui/framework/app_hooks.h"
#include "ui/framework/box_score_opener.h"
#include "ui/framework/message_box.h"
#include "ui/framework/panel_frame.h"
#include "ui/framework/upper_area_page.h"
#include "ui/help/help_page.h"
#include "ui/panels/news_filters.h"
#include "ui/panels/player_selections.h"
#include "ui/panels/player_list_panel.h"
#include "ui/ui_codes.h"
#include "ui/wm/menu.h"
#include "ui/wm/screen_areas.h"

namespace {

// The help topics of the team file boxes.
constexpr int32_t HELP_FTP_EXPORT_TEAM_SUCCESS = 30000080;
constexpr int32_t HELP_FTP_EXPORT_TEAM_ERROR = 30000081;
constexpr int32_t HELP_IMPORT_TEAM_SUCCESS = 30000082;
constexpr int32_t HELP_IMPORT_TEAM_ERROR = 30000083;
constexpr int32_t HELP_EXPORT_TEAM_SUCCESS = 30000084;
constexpr int32_t HELP_EXPORT_TEAM_ERROR = 30000085;
constexpr int32_t HELP_DEFAULT = 0;
constexpr int32_t HELP_TEAM_COLOURS = 1011;
// The last digit of a lineup code picks the spot and the digits before it pick the lineup kind.
// Codes ending in 0 are turned away, so nine spots remain for each kind.
constexpr int32_t CALLBACK_SPOTS_PER_KIND = 10;
// Bounds only the path text shown in the export box; the file itself is written under its full
// name.
constexpr int16_t SHOWN_PATH_LENGTH = 40;
// The usage events of the team file commands (category 3).
constexpr int32_t USAGE_TEAM_FILES = 3;
// These numbers go to track_usage() as they stand, so renumbering one would file its events under
// another command.
enum TEAM_FILE_USAGE : int32_t {
    USAGE_EXPORT_TO_FILE = 0,
    USAGE_EXPORT_VIA_FTP = 1,
    USAGE_EXPORT_TO_SERVICE = 2,
    USAGE_IMPORT_FROM_FILE = 3,
    USAGE_IMPORT_VIA_FTP = 4,
    USAGE_IMPORT_FROM_SERVICE = 5,
};
constexpr int32_t UPLOAD_STEPS = 2;
// Written to the shared player list's position setting when a tab is clicked, so the list beside
// the pitching view or the lineup views starts on the fitting players.
constexpr uint8_t FILTER_PITCHERS = 1;
constexpr uint8_t FILTER_BATTERS = 14;

void show_box(int32_t help_topic, const char* title, const std::string& text)
{
    show_message_box_with_help(help_topic, -1, title, text.c_str());
}

// Without a database or a world the answer is false, which leaves the file and FTP commands to
// import_export_allowed() alone.
bool world_uses_online_service()
{
    const WORLD* world = current_database ? current_database->world : nullptr;
    return world && world->settings.online_registered != 0;
}

// A missing interface counts as not logged in. A true result therefore also tells the caller that
// online_league_interface may be dereferenced.
bool logged_in_at_service()
{
    return online_league_interface && online_league_interface->is_logged_in();
}

// The failure's lead-in with the service's code and its last error text.
std::string service_failure(const char* lead_in, int32_t code)
{
    return lead_in + std::to_string(code) + ": " + online_league_interface->error_text.c_str();
}

void count_usage(TEAM_FILE_USAGE kind)
{
    track_usage(USAGE_TEAM_FILES, kind);
}

// A plain range test, so it holds only while the lineup tabs stay next to each other between these
// two ids.
bool is_lineup_tab(int32_t tab)
{
    return tab >= TEAM_TAB_LINEUP_VS_RHP && tab <= TEAM_TAB_LINEUP_VS_LHP_DH;
}

}  // namespace

int32_t TEAM_PAGE::monitor()
{
    // The typed keys are read for this call only, whichever way it ends.
    struct KEY_QUEUE_SCOPE {
        // The destructor runs after the return value is computed, so the queue is still open while
        // PAGE_BASE::monitor() reads keys, and it is closed on the early return for help too.
        KEY_QUEUE_SCOPE() { open_key_queue(); }
        ~KEY_QUEUE_SCOPE() { close_key_queue(); }
    } key_queue;
    // Help waits while a popup is shown, so a dialog on top of the page is not covered by the help
    // page.
    if ((last_key == VK_F1 || help_requested) && wm_count_shown_popups() == 0) {
        // The key is used up here; left in place, the same F1 press would pass this test again on
        // the next call.
        last_key = -1;
        open_help_page(2, TEAM_PAGE_ID, tab_item_id);
        return WM_RESULT_NONE;
    }
    if (bullpen_refresh_pending) {
        // The flag is cleared before the view is built, so a request raised during the build
        // survives until the next call. When help opens first, the pending rebuild simply waits
        // for a later call.
        bullpen_refresh_pending = 0;
        create_bullpen_view();
    }
    return PAGE_BASE::monitor();
}

// Besides answering, this shows a message box on refusal. Callers should ask it last, once the
// action is otherwise possible, and not use it merely to decide how something is drawn.
bool TEAM_PAGE::may_change_team()
{
    const HUMAN_MANAGER* manager = current_database ? current_database->active_human_manager : nullptr;
    if (team && manager && manager->can_control_team(team->team_id))
        return true;
    show_message_box_with_help(HELP_DEFAULT, -1, "Information", "You are not allowed to control this team.");
    return false;
}

// The entry point handed to controls and dialogs as a plain function. The page pointer must really
// be a TEAM_PAGE, since the cast from void cannot check it; open_colour_dialog() passes this.
int32_t TEAM_PAGE::handle_callback(WM_SCREEN_OBJECT* sender, void* page, int32_t code)
{
    if (!sender || !page) {
        error_msgbox("TEAM_PAGE::handle_callback - invalid object");
        return WM_RESULT_NONE;
    }
    return static_cast<TEAM_PAGE*>(page)->callback_command(sender, code);
}

// Tries three groups in turn: batting spots in the lineups, the selection ranges in the table, and
// then the single codes of the colour dialog. A code that fits none of them does nothing.
int32_t TEAM_PAGE::callback_command(WM_SCREEN_OBJECT* sender, int32_t code)
{
    TEAM_SCREEN_SELECTIONS& shared = team_screen_selections;
    auto in = [code](int32_t first, int32_t last) { return code >= first && code <= last; };
    if (in(TEAM_CALLBACK_LINEUP_POSITION_FIRST, TEAM_CALLBACK_LINEUP_POSITION_LAST) &&
        code % CALLBACK_SPOTS_PER_KIND != 0) {
        // The new position is read from the list box, so a sender of another type is dropped. The
        // permission question comes last, so its box appears only for a change that could
        // otherwise be made.
        const auto* box = dynamic_cast<const WM_LIST_BOX*>(sender);
        if (!box || !team || !may_change_team())
            return WM_RESULT_NONE;
        const int32_t kind = code / CALLBACK_SPOTS_PER_KIND;
        // Codes count spots from 1 and the array from 0: a code ending in 3 gives spot index 2,
        // the third batter.
        const int32_t spot = code % CALLBACK_SPOTS_PER_KIND - 1;
        // The player is looked up by spot at the moment of the choice, so the lineup shown must
        // match the team's current one.
        team->set_batting_position(kind, box->selected_value, team->lineups[kind][spot].player_id);
        // Set ahead of the refresh, so the rebuilt player list can keep the user's settings after
        // this small change.
        player_list_state().keep_list_settings = 1;
        request_refresh();
        return WM_RESULT_NONE;
    }
    // Each choice is stored within what its view and the page link read
    // back (a time frame 0..3, a filter 0..1): a code past the items gives
    // the last choice, not a value the next link read would drop.
    struct SELECTION {
        // Both ends belong to the range, and the value stored is the distance from the first code,
        // capped at the largest choice.
        int32_t first, last;
        int32_t* target;
        int32_t largest;
    };
    // Built anew on each call because some targets are members of this page, while the strategy
    // choices live in the selections shared between team pages.
    const SELECTION selections[] = {
        {TEAM_CALLBACK_STRATEGY_TIME_FIRST, TEAM_CALLBACK_STRATEGY_TIME_LAST, &shared.strategy_time, 3},
        {TEAM_CALLBACK_STRATEGY_SITUATION_FIRST, TEAM_CALLBACK_STRATEGY_SITUATION_LAST, &shared.strategy_situation,
         8},
        {TEAM_CALLBACK_REPORT_SOURCE_FIRST, TEAM_CALLBACK_REPORT_SOURCE_LAST, &selected_scout, 1},
        {TEAM_CALLBACK_REPORT_TIME_FRAME_FIRST, TEAM_CALLBACK_REPORT_TIME_FRAME_LAST, &scouting_time_frame, 3},
        {TEAM_CALLBACK_REPORT_FILTER_FIRST, TEAM_CALLBACK_REPORT_FILTER_LAST, &scouting_report_filter, 1},
    };
    // The first matching range wins, so the ranges must not overlap. With a largest choice of 3,
    // the code at distance 2 stores 2 and one at distance 5 stores 3.
    for (const SELECTION& selection : selections)
        if (in(selection.first, selection.last)) {
            *selection.target = std::min(code - selection.first, selection.largest);
            request_refresh();
            return WM_RESULT_NONE;
        }
    switch (code) {
    case TEAM_CALLBACK_EDIT_COLOURS: return open_colour_dialog();
    case TEAM_CALLBACK_COLOURS_HELP: app_open_help_for_current_screen(HELP_TEAM_COLOURS); return WM_RESULT_NONE;
    case TEAM_CALLBACK_COLOURS_CONFIRMED: return colours_confirmed();
    case TEAM_CALLBACK_COLOURS_CANCELLED: return WM_RESULT_DROP_POPUPS;
    default: return WM_RESULT_NONE;
    }
}

// Sets the player filter for the chosen view, may redirect to the designated hitter lineup, then
// opens a new page for the same team and strategy player.
int32_t TEAM_PAGE::open_clicked_tab()
{
    int32_t clicked = frame->selected_id;
    if (clicked >= TEAM_TAB_LINEUP_VS_RHP && clicked <= TEAM_TAB_DEPTH_CHART_LAST)
        player_list_state().list_settings.position = FILTER_BATTERS;
    else if (clicked == TEAM_TAB_PITCHING)
        player_list_state().list_settings.position = FILTER_PITCHERS;
    // A team that plays with the designated hitter opens its lineups on
    // that lineup, unless the user is already among the lineups.
    if (clicked == TEAM_TAB_LINEUP_VS_RHP && !is_lineup_tab(tab_item_id) && team && team->uses_dh())
        clicked = TEAM_TAB_LINEUP_VS_RHP_DH;
    // Remembered after the redirect, so switching to another organisation later opens the tab
    // actually shown, not the one clicked.
    team_screen_selections.last_tab_item = clicked;
    // If no page opens, the current one stays; the switch result is returned only when there is a
    // page to switch to.
    if (!open_page<TEAM_PAGE>(team_id, clicked, strategy_player_id))
        return WM_RESULT_NONE;
    return WM_RESULT_SWITCH;
}

// Dispatches in a fixed order: tab clicks, command groups that recognise their codes, groups that
// must be asked, then the switch. An earlier group takes a code away from all later ones.
int32_t TEAM_PAGE::handle_page(WM_SCREEN_OBJECT* object, int32_t code, int32_t value)
{
    // Tab clicks are handled before the team check, so the user can still move between tabs when
    // the page has no team.
    if (frame && object == frame)
        return open_clicked_tab();
    // Everything below may use team without testing it again, including the export and import
    // helpers called from the switch.
    if (!team)
        return WM_RESULT_NONE;
    if (is_play_command(code))
        return play_command(object, code, value);
    // The news view's filter menu and its rows.
    if (tab_item_id == TEAM_TAB_NEWS && (is_news_filter(code) || code == LINK_PAGE_HANDLER))
        return news_command(code, value);
    if (is_front_office_command(code))
        return front_office_command(object, code, value);
    if (is_report_command(code))
        return report_command(code);
    // This and the next three groups report a code that is not theirs with a negative result. Zero
    // or more means handled, and it must be returned as it is, or the code would run through the
    // later groups as well.
    if (const int32_t result = finance_command(object, code, value); result >= 0)
        return result;
    if (const int32_t result = editor_command(object, code, value); result >= 0)
        return result;
    if (const int32_t result = strategy_file_command(code); result >= 0)
        return result;
    if (const int32_t result = scouting_assignment_command(code); result >= 0)
        return result;
    // The team file commands are offered only to those who may move the
    // team's data: a command that arrives otherwise does nothing.
    const bool file_commands = import_export_allowed() && !world_uses_online_service();
    // File and service commands exclude each other: a world registered online gets only the
    // service's, any other world only the file and FTP ones.
    const bool service_commands = world_uses_online_service();
    switch (code) {
    case TEAM_CODE_ROSTER_ACTIVE:
    case TEAM_CODE_ROSTER_SECONDARY:
    case TEAM_CODE_ROSTER_ORGANISATION:
    case TEAM_CODE_AI_SET_UP_TEAM:
    case TEAM_CODE_AI_SET_UP_MINOR_LEAGUES:
    case TEAM_CODE_FILL_WITH_FICTIONAL_PLAYERS:
    case TEAM_CODE_OFFER_MINOR_LEAGUE_EXTENSIONS: return roster_command(code);
    case TEAM_CODE_SHOWN_SCOUT:
        // Only the agency, a coach of a team the user may control, or any
        // coach for a commissioner: another value changes nothing.
        if (may_show_scout(value)) {
            shown_scout = value;
            request_refresh();
        }
        return WM_RESULT_NONE;
    case TEAM_CODE_ORGANISATION:
        // The value is the other team's id. The tab is kept, but the strategy player is reset to 0
        // because the present one was chosen for this team.
        if (!open_page<TEAM_PAGE>(value, team_screen_selections.last_tab_item, 0))
            return WM_RESULT_NONE;
        return WM_RESULT_SWITCH;
    case TEAM_CODE_BOX_SCORE: return open_box_score(value);
    // Only a view parameter: any team's leaders may be browsed.
    case TEAM_CODE_FIELDING_LEADERS_POSITION:
        team_screen_selections.fielding_leaders_position = value;
        request_refresh();
        return WM_RESULT_NONE;
    case TEAM_CODE_PITCHING_LEADERS_GROUP:
        team_screen_selections.pitching_leaders_selection = value;
        request_refresh();
        return WM_RESULT_NONE;
    case TEAM_CODE_DEPTH_CHART_RANKING:
    case TEAM_CODE_DEPTH_CHART_SELECTION:
        // Only the view's choices for every team page change: no model record.
        if (code == TEAM_CODE_DEPTH_CHART_RANKING ? choose_depth_chart_ranking(value)
                                                  : choose_depth_chart_selection(value))
            request_refresh();
        return WM_RESULT_NONE;
    case TEAM_CODE_DEVELOPER_EXPORT:
        if (!gs_developer_tools)
            return WM_RESULT_NONE;
        // This writes files for the whole game rather than for the shown team, hence the update of
        // all pages instead of a refresh of this one.
        export_player_history_files();
        mark_all_pages_for_update();
        return WM_RESULT_NONE;
    case TEAM_CODE_EXPORT_TO_FILE:
        if (!file_commands)
            return WM_RESULT_NONE;
        // Counted after the permission check but before the work, so refused commands are left out
        // while failed exports are included.
        count_usage(USAGE_EXPORT_TO_FILE);
        return export_team_to_file();
    case TEAM_CODE_IMPORT_FROM_FILE:
        if (!file_commands)
            return WM_RESULT_NONE;
        count_usage(USAGE_IMPORT_FROM_FILE);
        return import_team_from_file();
    case TEAM_CODE_EXPORT_VIA_FTP: {
        if (!file_commands)
            return WM_RESULT_NONE;
        count_usage(USAGE_EXPORT_VIA_FTP);
        // The upload sends the file from the league folder, so it has to be written there first; a
        // failure here stops before any transfer.
        if (!export_team_file(team)) {
            show_box(HELP_FTP_EXPORT_TEAM_ERROR, "Error!", "Could not export team.");
            return WM_RESULT_NONE;
        }
        const std::string name = team_file_name(team);
        open_progress_bar_dialog("Please wait...", ("Uploading file " + name + " to server...").c_str(),
                                 UPLOAD_STEPS, false);
        // One of the two steps is taken before the blocking upload, so the bar shows some progress
        // while the transfer runs.
        step_progress_bar();
        const int32_t result = ftp_upload_file(current_database->league_folder, name.c_str());
        // Closed before the result is examined, so the bar is gone on success and failure alike by
        // the time a message box opens.
        close_progress_bar_dialog();
        if (result != 0)
            show_box(HELP_FTP_EXPORT_TEAM_ERROR, "Error!",
                     "Could not upload file. Error " + std::to_string(result) + ": " + ftp_error_text(result));
        else
            show_box(HELP_FTP_EXPORT_TEAM_SUCCESS, "Success", "The file has been uploaded.");
        return WM_RESULT_NONE;
    }
    case TEAM_CODE_IMPORT_VIA_FTP:
        if (!file_commands)
            return WM_RESULT_NONE;
        count_usage(USAGE_IMPORT_VIA_FTP);
        import_team_file_from_server(team);
        request_refresh();
        return WM_RESULT_NONE;
    case TEAM_CODE_EXPORT_TO_SERVICE:
        if (!service_commands)
            return WM_RESULT_NONE;
        count_usage(USAGE_EXPORT_TO_SERVICE);
        // The checks run from login to permission to writing the file, and the first that fails
        // gives its own message. Only after all three have passed does the upload begin, which
        // relies on the login check for its interface pointer.
        if (!logged_in_at_service())
            show_box(HELP_DEFAULT, "Error!", "You need to login at the online league server first.");
        else if (!import_export_allowed())
            show_box(HELP_DEFAULT, "Error!",
                     "You need to be either the commish or the GM of the team to export the team data.");
        else if (!export_team_file(team))
            show_box(HELP_DEFAULT, "Error!", "Could not export team.");
        else
            upload_team_to_service();
        return WM_RESULT_NONE;
    case TEAM_CODE_IMPORT_FROM_SERVICE:
        // Only those offered the import may replace the team from the
        // service: a command that arrives otherwise does nothing.
        if (!service_commands || !import_export_allowed())
            return WM_RESULT_NONE;
        count_usage(USAGE_IMPORT_FROM_SERVICE);
        // Must come before the download below, which uses the interface without testing it.
        if (!logged_in_at_service()) {
            show_box(HELP_IMPORT_TEAM_ERROR, "Error!", "You need to login at the online league server first");
            return WM_RESULT_NONE;
        }
        // The downloaded file is imported as one chosen from the folder; a
        // failed download leaves the team as it was.
        if (const int32_t failed = online_league_interface->download_team_data(current_database, team);
            failed != 0) {
            show_box(HELP_DEFAULT, "Error!", service_failure("Could not download team data. Error ", failed));
            return WM_RESULT_NONE;
        }
        return import_team_from_file();
    default: break;
    }
    return WM_RESULT_NONE;
}

// Expects a logged-in service and a team file already exported, both seen to by the export
// command. The error code is kept until the bar is closed, then chooses the message.
void TEAM_PAGE::upload_team_to_service()
{
    open_progress_bar_dialog("Please wait...", "Uploading team data to server...", UPLOAD_STEPS, false);
    step_progress_bar();
    const int32_t failed = online_league_interface->upload_team_data(team);
    close_progress_bar_dialog();
    if (failed != 0)
        show_box(HELP_DEFAULT, "Error.", service_failure("Could not upload team data. Error ", failed));
    else
        show_box(HELP_DEFAULT, "Success", "The team data has been uploaded.");
}

int32_t TEAM_PAGE::export_team_to_file()
{
    if (!export_team_file(team)) {
        show_box(HELP_EXPORT_TEAM_ERROR, "Error!", "Could not export team.");
        return WM_RESULT_NONE;
    }
    const FOLDER* folder = current_database->league_folder;
    // Without a league folder the message falls back to the bare file name.
    const std::string path = folder ? folder->get_file_path(team_file_name(team).c_str()) : team_file_name(team);
    show_box(HELP_EXPORT_TEAM_SUCCESS, "Done!",
             std::string("Team export successfully generated:\n") +
                 shorten_path(path.c_str(), SHOWN_PATH_LENGTH).c_str());
    return WM_RESULT_NONE;
}

// Shared by the folder import and the service import, which first downloads the file. Every result
// other than TEAM_FILE_IMPORTED is shown as an error code.
int32_t TEAM_PAGE::import_team_from_file()
{
    const int32_t result = import_team_file_and_settle(team, gs_handle_team_files_after_import);
    if (result != TEAM_FILE_IMPORTED)
        show_box(HELP_IMPORT_TEAM_ERROR, "Error!",
                 "Could not import team. The error code is " + std::to_string(result));
    else
        show_box(HELP_IMPORT_TEAM_SUCCESS, "Done!", "Team imported successfully!");
    // Refreshes after a failure too, so the page always shows the team as the import left it.
    request_refresh();
    return WM_RESULT_NONE;
}

int32_t TEAM_PAGE::open_colour_dialog()
{
    // A dialog that is already set blocks a second one, so repeated clicks do not stack popups.
    if (!team || !may_change_team() || team_color_dialog)
        return WM_RESULT_NONE;
    // The dialog reports back through handle_callback() with this page as its target, which is how
    // its confirm and help codes reach callback_command().
    team_color_dialog = new TEAM_COLOR_DIALOG(TEAM_CALLBACK_COLOURS_CONFIRMED, this, team->team_id,
                                              TEAM_CALLBACK_COLOURS_HELP, &TEAM_PAGE::handle_callback);
    wm_add_popup(team_color_dialog, wm_areas[WM_AREA_CONTENT], false);
    team_color_dialog->show(true);
    return WM_RESULT_NONE;
}

// Rebuilds only when the colours were applied, but the popups are dropped either way, so a confirm
// always closes the dialog.
int32_t TEAM_PAGE::colours_confirmed()
{
    if (team && team_color_dialog && team_color_dialog->apply_colour_codes()) {
        // The title is rebuilt with the sub-title currently on display, or an empty one when there
        // is no upper area, so a colour change does not lose that text.
        build_title(upper_area_page ? upper_area_page->get_sub_title() : "");
        // Other pages may show the same team's colours, so all of them are marked, not just this
        // one.
        mark_all_pages_for_update();
    }
    return WM_RESULT_DROP_POPUPS;
}
