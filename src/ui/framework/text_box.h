#pragma once
// TEXT_BOX_BASE: the toolkit's multi-purpose text box. Depending on its flag
// word it is a read-only message area that wraps long text, a one-line entry
// field, or a multi-line editor with caret, selection, clipboard, undo and
// redo and a right-button menu. The text may carry colour tags
// ("<:colour#4278190335>" colours what follows); other tags show their
// visible text.
//
// The text is laid out as TEXT_BOX_WORD objects in a WM_GRID on a background
// label: each grid row is one line, each cell one word of fixed width, and
// the last cell of a row (the end-of-line word) takes the rest of the line.
// The grid gives scrolling and the scroll bar. Every change of the text or of
// the size lays the whole text out again; nothing is laid out per frame.

#include <cstdint>
#include <string>
#include <vector>

#include "ui/wm/screen_object.h"

class WM_GRID;
class WM_LYT_APP_INFO;
class WM_SCRIPT;
class WM_STYLE_SET;

// Behaviour flags given at construction.
enum : uint16_t {
    TEXT_BOX_MULTI_LINE = 0x001,   // wraps; a line feed starts a line; vertical scroll bar
    TEXT_BOX_SELECTABLE = 0x002,   // Shift and mouse selection, Select All; all selected on focus
    TEXT_BOX_EDITABLE = 0x004,     // caret, typing, deleting, cut, paste, undo, redo
    TEXT_BOX_MENU = 0x008,         // right-button menu
    TEXT_BOX_UNUSED = 0x010,       // callers may set it; it changes nothing
    TEXT_BOX_PASSWORD = 0x020,     // everything shown as "*"
    TEXT_BOX_REPORT_CHANGES = 0x040,
    TEXT_BOX_ENTER_SUBMITS = 0x080,
    TEXT_BOX_PLAIN = 0x100,        // "<" has no meaning; the clipboard loses colour tags
};

// The actions of the menu and their keys; the numbers are the menu items'
// user data.
enum : int32_t {
    TEXT_BOX_UNDO = 1,
    TEXT_BOX_REDO = 2,
    TEXT_BOX_CUT = 3,
    TEXT_BOX_COPY = 4,
    TEXT_BOX_PASTE = 5,
    TEXT_BOX_SELECT_ALL = 6,
};

// Longest tag field and word buffer, in characters.
constexpr int32_t TEXT_BOX_FIELD_LIMIT = 1023;
// Maximum length of a box built with none (0 or less).
constexpr int32_t TEXT_BOX_DEFAULT_MAXIMUM = 256;

struct TEXT_BOX_TAG {
    std::string visible, kind, value;
};

// One run of text of one colour on one line; also the empty end-of-line word
// and the empty holder of a tag's object.
class TEXT_BOX_WORD : public WM_SCREEN_OBJECT {
public:
    // A negative width or height is automatic: the text's width; top gap +
    // bottom gap + font height.
    TEXT_BOX_WORD(const WM_STYLE_SET* style, int16_t word_width, int16_t word_height, const char* word_text);
    ~TEXT_BOX_WORD() override;
    void paint() override;
    void resize(int16_t new_width, int16_t new_height, bool with_children) override;

    // Each redraws a shown word.
    void set_text(const char* new_text);
    void append_text(const char* more, int32_t count);
    void truncate(int32_t count);
    // Pixels of the first n characters in the word's font.
    int32_t width_of(int32_t count) const;
    int32_t length() const { return int32_t(text.size()); }
    void set_caret_x(int16_t new_x);
    void set_selected(int16_t from_x, int16_t to_x);

    std::string text;
    uint32_t text_colour = 0;
    uint32_t highlight_colour = 0;
    uint8_t font_id = 255;
    int16_t font_x_size = -1;
    int16_t font_y_size = -1;
    int16_t top_gap = 0, bottom_gap = 0;
    int32_t first_index = 0, last_index = -1;  // text positions covered
    int16_t caret_x = -1;
    int16_t selected_from_x = -1, selected_to_x = -1;
    uint8_t enabled = 1;
    uint8_t end_of_line = 0;
    int32_t text_pixels = 0;  // width of the whole text, kept as it grows

private:
    int font() const;
    int size_x() const;
    int size_y() const;
};

class TEXT_BOX_BASE : public WM_SCREEN_OBJECT {
public:
    // Inclusive corners. A maximum length of 0 or less gives 256; a longer
    // text raises it. Null allowed characters allow every character.
    TEXT_BOX_BASE(WM_LYT_APP_INFO* skin, int16_t left, int16_t top, int16_t right, int16_t bottom,
                  const char* text, int32_t maximum_length, const char* allowed_characters, uint16_t flags,
                  const char* name, WM_EVENT_CALLBACK event_callback, void* user_data, int32_t callback_code);
    ~TEXT_BOX_BASE() override;

    int32_t monitor() override;
    bool accepts_focus() override;
    void take_focus() override;
    void resize(int16_t new_width, int16_t new_height, bool with_children) override;

    // Replaces the text (null: ""), lays it out and puts the caret at its
    // end; the undo list stays.
    void set_text(const char* new_text);
    const char* get_text() const { return text.c_str(); }
    // A screen object to show for a tag; null shows its visible text.
    virtual WM_SCREEN_OBJECT* create_tag_object(const TEXT_BOX_TAG& tag, uint32_t colour, bool is_enabled);

    // The menu's and the shortcuts' actions.
    void run_action(int32_t action);
    // Whether the menu would offer the action now.
    bool action_available(int32_t action);
    // Opens the right-button menu at the point: a floating menu of the six
    // actions, those not available now disabled; a chosen item runs its
    // action on the box.
    void open_menu(int32_t at_x, int32_t at_y);
    // The menu items' callback: (item, the box, the action).
    static int32_t menu_item_chosen(WM_SCREEN_OBJECT* item, void* box, int32_t action);

    void select_all();
    void clear_selection();
    bool has_selection() const { return selection_start.word != -1; }
    // The selected text positions, from <= to; false without a selection.
    bool selection_range(int32_t* from, int32_t* to) const;
    // The caret's text position; -1 without a caret.
    int32_t caret_position() const;

    // The laid-out lines and words (for owners and tests).
    int32_t line_count() const;
    int32_t words_in_line(int32_t line) const;
    TEXT_BOX_WORD* word_at(int32_t line, int32_t word) const;
    // The shown text of a line, words joined.
    std::string line_text(int32_t line) const;

    struct LOC {
        int32_t word = -1, line = -1, pixel = -1, chr = -1;
    };

    WM_LYT_APP_INFO* skin;
    char name[256];
    std::string text;
    int32_t maximum_length;
    std::string allowed;
    uint8_t has_allowed = 0;
    uint16_t flags;
    WM_SCRIPT* background = nullptr;
    WM_GRID* lines = nullptr;
    int32_t line_width = 0;
    std::vector<TEXT_BOX_TAG> tags;
    LOC caret;
    LOC selection_start, selection_end;
    uint8_t active_end_is_start = 0;
    uint8_t left_press_outside = 0, right_press_outside = 0;
    uint8_t left_was_down = 0, right_was_down = 0;
    int16_t last_mouse_x = -1, last_mouse_y = -1;
    uint8_t had_focus = 0;
    std::vector<std::string> undo_list;
    int32_t undo_position = -1;
    uint8_t enabled = 1;
    uint8_t enter_pressed = 0;
    uint8_t needs_layout = 1;
    uint8_t caret_shown = 0;

protected:
    WM_STYLE_SET* style(const char* style_name, bool prefixed = true);

private:
    bool flag(uint16_t bit) const { return (flags & bit) != 0; }
    void raise_maximum();
    void layout();
    bool layout_pass();
    void place_caret_at_end();
    void show_caret_or_selection();

    // Caret and selection.
    int32_t loc_position(const LOC& at) const;
    LOC loc_of_position(int32_t position) const;
    LOC make_loc(int32_t line, int32_t word, int32_t chr) const;
    LOC loc_at_point(int32_t px, int32_t py) const;
    void set_caret(const LOC& at);
    void show_caret(bool on);
    void extend_selection(const LOC& to);
    void apply_highlight();
    bool step_left(LOC* at) const;
    bool step_right(LOC* at) const;
    bool word_step(LOC* at, bool right) const;
    bool line_step(LOC* at, bool down) const;
    LOC line_start(int32_t line) const;
    LOC line_end(int32_t line) const;
    bool at_word_start(const LOC& at) const;
    bool all_selected();

    // Editing.
    void record_undo();
    void replace_range(int32_t from, int32_t to, const std::string& with, bool record);
    void changed(int32_t caret_at);
    void type_character(uint8_t c);
    void delete_character(bool forward);
    void paste();
    void copy_selection(bool cut);
    void undo();
    void redo();
    void submit();
    bool allowed_character(uint8_t c) const;
    std::string clipboard_filter(const std::string& source) const;

    void handle_keys();
    void handle_mouse(bool inside_text);
};

// Asks for the mouse cursor kind (0 to 6) for this frame; other kinds are
// ignored.
void set_cursor_kind(int32_t kind);
