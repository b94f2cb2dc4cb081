#pragma once
// WM_TEXT_EDIT: the toolkit's one-line text field (names, file names, search
// boxes, numbers, passwords). It keeps a text of at most a maximum length, a
// caret and a selection, scrolls the text so the caret stays in view, and
// answers the cursor keys (word jumps with Control, selection with Shift),
// mouse selection, the clipboard (Control with C, A, V, X), one level of undo
// (Control+Z: the text the field had when it last took the focus), a
// character filter, a password mode that shows stars, and a greyed hint while
// it is empty. Return, on its release, and (when asked) every change reach
// the owner through the screen object's event callback.
//
// Without a physical keyboard the field hands its editing to the on-screen
// keyboard. Typed characters come from the platform's typed-character queue,
// one a frame; keys from its pending key.

#include <cstdint>

#include "platform/image.h"
#include "platform/kelm_string.h"
#include "ui/wm/frames.h"
#include "ui/wm/screen_object.h"
#include "ui/wm/style_set.h"

// Field flags.
enum : uint16_t {
    WM_TEXT_EDIT_SUNKEN_BORDER = 0x1,
    WM_TEXT_EDIT_RAISED_BORDER = 0x2,
    WM_TEXT_EDIT_PASSWORD = 0x4,
    WM_TEXT_EDIT_ICON_LEFT = 0x8,
    WM_TEXT_EDIT_ICON_RIGHT = 0x10,
    WM_TEXT_EDIT_ICON_TOP = 0x20,
    WM_TEXT_EDIT_ICON_BOTTOM = 0x40,
    WM_TEXT_EDIT_IMAGE_UNSTRETCHED = 0x80,
    WM_TEXT_EDIT_DARKENED_BACKGROUND = 0x100,
};

// The style's extended flag that makes a password field.
constexpr uint32_t WM_TEXT_EDIT_STYLE_PASSWORD = 0x800;

// True for a character a field accepts; typed and pasted characters it
// rejects are dropped.
using WM_CHARACTER_FILTER = bool (*)(uint8_t character);

// The filter of file-name fields: ASCII letters and digits and
// " !#$%()+-.;=@[]_{}~".
bool is_file_name_char(uint8_t character);

class WM_TEXT_EDIT;

// Whether the system lacks a physical keyboard: -1 until the first field
// asks the system information, then 0 or 1.
extern int8_t wm_no_physical_keyboard;
// The open on-screen keyboard dialog (at most one), or null.
extern WM_SCREEN_OBJECT* wm_keyboard_dialog;
// Makes the on-screen keyboard dialog for a field, shown and on the popup
// list (by default wm_open_keyboard_dialog); null when none can be made.
extern WM_SCREEN_OBJECT* (*wm_make_keyboard_dialog)(WM_TEXT_EDIT* field);

class WM_TEXT_EDIT : public WM_SCREEN_OBJECT {
public:
    // The width is given; the height is the top gap + the font height + the
    // bottom gap. A null style builds from the style defaults; a negative
    // maximum length counts as 0.
    WM_TEXT_EDIT(const WM_STYLE_SET* style, int16_t left, int16_t top, int16_t field_width,
                 int16_t maximum_length, const char* initial_text, WM_EVENT_CALLBACK event_callback,
                 void* user_data, int32_t callback_code);
    ~WM_TEXT_EDIT() override;

    int32_t monitor() override;
    bool accepts_focus() override;
    void take_focus() override;
    void paint() override;

    // Copies the text (null: empty), cut to the maximum length; the caret
    // goes to its end.
    virtual void set_text(const char* new_text);
    // The character index for a screen x: 0 left of the inner area, the
    // length right of it, else the nearest character boundary of what is
    // shown, counted from the start of the text.
    virtual int32_t index_at(int32_t screen_x);

    void select_all();
    // Drops the selection (and redraws) when there is one.
    void clear_selection();
    bool has_selection() const { return selection_anchor != -1 && selection_end != -1; }
    const char* get_text() const { return text.c_str(); }
    int32_t length() const { return text.length(); }
    // The first character shown: the view scrolls so the caret stays in it.
    int32_t first_visible_index();
    // Owners' setters of the fields below; each redraws a shown field.
    void set_editable(bool on);
    void set_read_only(bool on);
    void set_hint(const char* new_hint);

    // The event callback of the on-screen keyboard's copy of a field (the
    // field is the user data): the field takes the copy's text and, when it
    // reports changes, tells its owner.
    static int32_t keyboard_done(WM_SCREEN_OBJECT* copy, void* field, int32_t callback_code);

    KELM_STRING text;
    KELM_STRING hint;
    KELM_STRING undo_text;
    int16_t maximum_length;
    int16_t caret = 0;
    uint8_t enter_pressed = 0;  // set while the callback runs for Return
    WM_CHARACTER_FILTER character_filter = nullptr;
    uint8_t read_only = 0;
    uint8_t editable = 1;
    uint32_t text_colour;
    uint32_t background_colour;
    uint32_t caret_colour;
    uint32_t selection_colour;
    uint8_t left_was_down = 0;
    uint8_t report_changes = 0;
    uint8_t font_id;
    int16_t font_x_size;
    int16_t font_y_size;
    int16_t left_gap, right_gap, top_gap, bottom_gap;
    int16_t selection_anchor = -1;
    int16_t selection_end = -1;
    int16_t press_x = -1;
    int16_t press_y = -1;
    WM_STYLE_SET style_set;
    uint8_t has_style_copy = 0;
    uint16_t field_flags = 0;
    IMAGE icon;
    WM_FRAMED_IMAGE image;

private:
    struct TEXT_FONT {
        int font, size_x, size_y;
    };
    TEXT_FONT text_font() const;
    int32_t measure(const char* from, int32_t glyphs) const;
    int32_t inner_width() const { return width - left_gap - right_gap - 1; }
    int32_t font_height() const;
    bool keyboard_available() const;
    bool password() const { return (field_flags & WM_TEXT_EDIT_PASSWORD) != 0; }
    // The characters of a pasted or typed run the field takes: 32 to 255 but
    // 127, through the filter.
    bool accepts(uint8_t character) const;
    void delete_selection();
    void move_caret(int32_t to, bool extend);
    void open_keyboard();
    int32_t report_change();
    int32_t handle_key(int32_t key, bool* changed);
    int32_t handle_typed(uint8_t character, bool* changed);
    void paste();
};
