#pragma once
// WM_KEYBOARD: the on-screen keyboard for systems without a physical one (a
// touch screen). It is a grid of key buttons in five rows; a press types
// through the same channels the physical keyboard uses: the pending key and
// the typed-character queue, one frame later. Shift, Caps and Extended choose
// one of four Latin-1 key maps.
//
// WM_KEYBOARD_DIALOG: the "Keyboard" dialog a text field opens around it: a
// copy of the field, the keyboard and "Close". Return in the copy hands its
// text back to the field; "Close" leaves the field as it was.

#include <cstdint>

#include "ui/wm/dialog.h"
#include "ui/wm/screen_object.h"
#include "ui/wm/style_set.h"

class WM_BUTTON;
class WM_GRID;
class WM_TEXT_EDIT;

// What a key does (kept in its button's callback code).
enum : int32_t {
    WM_KEY_CHARACTER = 1,
    WM_KEY_BACKSPACE = 2,
    WM_KEY_TAB = 3,
    WM_KEY_ENTER = 4,
    WM_KEY_LEFT = 5,
    WM_KEY_DOWN = 6,
    WM_KEY_UP = 7,
    WM_KEY_RIGHT = 8,
    WM_KEY_CAPS = 9,
    WM_KEY_SHIFT = 10,
    WM_KEY_EXTENDED = 11,
};

constexpr int32_t WM_KEYBOARD_ROWS = 5;
constexpr int32_t WM_KEYBOARD_MAX_KEYS = 15;

// One row of the key layout: its key count and the grid's column weights.
struct WM_KEY_LAYOUT_ROW {
    int16_t keys;
    int16_t weights[WM_KEYBOARD_MAX_KEYS];
};
extern const WM_KEY_LAYOUT_ROW wm_key_layout[WM_KEYBOARD_ROWS];

// The key maps by [upper][extended][row][key]: the byte a key types; 0 hides
// the key, 2 to 5, 8, 9 and 12 to 15 mark the special keys.
extern const uint8_t wm_key_maps[2][2][WM_KEYBOARD_ROWS][WM_KEYBOARD_MAX_KEYS];

class WM_KEYBOARD : public WM_SCREEN_OBJECT {
public:
    // At x 0, width + 1 wide, from top to bottom inclusive; the grid and its
    // keys are children placed relative to the keyboard.
    WM_KEYBOARD(int16_t top, int16_t keyboard_width, int16_t bottom, const WM_STYLE_SET* key_style,
                uint8_t key_event_mask, bool menu_tracking_for_keys, bool key_tool_tips);
    ~WM_KEYBOARD() override;

    int32_t monitor() override;

    // Captions, types and characters of every key for the map in force; the
    // focus key becomes the default button.
    void label_keys();
    // The key at a layout place, or null.
    WM_BUTTON* key_at(int32_t row, int32_t column) const;
    // The map in force: the upper map when shift differs from caps.
    const uint8_t (*current_map() const)[WM_KEYBOARD_MAX_KEYS];

    // Every key's event callback (the keyboard is the user data, the key
    // type the callback code): sets what the next frame posts; 0.
    static int32_t press_key(WM_SCREEN_OBJECT* key, void* keyboard, int32_t key_type);
    // Every key's state query: Caps, Shift and Extended show active while on.
    static uint8_t is_toggle_on(WM_BUTTON* key, int32_t value);

    const WM_KEY_LAYOUT_ROW* layout = wm_key_layout;
    WM_GRID* grid = nullptr;
    int32_t pending_key = -1;
    uint8_t pending_character = 0;
    bool shift = false;
    bool caps = false;
    bool extended = false;
    bool menu_tracking_for_keys = false;
    int16_t focus_row = -1;
    int16_t focus_column = -1;
    uint8_t key_event_mask = 0;
    bool key_tool_tips = false;

private:
    void move_focus_key(int32_t direction);
};

class WM_KEYBOARD_DIALOG : public WM_DIALOG {
public:
    // "Keyboard", centred on the screen, width x height; the copy holds the
    // text cut to the maximum length, and hands it to the field on Return.
    WM_KEYBOARD_DIALOG(int16_t dialog_height, int16_t dialog_width, const char* text, int16_t maximum_length,
                       WM_TEXT_EDIT* field, const WM_STYLE_SET* key_style, const WM_STYLE_SET* field_style,
                       uint8_t key_event_mask);
    ~WM_KEYBOARD_DIALOG() override;

    WM_TEXT_EDIT* copy = nullptr;
    WM_KEYBOARD* keyboard = nullptr;
    WM_BUTTON* close_button = nullptr;
};

// The dialog a text field opens without a physical keyboard: sized from the
// dialog's built-in style sets and the field, key event mask press and
// repeat, shown and on the popup list. Null for a null field.
WM_SCREEN_OBJECT* wm_open_keyboard_dialog(WM_TEXT_EDIT* field);
