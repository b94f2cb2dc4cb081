#include "ui/app/database_backup.h"

#include <dirent.h>
#include <strings.h>
#include <sys/stat.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/database/database_load.h"
#include "model/world/real_time_controls.h"
#include "model/world/world.h"
#include "platform/calendar_date.h"
#include "platform/config_file.h"
#include "platform/folder.h"
#include "platform/folder_tree.h"
#include "platform/log_file.h"
#include "platform/message_boxes.h"

namespace {

constexpr const char* BACKUP_FAILED_TEXT = "Error during backup function. The backup could not be updated!";
constexpr const char* BACKUP_PATH_UNOPENABLE =
    "BACKUP_DIALOG::setup - could not open backup path defined in config file paths.cfg";

struct COPY_RUN {
    int32_t* total = nullptr;
    int32_t* copied = nullptr;
    uint32_t since = 0;
    uint32_t* newest = nullptr;
    int32_t prefix_length = 0;
    bool every_file = false;
    std::vector<std::string> skipped;  // folders whose contents are never backed up
    std::vector<std::string> created;  // target folders this run made, outermost first
};

std::string without_trailing_slash(std::string path)
{
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

bool is_skipped(const COPY_RUN& run, const std::string& path)
{
    const std::string plain = without_trailing_slash(path);
    for (const std::string& folder : run.skipped) {
        if (strcasecmp(folder.c_str(), plain.c_str()) == 0)
            return true;
    }
    return false;
}

void show_copying(const COPY_RUN& run, const std::string& folder)
{
    const PROGRESS_DIALOG_HOOKS& progress = registered_progress_dialog_hooks();
    const std::string shown = without_trailing_slash(folder);
    const size_t cut = std::min(shown.size(), size_t(std::max(run.prefix_length, 0)));
    const std::string text = "Copying " + shown.substr(cut) + "...";
    if (progress.set_text)
        progress.set_text(text.c_str(), 0);
    // Pumps the window now and then; there is no cancel button to read.
    if (progress.cancelled)
        progress.cancelled();
}

// The target's sub folder: entered when it is a real folder, made when
// missing; anything else (a file, a link) stops the copy.
bool enter_target_folder(const std::string& path, COPY_RUN& run)
{
    struct stat info;
    if (lstat(path.c_str(), &info) == 0)
        return S_ISDIR(info.st_mode);
    if (mkdir(path.c_str(), 0755) != 0)
        return false;
    run.created.push_back(path);
    return true;
}

// A failed run takes back the folders it made, with what it copied into
// them, so that a half copy does not pass for a set or a league; files it
// wrote into folders that were there before stay.
void remove_created_folders(const COPY_RUN& run)
{
    std::error_code ignored;
    for (const std::string& folder : run.created)
        std::filesystem::remove_all(folder, ignored);
}

bool copy_one(const std::string& source_folder, const std::string& target_folder, const char* name)
{
    FOLDER from, to;
    return from.set_path_if_exists(source_folder.c_str()) && to.set_path_if_exists(target_folder.c_str()) &&
           from.copy_file(name, &to, name) && to.clear_file_attributes(name);
}

bool copy_folder(const std::string& source, const std::string& target, COPY_RUN& run)
{
    DIR* listing = opendir(source.c_str());
    if (listing == nullptr) {
        add_to_log_file("copy_changed_files", ("could not list " + source).c_str(), true);
        return false;
    }
    bool ok = true;
    bool first_file = true;
    while (ok) {
        const dirent* entry = readdir(listing);
        if (entry == nullptr)
            break;
        const char* name = entry->d_name;
        // Hidden entries (and "." and "..") are the system's or an editor's,
        // not the league's.
        if (name[0] == '.')
            continue;
        const std::string source_path = source + "/" + name;
        struct stat info;
        // A link is never followed: it may point anywhere on the disk.
        if (lstat(source_path.c_str(), &info) != 0 || S_ISLNK(info.st_mode))
            continue;
        if (S_ISDIR(info.st_mode)) {
            // A report folder is there, empty, so that the league opened
            // from the set finds every folder it writes to.
            const std::string target_path = target + "/" + name;
            ok = enter_target_folder(target_path, run) &&
                 (is_skipped(run, source_path) || copy_folder(source_path, target_path, run));
        } else if (S_ISREG(info.st_mode)) {
            if (first_file) {
                show_copying(run, source);
                first_file = false;
            }
            ++*run.total;
            const uint32_t time = uint32_t(info.st_mtime);
            if (time > *run.newest)
                *run.newest = time;
            if (run.every_file || time > run.since) {
                ok = copy_one(source, target, name);
                if (ok)
                    ++*run.copied;
                else
                    add_to_log_file("copy_changed_files", ("could not copy " + source_path).c_str(), true);
            }
        }
    }
    closedir(listing);
    return ok;
}

std::string summary_of(int32_t total, int32_t copied)
{
    return "\nTotal number of files: " + std::to_string(total) + "\nNumber of changed or new files: " +
           std::to_string(copied) + "\n";
}

void open_progress(const char* title)
{
    const PROGRESS_DIALOG_HOOKS& progress = registered_progress_dialog_hooks();
    if (progress.open)
        progress.open(title, "Please wait...", 0, false);
}

void close_progress()
{
    const PROGRESS_DIALOG_HOOKS& progress = registered_progress_dialog_hooks();
    if (progress.close)
        progress.close();
}

bool is_real_folder(const char* path)
{
    struct stat info;
    return lstat(path, &info) == 0 && S_ISDIR(info.st_mode);
}

// paths.cfg's backup root, when set and a folder; the box names a set one
// that is not.
bool configured_backup_root(FOLDER* root, const char* unopenable_message)
{
    FOLDER preferences;
    if (!preferences.set_to_macro("$MYPREFDATA", false, nullptr, true) || !preferences.file_exists("paths.cfg"))
        return false;
    CONFIG_FILE paths(&preferences, "paths.cfg", false);
    char value[CONFIG_VALUE_SIZE] = {};
    if (!paths.get_value(BACKUP_PATH_KEY, value))
        return false;
    KELM_STRING path(value);
    path.trim();
    if (path.is_empty())
        return false;
    if (root->set_path_if_exists(path.c_str()) && FOLDER::is_directory(root->path))
        return true;
    error_msgbox(unopenable_message, path.c_str());
    return false;
}

}  // namespace

bool resolve_backup_folder(FOLDER* folder, const char* unopenable_message)
{
    if (folder == nullptr)
        return false;
    if (configured_backup_root(folder, unopenable_message))
        return true;
    // An unregistered macro would end the program inside set_to_macro: a
    // dialog opened before the folders are set answers "no folder" instead.
    return path_macro_exists("$MYUSERDATA") && folder->set_to_macro("$MYUSERDATA", false, nullptr, true) &&
           folder->enter_sub_folder("backups", true) &&
           is_real_folder(folder->path);
}

bool copy_changed_files(const FOLDER* source, const FOLDER* target, int32_t* total, int32_t* copied, uint32_t since,
                        uint32_t* newest, int32_t prefix_length)
{
    if (source == nullptr || target == nullptr || total == nullptr || copied == nullptr || newest == nullptr)
        return false;
    COPY_RUN run;
    run.total = total;
    run.copied = copied;
    run.since = since;
    run.newest = newest;
    run.prefix_length = prefix_length;
    if (const DATABASE* database = current_database) {
        for (const FOLDER* folder : {database->html_players_folder, database->html_teams_folder,
                                     database->html_leagues_folder, database->html_coaches_folder,
                                     database->reports_folder, database->history_folder, database->html_temp_folder,
                                     database->temp_folder}) {
            if (folder)
                run.skipped.push_back(without_trailing_slash(folder->path));
        }
    }
    const bool ok = copy_folder(without_trailing_slash(source->path), without_trailing_slash(target->path), run);
    if (!ok)
        remove_created_folders(run);
    return ok;
}

bool copy_all_files(const FOLDER* source, const FOLDER* target, int32_t* total, int32_t* copied,
                    int32_t prefix_length)
{
    if (source == nullptr || target == nullptr || total == nullptr || copied == nullptr)
        return false;
    uint32_t newest = 0;
    COPY_RUN run;
    run.total = total;
    run.copied = copied;
    run.newest = &newest;
    run.prefix_length = prefix_length;
    run.every_file = true;
    const bool ok = copy_folder(without_trailing_slash(source->path), without_trailing_slash(target->path), run);
    if (!ok)
        remove_created_folders(run);
    return ok;
}

bool make_backup_of_database(bool full_backup, int32_t auto_close_seconds)
{
    DATABASE* database = current_database;
    if (database == nullptr || database->league_folder == nullptr)
        return false;
    FOLDER root;
    if (!configured_backup_root(&root, BACKUP_PATH_UNOPENABLE)) {
        if (!root.set_to_macro("$MYUSERDATA", false, nullptr, true)) {
            error_msgbox("make_backup_of_database - could not open folder DAZE_USER_DATA");
            return false;
        }
        if (!root.enter_sub_folder("backups", true) || !is_real_folder(root.path)) {
            error_msgbox("make_backup_of_database - could not open or create folder /backups");
            return false;
        }
    }
    FOLDER backup_set(root);
    const std::string set_name =
        database->folder_name.is_empty() ? database->league_folder->get_name() : database->folder_name.c_str();
    // A set made now holds nothing yet: whatever the stamp says, it gets
    // every file (a new backup root, a set deleted by the user).
    const bool new_set = !is_real_folder((without_trailing_slash(root.path) + "/" + set_name).c_str());
    if (!backup_set.enter_sub_folder(set_name.c_str(), true) || !is_real_folder(backup_set.path)) {
        error_msgbox("make_backup_of_database - could not open or create game backup folder");
        return false;
    }

    open_progress("Please wait, making backup of the database...");
    WORLD* world = database->world;
    const uint32_t since = full_backup || new_set || world == nullptr ? 0 : world->settings.last_backup_stamp;
    int32_t total = 0, copied = 0;
    uint32_t newest = 0;
    // The progress names the folders from the league's own folder on.
    const std::string league_path = without_trailing_slash(database->league_folder->path);
    const int32_t prefix = int32_t(league_path.rfind('/') + 1);
    std::string summary;
    if (copy_changed_files(database->league_folder, &backup_set, &total, &copied, since, &newest, prefix)) {
        summary = summary_of(total, copied);
        if (world)
            note_backup(*world, newest);
    } else if (new_set) {
        // A set begun by this run and left half copied would pass for a
        // backup later on.
        std::error_code ignored;
        std::filesystem::remove_all(without_trailing_slash(backup_set.path), ignored);
    }
    close_progress();
    if (!summary.empty())
        msgbox("Information", ("Successfully updated the database backup." + summary).c_str(),
               MESSAGE_BOX_BUTTONS_OK, nullptr, nullptr, auto_close_seconds);
    else
        error_msgbox(BACKUP_FAILED_TEXT);
    return !summary.empty();
}

bool restore_database_backup(const FOLDER* backup_set, const FOLDER* league_folder, const char* set_name,
                             const char* target_name)
{
    if (backup_set == nullptr || league_folder == nullptr)
        return false;
    // The league in memory would write its old state over the restored files
    // at its next save: it goes without saving and comes back from them.
    DATABASE* database = current_database;
    const bool reload = database && database->is_open && database->league_folder &&
                        database->league_folder->is_same(league_folder);
    if (reload)
        database->close_database();

    const int32_t prefix = int32_t(without_trailing_slash(backup_set->path).size()) + 1;
    open_progress("Please wait, restoring database...");
    int32_t total = 0, copied = 0;
    std::string summary;
    const bool copied_all = copy_all_files(backup_set, league_folder, &total, &copied, prefix);
    if (copied_all)
        summary = summary_of(total, copied);
    close_progress();
    if (!summary.empty()) {
        const std::string text = std::string("Successfully restored the backup set '") + (set_name ? set_name : "") +
                                 "' to '" + (target_name ? target_name : "") + "'." + summary;
        msgbox("Database Backup", text.c_str());
    } else {
        error_msgbox(BACKUP_FAILED_TEXT);
    }
    if (reload && !load_database(database, true))
        error_msgbox("restore_database_backup - the restored league could not be loaded", target_name);
    return copied_all;
}
