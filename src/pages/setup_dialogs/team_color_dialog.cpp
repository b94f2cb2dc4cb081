#include "pages/setup_dialogs/team_color_dialog.h"

#include "ui/wm/button.h"
#include "ui/wm/skin.h"

TEAM_COLOR_DIALOG* team_color_dialog = nullptr;

namespace {

constexpr int16_t TEAM_COLOR_DIALOG_WIDTH = 480;
constexpr int16_t TEAM_COLOR_DIALOG_HEIGHT = 200;

}  // namespace

TEAM_COLOR_DIALOG::TEAM_COLOR_DIALOG(int32_t confirm_code, void* page, int32_t team, int32_t help,
                                     WM_EVENT_CALLBACK callback)
    : DIALOG_BASE(&wm_skin, -1, -1, TEAM_COLOR_DIALOG_WIDTH, TEAM_COLOR_DIALOG_HEIGHT,
                  "Team Colors, Logos and Uniforms",
                  DIALOG_BUTTON_LAYOUT{"OK", confirm_code, confirm_code, DIALOG_BUTTON_POSITIVE},
                  DIALOG_BUTTON_LAYOUT{"Cancel", confirm_code + 1, confirm_code + 1, DIALOG_BUTTON_NEGATIVE}, callback),
      team_id(team),
      help_code(help)
{
    // The opener's callback is told which page opened the dialog.
    for (DIALOG_BUTTON_SLOT& slot : buttons)
        if (slot.button)
            slot.button->user_data = page;
}

TEAM_COLOR_DIALOG::~TEAM_COLOR_DIALOG()
{
    if (team_color_dialog == this)
        team_color_dialog = nullptr;
}

bool TEAM_COLOR_DIALOG::apply_colour_codes()
{
    return false;
}
