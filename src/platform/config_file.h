#pragma once
// Settings files: a key on one line, its value on the next, indented line
// ("key\n\tvalue\n"). Lines starting with "#" in the first column are
// comments; empty lines are ignored. Keys compare exactly.
//
// A CONFIG_FILE holds no open file between calls. Without the cache every
// call reads the file, and a write rewrites it keeping comments and order.
// With the cache the pairs are kept in a table sorted by key, and a write
// rewrites the file from the table in the pairs' original order, without the
// comments. Either way a file is replaced only once its new contents are on
// disk.
//
// Failures set the platform's last error (below) and, when the platform
// debug channel is on, report it there.

#include <cstdint>

#include "platform/folder.h"
#include "platform/ptrarray.h"

class KELM_STRING;
class TEXT_FILE;

constexpr int CONFIG_KEY_SIZE = 80;
constexpr int CONFIG_VALUE_SIZE = 1024;

struct CONFIG_ENTRY {
    int16_t order;  // position in the file, or the table size when added
    char key[CONFIG_KEY_SIZE];
    char value[CONFIG_VALUE_SIZE];
};

using CONFIG_CALLBACK = void (*)(const char* key, const char* value, void* context);

class CONFIG_FILE {
public:
    // A null folder means "$APP", a null name "settings".
    CONFIG_FILE(const FOLDER* folder, const char* file_name, bool use_cache);
    ~CONFIG_FILE();
    CONFIG_FILE(const CONFIG_FILE&) = delete;
    CONFIG_FILE& operator=(const CONFIG_FILE&) = delete;

    void init(const char* file_name, bool use_cache);

    // The value into a buffer of CONFIG_VALUE_SIZE bytes.
    bool get_value(const char* key, char* value);
    // A null value is empty. Line breaks inside a value become blanks.
    bool set_value(const char* key, const char* value);
    // Calls back for every pair: in file order without the cache, in key
    // order with it.
    bool read_all(CONFIG_CALLBACK callback, void* context);
    bool load_cache(bool report_missing);
    bool save_cache();
    // The next pair of the input; skipped lines go to the output when one is
    // given. False at the end of the file.
    bool read_pair(TEXT_FILE* output, TEXT_FILE* input, CONFIG_ENTRY* entry);

    // A value that is not a number leaves the target unchanged and still
    // gives true; only a missing key gives false.
    bool get_int(const char* key, int32_t* value);
    bool get_byte(const char* key, uint8_t* value);
    bool get_short(const char* key, int16_t* value);
    bool get_pointer_value(const char* key, intptr_t* value);
    bool get_string(const char* key, KELM_STRING* value);
    bool set_int(const char* key, int32_t value);
    bool set_byte(const char* key, uint8_t value);
    bool set_short(const char* key, int16_t value);
    bool set_string(const char* key, const KELM_STRING* value);

    FOLDER folder;
    char file_name[256];
    PTRARRAY entries;
    bool use_cache = false;

private:
    bool rewrite_file(const char* key, const char* value);
};

// Writes a new settings file with the whole text, readable and writable by
// its owner alone (settings files may hold passwords and keys): through a
// temporary file, put on disk, then given its name. An existing file is never
// touched. False when the file exists or could not be written whole.
bool create_private_file(const FOLDER* folder, const char* file_name, const char* text);

// The platform's last error.
enum : int16_t {
    CONFIG_ERROR_NONE = 0,
    CONFIG_ERROR_NOT_FOUND = 256,
    CONFIG_ERROR_PREMATURE_END = 257,
    CONFIG_ERROR_COLOUR_PERCENTAGE = 4096,
    CONFIG_ERROR_INVALID_KEY = 4097,
    CONFIG_ERROR_OPEN = 4098,
    CONFIG_ERROR_NO_CALLBACK = 4099,
    CONFIG_ERROR_MEMORY = 4100,
};

extern int16_t last_error_code;
extern char last_error_name[1024];

void set_last_error(int16_t code, const char* name);
void clear_last_error();
// The text of the last error with the name filled in (static buffer).
const char* get_last_error_text();
