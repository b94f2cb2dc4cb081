#pragma once
// Listing the entries of one folder with a name filter. "." and ".." never
// come back; hidden entries (names starting with ".") only on request.

#include <cstdint>

#include "platform/folder.h"

// How a listing's filter text is matched against a name.
enum FOLDER_FILTER_MODE {
    FILTER_ENDS_WITH = 0,
    FILTER_ENDS_WITH_NOCASE = 1,
    FILTER_STARTS_WITH = 2,
    FILTER_STARTS_WITH_NOCASE = 3,
    FILTER_CONTAINS = 4,
    FILTER_CONTAINS_NOCASE = 5,
    FILTER_EQUALS = 6,
    FILTER_EQUALS_NOCASE = 7,
};

struct FOLDER_SEARCH_ENTRY {
    const FOLDER* folder = nullptr;
    char name[FOLDER_NAME_SIZE] = {};
    bool is_directory = false;
    bool is_hidden = false;  // hidden or system
    // The entry is a symbolic link; its other facts are those of the link's
    // target. Tree walks must not descend through a link to a folder.
    bool is_link = false;
    uint32_t permissions = 0;
    int64_t size = 0;
    int64_t write_time = 0;  // seconds since 1970-01-01 UTC
};

class FOLDER_SEARCH {
public:
    // Null when the folder cannot be listed. With an empty or null filter every
    // name passes; folders pass without the filter unless filter_folders is set.
    static FOLDER_SEARCH* begin(const FOLDER* folder, const char* filter,
                                bool include_hidden = false, int filter_mode = 0,
                                bool filter_folders = false);
    bool get_next(FOLDER_SEARCH_ENTRY* entry);
    // Closes the listing and frees the search; a null search is ignored.
    static void end(FOLDER_SEARCH* search);

    ~FOLDER_SEARCH();
    FOLDER_SEARCH(const FOLDER_SEARCH&) = delete;
    FOLDER_SEARCH& operator=(const FOLDER_SEARCH&) = delete;

private:
    FOLDER_SEARCH() = default;
    bool passes(const char* name, bool is_directory) const;

    const FOLDER* folder = nullptr;
    void* directory = nullptr;  // the open DIR stream
    char filter[FOLDER_PATH_SIZE] = {};
    bool include_hidden = false;
    int filter_mode = 0;
    bool filter_folders = false;
};

// Whether a name passes a filter text by a filter mode (an empty filter passes all).
bool folder_filter_matches(const char* name, const char* filter, int filter_mode);

struct FOLDER_ENTRY {
    char folder_path[FOLDER_PATH_SIZE];
    char name[FOLDER_NAME_SIZE];
    uint8_t is_directory;
    uint8_t is_hidden;
    uint8_t is_read_only;
    int64_t size;
    int64_t write_time;  // seconds since 1970-01-01 UTC
};

// Collects the file entries (with want_folders, only the folder entries) of a
// listing into a growing array that starts at first_size and grows by
// grow_step. Without the append flag the count starts at 0 and a former array
// is replaced. False when the folder cannot be listed or memory runs out (the
// entries gathered so far stay in the array).
bool get_folder_entries(int filter_mode, bool include_hidden, int32_t* count,
                        const FOLDER* folder, bool want_folders, bool append,
                        FOLDER_ENTRY** entries, const char* filter, int32_t first_size,
                        int32_t grow_step);
void free_folder_entries(FOLDER_ENTRY** entries);
