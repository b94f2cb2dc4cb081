#pragma once
// The achievement dialog: the medal of an achievement the manager at the
// screen has just unlocked, the line naming its level, its name and what
// it was given for.

#include <cstdint>

#include "platform/kelm_string.h"
#include "ui/framework/dialog_base.h"

class WM_IMAGE;
class WM_SCRIPT;

constexpr int32_t ACHIEVEMENT_DIALOG_ID = 1055;
constexpr int32_t ACHIEVEMENT_CODE_CLOSE = 1;

class ACHIEVEMENT_DIALOG : public DIALOG_BASE {
public:
    // The kind numbers the achievements 1..63; the description may still
    // hold link marks: only their names are shown.
    ACHIEVEMENT_DIALOG(int32_t kind, const char* description);
    ~ACHIEVEMENT_DIALOG() override;

    bool setup();
    static int32_t handle_callback(WM_SCREEN_OBJECT* sender, void* dialog, int32_t code);

    int32_t kind = 0;
    KELM_STRING description;
    WM_IMAGE* medal = nullptr;
    WM_SCRIPT* level_label = nullptr;
    WM_SCRIPT* name_label = nullptr;
    WM_SCRIPT* description_label = nullptr;
};

// Opens the dialog over the content area; false when it could not be made.
bool open_achievement_dialog(int32_t kind, const char* description);
// Fills the page framework's achievement hook, the others left as they are.
void register_achievement_dialog();
