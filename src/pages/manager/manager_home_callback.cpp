// The commissioner's team-file download: "Import all teams" checks the
// service login or the team-file FTP settings and opens the download
// dialog of the league's kind; the dialog's buttons come back here.

#include <new>

#include "model/database/database.h"
#include "model/staff/human_manager.h"
#include "model/world/transfer_settings.h"
#include "model/world/world.h"
#include "online/ftp_info_options.h"
#include "online/online_league_interface.h"
#include "online/team_files_download.h"
#include "pages/manager/manager_home_page.h"
#include "pages/setup_dialogs/team_files_download_dialog.h"
#include "platform/message_boxes.h"
#include "ui/app/usage_tracker.h"
#include "ui/framework/message_box.h"
#include "ui/ui_codes.h"

namespace {

constexpr int32_t HELP_FTP_SETTINGS = 30000006;
// The usage events of the downloads (features 6 and 7).
constexpr int32_t USAGE_FEATURE = 3;
constexpr int32_t USAGE_SERVICE_DOWNLOAD = 6;
constexpr int32_t USAGE_FTP_DOWNLOAD = 7;


}  // namespace

// Set once the dialog is on the screen and cleared by both codes that close it, before the popup
// goes, so it is not left pointing at a closed dialog.
TEAM_FILES_DOWNLOAD_DIALOG* commissioner_download_dialog = nullptr;

// Entry for buttons that hold their page as a plain void pointer. The cast cannot check the type,
// so the pointer passed has to be a MANAGER_HOME_PAGE.
int32_t MANAGER_HOME_PAGE::handle_callback(WM_SCREEN_OBJECT* sender, void* page, int32_t code)
{
    auto* home = static_cast<MANAGER_HOME_PAGE*>(page);
    if (!sender || !home) {
        error_msgbox("MANAGER_HOME_PAGE::handle_callback - missing caller or page");
        return WM_RESULT_NONE;
    }
    // The report and the league file codes come in pairs that share a method; its flag is true for
    // the settings.
    switch (code) {
    case MANAGER_HOME_CODE_IMPORT_ALL_TEAMS: return home->import_all_teams();
    case MANAGER_HOME_CODE_REPORTS_CENTER: return home->open_report_dialog(false);
    case MANAGER_HOME_CODE_REPORTS_SETTINGS: return home->open_report_dialog(true);
    case MANAGER_HOME_CODE_LEAGUE_FILE_CENTER: return home->open_league_files_dialog(false);
    case MANAGER_HOME_CODE_LEAGUE_FILE_SETTINGS: return home->open_league_files_dialog(true);
    default: return WM_RESULT_NONE;
    }
}

// The download dialogs start, stop and show their own run; what is left is
// whether the dialog goes.
int32_t MANAGER_HOME_PAGE::download_dialog_answer(WM_SCREEN_OBJECT*, void*, int32_t code)
{
    // Cancelling the FTP download rebuilds the pages as well, while closing the service's dialog
    // only removes the popup. Other codes, the start and help ones among them, leave the dialog
    // open.
    switch (code) {
    case MANAGER_HOME_CODE_FTP_DOWNLOAD_CANCEL:
        commissioner_download_dialog = nullptr;
        return WM_RESULT_REBUILD_PAGES_DROP_POPUPS;
    case MANAGER_HOME_CODE_SERVICE_DOWNLOAD_CLOSE:
        commissioner_download_dialog = nullptr;
        return WM_RESULT_REMOVE_POPUP;
    default:
        return WM_RESULT_NONE;
    }
}

int32_t MANAGER_HOME_PAGE::import_all_teams()
{
    DATABASE* database = current_database;
    const HUMAN_MANAGER* manager = database ? database->active_human_manager : nullptr;
    // handle_callback passes the command on without asking for rights, so they are checked here.
    // The order matters too: manager is only looked into once it is known to be there.
    if (!database || !database->world || !manager || !manager->has_commissioner_rights()) {
        error_msgbox("Only a commissioner may do this.");
        return WM_RESULT_NONE;
    }
    TEAM_FILES_DOWNLOAD_DIALOG* dialog = nullptr;
    if (service_hosted) {
        // Counted before the login check, so a refused attempt is counted as well; the FTP branch
        // does the same.
        track_usage(USAGE_FEATURE, USAGE_SERVICE_DOWNLOAD);
        if (!online_league_interface || !online_league_interface->is_logged_in()) {
            show_message_box_without_help(-1, "Error", "You have to log in to the online league server first.");
            return WM_RESULT_NONE;
        }
        // With std::nothrow a failed allocation gives a null pointer, which the shared check below
        // turns into a message.
        dialog = new (std::nothrow)
            SKARVET_DOWNLOAD_TEAM_FILES(&download_dialog_answer, database, TEAM_FILES_INTERACTIVE);
    } else {
        track_usage(USAGE_FEATURE, USAGE_FTP_DOWNLOAD);
        // A null result means no problem was found; otherwise it is the text of the box.
        if (const char* problem = ftp_settings_problem(database->world->ftp_team_file_upload)) {
            show_message_box_with_help(HELP_FTP_SETTINGS, -1, "Cannot start FTP Download", problem);
            return WM_RESULT_NONE;
        }
        dialog = new (std::nothrow) DOWNLOAD_LEAGUE_FILES(
            &download_dialog_answer, database, "FTP DOWNLOAD", "Help", MANAGER_HOME_CODE_FTP_DOWNLOAD_HELP,
            "Start Download", MANAGER_HOME_CODE_FTP_DOWNLOAD_START, "Cancel", MANAGER_HOME_CODE_FTP_DOWNLOAD_CANCEL,
            TEAM_FILES_INTERACTIVE);
    }
    if (!dialog) {
        error_msgbox("MANAGER_HOME_PAGE::handle_callback - unable to create the download dialog");
        return WM_RESULT_NONE;
    }
    // The dialog joins the page's objects before it is shown, and the global pointer is set last,
    // so the early returns above leave it as it was.
    add_screen_object(false, dialog);
    dialog->show(true);
    commissioner_download_dialog = dialog;
    return WM_RESULT_NONE;
}
