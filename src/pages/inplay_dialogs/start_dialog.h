#pragma once
// The getting-started dialog the start screen shows once a run while the
// user's setting for it is on: a few lines on where to begin, a tick that
// switches the setting off ("Don't show this dialog again", kept in the
// user's profile when Continue closes the dialog), and "Continue".

#include <cstdint>

#include "ui/framework/dialog_base.h"

class WM_CHECK_BOX;

class START_DIALOG : public DIALOG_BASE {
public:
    START_DIALOG();
    ~START_DIALOG() override;

    enum : int32_t { CODE_CONTINUE = 20, CODE_DONT_SHOW_AGAIN = 21 };

    // The tick sets the user's setting; Continue keeps a changed setting in
    // the profile (a failed write is said) and closes the dialog.
    static int32_t handle_callback(WM_SCREEN_OBJECT* object, void* user_data, int32_t code);

    WM_CHECK_BOX* dont_show_again = nullptr;  // a child
};

// The lines the dialog shows, in order.
const char* const* start_dialog_lines(int32_t* count);
