// The Automator's "Execute": the day fields as typed go to the model's run
// with the steps only the program has (the backup with its progress, the
// download, league-file and report dialogs in their unattended modes, the
// status page's upload), and the run's log is shown in the panel.

#include <memory>
#include <new>
#include <string>

#include "model/database/database.h"
#include "model/staff/human_manager.h"
#include "model/world/automator_run.h"
#include "model/world/world.h"
#include "online/ftp_settings.h"
#include "online/ftp_transfers.h"
#include "online/report_archives.h"
#include "online/report_transfer.h"
#include "pages/manager/manager_home_page.h"
#include "pages/online/ftp_upload_dialog.h"
#include "pages/online/league_files_upload_dialog.h"
#include "pages/online/skarvet_upload_dialog.h"
#include "pages/inplay_dialogs/select_date_dialog.h"
#include "pages/setup_dialogs/team_files_download_dialog.h"
#include "platform/clamp16.h"
#include "platform/file_helpers.h"
#include "platform/log_file.h"
#include "platform/message_boxes.h"
#include "platform/progress_dialog.h"
#include "reports/error_pages.h"
#include "ui/app/database_backup.h"
#include "ui/framework/page_base.h"
#include "ui/framework/text_box.h"
#include "ui/ui_codes.h"
#include "ui/wm/grid.h"
#include "ui/wm/skin.h"

// The log is kept outside the page, so it outlives the rebuild that ends a run: execute() clears
// it, show_automator_log() fills it while the steps go by, and build_automator_log() puts it into
// the text box of the next page made.
std::string automator_log;

namespace {

// The backup's own box closes itself after these seconds: nobody needs to
// stand by the run.
constexpr int32_t BACKUP_BOX_SECONDS = 5;
constexpr int32_t LOG_MOST = 32000;
constexpr int32_t LOG_GAP = 4;
// With less height than this left under the settings no box is made; the log is then still kept in
// automator_log, just not shown.
constexpr int32_t LOG_LEAST_HEIGHT = 40;
constexpr uint16_t LOG_FLAGS = TEXT_BOX_MULTI_LINE | TEXT_BOX_SELECTABLE | TEXT_BOX_PLAIN;

// The progress bar stands around the whole backup. The result is held until the bar is closed, so
// a failed backup does not leave it on the screen.
bool backup_step(void*)
{
    open_progress_bar_dialog("Backup", "Updating backup of database files...", 2, false);
    advance_progress_bar();
    const bool backed_up = make_backup_of_database(false, BACKUP_BOX_SECONDS);
    close_progress_bar_dialog();
    return backed_up;
}

// Every club's file, a club a step, while the download has clubs left.
bool retrieve_step(AUTOMATOR_LOG* log, bool service_hosted, void*)
{
    DATABASE* database = current_database;
    // Both kinds of dialog are held by their common base, so everything from the run on is the
    // same for a hosted league and for one with an FTP server. The dialog is not added to the page
    // here; it lives until the step returns, and the reference to its run must not outlast it.
    std::unique_ptr<TEAM_FILES_DOWNLOAD_DIALOG> dialog;
    if (service_hosted)
        dialog.reset(new (std::nothrow)
                         SKARVET_DOWNLOAD_TEAM_FILES(&MANAGER_HOME_PAGE::download_dialog_answer, database,
                                                     TEAM_FILES_AUTOMATIC));
    else
        dialog.reset(new (std::nothrow) DOWNLOAD_LEAGUE_FILES(
            &MANAGER_HOME_PAGE::download_dialog_answer, database, "FTP DOWNLOAD", "Help", MANAGER_HOME_CODE_FTP_DOWNLOAD_HELP,
            "Start Download", MANAGER_HOME_CODE_FTP_DOWNLOAD_START, "Cancel", MANAGER_HOME_CODE_FTP_DOWNLOAD_CANCEL,
            TEAM_FILES_AUTOMATIC));
    if (!dialog) {
        log->add(service_hosted ? "Error: Could not create download_team_files dialog"
                                : "Error: Could not create download_league_files dialog");
        return false;
    }
    TEAM_FILES_DOWNLOAD& run = dialog->run;
    // When the start fails, the run's own message is logged if it has one, otherwise the text that
    // belongs to its result code.
    if (!run.start_download()) {
        const std::string error = run.last_error.c_str();
        log->add(!error.empty() ? error : std::string("Error: ") + ftp_error_text(run.result_code));
        return false;
    }
    // A club that fails does not end the loop: its line is logged and the next one is tried. Only
    // the run itself ends it by clearing running, so each call of download_next() has to bring
    // that nearer.
    while (run.running) {
        const bool imported = run.download_next();
        const std::string name = run.current_team_name.c_str();
        // A step that names no club leaves no line, since the line would have nobody to speak of.
        if (name.empty())
            continue;
        log->add_run_only(imported ? "Successfully imported team " + name + " from server"
                                   : "Error: Could not import team " + name + " from server. " + run.last_error.c_str());
    }
    // True says that the download went through its clubs, not that each file was imported; the
    // single failures stand only in the log.
    return true;
}

// Two separate roads: a hosted league creates and uploads through the service's dialog and logs
// the message of each step, another league goes through the upload dialog, where this function
// adds no line when a step fails.
bool league_file_step(AUTOMATOR_LOG* log, bool service_hosted, void*)
{
    DATABASE* database = current_database;
    if (service_hosted) {
        std::unique_ptr<SKARVET_UPLOAD_DIALOG> dialog(new (std::nothrow) SKARVET_UPLOAD_DIALOG(
            database, MANAGER_HOME_CODE_SERVICE_UPLOAD_HELP, MANAGER_HOME_CODE_SERVICE_UPLOAD_CLOSE,
            &MANAGER_HOME_PAGE::upload_dialog_answer, true, false));
        if (!dialog) {
            log->add("Error: Could not create league_files dialog");
            return false;
        }
        std::string message;
        bool done = dialog->create_league_file(false, &message);
        log->add(message);
        // The upload is tried only with a file that was created. The message is emptied first
        // because it was logged already: an upload that wrote nothing into it would otherwise log
        // the creation's text a second time.
        if (done) {
            message.clear();
            done = dialog->upload_league_file(&message);
            log->add(message);
        }
        return done;
    }
    std::unique_ptr<LEAGUE_FILES_UPLOAD_DIALOG> dialog(new (std::nothrow) LEAGUE_FILES_UPLOAD_DIALOG(
        database, &MANAGER_HOME_PAGE::upload_dialog_answer, "Archive & Upload League Files", "Create Files",
        MANAGER_HOME_CODE_LEAGUE_FILES_CREATE, "Close", MANAGER_HOME_CODE_LEAGUE_FILES_CLOSE,
        LEAGUE_FILES_MODE_AUTOMATIC));
    if (!dialog) {
        log->add("Error: Could not create league_files dialog");
        return false;
    }
    // The order is fixed by the chain: each step needs what the one before it made, and the first
    // false skips the rest, so an archive that was not made is not uploaded.
    return dialog->create_files_now() && dialog->create_archive() && dialog->start_upload() &&
           dialog->upload_archive();
}

// The upload as the dialog's upload mode says; false when it stopped
// short, so a failed transfer is never told as a finished one.
bool upload_reports(FTP_UPLOAD_DIALOG* dialog, REPORT_TRANSFER* transfer, AUTOMATOR_LOG* log)
{
    // Each mode must end in true only when its whole transfer went through, as reports_step()
    // hands this answer on as the step's result.
    switch (dialog->upload_mode) {
    case FTP_UPLOAD_ARCHIVE:
        return create_archive(&dialog->files) && transfer->start_archive_upload(false) && transfer->upload_archive();
    case FTP_UPLOAD_MYSQL: {
        if (!create_php_archive(&dialog->files) || !transfer->start_archive_upload(true) || !transfer->upload_archive())
            return false;
        const std::string address = unpack_script_address(transfer->settings.files_url.c_str());
        // A browser that does not open only costs the line in the run's log. The archive is on the
        // server by then, so the step still counts as done.
        if (open_league_url_in_browser(address.c_str(), nullptr, 0))
            log->add("Opened external browser to run the script to unpack the reports");
        // Written whether or not the browser opened, and passed through address_without_login()
        // rather than as it stands in the settings.
        add_to_log_file("execute", address_without_login(address).c_str());
        return true;
    }
    default:
        if (!transfer->start_upload())
            return false;
        // The first file that fails ends the upload, and the files after it are not tried.
        while (transfer->running)
            if (!transfer->upload_next_file())
                return false;
        return true;
    }
}

// A status text of blanks says nothing.
std::string status_text(const KELM_STRING& status)
{
    // An empty text and one of blanks both come back empty; any other is returned whole, its
    // blanks included: "  " gives "", while " done " stays " done ". reports_step() relies on this
    // to see that a status has nothing to tell.
    std::string text = status.c_str();
    return text.find_first_not_of(' ') == std::string::npos ? std::string() : text;
}

bool reports_step(AUTOMATOR_LOG* log, std::string* last_status, void*)
{
    std::unique_ptr<FTP_UPLOAD_DIALOG> dialog(new (std::nothrow) FTP_UPLOAD_DIALOG(
        &MANAGER_HOME_PAGE::upload_dialog_answer, MANAGER_HOME_CODE_REPORTS_CLOSE, "Create Reports & FTP Upload",
        "reports_set_online_league", "Previous page", MANAGER_HOME_CODE_REPORTS_PAGE, "Close",
        FTP_UPLOAD_AUTOMATOR_RUN, false));
    // The database and its world are checked together with the dialog because the transfer below
    // is built on the world's report settings.
    if (!dialog || !current_database || !current_database->world) {
        log->add("Error: Could not create ftp_upload dialog");
        return false;
    }
    if (!dialog->create_reports())
        return false;
    // The transfer points at the dialog's list of files. The dialog is declared first and so
    // destroyed last; keep that order.
    REPORT_TRANSFER transfer(current_database->world->ftp_report_upload, &dialog->files);
    open_progress_bar_dialog("Uploading files... (Hit ESC to cancel)", "Connecting to FTP server....", 1, true);
    const bool uploaded = upload_reports(dialog.get(), &transfer, log);
    close_progress_bar_dialog();
    *last_status = status_text(transfer.status);
    // The transfer's status has precedence. The error text steps in only when the upload failed
    // and left no status, so a success without a status stays without one.
    if (!uploaded && last_status->empty())
        *last_status = transfer.get_error_text().c_str();
    return uploaded;
}

// The answer is an FTP result code, not a bool, so the failures before any connection have to
// borrow one: FTP_MISSING_LOGIN_DATA stands for a missing league or folder and also for a page
// that could not be written.
int32_t status_step(const std::string& log, std::string* error_text, void*)
{
    DATABASE* database = current_database;
    if (!database || !database->world || !database->import_export_folder)
        return FTP_MISSING_LOGIN_DATA;
    bool written = false;
    // The page is made from the log as it stands now. It therefore cannot hold the line about its
    // own upload, which is added after this step.
    const KELM_STRING name = make_online_league_status_page(log.c_str(), &written);
    if (!written) {
        *error_text = "The status page could not be written.";
        return FTP_MISSING_LOGIN_DATA;
    }
    const FTP_SETTINGS& settings = database->world->ftp_report_upload;
    const int32_t result = upload_file_to_server(
        settings.host.c_str(), settings.user.c_str(), settings.password.c_str(), uint16_t(settings.port),
        get_effective_ftp_mode(database, settings.passive_mode), settings.security, settings.remote_folder.c_str(),
        name.c_str(), database->import_export_folder);
    *error_text = ftp_error_text(result);
    // The error text is filled from the code whatever the result was, so success is to be read
    // from the code and not from an empty text.
    return result;
}

// The context is cast back to the page unchecked: it must be the pointer that execute() put into
// steps.context.
void show_step(const std::string& log, void* page)
{
    static_cast<MANAGER_HOME_PAGE*>(page)->show_automator_log(log);
}

// A day field's text as it stands now, typed or not.
const char* field_text(OPTION_GRID* grid, int32_t code)
{
    // Walks the cells until one belongs to the row with this code; cells without a row of the
    // table are passed over. Without a grid the loop is not entered and the answer is null.
    for (int32_t r = 0; grid && grid->grid() && r < grid->grid()->row_count; ++r)
        for (int32_t column = 0; column < grid->grid()->column_count; ++column) {
            WM_SCREEN_OBJECT* object = grid->grid()->get_cell_object(GRID_COLUMN{column}, GRID_ROW{r});
            if (const OPTION_ADDRESS* address = grid->control_of(object); address && address->code == code)
                return grid->value_of(object).text;
        }
    return nullptr;
}

}  // namespace

int32_t MANAGER_HOME_PAGE::execute()
{
    DATABASE* database = current_database;
    if (!database || !database->world)
        return WM_RESULT_NONE;
    // Each read lives until the next: copied.
    const char* typed = field_text(automator_grid.get(), 258);
    const std::string dfa_typed = typed ? typed : "";
    // Kept apart from the copy, where a missing field and an emptied one look the same: the run
    // gets null for the first and "" for the second. It must be taken before typed is used for the
    // next field.
    const bool has_dfa = typed != nullptr;
    typed = field_text(automator_grid.get(), 252);
    const std::string play_typed = typed ? typed : "";
    const bool has_play = typed != nullptr;
    automator_log.clear();
    show_automator_log(automator_log);
    AUTOMATOR_STEPS steps;
    steps.context = this;
    steps.backup = &backup_step;
    steps.retrieve_from_server = &retrieve_step;
    steps.league_file = &league_file_step;
    steps.html_reports = &reports_step;
    steps.upload_status = &status_step;
    steps.show_log = &show_step;
    const AUTOMATOR_OUTCOME outcome =
        run_automator(*database, steps,
                      AUTOMATOR_REQUEST{.dfa_days_typed = has_dfa ? dfa_typed.c_str() : nullptr,
                                        .auto_play_days_typed = has_play ? play_typed.c_str() : nullptr,
                                        .service_hosted = service_hosted != 0});
    // A refused run shows its reason and rebuilds this page only; the request to open the
    // commissioner's home next is not made.
    if (outcome.refusal) {
        msgbox("Automator", outcome.refusal);
        return WM_RESULT_REBUILD_PAGE;
    }
    // A log file that could not be written is reported, but the run has happened by then, so the
    // pages are rebuilt all the same.
    if (!outcome.log_written)
        error_msgbox(("The Automator's log could not be written to " + outcome.log_path + ".").c_str());
    open_commissioner_home_next = true;
    return WM_RESULT_REBUILD_PAGES;
}

void MANAGER_HOME_PAGE::show_automator_log(const std::string& text)
{
    // Stored before the box is looked at, so the text is not lost when the panel has none.
    // execute() passes automator_log itself, which std::string allows.
    automator_log = text;
    if (!automator_log_box)
        return;
    automator_log_box->set_text(automator_log.c_str());
    if (automator_log_box->lines)
        automator_log_box->lines->scroll_to_top();
}

void MANAGER_HOME_PAGE::build_automator_log(const WM_RECT& rect)
{
    // Cleared before the early returns: otherwise show_automator_log() could write into the box of
    // an earlier build.
    automator_log_box = nullptr;
    if (rect.h < LOG_LEAST_HEIGHT || !frame)
        return;
    // The box takes its right and bottom edges as the last pixel inside, hence the - 1: with x 100
    // and w 300 it runs from 104 to 395, four pixels clear of either side.
    auto* box = new (std::nothrow) TEXT_BOX_BASE(
        &wm_skin, clamp16(rect.x + LOG_GAP), clamp16(rect.y + LOG_GAP), clamp16(rect.x + rect.w - 1 - LOG_GAP),
        clamp16(rect.y + rect.h - 1 - LOG_GAP), automator_log.c_str(), LOG_MOST, nullptr, LOG_FLAGS, "HTML_INPUT",
        nullptr, nullptr, 0);
    if (!box)
        return;
    frame->add_child(box, true);
    automator_log_box = box;
    if (box->lines)
        box->lines->scroll_to_top();
}

// The date the e-mails start from is asked first, today's offered.
int32_t MANAGER_HOME_PAGE::open_sim_emails_date()
{
    const DATABASE* database = current_database;
    if (!database || !database->world)
        return WM_RESULT_NONE;
    auto* dialog = new (std::nothrow) SELECT_DATE_DIALOG(
        database->world->current_date, "OK", 0, MANAGER_HOME_CODE_SIM_EMAILS_DATE_OK, "Cancel", 0,
        MANAGER_HOME_CODE_SIM_EMAILS_DATE_CANCEL, &page_event_callback);
    if (!dialog) {
        error_msgbox("MANAGER_HOME_PAGE::handle_page - unable to create select_date_dialog");
        return WM_RESULT_NONE;
    }
    add_screen_object(false, dialog);
    dialog->show(true);
    // Remembered for the answer: send_sim_emails_from_chosen_date() clears it again once the date
    // has been read.
    current_select_date_dialog = dialog;
    return WM_RESULT_NONE;
}

// E-mails that could not be sent are told with their reasons.
int32_t MANAGER_HOME_PAGE::send_sim_emails_from_chosen_date()
{
    DATABASE* database = current_database;
    // The date is read while the dialog is still the current one, and only then is the pointer
    // given up.
    const CALENDAR_DATE from = select_date_dialog_date();
    current_select_date_dialog = nullptr;
    int32_t sent = 0;
    int32_t failed = 0;
    KELM_STRING errors;
    // Only failures are told: 3 sent and 0 failed closes the date dialog without a word, 3 sent
    // and 1 failed shows both counts and the reasons.
    if (database && database->world && send_result_emails_since(*database->world, from, &sent, &failed, &errors) &&
        failed > 0)
        error_msgbox(("Sent sim emails to GMs. Successfully sent: " + std::to_string(sent) +
                      ". Sending failed: " + std::to_string(failed) + ".\n" + errors.c_str())
                         .c_str());
    return WM_RESULT_REMOVE_POPUP;
}
