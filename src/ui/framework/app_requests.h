#pragma once
// Requests of the application that a screen's monitor carries out on its
// next frame: the top bar's (open the preferences, show the About box) and
// the start screen's (the data folder check, the getting-started dialog and
// the data patch's outcome, once a run). One-shot flags: whoever wants the
// action sets one, the monitor clears it as it acts.

#include <cstdint>
#include <string>

// What the data patch of the start-up leaves for the start screen.
enum : int32_t {
    PATCH_RESULT_NONE = -2,   // nothing to report
    PATCH_RESULT_ERROR = -1,  // the patch failed; 0 or more: files updated
};

struct APP_REQUESTS {
    bool open_preferences = false;
    bool show_about = false;
    // Once a run, on the start screen's first frames.
    bool check_write_permissions = true;
    bool show_start_dialog = true;
    int32_t patch_result = PATCH_RESULT_NONE;
    std::string patch_message;  // a warning or the error's detail
};

extern APP_REQUESTS app_requests;
