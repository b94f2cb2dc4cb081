/*
 * Splits path texts at their last separator, walks a folder along a relative path, and deletes
 * files by name prefix. The splitting functions share one separator search, so they agree on where
 * the file part begins. Both folder part functions return static buffers, each its own, so a call
 * to one leaves the other's result intact. Folder moves and deletions go through the FOLDER passed
 * in.
 */
#include "platform/path_parts.h"

#include <strings.h>

#include <cstring>

#include "platform/folder.h"
#include "platform/folder_search.h"

namespace {

const char* last_separator(const char* path)
{
    // The separator further right wins: "mixed\dir/name" splits at the slash, giving "mixed\dir"
    // and "name".
    const char* slash = std::strrchr(path, '/');
    const char* backslash = std::strrchr(path, '\\');
    return slash > backslash ? slash : backslash;
}

}  // namespace

const char* get_path_folder_part(const char* path)
{
    static char folder_part[FOLDER_PATH_SIZE];
    folder_part[0] = '\0';
    if (path == nullptr)
        return folder_part;
    const char* separator = last_separator(path);
    if (separator == nullptr)
        return folder_part;
    size_t n = size_t(separator - path);
    // An overlong folder part is cut to leave room for the terminator.
    if (n >= sizeof folder_part)
        n = sizeof folder_part - 1;
    std::memcpy(folder_part, path, n);
    folder_part[n] = '\0';
    return folder_part;
}

const char* path_folder_part(const char* path)
{
    if (path == nullptr)
        return nullptr;
    static char folder_part[FOLDER_PATH_SIZE];
    folder_part[0] = '\0';
    const char* separator = last_separator(path);
    if (separator == nullptr)
        return folder_part;
    // The + 1 keeps the separator: "styles/site.css" has it at index 6, so 7 characters are
    // copied.
    size_t n = size_t(separator - path) + 1;
    if (n >= sizeof folder_part)
        n = sizeof folder_part - 1;
    std::memcpy(folder_part, path, n);
    folder_part[n] = '\0';
    return folder_part;
}

bool folder_enter_relative_path(FOLDER* folder, const char* relative_path)
{
    if (folder == nullptr || relative_path == nullptr)
        return false;
    const char* p = relative_path;
    if (*p == '/' || *p == '\\')
        ++p;
    bool all_done = true;
    while (*p) {
        const char* end = p;
        while (*end && *end != '/' && *end != '\\')
            ++end;
        const size_t length = size_t(end - p);
        // Doubled or trailing separators give empty pieces, which are skipped and do not count as
        // failures.
        if (length > 0) {
            char name[256];
            if (length >= sizeof name) {
                all_done = false;
            } else {
                std::memcpy(name, p, length);
                name[length] = '\0';
                // The move runs before its result is merged, so an earlier failure cannot
                // short-circuit it.
                const bool moved = std::strcmp(name, "..") == 0 ? folder->go_up() : folder->enter_sub_folder(name, false);
                all_done = all_done && moved;
            }
        }
        // The terminator is not stepped over, or the loop would read past the text.
        p = *end ? end + 1 : end;
    }
    return all_done;
}

const char* get_path_file_part(const char* path)
{
    if (path == nullptr)
        return "";
    const char* separator = last_separator(path);
    return separator != nullptr ? separator + 1 : path;
}

void get_file_title(const char* path, KELM_STRING* out)
{
    if (out == nullptr)
        return;
    out->set(get_path_file_part(path));
    // Searching only the file part keeps a dot in a folder name from counting: "folder.d/noext"
    // gives "noext".
    int32_t dot = out->find_last(".");
    if (dot >= 0)
        out->text[dot] = '\0';
}

bool delete_files_with_prefix(const FOLDER* folder, const char* prefix)
{
    if (folder == nullptr || prefix == nullptr)
        return false;
    FOLDER_SEARCH* search = FOLDER_SEARCH::begin(folder, nullptr);
    if (search == nullptr)
        return false;
    // An empty prefix has length 0 and so matches every name.
    size_t prefix_length = std::strlen(prefix);
    bool all_deleted = true;
    FOLDER_SEARCH_ENTRY entry;
    while (search->get_next(&entry)) {
        // A link to a folder reports the folder's facts; deleting it would
        // only remove the link, but it is no file of ours either.
        if (entry.is_directory || entry.is_hidden || strncasecmp(entry.name, prefix, prefix_length) != 0)
            continue;
        if (!folder->delete_file(entry.name))
            all_deleted = false;
    }
    FOLDER_SEARCH::end(search);
    return all_deleted;
}
