// The online view's commands (see game_setup_online.h): the online
// dialogs they open, the team files imported from the league's folder, the
// online service's requests and the main commissioner password.

#include <filesystem>
#include <new>
#include <system_error>
#include <string>
#include <strings.h>

#include "model/database/accounts_data.h"
#include "model/database/database.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/team/team_file.h"
#include "model/world/world.h"
#include "model/world/world_options.h"
#include "online/ftp_info_options.h"
#include "online/league_file_engine.h"
#include "online/online_league_interface.h"
#include "pages/game_setup/game_setup_online.h"
#include "pages/game_setup/game_setup_page.h"
#include "pages/online/ftp_info_dialog.h"
#include "pages/online/ftp_upload_dialog.h"
#include "pages/online/league_files_upload_dialog.h"
#include "pages/online/skarvet_upload_dialog.h"
#include "pages/setup_dialogs/team_files_download_dialog.h"
#include "ui/app/app_settings.h"
#include "ui/framework/message_box.h"
#include "ui/framework/text_box.h"
#include "ui/framework/text_entry_dialog.h"
#include "ui/framework/widget_layouts.h"
#include "ui/help/help_page.h"
#include "ui/ui_codes.h"
#include "ui/wm/page_manager.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/skin.h"

namespace {

// Used for the old and the new password alike. Keep it shared, so that a password entered as new
// can be entered again as old.
constexpr int32_t PASSWORD_LENGTH = 32;
constexpr int32_t SERVICE_NAME_LENGTH = 50;
constexpr int32_t CONFIRM_LENGTH = 10;
// Help page numbers are handed to the message box; boxes without a help page pass 0.
constexpr int32_t HELP_FTP_DOWNLOAD = 30000006;
constexpr int32_t HELP_TEAM_IMPORT = 20000054;
// The codes the landed online dialogs send back.
constexpr int32_t FTP_DOWNLOAD_HELP = 543;
constexpr int32_t FTP_DOWNLOAD_START = 535;
constexpr int32_t FTP_DOWNLOAD_CANCEL = 536;
constexpr int32_t REPORTS_CLOSE = 541;
constexpr int32_t REPORTS_PAGE = 542;
// This code and the three after it come back to run_online_command and share its switch with the
// ONLINE_CODE_ values. They must differ from those, or the duplicate case labels won't compile.
constexpr int32_t LEAGUE_FILES_CREATE = 538;
constexpr int32_t LEAGUE_FILES_CLOSE = 539;
constexpr int32_t SERVICE_UPLOAD_CLOSE = 550;
constexpr int32_t SERVICE_UPLOAD_HELP = 551;
constexpr const char* NOT_LOGGED_IN = "You have to log in to the online league server first.";

// Null when no database is loaded or it has no world; run_online_command does nothing in that
// case.
WORLD* online_world() { return current_database ? current_database->world : nullptr; }

// True implies that online_league_interface exists, so code behind this test uses the pointer
// without checking it again.
bool logged_in() { return online_league_interface && online_league_interface->is_logged_in(); }

// A text dialog of the service functions and its follow-up.
struct SERVICE_QUESTION {
    // The command that opens the question.
    int32_t code;
    // Sent by the dialog's OK. It needs a row in SERVICE_REQUESTS or a case of its own in
    // run_online_command, otherwise the answer is never taken up.
    int32_t followup;
    const char* title;
    const char* note;
    const char* label;
    int32_t length;
};
// The first four questions lead to a request in SERVICE_REQUESTS. Clearing the cache is work on
// the league's own folder, so its follow-up is a case in the switch instead.
constexpr SERVICE_QUESTION SERVICE_QUESTIONS[] = {
    {ONLINE_CODE_MAKE_CO_COMMISH, ONLINE_CODE_MAKE_CO_COMMISH_OK, "Make an SKARVET user co-commish",
     "You can make one or more SKARVET users co-commishes of your league. They need to start a GM request first in "
     "the league browser!",
     "Enter SKARVET user name:", SERVICE_NAME_LENGTH},
    {ONLINE_CODE_RELEASE_CO_COMMISH, ONLINE_CODE_RELEASE_CO_COMMISH_OK, "Release a co-commish",
     "Enter the SKARVET user name of the co-commish to release him.", "Enter SKARVET user name:", SERVICE_NAME_LENGTH},
    {ONLINE_CODE_NOMINATE_OWNER, ONLINE_CODE_NOMINATE_OWNER_OK, "Nominate new league owner",
     "Here you can hand over the league to another SKARVET user. The new commish has to start a GM request first!",
     "Enter SKARVET user name:", SERVICE_NAME_LENGTH},
    {ONLINE_CODE_DEACTIVATE, ONLINE_CODE_DEACTIVATE_OK, "Deactivate a league",
     "Here you can deactivate an SKARVET league where you are the league owner. Attention, this step cannot be "
     "undone easily! If you deactivate the league, it will be removed from the SKARVET league browser and all "
     "functionality will be disabled! Enter the name of the league as shown in the league browser.",
     "League name:", SERVICE_NAME_LENGTH},
    {ONLINE_CODE_CLEAR_CACHE, ONLINE_CODE_CLEAR_CACHE_OK, "Clear league file version cache",
     "Do you really want to delete the old league file versions? If you do this, the next league file upload or "
     "download will not be a patch, but a full league file.",
     "Enter 'ok':", CONFIRM_LENGTH},
};

// The pointer leads into the constant table and stays valid while the program runs. Null means
// that the code opens no question.
const SERVICE_QUESTION* question_of(int32_t code)
{
    for (const SERVICE_QUESTION& question : SERVICE_QUESTIONS)
        if (question.code == code)
            return &question;
    return nullptr;
}

// A service request by its follow-up code, and what its success says.
struct SERVICE_REQUEST {
    // Matches the followup of a SERVICE_QUESTIONS row.
    int32_t code;
    // A pointer to a member function, which lets one call serve all rows. Each request must
    // therefore take the entered text and return whether it succeeded.
    bool (ONLINE_LEAGUE_INTERFACE::*request)(const char*);
    const char* success;
};
constexpr SERVICE_REQUEST SERVICE_REQUESTS[] = {
    {ONLINE_CODE_MAKE_CO_COMMISH_OK, &ONLINE_LEAGUE_INTERFACE::add_co_commissioner,
     "You have a new co-commish now. Make sure to assign the new co-commish to a human manager in the add/edit "
     "manager dialog!"},
    {ONLINE_CODE_RELEASE_CO_COMMISH_OK, &ONLINE_LEAGUE_INTERFACE::release_co_commissioner,
     "You released the co-commish now in the SKARVET. Please release him in the Add/Edit Manager dialog manually "
     "if needed."},
    {ONLINE_CODE_NOMINATE_OWNER_OK, &ONLINE_LEAGUE_INTERFACE::hand_over_league,
     "This league has a new main commish now. You are now a co-commish."},
    {ONLINE_CODE_DEACTIVATE_OK, &ONLINE_LEAGUE_INTERFACE::deactivate_league, "The league has been deactivated."},
};

}  // namespace

// Runs one command and returns whether the code was one of its own. A code is looked up first
// among the questions, then among their follow-ups, then in the switch. Dialogs are only opened
// here; their answers arrive later as further calls with the follow-up code. On false, result is
// untouched if there is no world and WM_RESULT_NONE if the code is unknown.
bool GAME_SETUP_PAGE::run_online_command(int32_t code, int32_t* result)
{
    WORLD* world = online_world();
    // Past this point current_database is known to be set too, since the world came from it; the
    // cases below rely on that.
    if (!world || !result)
        return false;
    auto box = [this](const char* title, const char* text, int32_t help = 0) {
        show_message_box_with_help(help, area_index, title, text);
    };
    *result = WM_RESULT_NONE;
    if (const SERVICE_QUESTION* question = question_of(code)) {
        // Clearing the cache needs no login, because it doesn't ask the online service. The other
        // questions need a league that is registered and a user who is logged in.
        if (code != ONLINE_CODE_CLEAR_CACHE && (!world->settings.online_registered || !logged_in())) {
            box("Error", NOT_LOGGED_IN);
            return true;
        }
        ask_online_text(question->title, question->note, question->label, question->length, question->followup,
                        false);
        return true;
    }
    for (const SERVICE_REQUEST& request : SERVICE_REQUESTS)
        if (request.code == code) {
            // Taken first, since this also removes the dialog; the boxes below then open without
            // it.
            const std::string entered = take_online_text();
            *result = WM_RESULT_HANDLED;
            // An empty name is no request: the service is not asked.
            const bool done = !entered.empty() && online_league_interface &&
                              (online_league_interface->*request.request)(entered.c_str());
            // On failure the service's own code and text are shown. If there is no interface the
            // message is "Failure! Error 0: " with nothing after it.
            if (done)
                box("Success", request.success);
            else
                box("Error", (std::string("Failure! Error ") +
                              std::to_string(online_league_interface ? online_league_interface->error_code : 0) + ": " +
                              (online_league_interface ? online_league_interface->error_text.c_str() : ""))
                                 .c_str());
            // Asked for after success and failure alike.
            request_refresh();
            return true;
        }
    switch (code) {
    case ONLINE_CODE_SETTINGS: {
        load_accounts_data();
        // May be null; the dialog is then opened without commissioner rights.
        const HUMAN_MANAGER* manager = current_database->active_human_manager;
        add_screen_object(false, new (std::nothrow) FTP_INFO_DIALOG(manager && manager->has_commissioner_rights()));
        return true;
    }
    case ONLINE_CODE_CREATE_REPORTS:
        // Unlike the service questions, this lets an unregistered league through without a login;
        // only a registered one needs it.
        if (world->settings.online_registered && !logged_in()) {
            box("Error", NOT_LOGGED_IN);
            return true;
        }
        // The dialog answers its own buttons.
        add_screen_object(false, new (std::nothrow) FTP_UPLOAD_DIALOG(
                                     nullptr, REPORTS_CLOSE, "Create Reports & FTP Upload", "reports_set_online_league",
                                     "Previous page", REPORTS_PAGE, "Close", FTP_UPLOAD_INTERACTIVE, true));
        return true;
    case ONLINE_CODE_FTP_IMPORT:
        // A null result means that the settings have no problem; otherwise the returned text is
        // shown as it is and no download dialog opens.
        if (const char* problem = ftp_settings_problem(world->ftp_team_file_upload)) {
            box("Cannot start FTP download", problem, HELP_FTP_DOWNLOAD);
            return true;
        }
        add_screen_object(false, new (std::nothrow) DOWNLOAD_LEAGUE_FILES(
                                     &page_event_callback, current_database, "FTP DOWNLOAD", "Help", FTP_DOWNLOAD_HELP,
                                     "Start Download", FTP_DOWNLOAD_START, "Cancel", FTP_DOWNLOAD_CANCEL, 0));
        return true;
    case ONLINE_CODE_FOLDER_IMPORT:
        import_team_files_from_folder();
        return true;
    case ONLINE_CODE_UPLOAD_FILES:
        // A registered league uploads through the online service and must be logged in; any other
        // league gets the archive dialog below.
        if (world->settings.online_registered) {
            if (!logged_in()) {
                box("Error", NOT_LOGGED_IN);
                return true;
            }
            add_screen_object(false, new (std::nothrow) SKARVET_UPLOAD_DIALOG(
                                         current_database, SERVICE_UPLOAD_HELP, SERVICE_UPLOAD_CLOSE,
                                         &page_event_callback, false, true));
            return true;
        }
        // Kept in a member because the dialog's Create and Close buttons come back as separate
        // calls and have to find it again.
        league_files_dialog = new (std::nothrow) LEAGUE_FILES_UPLOAD_DIALOG(
            current_database, &page_event_callback, "Archive & Upload League Files", "Create Files",
            LEAGUE_FILES_CREATE, "Close", LEAGUE_FILES_CLOSE, LEAGUE_FILES_MODE_INTERACTIVE);
        add_screen_object(false, league_files_dialog);
        return true;
    case LEAGUE_FILES_CREATE:
        // Acts only while the remembered dialog is the topmost popup. The files are created first,
        // as the status text depends on the outcome.
        if (league_files_dialog && wm_topmost_shown_popup() == league_files_dialog)
            league_files_dialog->set_status_text(league_files_dialog->create_files_now()
                                                     ? "Files have been created. Click on 'Create Archive'."
                                                     : "Files have not been created");
        return true;
    case LEAGUE_FILES_CLOSE:
        // The upload is cancelled while the dialog still exists; the result set below has the
        // popup removed afterwards.
        if (league_files_dialog && wm_topmost_shown_popup() == league_files_dialog) {
            league_files_dialog->cancel_upload();
            league_files_dialog->set_status_text("Upload canceled.");
        }
        // Cleared even when the dialog wasn't on top, so that a later Create can't reach a dialog
        // that is gone.
        league_files_dialog = nullptr;
        *result = WM_RESULT_REMOVE_POPUP;
        return true;
    case SERVICE_UPLOAD_CLOSE:
        *result = WM_RESULT_REMOVE_POPUP;
        return true;
    case SERVICE_UPLOAD_HELP:
        open_help_page(1, 1040, 0);
        return true;
    case ONLINE_CODE_SERVICE_IMPORT:
        // Only the login counts here; whether the league is registered isn't asked.
        if (!logged_in()) {
            box("Error", NOT_LOGGED_IN);
            return true;
        }
        add_screen_object(false, new (std::nothrow) SKARVET_DOWNLOAD_TEAM_FILES(&page_event_callback, current_database, 0));
        return true;
    case ONLINE_CODE_UPDATE_DATA:
        // The steps run in order and stop at the first failure, so the logos are sent only after
        // the league data went through. Just one box appears in each case.
        if (!logged_in())
            box("Error", NOT_LOGGED_IN);
        else if (!online_league_interface->update_league_data(false))
            box("Error", "Could not update league data in online database.");
        else if (!online_league_interface->upload_league_logos())
            box("Error", "Could not update league logos in online database.");
        else
            box("Success", "League data updated in online database.");
        return true;
    case ONLINE_CODE_TOGGLE_REQUESTS: {
        *result = WM_RESULT_REBUILD_PAGE;
        // The page rebuild is already set as the result, so it also happens when this check fails.
        if (!logged_in()) {
            box("Error", NOT_LOGGED_IN);
            return true;
        }
        // Remembered before the change so that a failed update can be taken back.
        const bool was_open = world->settings.online_open_for_requests != 0;
        // Set before the service is called, because the call isn't handed the new value. With
        // requests open, 0 is stored; if the update then fails, 1 is put back.
        set_world_option(world->settings, WORLD_OPTION_ONLINE_OPEN_FOR_REQUESTS, was_open ? 0 : 1);
        if (online_league_interface->update_league_data(false)) {
            box("Success", "League data updated in online database.");
        } else {
            // The service did not take it: the league stays as the service knows it.
            set_world_option(world->settings, WORLD_OPTION_ONLINE_OPEN_FOR_REQUESTS, was_open ? 1 : 0);
            box("Error", "Could not update league data in online database.");
        }
        return true;
    }
    case ONLINE_CODE_CLEAR_CACHE_OK: {
        const std::string entered = take_online_text();
        *result = WM_RESULT_HANDLED;
        // Only the word itself, in any case, clears the cache.
        std::error_code error;
        // "ok", "OK" and "Ok" all pass. The folder pointer is tested before it is used, and the
        // error argument makes the directory check report a failure as false instead of throwing.
        // If any of the three tests fails, the command ends without a message.
        if (strcasecmp(entered.c_str(), "ok") != 0 || !current_database->league_folder ||
            !std::filesystem::is_directory(current_database->league_folder->get_file_path(""), error))
            return true;
        if (purge_league_file_versions(-1, current_database->league_folder))
            box("Success", "The league file versions cache has been reset.");
        else
            box("Failure", "Could not reset the league file versions cache.");
        return true;
    }
    case ONLINE_CODE_SET_PASSWORD:
        // Without a password there is no old one to ask for, so the question for the new one comes
        // at once. Otherwise the old one is asked first, and its follow-up leads on to the new
        // one.
        if (world->commish_password_is_empty())
            ask_online_text("Main Commish Password", nullptr, "New password:", PASSWORD_LENGTH,
                            ONLINE_CODE_NEW_PASSWORD_OK, true);
        else
            ask_online_text("Main Commish Password", nullptr, "Old password:", PASSWORD_LENGTH,
                            ONLINE_CODE_OLD_PASSWORD_OK, true);
        return true;
    case ONLINE_CODE_OLD_PASSWORD_OK: {
        const std::string entered = take_online_text();
        *result = WM_RESULT_HANDLED;
        // Only a correct old password opens the next question; a wrong one ends the change, and
        // the user has to start again.
        if (world->check_commish_password(entered.c_str()))
            ask_online_text("Main Commish Password", nullptr, "New password:", PASSWORD_LENGTH,
                            ONLINE_CODE_NEW_PASSWORD_OK, true);
        else
            box("Error!", "Wrong main commish password entered!");
        return true;
    }
    case ONLINE_CODE_NEW_PASSWORD_OK: {
        const std::string entered = take_online_text();
        *result = WM_RESULT_HANDLED;
        // The dialog allows an empty entry, so it is turned down here. take_online_text also
        // returns "" when the dialog is no longer on top, and then too the password stays as it
        // was.
        if (entered.empty())
            box("Error", "You entered an empty password. Main commish password not changed!");
        else if (world->set_commish_password(entered.c_str()))
            box("Main Commish Password", "Successfully changed the main commish password.");
        else
            box("Error", "The main commish password could not be stored!");
        return true;
    }
    case ONLINE_CODE_TEXT_CANCEL:
        // Called for its effect alone: the dialog is removed and forgotten, and the text is
        // dropped.
        take_online_text();
        *result = WM_RESULT_HANDLED;
        return true;
    // The code belongs to someone else, which the caller learns from false.
    default: return false;
    }
}

// Every team's file of the league's import_export folder; the top-level
// teams whose file would not import are named.
void GAME_SETUP_PAGE::import_team_files_from_folder()
{
    // Collects the names for the message; it stays empty as long as no top-level team fails.
    std::string failed;
    for (int32_t i = 0; i < current_database->teams.count; ++i) {
        auto* team = static_cast<TEAM*>(current_database->teams.get(i));
        // Empty slots, deleted teams and all-star teams have no import tried.
        if (!team || team->deleted || team->allstar_team)
            continue;
        // The import returns 0 on success. It must stay the first operand: it then runs for teams
        // with a parent as well, and only the report of their failure is skipped.
        if (import_team_file_and_settle(team, gs_handle_team_files_after_import) == 0 || team->parent_team_id != 0)
            continue;
        // The comma goes before every name but the first, as in "Team A, Team B".
        failed += (failed.empty() ? "" : ", ") + std::string(team->get_team_name(true));
    }
    if (failed.empty())
        show_message_box_with_help(0, area_index, "Information", "All teams have been imported!");
    else
        show_message_box_with_help(HELP_TEAM_IMPORT, area_index, "Information",
                                   ("The following teams did not import: " + failed).c_str());
}

// Opens the dialog and returns without waiting. The text is fetched with take_online_text when
// ok_code comes back to run_online_command, so one such dialog is tracked at a time.
void GAME_SETUP_PAGE::ask_online_text(const char* title, const char* note, const char* label, int32_t length,
                                      int32_t ok_code, bool masked)
{
    // Removes an earlier question still on top and clears the member, so the text of an old dialog
    // can't be taken for the new answer.
    take_online_text();
    // Its Cancel forgets the dialog before it goes.
    const DIALOG_BUTTON_LAYOUT ok{"OK", ok_code, 0, DIALOG_BUTTON_POSITIVE};
    const DIALOG_BUTTON_LAYOUT cancel{"Cancel", ONLINE_CODE_TEXT_CANCEL, 0, DIALOG_BUTTON_NEGATIVE};
    auto* dialog = new (std::nothrow) ENTER_TEXT_DIALOG(&wm_skin, title, note, label, "", length, ENTER_TEXT_EMPTY_OK,
                                                        ok, cancel, &page_event_callback, 0);
    // The member is still null here, so a later take_online_text finds no dialog and returns "".
    if (!dialog) {
        log_failed_widget("ENTER_TEXT_DIALOG", "it could not be made");
        return;
    }
    // A password is never shown as typed.
    if (masked && dialog->input) {
        // Added to the flags already there, and done before the dialog is put on the screen.
        dialog->input->flags |= TEXT_BOX_PASSWORD;
        WM_SCREEN_OBJECT::invalidate(dialog->input);
    }
    add_screen_object(false, dialog);
    dialog->show(true);
    // Stored only once the dialog was made; from here on take_online_text can find it.
    online_text_dialog = dialog;
}

// The text of the online text dialog still shown on top, which goes (the
// page removes it itself, so a box shown after it stays); "" when it is
// gone or another lies over it.
std::string GAME_SETUP_PAGE::take_online_text()
{
    ENTER_TEXT_DIALOG* dialog = online_text_dialog;
    // Cleared before any return, so each dialog's text can be taken only once.
    online_text_dialog = nullptr;
    // The address is compared before the dialog is used, so one that has already gone isn't asked
    // for its text.
    if (!dialog || wm_topmost_shown_popup() != dialog)
        return "";
    // Copied out before the removal, after which the dialog must not be used.
    std::string entered = dialog->get_text();
    wm_remove_popup(wm_areas[area_index], dialog, true);
    return entered;
}
