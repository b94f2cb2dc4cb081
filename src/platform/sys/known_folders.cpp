/*
 * Works out where user files live and builds absolute paths from that one root. A folder number
 * becomes a sub path, the root comes from the environment or the password database, and the joined
 * path is then created or checked before it is copied out. Results go into the caller's buffer,
 * and a bool reports whether they fitted and were found.
 */
#include "platform/sys/known_folders.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// The size must include the terminator: "/abc" needs 5 bytes. A text that does not fit is refused
// whole, and the buffer is left as it was.
bool copy_out(const std::string& text, char* out, size_t size)
{
    if (out == nullptr || text.size() + 1 > size) return false;
    memcpy(out, text.c_str(), text.size() + 1);
    return true;
}

bool is_directory(const char* path)
{
    struct stat info;
    return stat(path, &info) == 0 && S_ISDIR(info.st_mode);
}

const char* non_empty_env(const char* name)
{
    const char* value = getenv(name);
    return value != nullptr && value[0] != '\0' ? value : nullptr;
}

// The sub folder of the user root each known folder maps to.
const char* known_folder_sub_path(int folder)
{
    switch (folder) {
    case CSIDL_APPDATA: return "";
    case CSIDL_PERSONAL: return "/documents";
    case CSIDL_LOCAL_APPDATA: return "/local";
    case CSIDL_COMMON_APPDATA: return "/common";
    case CSIDL_COMMON_DOCUMENTS: return "/common_documents";
    default: return nullptr;
    }
}

}  // namespace

bool normalize_absolute_path(const char* path, char* out, size_t size)
{
    if (path == nullptr || path[0] == '\0') return false;
    std::string text;
    if (path[0] != '/') {
        char cwd[4096];
        if (getcwd(cwd, sizeof cwd) == nullptr) return false;
        text = cwd;
        text += '/';
    }
    text += path;

    std::vector<std::string> parts;
    size_t at = 0;
    while (at < text.size()) {
        size_t next = text.find('/', at);
        if (next == std::string::npos) next = text.size();
        std::string part = text.substr(at, next - at);
        at = next + 1;
        if (part.empty() || part == ".") continue;
        if (part == "..") {
            // Going above the root stays at the root, so "/a/../../b" gives "/b". This works on
            // the text alone and does not follow symbolic links.
            if (!parts.empty()) parts.pop_back();
            continue;
        }
        parts.push_back(part);
    }
    std::string result;
    for (const std::string& part : parts) result += "/" + part;
    if (result.empty()) result = "/";
    return copy_out(result, out, size);
}

bool make_folders(const char* path)
{
    if (path == nullptr || path[0] != '/') return false;
    if (is_directory(path)) return true;
    std::string text = path;
    // Makes each prefix in turn: "/a/b" gives "/a", then "/a/b" when the index reaches the end.
    // Starting at 1 skips the root.
    for (size_t at = 1; at <= text.size(); ++at) {
        if (at != text.size() && text[at] != '/') continue;
        std::string prefix = text.substr(0, at);
        // EEXIST is accepted for files too, so the directory test after the loop is what rejects a
        // file at the final path.
        if (mkdir(prefix.c_str(), 0777) != 0 && errno != EEXIST) return false;
    }
    return is_directory(path);
}

bool get_user_root(char* out, size_t size)
{
    std::string root;
    if (const char* home = non_empty_env("DUVA_HOME")) {
        root = home;
    } else if (const char* data = non_empty_env("XDG_DATA_HOME"); data != nullptr && data[0] == '/') {
        // A relative XDG_DATA_HOME is invalid by the XDG rules and ignored.
        root = std::string(data) + "/duvanelle";
    } else {
        const char* home = non_empty_env("HOME");
        if (home == nullptr) {
            const struct passwd* entry = getpwuid(getuid());
            if (entry == nullptr || entry->pw_dir == nullptr || entry->pw_dir[0] == '\0') return false;
            home = entry->pw_dir;
        }
        root = std::string(home) + "/.local/share/duvanelle";
    }
    // Also turns a relative root into an absolute one, based on the working folder.
    return normalize_absolute_path(root.c_str(), out, size);
}

bool get_known_folder_path(int folder, bool create, char* out, size_t size)
{
    const char* sub_path = known_folder_sub_path(folder);
    if (sub_path == nullptr) return false;
    char root[4096];
    if (!get_user_root(root, sizeof root)) return false;
    // A root of "/" is dropped before joining, to give "/local" and not "//local". With an empty
    // sub path nothing remains, so "/" is put back.
    std::string path = std::string(strcmp(root, "/") == 0 ? "" : root) + sub_path;
    if (path.empty()) path = "/";
    if (create ? !make_folders(path.c_str()) : !is_directory(path.c_str())) return false;
    return copy_out(path, out, size);
}

bool get_executable_path(char* out, size_t size)
{
    if (out == nullptr || size < 2) return false;
    ssize_t length = readlink("/proc/self/exe", out, size - 1);
    // readlink adds no terminator and cuts long paths silently. A result that fills the space
    // offered may be cut, so it counts as failure: a buffer of 10 takes at most 8 characters.
    if (length <= 0 || static_cast<size_t>(length) >= size - 1) return false;
    out[length] = '\0';
    return true;
}
