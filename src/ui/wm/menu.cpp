/*
 * Runs a push button that keeps a floating menu beside it, and a selection box built on that
 * button. A press reaches open through the button's callback; open lists, resets and shows the
 * popup and then places it, while process_events follows the mouse and monitor clears popup_open
 * once the popup has gone. In the selection box, item clicks, wheel steps and program calls write
 * selected and report_pending, and the next monitor turns a difference between selected and
 * reported into at most one callback. The popup pointer is null when its allocation failed, so it
 * has to be tested before use.
 */
#include "ui/wm/menu.h"

#include <algorithm>
#include <new>

#include "platform/clamp16.h"
#include "platform/image.h"
#include "platform/sys/input.h"
#include "ui/wm/dialog.h"
#include "ui/wm/floating_menu.h"
#include "ui/wm/grid.h"

// init turns this into the button's mode while a menu is being built, so set it before building
// menus; a menu that already exists keeps the mode it took.
int32_t wm_menu_mode = 1;

namespace {

constexpr uint32_t ssef_auto_depress = 0x40;

int32_t mode_for_menu_mode(int32_t menu_mode)
{
    return menu_mode == 2 ? WM_BUTTON_MODE_AUTO_ACTIVATE : WM_BUTTON_MODE_NORMAL;
}

}  // namespace

// ---- WM_MENU -------------------------------------------------------------------------

WM_MENU::WM_MENU(int16_t x1, int16_t y1, int16_t x2, int16_t y2, const WM_STYLE_SET* button_style,
                 const char* caption, int32_t open_direction, const WM_STYLE_SET* popup_style,
                 const WM_STYLE_SET* item_style, const WM_STYLE_SET* alternate_item_style,
                 const WM_STYLE_SET* separator_style, const WM_STYLE_SET* scroll_up_style,
                 const WM_STYLE_SET* scroll_down_style, const WM_DIALOG_ANIMATION* frame_settings)
    : WM_BUTTON(button_style, x1, y1, x2, y2, caption, nullptr, &WM_MENU::open, nullptr, 0, WM_BUTTON_EVENT_PRESS)
{
    init(open_direction, popup_style, item_style, alternate_item_style, separator_style, scroll_up_style,
         scroll_down_style, frame_settings);
    // These come after init because init sets both gaps to 0. The popup was placed there without
    // gaps, and open places it again with these.
    if (button_style) {
        gap_x = button_style->x_spacing;
        gap_y = button_style->y_spacing;
    }
}

void WM_MENU::init(int32_t open_direction, const WM_STYLE_SET* popup_style, const WM_STYLE_SET* item_style,
                   const WM_STYLE_SET* alternate_item_style, const WM_STYLE_SET* separator_style,
                   const WM_STYLE_SET* scroll_up_style, const WM_STYLE_SET* scroll_down_style,
                   const WM_DIALOG_ANIMATION* frame_settings)
{
    // An out-of-range direction is held to the nearest end: -1 becomes WM_MENU_BELOW and 9 becomes
    // WM_MENU_RIGHT.
    direction = std::clamp<int32_t>(open_direction, WM_MENU_BELOW, WM_MENU_RIGHT);
    popup_open = 0;
    ring_next = ring_previous = nullptr;
    owner = nullptr;
    open_callback = nullptr;
    gap_x = gap_y = 0;
    // The derived style lives in a member rather than a local, so the pointer given to the popup
    // stays good after init returns. With no popup style either, item_style is passed on as null.
    if (item_style == nullptr && popup_style != nullptr) {
        built_item_style.ssf_flags = SSF_LEFT_JUSTIFY_TEXT;
        built_item_style.ssef_flags = ssef_auto_depress;
        built_item_style.fg_colour = popup_style->fg_colour;
        built_item_style.bg_colour = popup_style->bg_colour;
        built_item_style.highlight_colour = popup_style->highlight_colour;
        built_item_style.highlight_text_colour = popup_style->highlight_text_colour;
        built_item_style.font_id = popup_style->font_id;
        built_item_style.font_x_sz = popup_style->font_x_sz;
        built_item_style.font_y_sz = popup_style->font_y_sz;
        item_style = &built_item_style;
    }
    popup = new (std::nothrow)
        WM_FLOATING_MENU(popup_style, nullptr, x, y, popup_style, item_style, alternate_item_style, false, true,
                         separator_style, scroll_up_style, scroll_down_style, frame_settings);
    if (popup) {
        // The frame's gaps come off the button's width so that popup and frame together are at
        // least as wide as the button: a button 80 wide with gaps totalling 4 gives a minimum of
        // 76. layout_items then applies it.
        popup->minimum_width = clamp16(width - popup->frame_gaps_horizontal());
        popup->owner = this;
        popup->layout_items();
    }
    const int32_t wanted = mode_for_menu_mode(wm_menu_mode);
    if (wanted != mode) {
        mode = wanted;
        if (shown)
            refresh();
    }
    kind |= WM_KIND_MENU;
    position_popup();
}

WM_MENU::~WM_MENU()
{
    unlink_from_ring();
    if (popup) {
        if (popup->is_in_popup_list()) {
            wm_remove_popup(this, popup, false);
            invalidate(this);
        }
        // The member is cleared before the popup is destroyed, so code reached during the
        // destruction finds no popup here.
        WM_FLOATING_MENU* doomed = popup;
        popup = nullptr;
        // The popup may outlive this entry while its own step runs (an item
        // whose callback removed the dialog holding the entry): it forgets
        // the entry now.
        if (doomed->owner == this)
            doomed->owner = nullptr;
        wm_destroy(doomed);
    }
}

void WM_MENU::clear_button_states()
{
    pressed = left_was_down = tracking = mouse_over = repeating = false;
    press_time = 0;
}

int32_t WM_MENU::open(WM_SCREEN_OBJECT* object, void*, int32_t)
{
    auto* menu = static_cast<WM_MENU*>(object);
    if (menu == nullptr || menu->popup == nullptr)
        return 0;
    WM_FLOATING_MENU* popup = menu->popup;
    // The second press on an open menu ends here. A popup that is shown but not yet drawn does not
    // count as open and goes through the opening steps again.
    if (popup->is_in_popup_list() && popup->shown && popup->drawn) {
        WM_DIALOG::end_dialog(popup, popup->persistent ? 0 : 1);
        return 0;
    }
    // The callback runs before the popup is shown and placed, so items it adds or removes count in
    // the height position_popup works with.
    if (menu->open_callback)
        menu->open_callback(menu, menu->open_argument_1, menu->open_argument_2);
    wm_add_popup(popup, menu, false);
    popup->reset();
    popup->ended = 0;
    popup->shown_before = 0;
    popup->show(true);
    menu->position_popup();
    menu->popup_open = 1;
    return 0;
}

// Hides the popup without ending it as a dialog and leaves popup_open set; monitor notices the
// hidden popup, takes it off the popup list and clears the flag.
void WM_MENU::close_popup(bool with_parents)
{
    if (popup) {
        popup->hide(false, false);
        if (with_parents)
            popup->hide_parents(true);
    }
    clear_button_states();
    if (shown)
        refresh();
}

void WM_MENU::end_popup(bool with_parents, uint8_t result)
{
    if (popup) {
        WM_DIALOG::end_dialog(popup, result);
        if (with_parents)
            popup->end_parents(true);
    }
    clear_button_states();
    if (shown)
        refresh();
}

bool WM_MENU::hit_test(int32_t px, int32_t py)
{
    if (WM_BUTTON::hit_test(px, py))
        return true;
    return popup && popup->shown && popup->hit_test_chain(px, py);
}

WM_MENU* WM_MENU::get_owner_menu() const
{
    return owner && owner->has_kind(WM_KIND_MENU) ? static_cast<WM_MENU*>(owner) : nullptr;
}

WM_FLOATING_MENU* WM_MENU::get_owner_floating_menu() const
{
    return owner && owner->has_kind(WM_KIND_FLOATING_MENU) ? static_cast<WM_FLOATING_MENU*>(owner) : nullptr;
}

// Finds which menu of the ring lies under the point, starting with this one. Since hit_test takes
// in open popups, a point over a sibling's open popup counts as that sibling. A menu outside a
// ring gets null even with the point over it.
WM_MENU* WM_MENU::ring_menu_at(int32_t px, int32_t py)
{
    if (ring_next == nullptr)
        return nullptr;
    if (hit_test(px, py))
        return this;
    // A ring is a handful of menus; the bound guards against a broken one.
    int32_t steps = 0;
    for (WM_MENU* other = ring_next; other && other != this && steps < 256; other = other->ring_next, ++steps) {
        if (other->hit_test(px, py))
            return other;
    }
    return nullptr;
}

// In a ring of A, B and C, unlinking B leaves A and C pointing at each other. A second call finds
// both links null and changes nothing, which lets the destructor call it on a menu already
// unlinked.
void WM_MENU::unlink_from_ring()
{
    WM_MENU* next = ring_next;
    WM_MENU* previous = ring_previous;
    if (next && previous) {
        // Joining the neighbours here would make the remaining menu its own neighbour, and
        // ring_menu_at takes a null ring_next as the sign of no ring.
        if (next == previous) {
            // A ring of two leaves a single menu.
            next->ring_next = next->ring_previous = nullptr;
        } else {
            previous->ring_next = next;
            next->ring_previous = previous;
        }
    } else if (next) {
        next->ring_previous = nullptr;
    } else if (previous) {
        previous->ring_next = nullptr;
    }
    ring_next = ring_previous = nullptr;
}

void WM_MENU::fit_popup_beside()
{
    if (direction != WM_MENU_BELOW && direction != WM_MENU_ABOVE)
        return;
    // An earlier limit is lifted first, since the comparison below needs the popup's full height
    // and not the height it was cut to.
    if (popup->maximum_height != 0) {
        popup->maximum_height = 0;
        popup->layout_items();
    }
    const int32_t room_below = screen_image.height - 1 - (y + height + gap_y);
    const int32_t room_above = y - gap_y;
    if (popup->height <= room_below || popup->height <= room_above)
        return;
    // It keeps its side unless that leaves it a sliver of the other's room.
    const bool below = direction == WM_MENU_BELOW;
    int32_t room = below ? room_below : room_above;
    const int32_t other = below ? room_above : room_below;
    // On a screen 768 high with no gap, a menu 20 high at y 30 opening above has 30 rows there and
    // 717 below; 90 is less than 717, so it turns. At y 384 opening below it has 363 against 384
    // and stays.
    if (room * 3 < other) {
        direction = below ? WM_MENU_ABOVE : WM_MENU_BELOW;
        room = other;
    }
    if (room < 1)
        return;
    popup->maximum_height = room;
    popup->layout_items();
}

void WM_MENU::position_popup()
{
    if (popup == nullptr)
        return;
    fit_popup_beside();
    const int32_t screen_width = screen_image.width, screen_height = screen_image.height;
    // Four directions: more turns than that means the popup fits nowhere.
    for (int32_t turns = 0; turns < 4; ++turns) {
        const int32_t pw = popup->width, ph = popup->height;
        int32_t px = x, py = y;
        switch (direction) {
        case WM_MENU_ABOVE: py = y - gap_y - ph; break;
        case WM_MENU_LEFT: px = x - gap_x - pw; break;
        case WM_MENU_RIGHT: px = x + width + gap_x; break;
        default: py = y + height + gap_y; break;
        }
        // Moving comes before layout_items because the layout fits the popup to the screen from
        // where it stands.
        popup->move_to(clamp16(px), clamp16(py));
        popup->layout_items();
        const int32_t below_end = y + height + gap_y + ph;
        const int32_t above_start = y - gap_y - ph;
        const int32_t left_start = x - gap_x - pw;
        const int32_t right_end = x + width + gap_x + pw;
        int32_t turned = direction;
        switch (direction) {
        case WM_MENU_BELOW:
            // It turns only when the other side takes the whole popup. With a screen height of
            // 768, a menu 20 high at y 728 and a popup of 100, below_end is 848 and above_start
            // 628, so it goes above; were above_start negative, it would stay.
            if (below_end > screen_height - 1 && above_start > 0)
                turned = WM_MENU_ABOVE;
            break;
        case WM_MENU_ABOVE:
            if (below_end < screen_height - 1 && above_start < 0)
                turned = WM_MENU_BELOW;
            break;
        case WM_MENU_LEFT:
            if (left_start < 0 && right_end < screen_width - 1)
                turned = WM_MENU_RIGHT;
            break;
        default:
            if (left_start > 0 && right_end > screen_width - 1)
                turned = WM_MENU_LEFT;
            break;
        }
        if (turned == direction)
            return;
        direction = turned;
    }
}

void WM_MENU::hide(bool with_popups, bool with_children)
{
    WM_BUTTON::hide(with_popups, with_children);
    // The popup stands in the popup list, so it is hidden here explicitly, together with its open
    // sub-menus.
    if (popup && popup->shown)
        popup->hide_with_submenus();
}

void WM_MENU::move_to(int16_t new_x, int16_t new_y)
{
    if (new_x == x && new_y == y)
        return;
    WM_BUTTON::move_to(new_x, new_y);
    position_popup();
}

void WM_MENU::resize(int16_t new_width, int16_t new_height, bool with_children)
{
    if (new_width == width && new_height == height)
        return;
    WM_BUTTON::resize(new_width, new_height, with_children);
    if (popup) {
        popup->minimum_width = clamp16(width - popup->frame_gaps_horizontal());
        popup->layout_items();
        if (popup->shown)
            popup->show(true);
    }
    position_popup();
}

void WM_MENU::set_layer(int16_t new_layer)
{
    if (popup)
        popup->set_layer(new_layer);
    WM_BUTTON::set_layer(new_layer);
}

void WM_MENU::paint()
{
    WM_BUTTON::paint();
}

void WM_MENU::set_hot_key(int32_t virtual_key)
{
    WM_BUTTON::set_hot_key(virtual_key);
    // The popup learns the key too, so the same key that opens the menu can close it.
    if (popup)
        popup->hot_key = virtual_key;
}

int32_t WM_MENU::monitor()
{
    // The popup can be closed by Escape or by a chosen item without this menu being told; the
    // check here catches up with it.
    if (popup_open && (popup == nullptr || !popup->shown)) {
        if (popup && popup->is_in_popup_list())
            wm_remove_popup(this, popup, false);
        popup_open = 0;
    }
    return WM_BUTTON::monitor();
}

int32_t WM_MENU::process_events(bool popups)
{
    // 1.
    if (!shown)
        return 0;
    const int32_t result = WM_BUTTON::process_events(popups);
    // Nothing below runs until the popup has finished sliding, so a mouse passing by during the
    // slide neither switches nor closes it.
    if (result != 0 || !popup_open || popup == nullptr || !popup->shown || popup->slide_running())
        return result;
    // 2.
    const int32_t px = mouse_x, py = mouse_y;
    if (hit_test(px, py))
        return 0;
    // 3. A sibling of the ring under the mouse takes over.
    WM_MENU* other = ring_menu_at(px, py);
    if (other && other != this && other->enabled) {
        // This popup ends before the sibling's opens. The sibling got no press of its own, so
        // pressed is set on it by hand further down.
        WM_DIALOG::end_dialog(popup, uint8_t(result));
        clear_button_states();
        refresh();
        if (other->popup) {
            other->position_popup();
            if (other->open_callback)
                other->open_callback(this, other->open_argument_1, other->open_argument_2);
            other->popup->hide(false, false);
            if (!other->popup->is_in_popup_list())
                wm_add_popup(other->popup, other, false);
            other->popup->reset();
            other->popup->ended = 0;
            other->popup->shown_before = 0;
            other->popup->show(true);
            other->popup_open = 1;
            other->pressed = true;
            other->refresh();
        }
        return 0;
    }
    // 4. Auto-open menus close when the mouse leaves them.
    if (mode == WM_BUTTON_MODE_AUTO_ACTIVATE)
        end_popup(false, 0);
    // In click mode the popup is still open here: leaving it with the mouse does not close it.
    return 0;
}

// ---- WM_LIST_BOX -----------------------------------------------------------------------

WM_LIST_BOX::WM_LIST_BOX(const WM_STYLE_SET* item_style, const WM_STYLE_SET* popup_style,
                         const WM_STYLE_SET* readout_style, int16_t x1, int16_t y1, int16_t x2, int16_t y2,
                         WM_LIST_BOX_CALLBACK report, void* report_data, int32_t report_code,
                         const WM_STYLE_SET* alternate_item_style)
    : WM_MENU(x1, y1, x2, y2, readout_style, "", WM_MENU_BELOW, popup_style, item_style, alternate_item_style,
              nullptr, nullptr, nullptr, nullptr)
{
    callback = report;
    list_user_data = report_data;
    code = report_code;
    init_list_state();
}

WM_LIST_BOX::WM_LIST_BOX(const WM_STYLE_SET* scroll_up_style, const WM_STYLE_SET* alternate_item_style,
                         const WM_STYLE_SET* readout_style, int16_t x2, int16_t y2, const WM_STYLE_SET* popup_style,
                         const WM_STYLE_SET* item_style, const WM_STYLE_SET* scroll_down_style,
                         WM_LIST_BOX_CALLBACK report, WM_SCREEN_OBJECT* owner_object)
    : WM_MENU(0, 0, x2, y2, readout_style, "", WM_MENU_BELOW, popup_style, item_style, alternate_item_style,
              nullptr, scroll_up_style, scroll_down_style, nullptr)
{
    callback = report;
    list_user_data = owner_object;
    code = 0;
    init_list_state();
}

void wm_set_entry_line_icon(WM_BUTTON* entry, const IMAGE* picture)
{
    if (entry == nullptr)
        return;
    if (picture == nullptr || !picture->has_pixels()) {
        entry->set_image(nullptr);
        return;
    }
    entry->button_flags |= WM_BUTTON_ICON_LEFT | WM_BUTTON_ICON_ATTACH | WM_BUTTON_ICON_TAKES_TEXT_ROOM;
    entry->set_line_icon(picture, WM_ENTRY_ICON_GAP);
}

void WM_LIST_BOX::init_list_state()
{
    kind |= WM_KIND_LIST_BOX;
    show_item_image = 1;
    size_changed = 0;
    mouse_over_box = 0;
    // Being equal, these keep monitor from reporting before a first selection is made.
    selected = reported = -1;
}

WM_BUTTON* WM_LIST_BOX::add_item(const char* text, bool separator_before, int32_t value)
{
    if (text == nullptr || popup == nullptr)
        return nullptr;
    const int32_t separator_row = item_count;
    WM_BUTTON* item = popup->add_item(&WM_LIST_BOX::item_clicked, this, value, separator_before, text);
    if (item == nullptr)
        return nullptr;
    // A separator takes an index of its own: adding an item with one to a box of 1 gives the
    // separator index 1, the item index 2 and a count of 3.
    if (separator_before)
        ++item_count;
    position_popup();
    if (item_count == selected || (separator_before && separator_row == selected))
        show_selected_item();
    ++item_count;
    return item;
}

void WM_LIST_BOX::select_index(int32_t index, bool programmatic)
{
    if (item_count <= 0)
        return;
    index = std::clamp<int32_t>(index, 0, item_count - 1);
    if (index == selected)
        return;
    selected = int16_t(index);
    show_selected_item();
    if (shown)
        refresh();
    // The callback is left to monitor. A programmatic change also cancels a user change that is
    // still waiting.
    report_pending = programmatic ? 0 : 1;
}

void WM_LIST_BOX::select_by_value(int32_t value, bool programmatic)
{
    if (popup == nullptr)
        return;
    for (int32_t i = 0; i < item_count; ++i) {
        const WM_BUTTON* item = popup->get_item(i);
        if (item && item->callback_code == value) {
            select_index(i, programmatic);
            return;
        }
    }
}

int32_t WM_LIST_BOX::item_clicked(WM_SCREEN_OBJECT* item, void* user_data, int32_t)
{
    auto* box = static_cast<WM_LIST_BOX*>(user_data);
    if (box == nullptr || box->popup == nullptr)
        return 0;
    for (int32_t i = 0; i < box->item_count; ++i) {
        if (box->popup->get_item(i) != item)
            continue;
        if (i != box->selected) {
            box->selected = int16_t(i);
            box->show_selected_item();
            if (box->shown)
                box->refresh();
            box->report_pending = 1;
        }
        break;
    }
    return 0;
}

void WM_LIST_BOX::show_selected_item()
{
    WM_BUTTON* item = popup ? popup->get_item(selected) : nullptr;
    // With no item at selected, the text is emptied and selected_value keeps its former value.
    if (item == nullptr) {
        set_text_clipped("");
        return;
    }
    selected_value = item->callback_code;
    if (show_item_image) {
        // The chosen item's picture (a nation's flag) stands before its
        // text, never over it, at the box's line height and apart from it.
        if (item->icon.has_pixels())
            wm_set_entry_line_icon(this, &item->icon);
        else
            set_image(nullptr);
    }
    set_text_clipped(item->get_text());
}

void WM_LIST_BOX::resize(int16_t new_width, int16_t new_height, bool with_children)
{
    WM_MENU::resize(new_width, new_height, with_children);
    // The text was cut for the old width; monitor cuts it again when it sees this flag.
    size_changed = 1;
}

int32_t WM_LIST_BOX::monitor()
{
    // 1.
    if (const int32_t result = WM_MENU::monitor())
        return result;
    // 2. The wheel over the closed box steps through the items.
    const bool over = WM_BUTTON::hit_test(mouse_x, mouse_y);
    // Steps rolled elsewhere are dropped on entry, or the box would jump as the mouse arrives.
    if (over && !mouse_over_box)
        wheel_steps = 0;
    mouse_over_box = over ? 1 : 0;
    if (over && wheel_steps != 0) {
        const int32_t steps = wheel_steps;
        wheel_steps = 0;
        // Rolling up lowers the index: 1 step from item 2 gives 1. The subtraction is done in 64
        // bits so a large step count cannot overflow, and select_index then holds the result to
        // the items.
        select_index(int32_t(std::clamp<int64_t>(int64_t(selected) - steps, INT16_MIN, INT16_MAX)), false);
    }
    // 3.
    if (selected == reported && !size_changed)
        return 0;
    size_changed = 0;
    show_selected_item();
    // 4.
    if (selected == reported)
        return 0;
    int32_t result = 0;
    if (report_pending) {
        report_pending = 0;
        if (callback) {
            const bool was_down = left_was_down;
            left_was_down = true;
            // The box is written to after the callback returns, so the callback must not destroy
            // it.
            result = callback(this, list_user_data, code);
            left_was_down = was_down;
        }
    }
    reported = selected;
    return result;
}
