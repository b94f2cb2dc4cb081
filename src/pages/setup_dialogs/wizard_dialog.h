#pragma once
// Least version: the league creation wizard opens as its full-screen dialog
// over the database it was given, says that its steps are not available yet
// and closes again with "CANCEL"; it builds no league and changes nothing.

#include <cstdint>

#include "ui/framework/dialog_base.h"

class DATABASE;

// Until the wizard has its steps, nothing opens it on its own: the user's
// "Always open wizard" setting would only put the notice in the way of the
// new-game page. Set true when the steps replace the notice.
constexpr bool LEAGUE_WIZARD_BUILT = false;

class WIZARD_DIALOG : public FULLSCREEN_DIALOG_BASE {
public:
    // The database the wizard adds leagues to; the historical road starts
    // the wizard on the historical league's steps.
    WIZARD_DIALOG(DATABASE* database, bool historical_road);
    ~WIZARD_DIALOG() override;

    // The one callback of the wizard's controls: "CANCEL" closes it.
    static int32_t handle_callback(WM_SCREEN_OBJECT* control, void* dialog, int32_t code);

    enum : int32_t { CODE_CANCEL = 3 };

    DATABASE* database = nullptr;
    bool historical_road = false;
};
