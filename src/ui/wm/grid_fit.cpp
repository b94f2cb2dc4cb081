#include "ui/wm/grid_fit.h"

#include <algorithm>

#include "platform/image.h"
#include "platform/text_draw.h"
#include "ui/wm/button.h"
#include "ui/wm/floating_menu.h"
#include "ui/wm/menu.h"
#include "ui/wm/grid.h"
#include "ui/wm/image_widget.h"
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
    // A picture (a mark, a logo) asks its own width: a column of pictures
    // has no spare room to give.
    if (auto* image = dynamic_cast<const WM_IMAGE*>(object))
        return image->picture.has_pixels() ? image->picture.width : 0;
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

std::vector<int32_t> fitted_column_widths(const std::vector<int32_t>& widths, const std::vector<int32_t>& wanted,
                                          int32_t kept)
{
    std::vector<int32_t> fitted = widths;
    const size_t n = std::min(widths.size(), wanted.size());
    int64_t shortfall = 0, spare = 0;
    for (size_t i = 0; i < n; ++i) {
        shortfall += std::max(0, wanted[i] - widths[i]);
        spare += std::max(0, widths[i] - std::max(wanted[i] + kept, 1));
    }
    if (shortfall == 0 || spare == 0)
        return fitted;
    const int64_t moved = std::min(shortfall, spare);
    int64_t given = 0, taken = 0;
    for (size_t i = 0; i < n; ++i) {
        if (wanted[i] > widths[i]) {
            const int64_t gain = int64_t(wanted[i] - widths[i]) * moved / shortfall;
            fitted[i] += int32_t(gain);
            given += gain;
        } else if (widths[i] > std::max(wanted[i] + kept, 1)) {
            const int64_t loss = int64_t(widths[i] - std::max(wanted[i] + kept, 1)) * moved / spare;
            fitted[i] -= int32_t(loss);
            taken += loss;
        }
    }
    // Rounding leaves the whole a few pixels off: the widest column evens it.
    const size_t widest = size_t(std::max_element(fitted.begin(), fitted.begin() + long(n)) - fitted.begin());
    fitted[widest] += int32_t(taken - given);
    return fitted;
}

void wm_fit_columns(WM_GRID& grid)
{
    // A column that gives room keeps a few pixels over its text: a figure
    // pressed to its exact width loses its last glyph's edge.
    constexpr int32_t KEPT_MARGIN = 2;
    const int32_t count = grid.column_count;
    if (count <= 0)
        return;
    std::vector<int32_t> widths(size_t(count), 0), wanted(size_t(count), 0);
    int32_t first = -1;
    for (int32_t row = 0; row < grid.row_count; ++row) {
        if (grid.rows[row]->cell_count != count)
            continue;
        if (first < 0)
            first = row;
        for (int32_t c = 0; c < count; ++c) {
            const int32_t asked = wm_wanted_width(grid.get_cell_object(GRID_COLUMN{c}, GRID_ROW{row}));
            wanted[size_t(c)] = std::max(wanted[size_t(c)], asked);
        }
    }
    if (first < 0)
        return;
    for (int32_t c = 0; c < count; ++c) {
        int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        grid.get_cell_rect(c, first, &x1, &y1, &x2, &y2);
        widths[size_t(c)] = std::max(x2 - x1 + 1, 1);
    }
    const std::vector<int32_t> fitted = fitted_column_widths(widths, wanted, KEPT_MARGIN);
    if (fitted == widths)
        return;
    std::vector<int16_t> weights(static_cast<size_t>(count), int16_t(1));
    for (int32_t c = 0; c < count; ++c)
        weights[size_t(c)] = int16_t(std::clamp(fitted[size_t(c)], 1, 32767));
    grid.reweigh_columns(weights.data());
}
