#include "pages/inplay_dialogs/start_dialog.h"

#include <iterator>

#include "platform/local_user.h"
#include "platform/message_boxes.h"
#include "ui/framework/widget_layouts.h"
#include "ui/ui_codes.h"
#include "ui/wm/check_box.h"
#include "ui/wm/script.h"
#include "ui/wm/skin.h"

namespace {

constexpr int16_t START_DIALOG_WIDTH = 640;
constexpr int16_t START_DIALOG_HEIGHT = 640;
// Each step of the font size makes the texts, and so the dialog, taller.
constexpr int16_t START_DIALOG_HEIGHT_PER_FONT_STEP = 60;
constexpr int32_t MARGIN = 20;
constexpr int32_t LINE_HEIGHT = 44;
constexpr int32_t LINE_HEIGHT_PER_FONT_STEP = 6;

const char* const LINES[] = {
    "Welcome to Duvanelle Baseball!",
    "Continue picks up the game you played last; Load Game opens another saved game.",
    "Custom League builds a new game world of your own design.",
    "Historical League starts a game in a season of the past.",
    "In a game, the menus of the top bar lead to every screen.",
    "F1 opens the help of the screen you are looking at.",
};

// The skin's own modifier: the one its fonts were built with.
int16_t start_dialog_height()
{
    return int16_t(START_DIALOG_HEIGHT + START_DIALOG_HEIGHT_PER_FONT_STEP * wm_font_size_modifier);
}

}  // namespace

const char* const* start_dialog_lines(int32_t* count)
{
    if (count)
        *count = int32_t(std::size(LINES));
    return LINES;
}

START_DIALOG::START_DIALOG()
    : DIALOG_BASE(&wm_skin, -1, -1, START_DIALOG_WIDTH, start_dialog_height(), "GETTING STARTED",
                  DIALOG_BUTTON_LAYOUT{"Continue", CODE_CONTINUE, CODE_CONTINUE, DIALOG_BUTTON_POSITIVE},
                  &START_DIALOG::handle_callback)
{
    const int32_t line_height = LINE_HEIGHT + LINE_HEIGHT_PER_FONT_STEP * wm_font_size_modifier;
    const int32_t width = START_DIALOG_WIDTH - 2 * MARGIN;
    int32_t y = MARGIN;
    for (const char* line : LINES) {
        make_widget<WM_SCRIPT>(this, WM_LABEL_LAYOUT{.rect = {MARGIN, y, width, line_height},
                                                     .style = "DIALOG_LABEL_LEFT_ALIGNED",
                                                     .text = line});
        y += line_height;
    }
    dont_show_again = make_widget<WM_CHECK_BOX>(this, WM_CHECK_BOX_LAYOUT{.rect = {MARGIN, y + MARGIN, 0, 0},
                                                                          .caption = "Don't show this dialog again",
                                                                          .value = CODE_DONT_SHOW_AGAIN,
                                                                          .checked = local_user.show_start_dialog == 0,
                                                                          .callback = &START_DIALOG::handle_callback});
}

START_DIALOG::~START_DIALOG() = default;

int32_t START_DIALOG::handle_callback(WM_SCREEN_OBJECT* object, void*, int32_t code)
{
    if (code == CODE_DONT_SHOW_AGAIN) {
        if (auto* box = dynamic_cast<WM_CHECK_BOX*>(object))
            local_user.show_start_dialog = box->is_checked() ? 0 : 1;
        return WM_RESULT_NONE;
    }
    if (code != CODE_CONTINUE)
        return WM_RESULT_NONE;
    // Only a changed setting is written; the dialog opens with the setting
    // on, so a tick is the change.
    if (local_user.show_start_dialog == 0 && !save_local_user())
        error_msgbox("The setting could not be saved: the dialog will show again at the next start.");
    return WM_RESULT_REMOVE_POPUP;
}
