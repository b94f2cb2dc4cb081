#pragma once
// Named debug channels. The platform registers its nine channels before the
// program starts; the application adds its trace channels at start-up.

#include <cstdint>

class DEBUG_STREAM {
public:
    explicit DEBUG_STREAM(const char* name);
    ~DEBUG_STREAM();
    DEBUG_STREAM(const DEBUG_STREAM&) = delete;
    DEBUG_STREAM& operator=(const DEBUG_STREAM&) = delete;

    void write(const char* source_path, int line, const char* text, bool newline);

    char name[256];
    char file_name[256];
    uint16_t flags = 0;  // 0: the channel writes nothing
};

enum : uint16_t {
    DEBUG_WRITE_TO_CONSOLE = 0x1,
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

DEBUG_STREAM* get_debug_stream(int number);
int get_debug_stream_count();
void debug_printf(DEBUG_STREAM* channel, const char* format, ...)
    __attribute__((format(printf, 2, 3)));
// debug_printf on one of the platform's numbered channels.
void platform_debug_printf(int number, const char* format, ...)
    __attribute__((format(printf, 2, 3)));
