#pragma once
// Copying and deleting whole folder trees, behind the global progress dialog.
//
// Both walks look at every entry with lstat and never go through a symbolic
// link: a link inside a tree may point anywhere on the disk, so a copy skips
// links altogether and a deletion removes the link itself, never what it
// points to.

#include <cstdint>

#include "platform/folder.h"

// The global progress dialog belongs to the user interface, which registers
// these at start-up. Any of them may be null; without is_open the dialog
// counts as closed, so a copy shows nothing and cannot be cancelled.
struct PROGRESS_DIALOG_HOOKS {
    // The dialog is on the screen.
    bool (*is_open)() = nullptr;
    // Opens the dialog, or replaces its text when it is open already.
    void (*open)(const char* title, const char* text, int32_t steps, bool can_cancel) = nullptr;
    // The step text of the open dialog; maximum 0 leaves the bar alone.
    void (*set_text)(const char* text, int32_t maximum) = nullptr;
    // Pumps the window at most every 300 ms; true when Escape was pressed.
    bool (*cancelled)() = nullptr;
    // Advances the bar by one step.
    void (*step)() = nullptr;
    void (*close)() = nullptr;
    // Empties the hint texts under the bar.
    void (*clear_hints)() = nullptr;
    // The bar's position with the next hint, without pumping.
    void (*set_step)(int32_t position) = nullptr;
    // The bar's position when it lies within 0 and the maximum.
    void (*set_position)(int32_t position) = nullptr;
    // One further, never past the maximum.
    void (*advance)() = nullptr;
    // A negative maximum is ignored; the position comes down to a smaller one.
    void (*set_maximum)(int32_t maximum) = nullptr;
};
void set_progress_dialog_hooks(const PROGRESS_DIALOG_HOOKS& hooks);
const PROGRESS_DIALOG_HOOKS& registered_progress_dialog_hooks();

enum COPY_TREE_RESULT {
    COPY_TREE_DONE = 0,
    COPY_TREE_NOT_LISTED = 1,   // the source folder could not be listed
    COPY_TREE_FILE_FAILED = 2,  // a file could not be copied; the copy stops there
    COPY_TREE_CANCELLED = 3,    // Escape; what was copied so far stays
};

// Copies the source folder's files and sub folders into the target folder
// (hidden entries skipped), creating the target's sub folders. Without
// overwrite, files the target already has are left as they are. Copies are
// plain, writable files. Quiet shows no progress and cannot be cancelled.
int copy_tree(const FOLDER* source, const FOLDER* target, bool quiet, bool overwrite);

// Removes the parent's sub folder with everything in it (hidden entries
// too) and, unless quiet, tells the user how it went. True when no folder
// had to be left behind; a sub folder that does not exist is nothing to do.
bool delete_folder_tree(FOLDER parent, bool quiet, const char* sub_folder_name);

// The walk of delete_folder_tree; adds to the three counters.
void delete_folder_recursive(FOLDER parent, bool quiet, int32_t* deleted_files, int32_t* failed_files,
                             int32_t* failed_folders, const char* sub_folder_name);
