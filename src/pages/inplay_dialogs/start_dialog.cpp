#include "pages/inplay_dialogs/start_dialog.h"

#include "ui/ui_codes.h"
#include "ui/wm/skin.h"

namespace {

constexpr int16_t START_DIALOG_WIDTH = 640;
constexpr int16_t START_DIALOG_HEIGHT = 640;
// Each step of the font size makes the texts, and so the dialog, taller.
constexpr int16_t START_DIALOG_HEIGHT_PER_FONT_STEP = 60;

// The skin's own modifier: the one its fonts were built with.
int16_t start_dialog_height()
{
    return int16_t(START_DIALOG_HEIGHT + START_DIALOG_HEIGHT_PER_FONT_STEP * wm_font_size_modifier);
}

}  // namespace

START_DIALOG::START_DIALOG()
    : DIALOG_BASE(&wm_skin, -1, -1, START_DIALOG_WIDTH, start_dialog_height(), "GETTING STARTED",
                  DIALOG_BUTTON_LAYOUT{"Continue", CODE_CONTINUE, CODE_CONTINUE, DIALOG_BUTTON_POSITIVE},
                  &START_DIALOG::handle_callback)
{
}

START_DIALOG::~START_DIALOG() = default;

int32_t START_DIALOG::handle_callback(WM_SCREEN_OBJECT*, void*, int32_t code)
{
    return code == CODE_CONTINUE ? WM_RESULT_REMOVE_POPUP : WM_RESULT_NONE;
}
