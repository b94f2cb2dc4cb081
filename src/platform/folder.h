#pragma once
// A FOLDER is an absolute path to an existing directory and the only way the
// program names a place on disk: files are always opened as a name within a
// folder. Folders are set from path texts written with path macros
// ("$APP/data/skins"), so settings and stored records never hold
// machine-specific paths.
//
// Paths use "/" and carry no trailing "/" except the root "/" itself. The
// functions that return text return it in process-wide static buffers: copy
// the result before the next call.

#include <cstdint>
#include <cstdio>

#include "platform/data_device.h"

constexpr int FOLDER_PATH_SIZE = 2048;
// A component of a path longer than this is not supported.
constexpr int FOLDER_NAME_SIZE = 256;
// Bytes of a folder's stored form: a marker byte and the path text.
constexpr int FOLDER_STORED_SIZE = 1 + FOLDER_PATH_SIZE;

// Permission bits reported for files and listing entries.
constexpr uint32_t FOLDER_PERMISSION_ARCHIVE = 0x20;
constexpr uint32_t FOLDER_PERMISSION_WRITE = 0x80;
constexpr uint32_t FOLDER_PERMISSION_READ = 0x100;

struct FOLDER_FILE_INFO {
    bool is_directory = false;
    bool is_hidden = false;  // hidden or system
    uint32_t permissions = 0;
    uint32_t size = 0;        // low 32 bits of the size
    int64_t write_time = 0;   // seconds since 1970-01-01 UTC
};

class FOLDER : public DATA_DEVICE_CLIENT {
public:
    FOLDER();  // "$APP"
    // The create flag creates the macro's folder and every missing folder below it.
    explicit FOLDER(const char* path_text, bool create = false);
    FOLDER(const FOLDER& other);
    FOLDER& operator=(const FOLDER& other);
    ~FOLDER() override = default;

    // Stored form: marker 255 and the folder's macro path in 2048 bytes.
    // Reading trusts only what this machine wrote for itself: outside a
    // FOLDER_TRUSTED_READ scope (league and online files, which come from
    // other machines) an absolute path ("!"), a macro path whose ".." climbs
    // above its macro's folder, and a drive root path ("$ROOT0/...") that
    // leads anywhere but below the user's data folder ("$MYUSERDATA") or the
    // saved-games folder read as "$APP".
    bool get_from_data_device(DATA_DEVICE* device) override;
    bool put_to_data_device(DATA_DEVICE* device) override;

    // Sets the folder from a macro path ("$NAME/sub/..") or a path relative to
    // the current one ("../x"). Absolute paths are refused: the folder becomes
    // "$APP" and the result is false. A walk that stops early keeps the last
    // folder reached and returns false.
    bool set_path(const char* path_text, bool create_sub_folders = false,
                  const FOLDER* here = nullptr, bool create_macro_folder = false,
                  bool strict = false, bool skip_known_folders = false);
    // Resolves one macro name. Without the strict flag a failure leaves "$APP".
    bool set_to_macro(const char* name, bool create, const FOLDER* here = nullptr,
                      bool strict = false, bool skip_known_folders = false);
    void copy_path(const FOLDER* other);
    // Takes the absolute path only when it is an existing directory.
    bool set_path_if_exists(const char* absolute_path);
    // A folder a setting names: an absolute path only when it exists, else a
    // macro or relative path resolved strictly, creating nothing. False for
    // an empty setting.
    bool set_configured_path(const char* setting);

    bool go_up();
    bool enter_sub_folder(const char* name, bool create = false);
    // Walks a "/"-separated relative path, creating missing folders.
    bool enter_path(const char* relative_path);

    const char* get_name() const;                            // static buffer
    const char* get_file_path(const char* file_name) const;  // static buffer
    bool is_same(const FOLDER* other) const;
    const char* get_best_macro_path() const;                  // static buffer
    const char* get_macro_path(const FOLDER* here) const;     // static buffer
    const char* get_path_relative_to(const FOLDER* here) const;  // static buffer

    bool set_to_drive(int n);
    int get_drive_index() const;

    bool file_exists(const char* name) const;
    static bool is_directory(const char* path);
    bool get_file_info(const char* name, FOLDER_FILE_INFO* info) const;
    bool delete_file(const char* name) const;
    bool delete_sub_folder(const char* name, bool recursive) const;
    bool delete_contents(const char* sub_folder_name) const;
    bool rename_file(const char* name, const FOLDER* target, const char* new_name) const;
    bool copy_file(const char* name, const FOLDER* target, const char* new_name) const;
    bool clear_file_attributes(const char* name) const;
    // Puts the folder's entries (a file just renamed into it) on disk, the
    // last step of replacing a file that must not be lost.
    bool sync() const;
    static bool sync_path(const char* path);

    // Opens path + "/" + name with the C library. A failed "r+b" falls back to
    // "wb" and "r+" to "w", so updating creates a missing file.
    FILE* open_file(const char* mode, const char* name) const;

    char path[FOLDER_PATH_SIZE];
};

// While one of these lives, folder records are read as the program's own
// local settings: absolute paths and any macro path are taken as written.
class FOLDER_TRUSTED_READ {
public:
    FOLDER_TRUSTED_READ();
    ~FOLDER_TRUSTED_READ();
    FOLDER_TRUSTED_READ(const FOLDER_TRUSTED_READ&) = delete;
    FOLDER_TRUSTED_READ& operator=(const FOLDER_TRUSTED_READ&) = delete;
};

// Reads one folder record of the local settings (inside a trusted scope).
bool read_folder_from_settings(FOLDER* folder, DATA_DEVICE* device);

// Registers a macro (name with its leading "$", case-sensitive) or changes the
// path of an existing one. A registered name replaces a built-in one.
void add_path_macro(const char* name, const FOLDER* folder);
// True for a built-in macro and for one the application registered; code
// that may run before the application registers its folders asks first.
bool path_macro_exists(const char* name);
// The folder "$APP" and "$BASE" denote and the application name
// ("vendor/product") used below the user's folders.
// The game's folder below the user's data and documents folders; the
// program and its headless tools use the same one.
constexpr const char* APP_USER_SUB_FOLDER = "Duvanelle Developments/DUVA Baseball 14";
void set_base_folder(const FOLDER* folder, const char* application_name);

// The program's folder in the user's documents, when the run resolved it.
bool get_resolved_documents_folder(FOLDER* folder);
// Writes every built-in macro's resolution to the path trace channel.
void list_default_paths();

int get_drive_count();
const char* get_drive_root(int n);  // static buffer; null when there is no such drive

// "%.1lf %s" with G, M, k or b (static buffer).
const char* get_size_text(int64_t size);
