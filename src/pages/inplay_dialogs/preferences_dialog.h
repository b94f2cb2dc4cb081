#pragma once
// Least version: the settings dialog as its openers use it: titled
// "PREFERENCES", with "OK" and "Cancel" sending the opener's two codes to
// the page it was opened on. Its tabs and controls are not built yet, so
// nothing changes; what it leaves for the opener (the folder and restore
// requests, the outcome of applying) is preferences_dialog_port's.

#include <cstdint>

#include "ui/framework/dialog_base.h"

class PREFERENCES_DIALOG : public DIALOG_BASE {
public:
    PREFERENCES_DIALOG(int32_t ok_code, int32_t cancel_code);
    ~PREFERENCES_DIALOG() override;

    // Stores the chosen values: false when one could not be stored.
    bool action_changes();
    // 0 the data paths changed, 2 a path is not valid, else unchanged.
    int32_t apply_data_paths();
};
