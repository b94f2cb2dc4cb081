/*
 * Builds the toolkit's progress-bar dialog from the sizes and styles of the current skin.
 */
#include "ui/framework/progress_bar_dialog.h"

#include <algorithm>

#include "ui/skin_names.h"
#include "ui/wm/skin.h"

namespace {

int16_t skin_size(const char* name)
{
    // Starts at -1 on each call, so nothing carries over from one skin to the next.
    int16_t cached = -1;
    return int16_t(std::clamp<int32_t>(get_skin_constant(name, &wm_skin, &cached), 0, 32767));
}

}  // namespace

PROGRESS_BAR_DIALOG::PROGRESS_BAR_DIALOG()
    : WM_PROGRESS_BAR_DIALOG(skin_size(CONSTANT_PROGRESS_BAR_DIALOG_WIDTH), skin_size(CONSTANT_PROGRESS_BAR_DIALOG_HEIGHT),
                             skin_style("DIALOG_BACKGROUND"), skin_style("DIALOG_TITLE"),
                             skin_style(STYLE_DIALOG_PROGRESS_BAR))
{
}

PROGRESS_BAR_DIALOG::~PROGRESS_BAR_DIALOG() = default;
