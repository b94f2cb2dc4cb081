/*
 * Moves a damaged list file aside and keeps, in one list shared by the whole program, the paths of
 * those that could not be moved. A reader reports its result to list_file_read, which renames the
 * file or puts its path on hold; a saver asks list_file_may_be_written first and leaves a held
 * file alone. The holds are in memory only, so they end with the program or with a later read that
 * goes better.
 */
#include "ui/app/list_files.h"

#include <algorithm>
#include <string>
#include <vector>

#include "model/database/database_files.h"
#include "platform/folder.h"
#include "platform/kelm_string.h"
#include "platform/log_file.h"

namespace {

// The paths of damaged files that could not be moved aside. Few, and looked
// at only when a list is read or saved.
std::vector<std::string>& held_paths()
{
    static std::vector<std::string> paths;
    return paths;
}

std::string path_of(const FOLDER* folder, const char* name)
{
    return folder->get_file_path(name);
}

void release(const std::string& path)
{
    std::vector<std::string>& held = held_paths();
    held.erase(std::remove(held.begin(), held.end(), path), held.end());
}

}  // namespace

void list_file_read(const FOLDER* folder, const char* name, LIST_FILE_READ result, const char* log_name,
                    LIST_FILE_NOTICE notice)
{
    if (folder == nullptr || name == nullptr || name[0] == '\0')
        return;
    const std::string path = path_of(folder, name);
    // Asked before release, which erases the answer; it decides below whether a failed move is
    // news.
    const bool was_held = !list_file_may_be_written(folder, name);
    // The hold is dropped for any result and set again only when the move fails, so repeated
    // damage does not list a path twice.
    release(path);
    if (result != LIST_FILE_READ::DAMAGED)
        return;
    const KELM_STRING kept = unused_damaged_file_name(folder, name, true);
    if (!kept.is_empty() && folder->rename_file(name, folder, kept.c_str())) {
        folder->sync();
        if (notice == LIST_FILE_NOTICE::TELL_USER) {
            report_damaged_file(folder, name, kept.c_str(), log_name);
            return;
        }
        const std::string text = std::string(name) + " could not be read completely; it was kept as " +
                                 kept.c_str() + " in " + folder->path;
        add_to_log_file(log_name, text.c_str(), true);
        return;
    }
    // From here list_file_may_be_written answers false for this path.
    held_paths().push_back(path);
    // The same held file read again is the same damage.
    if (was_held)
        return;
    if (notice == LIST_FILE_NOTICE::TELL_USER) {
        report_damaged_file(folder, name, nullptr, log_name);
        return;
    }
    const std::string text = std::string(name) + " could not be read completely and could not be kept aside in " +
                             folder->path + "; it is not written over";
    add_to_log_file(log_name, text.c_str(), true);
}

bool list_file_may_be_written(const FOLDER* folder, const char* name)
{
    if (folder == nullptr || name == nullptr || name[0] == '\0')
        return false;
    const std::vector<std::string>& held = held_paths();
    return std::find(held.begin(), held.end(), path_of(folder, name)) == held.end();
}
