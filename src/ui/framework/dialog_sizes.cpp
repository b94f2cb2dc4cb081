/*
 * Derives dialog measures from the current font-size modifier and skin styles, computed anew on
 * each call.
 */
#include "ui/framework/dialog_sizes.h"

#include <algorithm>
#include <new>

#include "ui/framework/display_settings.h"
#include "ui/skin_names.h"
#include "ui/wm/rect.h"
#include "ui/wm/script.h"
#include "ui/wm/skin.h"

int32_t dialog_font_steps()
{
    return std::clamp<int32_t>(gs_font_size_modifier, -8, 8);
}

int16_t dialog_size_for_font(int32_t base, int32_t step)
{
    // With base 200 and step 10, a modifier of 12 counts as 8 and gives 280.
    return clamp16(base + step * dialog_font_steps());
}

int32_t dialog_form_row_height()
{
    int32_t row_height = std::max<int32_t>(gs_grid_row_height, 1);
    const WM_STYLE_SET* grid_style = skin_style(STYLE_DIALOG_FORM_GRID);
    // A throwaway label measures the real text height; if its allocation fails, the grid's row
    // height stands.
    if (auto* probe = new (std::nothrow) WM_SCRIPT(skin_style(STYLE_DIALOG_FORM_LABEL), 0, 0, -1, -1, "Ag")) {
        const int32_t gaps = grid_style ? grid_style->cell_top_gap + grid_style->cell_bottom_gap : 0;
        row_height = std::max<int32_t>(row_height, probe->height + gaps);
        delete probe;
    }
    return row_height;
}
