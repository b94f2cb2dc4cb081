// The draft views' building pieces (see draft_view_widgets.h).

#include "pages/admin/draft_view_widgets.h"

#include <algorithm>
#include <cctype>
#include <new>

#include "pages/admin/draft_page.h"
#include "platform/clamp16.h"
#include "platform/image.h"
#include "ui/framework/app_hooks.h"
#include "ui/framework/hyper_text.h"
#include "ui/framework/panel_frame.h"
#include "ui/wm/button.h"
#include "ui/wm/grid.h"
#include "ui/wm/menu.h"
#include "ui/wm/screen_check.h"
#include "ui/wm/script.h"
#include "ui/wm/skin.h"
#include "ui/wm/text_edit.h"

namespace draft_views {

namespace {

// A paragraph keeps this far from each side of its grid.
constexpr int32_t PARAGRAPH_MARGIN = 8;

// The widget tells the page's widget callback, the page as its user data
// and the case as its code.
void to_page_callback(WM_SCREEN_OBJECT* widget, DRAFT_PAGE* page, int32_t code)
{
    // The callback is a static function, so the page has to travel with the widget as user data.
    // The widget keeps a bare pointer: the page must still exist whenever the widget can fire.
    widget->event_callback = &DRAFT_PAGE::handle_callback;
    widget->user_data = page;
    widget->callback_code = code;
}

}  // namespace

// The other label helpers here go through this one, so a change to its layout reaches nation_cell,
// caption_row and message_grid as well.
WM_SCRIPT* text_cell(WM_GRID* grid, int32_t column, int32_t row, const char* text, const char* style)
{
    return make_cell_widget<WM_SCRIPT>(grid, GRID_COLUMN{column}, GRID_ROW{row},
                                       WM_LABEL_LAYOUT{.style = style, .text = text});
}

WM_SCRIPT* nation_cell(WM_GRID* grid, int32_t column, int32_t row, const char* name, const IMAGE* flag)
{
    WM_SCRIPT* label = text_cell(grid, column, row, name);
    // The label is null when the widget could not be made. A missing flag or one without pixels
    // leaves a plain name and is no error.
    if (label && flag && flag->has_pixels()) {
        label->label_flags |= WM_SCRIPT_ICON_LEFT | WM_SCRIPT_ICON_ATTACH | WM_SCRIPT_ICON_TAKES_TEXT_ROOM;
        label->set_line_icon(flag, WM_LINE_ICON_GAP);
    }
    return label;
}

// Fills two cells, so the grid needs at least two columns.
void caption_row(WM_GRID* grid, int32_t row, const char* caption, const std::string& value)
{
    text_cell(grid, 0, row, caption, STYLE_GRID_TITLE_SMALL_LEFT);
    text_cell(grid, 1, row, value.c_str());
}

// The click goes to the application's global handler with link as the code and id as the value;
// the draft page's own callbacks are not involved.
WM_BUTTON* link_cell(WM_GRID* grid, int32_t column, int32_t row, const char* text, int32_t link, int32_t id,
                     const char* style)
{
    return make_cell_widget<WM_BUTTON>(grid, GRID_COLUMN{column}, GRID_ROW{row},
                                       WM_BUTTON_LAYOUT{.style = style,
                                                        .caption = text,
                                                        .code = link,
                                                        .value = id,
                                                        .callback = &app_global_event});
}

// No callback is set here, unlike in link_cell, which is what leaves the click to the page's
// handle_page.
WM_BUTTON* page_button_cell(WM_GRID* grid, int32_t column, int32_t row, const char* text, int32_t code,
                            int32_t value)
{
    return make_cell_widget<WM_BUTTON>(
        grid, GRID_COLUMN{column}, GRID_ROW{row},
        WM_BUTTON_LAYOUT{.style = STYLE_PANEL_BUTTON_SMALL, .caption = text, .code = code, .value = value});
}

// The selected argument is compared as an item's value, not as its index; the two agree only for
// lists built like the rule lists. The layout receives the items and their texts as bare pointers.
WM_LIST_BOX* list_cell(WM_GRID* grid, int32_t column, int32_t row, const std::vector<WM_LIST_ITEM>& items,
                       int32_t selected, int32_t code, DRAFT_PAGE* callback_page, int32_t value)
{
    WM_LIST_BOX* box = make_cell_widget<WM_LIST_BOX>(
        grid, GRID_COLUMN{column}, GRID_ROW{row},
        WM_LIST_BOX_LAYOUT{.items = items.data(),
                           .item_count = int32_t(items.size()),
                           .selected_value = selected,
                           .code = code,
                           .value = value});
    if (box && callback_page) {
        // Lists have a callback and a user data field of their own, so to_page_callback does not
        // serve for them.
        box->callback = &DRAFT_PAGE::handle_list_callback;
        box->list_user_data = callback_page;
        box->code = code;
    }
    return box;
}

WM_TEXT_EDIT* edit_cell(WM_GRID* grid, int32_t column, int32_t row, const char* text, int32_t maximum_length,
                        int32_t code, int32_t value, DRAFT_PAGE* callback_page)
{
    WM_TEXT_EDIT_LAYOUT layout{.text = text, .maximum_length = maximum_length, .code = code, .value = value};
    WM_TEXT_EDIT* edit = make_cell_widget<WM_TEXT_EDIT>(grid, GRID_COLUMN{column}, GRID_ROW{row}, layout);
    // Without a page the edit keeps the callback its layout gave it, and the code and value set
    // above are what it reports.
    if (edit && callback_page)
        to_page_callback(edit, callback_page, code);
    return edit;
}

void paragraph_row(WM_GRID* grid, int32_t row, const char* text)
{
    // A long grid scrolls, and its bar takes from every row.
    grid->add_text_cell(0, row, skin_style(STYLE_GRID_ENTRY), "");
    // Room for the scrollbar is taken off whether or not the bar shows. A grid 600 wide with a bar
    // of 16 leaves 600 - 16 - 16 = 568, and a grid too narrow for its margins still yields 1 and
    // no negative width.
    const int32_t width = std::max(grid->width - 2 * PARAGRAPH_MARGIN - grid->style.grid_scrollbar_width, 1);
    auto* paragraph = new (std::nothrow) HYPER_TEXT("BLACK", 0, 0, clamp16(width), 0);
    // On failure the row stays behind with its empty text, so the rows after it keep their
    // numbers.
    if (!paragraph) {
        log_failed_widget("HYPER_TEXT", "it could not be made");
        return;
    }
    // The text has to be set before the row is sized, because content_height is read from the
    // paragraph just below and it was made with height 0.
    paragraph->set_text(text);
    // The row is looked up only if the grid really has it. Its height is the text plus the cell's
    // gaps and the row spacing, without which the last line would not fit.
    if (grid->row_count > row)
        grid->rows[row]->set_height(paragraph->content_height + grid->style.cell_top_gap +
                                        grid->style.cell_bottom_gap + grid->style.y_spacing,
                                    grid->style);
    put_in_cell(grid, GRID_COLUMN{0}, GRID_ROW{row}, paragraph);
}

bool has_toolbar(const PANEL_FRAME* frame)
{
    // A null frame counts as one without a toolbar, so tool_button can be called with null and
    // returns null.
    return frame && (frame->options & PANEL_FRAME_HOLDER) != 0;
}

WM_BUTTON* tool_button(PANEL_FRAME* frame, const char* caption, int32_t code, DRAFT_PAGE* callback_page)
{
    // Checked before the button is made: it is created without a parent, and only the toolbar
    // would take it in.
    if (!has_toolbar(frame))
        return nullptr;
    const std::string shown = capitals(caption);
    auto* button = make_widget<WM_BUTTON>(
        nullptr, WM_BUTTON_LAYOUT{.style = STYLE_PANEL_BUTTON, .caption = shown.c_str(), .code = code});
    if (!button)
        return nullptr;
    // The callback is in place before the button joins the toolbar.
    if (callback_page)
        to_page_callback(button, callback_page, code);
    frame->add_toolbar_button(button);
    return button;
}

WM_GRID* background_grid(PANEL_FRAME* frame, const WM_RECT& rect, int32_t columns, const int16_t* weights)
{
    return make_widget<WM_GRID>(frame, WM_GRID_LAYOUT{.rect = rect,
                                                      .style = STYLE_GRID_DEFAULT_FIXED_TOP,
                                                      .columns = columns,
                                                      .column_weights = weights,
                                                      .background = true});
}

WM_GRID* message_grid(PANEL_FRAME* frame, const char* text)
{
    // The frame's content may have no size yet; at least 1 by 1 keeps the rectangle from being
    // empty or negative.
    WM_GRID* grid = background_grid(
        frame, WM_RECT{0, 0, std::max<int32_t>(frame->get_content_width(), 1), std::max<int32_t>(frame->get_content_height(), 1)},
        1);
    if (grid)
        text_cell(grid, 0, 0, text);
    return grid;
}

WM_SCREEN_OBJECT* drop_area(PANEL_FRAME* frame, const WM_RECT& rect)
{
    auto* area = new (std::nothrow) WM_SCREEN_OBJECT(true, nullptr, nullptr, 0);
    if (!area) {
        log_failed_widget("WM_SCREEN_OBJECT", "it could not be made");
        return nullptr;
    }
    // It lies over the box it stands for on purpose: drops land on it.
    area->floats = 1;
    area->move_to(clamp16(rect.left()), clamp16(rect.top()));
    area->resize(clamp16(rect.width()), clamp16(rect.height()), false);
    // From here the area is a child of the frame; the returned pointer is for comparing drop
    // targets and for placing.
    frame->add_child(area, true);
    return area;
}

void fit_cells(WM_GRID* grid)
{
    // The loop condition tests the grid as well, so a null grid simply does nothing.
    for (int32_t row = 0; grid && row < grid->row_count; ++row)
        for (int32_t column = 0; column < grid->rows[row]->cell_count; ++column) {
            WM_SCREEN_OBJECT* cell = grid->get_cell_object(GRID_COLUMN{column}, GRID_ROW{row});
            if (auto* label = dynamic_cast<WM_SCRIPT*>(cell)) {
                // A label only gets its flag here and shortens its text itself. A button is
                // measured and its caption replaced right away, so the grid must have its final
                // widths and captions before this function runs.
                label->elide = true;
                continue;
            }
            auto* button = dynamic_cast<WM_BUTTON*>(cell);
            // A menu can pass the cast to button too, so it is ruled out by a cast of its own and
            // keeps its caption.
            if (!button || dynamic_cast<WM_MENU*>(cell))
                continue;
            // A negative gap counts as 0 and does not widen the room: width 120 with gaps 8 and -1
            // leaves 112.
            const int32_t room = button->width - std::max<int32_t>(button->left_gap, 0) -
                                 std::max<int32_t>(button->right_gap, 0);
            const std::string shown = wm_elided_text(button->get_text(), room,
                                                     button->font_id == 255 ? -1 : button->font_id,
                                                     button->font_x_size, button->font_y_size);
            // A caption that already fits is left untouched.
            if (shown != button->get_text())
                button->set_text(shown.c_str(), false);
        }
}

std::string capitals(const char* text)
{
    // Null gives an empty string.
    std::string shown = text ? text : "";
    // The cast to unsigned char is needed because toupper is undefined for negative values, which
    // a plain char above 127 may have. Letters are changed byte by byte, so the length stays the
    // same.
    for (char& c : shown)
        c = char(std::toupper(static_cast<unsigned char>(c)));
    return shown;
}

}  // namespace draft_views
