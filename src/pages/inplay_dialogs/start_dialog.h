#pragma once
// Least version: the getting-started dialog the start screen shows once a
// run while the user's setting for it is on: its title and its "Continue"
// button, which closes it. The welcome texts, the links and the check box
// that switches the setting off come with the real dialog.

#include <cstdint>

#include "ui/framework/dialog_base.h"

class START_DIALOG : public DIALOG_BASE {
public:
    START_DIALOG();
    ~START_DIALOG() override;

    enum : int32_t { CODE_CONTINUE = 20 };

    static int32_t handle_callback(WM_SCREEN_OBJECT* object, void* user_data, int32_t code);
};
