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

// The room an icon takes in its line beside the text: its width and the
// spacing the widget leaves between them. An icon not attached to its text
// stands in the gap on its side, and one above or below shares the text's
// width: neither widens the line.
int32_t icon_beside_text(int32_t icon_width, int32_t spacing, bool beside, bool attached)
{
    if (icon_width <= 0 || !beside || !attached)
        return 0;
    return std::max<int32_t>(icon_width + spacing, 0);
}

int32_t icon_width_of(const IMAGE& icon) { return icon.has_pixels() ? icon.width : 0; }

}  // namespace

int32_t wm_wanted_width(const WM_SCREEN_OBJECT* object)
{
    constexpr int32_t least_control = 40;
    if (!object)
        return 0;
    if (auto* label = dynamic_cast<const WM_SCRIPT*>(object)) {
        const uint32_t flags = label->label_flags;
        const int32_t pixels =
            text_pixels(label->get_text(), label->font_id, label->font_x_size, label->font_y_size) +
            icon_beside_text(icon_width_of(label->icon), label->x_spacing,
                             (flags & (WM_SCRIPT_ICON_LEFT | WM_SCRIPT_ICON_RIGHT)) != 0,
                             (flags & WM_SCRIPT_ICON_ATTACH) != 0);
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
        // The pointer over the button may show its other icon.
        const uint32_t flags = button->button_flags;
        const int32_t pixels =
            text_pixels(button->get_text(), button->font_id, button->font_x_size, button->font_y_size) +
            icon_beside_text(std::max(icon_width_of(button->icon), icon_width_of(button->hover_icon)),
                             button->x_spacing, (flags & (WM_BUTTON_ICON_LEFT | WM_BUTTON_ICON_RIGHT)) != 0,
                             (flags & WM_BUTTON_ICON_ATTACH) != 0);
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

namespace {

// Shares `total` pixels out of `room` (none above its room) in proportion to
// each room; the pixels that rounding leaves go one by one to the columns
// with the most room left, so that no column is pushed past its room.
std::vector<int64_t> shared_pixels(int64_t total, const std::vector<int64_t>& room)
{
    int64_t whole = 0;
    for (const int64_t r : room)
        whole += r;
    std::vector<int64_t> part(room.size(), 0);
    if (whole <= 0 || total <= 0)
        return part;
    total = std::min(total, whole);
    int64_t given = 0;
    for (size_t i = 0; i < room.size(); ++i) {
        part[i] = room[i] * total / whole;
        given += part[i];
    }
    // Fewer pixels are left than columns with room, and each such column
    // has at least one pixel of room left.
    while (given < total) {
        size_t most = room.size();
        for (size_t i = 0; i < room.size(); ++i) {
            if (part[i] < room[i] && (most == room.size() || room[i] - part[i] > room[most] - part[most]))
                most = i;
        }
        if (most == room.size())
            break;
        ++part[most];
        ++given;
    }
    return part;
}

}  // namespace

std::vector<int32_t> fitted_column_widths(const std::vector<int32_t>& widths, const std::vector<int32_t>& wanted,
                                          int32_t kept)
{
    std::vector<int32_t> fitted = widths;
    const size_t n = std::min(widths.size(), wanted.size());
    std::vector<int64_t> short_of(n, 0), spare_of(n, 0);
    int64_t shortfall = 0, spare = 0;
    for (size_t i = 0; i < n; ++i) {
        short_of[i] = std::max(0, wanted[i] - widths[i]);
        spare_of[i] = std::max(0, widths[i] - std::max(wanted[i] + kept, 1));
        shortfall += short_of[i];
        spare += spare_of[i];
    }
    if (shortfall == 0 || spare == 0)
        return fitted;
    // Every pixel a short column gains, a column with spare room gives: the
    // row keeps its width, a giving column keeps its margin, and a short
    // column never gets more than it asks.
    const int64_t moved = std::min(shortfall, spare);
    const std::vector<int64_t> gain = shared_pixels(moved, short_of), loss = shared_pixels(moved, spare_of);
    for (size_t i = 0; i < n; ++i)
        fitted[i] += int32_t(gain[i] - loss[i]);
    return fitted;
}

namespace {

// Rows that overflow are drawn beside the scroll bar once the grid is
// painted: the columns are fitted to the room they will have then.
bool drawn_with_bar(const WM_GRID& grid)
{
    return grid.scroll_bar != nullptr ||
           (grid.is_scrollable() && (grid.style.ssef_flags & SSEF_GRID_NO_SCROLLBAR) == 0);
}

}  // namespace

// A row shares its free width by the weights with each column's spacing and
// cell gaps inside its share, the last column's right spacing excepted: so
// each weight is its width with those, and the last weight is what the free
// width leaves.
std::vector<int16_t> wm_weights_for_widths(const WM_GRID& grid, const std::vector<int32_t>& fitted)
{
    const bool with_bar = drawn_with_bar(grid);
    const int32_t count = std::min<int32_t>(int32_t(fitted.size()), std::max<int32_t>(grid.column_count, 0));
    const WM_STYLE_SET& style = grid.style;
    const int32_t between = style.x_spacing + std::max<int32_t>(style.cell_left_gap, 0) +
                            std::max<int32_t>(style.cell_right_gap, 0);
    int32_t free_width = grid.width - std::max<int32_t>(style.border_left_gap, 0) -
                         std::max<int32_t>(style.border_right_gap, 0) - (with_bar ? style.grid_scrollbar_width : 0);
    std::vector<int16_t> weights(size_t(count), int16_t(1));
    int32_t last_share = -1;
    for (int32_t c = 0; c < count; ++c) {
        const int16_t old = grid.column_weights ? grid.column_weights[c] : int16_t(1);
        if (old < 0) {
            const int32_t fixed = std::clamp(fitted[size_t(c)], 1, 32767);
            weights[size_t(c)] = int16_t(-fixed);
            free_width -= between + fixed;
            continue;
        }
        last_share = c;
        weights[size_t(c)] = int16_t(std::clamp(fitted[size_t(c)] + between, 1, 32767));
    }
    if (last_share < 0)
        return weights;
    int32_t others = 0;
    for (int32_t c = 0; c < count; ++c) {
        if (c != last_share && weights[size_t(c)] >= 0)
            others += weights[size_t(c)];
    }
    weights[size_t(last_share)] = int16_t(std::clamp(free_width - others, 1, 32767));
    return weights;
}

std::vector<int32_t> wm_drawn_column_widths(const WM_GRID& grid)
{
    const int32_t count = std::max<int32_t>(grid.column_count, 0);
    std::vector<int32_t> widths(size_t(count), 0);
    const bool with_bar = drawn_with_bar(grid);
    for (int32_t row = 0; row < grid.row_count; ++row) {
        const WM_GRID_ROW* first = grid.rows[row];
        if (first->cell_count != count || first->left == nullptr)
            continue;
        for (int32_t c = 0; c < count; ++c) {
            const int32_t left = with_bar ? first->left_with_scroll_bar[c] : first->left[c];
            const int32_t right = with_bar ? first->right_with_scroll_bar[c] : first->right[c];
            widths[size_t(c)] = std::max(right - left + 1, 1);
        }
        break;
    }
    return widths;
}

void wm_fit_columns(WM_GRID& grid)
{
    // A column that gives room keeps a few pixels over its text: a figure
    // pressed to its exact width loses its last glyph's edge.
    constexpr int32_t KEPT_MARGIN = 2;
    const int32_t count = grid.column_count;
    if (count <= 0 || grid.column_weights == nullptr)
        return;
    std::vector<int32_t> widths(size_t(count), 0), wanted(size_t(count), 0);
    const WM_GRID_ROW* first = nullptr;
    for (int32_t row = 0; row < grid.row_count; ++row) {
        if (grid.rows[row]->cell_count != count || grid.rows[row]->left == nullptr)
            continue;
        if (first == nullptr)
            first = grid.rows[row];
        for (int32_t c = 0; c < count; ++c) {
            const int32_t asked = wm_wanted_width(grid.get_cell_object(GRID_COLUMN{c}, GRID_ROW{row}));
            wanted[size_t(c)] = std::max(wanted[size_t(c)], asked);
        }
    }
    if (first == nullptr)
        return;
    widths = wm_drawn_column_widths(grid);
    const std::vector<int32_t> fitted = fitted_column_widths(widths, wanted, KEPT_MARGIN);
    if (fitted == widths)
        return;
    const std::vector<int16_t> weights = wm_weights_for_widths(grid, fitted);
    grid.reweigh_columns(weights.data());
}
