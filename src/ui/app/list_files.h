#pragma once
// The lists the program keeps in one file each and reads whole (the
// bookmarks and the recent pages of a league, usage.dat, a table's saved
// views and filters). A file that does not read whole is the only copy of
// what lies past the damage: it is moved aside before anything may write the
// list again, and while it cannot be moved it is never written over.

class FOLDER;

enum class LIST_FILE_READ {
    MISSING,  // no file: nothing to keep
    WHOLE,    // every record read
    DAMAGED,  // read up to the damage, or not at all
};

// Whether the user hears of a damaged file, or only the log does.
enum class LIST_FILE_NOTICE {
    LOG_ONLY,
    TELL_USER,  // one warning box a damage, saying where the file was kept
};

// Tells what reading the folder's file gave. DAMAGED moves the file aside
// ("<name>.damaged", else that name with the time) and logs under log_name
// where it went; when it cannot be moved, the file is held. A file already
// held is not reported again. WHOLE and MISSING release a hold.
void list_file_read(const FOLDER* folder, const char* name, LIST_FILE_READ result, const char* log_name,
                    LIST_FILE_NOTICE notice = LIST_FILE_NOTICE::LOG_ONLY);
// False while the folder's file is held: a save then leaves it as it is.
bool list_file_may_be_written(const FOLDER* folder, const char* name);
