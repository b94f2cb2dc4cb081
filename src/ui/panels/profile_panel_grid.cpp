/*
 * Builds a boxed panel around a grid that holds a title row and rows of values, then lets callers
 * fill it row by row. A setter checks the row, empties its cell through clear_row and hands a new
 * widget to the grid; a label is hung on the widget only after that, because it copies the
 * widget's size. Returned pointers hold good only until the same row is set again. set_picture
 * works apart from the rows: it lays one image over their right end, measured from the grid's
 * cells.
 */
#include "ui/panels/profile_panel_grid.h"

#include <algorithm>
#include <cstdint>
#include <new>

#include "platform/image.h"
#include "ui/app/app_framework.h"
#include "ui/app/app_settings.h"
#include "ui/framework/page_base.h"
#include "ui/skin_names.h"
#include "ui/wm/button.h"
#include "ui/wm/grid.h"
#include "ui/wm/image_widget.h"
#include "ui/wm/script.h"
#include "ui/wm/skin.h"

namespace {

// A missing setting and a value outside 0 to 2 both count as 0, so the label gap grows by 40 at
// most.
int32_t font_size_modifier()
{
    int32_t modifier = 0;
    if (!get_app_setting_int("FONT_SIZE_MODIFIER", &modifier) || modifier < 0 || modifier > 2)
        modifier = 0;
    return modifier;
}

// The number travels in the pointer itself and is not an address to follow. Going through intptr_t
// keeps the sign, so -1003 reads back as -1003 by the opposite cast.
void* as_user_data(int32_t value)
{
    return reinterpret_cast<void*>(intptr_t(value));
}

// Link buttons hand their action code (the user data) and the record's id
// (the callback code) to the global link handler.
const WM_EVENT_CALLBACK link_callback = &APP_FRAMEWORK::global_handle_callback;

constexpr uint32_t VALUE_ALIGNMENT = WM_SCRIPT_LEFT_JUSTIFY | WM_SCRIPT_ICON_RIGHT | WM_SCRIPT_ICON_ATTACH;

}  // namespace

uint32_t profile_style_for_band(int32_t band)
{
    switch (band) {
    case 5: return PROFILE_ROW_VERY_HIGH_VALUE;
    case 4: return PROFILE_ROW_HIGH_VALUE;
    case 3: return PROFILE_ROW_MEDIUM_VALUE;
    case 2: return PROFILE_ROW_LOW_VALUE;
    default: return PROFILE_ROW_VERY_LOW_VALUE;
    }
}

// The table's order is the priority: the first matching bit ends the search, so 0x180 gives the
// positive cash style although the negative bit is set too. The greyed-label bit has no entry, and
// 0x1 alone falls through to the plain entry style.
const char* DUVA_PROFILE_PANEL_GRID::value_style_name(uint32_t flags)
{
    static const struct {
        uint32_t bit;
        const char* style;
    } values[] = {
        {PROFILE_ROW_VERY_HIGH_VALUE, STYLE_PANEL_PROFILE_ENTRY_VERY_HIGH_VALUE},
        {PROFILE_ROW_HIGH_VALUE, STYLE_PANEL_PROFILE_ENTRY_HIGH_VALUE},
        {PROFILE_ROW_MEDIUM_VALUE, STYLE_PANEL_PROFILE_ENTRY_MEDIUM_VALUE},
        {PROFILE_ROW_LOW_VALUE, STYLE_PANEL_PROFILE_ENTRY_LOW_VALUE},
        {PROFILE_ROW_VERY_LOW_VALUE, STYLE_PANEL_PROFILE_ENTRY_VERY_LOW_VALUE},
        {PROFILE_ROW_LONG_TEXT, STYLE_PANEL_PROFILE_ENTRY_LONG_TEXT},
        {PROFILE_ROW_POSITIVE_CASH, STYLE_PANEL_PROFILE_ENTRY_POSITIVE_CASH},
        {PROFILE_ROW_NEGATIVE_CASH, STYLE_PANEL_PROFILE_ENTRY_NEGATIVE_CASH},
    };
    for (const auto& value : values)
        if (flags & value.bit)
            return value.style;
    return STYLE_PANEL_PROFILE_ENTRY;
}

int16_t DUVA_PROFILE_PANEL_GRID::label_gap(int16_t label_width, int32_t modifier)
{
    return int16_t(label_width + 20 * modifier);
}

// Both corners belong to the panel, hence the + 1: x from 100 to 379 makes it 280 wide.
DUVA_PROFILE_PANEL_GRID::DUVA_PROFILE_PANEL_GRID(int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t rows,
                                                 const char* title, int16_t label_width)
    : WM_SCREEN_OBJECT(true, nullptr, nullptr, 0), label_width(label_gap(label_width, font_size_modifier())),
      layout_info(&wm_skin), rows(rows)
{
    x = x1;
    y = y1;
    width = int16_t(x2 - x1 + 1);
    height = int16_t(y2 - y1 + 1);
    grid = new (std::nothrow) WM_GRID(0, 0, int16_t(width - 1), int16_t(height - 2), 0, 1, nullptr,
                                      skin_style(STYLE_PANEL_PROFILE_GRID), skin_style(STYLE_BLANK), nullptr,
                                      nullptr);
    if (grid) {
        // The rows share the height, also after a resize.
        grid->rows_per_page = std::max<int16_t>(rows, 1);
        // There is one spacing fewer than there are rows, so one is added before dividing: a
        // height of 199 with a spacing of 1 and no border gaps gives 8 rows 25 each. The max above
        // keeps a panel of no rows from dividing by zero.
        const int32_t spacing = grid->style.y_spacing;
        grid->apply_row_height(
            (grid->height + spacing - grid->style.border_bottom_gap - grid->style.border_top_gap) /
            grid->rows_per_page);
    }
    auto* frame = new (std::nothrow)
        WM_SCRIPT(skin_style(STYLE_GRID_BACKGROUND), 0, 0, int16_t(width - 1), int16_t(height - 1), "");
    // The frame is added before the grid so that it lies behind it, though it was made later.
    if (frame)
        add_child(frame, true);
    // Without a grid the panel stays a bare frame, and the row setters and set_picture turn back
    // at their own checks.
    if (!grid)
        return;
    add_child(grid, true);
    // Comes last, since set_row_title needs both the grid and the row count.
    set_row_title(0, title);
}

DUVA_PROFILE_PANEL_GRID::~DUVA_PROFILE_PANEL_GRID() = default;

// Rows from row_count on hold nothing yet and are left alone. Only the upper end is checked, so
// callers turn negative rows away first. Emptying comes before the new widget is made, so a setter
// that fails afterwards leaves the row blank.
void DUVA_PROFILE_PANEL_GRID::clear_row(int16_t row)
{
    if (!grid || row >= grid->row_count)
        return;
    if (WM_SCREEN_OBJECT* old = grid->get_cell_object(GRID_COLUMN{0}, GRID_ROW{row}))
        grid->remove_child(old, true, true);
}

// The owner must already sit in its cell: the label starts without a size and takes the owner's,
// which the grid has set by then.
void DUVA_PROFILE_PANEL_GRID::add_label(WM_SCREEN_OBJECT* owner, const char* label, bool greyed)
{
    auto* text = new (std::nothrow) WM_SCRIPT(
        skin_style(greyed ? STYLE_PANEL_PROFILE_LABEL_GREYED_OUT : STYLE_PANEL_PROFILE_LABEL), 0, 0, 0, 0, label);
    if (!text)
        return;
    text->resize(owner->width, owner->height, true);
    owner->add_child(text, true);
}

WM_SCRIPT* DUVA_PROFILE_PANEL_GRID::set_row_text(int16_t row, const char* label, const char* value,
                                                 uint32_t flags)
{
    if (row < 1 || !grid)
        return nullptr;
    clear_row(row);
    auto* text = new (std::nothrow) WM_SCRIPT(skin_style(value_style_name(flags)), 0, 0, 0, 0, value);
    if (!text)
        return nullptr;
    // Value and label share the cell's full width; this gap keeps the value's text clear of the
    // label.
    text->left_gap = label_width;
    // Flags that would contradict left-justified text with its icon at the right are cleared
    // first; the remaining ones keep what the widget was made with.
    text->label_flags = (text->label_flags & ~uint32_t(WM_SCRIPT_RIGHT_JUSTIFY | WM_SCRIPT_TOP_ALIGN |
                                                       WM_SCRIPT_BOTTOM_ALIGN | WM_SCRIPT_ICON_LEFT)) |
                        VALUE_ALIGNMENT;
    // A widget the grid refuses has no owner, so it is deleted here.
    if (!grid->set_cell_object(0, row, text)) {
        delete text;
        return nullptr;
    }
    add_label(text, label, (flags & PROFILE_ROW_GREYED_LABEL) != 0);
    return text;
}

WM_BUTTON* DUVA_PROFILE_PANEL_GRID::set_row_button(int16_t row, const char* label, const char* text,
                                                   int32_t action_code, int32_t user_value)
{
    if (row < 1 || !grid)
        return nullptr;
    clear_row(row);
    auto* button = new (std::nothrow) WM_BUTTON(skin_style(STYLE_PANEL_PROFILE_ENTRY), 0, 0, 0, 0, text, nullptr,
                                                link_callback, as_user_data(action_code), user_value,
                                                WM_BUTTON_EVENT_CLICK);
    if (!button)
        return nullptr;
    button->set_left_gap(label_width);
    button->right_gap = 2;
    button->button_flags = (button->button_flags & ~uint32_t(WM_BUTTON_RIGHT_JUSTIFY | WM_BUTTON_ICON_LEFT)) |
                           WM_BUTTON_LEFT_JUSTIFY | WM_BUTTON_ICON_RIGHT | WM_BUTTON_ICON_ATTACH;
    if (!grid->set_cell_object(0, row, button)) {
        delete button;
        return nullptr;
    }
    add_label(button, label, false);
    return button;
}

// Bounded at both ends by the panel's row count, while the other setters ask only for row 1 or
// more: with 8 rows, 0 to 7 are accepted.
void DUVA_PROFILE_PANEL_GRID::set_row_title(int16_t row, const char* text)
{
    if (row < 0 || row >= rows || !grid)
        return;
    clear_row(row);
    auto* title = new (std::nothrow) WM_SCRIPT(skin_style(STYLE_PANEL_PROFILE_TITLE), 0, 0, 0, 0, text);
    if (title && !grid->set_cell_object(0, row, title))
        delete title;
}

// The two numbers swap places compared with a link button: the fixed code is the callback code and
// the caller's value rides in the user data. No label is added.
WM_BUTTON* DUVA_PROFILE_PANEL_GRID::set_row_action_button(int16_t row, const char* text, int32_t user_value)
{
    if (row < 1 || !grid)
        return nullptr;
    clear_row(row);
    auto* button = new (std::nothrow)
        WM_BUTTON(skin_style(STYLE_PANEL_BUTTON_SMALL), 0, 0, 0, 0, text, nullptr, &page_event_callback,
                  as_user_data(user_value), PROFILE_PANEL_ACTION_CODE, WM_BUTTON_EVENT_CLICK);
    if (!button)
        return nullptr;
    button->button_flags &= ~uint32_t(WM_BUTTON_LEFT_JUSTIFY | WM_BUTTON_RIGHT_JUSTIFY | WM_BUTTON_TOP_ALIGN |
                                      WM_BUTTON_BOTTOM_ALIGN);
    if (!grid->set_cell_object(0, row, button)) {
        delete button;
        return nullptr;
    }
    return button;
}

void DUVA_PROFILE_PANEL_GRID::set_picture(const IMAGE* image)
{
    // The old picture goes before the new image is looked at, so a null image simply clears it.
    if (picture) {
        remove_child(picture, true, true);
        picture = nullptr;
    }
    if (!image || !grid)
        return;
    picture = new (std::nothrow) WM_IMAGE(0, 0, 0, 0, nullptr, nullptr, 0, 0);
    if (!picture)
        return;
    add_child(picture, true);
    int16_t cached = -1;
    const int32_t border = get_skin_constant(CONSTANT_PROFILE_PANEL_PICTURE_IMAGE_BORDER_SIZE, &wm_skin, &cached);
    int32_t cx1 = 0, top = 0, cx2 = 0, cy2 = 0, bottom = 0;
    // top is the upper edge of row 1 and bottom the lower edge of the last row; the other results
    // only matter for cx2. Edges of 26 and 199 with a border of 4 leave 199 - 26 + 1 - 8 = 166.
    grid->get_cell_rect(0, 1, &cx1, &top, &cx2, &cy2);
    grid->get_cell_rect(0, rows - 1, &cx1, &cy2, &cx2, &bottom);
    const int32_t available = bottom - top + 1 - 2 * border;
    picture->picture.copy_image(image);
    int32_t w = picture->picture.width, h = picture->picture.height, picture_top = top + border - 8;
    // Draws into the picture's own edge pixels, so it has to follow any scaling or the line would
    // be scaled too.
    const auto outline = [this] {
        IMAGE& p = picture->picture;
        p.fill_rectangle(0, 0, p.width - 1, 0, 0xFF000000u, false);
        p.fill_rectangle(0, p.height - 1, p.width - 1, p.height - 1, 0xFF000000u, false);
        p.fill_rectangle(0, 0, 0, p.height - 1, 0xFF000000u, false);
        p.fill_rectangle(p.width - 1, 0, p.width - 1, p.height - 1, 0xFF000000u, false);
    };
    if (h > available && available > 0) {
        // Only the height is given and the width follows from the aspect, so both are read back
        // afterwards: 60 by 400 fitted to 166 becomes 24 wide.
        picture->picture.keep_aspect = 1;
        picture->picture.scale_to(-1, available);
        outline();
        w = picture->picture.width;
        h = picture->picture.height;
        picture_top = top + border;
    } else if (width > 300) {
        // A wide panel gets a fixed 2 to 3 shape without an outline: a width of 400 gives 80 by
        // 120, and from 450 on it stays 90 by 135.
        w = std::min(width / 5, 90);
        h = 3 * w / 2;
        picture->picture.scale_to(w, h);
    } else {
        outline();
    }
    // The right edge ends border pixels inside the cell: with cx2 at 379, a width of 60 and a
    // border of 4, x is 316 and the last pixel 375.
    picture->resize(int16_t(w), int16_t(h), true);
    // At the right-hand side of the rows.
    picture->move_to(int16_t(cx2 - w + 1 - border), int16_t(picture_top));
}
