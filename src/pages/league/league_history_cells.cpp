/*
 * Makes the link cells and the tables used on the history page. A link cell wires two separate
 * routes into one button, the main click through the layout's callback and the other through the
 * click handler fields, while the grid maker only builds and leaves filling and attaching to its
 * caller.
 */
#include "pages/league/league_history_cells.h"

#include "platform/clamp16.h"
#include "ui/framework/app_hooks.h"
#include "ui/framework/display_settings.h"
#include "ui/framework/panel_frame.h"
#include "ui/framework/widget_layouts.h"
#include "ui/panels/grid_background.h"
#include "ui/skin_names.h"
#include "ui/wm/button.h"
#include "ui/wm/grid.h"
#include "ui/wm/skin.h"

WM_BUTTON* history_link_cell(WM_GRID* grid, int32_t column, int32_t row, const char* caption, const char* style,
                             int32_t link, int32_t id, int32_t secondary_link, int32_t secondary_id)
{
    // A null caption becomes an empty text, so callers may pass a name that is missing.
    auto* button = make_cell_widget<WM_BUTTON>(grid, GRID_COLUMN{column}, GRID_ROW{row},
                                               WM_BUTTON_LAYOUT{.style = style,
                                                                .caption = caption ? caption : "",
                                                                .code = link,
                                                                .value = id,
                                                                .callback = &app_global_event});
    if (!button)
        return nullptr;
    // Without a secondary link the handler fields stay as the button was made.
    if (secondary_link != 0) {
        button->click_handler = &app_global_callback;
        button->click_code = secondary_link;
        button->click_argument = secondary_id;
    }
    button->button_flags |= WM_BUTTON_LEFT_JUSTIFY;
    button->elide = true;
    return button;
}

WM_GRID* history_grid(PANEL_FRAME* frame, int32_t left, int32_t top, int32_t right, int32_t bottom,
                      int32_t column_count, const int16_t* weights, const char* style)
{
    // Checked here because the frame is the new grid's parent; callers get null and must test for
    // it.
    if (!frame)
        return nullptr;
    return create_grid_with_background(frame, clamp16(left), clamp16(top), clamp16(right), clamp16(bottom),
                                       gs_grid_row_height, int16_t(column_count), weights, skin_style(style),
                                       skin_style(STYLE_TABLE_SCROLLBAR));
}
