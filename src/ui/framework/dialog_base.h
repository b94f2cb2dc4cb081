#pragma once
// DIALOG_BASE: the base of the program's dialogs. It adds to the dialog
// window a container for the dialog's own widgets, a bottom row of up to ten
// typed buttons laid out by rule (help and other actions at the left, the
// positive before the negative ones at the right), optional title-bar help
// and close icons, Escape and F1, and a dialog id for help and usage counts.
//
// A dialog derives it, adds its widgets (they land in `client`), is put into
// the popup list and shown, and reacts to its buttons in a callback given
// (button, user value as the user data, code). A callback result of 4 takes
// the dialog off the popup list and deletes it; 2 closes it with its fade.

#include <cstdint>

#include "ui/wm/dialog.h"
#include "ui/wm/screen_object.h"

class SOUND_BUFFER;
class TEXT_BOX_BASE;
class WM_BUTTON;
class WM_MANAGER;
class WM_LYT_APP_INFO;

// Button types: what a bottom button does decides its look, its side of the
// row and the keys that press it.
enum : uint8_t {
    DIALOG_BUTTON_FREE = 0,
    DIALOG_BUTTON_NEGATIVE = 2,         // Cancel, No: Escape's first choice
    DIALOG_BUTTON_POSITIVE = 3,         // OK, Yes: takes the focus
    DIALOG_BUTTON_SECOND_NEGATIVE = 4,  // Escape's second choice
    DIALOG_BUTTON_OTHER = 5,            // left group
    DIALOG_BUTTON_HELP_KIND = 6,        // left group, F1
};

constexpr int32_t DIALOG_BUTTON_SLOTS = 10;
// The text-box style prefix of a dialog's message paragraph.
constexpr const char* DIALOG_MESSAGE_STYLE = "DIALOG_MESSAGE";
// The code of the title-bar help icon while it opens the dialog's own help.
constexpr int32_t DIALOG_HELP_ICON_CODE = 1000;

// One bottom button or title icon.
struct DIALOG_BUTTON_SLOT {
    const char* caption = nullptr;  // as passed; the widget holds its own copy
    int32_t user_value = 0;
    int32_t code = 0;
    uint8_t type = DIALOG_BUTTON_FREE;
    uint8_t mirrored_type = 0;  // close icon: the type of the button it stands for
    WM_EVENT_CALLBACK callback = nullptr;
    WM_BUTTON* button = nullptr;  // owned by the dialog's children
};

// A button a constructor adds.
struct DIALOG_BUTTON_LAYOUT {
    const char* caption = nullptr;
    int32_t user_value = 0;
    int32_t code = 0;
    uint8_t type = DIALOG_BUTTON_FREE;
};

class DIALOG_BASE;

// New dialogs get a title-bar help icon (with title icons on). The help
// window turns it off while it builds itself.
extern bool dialog_help_icons;
// Help buttons go to the title-bar help icon and the close icon stands for
// a bottom button.
extern bool dialog_title_icons;
// The close icon's top offset.
extern int16_t close_icon_top;
// Opens the help of the current page for the dialog; the application
// installs it at start-up. Null: the help icon does nothing.
using DIALOG_HELP_HOOK = void (*)(WM_DIALOG* dialog, int32_t dialog_id);
extern DIALOG_HELP_HOOK dialog_help_hook;

// Plays a loaded interface sound; nothing without one.
void play_ui_sound(SOUND_BUFFER* sound);
// Runs the widget's callback with (widget, user data, code), after the
// click sound when asked and the widget has a callback; 0 without one.
int32_t press_widget(WM_SCREEN_OBJECT* widget, bool with_sound);

// The help icon's callback: its own code opens the dialog's help through
// the hook; a help button redirected to it runs that button's callback.
int32_t dialog_button_callback(WM_SCREEN_OBJECT* icon, void* user_data, int32_t code);

class DIALOG_BASE : public WM_DIALOG {
public:
    // Current skin, centred, no buttons. A negative width is 400, a
    // negative height 200.
    DIALOG_BASE(const char* title, int16_t width, int16_t height);
    DIALOG_BASE(WM_LYT_APP_INFO* skin, int16_t x, int16_t y, int16_t width, int16_t height, const char* title,
                const DIALOG_BUTTON_LAYOUT& button, WM_EVENT_CALLBACK callback);
    DIALOG_BASE(WM_LYT_APP_INFO* skin, int16_t x, int16_t y, int16_t width, int16_t height, const char* title,
                const DIALOG_BUTTON_LAYOUT& first, const DIALOG_BUTTON_LAYOUT& second, WM_EVENT_CALLBACK callback);
    // A missing second or third callback takes the first.
    DIALOG_BASE(WM_LYT_APP_INFO* skin, int16_t width, int16_t height, const char* title,
                const DIALOG_BUTTON_LAYOUT& first, const DIALOG_BUTTON_LAYOUT& second,
                const DIALOG_BUTTON_LAYOUT& third, WM_EVENT_CALLBACK first_callback,
                WM_EVENT_CALLBACK second_callback, WM_EVENT_CALLBACK third_callback);
    ~DIALOG_BASE() override;

    int32_t monitor() override;
    void resize(int16_t new_width, int16_t new_height, bool with_children) override;
    // The dialog's widgets go into `client`.
    void add_child(WM_SCREEN_OBJECT* child, bool relative) override;
    void remove_child(WM_SCREEN_OBJECT* child, bool destroy, bool relative) override;

    // Into the first free slot; nothing when all ten are taken. A null skin
    // is the current one.
    void add_button(WM_LYT_APP_INFO* skin, uint8_t type, const char* caption, int32_t user_value, int32_t code,
                    WM_EVENT_CALLBACK callback, const char* tool_tip);
    void enable_buttons(bool enabled, uint8_t type);
    void enable_buttons_by_code(bool enabled, int32_t value);
    // Captions compared without regard to case.
    void enable_buttons_by_caption(bool enabled, const char* caption);
    bool is_positive_enabled() const;
    // The dialog's id, counted as a usage of kind 2 (twice in a row once).
    static void track_dialog_usage(DIALOG_BASE* dialog, int32_t id);
    // Every bottom button whose user value or code is the value; null is "".
    void set_button_text(int32_t value, const char* text);
    void set_positive_text(const char* text);
    // The first enabled button of the type, with the click sound; the
    // callback's result, 0 without one.
    int32_t press_button(uint8_t type);
    WM_BUTTON* find_button(int32_t value);
    void show_buttons_by_code(bool shown, int32_t value);

    // The text box dialogs use for their message paragraph and for text
    // input, in the text-box styles under the name ("DIALOG_MESSAGE",
    // "DIALOG_INPUT"); a maximum of 0 or less is the box's default.
    static TEXT_BOX_BASE* make_text_box(const char* style_name, int32_t user_value, WM_EVENT_CALLBACK callback,
                                        WM_LYT_APP_INFO* skin, int16_t width, int16_t height, const char* text,
                                        int32_t maximum_length = 0, const char* allowed_characters = nullptr,
                                        uint16_t flags = 0x001);
    // True when the text box has a grid whose lines are taller than the
    // room it shows them in.
    static bool text_box_needs_scrolling(WM_SCREEN_OBJECT* text_box);
    // Whether the text box has laid its text out in a grid.
    static bool text_box_has_grid(WM_SCREEN_OBJECT* text_box);

    // The slots in their layout order, then their places.
    void sort_buttons();
    void layout_buttons();
    const DIALOG_BUTTON_SLOT& slot(int32_t index) const { return buttons[index]; }

    int16_t button_gap = 0;
    int16_t bar_gap = 0;
    uint8_t layout_pending = 0;
    DIALOG_BUTTON_SLOT buttons[DIALOG_BUTTON_SLOTS];
    DIALOG_BUTTON_SLOT help_icon;
    DIALOG_BUTTON_SLOT close_icon;
    WM_MANAGER* client = nullptr;
    int32_t dialog_id = 0;

protected:
    struct FULLSCREEN {};
    // The full-screen form: under the top bar, its own style sets, no icons.
    DIALOG_BASE(FULLSCREEN, const char* title);

    void reset();
    void init_title_icons(WM_LYT_APP_INFO* skin);
    void create_client_area();
    // The client height the row leaves to `client`.
    int16_t client_room() const;
    // Presses the slot's button whatever its enabled state (Escape, F1).
    int32_t press_slot(const DIALOG_BUTTON_SLOT& slot);
    // The dialog window's monitor, a press on a title icon starting no drag.
    int32_t monitor_window();
    // A result of the dialog's buttons as the dialog's monitor answers it.
    int32_t closing_result(int32_t result);

    bool fullscreen = false;
    // Above 0: a full-screen button spans x 0 to it.
    int16_t next_right_edge = 0;
};

// DIALOG_BASE's twin covering the content area under the top bar.
class FULLSCREEN_DIALOG_BASE : public DIALOG_BASE {
public:
    explicit FULLSCREEN_DIALOG_BASE(const char* title);
    ~FULLSCREEN_DIALOG_BASE() override;

    // right_edge above 0: the button spans x 0 to it; else its natural width.
    void add_button(WM_LYT_APP_INFO* skin, uint8_t type, const char* caption, int32_t user_value, int32_t code,
                    WM_EVENT_CALLBACK callback, const char* tool_tip, int16_t right_edge);
};
