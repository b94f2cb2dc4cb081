/*
 * Works on paths, folder contents and addresses on top of FOLDER and FOLDER_SEARCH. Deleting,
 * renaming and picking a picture first copy the matching names into a vector and then act on it,
 * while the two next-name functions sort the entries they get and step one past the current name.
 * An address from a league file is checked by is_allowed_league_address, which resolves a path to
 * a real file inside a report folder, before open_url_in_browser hands it to a browser. The
 * browser settings and the list of started processes are shared state that lasts between calls.
 */
#include "platform/file_helpers.h"

#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <strings.h>
#include <vector>

#include "platform/calendar_date.h"
#include "platform/debug_stream.h"
#include "platform/folder.h"
#include "platform/folder_search.h"
#include "platform/game_random.h"
#include "platform/ptrarray.h"
#include "platform/sys/window.h"

// POSIX leaves this declaration to the program. start_chosen_browser passes it on, so the browser
// runs with the game's own environment.
extern char** environ;

KELM_STRING my_browser_exe("");
KELM_STRING my_browser_cmd("");

namespace {

bool is_separator(char c)
{
    return c == '/' || c == '\\';
}

// Applies a relative path of '/' or '\' separated steps; ".." goes up. Stops
// at the first step that fails.
bool enter_relative_path(FOLDER* folder, const std::string& path)
{
    // Empty steps are skipped, so "sub//deeper" equals "sub/deeper", and a leading separator does
    // not go to the root: the walk still starts where the folder stands. Steps made before a
    // failing one are not undone.
    size_t at = 0;
    while (at < path.size()) {
        size_t end = at;
        while (end < path.size() && !is_separator(path[end]))
            ++end;
        std::string step = path.substr(at, end - at);
        // Past the last step this is size + 1, which also ends the loop.
        at = end + 1;
        if (step.empty() || step == ".")
            continue;
        bool stepped = step == ".." ? folder->go_up() : folder->enter_sub_folder(step.c_str(), false);
        if (!stepped)
            return false;
    }
    return true;
}

size_t find_separator(const std::string& text, size_t from)
{
    for (size_t i = from; i < text.size(); ++i) {
        if (is_separator(text[i]))
            return i;
    }
    return std::string::npos;
}

// "/.../.../" at the position, with either separator.
bool is_double_ellipsis(const std::string& text, size_t i)
{
    // The pattern is nine characters long, so the length test comes first and keeps text[i + 8]
    // and both compares inside the string.
    return i + 8 < text.size() && is_separator(text[i]) && text.compare(i + 1, 3, "...") == 0 &&
           is_separator(text[i + 4]) && text.compare(i + 5, 3, "...") == 0 && is_separator(text[i + 8]);
}

// The result points into the given name and lives no longer than it. "game.tar.gz" gives "gz",
// while "file." and "file" both give "".
const char* extension_of(const char* name)
{
    const char* dot = strrchr(name, '.');
    return dot != nullptr ? dot + 1 : "";
}

// The names of the folder's visible files (links to files included) that
// pass the filter; gathered first, so renaming or deleting them cannot upset
// the listing.
bool list_file_names(const FOLDER* folder, const char* filter, int filter_mode, std::vector<std::string>* names)
{
    // A null search means the folder could not be listed. The callers take that as nothing to do
    // rather than as a failure.
    FOLDER_SEARCH* search = FOLDER_SEARCH::begin(folder, filter, false, filter_mode, true);
    if (search == nullptr)
        return false;
    FOLDER_SEARCH_ENTRY entry;
    while (search->get_next(&entry)) {
        if (!entry.is_directory)
            names->emplace_back(entry.name);
    }
    // Each search that began must be ended here. The names were copied as strings, so they outlast
    // it.
    FOLDER_SEARCH::end(search);
    return true;
}

// Browsers started and not yet reaped.
std::vector<pid_t>& started_browsers()
{
    static std::vector<pid_t> browsers;
    return browsers;
}

// A child that has ended stays in the process table until it is waited for. WNOHANG keeps this
// from blocking the game: 0 means still running, so the entry stays, while the pid (ended) or -1
// (nothing to wait for) removes it.
void reap_finished_browsers()
{
    std::vector<pid_t>& browsers = started_browsers();
    // After an erase the next pid slides into place i, so i moves on only when the entry is kept.
    for (size_t i = 0; i < browsers.size();) {
        int status = 0;
        if (waitpid(browsers[i], &status, WNOHANG) != 0)
            browsers.erase(browsers.begin() + static_cast<std::ptrdiff_t>(i));
        else
            ++i;
    }
}

// my_browser_exe, the words of my_browser_cmd, then the address as one argument.
void start_chosen_browser(const std::string& address)
{
    std::vector<std::string> words{my_browser_exe.c_str()};
    const char* command = my_browser_cmd.c_str();
    // Skips blanks, then takes the run up to the next blank: "  -a\t-b " gives "-a" and "-b". The
    // length is 0 only when trailing blanks lead to the end of the text.
    while (*command != '\0') {
        size_t blanks = strspn(command, " \t");
        command += blanks;
        size_t length = strcspn(command, " \t");
        if (length > 0)
            words.emplace_back(command, length);
        command += length;
    }
    words.push_back(address);
    // The pointers lead into the strings of words, so they are taken after the last push_back; a
    // growing vector moves its strings and would leave them dangling.
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    // The argument list of a new process must end with a null pointer.
    argv.push_back(nullptr);
    pid_t pid = 0;
    // No shell takes part, so quotes, semicolons and the like in the address stay plain text. The
    // call returns 0 or an error number, and it does not wait for the browser; the pid is kept for
    // reap_finished_browsers.
    if (posix_spawnp(&pid, my_browser_exe.c_str(), nullptr, nullptr, argv.data(), environ) == 0)
        started_browsers().push_back(pid);
    else
        platform_debug_printf(DEBUG_PLATFORM, "Unable to start %s\n", my_browser_exe.c_str());
}

// A text shorter than the prefix does not match, because the compare meets its terminating NUL
// first.
bool starts_without_case(const std::string& text, const char* prefix)
{
    return strncasecmp(text.c_str(), prefix, strlen(prefix)) == 0;
}

// -1 marks a character that is no hex digit, which lets file_address_path tell a bad escape from
// the digit 0.
int hex_value(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// The path a "file://" address names ("%XX" decoded); false for another
// host, a bad escape or a NUL.
bool file_address_path(const std::string& address, std::string* path)
{
    std::string rest = address.substr(strlen("file://"));
    if (rest.empty() || rest[0] != '/')
        return false;
    path->clear();
    for (size_t i = 0; i < rest.size(); ++i) {
        if (rest[i] != '%') {
            *path += rest[i];
            continue;
        }
        // Both digits must lie inside the text, so an escape cut off at the end, such as "%4",
        // counts as bad. "%41" gives 4 * 16 + 1 = 65, the letter A.
        int high = i + 2 < rest.size() ? hex_value(rest[i + 1]) : -1;
        int low = i + 2 < rest.size() ? hex_value(rest[i + 2]) : -1;
        // A decoded NUL would end the path early once it is used as a C string, so that a
        // different file would be checked than the one named.
        if (high < 0 || low < 0 || (high == 0 && low == 0))
            return false;
        *path += static_cast<char>(high * 16 + low);
        // Steps over the two digits; the loop itself steps over the '%'.
        i += 2;
    }
    return true;
}

// Whether the existing file the path names, links followed, lies inside one
// of the folders.
bool is_file_inside(const std::string& path, const FOLDER* const* folders, int32_t count)
{
    // Resolving the path removes "..", and follows links, before any comparison, so neither can
    // make an outside file look like an inside one. It fails for a missing file. The result is
    // allocated and must be freed.
    char* real_file = realpath(path.c_str(), nullptr);
    if (real_file == nullptr)
        return false;
    struct stat info;
    bool inside = false;
    // A folder is refused even when it is one of the given ones; only regular files pass.
    if (stat(real_file, &info) == 0 && S_ISREG(info.st_mode)) {
        for (int32_t i = 0; i < count && !inside; ++i) {
            char* real_folder = folders && folders[i] ? realpath(folders[i]->path, nullptr) : nullptr;
            if (real_folder != nullptr) {
                size_t n = strlen(real_folder);
                // The match must end at a separator: "/x/html" holds "/x/html/a" but not
                // "/x/html2/a". A resolved folder has no trailing '/', except the root, which is
                // the one-character case. Reading real_file[n] is in range because the first n
                // characters have just compared equal.
                inside = strncmp(real_file, real_folder, n) == 0 &&
                         (real_file[n] == '/' || (n == 1 && real_folder[0] == '/'));
            }
            free(real_folder);
        }
    }
    free(real_file);
    return inside;
}

}  // namespace

// Any output may be null and is then left out. The name keeps its extension:
// "sub\deeper/game.tar.gz" moves the folder by "sub" and "deeper" and gives "game.tar.gz" and
// "gz". The result of the walk is not reported, and a null path counts as an empty one, which
// leaves the folder where it is.
bool split_path(const char* path, FOLDER* folder, KELM_STRING* name, KELM_STRING* extension)
{
    std::string text = path != nullptr ? path : "";
    size_t last = text.find_last_of("/\\");
    std::string file = last == std::string::npos ? text : text.substr(last + 1);
    if (folder != nullptr && last != std::string::npos)
        enter_relative_path(folder, text.substr(0, last + 1));
    if (name != nullptr)
        name->set(file.c_str());
    // The extension is the file name's: a dot in a folder name is no extension.
    if (extension != nullptr)
        extension->set(extension_of(file.c_str()));
    return true;
}

// Changes the text in place, one byte for one byte, so the length stays the same. A null text ends
// the loop at once.
int32_t make_valid_file_name(KELM_STRING* name, bool replace_blanks)
{
    if (name == nullptr)
        return 0;
    static const char invalid[] = "\"'/\\:*?<>|&,\r\n\t";
    for (char* c = name->text; c != nullptr && *c != '\0'; ++c) {
        if (strchr(invalid, *c) != nullptr || (replace_blanks && *c == ' '))
            *c = '_';
    }
    return name->length();
}

// Replaces one folder per round and stops as soon as the text fits. With 38 characters and a limit
// of 30, "/home/alice/documents/leagues/file.txt" first becomes
// "/home/.../documents/leagues/file.txt" (36), then "/home/.../leagues/file.txt" (26). The result
// can stay longer than the limit when no inner folder is left.
KELM_STRING shorten_path(const char* path, int16_t maximum_length)
{
    std::string text = path != nullptr ? path : "";
    size_t position = 0;
    // A negative limit is raised to 0 before the cast; as a size_t it would be huge and nothing
    // would be shortened. Round 0 only moves the position, so at most nine folders are replaced.
    for (int round = 0; round < 10 && text.size() > static_cast<size_t>(std::max<int16_t>(maximum_length, 0));
         ++round) {
        size_t first = find_separator(text, position);
        if (first == std::string::npos)
            break;
        size_t second = find_separator(text, first + 1);
        // One separator left means that only the file name follows it, and that is kept. The text
        // no longer changes, so the remaining rounds do nothing.
        if (second == std::string::npos)
            continue;
        if (round == 0) {
            // The start and the first folder stay whole.
            position = second;
            continue;
        }
        text.replace(first + 1, second - first - 1, "...");
        size_t after = first + 4;  // the separator after the "..."
        // Neighbouring "..." parts are merged into one. After an erase i stays, because the
        // shortened text may match again at the same place.
        for (size_t i = 0; i < text.size();) {
            if (!is_double_ellipsis(text, i)) {
                ++i;
                continue;
            }
            text.erase(i + 4, 4);
            // Text removed before the resume point shifts it left by the same four characters;
            // otherwise the next round would start too far right and pass over a folder.
            if (i + 4 < after)
                after -= 4;
        }
        position = after;
    }
    return KELM_STRING(text.c_str());
}

// The date is cleared before the other checks, so a failure after that leaves no earlier date
// behind.
bool get_file_date(const char* name, CALENDAR_DATE* date, const FOLDER* folder)
{
    if (date == nullptr)
        return false;
    *date = CALENDAR_DATE();
    FOLDER_FILE_INFO info;
    if (name == nullptr || name[0] == '\0' || folder == nullptr || !folder->get_file_info(name, &info))
        return false;
    time_t seconds = static_cast<time_t>(info.write_time);
    struct tm local;
    if (localtime_r(&seconds, &local) == nullptr)
        return false;
    // struct tm counts months from 0 and years from 1900: March 2021 is stored as 2 and 121. The
    // order here is month, year, day.
    date->set_date_time(local.tm_mon + 1, local.tm_year + 1900, local.tm_mday, local.tm_hour, local.tm_min,
                        local.tm_sec);
    return true;
}

// Unlike get_file_date, a failure here leaves the output as it was; the same holds for
// get_file_time.
bool get_file_size(const char* name, const FOLDER* folder, uint32_t* size)
{
    FOLDER_FILE_INFO info;
    if (size == nullptr || folder == nullptr || !folder->get_file_info(name, &info))
        return false;
    *size = info.size;
    return true;
}

bool get_file_time(const char* name, const FOLDER* folder, uint32_t* seconds)
{
    FOLDER_FILE_INFO info;
    if (seconds == nullptr || folder == nullptr || !folder->get_file_info(name, &info))
        return false;
    *seconds = static_cast<uint32_t>(info.write_time);
    return true;
}

bool saved_game_folder_exists(const char* saved_game_name)
{
    if (saved_game_name == nullptr || saved_game_name[0] == '\0')
        return false;
    FOLDER folder;
    if (!folder.set_path("$SAVEDGAMES"))
        return false;
    std::string name = saved_game_name;
    if (strcasestr(saved_game_name, ".lg") == nullptr)
        name += ".lg";
    // The exact spelling is tried first, so a folder stored as "League.LG" is found under that
    // name too.
    if (folder.enter_sub_folder(name.c_str(), false))
        return true;
    // Folder names are case-sensitive here, and the game makes its folders
    // with ".lg": "League.LG" names "League.lg".
    size_t length = name.size();
    // ".lg" may have been found in the middle of the name, in which case nothing was added and
    // there is no ending to correct.
    if (length < 3 || strcasecmp(name.c_str() + length - 3, ".lg") != 0)
        return false;
    name.replace(length - 3, 3, ".lg");
    return folder.enter_sub_folder(name.c_str(), false);
}

bool pick_random_png(const FOLDER* folder, const char* prefix, KELM_STRING* name)
{
    if (name == nullptr)
        return true;
    // Cleared first, so the returns below that find nothing report an empty name and not the
    // caller's old text.
    name->set("");
    std::vector<std::string> pictures;
    std::vector<std::string> names;
    if (folder == nullptr || !list_file_names(folder, prefix, FILTER_STARTS_WITH_NOCASE, &names))
        return true;
    for (const std::string& file : names) {
        if (strcasecmp(extension_of(file.c_str()), "png") == 0)
            pictures.push_back(file);
    }
    // Returning before the draw leaves the game's random sequence untouched when there is no
    // picture.
    if (pictures.empty())
        return true;
    int32_t count = static_cast<int32_t>(pictures.size());
    // Scales the draw to 1..count. With four pictures a draw at half the range gives 2 + 1 = 3;
    // the highest draw gives 4 + 1 = 5, which the next line brings back to 4.
    int32_t n = static_cast<int32_t>(duva_rand() / static_cast<double>(DUVA_RAND_MAX) * count) + 1;
    n = std::min(std::max(n, 1), count);
    name->set(pictures[static_cast<size_t>(n - 1)].c_str());
    return true;
}

KELM_STRING next_matching_file_name(const FOLDER* folder, const char* prefix, const char* extension_filter,
                                    const char* current_name)
{
    KELM_STRING lower_prefix(prefix != nullptr ? prefix : "");
    lower_prefix.to_lower();
    PTRARRAY names;
    // The strings below are made with new, so the array needs this to free them.
    names.delete_callback = [](void* item) { delete static_cast<KELM_STRING*>(item); };
    FOLDER_ENTRY* entries = nullptr;
    int32_t count = 0;
    if (folder != nullptr)
        get_folder_entries(FILTER_ENDS_WITH_NOCASE, false, &count, folder, false, false, &entries,
                           extension_filter, 32, 32);
    // An empty prefix skips the loop instead of matching all names; the entries are still freed
    // below.
    for (int32_t i = 0; i < count && !lower_prefix.is_empty(); ++i) {
        KELM_STRING* name = new KELM_STRING(entries[i].name);
        name->to_lower();
        // A string that fails the prefix test, or that the array did not take, has no other owner
        // and is deleted here.
        if (strncmp(name->c_str(), lower_prefix.c_str(), static_cast<size_t>(lower_prefix.length())) != 0 ||
            !names.add(name))
            delete name;
    }
    free_folder_entries(&entries);
    if (names.count == 0)
        return KELM_STRING("");
    // Sorting comes before the search for the current name, because "next" means next in this
    // order.
    names.sort(compare_kelm_strings_for_sort);

    int32_t chosen = 0;
    if (current_name != nullptr && current_name[0] != '\0') {
        KELM_STRING current(current_name);
        current.to_lower();
        for (int32_t i = 0; i < names.count; ++i) {
            if (static_cast<KELM_STRING*>(names.get(i))->equals_string(current)) {
                // Wraps at the end: of three names, index 2 gives 3 % 3 = 0. Without a match
                // chosen stays 0, the first name.
                chosen = (i + 1) % names.count;
                break;
            }
        }
    }
    // The result is built as its own string, since the array's strings go with it.
    return KELM_STRING(*static_cast<KELM_STRING*>(names.get(chosen)));
}

KELM_STRING find_next_file_with_prefix(const FOLDER* folder, const char* prefix, const char* extension_filter,
                                       const char* current_name)
{
    KELM_STRING lower_prefix(prefix != nullptr ? prefix : "");
    lower_prefix.to_lower();
    if (lower_prefix.is_empty() || folder == nullptr)
        return KELM_STRING("");
    // (lower-cased name, name as stored)
    std::vector<std::pair<std::string, std::string>> names;
    FOLDER_ENTRY* entries = nullptr;
    int32_t count = 0;
    get_folder_entries(FILTER_ENDS_WITH_NOCASE, false, &count, folder, false, false, &entries, extension_filter, 32,
                       32);
    for (int32_t i = 0; i < count; ++i) {
        KELM_STRING lower(entries[i].name);
        lower.to_lower();
        if (strncmp(lower.c_str(), lower_prefix.c_str(), static_cast<size_t>(lower_prefix.length())) == 0)
            names.emplace_back(lower.c_str(), entries[i].name);
    }
    free_folder_entries(&entries);
    if (names.empty())
        return KELM_STRING("");
    // Pairs order by the lower-cased name first; the stored name decides only between equal ones.
    std::sort(names.begin(), names.end());

    size_t chosen = 0;
    if (current_name != nullptr && current_name[0] != '\0') {
        KELM_STRING current(current_name);
        current.to_lower();
        for (size_t i = 0; i < names.size(); ++i) {
            if (names[i].first == current.c_str()) {
                chosen = (i + 1) % names.size();
                break;
            }
        }
    }
    return KELM_STRING(names[chosen].second.c_str());
}

// A null object and an object with a null text count the same. The differences of the two flags
// give -1, 0 or 1, for example 0 - 1 = -1 when only the first is null. strcmp promises no more
// than a sign, so its result is reduced to the same three values before the direction is applied.
int compare_kelm_strings(const KELM_STRING* a, const KELM_STRING* b, bool ascending)
{
    const char* first = a != nullptr ? a->text : nullptr;
    const char* second = b != nullptr ? b->text : nullptr;
    int order = 0;
    if (first == nullptr || second == nullptr) {
        order = (first != nullptr) - (second != nullptr);
    } else {
        int difference = strcmp(first, second);
        order = (difference > 0) - (difference < 0);
    }
    return ascending ? order : -order;
}

// a and b are the array's elements themselves, not pointers to them as with qsort.
int compare_kelm_strings_for_sort(const void* a, const void* b, void* ascending)
{
    bool up = ascending == nullptr || *static_cast<const bool*>(ascending);
    return compare_kelm_strings(static_cast<const KELM_STRING*>(a), static_cast<const KELM_STRING*>(b), up);
}

// Ignores its arguments and takes one draw per call. The percentage is cut to a whole number: 0 to
// 49 give 1, and 50 to 100 give -1.
int random_order_compare(const void*, const void*, void*)
{
    int32_t percent = static_cast<int32_t>(duva_rand() / static_cast<double>(DUVA_RAND_MAX) * 100);
    return percent >= 50 ? -1 : 1;
}

bool delete_matching_files(const FOLDER* folder, const char* filter, int filter_mode)
{
    std::vector<std::string> names;
    if (folder == nullptr || !list_file_names(folder, filter, filter_mode, &names))
        return true;
    // A file that cannot be deleted does not stop the others; it only turns the result to false.
    bool all_deleted = true;
    for (const std::string& name : names) {
        if (!folder->delete_file(name.c_str()))
            all_deleted = false;
    }
    return all_deleted;
}

bool rename_files_by_extension(const FOLDER* folder, const char* old_extension, const char* new_extension,
                               const char* filter, int filter_mode, bool overwrite)
{
    if (folder == nullptr || old_extension == nullptr || new_extension == nullptr)
        return false;
    std::vector<std::string> names;
    if (!list_file_names(folder, filter, filter_mode, &names))
        return true;
    size_t old_length = strlen(old_extension);
    for (const std::string& name : names) {
        size_t dot = name.rfind('.');
        // The comparison starts at the last dot, so the old extension must hold its dot and no
        // second one: neither "txt" nor ".txt.save" can match. The new extension is free and may
        // be empty.
        if (dot == std::string::npos || strcasecmp(name.c_str() + dot, old_extension) != 0)
            continue;
        // The match above makes both endings equally long: "team.TXT" loses 4 of its 8 characters
        // and becomes "team.txt.save" with ".txt.save".
        std::string new_name = name.substr(0, name.size() - old_length) + new_extension;
        if (folder->file_exists(new_name.c_str())) {
            if (!overwrite)
                continue;
            folder->delete_file(new_name.c_str());
        }
        if (!folder->rename_file(name.c_str(), folder, new_name.c_str()))
            return false;
    }
    return true;
}

void open_url_in_browser(const char* address)
{
    if (address == nullptr || address[0] == '\0')
        return;
    platform_debug_printf(DEBUG_PLATFORM, "%s\n", address);
    std::string url = address;
    for (char& c : url) {
        if (c == '\\')
            c = '/';
    }
    // Tested on the same text that is passed on, before any process is started.
    if (url[0] == '-') {
        platform_debug_printf(DEBUG_PLATFORM, "Refused to open an address that looks like an option\n");
        return;
    }
    // Finished browsers are collected only when another address is opened, so the list shrinks
    // here and nowhere else.
    reap_finished_browsers();
    if (!my_browser_exe.is_empty())
        start_chosen_browser(url);
    else
        shell_open(url.c_str());
}

bool is_allowed_league_address(const char* address, const FOLDER* const* report_folders, int32_t folder_count)
{
    if (address == nullptr || address[0] == '\0')
        return false;
    std::string text = address;
    // The same change that open_url_in_browser makes, so the text judged here is the text that
    // gets opened.
    for (char& c : text) {
        if (c == '\\')
            c = '/';
    }
    for (char c : text) {
        // Without the cast, bytes above 127 would be negative where char is signed and would count
        // as control characters. This test comes before the scheme test and so covers web
        // addresses too.
        if (static_cast<unsigned char>(c) < 32 || c == 127)
            return false;
    }
    for (const char* scheme : {"http://", "https://"}) {
        if (starts_without_case(text, scheme))
            return text.size() > strlen(scheme);
    }
    std::string path;
    if (starts_without_case(text, "file://")) {
        if (!file_address_path(text, &path))
            return false;
    } else if (text[0] == '/') {
        path = text;
    } else {
        return false;
    }
    return is_file_inside(path, report_folders, folder_count);
}

bool open_league_url_in_browser(const char* address, const FOLDER* const* report_folders, int32_t folder_count)
{
    if (!is_allowed_league_address(address, report_folders, folder_count)) {
        platform_debug_printf(DEBUG_PLATFORM, "Refused to open an address from a league file: %s\n",
                              address ? address : "");
        return false;
    }
    // True means that the address was allowed and passed on, not that a browser started.
    open_url_in_browser(address);
    return true;
}

KELM_STRING file_name_from_outside_text(const char* text, const char* kind, int32_t id)
{
    std::string name;
    for (const char* c = text ? text : ""; *c; ++c) {
        const auto byte = static_cast<unsigned char>(*c);
        if (byte < 32 || byte == 127)
            continue;
        // isalnum needs a value in the range of unsigned char, and the second test keeps letters
        // that a locale may add above 127 from passing.
        const bool kept = std::isalnum(byte) && byte < 128;
        const char next = kept || *c == ' ' || *c == '.' || *c == '_' || *c == '-' ? *c : '_';
        // Compared with the name built so far, not with the input, so dots separated only by
        // dropped control characters collapse too. "../../x" becomes "._._x" here and "_._x" after
        // the trim.
        if (next == '.' && !name.empty() && name.back() == '.')
            continue;
        name += next;
    }
    const size_t first = name.find_first_not_of(" .");
    const size_t last = name.find_last_not_of(" .");
    name = first == std::string::npos ? std::string() : name.substr(first, last - first + 1);
    if (name.empty())
        name = std::string(kind ? kind : "file") + "_" + std::to_string(id);
    return KELM_STRING(name.c_str());
}

// ".." is refused anywhere in the name, so "a..b" fails as well.
bool is_plain_file_name(const char* name)
{
    if (!name || !*name || std::strstr(name, ".."))
        return false;
    for (const char* c = name; *c; ++c) {
        const auto byte = static_cast<unsigned char>(*c);
        if (*c == '/' || *c == '\\' || *c == ':' || byte < 32 || byte == 127)
            return false;
    }
    return true;
}
