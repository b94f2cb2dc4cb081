/*
 * Turns macro paths such as "$APP/data" into absolute Linux paths and back, and works on the files
 * below them. Paths enter through FOLDER::set_path, which has set_to_macro resolve the leading
 * "$NAME" and then walks the remaining components with go_up and enter_sub_folder;
 * get_best_macro_path goes the other way, and the data device methods store and reload that text.
 * Registered macros, the base folder and the application name are process-wide, so add_path_macro
 * and set_base_folder influence later lookups but not folders already resolved. Several getters
 * return text in static buffers that their next call overwrites.
 */
#include "platform/folder.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string>
#include <strings.h>
#include <vector>

#include "platform/debug_stream.h"
#include "platform/fatal_error.h"
#include "platform/kelm_string.h"
#include "platform/path_macro_snapshot.h"
#include "platform/ptrarray.h"
#include "platform/sys/known_folders.h"
#include "platform/sys/message_box.h"

namespace {

// First byte of a stored folder record; it tells get_from_data_device whether the text after it is
// a macro path or an absolute one.
constexpr uint8_t MARKER_MACRO_PATH = 255;
constexpr uint8_t MARKER_ABSOLUTE_PATH = '!';
// Code passed to fatal_error when set_to_macro gets a null name or one that is neither registered
// nor built in.
constexpr int FATAL_UNKNOWN_MACRO = 12;

// ---------------------------------------------------------------------------
// Process-wide state: the registered macros, the base folder and the name of
// the application below the user's folders.

struct PATH_MACRO {
    // The name is matched whole, including its leading "$".
    KELM_STRING name;
    char path[FOLDER_PATH_SIZE];
};

void delete_path_macro(void* item)
{
    delete static_cast<PATH_MACRO*>(item);
}

// The table owns its PATH_MACRO entries through the delete callback, which is set here before a
// caller can add or remove one.
PTRARRAY& macro_table()
{
    static PTRARRAY table;
    table.delete_callback = delete_path_macro;
    return table;
}

// Once has_base_path is set, this replaces the executable's folder as the built-in meaning of
// "$APP".
char base_path[FOLDER_PATH_SIZE];
bool has_base_path = false;
char application_name[FOLDER_NAME_SIZE];
bool has_application_name = false;
// Set before the first listing starts, because the listing calls set_path, which would otherwise
// start another.
bool path_trace_started = false;

// Copies the text with its terminator or nothing at all: when it does not fit, out keeps its old
// content and the result is false. A size of 2 holds "/" exactly, one character plus the
// terminator.
bool copy_text(char* out, size_t size, const char* text)
{
    size_t length = strlen(text);
    if (length + 1 > size)
        return false;
    memcpy(out, text, length + 1);
    return true;
}

// folder + "/" + name into a path buffer; false when it would not fit.
bool join_path(char* out, const char* folder, const char* name)
{
    // The root already ends in a slash, so "/" and "tmp" give "/tmp" and not "//tmp".
    const char* separator = strcmp(folder, "/") == 0 ? "" : "/";
    int length = snprintf(out, FOLDER_PATH_SIZE, "%s%s%s", folder, separator, name);
    // snprintf returns the length it wanted, so a value of FOLDER_PATH_SIZE or more means the text
    // was cut. The buffer then holds a truncated path, which callers must not use.
    return length >= 0 && length < FOLDER_PATH_SIZE;
}

std::string join(const std::string& folder, const std::string& name)
{
    return folder == "/" ? "/" + name : folder + "/" + name;
}

// Uses lstat, so a link to a folder is not a real directory here, while FOLDER::is_directory
// follows links. The deleting code relies on the difference to stay inside the tree.
bool is_real_directory(const std::string& path)
{
    struct stat info;
    return lstat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool executable_folder(char* out)
{
    char exe[FOLDER_PATH_SIZE];
    if (!get_executable_path(exe, sizeof exe))
        return false;
    char* slash = strrchr(exe, '/');
    if (slash == nullptr)
        return false;
    // For "/opt/kelm/app" the cut leaves "/opt/kelm". For "/app" the only slash is the root itself
    // and has to stay, giving "/" and not an empty path.
    if (slash == exe)
        slash[1] = '\0';
    else
        *slash = '\0';
    return normalize_absolute_path(exe, out, FOLDER_PATH_SIZE) && FOLDER::is_directory(out);
}

// The name set by set_base_folder wins; otherwise it is the executable's file name without its
// last extension, so "kelm.bin" gives "kelm". resolve_known_folder uses the result as a folder
// name, so changing it moves the user's folders.
const char* get_application_name()
{
    if (has_application_name)
        return application_name;
    static char default_name[FOLDER_NAME_SIZE];
    char exe[FOLDER_PATH_SIZE];
    if (!get_executable_path(exe, sizeof exe))
        return "KELM Application";
    const char* file = strrchr(exe, '/');
    file = file != nullptr ? file + 1 : exe;
    size_t length = std::min(strlen(file), sizeof default_name - 1);
    memcpy(default_name, file, length);
    default_name[length] = '\0';
    char* dot = strrchr(default_name, '.');
    // A dot in first place is part of the name: ".kelm" stays whole, since cutting there would
    // leave nothing.
    if (dot != nullptr && dot != default_name)
        *dot = '\0';
    if (default_name[0] == '\0')
        return "KELM Application";
    return default_name;
}

// Null when the name is not registered. The pointer refers to the table's own entry, so it is
// valid only as long as that entry stays in the table.
const PATH_MACRO* find_registered_macro(const char* name)
{
    PTRARRAY& table = macro_table();
    for (int32_t i = 0; i < table.count; ++i) {
        const PATH_MACRO* macro = static_cast<const PATH_MACRO*>(table.get(i));
        if (macro->name.equals(name))
            return macro;
    }
    return nullptr;
}

// ---------------------------------------------------------------------------
// The built-in macros.

enum MACRO_KIND {
    MACRO_APP,
    MACRO_APPDATA,
    MACRO_KNOWN_FOLDER,
    MACRO_DATA,
    MACRO_TEMP,
    MACRO_ROOT,
    MACRO_FONTDATA,
    MACRO_ICONDATA,
    MACRO_HERE,
    MACRO_UNKNOWN,
};

// What a known-folder macro falls back to when its folder cannot be had.
enum MACRO_FALLBACK { FALLBACK_APP, FALLBACK_DATA_SEARCH };

// One row per built-in name. The known_folder and fallback fields are read only when kind is
// MACRO_KNOWN_FOLDER; the other rows just fill them.
struct BUILT_IN_MACRO {
    const char* name;
    MACRO_KIND kind;
    int known_folder;
    MACRO_FALLBACK fallback;
};

const BUILT_IN_MACRO built_in_macros[] = {
    {"$APP", MACRO_APP, 0, FALLBACK_APP},
    {"$BASE", MACRO_APP, 0, FALLBACK_APP},
    {"$APPDATA", MACRO_APPDATA, 0, FALLBACK_APP},
    {"$INSTDATA", MACRO_APPDATA, 0, FALLBACK_APP},
    {"$USERAPP", MACRO_KNOWN_FOLDER, CSIDL_APPDATA, FALLBACK_APP},
    {"$USERDATA", MACRO_KNOWN_FOLDER, CSIDL_APPDATA, FALLBACK_DATA_SEARCH},
    {"$USERPREFS", MACRO_KNOWN_FOLDER, CSIDL_PERSONAL, FALLBACK_DATA_SEARCH},
    {"$USERSAVES", MACRO_KNOWN_FOLDER, CSIDL_LOCAL_APPDATA, FALLBACK_DATA_SEARCH},
    {"$SYSAPP", MACRO_KNOWN_FOLDER, CSIDL_PROGRAM_FILES, FALLBACK_APP},
    {"$SYSDATA", MACRO_KNOWN_FOLDER, CSIDL_COMMON_APPDATA, FALLBACK_DATA_SEARCH},
    {"$SYSPREFS", MACRO_KNOWN_FOLDER, CSIDL_COMMON_DOCUMENTS, FALLBACK_DATA_SEARCH},
    {"$DATA", MACRO_DATA, 0, FALLBACK_APP},
    {"$TEMP", MACRO_TEMP, 0, FALLBACK_APP},
    {"$FONTDATA", MACRO_FONTDATA, 0, FALLBACK_APP},
    {"$ICONDATA", MACRO_ICONDATA, 0, FALLBACK_APP},
    {"$HERE", MACRO_HERE, 0, FALLBACK_APP},
};

// "$ROOT" followed by decimal digits; the drive number or -1.
int root_macro_number(const char* name)
{
    // "$ROOT" without digits is not a drive macro, so at least one character must follow the
    // prefix.
    if (strncasecmp(name, "$ROOT", 5) != 0 || name[5] == '\0')
        return -1;
    long number = 0;
    for (const char* c = name + 5; *c != '\0'; ++c) {
        if (*c < '0' || *c > '9')
            return -1;
        number = number * 10 + (*c - '0');
        // The cap keeps a long run of digits from overflowing. The number is still far above the
        // single drive that get_drive_root knows, so set_to_drive refuses it.
        if (number > 1000000)
            return 1000000;
    }
    return static_cast<int>(number);
}

// Built-in names match without regard to case. A null result still sets kind, to MACRO_ROOT or
// MACRO_UNKNOWN, so only kinds that come from the table may use the returned row.
const BUILT_IN_MACRO* find_built_in_macro(const char* name, MACRO_KIND* kind)
{
    for (const BUILT_IN_MACRO& macro : built_in_macros) {
        if (strcasecmp(macro.name, name) == 0) {
            *kind = macro.kind;
            return &macro;
        }
    }
    *kind = root_macro_number(name) >= 0 ? MACRO_ROOT : MACRO_UNKNOWN;
    return nullptr;
}

// True for a name that set_to_macro accepts without a fatal error. It does not promise that the
// folder exists: "$ROOT5" is known, yet set_to_drive fails for it.
bool is_known_macro(const char* name)
{
    MACRO_KIND kind;
    find_built_in_macro(name, &kind);
    return kind != MACRO_UNKNOWN || find_registered_macro(name) != nullptr;
}

// Filled by resolve_known_folder once the documents folder was found, and read by
// get_resolved_documents_folder; empty means this run has not resolved it.
char resolved_documents_folder[FOLDER_PATH_SIZE] = "";

// Open FOLDER_TRUSTED_READ scopes; folder records are untrusted at 0.
int trusted_read_depth = 0;

// Whether the steps after a macro name ever go above the macro's folder.
bool climbs_above_root(const char* rest)
{
    // Counts the levels below the macro's folder: "/a/../b" goes 1, 0, 1 and stays inside, while
    // "/a/../.." goes 1, 0, -1 and climbs out. Empty components and "." leave the count alone,
    // just as set_path skips them.
    int depth = 0;
    while (*rest != '\0') {
        size_t length = strcspn(rest, "/");
        if (length == 2 && strncmp(rest, "..", 2) == 0) {
            if (--depth < 0)
                return true;
        } else if (length > 0 && !(length == 1 && rest[0] == '.')) {
            ++depth;
        }
        rest += length;
        if (*rest == '/')
            ++rest;
    }
    return false;
}

// A macro path from a file written elsewhere: no way back out of its
// macro's folder. Drive roots are checked once resolved: every folder that
// no other macro covers (the saved games among them) is stored below one.
bool is_contained_macro_path(const char* text)
{
    size_t length = strcspn(text, "/");
    return !climbs_above_root(text + length);
}

// Whether the path is the folder or lies below it, compared by components.
bool path_lies_within(const char* path, const char* folder)
{
    size_t n = strlen(folder);
    if (n == 1 && folder[0] == '/')
        return path[0] == '/';
    // The character after the shared prefix must end a component: "/home/u/saves2" begins with
    // "/home/u/saves" but is not below it.
    return strncmp(path, folder, n) == 0 && (path[n] == '\0' || path[n] == '/');
}

// A drive root named in a file written elsewhere may only lead to the user's
// own game data: below the user's data folder or the saved-games folder.
// Before the application has registered its folders, the user's data folder
// is the one the built-in macro names.
bool is_user_data_path(const char* path)
{
    const char* const allowed[] = {is_known_macro("$MYUSERDATA") ? "$MYUSERDATA" : "$USERPREFS", "$SAVEDGAMES"};
    for (const char* macro : allowed) {
        // "$SAVEDGAMES" is no built-in macro, so it must be checked with is_known_macro first;
        // set_to_macro would end the program on an unknown name. The strict lookup keeps a missing
        // folder from falling back to "$APP" and widening what is accepted.
        FOLDER folder;
        if (is_known_macro(macro) && folder.set_to_macro(macro, false, nullptr, true) &&
            path_lies_within(path, folder.path))
            return true;
    }
    return false;
}

// The application's folder below a known folder; created with the create flag.
bool resolve_known_folder(int known_folder, bool create, char* out)
{
    char root[FOLDER_PATH_SIZE];
    if (!get_known_folder_path(known_folder, create, root, sizeof root))
        return false;
    char joined[FOLDER_PATH_SIZE];
    if (!join_path(joined, root, get_application_name()))
        return false;
    if (!normalize_absolute_path(joined, out, FOLDER_PATH_SIZE))
        return false;
    // With create the whole chain of folders is made; without it the folder must already exist. A
    // known folder that exists without the application's own folder below it therefore counts as
    // not found.
    bool found = create ? make_folders(out) : FOLDER::is_directory(out);
    // The program's documents folder is tidied at exit when the run used it.
    if (found && known_folder == CSIDL_PERSONAL)
        copy_text(resolved_documents_folder, sizeof resolved_documents_folder, out);
    return found;
}

// The "data" folder in $APP, else in the nearest ancestor of $APP that has
// one. Only the first attempt may create it; strict makes only that one.
bool find_data_folder(FOLDER* folder, bool create, bool strict)
{
    // Level climbs while attempt tries "data" below it. The caller's folder is written only on
    // success, so a failed search leaves it as it was.
    FOLDER level;
    level.set_to_macro("$APP", false);
    FOLDER attempt(level);
    if (attempt.enter_sub_folder("data", create)) {
        folder->copy_path(&attempt);
        return true;
    }
    if (strict)
        return false;
    // With "$APP" at "/opt/kelm/bin" this tries "/opt/kelm/data", "/opt/data" and "/data", then
    // stops because go_up fails at the root.
    while (level.go_up()) {
        attempt.copy_path(&level);
        if (attempt.enter_sub_folder("data", false)) {
            folder->copy_path(&attempt);
            return true;
        }
    }
    return false;
}

// $FONTDATA and $ICONDATA: the sub folder of $USERDATA or $SYSDATA, else the
// first data/<sub> or kelm_libs/data/<sub> from $APP upwards.
bool find_resource_folder(FOLDER* folder, const char* sub, const FOLDER* here, bool skip_known_folders)
{
    for (const char* user_macro : {"$USERDATA", "$SYSDATA"}) {
        FOLDER attempt;
        // Strict, so that a missing user folder is skipped; its fallback would otherwise land in
        // the data search and hide "$SYSDATA".
        if (attempt.set_to_macro(user_macro, false, here, true, skip_known_folders) &&
            attempt.enter_sub_folder(sub, false)) {
            folder->copy_path(&attempt);
            return true;
        }
    }
    FOLDER level;
    level.set_to_macro("$APP", false);
    do {
        FOLDER attempt(level);
        if (attempt.enter_sub_folder("data", false) && attempt.enter_sub_folder(sub, false)) {
            folder->copy_path(&attempt);
            return true;
        }
        // The test above may have entered "data" before failing on the sub folder, so attempt has
        // to go back to level before it tries "kelm_libs".
        attempt.copy_path(&level);
        if (attempt.enter_sub_folder("kelm_libs", false) && attempt.enter_sub_folder("data", false) &&
            attempt.enter_sub_folder(sub, false)) {
            folder->copy_path(&attempt);
            return true;
        }
    } while (level.go_up());
    return false;
}

// The macros get_best_macro_path tries, in order.
const char* const best_macro_names[] = {"$APP", "$SYSAPP", "$APPDATA", "$USERDATA", "$TEMP",
                                        "$FONTDATA", "$ICONDATA"};

// The macros of the default path listing.
const char* const listed_macro_names[] = {
    "$APP",  "$APPDATA", "$USERAPP", "$USERDATA", "$USERPREFS", "$SYSAPP",   "$SYSDATA",  "$SYSPREFS",
    "$DATA", "$TEMP",    "$ROOT0",   "$ROOT1",    "$ROOT2",     "$FONTDATA", "$ICONDATA",
};

bool path_trace_enabled()
{
    const DEBUG_STREAM* channel = get_debug_stream(DEBUG_PATH_TRACE);
    return channel != nullptr && channel->flags != 0;
}

void start_path_trace()
{
    if (path_trace_started)
        return;
    // Set even when tracing is off: switching the channel on later does not start this listing,
    // though set_base_folder still prints one.
    path_trace_started = true;
    if (!path_trace_enabled())
        return;
    platform_debug_printf(DEBUG_PATH_TRACE, "\nStarting Default Paths:\n\n");
    list_default_paths();
}

// ---------------------------------------------------------------------------
// Deleting trees. Links are removed as files: a link to a folder elsewhere is
// never followed.

std::vector<std::string> folder_names(const std::string& path)
{
    // The names are collected and the directory closed before anything is deleted, so entries do
    // not change under readdir and the recursion holds no directory open per level. A folder that
    // cannot be opened yields no names; the caller's rmdir then fails if it was not empty.
    std::vector<std::string> names;
    DIR* directory = opendir(path.c_str());
    if (directory == nullptr)
        return names;
    while (const struct dirent* entry = readdir(directory)) {
        if (strcmp(entry->d_name, ".") == 0 || strcmp(entry->d_name, "..") == 0)
            continue;
        names.emplace_back(entry->d_name);
    }
    closedir(directory);
    return names;
}

// Empties the folder but keeps the folder itself. It goes on after a failure to remove as much as
// it can, and returns false if a deletion failed.
bool remove_tree_contents(const std::string& path)
{
    std::vector<std::string> names = folder_names(path);
    bool removed_all = true;
    // Sub folders first, then the files.
    for (const std::string& name : names) {
        std::string child = join(path, name);
        if (!is_real_directory(child))
            continue;
        if (!remove_tree_contents(child) || rmdir(child.c_str()) != 0)
            removed_all = false;
    }
    for (const std::string& name : names) {
        std::string child = join(path, name);
        struct stat info;
        // Folders still here were already counted as failures in the first pass, and a name that
        // has vanished needs no deleting.
        if (lstat(child.c_str(), &info) != 0 || S_ISDIR(info.st_mode))
            continue;
        if (unlink(child.c_str()) != 0)
            removed_all = false;
    }
    return removed_all;
}

// Compares device and inode, not text, so the program's file is recognised under another spelling,
// through a link or by a second hard link.
bool is_running_executable(const char* path)
{
    struct stat file, program;
    return stat(path, &file) == 0 && stat("/proc/self/exe", &program) == 0 &&
           file.st_dev == program.st_dev && file.st_ino == program.st_ino;
}


// write may take only part of the bytes, so the loop goes on from where it stopped. A signal means
// trying again; a result of zero counts as failure so that the loop cannot spin forever.
bool write_all(int descriptor, const char* bytes, ssize_t n)
{
    while (n > 0) {
        ssize_t written = write(descriptor, bytes, n);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        bytes += written;
        n -= written;
    }
    return true;
}

// Copies a regular file through a temporary file beside the target that is
// synced and renamed over it, so the target is either the old or the new file.
bool copy_file_safely(const char* source_path, const char* target_folder, const char* target_path)
{
    int source = open(source_path, O_RDONLY);
    if (source < 0)
        return false;
    struct stat info;
    // Only regular files are copied. The check uses the open descriptor, so it describes the same
    // file that is read below.
    if (fstat(source, &info) != 0 || !S_ISREG(info.st_mode)) {
        close(source);
        return false;
    }
    // The temporary file has to lie in the target's folder: rename works only within one file
    // system.
    std::string temporary = join(target_folder, ".copy_XXXXXX");
    // mkstemp writes the name it chose into this string, and the later rename and unlink depend on
    // it.
    int target = mkstemp(temporary.data());
    if (target < 0) {
        close(source);
        return false;
    }
    bool copied = true;
    char buffer[65536];
    for (;;) {
        ssize_t n = read(source, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            copied = false;
        if (n <= 0 || !write_all(target, buffer, n)) {
            // The loop ends for three reasons: n of 0 is the end of the file and keeps the result,
            // a negative n is a read error, and a positive n means the write failed.
            copied = copied && n == 0;
            break;
        }
    }
    close(source);
    // mkstemp creates the file for its owner alone, so the source's permission bits are put on
    // before the file gets its final name.
    copied = copied && fchmod(target, info.st_mode & 07777) == 0;
    // The contents must reach the disk before the rename does; otherwise a power loss could leave
    // the target's name on an incomplete file.
    copied = copied && fsync(target) == 0;
    // close stands first so that it runs even after an earlier failure; its own error also fails
    // the copy.
    copied = close(target) == 0 && copied;
    copied = copied && rename(temporary.c_str(), target_path) == 0;
    if (!copied) {
        unlink(temporary.c_str());
        return false;
    }
    // Makes the renamed entry itself durable. The copy is already complete, so a failure here does
    // not change the result.
    FOLDER::sync_path(target_folder);
    return true;
}

// A single file or folder name: not empty, no "/", not "." or "..".
bool is_plain_name(const char* name)
{
    return name != nullptr && name[0] != '\0' && strchr(name, '/') == nullptr && strcmp(name, ".") != 0 &&
           strcmp(name, "..") != 0 && strlen(name) < FOLDER_NAME_SIZE;
}

}  // namespace

// Lets a caller test a name before set_to_macro, which ends the program on an unknown one.
bool path_macro_exists(const char* name)
{
    return name != nullptr && is_known_macro(name);
}

// ---------------------------------------------------------------------------
// Construction and the stored form.

FOLDER::FOLDER()
{
    path[0] = '\0';
    // The "$APP" case of set_to_macro must not create a FOLDER of its own, since this constructor
    // would then call itself without end.
    set_to_macro("$APP", false);
}

// Starts from "$APP", so a text that begins with ".." is taken relative to that folder. The result
// of set_path is not reported: after a failed step the folder stays at the last one reached.
FOLDER::FOLDER(const char* path_text, bool create)
{
    path[0] = '\0';
    set_to_macro("$APP", false);
    set_path(path_text, create, nullptr, create);
}

// Only the path is copied; the DATA_DEVICE_CLIENT base starts out fresh.
FOLDER::FOLDER(const FOLDER& other) : DATA_DEVICE_CLIENT()
{
    copy_path(&other);
}

FOLDER& FOLDER::operator=(const FOLDER& other)
{
    copy_path(&other);
    return *this;
}

void FOLDER::copy_path(const FOLDER* other)
{
    // memcpy must not be given the same buffer twice, so assigning a folder to itself does
    // nothing.
    if (other != this)
        memcpy(path, other->path, sizeof path);
}

// Writes a record of fixed size: one marker byte, then FOLDER_PATH_SIZE bytes of text padded with
// zeros. get_from_data_device reads exactly this layout, so a new size makes stored records
// unreadable.
bool FOLDER::put_to_data_device(DATA_DEVICE* device)
{
    char text[FOLDER_PATH_SIZE] = {};
    uint8_t marker = MARKER_MACRO_PATH;
    if (!copy_text(text, sizeof text, get_best_macro_path())) {
        // A macro path can come out longer than the path it names; the
        // absolute path always fits and still reads back to this folder.
        marker = MARKER_ABSOLUTE_PATH;
        copy_text(text, sizeof text, path);
    }
    bool written = device->write(&marker, 1) == 1;
    // The text is written even if the marker failed, and the result is true only when both went
    // through.
    return device->write(text, FOLDER_PATH_SIZE) > 0 && written;
}

// Returns false only when the record could not be read. A record that was read but is not accepted
// gives "$APP" and still returns true, so the result does not tell whether the stored folder was
// restored.
bool FOLDER::get_from_data_device(DATA_DEVICE* device)
{
    uint8_t marker = 0;
    char text[FOLDER_PATH_SIZE] = {};
    bool read_marker = device->read(&marker, 1) > 0;
    bool read_text = device->read(text, FOLDER_PATH_SIZE) > 0;
    // The stored bytes may lack a terminator, and the string functions below need one.
    text[FOLDER_PATH_SIZE - 1] = '\0';
    if (!read_marker || !read_text) {
        set_to_macro("$APP", false);
        return false;
    }
    if (marker == MARKER_MACRO_PATH) {
        // A damaged record may name a macro nobody knows; that is not worth
        // ending the program for.
        char name[FOLDER_NAME_SIZE];
        size_t length = strcspn(text, "/");
        snprintf(name, sizeof name, "%.*s", static_cast<int>(length), text);
        // A path that no longer resolves all the way is not kept half-way.
        bool acceptable = text[0] == '$' && is_known_macro(name) &&
                          (trusted_read_depth > 0 || is_contained_macro_path(text));
        if (!acceptable || !set_path(text))
            set_to_macro("$APP", false);
        else if (trusted_read_depth == 0 && root_macro_number(name) >= 0 && find_registered_macro(name) == nullptr &&
                 !is_user_data_path(path))
            set_to_macro("$APP", false);
    } else if (marker == MARKER_ABSOLUTE_PATH) {
        // Absolute paths are accepted only inside a FOLDER_TRUSTED_READ scope and only if the
        // folder still exists.
        if (trusted_read_depth == 0 || text[0] != '/' || !set_path_if_exists(text))
            set_to_macro("$APP", false);
    } else {
        set_to_macro("$APP", false);
    }
    // Covers what the branches above let through without a look at the disk, such as a registered
    // macro whose folder has since gone.
    if (!is_directory(path))
        set_to_macro("$APP", false);
    return true;
}

FOLDER_TRUSTED_READ::FOLDER_TRUSTED_READ()
{
    // A counter and not a flag, so that scopes can nest: the inner one ending leaves the outer one
    // in force.
    ++trusted_read_depth;
}

FOLDER_TRUSTED_READ::~FOLDER_TRUSTED_READ()
{
    --trusted_read_depth;
}

bool read_folder_from_settings(FOLDER* folder, DATA_DEVICE* device)
{
    // Lives until the return, so the whole read, checks included, runs with the raised depth.
    FOLDER_TRUSTED_READ trusted;
    return folder->get_from_data_device(device);
}

// ---------------------------------------------------------------------------
// Macros.

bool FOLDER::set_to_macro(const char* name, bool create, const FOLDER* here, bool strict,
                          bool skip_known_folders)
{
    if (name == nullptr)
        fatal_error(FATAL_UNKNOWN_MACRO);
    // Registered macros come first, so registering a built-in name overrides it. The stored path
    // is taken as it is, and create and strict have no effect on it.
    if (const PATH_MACRO* registered = find_registered_macro(name)) {
        copy_text(path, sizeof path, registered->path);
        return true;
    }
    MACRO_KIND kind;
    const BUILT_IN_MACRO* built_in = find_built_in_macro(name, &kind);
    bool resolved = false;
    char found[FOLDER_PATH_SIZE];
    switch (kind) {
    case MACRO_APP:
        if (has_base_path)
            copy_text(path, sizeof path, base_path);
        else if (executable_folder(found))
            copy_text(path, sizeof path, found);
        else
            fatal_application_exit("No application folder found!");
        return true;
    case MACRO_APPDATA:
        resolved = find_data_folder(this, create, strict);
        break;
    case MACRO_KNOWN_FOLDER:
        // built_in is not null here, because this kind comes only from a table row.
        if (!skip_known_folders && resolve_known_folder(built_in->known_folder, create, found)) {
            copy_text(path, sizeof path, found);
            resolved = true;
        } else if (!strict) {
            if (built_in->fallback == FALLBACK_DATA_SEARCH)
                resolved = find_data_folder(this, create, false);
            else
                resolved = set_to_macro("$APP", false);
        }
        break;
    case MACRO_DATA: {
        FOLDER attempt;
        // The first two attempts are strict so that a fallback to "$APP" cannot pass for success
        // and end the chain early; only the last one follows the caller's strict flag.
        resolved = attempt.set_to_macro("$USERDATA", create, here, true, skip_known_folders) ||
                   attempt.set_to_macro("$SYSDATA", create, here, true, skip_known_folders) ||
                   attempt.set_to_macro("$APPDATA", create, here, strict, skip_known_folders);
        if (resolved)
            copy_path(&attempt);
        else if (!strict)
            resolved = set_to_macro("$APP", false);
        break;
    }
    case MACRO_TEMP: {
        FOLDER attempt;
        // "temp" is created even when create is false; that flag governs only the application's
        // folder above it.
        if (!skip_known_folders && resolve_known_folder(CSIDL_PERSONAL, create, found) &&
            copy_text(attempt.path, sizeof attempt.path, found) && attempt.enter_sub_folder("temp", true)) {
            copy_path(&attempt);
            resolved = true;
        } else if (!strict) {
            attempt.set_to_macro("$APP", false);
            resolved = attempt.enter_sub_folder("temp", true);
            if (resolved)
                copy_path(&attempt);
        }
        break;
    }
    case MACRO_ROOT:
        resolved = set_to_drive(root_macro_number(name));
        break;
    case MACRO_FONTDATA:
        resolved = find_resource_folder(this, "fonts", here, skip_known_folders);
        break;
    case MACRO_ICONDATA:
        resolved = find_resource_folder(this, "icons", here, skip_known_folders);
        break;
    case MACRO_HERE:
        // Without a here folder the path stays as it is, and the macro still counts as resolved.
        if (here != nullptr)
            copy_path(here);
        return true;
    case MACRO_UNKNOWN:
        fatal_error(FATAL_UNKNOWN_MACRO);
    }
    // A strict failure leaves the path untouched, whereas otherwise the folder ends at "$APP".
    // When even the fallback had to be set here, the result is still false.
    if (!resolved && !strict)
        set_to_macro("$APP", false);
    return resolved;
}

// Resolves a leading macro, or starts from the current folder for "..", and then takes one step
// per component. If a step fails, the result is false and the folder stays at the last step
// reached, so callers that need all or nothing must reset it themselves.
bool FOLDER::set_path(const char* path_text, bool create_sub_folders, const FOLDER* here,
                      bool create_macro_folder, bool strict, bool skip_known_folders)
{
    start_path_trace();
    if (path_text == nullptr)
        return false;
    const char* rest = path_text;
    if (path_text[0] == '$') {
        size_t length = strcspn(path_text, "/");
        char name[FOLDER_NAME_SIZE];
        snprintf(name, sizeof name, "%.*s", static_cast<int>(length), path_text);
        // The first try neither creates nor falls back, so a folder that exists wins. Without it,
        // "$DATA" with the create flag would make a new user folder although the one for
        // "$SYSDATA" is already there.
        if (!set_to_macro(name, false, here, true, skip_known_folders) &&
            !set_to_macro(name, create_macro_folder, here, strict, skip_known_folders)) {
            set_to_macro("$APP", false);
            return false;
        }
        rest = path_text + length;
    } else if (strncmp(path_text, "..", 2) != 0) {
        // Text that starts with neither "$" nor ".." is refused, absolute paths too; those go
        // through set_path_if_exists.
        set_to_macro("$APP", false);
        return false;
    }

    while (*rest != '\0') {
        while (*rest == '/')
            ++rest;
        size_t length = strcspn(rest, "/");
        if (length == 0)
            break;
        // A component too long for the buffer is refused, not cut, since a cut name could lead to
        // a different folder.
        if (length >= FOLDER_NAME_SIZE)
            return false;
        char component[FOLDER_NAME_SIZE];
        memcpy(component, rest, length);
        component[length] = '\0';
        rest += length;
        if (strcmp(component, ".") == 0)
            continue;
        bool stepped = strcmp(component, "..") == 0 ? go_up() : enter_sub_folder(component, create_sub_folders);
        if (!stepped)
            return false;
    }
    return true;
}

void add_path_macro(const char* name, const FOLDER* folder)
{
    if (name == nullptr || folder == nullptr)
        return;
    // A known name is changed in place, so the table holds one entry per name and the first match
    // is the only one.
    if (const PATH_MACRO* existing = find_registered_macro(name)) {
        copy_text(const_cast<PATH_MACRO*>(existing)->path, FOLDER_PATH_SIZE, folder->path);
        return;
    }
    PATH_MACRO* macro = new PATH_MACRO{KELM_STRING(name), {}};
    copy_text(macro->path, sizeof macro->path, folder->path);
    // The table owns the entry once it is added; if adding fails, it must be freed here.
    if (!macro_table().add(macro))
        delete macro;
}

PATH_MACRO_SNAPSHOT::PATH_MACRO_SNAPSHOT()
{
    macros.delete_callback = delete_path_macro;
    const PTRARRAY& table = macro_table();
    for (int32_t i = 0; i < table.count; ++i) {
        const auto* macro = static_cast<const PATH_MACRO*>(table.get(i));
        // Full copies, because add_path_macro changes the table's entries in place and would
        // otherwise change the snapshot too.
        auto* copy = new PATH_MACRO{macro->name, {}};
        std::memcpy(copy->path, macro->path, sizeof copy->path);
        if (!macros.add(copy))
            delete copy;
    }
}

void PATH_MACRO_SNAPSHOT::restore() const
{
    PTRARRAY& table = macro_table();
    table.remove_all();
    for (int32_t i = 0; i < macros.count; ++i) {
        const auto* macro = static_cast<const PATH_MACRO*>(macros.get(i));
        // Copied again, not handed over, so the snapshot keeps its own entries and can be restored
        // more than once.
        auto* copy = new PATH_MACRO{macro->name, {}};
        std::memcpy(copy->path, macro->path, sizeof copy->path);
        if (!table.add(copy))
            delete copy;
    }
}

// A null argument leaves that half as it was, so the folder and the name can be set separately.
// Folders resolved earlier keep their old paths.
void set_base_folder(const FOLDER* folder, const char* name)
{
    if (folder != nullptr) {
        copy_text(base_path, sizeof base_path, folder->path);
        has_base_path = true;
    }
    if (name != nullptr) {
        snprintf(application_name, sizeof application_name, "%s", name);
        has_application_name = true;
    }
    if (path_trace_enabled()) {
        platform_debug_printf(DEBUG_PATH_TRACE, "\nBase Path Changed:\n\n");
        list_default_paths();
    }
}

void list_default_paths()
{
    // The listing itself resolves paths; it must not start a second listing.
    path_trace_started = true;
    for (const char* name : listed_macro_names) {
        // Each macro is resolved twice, the second time with the known folders skipped, so the
        // trace shows the fallback beside the normal result.
        FOLDER normal, skipped;
        normal.set_path(name);
        skipped.set_path(name, false, nullptr, false, false, true);
        platform_debug_printf(DEBUG_PATH_TRACE, "%s => %s (%s)\n", name, normal.path, skipped.path);
    }
}

// The deepest folder that matches wins, and the list order only breaks ties. With "$APP" at
// "/opt/kelm" and "$APPDATA" at "/opt/kelm/data", the path "/opt/kelm/data/maps" becomes
// "$APPDATA/maps" and not "$APP/data/maps".
const char* FOLDER::get_best_macro_path() const
{
    static char result[FOLDER_PATH_SIZE + 64];
    // Resolve the candidate macros once, then climb until one matches.
    char resolved[std::size(best_macro_names)][FOLDER_PATH_SIZE];
    for (size_t i = 0; i < std::size(best_macro_names); ++i) {
        FOLDER candidate;
        // A macro that cannot be resolved ends at "$APP". This does no harm, as "$APP" is first in
        // the list and takes the match.
        candidate.set_path(best_macro_names[i]);
        copy_text(resolved[i], FOLDER_PATH_SIZE, candidate.path);
    }
    std::string current = path;
    std::string tail;
    for (;;) {
        for (size_t i = 0; i < std::size(best_macro_names); ++i) {
            if (current == resolved[i]) {
                snprintf(result, sizeof result, "%s%s", best_macro_names[i], tail.c_str());
                return result;
            }
        }
        size_t slash = current.rfind('/');
        if (current == "/" || slash == std::string::npos) {
            // No macro covers the path, so it is written from the drive root: "/mnt/x" becomes
            // "$ROOT0/mnt/x".
            snprintf(result, sizeof result, "$ROOT%d%s", get_drive_index(), tail.c_str());
            return result;
        }
        tail = "/" + current.substr(slash + 1) + tail;
        current = slash == 0 ? "/" : current.substr(0, slash);
    }
}

// Climbs from here until its ancestor contains this folder, adding "/.." per level, and then
// appends the remaining components. From "/a/b" to "/a/c/d" the result is "$HERE/../c/d/". The
// closing slash appears only when components were appended; set_path ignores it.
const char* FOLDER::get_path_relative_to(const FOLDER* here) const
{
    static char result[3 * FOLDER_PATH_SIZE];
    if (here == nullptr)
        return get_best_macro_path();
    std::string ancestor = here->path;
    std::string own = path;
    std::string text = "$HERE";
    auto lies_within = [&own](const std::string& folder) {
        // Comparing with the slash included keeps "/a/bc" from counting as lying within "/a/b".
        return folder == "/" || own == folder || own.compare(0, folder.size() + 1, folder + "/") == 0;
    };
    while (!lies_within(ancestor)) {
        size_t slash = ancestor.rfind('/');
        ancestor = slash == 0 || slash == std::string::npos ? "/" : ancestor.substr(0, slash);
        text += "/..";
    }
    if (own != ancestor) {
        text += "/";
        size_t at = ancestor == "/" ? 1 : ancestor.size() + 1;
        while (at < own.size()) {
            size_t slash = own.find('/', at);
            if (slash == std::string::npos)
                slash = own.size();
            text += own.substr(at, slash - at) + "/";
            at = slash + 1;
        }
    }
    snprintf(result, sizeof result, "%s", text.c_str());
    return result;
}

const char* FOLDER::get_macro_path(const FOLDER* here) const
{
    // One drive: a here folder is always on the same drive.
    if (here != nullptr)
        return get_path_relative_to(here);
    return get_best_macro_path();
}

// ---------------------------------------------------------------------------
// Moving around.

bool FOLDER::set_path_if_exists(const char* absolute_path)
{
    char normal[FOLDER_PATH_SIZE];
    if (absolute_path == nullptr || absolute_path[0] != '/' ||
        !normalize_absolute_path(absolute_path, normal, sizeof normal) || !is_directory(normal))
        return false;
    copy_text(path, sizeof path, normal);
    return true;
}

// Accepts an absolute path or a macro path from a setting. A failed absolute path leaves the
// folder unchanged, but a failed macro path can move it, so the caller must look at the result.
bool FOLDER::set_configured_path(const char* setting)
{
    if (setting == nullptr || setting[0] == '\0')
        return false;
    if (setting[0] == '/')
        return set_path_if_exists(setting);
    return set_path(setting, false, nullptr, false, true);
}

// Works on the text of the path: below a link it returns to the folder holding the link, not to
// the parent of the link's target. At the root, or if the parent is no longer a directory, it
// returns false and the folder stays put.
bool FOLDER::go_up()
{
    if (strcmp(path, "/") == 0)
        return false;
    char parent[FOLDER_PATH_SIZE];
    copy_text(parent, sizeof parent, path);
    char* slash = strrchr(parent, '/');
    if (slash == nullptr)
        return false;
    if (slash == parent)
        slash[1] = '\0';
    else
        *slash = '\0';
    if (!is_directory(parent))
        return false;
    copy_text(path, sizeof path, parent);
    return true;
}

bool FOLDER::enter_sub_folder(const char* name, bool create)
{
    if (!is_plain_name(name))
        return false;
    char child[FOLDER_PATH_SIZE];
    if (!join_path(child, path, name))
        return false;
    if (!is_directory(child)) {
        if (!create)
            return false;
        // The result of mkdir is not needed, because the check after it decides: a folder that
        // someone else made in the meantime is just as good. Only one level is created.
        mkdir(child, 0777);
        if (!is_directory(child))
            return false;
    }
    copy_text(path, sizeof path, child);
    return true;
}

// Creates missing folders on the way and, unlike set_path, does not stop at a failed step: the
// later components are still tried from where the folder then stands, and the result is false.
bool FOLDER::enter_path(const char* relative_path)
{
    if (relative_path == nullptr)
        return false;
    bool all_steps = true;
    std::string text = relative_path;
    size_t at = 0;
    while (at < text.size()) {
        size_t slash = text.find('/', at);
        if (slash == std::string::npos)
            slash = text.size();
        std::string component = text.substr(at, slash - at);
        at = slash + 1;
        if (component.empty() || component == ".")
            continue;
        bool stepped = component == ".." ? go_up() : enter_sub_folder(component.c_str(), true);
        all_steps = all_steps && stepped;
    }
    return all_steps;
}

bool FOLDER::set_to_drive(int n)
{
    const char* root = get_drive_root(n);
    if (root == nullptr)
        return false;
    copy_text(path, sizeof path, root);
    return true;
}

int FOLDER::get_drive_index() const
{
    // Linux has a single file tree, so every path belongs to drive 0, the only number
    // get_drive_root accepts.
    return 0;
}

int get_drive_count()
{
    return 1;
}

const char* get_drive_root(int n)
{
    static char root[2];
    if (n != 0)
        return nullptr;
    copy_text(root, sizeof root, "/");
    return root;
}

// ---------------------------------------------------------------------------
// Names.

const char* FOLDER::get_name() const
{
    static char name[FOLDER_PATH_SIZE];
    const char* slash = strrchr(path, '/');
    copy_text(name, sizeof name, slash != nullptr ? slash + 1 : path);
    return name;
}

const char* FOLDER::get_file_path(const char* file_name) const
{
    static char file_path[FOLDER_PATH_SIZE];
    // Without a usable name, or when the joined path is too long, the folder's own path is
    // returned, so the result is never null.
    if (file_name == nullptr || file_name[0] == '\0' || !join_path(file_path, path, file_name))
        copy_text(file_path, sizeof file_path, path);
    return file_path;
}

bool FOLDER::is_same(const FOLDER* other) const
{
    return other != nullptr && strcmp(path, other->path) == 0;
}

// ---------------------------------------------------------------------------
// Files.

bool FOLDER::is_directory(const char* path)
{
    struct stat info;
    return path != nullptr && stat(path, &info) == 0 && S_ISDIR(info.st_mode);
}

bool FOLDER::file_exists(const char* name) const
{
    char file_path[FOLDER_PATH_SIZE];
    struct stat info;
    // stat accepts folders as well as files, and a link whose target is missing does not exist
    // here.
    return name != nullptr && name[0] != '\0' && join_path(file_path, path, name) && stat(file_path, &info) == 0;
}

bool FOLDER::get_file_info(const char* name, FOLDER_FILE_INFO* info) const
{
    char file_path[FOLDER_PATH_SIZE];
    struct stat status;
    if (name == nullptr || name[0] == '\0' || info == nullptr || !join_path(file_path, path, name) ||
        stat(file_path, &status) != 0)
        return false;
    // The name may contain sub folders, so only its last part decides whether the file is hidden:
    // "a/.b" is, ".a/b" is not.
    const char* base = strrchr(name, '/');
    base = base != nullptr ? base + 1 : name;
    info->is_directory = S_ISDIR(status.st_mode);
    info->is_hidden = base[0] == '.';
    // Reading is always reported as allowed. The write flag reflects the owner's bit, not whether
    // this process may write.
    info->permissions = FOLDER_PERMISSION_READ | ((status.st_mode & S_IWUSR) ? FOLDER_PERMISSION_WRITE : 0);
    info->size = static_cast<uint32_t>(status.st_size);
    info->write_time = status.st_mtime;
    return true;
}

bool FOLDER::delete_file(const char* name) const
{
    char file_path[FOLDER_PATH_SIZE];
    if (name == nullptr || name[0] == '\0' || !join_path(file_path, path, name))
        return false;
    // Unlike the system the program came from, Linux lets a running program
    // delete its own file; it is kept and the caller told all is well.
    if (is_running_executable(file_path))
        return true;
    return unlink(file_path) == 0;
}

bool FOLDER::delete_sub_folder(const char* name, bool recursive) const
{
    char folder_path[FOLDER_PATH_SIZE];
    if (!is_plain_name(name) || !join_path(folder_path, path, name) || !is_real_directory(folder_path))
        return false;
    if (recursive)
        remove_tree_contents(folder_path);
    // rmdir refuses a folder that is not empty, so its result also covers anything
    // remove_tree_contents had to leave behind.
    return rmdir(folder_path) == 0;
}

// A null name means this folder itself. True means that the folder was accepted, not that
// everything in it could be deleted.
bool FOLDER::delete_contents(const char* sub_folder_name) const
{
    char folder_path[FOLDER_PATH_SIZE];
    if (sub_folder_name == nullptr) {
        copy_text(folder_path, sizeof folder_path, path);
    } else if (!is_plain_name(sub_folder_name) || !join_path(folder_path, path, sub_folder_name) ||
               !is_real_directory(folder_path)) {
        return false;
    }
    remove_tree_contents(folder_path);
    return true;
}

bool FOLDER::rename_file(const char* name, const FOLDER* target, const char* new_name) const
{
    char source_path[FOLDER_PATH_SIZE], target_path[FOLDER_PATH_SIZE];
    if (name == nullptr || name[0] == '\0' || target == nullptr || new_name == nullptr || new_name[0] == '\0' ||
        !join_path(source_path, path, name) || !join_path(target_path, target->path, new_name))
        return false;
    struct stat info;
    // lstat looks at the link and not at its target, so a link with a missing target can be moved,
    // and one at the destination counts as existing.
    if (lstat(source_path, &info) != 0)
        return false;
    // A move never replaces an existing file.
    if (lstat(target_path, &info) == 0)
        return strcmp(source_path, target_path) == 0;
    if (rename(source_path, target_path) == 0)
        return true;
    // errno still belongs to the rename above; a call placed in between could overwrite it.
    if (errno != EXDEV)
        return false;
    // Another file system: copy, then remove the original.
    if (!copy_file_safely(source_path, target->path, target_path))
        return false;
    if (unlink(source_path) != 0) {
        // The original could not be removed, so the copy goes again; the file should not end up in
        // both places.
        unlink(target_path);
        return false;
    }
    return true;
}

// Unlike rename_file, this replaces an existing target, because the finished copy is renamed over
// it.
bool FOLDER::copy_file(const char* name, const FOLDER* target, const char* new_name) const
{
    char source_path[FOLDER_PATH_SIZE], target_path[FOLDER_PATH_SIZE];
    if (name == nullptr || name[0] == '\0' || target == nullptr || new_name == nullptr || new_name[0] == '\0' ||
        !join_path(source_path, path, name) || !join_path(target_path, target->path, new_name))
        return false;
    return copy_file_safely(source_path, target->path, target_path);
}

bool FOLDER::clear_file_attributes(const char* name) const
{
    char file_path[FOLDER_PATH_SIZE];
    struct stat info;
    if (name == nullptr || name[0] == '\0' || !join_path(file_path, path, name) || stat(file_path, &info) != 0)
        return false;
    // Adds the owner's write bit and keeps the rest, so mode 0444 becomes 0644.
    return chmod(file_path, (info.st_mode & 07777) | S_IWUSR) == 0;
}

FILE* FOLDER::open_file(const char* mode, const char* name) const
{
    char file_path[FOLDER_PATH_SIZE];
    if (mode == nullptr || name == nullptr || name[0] == '\0' || !join_path(file_path, path, name))
        return nullptr;
    FILE* stream = fopen(file_path, mode);
    // The "r+" modes need an existing file, so a missing one is created through the matching "w"
    // mode. Only these two exact spellings get the second try.
    if (stream == nullptr && strcmp(mode, "r+b") == 0)
        stream = fopen(file_path, "wb");
    else if (stream == nullptr && strcmp(mode, "r+") == 0)
        stream = fopen(file_path, "w");
    // A name starting with "." is hidden here by its name alone.
    return stream;
}

const char* get_size_text(int64_t size)
{
    static char text[64];
    constexpr int64_t kilo = 1024, mega = kilo * 1024, giga = mega * 1024;
    // The limits are exclusive: 1536 gives "1.5 k", while exactly 1024 is still "1024.0 b".
    if (size > giga)
        snprintf(text, sizeof text, "%.1lf %s", static_cast<double>(size) / giga, "G");
    else if (size > mega)
        snprintf(text, sizeof text, "%.1lf %s", static_cast<double>(size) / mega, "M");
    else if (size > kilo)
        snprintf(text, sizeof text, "%.1lf %s", static_cast<double>(size) / kilo, "k");
    else
        snprintf(text, sizeof text, "%.1lf %s", static_cast<double>(size), "b");
    return text;
}

// False until the documents folder has been resolved in this run, or if it has since gone; the
// given folder is then unchanged.
bool get_resolved_documents_folder(FOLDER* folder)
{
    return resolved_documents_folder[0] && folder->set_path_if_exists(resolved_documents_folder);
}

// Syncing a directory makes its entries durable, such as a file just renamed into it. O_DIRECTORY
// makes the open fail for anything that is not a directory.
bool FOLDER::sync_path(const char* path)
{
    int descriptor = open(path, O_RDONLY | O_DIRECTORY);
    if (descriptor < 0)
        return false;
    bool synced = fsync(descriptor) == 0;
    close(descriptor);
    return synced;
}

bool FOLDER::sync() const
{
    return sync_path(path);
}
