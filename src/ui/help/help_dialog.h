#pragma once
// HELP_DIALOG: the window of the in-game help, a browser panel on the help
// folder with the help history's Back and Forward, one "OK" button.

#include <cstdint>

#include "platform/kelm_string.h"
#include "ui/framework/dialog_base.h"

class PANEL_FRAME;

// A help dialog exists (its setup succeeded); cleared by its destructor.
extern bool help_dialog_open;

class HELP_DIALOG : public DIALOG_BASE {
public:
    // The help of a page or topic id (0 the help index).
    HELP_DIALOG(int32_t topic_number, int32_t page_id, int32_t view_id);
    // The help page of a help name.
    explicit HELP_DIALOG(const char* help_name);
    ~HELP_DIALOG() override;

    // F1 inside the help never opens a second help.
    int32_t monitor() override;
    // Builds the page and the browser panel; false without the engine or
    // the panel.
    bool setup();
    // "OK" (-104) closes the dialog.
    static int32_t handle_callback(WM_SCREEN_OBJECT* object, void* data, int32_t code);

    int32_t page_id = 0;
    int32_t view_id = 0;
    int32_t topic_number = 0;
    PANEL_FRAME* frame = nullptr;
    KELM_STRING help_name;

private:
    void finish_construction();
};

constexpr int32_t HELP_DIALOG_OK_CODE = -104;
constexpr int32_t HELP_DIALOG_ID = 1046;
