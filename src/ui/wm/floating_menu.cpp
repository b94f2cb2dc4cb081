/*
 * Runs a popup menu as a dialog that holds a one-column grid with one row per button, submenu
 * entry or separator. Changes to the items end in layout_items, which sizes the menu from its
 * contents, cuts it to the height limit and, when rows are left over, lets an arrow button stand
 * in the first or last visible row. The covered item is kept aside in hidden_top_item or
 * hidden_bottom_item, so code that touches grid cells first calls restore_hidden_items, and the
 * next layout places the arrows again. monitor drives input on each pass: it compares the present
 * key and button state with that of the pass before and acts on releases. Closing and choosing
 * spread outward through owner, the entry that opened this menu.
 */
#include "ui/wm/floating_menu.h"

#include <algorithm>
#include <cctype>
#include <new>
#include <string>

#include "platform/clamp16.h"
#include "platform/image.h"
#include "platform/sys/input.h"
#include "platform/sys/pump.h"
#include "ui/ui_codes.h"
#include "ui/wm/button.h"
#include "ui/wm/frames.h"
#include "ui/wm/grid.h"
#include "ui/wm/menu.h"
#include "ui/wm/script.h"
#include "ui/wm/wm_manager.h"

// The menu whose WM_DIALOG::monitor call is under way, or null. monitor saves and restores the
// former value, so nested menus unwind in order.
WM_FLOATING_MENU* wm_current_floating_menu = nullptr;

namespace {

// A gap of -1 means unset and counts as no space here, whereas the border lambdas turn the same -1
// into the frame thickness.
int32_t margin(int16_t gap)
{
    return gap == -1 ? 0 : gap;
}

// The frame's gaps as the dialog lays its title and client area out.
struct FRAME_GAPS {
    int32_t left, right, top, bottom;                      // border gaps
    int32_t cell_left, cell_right, cell_top, cell_bottom;  // cell gaps
};

FRAME_GAPS frame_gaps(const WM_STYLE_SET& style)
{
    const int32_t thickness = wm_frame_thickness(style.shading_type);
    auto border = [thickness](int16_t gap) { return gap == -1 ? thickness : int32_t(gap); };
    // cell_top goes through border and the other three cell gaps through margin, so an unset
    // cell_top_gap takes the frame thickness while the others take 0. layout_items adds cell_top
    // to the height only when there is a title.
    return {border(style.border_left_gap), border(style.border_right_gap), border(style.border_top_gap),
            border(style.border_bottom_gap), margin(style.cell_left_gap), margin(style.cell_right_gap),
            border(style.cell_top_gap), margin(style.cell_bottom_gap)};
}

// Heights of the top, centre and bottom pieces; a missing piece counts 0.
int32_t natural_height(const WM_FRAMED_IMAGE& image)
{
    int32_t total = 0;
    for (int piece : {WM_FRAMED_TOP_MID, WM_FRAMED_MID_MID, WM_FRAMED_BOTTOM_MID}) {
        if (image.pieces[piece])
            total += image.pieces[piece]->height;
    }
    return total;
}

int32_t font_height(const WM_STYLE_SET& style)
{
    // A style height of -1 falls back to the text height of the current screen, and to 0 while no
    // screen exists.
    if (style.font_y_sz != -1)
        return style.font_y_sz;
    return screen_pointer ? screen_pointer->text_height : 0;
}

bool is_button_item(const WM_SCREEN_OBJECT* object)
{
    return object && object->has_kind(WM_KIND_BUTTON);
}

// A submenu entry carries both kinds, so is_button_item is true for it as well. Code that wants
// plain items has to exclude entries explicitly, as the click test in monitor does.
bool is_submenu_entry(const WM_SCREEN_OBJECT* object)
{
    return object && object->has_kind(WM_KIND_BUTTON) && object->has_kind(WM_KIND_MENU);
}

// The text an item shows: a button's caption, a label's text.
const char* item_text(WM_SCREEN_OBJECT* object)
{
    if (object == nullptr)
        return "";
    if (object->has_kind(WM_KIND_BUTTON))
        return static_cast<WM_BUTTON*>(object)->get_text();
    if (object->has_kind(WM_KIND_SCRIPT))
        return static_cast<WM_SCRIPT*>(object)->get_text();
    return "";
}

// An empty prefix matches any text, and a text that ends before the prefix does not match: "Save
// As" begins with "sa", but "S" does not. The casts are needed because tolower is undefined for
// negative char values.
bool begins_with_ignoring_case(const char* text, const char* prefix)
{
    for (; *prefix; ++prefix, ++text) {
        if (*text == '\0' ||
            std::tolower(static_cast<unsigned char>(*text)) != std::tolower(static_cast<unsigned char>(*prefix)))
            return false;
    }
    return true;
}

bool is_keyboard_mode_key(int32_t key)
{
    return key == VK_PRIOR || key == VK_NEXT || key == VK_END || key == VK_HOME || key == VK_LEFT || key == VK_UP ||
           key == VK_RIGHT || key == VK_DOWN;
}

// The caller owns the returned style and deletes it. Null comes back both for a null argument and
// when the allocation fails, so users of the copies test for null and fall back.
WM_STYLE_SET* copy_of(const WM_STYLE_SET* style)
{
    if (style == nullptr)
        return nullptr;
    auto* copy = new (std::nothrow) WM_STYLE_SET;
    if (copy)
        copy->copy_from(style);
    return copy;
}

}  // namespace

// The 50 by 50 size only fills the base constructor's parameters; layout_items at the end works
// out the real one. The separator and scroll styles are copied and belong to the menu, but
// alternate_style is kept as a bare pointer and must outlive it.
WM_FLOATING_MENU::WM_FLOATING_MENU(const WM_STYLE_SET* title_set, const char* title, int16_t at_x, int16_t at_y,
                                   const WM_STYLE_SET* popup_style, const WM_STYLE_SET* item_style,
                                   const WM_STYLE_SET* alternate_style, bool can_move, bool keep,
                                   const WM_STYLE_SET* separator, const WM_STYLE_SET* scroll_up,
                                   const WM_STYLE_SET* scroll_down, const WM_DIALOG_ANIMATION* frame_settings)
    : WM_DIALOG(popup_style, at_x, at_y, 50, 50, title, title_set, item_style, frame_settings)
{
    // Built hidden: the owner shows it.
    WM_DIALOG::hide(false, false);
    grid_style.ssf_flags = 0;
    grid_style.shading_flags = 0;
    grid_style.ssef_flags = WM_FLOATING_MENU_GRID_FLAGS;
    grid_style.y_spacing = 0;
    grid_style.bg_colour = 0;
    alternate_item_style = alternate_style;
    separator_style = copy_of(separator);
    scroll_up_style = copy_of(scroll_up);
    scroll_down_style = copy_of(scroll_down);
    movable = can_move ? 1 : 0;
    persistent = keep ? 1 : 0;
    reset();

    // Row height is the text height plus the cell gaps and spacing, with unset values counted as
    // 0: a 16 pixel font with gaps of 2 and 2 and spacing -1 gives 20.
    const int32_t row_height = font_height(background_style) + margin(background_style.cell_top_gap) +
                               std::max<int32_t>(background_style.y_spacing, 0) +
                               margin(background_style.cell_bottom_gap);
    static const int16_t one_column[] = {1};
    items = new (std::nothrow)
        WM_GRID(0, 0, 50, 50, clamp16(row_height), 1, one_column, &grid_style, &grid_style, nullptr, nullptr);
    if (items) {
        // The menu starts in mouse mode; set_keyboard_mode turns cell navigation on once a
        // navigation key or a matching letter arrives.
        items->cell_navigation = 0;
        add_child(items, true);
    }
    layout_items();
    kind |= WM_KIND_FLOATING_MENU;
}

WM_FLOATING_MENU::~WM_FLOATING_MENU()
{
    // The covered items must be back in their cells before the arrows go, since while covered they
    // are reachable only through the hidden_ members.
    restore_hidden_items();
    // The arrows are not cells while detached; when placed they are.
    for (WM_BUTTON* arrow : {up_arrow, down_arrow}) {
        if (arrow && items)
            items->remove_child(arrow, false, false);
        wm_destroy(arrow);
    }
    up_arrow = down_arrow = nullptr;
    delete separator_style;
    delete scroll_up_style;
    delete scroll_down_style;
    // A menu destroyed while its own monitor is running must not leave the global pointing at it.
    if (wm_current_floating_menu == this)
        wm_current_floating_menu = nullptr;
}

bool WM_FLOATING_MENU::is_arrow(const WM_SCREEN_OBJECT* object) const
{
    return object != nullptr && (object == static_cast<const WM_SCREEN_OBJECT*>(up_arrow) ||
                                 object == static_cast<const WM_SCREEN_OBJECT*>(down_arrow));
}

int32_t WM_FLOATING_MENU::frame_gaps_horizontal() const
{
    const FRAME_GAPS gaps = frame_gaps(background_style);
    return gaps.left + gaps.cell_left + gaps.right + gaps.cell_right;
}

// Gives 0 for a row outside the grid, so scroll_arrow_clicked may ask for the row before the first
// without a check of its own.
int32_t WM_FLOATING_MENU::item_height(int32_t index) const
{
    if (!items || index < 0 || index >= items->row_count)
        return 0;
    return items->rows[index]->height + items->style.y_spacing;
}

// Looks through the arrows: where one stands in the row, the item kept aside is judged instead, as
// the arrow is a button and would hide a separator.
bool WM_FLOATING_MENU::is_separator(int32_t index) const
{
    if (!items || index < 0 || index >= item_count)
        return false;
    const WM_SCREEN_OBJECT* object = items->get_cell_object(GRID_COLUMN{0}, GRID_ROW{index});
    if (index == hidden_top_row && hidden_top_item)
        object = hidden_top_item;
    if (index == hidden_bottom_row && hidden_bottom_item)
        object = hidden_bottom_item;
    return object && !object->has_kind(WM_KIND_BUTTON) && object->has_kind(WM_KIND_SCRIPT);
}

// ---- Items ------------------------------------------------------------------------

WM_BUTTON* WM_FLOATING_MENU::add_item(WM_EVENT_CALLBACK callback, void* callback_data, int32_t code,
                                      bool separator_before, const char* text)
{
    if (text == nullptr || items == nullptr)
        return nullptr;
    if (separator_before)
        add_separator();
    // add_separator ends with a layout that may have placed arrows again, so the restore has to
    // come after it. Otherwise the new row could be added while an arrow still holds a cell.
    restore_hidden_items();
    // alternation counts buttons and submenu entries but not separators, so a separator does not
    // disturb the stripes. Two items, a separator and a third item get client, alternate and
    // client style.
    const WM_STYLE_SET* style = (alternation & 1) ? (alternate_item_style ? alternate_item_style : &client_style)
                                                  : &client_style;
    auto* item = static_cast<WM_BUTTON*>(
        items->add_button_cell(0, item_count, text, style, callback, callback_data, code, WM_BUTTON_EVENT_CLICK));
    // The arrows were taken out above, so the failure path needs a layout as well to bring them
    // back.
    if (item == nullptr) {
        layout_items();
        return nullptr;
    }
    item->menu_tracking = true;
    // Items take no focus in mouse mode; set_keyboard_mode makes them focusable.
    item->focusable = 0;
    ++item_count;
    ++alternation;
    layout_items();
    return item;
}

WM_MENU* WM_FLOATING_MENU::add_submenu(const char* text, bool separator_before)
{
    if (text == nullptr || items == nullptr)
        return nullptr;
    if (separator_before)
        add_separator();
    restore_hidden_items();
    const bool odd = (alternation & 1) != 0;
    const WM_STYLE_SET* even_style = &client_style;
    const WM_STYLE_SET* odd_style = alternate_item_style ? alternate_item_style : &client_style;
    int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    items->get_cell_rect(0, item_count, &x1, &y1, &x2, &y2);
    // An inverted cell rectangle is collapsed to its first corner, so the entry is not built with
    // a negative size.
    if (x2 < x1 || y2 < y1) {
        x2 = x1;
        y2 = y1;
    }
    // For an odd row the two styles are passed swapped, so the first of the pair is the style the
    // entry itself wears.
    auto* entry = new (std::nothrow)
        WM_MENU(clamp16(x1), clamp16(y1), clamp16(x2), clamp16(y2), odd ? odd_style : even_style, text,
                WM_MENU_RIGHT, popup_style_for_submenus ? popup_style_for_submenus : &background_style,
                odd ? odd_style : even_style, odd ? even_style : odd_style, separator_style, scroll_up_style,
                scroll_down_style, nullptr);
    if (entry == nullptr)
        return nullptr;
    entry->focusable = 0;
    // Entries of a menu that was itself opened by an entry belong to that entry; entries of an
    // outermost menu belong to the menu. hide_parents and end_parents climb this link to find what
    // to close next.
    entry->owner = (owner != nullptr) ? static_cast<WM_SCREEN_OBJECT*>(owner) : this;
    entry->mode = WM_BUTTON_MODE_AUTO_ACTIVATE;
    if (items->set_cell_object(0, item_count, entry) == nullptr) {
        delete entry;
        layout_items();
        return nullptr;
    }
    ++item_count;
    ++alternation;
    if (entry->popup) {
        // The submenu is made at least as wide as this list; its own layout_items takes
        // minimum_width as a lower bound.
        entry->popup->minimum_width = clamp16(items->width);
        entry->position_popup();
    }
    layout_items();
    return entry;
}

void WM_FLOATING_MENU::add_separator()
{
    if (items == nullptr)
        return;
    restore_hidden_items();
    // The grid's row height is changed only for the separator's row and put back below, so that
    // later items get normal rows. A former height of 0 is replaced by the one the grid style
    // gives.
    const int16_t previous = items->row_height;
    int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    items->get_cell_rect(0, item_count, &x1, &y1, &x2, &y2);
    WM_SCRIPT* label = nullptr;
    if (separator_style) {
        label = new (std::nothrow) WM_SCRIPT(separator_style, clamp16(x1), clamp16(y1), clamp16(std::max(x1, x2)),
                                             clamp16(y1 + 2), "");
        if (label) {
            // The row is as tall as the pieces of the separator's frame image. With no image the
            // sum is 0, and the normal row height is used so that the row does not vanish.
            int32_t h = natural_height(label->image);
            if (h == 0)
                h = items->style.get_row_height(screen_pointer);
            items->apply_row_height(h);
        }
    } else {
        label = new (std::nothrow) WM_SCRIPT("", clamp16(x1), clamp16(y1), clamp16(std::max(x1, x2)), clamp16(y1 + 2),
                                             255, -1, -1, 0, grid_style.bg_colour, true, 0);
        if (label)
            items->apply_row_height(3);
    }
    // item_count grows only when the grid took the label. In the other case the label is still
    // ours to delete, and deleting null does nothing.
    if (label && items->set_cell_object(0, item_count, label) != nullptr)
        ++item_count;
    else
        delete label;
    items->apply_row_height(previous != 0 ? previous : items->style.get_row_height(screen_pointer));
    layout_items();
}

// Returns null for a separator as well as for a bad index, so loops over the items skip null
// rather than stop. An item covered by an arrow is still found, which lets reset and
// set_keyboard_mode reach it.
WM_BUTTON* WM_FLOATING_MENU::get_item(int32_t index)
{
    if (items == nullptr || index < 0 || index >= item_count)
        return nullptr;
    WM_SCREEN_OBJECT* object = items->get_cell_object(GRID_COLUMN{0}, GRID_ROW{index});
    if (index == hidden_top_row && hidden_top_item)
        object = hidden_top_item;
    else if (index == hidden_bottom_row && hidden_bottom_item)
        object = hidden_bottom_item;
    return is_button_item(object) ? static_cast<WM_BUTTON*>(object) : nullptr;
}

void WM_FLOATING_MENU::clear_items()
{
    restore_hidden_items();
    // The arrows are taken out of the grid before it is cleared because up_arrow and down_arrow
    // keep pointing at them and update_scroll_arrows uses them again.
    for (WM_BUTTON* arrow : {up_arrow, down_arrow}) {
        if (arrow && items)
            items->remove_child(arrow, false, false);
    }
    if (items) {
        items->clear(true);
        items->scroll.set_int(PARAMETER_VALUE, 0);
    }
    item_count = alternation = 0;
    first_shown = last_shown = 0;
    hidden_height = 0;
    layout_items();
}

// ---- Layout -----------------------------------------------------------------------

void WM_FLOATING_MENU::layout_items()
{
    if (items == nullptr)
        return;
    // Item texts and separators are read from the cells below, so an arrow left in a row would be
    // measured in place of its item.
    restore_hidden_items();
    const FRAME_GAPS gaps = frame_gaps(background_style);
    const int32_t screen_width = screen_image.width, screen_height = screen_image.height;
    const WM_STYLE_SET& grid = items->style;

    // 1. The title.
    int32_t menu_width = gaps.left + gaps.right;
    int32_t title_height = 0;
    if (title_label) {
        const int32_t thickness = wm_frame_thickness(title_style.shading_type);
        auto border = [thickness](int16_t gap) { return gap == -1 ? thickness : int32_t(gap); };
        menu_width += wm_styled_text_width(title_label->get_text(), &title_style, screen_pointer) +
                      border(title_style.border_left_gap) + border(title_style.border_right_gap);
        title_height = title_label->height + gaps.cell_top;
    }
    // 2, 3.
    int32_t hidden = items->is_scrollable() ? items->scroll_maximum() - items->scroll_value() : 0;
    first_shown = 0;
    hidden_height = 0;
    int32_t menu_height = title_height + gaps.top + gaps.bottom + grid.border_top_gap + grid.border_bottom_gap;

    // 4. The items.
    const int32_t client_thickness = wm_frame_thickness(client_style.shading_type);
    auto client_border = [client_thickness](int16_t gap) { return gap == -1 ? client_thickness : int32_t(gap); };
    const int32_t item_extra = client_border(client_style.border_left_gap) +
                               client_border(client_style.border_right_gap) + grid.border_left_gap +
                               grid.border_right_gap + margin(grid.cell_left_gap) + margin(grid.cell_right_gap) +
                               gaps.left + gaps.right + gaps.cell_left + gaps.cell_right;
    // A maximum_height of 0 or less sets no limit of its own. On a screen 480 high the limit is
    // then 479; with maximum_height 300 it is 300.
    const int32_t height_limit =
        maximum_height > 0 ? std::min(maximum_height, screen_height - 1) : screen_height - 1;
    bool cut = false;
    int32_t last = -1;
    for (int32_t i = 0; i < item_count; ++i) {
        const int32_t h = item_height(i);
        bool scrolled_away = false;
        // hidden is the distance scrolled down, which is the scroll maximum minus the value. Rows
        // are skipped while at least 3 pixels of it remain, which snaps the list to whole rows:
        // with 20 pixel rows, 41 hidden pixels skip two rows, the last pixel is ignored, and
        // hidden_height becomes 40.
        if (hidden >= 3) {
            scrolled_away = true;
            ++first_shown;
            hidden_height += h;
            hidden -= h;
        }
        const char* text = item_text(items->get_cell_object(GRID_COLUMN{0}, GRID_ROW{i}));
        const int32_t w = wm_styled_text_width(text, &client_style, screen_pointer) + item_extra;
        // Rows scrolled away or cut off still count for the width, so the menu does not change
        // width as it scrolls.
        menu_width = std::max(menu_width, w);
        if (!cut && !scrolled_away) {
            // With a limit of 100, 10 pixels of frame and 20 pixel rows, four rows reach 90 and
            // the fifth would make 110, so last becomes 3. Separators left at the bottom are then
            // dropped and their height is taken back.
            if (menu_height + h > height_limit) {
                cut = true;
                last = i - 1;
                while (last > first_shown && is_separator(last)) {
                    menu_height -= item_height(last);
                    --last;
                }
            } else {
                menu_height += h;
            }
        }
    }
    // 5.
    if (!cut)
        last = item_count - 1;
    const bool scrolls = first_shown > 0 || cut;
    // An empty menu has last at -1, which is stored as 0; the loops in monitor also test against
    // item_count for this reason.
    last_shown = clamp16(std::max(last, 0));
    // 6.
    menu_width = std::max(menu_width, minimum_width + gaps.left + gaps.right + gaps.cell_left + gaps.cell_right);
    // 7. A separator is never the first item shown of a scrolled list.
    if (scrolls && first_shown < item_count && is_separator(first_shown)) {
        hidden_height += item_height(first_shown);
        ++first_shown;
    }
    // 8.
    WM_DIALOG::resize(clamp16(menu_width), clamp16(menu_height), false);
    // At least one pixel is kept each way, so the grid does not get a zero or negative size when
    // the gaps use up the menu.
    const int32_t grid_width = std::max(menu_width - gaps.left - gaps.cell_left - gaps.right - gaps.cell_right, 1);
    const int32_t grid_height =
        std::max(menu_height - gaps.cell_bottom - title_height - gaps.top - gaps.bottom, 1);
    if (client_area)
        items->move_to(client_area->x, client_area->y);
    items->resize(clamp16(grid_width), clamp16(grid_height), false);
    // The scroll value runs backwards: the maximum shows the top of the list and 0 the bottom.
    // With a maximum of 200 and 40 pixels hidden above, the value is 160.
    if (scrolls) {
        items->scroll.set_int(PARAMETER_VALUE, items->scroll_maximum() - hidden_height);
        items->update_scroll_position();
    }
    // 9. On the screen; a menu wider than the screen keeps its right edge.
    int32_t nx = std::max<int32_t>(get_x(), 0), ny = std::max<int32_t>(get_y(), 0);
    // A menu 200 wide at x 500 on a screen 640 wide would end at 699, so it moves to 440.
    if (nx + width - 1 > screen_width - 1)
        nx = screen_width - width;
    if (ny + height - 1 > screen_height - 1)
        ny = screen_height - height;
    if (nx != get_x() || ny != get_y())
        move_to(clamp16(nx), clamp16(ny));
    // 10.
    update_scroll_arrows();
    if (shown)
        show(true);
}

void WM_FLOATING_MENU::resize(int16_t new_width, int16_t new_height, bool)
{
    // The size asked for is not used, since the items decide it; a different size merely causes a
    // new layout. layout_items calls WM_DIALOG::resize by its full name so that it does not come
    // back here.
    if (new_width != width || new_height != height)
        layout_items();
}

void WM_FLOATING_MENU::set_title(const char* text)
{
    WM_DIALOG::set_title(text);
    layout_items();
}

// ---- Scroll arrows -------------------------------------------------------------------

WM_BUTTON* WM_FLOATING_MENU::make_arrow(bool up)
{
    const WM_STYLE_SET* style = up ? scroll_up_style : scroll_down_style;
    if (style == nullptr)
        style = &client_style;
    const char* caption = (style->ssef_flags & SSEF_FM_HIDE_SCROLLING_ARROWS) ? "" : up ? "^" : "v";
    // The code passed on is 1 for up and 0 for down, which is how scroll_arrow_clicked tells them
    // apart. The repeat event keeps the list scrolling while the button is held.
    auto* arrow = new (std::nothrow) WM_BUTTON(style, 0, 0, 10, 10, caption, nullptr, &scroll_arrow_clicked, this,
                                               up ? 1 : 0, WM_BUTTON_EVENT_PRESS | WM_BUTTON_EVENT_REPEAT);
    if (arrow) {
        arrow->mode = WM_BUTTON_MODE_AUTO_ACTIVATE;
        arrow->hide(false, false);
    }
    return arrow;
}

void WM_FLOATING_MENU::update_scroll_arrows()
{
    if (items == nullptr)
        return;
    if (!items->is_scrollable()) {
        restore_hidden_items();
        return;
    }
    auto place = [this](bool up, int32_t row) {
        WM_BUTTON*& arrow = up ? up_arrow : down_arrow;
        if (arrow == nullptr)
            arrow = make_arrow(up);
        if (arrow == nullptr)
            return;
        // The item is fetched before the cell is detached, because afterwards only this pointer
        // leads to it. If the grid refuses the arrow, the item goes straight back and the hidden_
        // members stay unset.
        WM_SCREEN_OBJECT* item = items->get_cell_object(GRID_COLUMN{0}, GRID_ROW{row});
        items->detach_first_cell(row);
        arrow->focusable = items->cell_navigation;
        if (items->set_cell_object(0, row, arrow) == nullptr) {
            if (item)
                items->set_cell_object(0, row, item);
            return;
        }
        (up ? hidden_top_item : hidden_bottom_item) = item;
        (up ? hidden_top_row : hidden_bottom_row) = int16_t(row);
        arrow->show(false);
        arrow->refresh();
    };
    // A row number of -1 means that no arrow is placed at that end. The down arrow appears only
    // while the value is above 0, so that something is left below, and not in a row the up arrow
    // already took.
    if (hidden_top_row == -1 && first_shown >= 1)
        place(true, first_shown);
    if (hidden_bottom_row == -1 && items->scroll_value() != 0 && last_shown != hidden_top_row)
        place(false, last_shown);
}

// May be called at any time and repeatedly: an end whose row is -1 is left alone. The arrow is
// detached only if it really holds the cell, then the item returns and is shown if the grid is.
void WM_FLOATING_MENU::restore_hidden_items()
{
    if (items == nullptr)
        return;
    auto put_back = [this](WM_BUTTON* arrow, WM_SCREEN_OBJECT*& item, int16_t& row) {
        if (row == -1)
            return;
        if (arrow && items->get_cell_object(GRID_COLUMN{0}, GRID_ROW{row}) == arrow)
            items->detach_first_cell(row);
        if (item) {
            items->set_cell_object(0, row, item);
            if (items->shown)
                item->show(false);
        }
        item = nullptr;
        row = -1;
    };
    put_back(up_arrow, hidden_top_item, hidden_top_row);
    put_back(down_arrow, hidden_bottom_item, hidden_bottom_row);
}

int32_t WM_FLOATING_MENU::scroll_arrow_clicked(WM_SCREEN_OBJECT*, void* user_data, int32_t code)
{
    auto* menu = static_cast<WM_FLOATING_MENU*>(user_data);
    if (menu == nullptr || menu->items == nullptr)
        return 0;
    WM_GRID* grid = menu->items;
    const int32_t first = menu->first_shown;
    menu->restore_hidden_items();
    const int32_t maximum = grid->scroll_maximum();
    // Up uncovers the row before the first and down hides the first. With 20 pixel rows and 40
    // hidden, down gives 60 and so three rows, while up gives 21, which layout_items rounds to one
    // row. The extra pixel stays below its 3 pixel tolerance.
    int32_t value = code == 1 ? maximum - menu->hidden_height + menu->item_height(first - 1) - 1
                              : maximum - menu->hidden_height - menu->item_height(first);
    value = std::clamp(value, 0, maximum);
    grid->scroll.set_int(PARAMETER_VALUE, value);
    if (menu->shown)
        grid->update_scroll_position();
    menu->layout_items();
    // At the end of the list this arrow is no longer placed, so a press still held on it is
    // forgotten; otherwise it would come back pressed and repeating.
    if (grid->scroll_value() == grid->scroll_maximum() && menu->up_arrow) {
        menu->up_arrow->pressed = menu->up_arrow->left_was_down = menu->up_arrow->tracking = false;
        menu->up_arrow->mouse_over = menu->up_arrow->repeating = false;
        menu->up_arrow->press_time = 0;
        WM_SCREEN_OBJECT::invalidate(menu->up_arrow);
    }
    if (grid->scroll_value() == 0 && menu->down_arrow) {
        menu->down_arrow->pressed = menu->down_arrow->left_was_down = menu->down_arrow->tracking = false;
        menu->down_arrow->mouse_over = menu->down_arrow->repeating = false;
        menu->down_arrow->press_time = 0;
        WM_SCREEN_OBJECT::invalidate(menu->down_arrow);
    }
    return 0;
}

// ---- State ------------------------------------------------------------------------------

void WM_FLOATING_MENU::reset()
{
    if (items) {
        for (int32_t i = 0; i < item_count; ++i) {
            WM_BUTTON* item = get_item(i);
            if (item == nullptr)
                continue;
            item->pressed = item->left_was_down = item->tracking = item->mouse_over = item->repeating = false;
            item->press_time = 0;
            if (item->shown)
                item->refresh();
        }
    }
    // just_opened and hot_key_held start at 1 so that the press or key that opened the menu does
    // not also close it. monitor clears each once it sees the button or key up.
    button_down_before = close_key_down_before = enter_down_before = 0;
    search_text[0] = '\0';
    last_type_time = 0;
    just_opened = 1;
    hot_key_held = 1;
}

void WM_FLOATING_MENU::set_keyboard_mode(bool on)
{
    if (items == nullptr)
        return;
    items->cell_navigation = on ? 1 : 0;
    for (int32_t i = 0; i < item_count; ++i) {
        if (WM_BUTTON* item = get_item(i))
            item->focusable = on ? 1 : 0;
    }
    // Arrows need their own pass because get_item returns the item under an arrow, not the arrow.
    for (WM_BUTTON* arrow : {up_arrow, down_arrow}) {
        if (arrow)
            arrow->focusable = on ? 1 : 0;
    }
}

void WM_FLOATING_MENU::hide(bool with_popups, bool with_children)
{
    // Hidden menus are not monitored: the next showing is seen as new.
    shown_before = 0;
    WM_DIALOG::hide(with_popups, with_children);
    // The next showing starts in mouse mode again, whatever mode the menu was hidden in.
    set_keyboard_mode(false);
}

// Works from the innermost open popup outward and hides this menu last.
void WM_FLOATING_MENU::hide_with_submenus()
{
    for (int32_t i = 0; i < item_count; ++i) {
        WM_BUTTON* item = get_item(i);
        if (!is_submenu_entry(item))
            continue;
        auto* entry = static_cast<WM_MENU*>(item);
        if (entry->popup && entry->popup->shown)
            entry->popup->hide_with_submenus();
    }
    hide(false, false);
}

void WM_FLOATING_MENU::hide_parents(bool all)
{
    WM_FLOATING_MENU* menu = this;
    // A chain of menus is a few deep; the bound guards against a loop.
    for (int32_t depth = 0; depth < 64 && menu; ++depth) {
        WM_MENU* entry = menu->owner;
        if (entry == nullptr)
            return;
        // If the entry sits in another menu entry's popup, that entry's close_popup carries on and
        // this walk ends. The loop itself climbs only through floating menus that hold the entry
        // directly; without all, one level is handled.
        WM_MENU* outer = entry->get_owner_menu();
        if (outer && outer->popup) {
            outer->close_popup(all);
            return;
        }
        WM_FLOATING_MENU* holder = entry->get_owner_floating_menu();
        if (holder == nullptr)
            return;
        holder->hide(false, false);
        if (!all)
            return;
        menu = holder;
    }
}

// Takes the same path as hide_parents, but ends the dialogs instead of only hiding them.
void WM_FLOATING_MENU::end_parents(bool all)
{
    WM_FLOATING_MENU* menu = this;
    for (int32_t depth = 0; depth < 64 && menu; ++depth) {
        WM_MENU* entry = menu->owner;
        if (entry == nullptr)
            return;
        WM_MENU* outer = entry->get_owner_menu();
        if (outer && outer->popup) {
            outer->end_popup(all);
            return;
        }
        WM_FLOATING_MENU* holder = entry->get_owner_floating_menu();
        if (holder == nullptr)
            return;
        end_dialog(holder, 0);
        if (!all)
            return;
        menu = holder;
    }
}

// True when the point lies in this menu or in an open submenu at any depth. monitor uses it so
// that a click in a submenu does not count as a click outside its parent.
bool WM_FLOATING_MENU::hit_test_chain(int32_t px, int32_t py)
{
    if (shown && contains_point(px, py))
        return true;
    for (int32_t i = 0; i < item_count; ++i) {
        WM_BUTTON* item = get_item(i);
        if (!is_submenu_entry(item))
            continue;
        auto* entry = static_cast<WM_MENU*>(item);
        if (entry->popup && entry->popup->shown && entry->popup != this && entry->popup->hit_test_chain(px, py))
            return true;
    }
    return false;
}

// ---- Monitor -------------------------------------------------------------------------------

void WM_FLOATING_MENU::type_ahead(uint8_t typed)
{
    const uint32_t now = get_tick_count();
    const size_t length = std::char_traits<char>::length(search_text);
    // A pause longer than the gap starts a new search, otherwise the letter is appended: quick "s"
    // and "a" look for "sa". When the text is full, further letters are dropped. The terminator
    // can land at index WM_FLOATING_MENU_SEARCH_LENGTH, so search_text needs one element more than
    // that.
    if (now - last_type_time > WM_FLOATING_MENU_TYPE_GAP_MS || length == 0) {
        search_text[0] = char(typed);
        search_text[1] = '\0';
    } else if (length < size_t(WM_FLOATING_MENU_SEARCH_LENGTH)) {
        search_text[length] = char(typed);
        search_text[length + 1] = '\0';
    }
    last_type_time = now;
    if (items == nullptr || item_count == 0)
        return;
    int32_t column = 0, row = -1;
    int32_t start = 0;
    if (items->find_focused_cell(true, &column, &row))
        start = row + 1;
    // The search starts after the focused item and wraps, testing that item last. With Save, Open
    // and Send and the focus on Save, "s" goes to Send, and "s" after a pause goes back to Save.
    for (int32_t k = 0; k < item_count; ++k) {
        const int32_t i = (start + k) % item_count;
        WM_BUTTON* item = get_item(i);
        if (item == nullptr || !begins_with_ignoring_case(item->get_text(), search_text))
            continue;
        if (!items->cell_navigation)
            set_keyboard_mode(true);
        // Focusing may scroll the grid, so it happens with the real items in their cells; the
        // layout afterwards snaps to whole rows and places the arrows anew.
        restore_hidden_items();
        items->focus_row(i);
        layout_items();
        return;
    }
}

void WM_FLOATING_MENU::handle_keys()
{
    // A key handled here is consumed by setting last_key to -1. Others, such as plain arrow keys
    // on an ordinary item, stay there when WM_DIALOG::monitor runs.
    const int32_t key = last_key;
    WM_SCREEN_OBJECT* focus = wm_state.focus;
    if (key >= 0 && items && items->cell_navigation) {
        const bool page_key = key == VK_PRIOR || key == VK_NEXT || key == VK_END || key == VK_HOME;
        int32_t column = 0, row = -1;
        const bool on_item = items->find_focused_cell(false, &column, &row) && is_button_item(focus);
        if (on_item && is_arrow(focus) && !page_key && key != VK_RETURN && key != VK_ESCAPE) {
            // A key on an arrow scrolls one item and moves to the item now there.
            last_key = -1;
            scroll_arrow_clicked(focus, this, focus == up_arrow ? 1 : 0);
            WM_SCREEN_OBJECT* now_there = items->get_cell_object(GRID_COLUMN{0}, GRID_ROW{row});
            if (now_there && !is_arrow(now_there) && now_there->accepts_focus())
                now_there->take_focus();
        } else if (on_item && page_key) {
            last_key = -1;
            const int32_t span = last_shown - first_shown;
            int32_t target = row;
            // A page is the visible span. With rows 2 to 8 shown of 20 and the focus on row 7,
            // page up goes to 1, page down to 12, Home to 0 and End to 19. A target under an arrow
            // moves one row inward, where the item can be seen.
            if (key == VK_PRIOR) {
                target = std::max(row - span, 0);
                if (up_arrow && hidden_top_row != -1 && target == hidden_top_row)
                    ++target;
            } else if (key == VK_NEXT) {
                target = std::min(row + std::max(span - 1, 0), item_count - 1);
                if (down_arrow && hidden_bottom_row != -1 && target == hidden_bottom_row)
                    --target;
            } else if (key == VK_END) {
                target = item_count - 1;
            } else {
                target = 0;
            }
            restore_hidden_items();
            items->focus_row(target);
            layout_items();
        }
    } else if (key >= 0 && items && is_keyboard_mode_key(key)) {
        // The first navigation key only switches keyboard mode on and is used up by that.
        last_key = -1;
        set_keyboard_mode(true);
    }
    while (key_queue_count() > 0) {
        const uint8_t typed = get_next_key();
        // Control codes and 127 are taken from the queue and dropped, so only characters from 32
        // up reach the search.
        if (typed >= 32 && typed != 127)
            type_ahead(typed);
    }
}

// The menu closes as on Escape: ended (or hidden, when persistent) with
// every menu that opened it.
void WM_FLOATING_MENU::end_as_closed()
{
    end_dialog(this, persistent ? 0 : 1);
    // A persistent menu will be shown again, so its button states, search text and opening flags
    // go back to the start.
    if (persistent)
        reset();
    end_parents(true);
}

// An item was chosen: this menu and the ones that opened it hide.
void WM_FLOATING_MENU::close_after_choice()
{
    hide(false, false);
    hide_parents(true);
    // Setting ended makes the next process_events or monitor ask for removal from the popup list;
    // a persistent menu is only hidden. The item's callback is not called here.
    if (!persistent)
        ended = 1;
    // The entry that opened this menu is released and redrawn, so it does not go on looking
    // pressed.
    if (owner) {
        owner->clear_button_states();
        owner->refresh();
    }
}

int32_t WM_FLOATING_MENU::process_events(bool popups)
{
    // Hidden, the menu is no longer monitored: the popup list learns here
    // that it is to go.
    if (ended && is_in_popup_list())
        return WM_RESULT_REMOVE_POPUP;
    return WM_DIALOG::process_events(popups);
}

int32_t WM_FLOATING_MENU::monitor()
{
    // 1.
    if (ended)
        return WM_RESULT_REMOVE_POPUP;
    // 2.
    if (shown && !shown_before) {
        hot_key_held = 1;
        just_opened = 1;
        // Letters typed before the menu came up, that nothing took, are not
        // a search of it.
        while (key_queue_count() > 0)
            get_next_key();
    }
    // Recorded before any key is handled, so the block above runs once per showing; hide sets it
    // back to 0.
    shown_before = shown;
    // 3.
    if (shown)
        handle_keys();
    // 4.
    const bool close_key = is_key_down(VK_ESCAPE) || (!hot_key_held && hot_key != -1 && is_key_down(hot_key));
    // button_down is read before the left bit is cleared below. Read afterwards, a held opening
    // press would look released and just_opened would end too early.
    const bool enter = is_key_down(VK_RETURN);
    const bool button_down = (mouse_buttons & (MOUSE_BUTTON_LEFT | MOUSE_BUTTON_RIGHT)) != 0;
    if (just_opened) {
        // The press that opened the menu reaches nothing else.
        mouse_buttons &= ~MOUSE_BUTTON_LEFT;
        last_left_down_tick = get_tick_count();
        last_button_time = last_left_down_time = last_left_up_time = get_clock_seconds();
    }
    // 5.
    draggable = (movable && !just_opened) ? 1 : 0;
    const int32_t value_before = items ? items->scroll_value() : 0;
    WM_FLOATING_MENU* outer = wm_current_floating_menu;
    wm_current_floating_menu = this;
    const int32_t result = WM_DIALOG::monitor();
    wm_current_floating_menu = outer;
    if (items && items->scroll_value() != value_before) {
        // The list was scrolled (a key moved the focus): back onto whole items.
        restore_hidden_items();
        // The first layout finds how many whole rows are hidden, the value is set to exactly that,
        // and the second layout places the arrows for it. A leftover of 2 pixels, for example, is
        // brought back to 0.
        layout_items();
        items->scroll.set_int(PARAMETER_VALUE, items->scroll_maximum() - hidden_height);
        items->update_scroll_position();
        layout_items();
    }
    // 6.
    if (close_key_down_before && !close_key) {
        end_as_closed();
    } else if (enter_down_before && !enter) {
        // 7.
        int32_t column = 0, row = -1;
        WM_SCREEN_OBJECT* focus = wm_state.focus;
        // Releasing Enter on a focused item counts as a choice; with no item focused, or with the
        // focus on an arrow, it closes the menu as Escape does.
        if (items && items->find_focused_cell(false, &column, &row) && is_button_item(focus) && !is_arrow(focus))
            close_after_choice();
        else
            end_as_closed();
    } else if (button_down_before && !button_down && !just_opened) {
        // 8.
        const int32_t px = mouse_x, py = mouse_y;
        const bool on_title = title_label && title_label->shown && title_label->hit_test(px, py);
        const bool on_owner = owner && owner->shown && owner->contains_point(px, py);
        if (!on_title && !on_owner && items && shown) {
            for (int32_t i = first_shown; i <= last_shown && i < item_count; ++i) {
                WM_SCREEN_OBJECT* item = items->get_cell_object(GRID_COLUMN{0}, GRID_ROW{i});
                // Separators, submenu entries and arrows do not close the menu when clicked, so
                // only plain items that are visible count as a choice.
                if (!is_button_item(item) || is_submenu_entry(item) || is_arrow(item) || !item->shown)
                    continue;
                if (item->hit_test(px, py)) {
                    close_after_choice();
                    break;
                }
            }
        }
        // After a choice the menu is already hidden and the hit test fails, so the other two
        // conditions prevent a second closing: a normal menu has ended set, and a persistent one
        // is no longer shown. A release outside the whole chain, even over the owner, closes the
        // menu.
        if (!hit_test_chain(px, py) && !ended && (shown || !persistent))
            end_as_closed();
    }
    // 9.
    if (!button_down)
        just_opened = 0;
    // Once the hot key has been seen up, its next press counts as a close key, and the release
    // after that closes the menu.
    if (hot_key == -1 || !is_key_down(hot_key))
        hot_key_held = 0;
    // 10.
    button_down_before = button_down ? 1 : 0;
    // Stored after all tests, since each test needs the state of the previous pass. This also
    // overwrites the zeros that reset writes when a persistent menu closes.
    close_key_down_before = close_key ? 1 : 0;
    enter_down_before = enter ? 1 : 0;
    return result;
}
