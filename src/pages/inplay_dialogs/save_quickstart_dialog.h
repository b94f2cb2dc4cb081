#pragma once
// SAVE_QUICKSTART_DIALOG, "SAVE GAME AS A QUICKSTART GAME": a name and a
// description; "SAVE" saves the open game and copies its league folder
// into a new quick-start package with the description. A name already
// taken is refused each time it is tried, and the dialog keeps its texts.

#include <cstdint>

#include "platform/kelm_string.h"
#include "ui/framework/dialog_base.h"

class WM_BUTTON;
class WM_GRID;
class TEXT_BOX_BASE;

constexpr int32_t SAVE_QUICKSTART_DIALOG_ID = 1021;

enum SAVE_QUICKSTART_CODE : int32_t {
    SAVE_QUICKSTART_CODE_SAVE = 1,
    SAVE_QUICKSTART_CODE_CANCEL = 2,
    SAVE_QUICKSTART_CODE_DESCRIPTION = 3,
    SAVE_QUICKSTART_CODE_NAME = 4,
    SAVE_QUICKSTART_CODE_BOX_OK = -105,
};

class SAVE_QUICKSTART_DIALOG : public DIALOG_BASE {
public:
    SAVE_QUICKSTART_DIALOG();
    ~SAVE_QUICKSTART_DIALOG() override;

    int32_t monitor() override;
    bool setup();
    static int32_t handle_callback(WM_SCREEN_OBJECT* sender, void* dialog, int32_t code);
    // "SAVE": the package made, or a box saying why not.
    int32_t save_package();

    WM_GRID* form_grid = nullptr;          // owned through the children
    TEXT_BOX_BASE* description_box = nullptr;  // owned through the children
    WM_BUTTON* save_button = nullptr;      // a child
    KELM_STRING quickstart_name;
    KELM_STRING quickstart_description;
    bool rebuild_requested = false;

private:
    int32_t handle(int32_t code, WM_SCREEN_OBJECT* sender);
    void show_error(const char* text, int32_t help_topic);
};

// Opens the dialog over the content area; false without an open game.
bool open_save_quickstart_dialog();
