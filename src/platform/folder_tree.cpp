#include "platform/folder_tree.h"

#include <sys/stat.h>

#include <cstdio>
#include <cstring>

#include "platform/folder_search.h"
#include "platform/kelm_string.h"
#include "platform/log_file.h"
#include "platform/message_boxes.h"
#include "platform/progress_dialog.h"
#include "platform/sys/input.h"
#include "platform/sys/pump.h"

namespace {

PROGRESS_DIALOG_HOOKS progress_hooks;

constexpr uint32_t PROGRESS_REFRESH_MS = 500;
constexpr uint32_t PUMP_INTERVAL_MS = 300;

// What a folder entry is in itself: a link is neither a folder nor a file,
// whatever it points to.
enum ENTRY_KIND { ENTRY_MISSING, ENTRY_FOLDER, ENTRY_FILE, ENTRY_OTHER };

ENTRY_KIND entry_kind(const FOLDER* folder, const char* name)
{
    char path[FOLDER_PATH_SIZE];
    const char* separator = strcmp(folder->path, "/") == 0 ? "" : "/";
    int length = snprintf(path, sizeof path, "%s%s%s", folder->path, separator, name);
    struct stat info;
    if (length < 0 || length >= FOLDER_PATH_SIZE || lstat(path, &info) != 0)
        return ENTRY_MISSING;
    if (S_ISDIR(info.st_mode))
        return ENTRY_FOLDER;
    return S_ISREG(info.st_mode) ? ENTRY_FILE : ENTRY_OTHER;
}

bool progress_dialog_open()
{
    return progress_hooks.is_open != nullptr && progress_hooks.is_open();
}

// The target's sub folder, made when missing. Whatever else stands there
// under that name (a link above all) is not written through.
bool enter_target_sub_folder(FOLDER* target, const char* name)
{
    ENTRY_KIND kind = entry_kind(target, name);
    if (kind != ENTRY_MISSING && kind != ENTRY_FOLDER)
        return false;
    return target->enter_sub_folder(name, true);
}

void show_copy_progress(const FOLDER* source, int32_t copied)
{
    KELM_STRING text("Copying folder '");
    text.append(source->get_name());
    text.append("'");
    if (copied > 0) {
        text.append(" (");
        text.append_int(copied);
        text.append(" files done)");
    }
    text.append("...");
    if (progress_hooks.set_text != nullptr)
        progress_hooks.set_text(text.c_str(), 0);
}

void log_copy_summary(const FOLDER* source, const FOLDER* target, int32_t copied)
{
    KELM_STRING line(source->path);
    line.append(" -->> ");
    line.append(target->path);
    line.append(": Successfully copied ");
    line.append_int(copied);
    line.append(" files.");
    add_to_log_file("copy_tree", line.c_str(), true);
}

// One level of the copy; sub folders recurse. Each level logs its own line.
int copy_level(const FOLDER* source, const FOLDER* target, bool quiet, bool overwrite)
{
    FOLDER_SEARCH* search = FOLDER_SEARCH::begin(source, nullptr, false);
    if (search == nullptr) {
        log_copy_summary(source, target, 0);
        return COPY_TREE_NOT_LISTED;
    }
    int32_t copied = 0;
    bool refresh_due = true;
    uint32_t last_refresh = 0;
    FOLDER_SEARCH_ENTRY entry;
    while (search->get_next(&entry)) {
        ENTRY_KIND kind = entry_kind(source, entry.name);
        if (kind == ENTRY_FOLDER) {
            FOLDER sub_source(*source), sub_target(*target);
            refresh_due = true;
            if (!sub_source.enter_sub_folder(entry.name, false))
                continue;
            const ENTRY_KIND there = entry_kind(target, entry.name);
            int result = COPY_TREE_DONE;
            if (enter_target_sub_folder(&sub_target, entry.name)) {
                result = copy_level(&sub_source, &sub_target, quiet, overwrite);
            } else if (there == ENTRY_MISSING || there == ENTRY_FOLDER) {
                // A folder that could not be made or entered loses its whole
                // tree: that is a failed copy, not a skipped entry.
                const KELM_STRING line = KELM_STRING("Could not create folder ") + target->get_file_path(entry.name);
                add_to_log_file("copy_tree", line.c_str(), true);
                result = COPY_TREE_FILE_FAILED;
            }
            if (result != COPY_TREE_DONE) {
                FOLDER_SEARCH::end(search);
                return result;
            }
            continue;
        }
        // Links, pipes and devices are not copied: a link may lead out of the
        // tree and a pipe would block the copy.
        if (kind != ENTRY_FILE)
            continue;

        if (!quiet && (refresh_due || get_tick_count() - last_refresh > PROGRESS_REFRESH_MS)) {
            if (progress_dialog_open()) {
                if (progress_dialog_cancelled()) {
                    add_to_log_file("copy_tree", "User canceled operation");
                    FOLDER_SEARCH::end(search);
                    return COPY_TREE_CANCELLED;
                }
                show_copy_progress(source, copied);
            }
            refresh_due = false;
            last_refresh = get_tick_count();
        }
        if (!overwrite && target->file_exists(entry.name))
            continue;
        if (!source->copy_file(entry.name, target, entry.name)) {
            KELM_STRING line("Could not copy file ");
            line.append(source->get_file_path(entry.name));
            add_to_log_file("copy_tree", line.c_str(), true);
            FOLDER_SEARCH::end(search);
            return COPY_TREE_FILE_FAILED;
        }
        target->clear_file_attributes(entry.name);
        if (get_tick_count() - last_pump_tick > PUMP_INTERVAL_MS) {
            skip_next_wait = true;  // the copy goes on at once
            pump_messages();
        }
        ++copied;
    }
    FOLDER_SEARCH::end(search);
    log_copy_summary(source, target, copied);
    return COPY_TREE_DONE;
}

void show_deleting(const KELM_STRING& text)
{
    if (progress_hooks.open != nullptr)
        progress_hooks.open("Deleting", text.c_str(), 0, false);
}

}  // namespace

const PROGRESS_DIALOG_HOOKS& registered_progress_dialog_hooks()
{
    return progress_hooks;
}

void set_progress_dialog_hooks(const PROGRESS_DIALOG_HOOKS& hooks)
{
    progress_hooks = hooks;
}

int copy_tree(const FOLDER* source, const FOLDER* target, bool quiet, bool overwrite)
{
    if (source == nullptr || target == nullptr)
        return COPY_TREE_NOT_LISTED;
    // An Escape pressed before the copy began does not cancel it, and the
    // Escape that does is used up here.
    if (!quiet)
        last_key = -1;
    int result = copy_level(source, target, quiet, overwrite);
    if (result == COPY_TREE_CANCELLED)
        last_key = -1;
    return result;
}

void delete_folder_recursive(FOLDER parent, bool quiet, int32_t* deleted_files, int32_t* failed_files,
                             int32_t* failed_folders, const char* sub_folder_name)
{
    if (sub_folder_name == nullptr || deleted_files == nullptr || failed_files == nullptr ||
        failed_folders == nullptr)
        return;
    // A link by the name is not the folder: what it points to is never emptied.
    if (entry_kind(&parent, sub_folder_name) != ENTRY_FOLDER)
        return;
    FOLDER folder(parent);
    if (!folder.enter_sub_folder(sub_folder_name, false))
        return;
    KELM_STRING text("Please wait... deleting folder '");
    text.append(sub_folder_name);
    text.append("'");
    if (!quiet)
        show_deleting(text);

    if (FOLDER_SEARCH* search = FOLDER_SEARCH::begin(&folder, nullptr, true)) {
        FOLDER_SEARCH_ENTRY entry;
        while (search->get_next(&entry)) {
            ENTRY_KIND kind = entry_kind(&folder, entry.name);
            if (kind == ENTRY_MISSING)
                continue;
            if (kind == ENTRY_FOLDER) {
                delete_folder_recursive(folder, quiet, deleted_files, failed_files, failed_folders, entry.name);
                if (!quiet)
                    show_deleting(text);
            } else if (folder.delete_file(entry.name)) {
                ++*deleted_files;
            } else {
                ++*failed_files;
            }
        }
        FOLDER_SEARCH::end(search);
    }

    if (!folder.go_up())
        return;
    if (!folder.delete_sub_folder(sub_folder_name, false))
        ++*failed_folders;
}

bool delete_folder_tree(FOLDER parent, bool quiet, const char* sub_folder_name)
{
    int32_t deleted_files = 0, failed_files = 0, failed_folders = 0;
    delete_folder_recursive(parent, quiet, &deleted_files, &failed_files, &failed_folders, sub_folder_name);
    if (!quiet) {
        KELM_STRING text("Deleted ");
        text.append_int(deleted_files);
        text.append(" files.");
        if (failed_files > 0) {
            text.append(" ");
            text.append_int(failed_files);
            text.append(" files could not be deleted.");
        }
        if (failed_folders > 0) {
            text.append(" ");
            text.append_int(failed_folders);
            text.append(" folders could not be deleted.");
        }
        bool clean = failed_files == 0 && failed_folders == 0;
        msgbox(clean ? "Success" : "Attention", text.c_str());
    }
    return failed_folders == 0;
}
