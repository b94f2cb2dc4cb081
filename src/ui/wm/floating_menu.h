#pragma once
// WM_FLOATING_MENU: the toolkit's popup menu. A dialog in the popup list
// showing an optional title over a one-column grid of items: buttons that
// carry a callback, user data and code, empty labels as separators, and
// sub-menu entries (WM_MENU) that open another floating menu to their right.
// It sizes itself to its items and stays on the screen; when its items are
// taller than the screen (or the room its opener gives it) it is cut at the
// bottom and shows "^" and "v" arrows in place of the first and last shown
// item. It answers the arrow,
// Page, Home and End keys (keyboard mode), type-ahead, Enter and Escape, and
// closes itself and the menus that opened it when an item is chosen or the
// mouse is clicked elsewhere. The choice reaches the caller through the
// chosen item's own callback.

#include <cstdint>

#include "ui/wm/dialog.h"
#include "ui/wm/style_set.h"

class WM_BUTTON;
class WM_GRID;
class WM_MENU;

// Extended style flag of an arrow style: the arrows show no caption.
constexpr uint32_t SSEF_FM_HIDE_SCROLLING_ARROWS = 0x1000000;
// Type-ahead: a pause longer than this starts a new search text.
constexpr uint32_t WM_FLOATING_MENU_TYPE_GAP_MS = 400;
constexpr int32_t WM_FLOATING_MENU_SEARCH_LENGTH = 5;
// The flags the item grid always has: scroll by line, never a scroll bar.
constexpr uint32_t WM_FLOATING_MENU_GRID_FLAGS = 0x30000;

class WM_FLOATING_MENU : public WM_DIALOG {
public:
    // Built hidden at (x, y); the item style is the style of even items,
    // the alternate one (the item style when null) of odd items. Null
    // separator or arrow styles give plain separators and arrows in the
    // item style; null frame settings the dialog's defaults.
    WM_FLOATING_MENU(const WM_STYLE_SET* title_style, const char* title, int16_t x, int16_t y,
                     const WM_STYLE_SET* popup_style, const WM_STYLE_SET* item_style,
                     const WM_STYLE_SET* alternate_item_style, bool movable, bool persistent,
                     const WM_STYLE_SET* separator_style, const WM_STYLE_SET* scroll_up_style,
                     const WM_STYLE_SET* scroll_down_style, const WM_DIALOG_ANIMATION* frame_settings);
    ~WM_FLOATING_MENU() override;

    void hide(bool with_popups, bool with_children) override;
    int32_t monitor() override;
    // A menu that asked to end leaves the popup list even while hidden.
    int32_t process_events(bool popups) override;
    // The menu sizes itself: another size lays it out again.
    void resize(int16_t new_width, int16_t new_height, bool with_children) override;
    void set_title(const char* text) override;

    // The new item, or null for a null text, a missing grid or a row the
    // grid refuses (then nothing is counted).
    WM_BUTTON* add_item(WM_EVENT_CALLBACK callback, void* user_data, int32_t callback_code, bool separator_before,
                        const char* text);
    WM_MENU* add_submenu(const char* text, bool separator_before);
    void add_separator();
    // The button item of the row (also one hidden under an arrow); null out
    // of range and for separators.
    WM_BUTTON* get_item(int32_t index);
    void clear_items();
    void layout_items();
    // Clears every item's button states and the key state; the next
    // monitor takes the menu as just opened.
    void reset();
    void set_keyboard_mode(bool on);
    void hide_with_submenus();
    void hide_parents(bool all);
    void end_parents(bool all);
    bool hit_test_chain(int32_t px, int32_t py);
    void restore_hidden_items();
    void update_scroll_arrows();
    static int32_t scroll_arrow_clicked(WM_SCREEN_OBJECT* arrow, void* user_data, int32_t code);

    // The frame's border and cell gaps left and right, together.
    int32_t frame_gaps_horizontal() const;
    // Height of the item's row; 0 out of range.
    int32_t item_height(int32_t index) const;
    bool is_separator(int32_t index) const;

    WM_GRID* items = nullptr;
    int16_t item_count = 0;
    int16_t alternation = 0;
    int16_t first_shown = 0;
    int32_t hidden_height = 0;
    int16_t last_shown = 0;
    int16_t minimum_width = 0;
    // Above 0: the most pixels the menu may be high (its opener's room),
    // else the screen's height; items past it scroll.
    int32_t maximum_height = 0;
    WM_STYLE_SET grid_style;
    const WM_STYLE_SET* alternate_item_style = nullptr;
    WM_STYLE_SET* separator_style = nullptr;
    WM_STYLE_SET* scroll_up_style = nullptr;
    WM_STYLE_SET* scroll_down_style = nullptr;
    const WM_STYLE_SET* popup_style_for_submenus = nullptr;
    uint8_t button_down_before = 0;
    uint8_t close_key_down_before = 0;
    uint8_t enter_down_before = 0;
    uint8_t just_opened = 0;
    uint8_t shown_before = 0;
    uint8_t movable = 0;
    uint8_t ended = 0;
    WM_SCREEN_OBJECT* hidden_top_item = nullptr;
    WM_SCREEN_OBJECT* hidden_bottom_item = nullptr;
    WM_BUTTON* up_arrow = nullptr;
    WM_BUTTON* down_arrow = nullptr;
    int16_t hidden_top_row = -1;
    int16_t hidden_bottom_row = -1;
    WM_MENU* owner = nullptr;
    int32_t hot_key = -1;
    uint8_t hot_key_held = 0;
    uint32_t last_type_time = 0;
    char search_text[WM_FLOATING_MENU_SEARCH_LENGTH + 1] = {};

private:
    void end_as_closed();
    void close_after_choice();
    void handle_keys();
    void type_ahead(uint8_t typed);
    bool is_arrow(const WM_SCREEN_OBJECT* object) const;
    WM_BUTTON* make_arrow(bool up);
};

// The floating menu whose dialog monitor runs; null outside.
extern WM_FLOATING_MENU* wm_current_floating_menu;
