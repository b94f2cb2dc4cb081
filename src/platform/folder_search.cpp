/*
 * Lists one directory through a readdir stream, one entry per get_next call, and offers a second
 * form that gathers the entries in an array grown with realloc. Opening a search copies the filter
 * text; each step then tests the name first and asks the disk second, and ending the search closes
 * the stream. A search keeps the pointer to the FOLDER it was given and reads its path for each
 * entry, so that FOLDER must stay alive and unchanged until the end. Entries come in readdir's
 * order, which is not sorted.
 */
#include "platform/folder_search.h"

#include <dirent.h>
#include <sys/stat.h>

#include <cstdlib>
#include <cstring>
#include <strings.h>

namespace {

bool ends_with(const char* name, const char* filter, bool ignore_case)
{
    size_t name_length = strlen(name), filter_length = strlen(filter);
    // Without this test the unsigned subtraction below would wrap for a filter longer than the
    // name, and the tail would point outside the string.
    if (filter_length > name_length)
        return false;
    const char* tail = name + name_length - filter_length;
    return ignore_case ? strcasecmp(tail, filter) == 0 : strcmp(tail, filter) == 0;
}

bool starts_with(const char* name, const char* filter, bool ignore_case)
{
    // A name shorter than the filter needs no test of its own: the comparison stops at the name's
    // terminator and reports a difference.
    size_t filter_length = strlen(filter);
    return ignore_case ? strncasecmp(name, filter, filter_length) == 0 : strncmp(name, filter, filter_length) == 0;
}

bool contains(const char* name, const char* filter, bool ignore_case)
{
    return ignore_case ? strcasestr(name, filter) != nullptr : strstr(name, filter) != nullptr;
}

}  // namespace

bool folder_filter_matches(const char* name, const char* filter, int filter_mode)
{
    if (filter == nullptr || filter[0] == '\0')
        return true;
    switch (filter_mode) {
    case FILTER_ENDS_WITH_NOCASE: return ends_with(name, filter, true);
    case FILTER_STARTS_WITH: return starts_with(name, filter, false);
    case FILTER_STARTS_WITH_NOCASE: return starts_with(name, filter, true);
    case FILTER_CONTAINS: return contains(name, filter, false);
    case FILTER_CONTAINS_NOCASE: return contains(name, filter, true);
    case FILTER_EQUALS: return strcmp(name, filter) == 0;
    case FILTER_EQUALS_NOCASE: return strcasecmp(name, filter) == 0;
    // FILTER_ENDS_WITH and every unknown mode arrive here, so mode 99 matches just as mode 0 does.
    default: return ends_with(name, filter, false);
    }
}

FOLDER_SEARCH* FOLDER_SEARCH::begin(const FOLDER* folder, const char* filter, bool include_hidden,
                                    int filter_mode, bool filter_folders)
{
    if (folder == nullptr)
        return nullptr;
    DIR* directory = opendir(folder->path);
    if (directory == nullptr)
        return nullptr;
    FOLDER_SEARCH* search = new FOLDER_SEARCH;
    search->folder = folder;
    search->directory = directory;
    // The copy lets the caller's text go away after begin. A null filter becomes an empty one,
    // which passes every name.
    snprintf(search->filter, sizeof search->filter, "%s", filter != nullptr ? filter : "");
    search->include_hidden = include_hidden;
    search->filter_mode = filter_mode;
    search->filter_folders = filter_folders;
    return search;
}

bool FOLDER_SEARCH::passes(const char* name, bool is_directory) const
{
    if (is_directory && !filter_folders)
        return true;
    return folder_filter_matches(name, filter, filter_mode);
}

bool FOLDER_SEARCH::get_next(FOLDER_SEARCH_ENTRY* entry)
{
    if (directory == nullptr || entry == nullptr)
        return false;
    while (const struct dirent* found = readdir(static_cast<DIR*>(directory))) {
        const char* name = found->d_name;
        // A name of 256 bytes or more would not fit the entry's name buffer with its terminator,
        // so it is skipped rather than cut.
        if (strcmp(name, ".") == 0 || strcmp(name, "..") == 0 || strlen(name) >= FOLDER_NAME_SIZE)
            continue;
        bool hidden = name[0] == '.';
        if (hidden && !include_hidden)
            continue;
        // A name the filter turns away is looked at on disk only when it may
        // be a folder that passes unfiltered: a search in a folder of many
        // files then costs one look per file it finds, not per file there.
        if (!folder_filter_matches(name, filter, filter_mode) && (filter_folders || found->d_type == DT_REG))
            continue;
        // What gets here matched the filter or is not known to be a regular file: a link or an
        // entry of unknown type may still prove to be a folder, which only the stat calls below
        // can tell.
        char path[FOLDER_PATH_SIZE];
        // The root is the one path that ends in "/", so a plain join would give "//etc" instead of
        // "/etc".
        const char* separator = strcmp(folder->path, "/") == 0 ? "" : "/";
        int length = snprintf(path, sizeof path, "%s%s%s", folder->path, separator, name);
        // A path that was cut short could name a different entry, so it must not reach lstat.
        if (length < 0 || length >= FOLDER_PATH_SIZE)
            continue;
        struct stat link_status, status;
        // An entry deleted since readdir returned it ends up here and is left out.
        if (lstat(path, &link_status) != 0)
            continue;
        bool is_link = S_ISLNK(link_status.st_mode);
        // A dangling link is reported as what it is: a link.
        if (!is_link || stat(path, &status) != 0)
            status = link_status;
        bool is_directory = S_ISDIR(status.st_mode);
        // The type is certain only now. With the filter "txt", a link "notes" to a file gets past
        // the first test because of its type and is turned away here.
        if (!passes(name, is_directory))
            continue;
        entry->folder = folder;
        snprintf(entry->name, sizeof entry->name, "%s", name);
        entry->is_directory = is_directory;
        entry->is_hidden = hidden;
        entry->is_link = is_link;
        // Reading is reported for every entry. Writing follows the owner's mode bit, not whether
        // this process could really write.
        entry->permissions = FOLDER_PERMISSION_READ | ((status.st_mode & S_IWUSR) ? FOLDER_PERMISSION_WRITE : 0);
        entry->size = status.st_size;
        entry->write_time = status.st_mtime;
        return true;
    }
    return false;
}

void FOLDER_SEARCH::end(FOLDER_SEARCH* search)
{
    delete search;
}

FOLDER_SEARCH::~FOLDER_SEARCH()
{
    if (directory != nullptr)
        closedir(static_cast<DIR*>(directory));
}

bool get_folder_entries(int filter_mode, bool include_hidden, int32_t* count, const FOLDER* folder,
                        bool want_folders, bool append, FOLDER_ENTRY** entries, const char* filter,
                        int32_t first_size, int32_t grow_step)
{
    if (count == nullptr || entries == nullptr)
        return false;
    if (first_size < 1)
        first_size = 1;
    if (grow_step < 1)
        grow_step = 1;
    // Appending needs an existing array and a count that is not negative; otherwise the count
    // restarts at 0 and realloc reuses the old block. The array must therefore be null or come
    // from malloc or realloc.
    if (!append || *entries == nullptr || *count < 0)
        *count = 0;
    // The capacity of an array being appended to is not known: it is taken
    // to be full, so the first new entry grows it.
    int32_t capacity = *count;
    if (*count == 0) {
        FOLDER_ENTRY* fresh = static_cast<FOLDER_ENTRY*>(realloc(*entries, sizeof(FOLDER_ENTRY) * first_size));
        if (fresh == nullptr)
            return false;
        *entries = fresh;
        capacity = first_size;
    }

    // Passing want_folders as filter_folders applies the filter to folders just when folders are
    // wanted. Otherwise folders arrive unfiltered and the type test in the loop drops them.
    FOLDER_SEARCH* search = FOLDER_SEARCH::begin(folder, filter, include_hidden, filter_mode, want_folders);
    // The array may already be allocated at this point, so the caller has to free it after a false
    // result too.
    if (search == nullptr)
        return false;
    bool complete = true;
    FOLDER_SEARCH_ENTRY found;
    while (search->get_next(&found)) {
        if (found.is_directory != want_folders)
            continue;
        if (*count >= capacity) {
            // Tested before the addition, because a signed overflow would be undefined.
            if (capacity > INT32_MAX - grow_step) {
                complete = false;
                break;
            }
            int32_t grown = capacity + grow_step;
            // The result goes to a second pointer first: when realloc fails, the old array with
            // its entries is still valid and still belongs to the caller.
            FOLDER_ENTRY* larger = static_cast<FOLDER_ENTRY*>(realloc(*entries, sizeof(FOLDER_ENTRY) * grown));
            if (larger == nullptr) {
                complete = false;
                break;
            }
            *entries = larger;
            capacity = grown;
        }
        FOLDER_ENTRY& entry = (*entries)[*count];
        memset(&entry, 0, sizeof entry);
        snprintf(entry.folder_path, sizeof entry.folder_path, "%s", folder->path);
        snprintf(entry.name, sizeof entry.name, "%s", found.name);
        entry.is_directory = found.is_directory;
        entry.is_hidden = found.is_hidden;
        entry.is_read_only = (found.permissions & FOLDER_PERMISSION_WRITE) == 0;
        entry.size = found.size;
        entry.write_time = found.write_time;
        ++*count;
    }
    FOLDER_SEARCH::end(search);
    return complete;
}

void free_folder_entries(FOLDER_ENTRY** entries)
{
    if (entries == nullptr)
        return;
    // Setting the pointer to null afterwards makes a second call harmless, since free ignores
    // null.
    free(*entries);
    *entries = nullptr;
}
