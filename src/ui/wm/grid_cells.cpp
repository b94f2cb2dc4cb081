// The grid's cells made by the grid itself: labels and buttons built over the
// cell's rectangle. Kept apart so that a program using grids with its own
// cell objects does not take in the label and button code.

#include "ui/wm/grid.h"
#include "ui/wm/button.h"
#include "ui/wm/script.h"

WM_SCREEN_OBJECT* WM_GRID::add_text_cell(int32_t column, int32_t row, const WM_STYLE_SET* cell_style, const char* text)
{
    int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    new_cell_rect(column, row, &x1, &y1, &x2, &y2);
    auto* label = new (std::nothrow) WM_SCRIPT(cell_style, int16_t(x1), int16_t(y1), int16_t(x2), int16_t(y2), text);
    return place_new_cell(column, row, label);
}

WM_SCREEN_OBJECT* WM_GRID::add_button_cell(int32_t column, int32_t row, const char* text,
                                           const WM_STYLE_SET* cell_style, WM_EVENT_CALLBACK callback,
                                           void* callback_data, int32_t code, uint8_t event_mask)
{
    int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    new_cell_rect(column, row, &x1, &y1, &x2, &y2);
    auto* button = new (std::nothrow) WM_BUTTON(cell_style, int16_t(x1), int16_t(y1), int16_t(x2), int16_t(y2), text,
                                                nullptr, callback, callback_data, code, event_mask);
    return place_new_cell(column, row, button);
}

WM_SCREEN_OBJECT* WM_GRID::add_plain_button_cell(int32_t column, int32_t row, const PLAIN_BUTTON& settings)
{
    int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    new_cell_rect(column, row, &x1, &y1, &x2, &y2);
    auto* button = new (std::nothrow)
        WM_BUTTON(int16_t(x1), int16_t(y1), int16_t(x2), int16_t(y2), settings.colour, settings.text_colour,
                  settings.text, style.font_id, style.font_x_sz, style.font_y_sz, settings.mode,
                  settings.button_flags, settings.shading_flags, settings.callback, settings.user_data, settings.code,
                  settings.visible, settings.event_mask);
    return place_new_cell(column, row, button);
}
