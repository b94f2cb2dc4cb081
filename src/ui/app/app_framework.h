#pragma once
// The application: its start-up, the per-frame monitor the entry's main loop
// calls, and its shutdown.

#include <cstdint>

class PAGE_LINK;

class APP_FRAMEWORK {
public:
    static void startup(int16_t count, char** args);
    static bool monitor();
    static void shutdown();
    // Asked by the window on a close request (code 0) and at log-off (-1):
    // it records the request and lets the next monitor end the loop.
    static bool close_handler(int code);

    // The quit requests the next page monitor acts on (app_page_links.cpp).
    static void set_request_quit(bool on);
    static void set_force_quit(bool on);

    // Recent pages, newest first (app_page_links.cpp): the current page's
    // link is the first. The first and starting links are the first ones
    // recorded (the starting one never the new-game page).
    static void add_recent_page_link(const PAGE_LINK& link);
    static PAGE_LINK* get_recent_page_link(int32_t index);
    static int32_t count_recent_page_links();
    static bool get_current_page_link(PAGE_LINK* link);
    static void set_current_page_link(const PAGE_LINK& link);
    static PAGE_LINK* current_page_link();
    static PAGE_LINK* first_page_link();
    static PAGE_LINK* starting_page_link();
    static void clear_recent_page_links();
    static bool save_recent_page_links();
    static bool save_bookmark_page_links();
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
