#pragma once
// The application: its start-up, the per-frame monitor the entry's main loop
// calls, and its shutdown.

#include <cstdint>

class APP_FRAMEWORK {
public:
    static void startup(int16_t count, char** args);
    static bool monitor();
    static void shutdown();
    // The loading screen's step: the start-up work that waits for the first
    // frames (the skin, the busy strip); it works only on its first call.
    static void deferred_startup();
    // The loading screen's finish: the pages the program starts on; the
    // page-switch result that shows them.
    static int32_t create_starting_pages();
    // Asked by the window on a close request (code 0) and at log-off (-1):
    // it records the request and lets the next monitor end the loop.
    static bool close_handler(int code);
};

// Called by the entry with the final argument list; takes the single-instance
// lock, reads the server options and runs APP_FRAMEWORK::startup.
void init_app(int count, char** args);

// Wires the application into the platform's entry; main() calls it first.
void register_application();

extern bool gs_web_server_mode;
// "--test-frames N": run N frames, then shut down as on a close request.
extern int32_t gs_test_frames;
// "--screenshot FILE": with --test-frames, the last frame is saved as a PNG.
extern const char* gs_screenshot_file;
// The server number in server mode, -1 otherwise; it names the trace files.
extern int32_t gs_server_id;
