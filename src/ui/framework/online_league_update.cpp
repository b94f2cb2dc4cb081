/*
 * Replaces the open game's league files with published ones, showing a question before and the
 * outcome after. The OK button of the question carries the code for run_online_league_update,
 * which calls load_online_league_files while the progress dialog is open. That function has the
 * game saved and the league files copied aside before they are replaced, from an archive or by the
 * league service, and then reloads the game. If replacing or reloading fails, put_back restores
 * the files from the copy. The replaceable steps, the remembered password and the flag
 * backup_still_needed are shared through file-level variables.
 */
#include "ui/framework/online_league_update.h"

#include <filesystem>
#include <new>
#include <string>
#include <system_error>
#include <vector>

#include "model/database/auto_save.h"
#include "model/database/accounts_data.h"
#include "model/database/database.h"
#include "model/database/database_load.h"
#include "model/staff/human_manager.h"
#include "model/staff/manager_actions.h"
#include "model/world/world.h"
#include "online/online_league_files.h"
#include "platform/calendar_date.h"
#include "platform/data_file.h"
#include "platform/folder.h"
#include "platform/folder_tree.h"
#include "platform/log_file.h"
#include "platform/message_boxes.h"
#include "platform/progress_dialog.h"
#include "platform/tar_file.h"
#include "ui/framework/dialog_base.h"
#include "ui/framework/message_box.h"
#include "ui/framework/page_base.h"
#include "ui/framework/page_factory.h"
#include "ui/framework/page_link.h"
#include "ui/framework/upper_area_page.h"
#include "ui/ui_codes.h"
#include "ui/wm/page_manager.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/skin.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* BOX_TITLE = "Load online league file";
constexpr const char* LOG_NAME = "load_online_league_files";

KELM_STRING selected_password;
ONLINE_UPDATE_SERVICES services;

bool default_save(DATABASE* database)
{
    return database->save_database(false);
}

// The same DATABASE object is closed and filled again, so load_online_league_files carries the
// manager's id across this call and looks up the manager and the world anew.
bool default_reload(DATABASE* database)
{
    database->close_database();
    return load_database(database, true);
}

bool save_game(DATABASE* database)
{
    return services.save_game ? services.save_game(database) : default_save(database);
}

bool reload_game(DATABASE* database)
{
    return services.reload_game ? services.reload_game(database) : default_reload(database);
}

// A null third gives a box with two buttons, otherwise three. The allocations do not throw, so a
// lack of memory reaches the null check and ends in fatal_error_exit. Without a bar the box is
// still shown, just not added to one.
void show_result_box(UPPER_AREA_PAGE* bar, const char* title, const char* text, const DIALOG_BUTTON_LAYOUT& first,
                     const DIALOG_BUTTON_LAYOUT& second, const DIALOG_BUTTON_LAYOUT* third)
{
    MESSAGE_BOX* box = third ? new (std::nothrow) MESSAGE_BOX(title, text, first, second, *third, &page_event_callback)
                             : new (std::nothrow)
                                   MESSAGE_BOX(&wm_skin, title, text, first, second, &page_event_callback);
    if (!box)
        fatal_error_exit("UPPER_AREA_PAGE::handle - unable to create message box");
    if (bar)
        bar->add_screen_object(false, box);
    box->show(true);
}

// The league folder's files (not its sub folders): what a league archive
// replaces and what a failed update puts back.
std::vector<fs::path> league_files(const fs::path& folder)
{
    // Bare names, so one list serves the league, staging and backup folders alike. Links are
    // tested for separately because is_regular_file follows them. The backup and staging folders
    // lie inside the league folder but are directories, so they are not listed.
    std::vector<fs::path> files;
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        if (it->is_regular_file(error) && !it->is_symlink(error))
            files.push_back(it->path().filename());
    return files;
}

// create_directories returns false for a folder that already exists, so true means a new, empty
// one; remove_all clears what an earlier run left and does not fail on a missing folder.
bool fresh_folder(const fs::path& folder)
{
    std::error_code error;
    fs::remove_all(folder, error);
    return !error && fs::create_directories(folder, error) && !error;
}

// Stops at the first failure, so files copied before it stay overwritten and the caller has to
// deal with a partial copy. An empty list counts as success.
bool copy_files(const fs::path& from, const std::vector<fs::path>& names, const fs::path& to)
{
    for (const fs::path& name : names) {
        std::error_code error;
        fs::copy_file(from / name, to / name, fs::copy_options::overwrite_existing, error);
        if (error)
            return false;
    }
    return true;
}

// Set when the league folder could not be put back: the copy aside is then
// the only whole one and must outlive the update.
bool backup_still_needed = false;

// The league folder as the backup holds it: its files back, files the
// update added gone.
bool put_back(const fs::path& league, const fs::path& backup, const std::vector<fs::path>& kept)
{
    // The removal below runs even when this copy fails. With world.dat and teams.dat kept and
    // extra.dat come with the update, both old files are overwritten and extra.dat, not in kept,
    // is removed.
    bool whole = copy_files(backup, kept, league);
    for (const fs::path& name : league_files(league)) {
        bool was_there = false;
        for (const fs::path& old : kept)
            was_there = was_there || old == name;
        std::error_code error;
        if (!was_there && !fs::remove(league / name, error))
            whole = false;
    }
    if (!whole)
        backup_still_needed = true;
    return whole;
}

void set_progress_bar_text(const char* text)
{
    if (registered_progress_dialog_hooks().set_text)
        registered_progress_dialog_hooks().set_text(text, 0);
}

void trace(const char* message)
{
    if (gs_trace_mode)
        add_to_log_file(LOG_NAME, message);
}

bool write_file_time(const FOLDER* league_folder, const KELM_STRING& time_text)
{
    DATA_FILE file;
    if (!file.open(league_folder, ONLINE_LEAGUE_FILE_TIME, DATA_FILE_WRITE, 0))
        return false;
    KELM_STRING copy(time_text.c_str());
    const bool written = copy.put_to_data_device(&file);
    // close() stands first so that the file is closed after a failed write too, and its own
    // failure counts as a failed write.
    return file.close() && written;
}

// The FTP league: download, save, keep a copy, unpack aside, replace.
// True when the league files were replaced; else the result says why.
bool replace_from_download(DATABASE* database, KELM_STRING* result, KELM_STRING* time_text, fs::path* backup,
                           std::vector<fs::path>* kept)
{
    // A FOLDER of its own: entering the sub folder must not move database->league_folder, which
    // the rest of the update reads.
    FOLDER import_folder(*database->league_folder);
    if (!import_folder.enter_sub_folder(ONLINE_UPDATE_IMPORT_FOLDER, true)) {
        result->set("Error: could not open archive file.");
        return false;
    }
    KELM_STRING archive_name, error_text;
    const bool downloaded =
        (services.download_league_file ? services.download_league_file
                                       : &ONLINE_LEAGUE_FILE_ENGINE::download_league_file)(
            database->world, &import_folder, &archive_name, &error_text, time_text);
    // A reported success is not enough: a name must have been given and the file must be there.
    // Returning here leaves backup empty and the game neither saved nor changed.
    if (!downloaded || archive_name.is_empty() || !import_folder.file_exists(archive_name.c_str())) {
        result->set(error_text.is_empty() ? "Error: Could not unzip the league file." : error_text.c_str());
        return false;
    }
    set_progress_bar_text("Please wait, closing database...");
    step_progress_bar();
    // The game as it is now is the one a failure brings back.
    const int32_t saved_mode = gs_dat_file_mode;
    // The mode is global, so it is put back before the result of the save is looked at and the
    // early return cannot leave it changed.
    gs_dat_file_mode = ODFM_AUTO_SAVE;
    const bool saved = save_game(database);
    gs_dat_file_mode = saved_mode;
    if (!saved) {
        result->set("Error: could not save the game before the update.");
        return false;
    }
    const fs::path league = database->league_folder->path;
    *backup = league / ONLINE_UPDATE_BACKUP_FOLDER;
    *kept = league_files(league);
    // kept was listed after the save and so includes files the save wrote. On failure no league
    // file has been replaced yet; the caller removes the partial copy because backup is already
    // set.
    if (!fresh_folder(*backup) || !copy_files(league, *kept, *backup)) {
        result->set("Error: could not keep a copy of the league files.");
        return false;
    }
    TAR_FILE* archive = new (std::nothrow) TAR_FILE();
    if (!archive) {
        result->set("Error: could not create tar file object.");
        return false;
    }
    if (!archive->open(archive_name.c_str(), &import_folder)) {
        delete archive;
        result->set("Error: could not open archive file.");
        return false;
    }
    set_progress_bar_text("Please wait, unpacking files...");
    step_progress_bar();
    const fs::path staging = league / ONLINE_UPDATE_STAGING_FOLDER;
    FOLDER staging_folder;
    bool unpacked = fresh_folder(staging) && staging_folder.set_path_if_exists(staging.c_str()) &&
                    archive->unpack_all_files(&staging_folder);
    delete archive;
    // Only a whole unpack replaces the league files.
    std::vector<fs::path> arrived = unpacked ? league_files(staging) : std::vector<fs::path>();
    // An archive without files at its top level would pass copy_files with an empty list and be
    // reported as a success with nothing replaced.
    if (unpacked && arrived.empty())
        unpacked = false;
    // Files the archive does not hold stay as they are. A copy that fails half way leaves a mix of
    // old and new, which is what put_back below is there to undo.
    if (unpacked && !copy_files(staging, arrived, league))
        unpacked = false;
    std::error_code ignored;
    fs::remove_all(staging, ignored);
    if (!unpacked) {
        result->set("Error: could not unpack files from archive.");
        trace("Loading of the online league files failed. Database files might be corrupted. Trying to restore the "
              "auto-save files now.");
        // put_back runs while the argument is worked out, so restoring does not depend on the
        // trace mode; only the line in the log does.
        trace(put_back(league, *backup, *kept) ? "Successfully restored database files from auto-save folder now."
                                               : "Error, could not restore database files from auto-save folder!");
        return false;
    }
    return true;
}

// The service writes straight into the league folder, so the caller must have made the backup
// before and must call put_back when this returns false.
bool replace_from_service(DATABASE* database, KELM_STRING* result)
{
    ONLINE_LEAGUE_INTERFACE* service = online_league_interface;
    if (!service) {
        result->set("Error: online league interface not loaded");
        return false;
    }
    if (!service->is_logged_in()) {
        result->set("Error: you need to log in first.");
        return false;
    }
    if (!service->find_world(database->world->settings.online_world_id)) {
        result->set("Error: no valid online league record found.");
        return false;
    }
    KELM_STRING error_text;
    if (!service->create_league_files_version_folder(database->league_folder, &error_text)) {
        result->set(error_text.c_str());
        return false;
    }
    return true;
}

}  // namespace

void remember_selected_manager(const HUMAN_MANAGER* manager)
{
    selected_password.set(manager ? manager->password.c_str() : "");
}

void set_online_update_services(const ONLINE_UPDATE_SERVICES& replacement)
{
    services = replacement;
}

KELM_STRING load_online_league_files(UPPER_AREA_PAGE* bar)
{
    KELM_STRING result;
    DATABASE* database = current_database;
    if (!database || !database->world || !database->league_folder)
        return result;
    backup_still_needed = false;
    // 1.
    const int32_t manager_id = database->active_human_manager ? database->active_human_manager->id : -1;
    // Read before the reload, as the new world brings its own settings.
    const bool from_service = database->world->settings.online_registered != 0;
    KELM_STRING time_text;
    fs::path backup;
    std::vector<fs::path> kept;
    bool replaced = false;
    if (!from_service) {
        replaced = replace_from_download(database, &result, &time_text, &backup, &kept);
    } else {
        // The service writes into the game folder: the game is saved and
        // copied aside first here too.
        if (!online_league_interface) {
            result.set("Error: online league interface not loaded");
        } else {
            const int32_t saved_mode = gs_dat_file_mode;
            gs_dat_file_mode = ODFM_AUTO_SAVE;
            const bool saved = save_game(database);
            gs_dat_file_mode = saved_mode;
            const fs::path league = database->league_folder->path;
            backup = league / ONLINE_UPDATE_BACKUP_FOLDER;
            // Listed after the save. In the chain below put_back is called only when the service
            // itself failed, as the earlier failures come before anything is replaced.
            kept = league_files(league);
            if (!saved)
                result.set("Error: could not save the game before the update.");
            else if (!fresh_folder(backup) || !copy_files(league, kept, backup))
                result.set("Error: could not keep a copy of the league files.");
            else if (!(replaced = replace_from_service(database, &result)))
                put_back(league, backup, kept);
        }
    }

    // 4.
    if (replaced) {
        const fs::path league = database->league_folder->path;
        if (reload_game(database) && database->world) {
            // A failed write of the time is logged, yet the update still counts as done: the new
            // files are in place and loaded.
            if (!from_service && !write_file_time(database->league_folder, time_text))
                add_to_log_file(LOG_NAME, "could not write the league file time", true);
            result.set("Success! The league files have been updated. The new game date is ");
            result.append(get_date_text(database->world->current_date, 2));
            result.append(".");
            HUMAN_MANAGER* manager = database->get_human_manager(manager_id);
            set_active_manager(*database, manager);
            // The choice is asked for again when the new game lacks this manager or holds another
            // password for him; without a bar there is no request to set.
            if (bar && (!manager || !manager->password.equals_string(selected_password)))
                bar->select_manager_request = true;
            database->init_current_league_and_team();
        } else {
            // The downloaded game does not load: the game of before comes back.
            result.set("Error: could not load the downloaded database.");
            const bool restored = put_back(league, backup, kept);
            // The second load is tried only on fully restored files; if either step fails, the
            // database is closed.
            if (!restored || !reload_game(database))
                database->close_database();
        }
        mark_all_pages_for_update();
    }
    std::error_code ignored;
    // Three endings: the flag keeps the copy and names its path to the user, a backup path without
    // the flag is deleted, and an empty path means the update stopped before a copy was begun.
    if (backup_still_needed) {
        result.append(" The league files of before are kept in ");
        result.append(backup.c_str());
        result.append(".");
        add_to_log_file(LOG_NAME, "could not put the league files back; the copy aside is kept", true);
    } else if (!backup.empty()) {
        fs::remove_all(backup, ignored);
    }
    // 5.
    if (database->is_open)
        load_accounts_data();
    return result;
}

// Returns once the box is up; the update starts later, when the OK button's code comes back
// through page_event_callback.
int32_t ask_online_league_update(UPPER_AREA_PAGE* bar)
{
    const DIALOG_BUTTON_LAYOUT help{"Help", 20000016, 0, DIALOG_BUTTON_HELP_KIND};
    const DIALOG_BUTTON_LAYOUT ok{"OK", ONLINE_UPDATE_CODE_RUN, 0, DIALOG_BUTTON_POSITIVE};
    const DIALOG_BUTTON_LAYOUT cancel{"Cancel", ONLINE_UPDATE_CODE_CANCEL, 0, DIALOG_BUTTON_NEGATIVE};
    show_result_box(bar, BOX_TITLE,
                    "Do you really want to download the online league files? This will overwrite your current league "
                    "files!",
                    help, ok, &cancel);
    return 0;
}

int32_t run_online_league_update(UPPER_AREA_PAGE* bar)
{
    // Closes the question before the progress dialog opens; that one is closed again before the
    // outcome box is shown, which happens even when the text is empty.
    wm_close_dialogs();
    open_progress_bar_dialog("League file download", "Please wait...", 0, false);
    const KELM_STRING text = load_online_league_files(bar);
    close_progress_bar_dialog();
    const DIALOG_BUTTON_LAYOUT help{"Help", 20000017, 0, DIALOG_BUTTON_HELP_KIND};
    const DIALOG_BUTTON_LAYOUT ok{"OK", ONLINE_UPDATE_CODE_DONE, 0, DIALOG_BUTTON_POSITIVE};
    show_result_box(bar, BOX_TITLE, text.c_str(), help, ok, nullptr);
    return 0;
}

int32_t finish_online_league_update(UPPER_AREA_PAGE*)
{
    wm_close_dialogs();
    mark_all_pages_for_update();
    PAGE_LINK link;
    link.page_id = MANAGER_HOME_PAGE_ID;
    DATABASE* database = current_database;
    const int32_t parameters[2] = {database && database->active_human_manager ? database->active_human_manager->id
                                                                              : -1,
                                   1};
    // write must report all eight bytes before the page is created; a shortfall or a failed
    // creation shows an error and returns 0, so no switch is requested.
    if (link.write(parameters, int32_t(sizeof parameters)) != int32_t(sizeof parameters) || !link.create_page()) {
        error_msgbox("UPPER_AREA_PAGE::handle - unable to create page");
        return 0;
    }
    return WM_RESULT_SWITCH;
}
