#pragma once
// The program's start-up, main loop and shutdown. The platform cannot call
// the application, so the application registers what the entry runs before
// kelm_main starts.

struct APP_HOOKS {
    // Takes the single-instance mutex, reads the options and starts the
    // application, which opens the window.
    void (*init_app)(int count, char** args);
    // One frame; false ends the main loop.
    bool (*monitor)();
    // Saves and frees everything of the application.
    void (*shutdown)();
    // Deletes the server-mode object when there is one.
    void (*delete_server)();
    // Releases the single-instance mutex when it is held.
    void (*release_mutex)();
    bool (*web_server_mode)();
    // Serves one waiting web request.
    void (*web_server_step)();
};

void register_app_hooks(const APP_HOOKS& hooks);

// What the main loop does between two frames besides the pump: the web
// server's step in web-server mode. A loop of its own that runs frames (a
// blocking box) calls it every turn, so the remote view is answered, and can
// answer the box, while it waits.
void run_between_frames_work();

// The whole run of the program: start-up, main loop, shutdown. Returns the
// exit status: 0 unless the application set another. Setting
// DUVA_LOG_SHUTDOWN=1 copies the shutdown steps, one "shutdown: <step>" line
// each, to standard error.
int kelm_main(int argc, char** argv);

// The status kelm_main returns after an orderly shutdown, for a run that
// did not do all it was asked (a file it could not write).
void set_exit_status(int status);
