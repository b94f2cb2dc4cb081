#pragma once
// Named debug channels. The platform registers its nine channels before the
// program starts; the application adds its trace channels at start-up. Each
// channel is switched on by its own settings file "<name>_release.cfg" in
// "$USERPREFS/debug", read once when the channel is made, so a change takes
// effect at the next start. A channel without flags writes nothing.

#include <cstdint>

class TEXT_FILE;

// The flag bits of a channel, with their settings keys.
enum : uint16_t {
    DEBUG_WRITE_TO_CONSOLE = 0x1,          // "write_to_console"
    DEBUG_WRITE_TO_POPUP_DIALOG = 0x2,     // "write_to_popup_dialog"
    DEBUG_WRITE_TO_FILE = 0x4,             // "write_to_file"
    DEBUG_TRUNCATE_ON_FIRST_WRITE = 0x8,   // "truncate_file_on_first_write"
    DEBUG_KEEP_FILE_OPEN = 0x10,           // "keep_file_open"
    DEBUG_WRITE_FILE_HEADER = 0x20,        // "write_file_header"
    DEBUG_WRITE_STREAM_NAME = 0x40,        // "write_stream_name"
    DEBUG_WRITE_CODE_LOCATION = 0x80,      // "write_code_location"
    DEBUG_TRIGGER_BREAKPOINT = 0x100,      // "trigger_breakpoint": saved, never read
    DEBUG_FILE_ROLLING_BACKUP = 0x200,     // "file_rolling_backup"
    DEBUG_SAVE_SETTINGS_ON_DESTROY = 0x400,
    DEBUG_WRITE_TIME = 0x800,
};

class DEBUG_STREAM {
public:
    // A null or empty name becomes "Debug Stream <address>". Registers the
    // channel and loads its settings.
    explicit DEBUG_STREAM(const char* name);
    ~DEBUG_STREAM();
    DEBUG_STREAM(const DEBUG_STREAM&) = delete;
    DEBUG_STREAM& operator=(const DEBUG_STREAM&) = delete;

    void load_settings();
    // Writes every setting to the channel's settings file.
    bool save_settings();

    // The text, after the prefixes the flags ask for, to every output the
    // flags select. The code location is shown only with a source path.
    void write(const char* source_path, int line, const char* text, bool newline);

    char name[256];
    char file_name[256];   // in "$USERPREFS/debug"
    uint16_t flags = 0;    // 0: the channel writes nothing
    bool first_write = true;
    TEXT_FILE* file = nullptr;  // while it is kept open
    uint16_t write_count = 0;   // writes since the last rolling backup
    uint16_t rolling_limit = 100;

private:
    void write_to_file(const char* prefix, const char* text, bool newline);
    bool roll_file();
};

// The platform's own channels, by their registry number.
enum {
    DEBUG_PATH_TRACE = 0,
    DEBUG_IMAGE = 1,
    DEBUG_HTTP_REQUEST = 2,
    DEBUG_TRANSLATION = 3,
    DEBUG_WAV_LOADING = 4,
    DEBUG_SOUND_MANAGER = 5,
    DEBUG_PLATFORM = 6,
    DEBUG_MODULES = 7,
    DEBUG_HTTP_PROTOCOL = 8,
};

// Null for a number that is negative or not below the count.
DEBUG_STREAM* get_debug_stream(int number);
int get_debug_stream_count();
// Formats into 2048 bytes and writes it without code location or newline.
void debug_printf(DEBUG_STREAM* channel, const char* format, ...)
    __attribute__((format(printf, 2, 3)));
// debug_printf on one of the platform's numbered channels.
void platform_debug_printf(int number, const char* format, ...)
    __attribute__((format(printf, 2, 3)));

// The debug console is the standard output here. The first write marks it
// opened; the entry frees it at shutdown.
void write_to_console(const char* text);
bool is_console_open();
void free_console();
