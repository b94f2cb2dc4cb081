#pragma once
// Least version: the team colours, logos and uniforms dialog with its
// title and its "OK" and "Cancel" buttons only. Its buttons report to the
// opener's callback with the opener's page as the user data: OK with the
// confirm code, Cancel with the code after it. apply_colour_codes changes
// nothing and answers false until the colour editor is built, so confirming
// leaves the team's colours as they were.

#include <cstdint>

#include "ui/framework/dialog_base.h"

class TEAM_COLOR_DIALOG : public DIALOG_BASE {
public:
    // The help code is the opener's code for the dialog's help.
    TEAM_COLOR_DIALOG(int32_t confirm_code, void* page, int32_t team_id, int32_t help_code,
                      WM_EVENT_CALLBACK callback);
    ~TEAM_COLOR_DIALOG() override;

    // True when the edited colours were written into the team.
    bool apply_colour_codes();

    int32_t team_id = 0;
    int32_t help_code = 0;
};

// The dialog open now (one at a time); cleared when it goes.
extern TEAM_COLOR_DIALOG* team_color_dialog;
