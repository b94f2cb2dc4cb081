#include "model/database/auto_save.h"

#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/database/database_files.h"
#include "model/newgame/names_database.h"
#include "model/database/database_load.h"
#include "model/database/faces_file.h"
#include "model/database/mail_store.h"
#include "model/exchange/dat_file_header.h"
#include "model/text/storylines.h"
#include "model/world/world.h"
#include "model/world/world_file.h"
#include "platform/data_file.h"
#include "platform/date_texts.h"
#include "platform/file_helpers.h"
#include "platform/folder.h"
#include "platform/folder_search.h"
#include "platform/folder_tree.h"
#include "platform/log_file.h"
#include "platform/message_boxes.h"
#include "platform/progress_dialog.h"
#include "platform/text_file.h"

int32_t gs_dat_file_mode = ODFM_AUTO_SAVE;

namespace {

const char* const SAVE_LOG = "save_critical_database_files";
const char* const RESTORE_LOG = "restore_from_auto_save_folder";
const char* const INCIDENT_LOG = "save_db_incident_files";
const char* const FLAG_FILE = "db_save_flag.txt";
const char* const AUTO_SAVE = "auto-save";
const char* const GENERAL_FAILURE = "DATABASE::save_database - could not save database files";

SAVE_FAULT_HOOK fault_hook = nullptr;

bool fault(int32_t step, const char* name)
{
    return fault_hook != nullptr && !fault_hook(step, name);
}

void log_line(const char* log_name, const char* text, const std::string& name = std::string())
{
    std::string line = text;
    line += name;
    add_to_log_file(log_name, line.c_str());
}

void show_step(const char* text)
{
    const PROGRESS_DIALOG_HOOKS& hooks = registered_progress_dialog_hooks();
    if (hooks.set_text)
        hooks.set_text(text, 0);
    step_progress_bar();
}

// The .dat files directly in the folder (not sub-folders, not hidden), in
// listing order.
std::vector<std::string> list_dat_files(const FOLDER* folder)
{
    std::vector<std::string> names;
    FOLDER_SEARCH* search = FOLDER_SEARCH::begin(folder, ".dat", false, FILTER_ENDS_WITH_NOCASE, true);
    if (search == nullptr)
        return names;
    FOLDER_SEARCH_ENTRY entry;
    while (search->get_next(&entry)) {
        if (!entry.is_directory && !entry.is_hidden)
            names.push_back(entry.name);
    }
    FOLDER_SEARCH::end(search);
    return names;
}

bool contains_name(const std::vector<std::string>& names, const std::string& name)
{
    for (const std::string& item : names) {
        if (strcasecmp(item.c_str(), name.c_str()) == 0)
            return true;
    }
    return false;
}

std::string path_of(const FOLDER* folder, const std::string& name)
{
    return folder->get_file_path(name.c_str());
}

bool sync_file(const FOLDER* folder, const std::string& name)
{
    int descriptor = open(path_of(folder, name).c_str(), O_RDONLY);
    if (descriptor < 0)
        return false;
    bool synced = fsync(descriptor) == 0;
    return close(descriptor) == 0 && synced;
}

// ---- The writers -----------------------------------------------------------

struct LEAGUE_FILE_WRITER {
    const char* log_text;
    const char* progress_text;
    const char* file_name;
    bool (*write)(DATABASE* database);
    const char* failure;
};

// In file order. storylines.dat is written in place (it is a kept file, see
// below), and only for a game whose storylines were read.
const LEAGUE_FILE_WRITER league_file_writers[] = {
    {"Saving players...", "Saving players", "players.dat", save_players,
     "DATABASE::save_database - could not save players file"},
    {"Saving coaches...", "Saving coaches", "coaches.dat", save_coaches,
     "DATABASE::save_database - could not save coaches file"},
    {"Saving teams...", "Saving teams", "teams.dat", save_teams,
     "DATABASE::save_database - could not save teams file"},
    {"Saving weather...", "Saving weather", "weather.dat", save_weather,
     "DATABASE::save_database - could not save weather file"},
    {"Saving ballparks...", "Saving ballparks", "parks.dat", save_parks,
     "DATABASE::save_database - could not save ballparks file"},
    {"Saving world...", "Saving leagues", "world.dat", save_world,
     "DATABASE::save_database - could not save leagues file"},
    {"Saving scouting sets...", "Saving scouting sets", "scouting.dat", save_scouting_sets,
     "DATABASE::save_database - could not save scouting file"},
    {"Saving contract offers...", "Saving contract offers", "offers.dat", save_contract_offers,
     "DATABASE::save_database - could not save offers file"},
    {"Saving trades...", "Saving trades", "trades.dat", save_trades,
     "DATABASE::save_database - could not save trades file"},
    {"Saving messages...", "Saving messages", "messages.dat", save_messages,
     "DATABASE::save_database - could not save messages file"},
    {"Saving human managers...", "Saving managers", "human_managers.dat", save_human_managers,
     "DATABASE::save_database - could not save managers file"},
    {"Saving faces...", "Saving faces", "faces.dat", save_faces,
     "DATABASE::save_database - could not save faces file"},
    {"Saving names...", "Saving names", "names.dat", save_names_file,
     "DATABASE::save_database - could not save names file"},
    {"Saving storylines...", "Saving storylines", "storylines.dat", save_storylines,
     "DATABASE::save_database - could not save storylines file"},
};

// Files of the game that stay in the league folder through a save: a game
// whose storylines were not read keeps storylines.dat as it is, and one
// whose storylines were read writes it in place (the copy in "auto-save"
// brings it back when the save rolls back).
const char* const kept_files[] = {"storylines.dat"};

bool is_kept_file(const std::string& name)
{
    for (const char* kept : kept_files) {
        if (strcasecmp(kept, name.c_str()) == 0)
            return true;
    }
    return false;
}

// ---- Putting files in place -------------------------------------------------

bool same_file(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

bool same_bytes(const std::string& first_path, const std::string& second_path)
{
    FILE* first = std::fopen(first_path.c_str(), "rb");
    FILE* second = first != nullptr ? std::fopen(second_path.c_str(), "rb") : nullptr;
    bool same = second != nullptr;
    char first_buffer[8192], second_buffer[8192];
    while (same) {
        size_t n = std::fread(first_buffer, 1, sizeof first_buffer, first);
        same = std::fread(second_buffer, 1, sizeof second_buffer, second) == n &&
               std::memcmp(first_buffer, second_buffer, n) == 0;
        if (n < sizeof first_buffer) {
            same = same && !std::ferror(first) && !std::ferror(second) && std::fgetc(second) == EOF;
            break;
        }
    }
    if (second != nullptr)
        std::fclose(second);
    if (first != nullptr)
        std::fclose(first);
    return same;
}

// Makes target/name hold the file source/name, replacing the target's file
// in one rename, so the target is always either its old file or the new one.
// A hard link shares the data and needs no new blocks, which is what lets a
// save roll back on a full disk; where the file system cannot link, the file
// is copied. A file that stays in the league folder after a save may be
// written in place later, so it never shares its data: it is copied, and not
// even that when the target already holds the same bytes.
bool put_file(const FOLDER* source, const FOLDER* target, const std::string& name)
{
    std::string source_path = path_of(source, name);
    std::string target_path = path_of(target, name);
    struct stat source_status, target_status;
    if (stat(source_path.c_str(), &source_status) != 0 || !S_ISREG(source_status.st_mode))
        return false;
    bool target_exists = stat(target_path.c_str(), &target_status) == 0;
    if (target_exists && same_file(source_status, target_status))
        return true;
    if (is_kept_file(name)) {
        if (target_exists && S_ISREG(target_status.st_mode) && same_bytes(source_path, target_path))
            return true;
        return source->copy_file(name.c_str(), target, name.c_str());
    }
    std::string linked_path = path_of(target, "." + name + ".staged");
    unlink(linked_path.c_str());
    if (fault(SAVE_FAULT_LINK, name.c_str()) || link(source_path.c_str(), linked_path.c_str()) != 0)
        return source->copy_file(name.c_str(), target, name.c_str());
    // The data may never have been synced by whoever wrote it.
    if (!sync_file(target, "." + name + ".staged") || rename(linked_path.c_str(), target_path.c_str()) != 0) {
        unlink(linked_path.c_str());
        return false;
    }
    return true;
}

// ---- The transaction's steps ------------------------------------------------

// Puts the league's current .dat files into "auto-save", each replacing the
// copy of the save before. The league folder is not touched: until the flag
// file exists it is the good game. A file that only "auto-save" holds stays
// there, so a restore brings it back.
bool stage_league_files(const FOLDER* league, const FOLDER* auto_save, const std::vector<std::string>& names)
{
    for (const std::string& name : names) {
        if (fault(SAVE_FAULT_STAGE, name.c_str()) || !put_file(league, auto_save, name)) {
            log_line(SAVE_LOG, "Transaction start ERROR. Could not move file: ", name);
            return false;
        }
        log_line(SAVE_LOG, "Moved file: ", name);
    }
    return auto_save->sync();
}

bool create_flag_file(const FOLDER* settings)
{
    if (settings == nullptr || fault(SAVE_FAULT_FLAG, FLAG_FILE))
        return false;
    TEXT_FILE* file = open_text_file(settings, FLAG_FILE, TEXT_FILE_WRITE);
    if (file == nullptr)
        return false;
    KELM_STRING text("Start saving database files at ");
    text.append(get_current_date_string(15).c_str());
    bool written = file->write_text(text.c_str());
    add_to_log_file(SAVE_LOG, "Successfully created flag file");
    written = file->close(true) && written;
    close_text_file(&file);
    return written && settings->sync();
}

void delete_flag_file(const FOLDER* settings)
{
    if (settings == nullptr || !settings->file_exists(FLAG_FILE))
        return;
    if (settings->delete_file(FLAG_FILE)) {
        add_to_log_file(SAVE_LOG, "Successfully deleted db_save_flag.txt");
        settings->sync();
    } else {
        add_to_log_file(SAVE_LOG, "Could not delete existing db_save_flag.txt");
    }
}

// Takes the league's files away so each writer makes a new file; "auto-save"
// keeps the old ones. Files no writer renews stay.
bool take_away_league_files(const FOLDER* league, const std::vector<std::string>& names)
{
    for (const std::string& name : names) {
        if (is_kept_file(name))
            continue;
        if (fault(SAVE_FAULT_MOVE, name.c_str()) || !league->delete_file(name.c_str())) {
            log_line(SAVE_LOG, "Transaction start ERROR. Could not move file: ", name);
            return false;
        }
    }
    return league->sync();
}

bool run_writers(DATABASE* database, const char** message)
{
    for (const LEAGUE_FILE_WRITER& writer : league_file_writers) {
        add_to_log_file(SAVE_LOG, writer.log_text);
        show_step(writer.progress_text);
        if (fault(SAVE_FAULT_WRITE, writer.file_name) || !writer.write(database)) {
            *message = writer.failure;
            return false;
        }
    }
    return true;
}

// The written files and the folder's entries reach the disk before the flag
// file goes.
bool sync_league_files(const FOLDER* league)
{
    if (fault(SAVE_FAULT_SYNC, nullptr))
        return false;
    bool synced = true;
    for (const std::string& name : list_dat_files(league))
        synced = sync_file(league, name) && synced;
    return league->sync() && synced;
}

// Puts every .dat file of "auto-save" back into the league folder; with
// delete_extras, league files the save before did not have go too (they
// come from the save that failed). A kept file the league had is in
// "auto-save" too, since the save stages every file first, so one missing
// there was made by the failed save. True when every file is back and on
// disk.
bool copy_back(const FOLDER* league, const FOLDER* auto_save, bool delete_extras, const char* log_name,
               const char* restored_text, const char* failed_text)
{
    bool all_copied = true;
    std::vector<std::string> saved = list_dat_files(auto_save);
    for (const std::string& name : saved) {
        if (!fault(SAVE_FAULT_RESTORE, name.c_str()) && put_file(auto_save, league, name)) {
            log_line(log_name, restored_text, name);
        } else {
            log_line(log_name, failed_text, name);
            all_copied = false;
        }
    }
    if (delete_extras && all_copied) {
        for (const std::string& name : list_dat_files(league)) {
            if (contains_name(saved, name))
                continue;
            log_line(log_name, "Deleted: ", name);
            // A file left from the failed save would be read with the old game.
            if (!league->delete_file(name.c_str()))
                all_copied = false;
        }
    }
    return league->sync() && all_copied;
}

bool roll_back(const FOLDER* league, const FOLDER* auto_save)
{
    add_to_log_file(SAVE_LOG, "Roll back. Trying to restore .dat files from folder 'auto-save'");
    bool restored = copy_back(league, auto_save, true, SAVE_LOG, "Roll back. Restored from folder 'auto-save': ",
                              "Roll back ERROR. Could not restore from folder 'auto-save': ");
    if (restored)
        msgbox("Please read",
               "DUVA successfully restored the database files. Your database is NOT saved yet. Please check the disk "
               "space and the league folder, then try again.",
               MESSAGE_BOX_BUTTONS_OK, nullptr, "database_files_restored");
    else
        msgbox("Please read",
               "DUVA could not restore the database files! Your database is not saved yet and seems to be "
               "inconsistent. Please review the duva.txt file, check the disk space and the league folder, then try "
               "again.",
               MESSAGE_BOX_BUTTONS_OK, nullptr, "could_not_restore_database_files");
    return restored;
}

bool restore_files(DATABASE* database, bool delete_extras)
{
    add_to_log_file(RESTORE_LOG, "Trying to restore from auto-save folder");
    FOLDER auto_save(*database->league_folder);
    if (!auto_save.enter_sub_folder(AUTO_SAVE, false)) {
        add_to_log_file(RESTORE_LOG, "Could not open folder 'auto-save'!");
        msgbox("Error", "Could not open folder 'auto-save'!", MESSAGE_BOX_BUTTONS_OK,
               "The restore process failed because there is no folder 'auto-save' in your league folder!",
               "could_not_open_auto_save");
        add_to_log_file(RESTORE_LOG, "Problems occured while restoring from auto-save folder");
        return false;
    }
    bool restored = copy_back(database->league_folder, &auto_save, delete_extras, RESTORE_LOG,
                              "Restored from folder 'auto-save': ", "Could not restore from folder 'auto-save': ");
    add_to_log_file(RESTORE_LOG, restored ? "Successfully restored from auto-save folder"
                                          : "Problems occured while restoring from auto-save folder");
    return restored;
}

bool copy_dat_files(const FOLDER* source, const FOLDER* target, const char* failed_text)
{
    bool all_copied = true;
    for (const std::string& name : list_dat_files(source)) {
        if (!source->copy_file(name.c_str(), target, name.c_str())) {
            log_line(INCIDENT_LOG, failed_text, name);
            all_copied = false;
        }
    }
    return all_copied;
}

}  // namespace

int32_t dat_file_mode_from_setting(int32_t value)
{
    return value == ODFM_IN_PLACE || value == ODFM_AUTO_SAVE ? value : ODFM_AUTO_SAVE;
}

void set_save_fault_hook(SAVE_FAULT_HOOK hook)
{
    fault_hook = hook;
}

bool save_world(DATABASE* database)
{
    if (database == nullptr || database->league_folder == nullptr || database->world == nullptr)
        return false;
    DATA_FILE* file = open_data_file(database->league_folder, "world.dat", DATA_FILE_WRITE, 0);
    if (file == nullptr)
        return false;
    WORLD* world = database->world;
    bool written = write_dat_file_header(file, "world.dat", WORLD_DATA_VERSION, 1, &world->current_date);
    if (written) {
        world->storyline_engine = database->storyline_engine;
        written = world->put_to_data_device(file);
        world->storyline_engine = nullptr;
    }
    return close_written_data_file(&file, written);
}

bool save_critical_database_files(DATABASE* database)
{
    if (database == nullptr || database->league_folder == nullptr)
        return false;
    const FOLDER* league = database->league_folder;
    const FOLDER* settings = database->settings_folder;

    split_players_for_saving(database);

    FOLDER auto_save(*league);
    if (gs_dat_file_mode == ODFM_AUTO_SAVE) {
        if (auto_save.enter_sub_folder(AUTO_SAVE, true)) {
            add_to_log_file(SAVE_LOG, "'auto backup' mode active. Folder 'auto-save' opened.");
        } else {
            gs_dat_file_mode = ODFM_IN_PLACE;
            error_msgbox("Could not create folder 'auto-save'!",
                         "The auto-save function could not create the auto-save folder and will be disabled!");
        }
    }

    // A flag file left behind means an earlier save or roll back did not
    // finish: the league folder may be damaged, and "auto-save" holds the
    // last good save. The flag stays until the league folder holds a whole
    // game again, so no save ever fills "auto-save" from a damaged folder.
    bool flag_found = settings != nullptr && settings->file_exists(FLAG_FILE);

    const char* message = nullptr;
    bool result = true;
    bool files_taken = false;
    bool transaction = gs_dat_file_mode == ODFM_AUTO_SAVE;
    if (transaction) {
        add_to_log_file(SAVE_LOG, "'auto backup' mode active. DUVA will save the .dat files in a transaction.");
        if (flag_found) {
            add_to_log_file(SAVE_LOG, "db_save_flag.txt found: the last save did not finish. Restoring the league "
                                      "files from folder 'auto-save', which is kept as it is");
            files_taken = true;
            if (!copy_back(league, &auto_save, true, SAVE_LOG, "Restored from folder 'auto-save': ",
                           "Could not restore from folder 'auto-save': "))
                result = false;
        } else {
            add_to_log_file(SAVE_LOG, "Transaction starts, moving .dat files to auto-save folder");
            if (!stage_league_files(league, &auto_save, list_dat_files(league))) {
                // Nothing of the game has been touched: the save stops here
                // rather than write over files it has no copy of.
                message = "Error moving league files to the 'auto-save' folder!";
                result = false;
            } else if (!create_flag_file(settings)) {
                add_to_log_file(SAVE_LOG, "Could not create db_save_flag.txt");
                result = false;
            } else {
                files_taken = true;
            }
        }
        if (result) {
            // "auto-save" now holds every file of the league folder.
            if (!take_away_league_files(league, list_dat_files(league))) {
                message = "Error moving league files to the 'auto-save' folder!";
                result = false;
            } else {
                add_to_log_file(SAVE_LOG,
                                "Transaction successfully started. All .dat files moved to folder 'auto-save'");
            }
        }
    } else {
        add_to_log_file(SAVE_LOG, "gs_dat_file_mode is NOT set to ODFM_AUTO_SAVE");
    }

    if (result)
        result = run_writers(database, &message);
    if (result && transaction && !sync_league_files(league))
        result = false;

    // Whether the league folder holds a whole game at the end.
    bool whole = result;
    if (result) {
        add_to_log_file(SAVE_LOG, "Successfully saved database files. Transaction ended!");
    } else {
        if (message == nullptr)
            message = GENERAL_FAILURE;
        add_to_log_file(SAVE_LOG, "An error occured, the msg is:");
        add_to_log_file(SAVE_LOG, message);
        if (files_taken) {
            error_msgbox(message, "DUVA tries to roll back the transaction");
            // A league folder the roll back could not mend keeps its flag, so
            // the next load offers the restore again and the next save
            // restores before it writes.
            whole = roll_back(league, &auto_save);
        } else {
            error_msgbox(message);
            // The transaction stopped before the league folder was touched;
            // in place, a failed writer leaves it damaged.
            whole = transaction;
        }
    }
    if (whole)
        delete_flag_file(settings);
    return result;
}

bool restore_from_auto_save_folder(DATABASE* database)
{
    if (database == nullptr || database->league_folder == nullptr)
        return false;
    return restore_files(database, false);
}

KELM_STRING make_incident_folder_name()
{
    KELM_STRING name("incident_");
    name.append(get_current_date_string(15).c_str());
    make_valid_file_name(&name, false);
    return name;
}

bool save_db_incident_files(DATABASE* database)
{
    if (database == nullptr || database->league_folder == nullptr)
        return false;
    const FOLDER* league = database->league_folder;
    KELM_STRING name = make_incident_folder_name();
    log_line(INCIDENT_LOG, "Starting to copy .dat files to folder ", name.c_str());
    FOLDER dat_copy(*league);
    FOLDER auto_save_copy(*league);
    if (!dat_copy.enter_sub_folder(name.c_str(), true) || !dat_copy.enter_sub_folder("dat", true) ||
        !auto_save_copy.enter_sub_folder(name.c_str(), true) || !auto_save_copy.enter_sub_folder(AUTO_SAVE, true)) {
        add_to_log_file(INCIDENT_LOG, "Error, could not create folder to save .dat files!");
        return false;
    }
    bool result = copy_dat_files(league, &dat_copy, "Could not copy file to incident dat folder: ");
    FOLDER auto_save(*league);
    if (auto_save.enter_sub_folder(AUTO_SAVE, false))
        result = copy_dat_files(&auto_save, &auto_save_copy, "Could not copy file to incident save folder: ") &&
                 result;
    return result;
}

int32_t recover_unfinished_save(DATABASE* database)
{
    if (database == nullptr || database->league_folder == nullptr || gs_dat_file_mode != ODFM_AUTO_SAVE ||
        database->settings_folder == nullptr || !database->settings_folder->file_exists(FLAG_FILE))
        return 0;
    if (msgbox("Database Problem",
               "A problem occurred the last time you saved, and your saved game may have been corrupted.",
               MESSAGE_BOX_BUTTONS_OK_CANCEL,
               "Click OK to have DUVA restore your game to the state of the last previous successful save. Click "
               "Cancel to return to the previous screen without loading the saved game.",
               "db_save_flag_is_set") != MESSAGE_BOX_ANSWER_OK)
        return LOAD_RESULT_REPAIR_DECLINED;
    if (!save_db_incident_files(database) &&
        msgbox("Database Problem",
               "The restore process failed to back up your potentially damaged saved game files, possibly due to a "
               "lack of disk space.",
               MESSAGE_BOX_BUTTONS_OK_CANCEL,
               "You can continue with the restore, but there will be no way to retrieve your potentially damaged "
               "saved game files. Click Cancel to return to the previous game screen.",
               "could_not_backup_current_files") != MESSAGE_BOX_ANSWER_OK)
        return LOAD_RESULT_REPAIR_COPY_FAILED;
    // The flag says the save stopped after the auto-save folder was complete:
    // league files it does not hold were made by the unfinished save.
    if (restore_files(database, true)) {
        msgbox("Success", "Your saved game has been restored to the point of the last successful save.",
               MESSAGE_BOX_BUTTONS_OK,
               "The potentially damaged files have been backed up to the folder /incident in your league folder. "
               "Loading the saved game now.",
               "last_successful_save_restored");
    } else if (msgbox("Error",
                      "One or more of the saved game files could not be restored, perhaps due to an operating "
                      "system permissions problem or a locked file.",
                      MESSAGE_BOX_BUTTONS_YES_NO_CANCEL,
                      "Would you like to try loading the game anyway? We recommend you click Cancel, try to "
                      "understand what happened, and then try loading the saved game again.",
                      "could_not_restore_save_game_files") != MESSAGE_BOX_ANSWER_YES) {
        return LOAD_RESULT_REPAIR_FAILED;
    }
    database->settings_folder->delete_file(FLAG_FILE);
    database->settings_folder->sync();
    return 0;
}

int32_t recover_unreadable_league(DATABASE* database)
{
    if (database == nullptr || database->league_folder == nullptr)
        return LOAD_RESULT_RESTORE_FAILED;
    if (msgbox("Database Problem", "A problem occurred while loading the league files.",
               MESSAGE_BOX_BUTTONS_OK_CANCEL,
               "Click OK to save the current files in a folder named 'incident' inside your league folder now and "
               "to let DUVA try to restore your game to the state of the last previous successful save. Click "
               "Cancel to return to the previous screen.",
               "problem_occurred_while_loading_league") != MESSAGE_BOX_ANSWER_OK)
        return LOAD_RESULT_RESTORE_DECLINED;
    if (save_db_incident_files(database)) {
        if (msgbox("Incident Files Saved",
                   "DUVA saved the potentially damaged database files in a folder named 'incident' inside your "
                   "league folder.",
                   MESSAGE_BOX_BUTTONS_OK_CANCEL,
                   "Click OK to restore the league files, or Cancel to restore the files manually.",
                   "incident_files_saved") != MESSAGE_BOX_ANSWER_OK)
            return LOAD_RESULT_RESTORE_BY_HAND;
    } else if (msgbox("Database Problem",
                      "The process failed to back up your potentially damaged saved game files, possibly due to a "
                      "lack of disk space.",
                      MESSAGE_BOX_BUTTONS_OK_CANCEL,
                      "You can continue with the restore, but there will be no way to retrieve your potentially "
                      "damaged saved game files. Click Cancel to return to the previous game screen.",
                      "could_not_save_incident_files") != MESSAGE_BOX_ANSWER_OK) {
        return LOAD_RESULT_RESTORE_COPY_FAILED;
    }
    if (gs_dat_file_mode != ODFM_AUTO_SAVE || !restore_from_auto_save_folder(database)) {
        msgbox("Database Problem", "The auto-save feature is not activated or did not work.", MESSAGE_BOX_BUTTONS_OK,
               "Click OK to return to the previous screen. If you have a backup, restore the database using the "
               "Restore feature in the Preferences dialog. Please do not delete the 'incident' folder inside your "
               "league folder now. The files there will probably be helpful for finding the problem.",
               "auto_save_not_active");
        return LOAD_RESULT_RESTORE_FAILED;
    }
    msgbox("Database Restored", "DUVA restored the league files from the auto-save folder.", MESSAGE_BOX_BUTTONS_OK,
           "Click OK to try loading your saved game from the last valid save.", "auto_save_restored");
    return 0;
}
