// The commissioner's report and league-file dialogs: the link column's
// "Reports center" and "League file center", the Automator panel's two
// settings buttons, and the answers to the dialogs' own buttons. Each kind
// has one pointer, naming the dialog opened last; a button whose dialog is
// gone does nothing.

#include <new>

#include "model/database/database.h"
#include "model/staff/human_manager.h"
#include "online/online_league_interface.h"
#include "pages/manager/manager_home_page.h"
#include "pages/online/ftp_upload_dialog.h"
#include "pages/online/league_files_upload_dialog.h"
#include "pages/online/skarvet_upload_dialog.h"
#include "platform/message_boxes.h"
#include "ui/framework/app_hooks.h"
#include "ui/framework/message_box.h"
#include "ui/ui_codes.h"
#include "ui/wm/wm_manager.h"

namespace {

// Both forms of the report dialog, settings and interactive, are opened with this one set name.
constexpr const char* REPORT_SET = "reports_set_online_league";
constexpr const char* UPLOAD_CANCELED = "Upload canceled.";
// The help page of the service upload's "Help".
constexpr int32_t HELP_SERVICE_UPLOAD = 1040;

// The dialog still on the screen, or null: the page may have gone and
// taken its popups with it.
template <class DIALOG>
DIALOG* shown(DIALOG*& dialog)
{
    // The pointer may refer to a dialog already destroyed, so it is only looked up by address
    // among the popups and not dereferenced. It is taken by reference so that clearing it here
    // also clears the caller's global.
    if (dialog && !wm_state.popups.contains(dialog))
        dialog = nullptr;
    return dialog;
}

// Tells the refusal itself, so callers just return. Needs a database with a world and an active
// manager holding commissioner rights; a missing link in that chain counts as a refusal, not as a
// crash.
bool commissioner_acts()
{
    const DATABASE* database = current_database;
    const HUMAN_MANAGER* manager = database ? database->active_human_manager : nullptr;
    if (database && database->world && manager && manager->has_commissioner_rights())
        return true;
    error_msgbox("Only a commissioner may do this.");
    return false;
}

}  // namespace

// These are globals and not page members because upload_dialog_answer is static and has no page to
// ask. They do not own the dialogs.
FTP_UPLOAD_DIALOG* commissioner_report_dialog = nullptr;
LEAGUE_FILES_UPLOAD_DIALOG* commissioner_league_files_dialog = nullptr;
SKARVET_UPLOAD_DIALOG* commissioner_service_upload_dialog = nullptr;

// The settings and the interactive form share one pointer, so opening one form makes the other
// unreachable through it. Their differing button codes tell upload_dialog_answer which form was
// used.
int32_t MANAGER_HOME_PAGE::open_report_dialog(bool settings)
{
    if (!commissioner_acts())
        return WM_RESULT_NONE;
    // The code of the closing button stands second, ahead of the title, and the code of the other
    // button follows that button's caption. With settings true, "Cancel" sends
    // REPORTS_SETTINGS_CANCEL and "Save settings" sends REPORTS_SAVE_SETTINGS.
    auto* dialog = settings ? new (std::nothrow) FTP_UPLOAD_DIALOG(
                                  &upload_dialog_answer, MANAGER_HOME_CODE_REPORTS_SETTINGS_CANCEL,
                                  "Create Reports & FTP Upload - Settings", REPORT_SET, "Save settings",
                                  MANAGER_HOME_CODE_REPORTS_SAVE_SETTINGS, "Cancel", FTP_UPLOAD_AUTOMATOR_SETTINGS, true)
                            : new (std::nothrow) FTP_UPLOAD_DIALOG(
                                  &upload_dialog_answer, MANAGER_HOME_CODE_REPORTS_CLOSE, "Create Reports & FTP Upload",
                                  REPORT_SET, "Previous page", MANAGER_HOME_CODE_REPORTS_PAGE, "Close",
                                  FTP_UPLOAD_INTERACTIVE, true);
    if (!dialog) {
        error_msgbox("MANAGER_HOME_PAGE::handle_callback - unable to create ftp_upload dialog");
        return WM_RESULT_NONE;
    }
    add_screen_object(false, dialog);
    dialog->show(true);
    // Recorded last, so a refusal or a failed creation leaves the pointer to an earlier dialog as
    // it was.
    commissioner_report_dialog = dialog;
    return WM_RESULT_NONE;
}

int32_t MANAGER_HOME_PAGE::open_league_files_dialog(bool settings)
{
    if (!commissioner_acts())
        return WM_RESULT_NONE;
    DATABASE* database = current_database;
    // Only a hosted league opened without settings takes the service dialog. With settings true, a
    // hosted league falls through to the league files dialog below, like any other.
    if (service_hosted && !settings) {
        // The interface may be null, so that is tested before the login is asked; both cases give
        // the same message and open nothing.
        if (!online_league_interface || !online_league_interface->is_logged_in()) {
            show_message_box_without_help(-1, "Error", "You have to log in to the online league server first.");
            return WM_RESULT_NONE;
        }
        auto* dialog = new (std::nothrow)
            SKARVET_UPLOAD_DIALOG(database, MANAGER_HOME_CODE_SERVICE_UPLOAD_HELP, MANAGER_HOME_CODE_SERVICE_UPLOAD_CLOSE,
                                  &upload_dialog_answer, false, true);
        if (!dialog) {
            error_msgbox("MANAGER_HOME_PAGE::handle_callback - unable to create league_files dialog");
            return WM_RESULT_NONE;
        }
        add_screen_object(false, dialog);
        dialog->show(true);
        commissioner_service_upload_dialog = dialog;
        return WM_RESULT_NONE;
    }
    // Here each caption is followed directly by its code, unlike in the report dialog. Both forms
    // use the same mode and differ in title, captions and codes.
    auto* dialog =
        settings ? new (std::nothrow) LEAGUE_FILES_UPLOAD_DIALOG(
                       database, &upload_dialog_answer, "Archive & Upload League Files - Settings", "Save settings",
                       MANAGER_HOME_CODE_LEAGUE_FILES_SAVE_SETTINGS, "Cancel",
                       MANAGER_HOME_CODE_LEAGUE_FILES_SETTINGS_CANCEL, LEAGUE_FILES_MODE_INTERACTIVE)
                 : new (std::nothrow) LEAGUE_FILES_UPLOAD_DIALOG(
                       database, &upload_dialog_answer, "Archive & Upload League Files", "Create Files",
                       MANAGER_HOME_CODE_LEAGUE_FILES_CREATE, "Close", MANAGER_HOME_CODE_LEAGUE_FILES_CLOSE,
                       LEAGUE_FILES_MODE_INTERACTIVE);
    if (!dialog) {
        error_msgbox("MANAGER_HOME_PAGE::handle_callback - unable to create league_files dialog");
        return WM_RESULT_NONE;
    }
    add_screen_object(false, dialog);
    dialog->show(true);
    commissioner_league_files_dialog = dialog;
    return WM_RESULT_NONE;
}

// The buttons of the three upload dialogs; 4 closes the dialog whose
// button it was.
int32_t MANAGER_HOME_PAGE::upload_dialog_answer(WM_SCREEN_OBJECT* sender, void*, int32_t code)
{
    // Done for every code before the switch, so the cases below can take a null pointer to mean
    // that the dialog is gone.
    FTP_UPLOAD_DIALOG* reports = shown(commissioner_report_dialog);
    LEAGUE_FILES_UPLOAD_DIALOG* league_files = shown(commissioner_league_files_dialog);
    switch (code) {
    case MANAGER_HOME_CODE_REPORTS_SAVE_SETTINGS:
        if (!reports)
            return WM_RESULT_NONE;
        // A failed save is told, but the dialog closes all the same and the input in it is not
        // offered again.
        if (!reports->save_settings())
            error_msgbox("The report settings could not be saved.");
        // Forgotten before the result asks for the popup's removal, so a later answer cannot find
        // a dialog that is on its way out.
        commissioner_report_dialog = nullptr;
        return WM_RESULT_REMOVE_POPUP;
    case MANAGER_HOME_CODE_REPORTS_SETTINGS_CANCEL:
        if (!reports)
            return WM_RESULT_NONE;
        commissioner_report_dialog = nullptr;
        return WM_RESULT_REMOVE_POPUP;
    case MANAGER_HOME_CODE_REPORTS_CREATE:
        // Starting the reports leaves the dialog open and its pointer set, so its other buttons go
        // on working.
        if (reports)
            reports->create_reports();
        return WM_RESULT_NONE;
    case MANAGER_HOME_CODE_REPORTS_CLOSE:
    case MANAGER_HOME_CODE_REPORTS_PAGE:
        // The dialog's own page turn, and its close that stops the upload
        // and tells so.
        if (!reports)
            return WM_RESULT_NONE;
        // Only the close forgets the dialog; after a page turn it is still needed. The local copy
        // in reports stays usable for the call below even when the global has just been cleared.
        if (code == MANAGER_HOME_CODE_REPORTS_CLOSE)
            commissioner_report_dialog = nullptr;
        return FTP_UPLOAD_DIALOG::handle_callback(sender, reports, code);
    case MANAGER_HOME_CODE_LEAGUE_FILES_CREATE:
        // The dialog stays open here too, so the close button can still reach the upload through
        // its pointer.
        if (league_files)
            league_files->create_files_now();
        return WM_RESULT_NONE;
    case MANAGER_HOME_CODE_LEAGUE_FILES_SAVE_SETTINGS:
        if (!league_files)
            return WM_RESULT_NONE;
        if (!league_files->save_settings())
            error_msgbox("The league file settings could not be saved.");
        commissioner_league_files_dialog = nullptr;
        return WM_RESULT_REMOVE_POPUP;
    case MANAGER_HOME_CODE_LEAGUE_FILES_SETTINGS_CANCEL:
        if (!league_files)
            return WM_RESULT_NONE;
        commissioner_league_files_dialog = nullptr;
        return WM_RESULT_REMOVE_POPUP;
    case MANAGER_HOME_CODE_LEAGUE_FILES_CLOSE:
        if (!league_files)
            return WM_RESULT_NONE;
        // The upload is closed while the dialog still exists, as the popup goes only after the
        // result is returned. The status text is set afterwards, making it the last one set here.
        league_files->close_upload();
        league_files->set_status_text(UPLOAD_CANCELED);
        commissioner_league_files_dialog = nullptr;
        return WM_RESULT_REMOVE_POPUP;
    case MANAGER_HOME_CODE_SERVICE_UPLOAD_CLOSE:
        commissioner_service_upload_dialog = nullptr;
        return WM_RESULT_REMOVE_POPUP;
    case MANAGER_HOME_CODE_SERVICE_UPLOAD_HELP:
        // Help opens beside the dialog: no pointer is cleared and no removal is asked for.
        app_open_help_for_current_screen(HELP_SERVICE_UPLOAD);
        return WM_RESULT_NONE;
    default:
        return WM_RESULT_NONE;
    }
}
