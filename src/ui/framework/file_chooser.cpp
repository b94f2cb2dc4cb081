#include "ui/framework/file_chooser.h"

#include <strings.h>

#include <cstdio>
#include <cstring>

#include "platform/folder_search.h"
#include "ui/wm/text_edit.h"

const char* const FILE_CHOOSER_TOO_MANY_TEXT =
    "This directory contains more than 1000 files. Only the first 1000 are displayed.";

namespace {

bool ends_with_nocase(const char* text, const char* ending)
{
    const size_t length = strlen(text);
    const size_t ending_length = strlen(ending);
    return length >= ending_length && strcasecmp(text + length - ending_length, ending) == 0;
}

bool is_listed_file(const char* name, uint8_t mode_flags, const char* required_name)
{
    if ((mode_flags & FILE_CHOOSER_PICTURES_ONLY) != 0 && !is_picture_name(name))
        return false;
    if ((mode_flags & FILE_CHOOSER_FIXED_NAME) != 0 && strcasecmp(name, required_name) != 0)
        return false;
    return true;
}

}  // namespace

bool is_picture_name(const char* name)
{
    if (name == nullptr || strlen(name) <= 4)
        return false;
    return ends_with_nocase(name, ".png") || ends_with_nocase(name, ".jpg") || ends_with_nocase(name, ".pcx");
}

void list_chooser_folder(const FOLDER* folder, const char* filter, uint8_t mode_flags, const char* required_name,
                         const char* file_name, FILE_CHOOSER_LISTING* listing)
{
    listing->entries.clear();
    listing->too_many = false;
    listing->selected_listed = false;
    listing->readable = true;
    if (required_name == nullptr)
        required_name = "";
    if (file_name == nullptr)
        file_name = "";
    const bool entries_selectable = (mode_flags & (FILE_CHOOSER_NAME_ENTRY | FILE_CHOOSER_FOLDER_ONLY)) == 0;
    // Folders in the first pass, files in the second, each in the order the
    // folder gives them.
    for (int pass = 0; pass < 2 && !listing->too_many; ++pass) {
        FOLDER_SEARCH* search = FOLDER_SEARCH::begin(folder, filter, false, FILTER_CONTAINS_NOCASE, true);
        if (search == nullptr) {
            listing->readable = false;
            return;
        }
        FOLDER_SEARCH_ENTRY found;
        while (search->get_next(&found)) {
            if (strcmp(found.name, ".") == 0 || strcmp(found.name, "..") == 0)
                continue;
            if (found.is_directory != (pass == 0))
                continue;
            if (pass == 1 && !is_listed_file(found.name, mode_flags, required_name))
                continue;
            if (static_cast<int32_t>(listing->entries.size()) >= FILE_CHOOSER_MAXIMUM_ROWS) {
                listing->too_many = true;
                break;
            }
            FILE_ENTRY entry;
            entry.name.set(found.name);
            entry.is_directory = found.is_directory;
            entry.size = found.size;
            entry.write_time = found.write_time;
            if (!found.is_directory && entries_selectable && strcmp(found.name, file_name) == 0) {
                entry.highlighted = true;
                listing->selected_listed = true;
            }
            listing->entries.push_back(entry);
        }
        FOLDER_SEARCH::end(search);
    }
}

KELM_STRING chooser_selected_file(const char* file_name, const char* required_name, uint8_t mode_flags)
{
    char result[FILE_CHOOSER_NAME_MAXIMUM + 1] = {};
    if ((mode_flags & FILE_CHOOSER_FOLDER_ONLY) != 0 || file_name == nullptr)
        return KELM_STRING(result);
    snprintf(result, sizeof result, "%s", file_name);
    if (required_name != nullptr && required_name[0] != '\0' && file_name[0] != '\0' &&
        !ends_with_nocase(file_name, required_name)) {
        const size_t used = strlen(result);
        snprintf(result + used, sizeof result - used, "%s", required_name);
    }
    return KELM_STRING(result);
}

KELM_STRING chooser_recent_key(const char* purpose)
{
    if (purpose == nullptr || purpose[0] == '\0')
        return KELM_STRING("RECENT_PATH");
    // Keys are at most CONFIG_KEY_SIZE bytes with the "_N" suffix.
    char key[CONFIG_KEY_SIZE - 2];
    snprintf(key, sizeof key, "%s_RECENT_PATH", purpose);
    return KELM_STRING(key);
}

bool get_recent_path(CONFIG_FILE* recent, const char* recent_key, KELM_STRING* path)
{
    char key[CONFIG_KEY_SIZE];
    snprintf(key, sizeof key, "%s_0", recent_key);
    char value[CONFIG_VALUE_SIZE] = {};
    if (!recent->get_value(key, value) || value[0] == '\0')
        return false;
    path->set(value);
    return true;
}

bool remember_recent_path(CONFIG_FILE* recent, const char* recent_key, const char* path)
{
    if (recent == nullptr || recent_key == nullptr || path == nullptr || path[0] == '\0')
        return false;
    char values[FILE_CHOOSER_RECENT_COUNT][CONFIG_VALUE_SIZE] = {};
    int32_t stop = FILE_CHOOSER_RECENT_COUNT - 1;  // all five differ: the last is dropped
    for (int32_t i = 0; i < FILE_CHOOSER_RECENT_COUNT; ++i) {
        char key[CONFIG_KEY_SIZE];
        snprintf(key, sizeof key, "%s_%d", recent_key, static_cast<int>(i));
        if (!recent->get_value(key, values[i]) || strcasecmp(values[i], path) == 0) {
            stop = i;
            break;
        }
    }
    bool written = true;
    for (int32_t i = stop; i > 0; --i) {
        char key[CONFIG_KEY_SIZE];
        snprintf(key, sizeof key, "%s_%d", recent_key, static_cast<int>(i));
        written = recent->set_value(key, values[i - 1]) && written;
    }
    char key[CONFIG_KEY_SIZE];
    snprintf(key, sizeof key, "%s_0", recent_key);
    return recent->set_value(key, path) && written;
}

std::vector<KELM_STRING> read_favourite_paths(CONFIG_FILE* favourites)
{
    std::vector<KELM_STRING> paths;
    if (favourites == nullptr)
        return paths;
    for (int32_t i = 0; i < FILE_CHOOSER_FAVOURITE_COUNT; ++i) {
        char key[CONFIG_KEY_SIZE];
        snprintf(key, sizeof key, "path_%d", static_cast<int>(i));
        char value[CONFIG_VALUE_SIZE] = {};
        if (favourites->get_value(key, value) && value[0] != '\0')
            paths.emplace_back(value);
    }
    return paths;
}

bool remember_favourite_path(CONFIG_FILE* favourites, const char* path)
{
    if (favourites == nullptr || path == nullptr || path[0] == '\0')
        return false;
    std::vector<KELM_STRING> paths = read_favourite_paths(favourites);
    for (const KELM_STRING& known : paths)
        if (strcasecmp(known.c_str(), path) == 0)
            return true;
    bool written = favourites->set_value("path_0", path);
    for (int32_t i = 1; i < FILE_CHOOSER_FAVOURITE_COUNT && i - 1 < static_cast<int32_t>(paths.size()); ++i) {
        char key[CONFIG_KEY_SIZE];
        snprintf(key, sizeof key, "path_%d", static_cast<int>(i));
        written = favourites->set_value(key, paths[static_cast<size_t>(i - 1)].c_str()) && written;
    }
    return written;
}

const char* FILE_CHOOSER_HISTORY::previous()
{
    if (paths.empty())
        return nullptr;
    const auto count = static_cast<int32_t>(paths.size());
    index = (index - 1 + count) % count;
    if (index < 0)
        index += count;
    return paths[static_cast<size_t>(index)].c_str();
}

const char* FILE_CHOOSER_HISTORY::next()
{
    if (paths.empty())
        return nullptr;
    const auto count = static_cast<int32_t>(paths.size());
    index = (index + 1) % count;
    if (index < 0)
        index += count;
    return paths[static_cast<size_t>(index)].c_str();
}

bool FILE_CHOOSER_CLICKS::click(int32_t row, uint32_t ticks)
{
    const bool twice = clicked_once && row == last_clicked && ticks - click_ticks < FILE_CHOOSER_DOUBLE_CLICK_TICKS;
    last_clicked = row;
    click_ticks = ticks;
    clicked_once = !twice;
    return twice;
}

bool is_new_folder_name(const char* name)
{
    if (name == nullptr || name[0] == '\0' || strcmp(name, ".") == 0 || strcmp(name, "..") == 0)
        return false;
    if (strlen(name) > FILE_CHOOSER_NAME_MAXIMUM)
        return false;
    for (const char* c = name; *c != '\0'; ++c)
        if (*c == '/' || *c == '\\' || !is_file_name_char(static_cast<uint8_t>(*c)))
            return false;
    return true;
}

int32_t create_chooser_folder(FOLDER* folder, const char* name)
{
    if (folder == nullptr || !is_new_folder_name(name))
        return NEW_FOLDER_FAILED;
    FOLDER attempt(*folder);
    if (attempt.enter_sub_folder(name, false))
        return NEW_FOLDER_EXISTS;
    if (!attempt.enter_sub_folder(name, true))
        return NEW_FOLDER_FAILED;
    folder->copy_path(&attempt);
    return NEW_FOLDER_CREATED;
}
