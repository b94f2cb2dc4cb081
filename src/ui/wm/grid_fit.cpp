#include "ui/wm/grid_fit.h"

#include <algorithm>

#include "platform/image.h"
#include "platform/text_draw.h"
#include "ui/wm/button.h"
#include "ui/wm/floating_menu.h"
#include "ui/wm/menu.h"
#include "ui/wm/grid.h"
#include "ui/wm/script.h"
#include "ui/wm/text_edit.h"

namespace {

int32_t text_pixels(const char* text, uint8_t font_id, int16_t font_x_size, int16_t font_y_size)
{
    if (!text || !*text)
        return 0;
    return text_width(&screen_image, text, font_id == 255 ? -1 : font_id, font_x_size, font_y_size);
}

}  // namespace

int32_t wm_wanted_width(const WM_SCREEN_OBJECT* object)
{
    constexpr int32_t least_control = 40;
    if (!object)
        return 0;
    if (auto* label = dynamic_cast<const WM_SCRIPT*>(object)) {
        const int32_t pixels = text_pixels(label->get_text(), label->font_id, label->font_x_size, label->font_y_size);
        if (pixels == 0)
            return 0;
        return pixels + std::max<int32_t>(label->left_gap, 0) + std::max<int32_t>(label->right_gap, 0) + 2;
    }
    if (auto* box = dynamic_cast<const WM_LIST_BOX*>(object)) {
        const WM_BUTTON* item = box->popup ? box->popup->get_item(box->selected) : nullptr;
        const int32_t pixels =
            item ? text_pixels(item->get_text(), box->font_id, box->font_x_size, box->font_y_size) : 0;
        // A chosen item's picture stands before its text.
        const int32_t picture = box->icon.has_pixels() ? box->icon.width + std::max<int32_t>(box->x_spacing, 0) : 0;
        return std::max(least_control, pixels + picture + std::max<int32_t>(box->left_gap, 0) +
                                           std::max<int32_t>(box->right_gap, 0) + 2);
    }
    if (auto* field = dynamic_cast<const WM_TEXT_EDIT*>(object)) {
        const int32_t pixels = text_pixels(field->get_text(), field->font_id, field->font_x_size, field->font_y_size);
        return std::max(least_control,
                        pixels + std::max<int32_t>(field->left_gap, 0) + std::max<int32_t>(field->right_gap, 0) + 3);
    }
    if (auto* button = dynamic_cast<const WM_BUTTON*>(object)) {
        const int32_t pixels =
            text_pixels(button->get_text(), button->font_id, button->font_x_size, button->font_y_size);
        if (pixels == 0)
            return 0;
        return pixels + std::max<int32_t>(button->left_gap, 0) + std::max<int32_t>(button->right_gap, 0) + 2;
    }
    return 0;
}

int32_t wm_column_wanted_width(const WM_GRID& grid, int32_t column)
{
    int32_t widest = 0;
    for (int32_t row = 0; row < grid.row_count; ++row)
        widest = std::max(widest, wm_wanted_width(grid.get_cell_object(GRID_COLUMN{column}, GRID_ROW{row})));
    return widest;
}
