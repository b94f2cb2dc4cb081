/*
 * Shows an on-screen keyboard as a grid of buttons and turns their presses into key input. A press
 * only records a pending key or character; the keyboard's next monitor pass hands it to the input
 * queue. Shift, caps and extended select one of four byte maps, and changing one of them relabels
 * the buttons. The dialog puts an editable copy of a field's text above the keyboard and a Close
 * button below it, and the opening function sizes it, adds it as a popup and gives the copy the
 * focus.
 */
#include "ui/wm/keyboard.h"

#include <algorithm>
#include <new>

#include "platform/clamp16.h"
#include "platform/image.h"
#include "platform/sys/input.h"
#include "ui/wm/button.h"
#include "ui/wm/frames.h"
#include "ui/wm/grid.h"
#include "ui/wm/page_manager.h"
#include "ui/wm/text_edit.h"
#include "ui/wm/wm_manager.h"

// clang-format off
const WM_KEY_LAYOUT_ROW wm_key_layout[WM_KEYBOARD_ROWS] = {
    {14, {2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 4}},
    {15, {3, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 1}},
    {13, {4, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 4}},
    {14, {5, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 1}},
    {7, {4, 4, 12, 4, 2, 2, 2}},
};

// Special bytes of the maps.
namespace {
// These values lie below the space character, so they never collide with a printable byte of the
// maps. 0 stays free to mark a place without a key.
constexpr uint8_t K_SHIFT = 2, K_CAPS = 3, K_EXT = 4, K_ENTER = 5, K_BACK = 8, K_TAB = 9, K_LEFT = 12,
                  K_DOWN = 13, K_UP = 14, K_RIGHT = 15;
}  // namespace

// Indexed by upper, extended, row and column. The columns must line up with wm_key_layout; a row
// with fewer bytes than WM_KEYBOARD_MAX_KEYS is filled up with 0, which hides the key. The fourth
// row has 14 columns but 13 bytes, so its last key is hidden.
const uint8_t wm_key_maps[2][2][WM_KEYBOARD_ROWS][WM_KEYBOARD_MAX_KEYS] = {
    {   // lower
        {   // plain
            {'`', '1', '2', '3', '4', '5', '6', '7', '8', '9', '0', '-', '=', K_BACK},
            {K_TAB, 'q', 'w', 'e', 'r', 't', 'y', 'u', 'i', 'o', 'p', '[', ']', '#', 0},
            {K_CAPS, 'a', 's', 'd', 'f', 'g', 'h', 'j', 'k', 'l', ';', '\'', K_ENTER},
            {K_SHIFT, 'z', 'x', 'c', 'v', 'b', 'n', 'm', ',', '.', '/', '\\', K_UP},
            {K_EXT, 0, ' ', 0, K_LEFT, K_DOWN, K_RIGHT},
        },
        {   // extended
            {'`', '1', '2', '3', '4', '5', '6', '7', '8', '9', '0', '-', '=', K_BACK},
            {K_TAB, 0xE0, 0xE1, 0xE2, 0xE3, 0xE4, 0xE5, 0xE6, 0xE7, 0xE8, 0xE9, '[', ']', '#', 0},
            {K_CAPS, 0xEA, 0xEB, 0xEC, 0xED, 0xEE, 0xEF, 0xF0, 0xF1, 0xF2, 0xF3, '\'', K_ENTER},
            {K_SHIFT, 0xF4, 0xF5, 0xF6, 0xF8, 0xF9, 0xFA, 0xFB, 0xFC, 0xFD, 0xFE, '\\', K_UP},
            {K_EXT, 0, ' ', 0, K_LEFT, K_DOWN, K_RIGHT},
        },
    },
    {   // upper
        {   // plain
            {'`', '!', '"', 0xA3, '$', '%', '^', '&', '*', '(', ')', '_', '+', K_BACK},
            {K_TAB, 'Q', 'W', 'E', 'R', 'T', 'Y', 'U', 'I', 'O', 'P', '{', '}', '~', 0},
            {K_CAPS, 'A', 'S', 'D', 'F', 'G', 'H', 'J', 'K', 'L', ':', '@', K_ENTER},
            {K_SHIFT, 'Z', 'X', 'C', 'V', 'B', 'N', 'M', '<', '>', '?', '|', K_UP},
            {K_EXT, 0, ' ', 0, K_LEFT, K_DOWN, K_RIGHT},
        },
        {   // extended
            {'`', '!', '"', 0xA3, '$', '%', '^', '&', '*', '(', ')', '_', '+', K_BACK},
            {K_TAB, 0xC0, 0xC1, 0xC2, 0xC3, 0xC4, 0xC5, 0xC6, 0xC7, 0xC8, 0xC9, '{', '}', '~', 0},
            {K_CAPS, 0xCA, 0xCB, 0xCC, 0xCD, 0xCE, 0xCF, 0xD0, 0xD1, 0xD2, 0xD3, '@', K_ENTER},
            {K_SHIFT, 0xD4, 0xD5, 0xD6, 0xD8, 0xD9, 0xDA, 0xDB, 0xDC, 0xDD, 0xFE, '|', K_UP},
            {K_EXT, 0, ' ', 0, K_LEFT, K_DOWN, K_RIGHT},
        },
    },
};
// clang-format on

namespace {

// Links a map byte to the key type that press_key() switches on and to the caption on the button.
struct SPECIAL_KEY {
    uint8_t byte;
    int32_t type;
    const char* caption;
};
constexpr SPECIAL_KEY special_keys[] = {
    {K_BACK, WM_KEY_BACKSPACE, "<-"}, {K_TAB, WM_KEY_TAB, "TAB"},     {K_ENTER, WM_KEY_ENTER, "Enter"},
    {K_LEFT, WM_KEY_LEFT, "<-"},      {K_DOWN, WM_KEY_DOWN, "dn"},    {K_UP, WM_KEY_UP, "up"},
    {K_RIGHT, WM_KEY_RIGHT, "->"},    {K_CAPS, WM_KEY_CAPS, "CAPS"},  {K_SHIFT, WM_KEY_SHIFT, "SHIFT"},
    {K_EXT, WM_KEY_EXTENDED, "Ext"},
};

// Null means that the byte is an ordinary character, to be typed as it stands.
const SPECIAL_KEY* special_key(uint8_t byte)
{
    for (const SPECIAL_KEY& key : special_keys)
        if (key.byte == byte)
            return &key;
    return nullptr;
}

// Unset border gaps are the frame's thickness, unset cell gaps nothing.
int32_t border_gap(const WM_STYLE_SET& style, int16_t gap)
{
    return gap == -1 ? wm_frame_thickness(style.shading_type) : gap;
}
int32_t cell_gap(int16_t gap) { return gap == -1 ? 0 : gap; }

// The space the dialog leaves between its widgets.
int32_t dialog_gap(const WM_DIALOG& dialog)
{
    // A spacing of 0 or less counts as unset and becomes 4 pixels.
    const int16_t spacing = dialog.client_style.y_spacing;
    return spacing > 0 ? spacing : 4;
}

}  // namespace

// ---- WM_KEYBOARD ------------------------------------------------------------------

WM_KEYBOARD::WM_KEYBOARD(int16_t top, int16_t keyboard_width, int16_t bottom, const WM_STYLE_SET* key_style,
                         uint8_t event_mask, bool menu_tracking, bool tool_tips)
    : WM_SCREEN_OBJECT(true, nullptr, nullptr, 0),
      menu_tracking_for_keys(menu_tracking),
      key_event_mask(event_mask),
      key_tool_tips(tool_tips)
{
    x = 0;
    y = top;
    // The width and bottom arguments name the last column and row, hence the + 1: top 30 and
    // bottom 129 make a height of 100. Reversed edges give 0 instead of a negative size.
    width = clamp16(std::max<int32_t>(keyboard_width + 1, 0));
    height = clamp16(std::max<int32_t>(bottom - top + 1, 0));
    // Stays open for the whole life of the keyboard; the destructor closes it.
    open_key_queue();

    const WM_STYLE_SET font_defaults;
    grid = new (std::nothrow)
        WM_GRID(0, 0, clamp16(width - 1), clamp16(height - 1), layout[0].keys, layout[0].weights, WM_KEYBOARD_ROWS,
                0, 0, 0, 25, true, font_defaults.font_id, font_defaults.font_x_sz, font_defaults.font_y_sz, nullptr,
                nullptr, 0, -1, -1, -1, -1, -1, -1, -1, -1, 1, 1);
    if (grid != nullptr) {
        add_child(grid, true);
        for (int32_t row = 0; row < WM_KEYBOARD_ROWS; ++row) {
            // Rows differ in their number of keys, so the columns are set again before the buttons
            // of a row are added. The weights of each row add up to 30.
            grid->set_columns(layout[row].keys, layout[row].weights);
            for (int32_t column = 0; column < std::min<int32_t>(layout[row].keys, WM_KEYBOARD_MAX_KEYS); ++column) {
                // The keyboard itself goes along as user data, which press_key() and
                // is_toggle_on() cast back. The type is provisional until label_keys() sets the
                // real one.
                auto* key = static_cast<WM_BUTTON*>(grid->add_button_cell(column, row, "", key_style, press_key,
                                                                          this, WM_KEY_CHARACTER, key_event_mask));
                if (key == nullptr)
                    continue;
                key->click_code = ' ';
                // The copy being typed into keeps the focus.
                key->focusable = 0;
                key->state_query = is_toggle_on;
                key->user_value = is_toggle_on(key, 0);
                key->menu_tracking = menu_tracking_for_keys;
            }
        }
    }
    // Needs the buttons in place, because it looks each one up in the grid to give it its type,
    // caption and click code.
    label_keys();
    kind |= WM_KIND_KEYBOARD;
}

WM_KEYBOARD::~WM_KEYBOARD() { close_key_queue(); }

const uint8_t (*WM_KEYBOARD::current_map() const)[WM_KEYBOARD_MAX_KEYS]
{
    // Shift and caps cancel each other: either one alone selects the upper map, both together the
    // lower one.
    return wm_key_maps[shift != caps ? 1 : 0][extended ? 1 : 0];
}

WM_BUTTON* WM_KEYBOARD::key_at(int32_t row, int32_t column) const
{
    // Also covers a grid that could not be allocated: callers then get null for each position and
    // have nothing to do.
    if (grid == nullptr || row < 0 || row >= WM_KEYBOARD_ROWS || column < 0 || column >= layout[row].keys)
        return nullptr;
    WM_SCREEN_OBJECT* cell = grid->get_cell_object(GRID_COLUMN{column}, GRID_ROW{row});
    // The kind is checked before the cast, since a cell may hold something other than a button.
    return cell != nullptr && cell->has_kind(WM_KIND_BUTTON) ? static_cast<WM_BUTTON*>(cell) : nullptr;
}

// Brings the buttons in line with the current map. It runs once at construction and again after
// each change of shift, caps or extended, so whatever it sets must be right for both.
void WM_KEYBOARD::label_keys()
{
    const uint8_t(*map)[WM_KEYBOARD_MAX_KEYS] = current_map();
    for (int32_t row = 0; row < WM_KEYBOARD_ROWS; ++row) {
        for (int32_t column = 0; column < layout[row].keys; ++column) {
            WM_BUTTON* key = key_at(row, column);
            if (key == nullptr)
                continue;
            key->event_mask = key_event_mask;
            key->menu_tracking = menu_tracking_for_keys;
            // Cleared on each key here and set again on the focus key after the loops, so that a
            // single key is marked.
            key->default_button = false;
            const uint8_t byte = map[row][column];
            // The zeros sit at the same places in all four maps, so a key hidden here never has to
            // be shown again when the map changes.
            if (byte == 0) {
                key->hide(false, true);
                continue;
            }
            char one[2] = {char(byte), '\0'};
            const char* caption = one;
            if (const SPECIAL_KEY* special = special_key(byte)) {
                key->callback_code = special->type;
                caption = special->caption;
                if (special->type == WM_KEY_ENTER) {
                    // Enter reacts to a click whatever mask the other keys use, so holding it
                    // under a repeating mask does not enter again and again.
                    key->event_mask = WM_BUTTON_EVENT_CLICK;
                    // Still -1 only during the first labelling, which makes Enter the first focus
                    // key. Later calls leave a focus that the arrows have moved where it is.
                    if (focus_row == -1) {
                        focus_row = int16_t(row);
                        focus_column = int16_t(column);
                    }
                }
            } else {
                key->callback_code = WM_KEY_CHARACTER;
                // press_key() reads the character to type from here, so it has to change together
                // with the caption.
                key->click_code = byte;
                if (byte == ' ')
                    caption = "Space";
            }
            key->set_text(caption, false);
            if (key_tool_tips) {
                key->set_tool_tip(caption);
                key->tip_on_press = true;
            }
            if (key->shown)
                invalidate(key);
        }
    }
    // No Enter key was found, for instance because there is no grid. The position becomes valid,
    // and the look-up below copes with a missing key.
    if (focus_row == -1)
        focus_row = focus_column = 0;
    if (WM_BUTTON* focus = key_at(focus_row, focus_column))
        focus->default_button = true;
}

// The callback shared by the keys. It changes flags and pending values only; monitor() does the
// sending. Returning 0 means that a key press gives no result of its own, unlike the Close button
// of the dialog.
int32_t WM_KEYBOARD::press_key(WM_SCREEN_OBJECT* object, void* data, int32_t key_type)
{
    auto* keyboard = static_cast<WM_KEYBOARD*>(data);
    if (keyboard == nullptr || object == nullptr || !keyboard->has_kind(WM_KIND_KEYBOARD))
        return 0;
    bool relabel = false;
    // Shift lasts for one character: after Shift and q the pending character is 'Q', and the map
    // falls back to lower. Backspace and Tab use it up too, while Enter and the arrows leave it
    // on.
    auto release_shift = [&] {
        if (keyboard->shift) {
            keyboard->shift = false;
            relabel = true;
        }
    };
    switch (key_type) {
    case WM_KEY_CHARACTER:
        keyboard->pending_character = uint8_t(object->click_code);
        release_shift();
        break;
    case WM_KEY_BACKSPACE:
        // Sent both as a key and as a character. VK_BACK is 8 and VK_TAB is 9, the codes of the
        // matching control characters, so one constant serves for both.
        keyboard->pending_key = VK_BACK;
        keyboard->pending_character = VK_BACK;
        release_shift();
        break;
    case WM_KEY_TAB:
        keyboard->pending_key = VK_TAB;
        keyboard->pending_character = VK_TAB;
        release_shift();
        break;
    case WM_KEY_ENTER:
        keyboard->pending_key = VK_RETURN;
        // The character differs from the key code here: VK_RETURN is 13, while the text gets a
        // line feed, 10.
        keyboard->pending_character = '\n';
        break;
    case WM_KEY_LEFT: keyboard->pending_key = VK_LEFT; break;
    case WM_KEY_DOWN: keyboard->pending_key = VK_DOWN; break;
    case WM_KEY_UP: keyboard->pending_key = VK_UP; break;
    case WM_KEY_RIGHT: keyboard->pending_key = VK_RIGHT; break;
    case WM_KEY_CAPS:
        // The key is passed on as well, but the map follows the keyboard's own flag and not the
        // system's caps state.
        keyboard->pending_key = VK_CAPITAL;
        keyboard->caps = !keyboard->caps;
        relabel = true;
        break;
    case WM_KEY_SHIFT:
        keyboard->pending_key = VK_LSHIFT;
        keyboard->shift = !keyboard->shift;
        relabel = true;
        break;
    case WM_KEY_EXTENDED:
        // Switches maps only; no key or character becomes pending.
        keyboard->extended = !keyboard->extended;
        relabel = true;
        break;
    default: break;
    }
    // Left until after the switch, so the labels are made once and from the final flags.
    if (relabel)
        keyboard->label_keys();
    return 0;
}

// Tells a button whether it should look pressed in. It goes by the callback code that label_keys()
// assigned, so a character key gives 0.
uint8_t WM_KEYBOARD::is_toggle_on(WM_BUTTON* key, int32_t)
{
    const auto* keyboard = key != nullptr ? static_cast<const WM_KEYBOARD*>(key->user_data) : nullptr;
    if (keyboard == nullptr)
        return 0;
    switch (key->callback_code) {
    case WM_KEY_CAPS: return keyboard->caps ? 1 : 0;
    case WM_KEY_SHIFT: return keyboard->shift ? 1 : 0;
    case WM_KEY_EXTENDED: return keyboard->extended ? 1 : 0;
    default: return 0;
    }
}

// Moves the mark of the default key, not the input focus. The search works on local copies, so
// when no neighbour is left it returns with the old key still marked.
void WM_KEYBOARD::move_focus_key(int32_t direction)
{
    if (grid == nullptr)
        return;
    int32_t row = focus_row, column = focus_column;
    // Hidden keys are passed over.
    for (;;) {
        // The next search starts from the cell just reached, hidden or not. Going right from
        // Space, it passes the hidden key in column 3 and stops at the left arrow in column 4.
        int32_t to_row = -1, to_column = -1;
        if (grid->find_neighbour_cell(direction, GRID_COLUMN{column}, GRID_ROW{row}, &to_column, &to_row, false) ==
            nullptr)
            return;
        row = to_row;
        column = to_column;
        WM_BUTTON* key = key_at(row, column);
        if (key != nullptr && key->shown)
            break;
    }
    // Must come before focus_row and focus_column are overwritten, or the old key would keep its
    // mark.
    if (WM_BUTTON* old_key = key_at(focus_row, focus_column)) {
        old_key->default_button = false;
        invalidate(old_key);
    }
    focus_row = int16_t(row);
    focus_column = int16_t(column);
    WM_BUTTON* key = key_at(row, column);
    key->default_button = true;
    key->refresh();
}

int32_t WM_KEYBOARD::monitor()
{
    // A pass does one of two jobs. With nothing pending it runs the child widgets, whose callbacks
    // may record a press; with something pending it only sends that. A press therefore goes out
    // one pass after it was made.
    if (pending_key == -1 && pending_character == 0) {
        const int32_t result = WM_SCREEN_OBJECT::monitor();
        if (shown && last_key >= VK_LEFT && last_key <= VK_DOWN) {
            // VK_LEFT, VK_UP, VK_RIGHT and VK_DOWN are consecutive codes, and the table keeps
            // their order: VK_RIGHT gives index 2.
            constexpr int32_t directions[] = {WM_GRID_LEFT, WM_GRID_UP, WM_GRID_RIGHT, WM_GRID_DOWN};
            move_focus_key(directions[last_key - VK_LEFT]);
            // Marks the arrow as used, so it does not move the focus key a second time.
            last_key = -1;
        }
        return result;
    }
    if (pending_key != -1)
        key_pressed(pending_key);
    if (pending_character != 0)
        queue_typed_char(pending_character);
    // Without this reset the same key would be sent on each pass and the branch above, which runs
    // the buttons, would not be reached again.
    pending_key = -1;
    pending_character = 0;
    return 0;
}

// ---- WM_KEYBOARD_DIALOG ------------------------------------------------------------

WM_KEYBOARD_DIALOG::WM_KEYBOARD_DIALOG(int16_t dialog_height, int16_t dialog_width, const char* text,
                                       int16_t maximum_length, WM_TEXT_EDIT* field, const WM_STYLE_SET* key_style,
                                       const WM_STYLE_SET* field_style, uint8_t event_mask)
    : WM_DIALOG(nullptr, -1, -1, dialog_width, dialog_height, "Keyboard", nullptr, nullptr, nullptr)
{
    kind |= WM_KIND_KEYBOARD_DIALOG;
    const int32_t client_width = client_area != nullptr ? client_area->width : width;
    const int32_t client_height = client_area != nullptr ? client_area->height : height;
    const int32_t gap = dialog_gap(*this);

    // Starts with the field's text and its length limit. The field goes along as the data of
    // keyboard_done.
    copy = new (std::nothrow) WM_TEXT_EDIT(field_style, 0, 0, clamp16(client_width - 1), maximum_length, text,
                                           WM_TEXT_EDIT::keyboard_done, field, 0);
    const int32_t copy_height = copy != nullptr ? copy->height : 0;
    if (copy != nullptr)
        add_child(copy, true);

    // The button result that closes the dialog, given back on its click.
    close_button = new (std::nothrow) WM_BUTTON(
        &client_style, 0, 0, -1, -1, "Close", nullptr,
        [](WM_SCREEN_OBJECT*, void* data, int32_t) { return int32_t(reinterpret_cast<intptr_t>(data)); },
        reinterpret_cast<void*>(intptr_t(WM_RESULT_CLOSE_DIALOG)), 0, WM_BUTTON_EVENT_CLICK);
    // The button is created before the keyboard, whose bottom edge depends on this height, but is
    // added after it.
    const int32_t button_height = close_button != nullptr ? close_button->height : 0;

    // With a client height of 200, a copy of 20, a gap of 4 and a button of 24, the keyboard
    // covers rows 24 to 167. The button starts at 176, which leaves two gaps between them.
    keyboard = new (std::nothrow)
        WM_KEYBOARD(clamp16(copy_height + gap), clamp16(client_width - 1),
                    clamp16(client_height - 2 * gap - button_height - 1), key_style, event_mask, false, false);
    if (keyboard != nullptr)
        add_child(keyboard, true);
    if (close_button != nullptr) {
        // Bottom right corner of the client area, worked out from the size the button took for
        // itself when given -1.
        close_button->move_to(clamp16(client_width - close_button->width), clamp16(client_height - button_height));
        add_child(close_button, true);
    }
}

WM_KEYBOARD_DIALOG::~WM_KEYBOARD_DIALOG()
{
    // Compared first, so that destroying one dialog does not clear the pointer to another.
    if (wm_keyboard_dialog == this)
        wm_keyboard_dialog = nullptr;
}

// ---- Opening from a text field --------------------------------------------------------

WM_SCREEN_OBJECT* wm_open_keyboard_dialog(WM_TEXT_EDIT* field)
{
    if (field == nullptr)
        return nullptr;
    // A dialog closed by Return in its copy is only hidden: it goes now.
    for (int32_t i = wm_state.popups.count() - 1; i >= 0; --i) {
        // Walked from the end, because removing a popup shifts those after it and would make a
        // forward loop skip one.
        WM_SCREEN_OBJECT* popup = wm_state.popups.at(i);
        if (popup->has_kind(WM_KIND_KEYBOARD_DIALOG) && !popup->shown)
            wm_remove_popup(nullptr, popup, true);
    }

    // Has to run before the three style sets are read, as the size of the dialog is computed from
    // them.
    init_dialog_default_style_sets();
    const WM_STYLE_SET& frame = wm_dialog_default_style_sets[0];
    const WM_STYLE_SET& title = wm_dialog_default_style_sets[1];
    const WM_STYLE_SET& client = wm_dialog_default_style_sets[2];
    // The widest usual letter serves as the unit: the dialog is 22 of these wide and 8 text lines
    // high, plus title, borders and gaps.
    const int32_t key_width = wm_styled_text_box_width(&client, "W", screen_pointer);
    int32_t width = 22 * key_width + border_gap(frame, frame.border_left_gap) +
                    border_gap(frame, frame.border_right_gap) + cell_gap(frame.cell_left_gap) +
                    cell_gap(frame.cell_right_gap);
    int32_t height = title.get_text_height(screen_pointer) + border_gap(frame, frame.border_bottom_gap) +
                     cell_gap(frame.cell_bottom_gap) + 8 * client.get_text_height(screen_pointer);
    // The screen limit is applied last and wins over the field: a field 900 wide on a screen of
    // 800 gives 800.
    width = std::min<int32_t>(std::max<int32_t>(width, field->width), screen_image.width);
    height = std::min<int32_t>(std::max<int32_t>(height, field->height), screen_image.height);

    // The copy looks like the field only where the field has a style of its own; otherwise it
    // takes the dialog's client style.
    const WM_STYLE_SET* field_style = field->has_style_copy ? &field->style_set : &client;
    auto* dialog = new (std::nothrow)
        WM_KEYBOARD_DIALOG(clamp16(height), clamp16(width), field->get_text(), field->maximum_length, field, &client,
                           field_style, WM_BUTTON_EVENT_PRESS | WM_BUTTON_EVENT_REPEAT);
    if (dialog == nullptr)
        return nullptr;
    wm_add_popup(dialog, field, false);
    dialog->show(true);
    WM_SCREEN_OBJECT::invalidate(dialog);
    // Done after the dialog has been added and shown. The keyboard's buttons cannot take the
    // focus, so it stays on the copy while they are clicked.
    if (dialog->copy != nullptr)
        dialog->copy->take_focus();
    return dialog;
}
