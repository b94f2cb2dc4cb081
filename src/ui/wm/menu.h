#pragma once
// WM_MENU: a push button that owns a floating menu and opens it beside
// itself on the press: the drop-down menu, the menu-bar entry and the
// sub-menu entry. Menus of a menu bar form a ring: while one has its popup
// open, moving the mouse onto a sibling opens the sibling's popup instead.
//
// WM_LIST_BOX: a menu used as a selection box. Its items carry values, one
// is selected, the button shows the selected item's text (cut from its end
// to fit) and picture, the wheel over the closed box steps through the
// items, and a change the user makes is reported to its callback once;
// changes made by the program are never reported.

#include <cstdint>

#include "ui/wm/button.h"
#include "ui/wm/style_set.h"

struct WM_DIALOG_ANIMATION;
class WM_FLOATING_MENU;
class WM_MENU;
class WM_LIST_BOX;

// Where a menu's popup opens.
enum : int32_t {
    WM_MENU_BELOW = 0,
    WM_MENU_ABOVE = 1,
    WM_MENU_LEFT = 2,
    WM_MENU_RIGHT = 3,
};

// The application's menu mode, read at start-up ("MENU_MODE" of app.cfg):
// 1 menus open on a click, 2 they open when the mouse comes onto them.
extern int32_t wm_menu_mode;

// Called just before the popup opens: (menu, argument 1, argument 2).
using WM_MENU_OPEN_CALLBACK = void (*)(WM_MENU* menu, int32_t argument_1, int32_t argument_2);
// Told of a change of selection the user made: (list box, user data, code).
using WM_LIST_BOX_CALLBACK = int32_t (*)(WM_LIST_BOX* list_box, void* user_data, int32_t code);

// Pixels between an entry's picture and its text.
constexpr int16_t WM_ENTRY_ICON_GAP = WM_LINE_ICON_GAP;
// The picture (a nation's flag) before the entry's text at the line's
// height, with a gap: an entry's own picture is centred over the whole
// entry, and one taller than the line would show a stripe of its middle
// over the text. None for a picture without pixels.
void wm_set_entry_line_icon(WM_BUTTON* entry, const IMAGE* picture);

class WM_MENU : public WM_BUTTON {
public:
    // Corners inclusive. A null item style is made from the popup style;
    // null separator, arrow styles and frame settings take the defaults.
    WM_MENU(int16_t x1, int16_t y1, int16_t x2, int16_t y2, const WM_STYLE_SET* button_style, const char* caption,
            int32_t direction, const WM_STYLE_SET* popup_style, const WM_STYLE_SET* item_style,
            const WM_STYLE_SET* alternate_item_style, const WM_STYLE_SET* separator_style,
            const WM_STYLE_SET* scroll_up_style, const WM_STYLE_SET* scroll_down_style,
            const WM_DIALOG_ANIMATION* frame_settings);
    ~WM_MENU() override;

    void hide(bool with_popups, bool with_children) override;
    void move_to(int16_t new_x, int16_t new_y) override;
    void resize(int16_t new_width, int16_t new_height, bool with_children) override;
    void set_layer(int16_t new_layer) override;
    void paint() override;
    void set_hot_key(int32_t virtual_key) override;
    int32_t monitor() override;
    int32_t process_events(bool popups) override;
    // Over the button, or over the popup or an open sub-menu's popup.
    bool hit_test(int32_t px, int32_t py) override;

    // The button's callback: opens the popup, or closes it when it is open
    // and drawn.
    static int32_t open(WM_SCREEN_OBJECT* object, void* user_data, int32_t code);
    void close_popup(bool with_parents);
    void end_popup(bool with_parents, uint8_t result = 0);
    WM_MENU* get_owner_menu() const;
    WM_FLOATING_MENU* get_owner_floating_menu() const;
    WM_MENU* ring_menu_at(int32_t px, int32_t py);
    void unlink_from_ring();
    // Places the popup by the direction, turning the direction round (for
    // good) while the popup does not fit that side and fits the other.
    void position_popup();
    // A popup taller than the room on either side of the menu scrolls
    // within the room on its side (the other side's when its own is a
    // sliver of it), beside the menu, rather than covering it.
    void fit_popup_beside();
    // Clears pressed, left-was-down, tracking, mouse-over, press-time and
    // repeating.
    void clear_button_states();

    WM_FLOATING_MENU* popup = nullptr;
    int32_t direction = WM_MENU_BELOW;
    uint8_t popup_open = 0;
    WM_SCREEN_OBJECT* owner = nullptr;
    WM_MENU_OPEN_CALLBACK open_callback = nullptr;
    int32_t open_argument_1 = 0, open_argument_2 = 0;
    int16_t gap_x = 0, gap_y = 0;
    WM_MENU* ring_next = nullptr;
    WM_MENU* ring_previous = nullptr;

protected:
    void init(int32_t direction, const WM_STYLE_SET* popup_style, const WM_STYLE_SET* item_style,
              const WM_STYLE_SET* alternate_item_style, const WM_STYLE_SET* separator_style,
              const WM_STYLE_SET* scroll_up_style, const WM_STYLE_SET* scroll_down_style,
              const WM_DIALOG_ANIMATION* frame_settings);
    // The item style made from the popup style when none is given.
    WM_STYLE_SET built_item_style;
};

class WM_LIST_BOX : public WM_MENU {
public:
    WM_LIST_BOX(const WM_STYLE_SET* item_style, const WM_STYLE_SET* popup_style, const WM_STYLE_SET* readout_style,
                int16_t x1, int16_t y1, int16_t x2, int16_t y2, WM_LIST_BOX_CALLBACK callback, void* user_data,
                int32_t code, const WM_STYLE_SET* alternate_item_style);
    // At (0, 0)..(x2, y2), with scroll arrows; the owner object is the user
    // data, the code 0.
    WM_LIST_BOX(const WM_STYLE_SET* scroll_up_style, const WM_STYLE_SET* alternate_item_style,
                const WM_STYLE_SET* readout_style, int16_t x2, int16_t y2, const WM_STYLE_SET* popup_style,
                const WM_STYLE_SET* item_style, const WM_STYLE_SET* scroll_down_style, WM_LIST_BOX_CALLBACK callback,
                WM_SCREEN_OBJECT* owner_object);

    void resize(int16_t new_width, int16_t new_height, bool with_children) override;
    int32_t monitor() override;

    void init_list_state();
    // The item button, or null for a null text.
    WM_BUTTON* add_item(const char* text, bool separator_before, int32_t value);
    // Held to the items; nothing without items.
    void select_index(int32_t index, bool programmatic);
    // The first item of that value; nothing when none has it.
    void select_by_value(int32_t value, bool programmatic);
    static int32_t item_clicked(WM_SCREEN_OBJECT* item, void* user_data, int32_t code);
    void show_selected_item();

    int16_t selected = -1;
    int16_t reported = -1;
    uint8_t report_pending = 0;
    uint8_t size_changed = 0;
    int16_t item_count = 0;
    int32_t selected_value = 0;
    uint8_t show_item_image = 1;
    uint8_t mouse_over_box = 0;
    WM_LIST_BOX_CALLBACK callback = nullptr;
    void* list_user_data = nullptr;
    int32_t code = 0;
};
