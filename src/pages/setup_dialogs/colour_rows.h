#pragma once
// The colour editor of the team and league colour dialogs: a header row and
// one row per colour in the dialog's grid, each with its caption, "Select",
// the six-digit HTML code, the red, green and blue components and a preview
// swatch. Typing in one field rewrites the row's other fields, never the one
// typed in, and every change hands all the colours to the owner's model
// operation at once.

#include <cstdint>
#include <string>

#include "ui/wm/screen_object.h"

class WM_GRID;
class WM_SCRIPT;
class WM_TEXT_EDIT;

// What a row's update takes its colour from.
enum COLOUR_ROW_MODE : int32_t {
    COLOUR_ROW_REFRESH = 0,  // the colour as it is
    COLOUR_ROW_CODE = 1,     // the HTML code field
    COLOUR_ROW_RED = 2,
    COLOUR_ROW_GREEN = 3,
    COLOUR_ROW_BLUE = 4,
};

// The code of a row's widget is base + offset + row.
enum : int32_t {
    COLOUR_ROW_CODE_OFFSET = 200,
    COLOUR_ROW_RED_OFFSET = 300,
    COLOUR_ROW_GREEN_OFFSET = 400,
    COLOUR_ROW_BLUE_OFFSET = 500,
    COLOUR_ROW_SELECT_OFFSET = 600,
};

constexpr int32_t COLOUR_ROWS_MAXIMUM = 8;

// Every character but 0-9, A-F and a-f becomes "F".
std::string filter_hex_code_text(const char* text);
// Empty gives "0"; up to three characters are read as a number and held to
// 0..255 ("300" gives "255", "-5" "0"); four or more give "255".
std::string clamp_colour_component_text(const char* text);
// The number the text starts with, held to 0..255 (none is 0).
uint8_t read_colour_component(const char* text);
// The colour of exactly six hex digits (alpha 255); false for anything else.
bool colour_from_code(const char* text, uint32_t* colour);

class COLOUR_ROWS {
public:
    // Hands all the colours to the owner's model operation.
    using STORE = bool (*)(void* owner, const uint32_t* colours, int32_t count);

    COLOUR_ROWS(int32_t row_count, int32_t code_base, STORE store, void* owner);

    // The header row at the grid row, the colour rows below it; the grid
    // must have the editor's seven columns. The widgets report to the
    // callback with the owner as their user data. Rows the predicate turns
    // off take no typing. The grid row after the last one.
    int32_t build(WM_GRID* grid, int32_t header_row, const char* const* captions, WM_EVENT_CALLBACK callback,
                  bool (*row_on)(int32_t row));
    // Sets the editor's column weights on the grid.
    static void set_columns(WM_GRID* grid);

    // The row's colour from the mode's field, then every field of the row
    // but the one typed in, the swatch, and the owner's store; false for a
    // row out of range or a code field that is not six hex digits.
    bool update_row(int32_t row, int32_t mode);
    // A code of a row's field: its row and the mode of its field (the code
    // field's mode for a code edit), or COLOUR_ROW_SELECT_OFFSET for
    // "Select". False for any other code.
    bool row_of_code(int32_t code, int32_t* row, int32_t* field) const;
    // A typed field's text filtered (the code) or clamped (a component) in
    // place, then the row updated; true when it was.
    bool take_typing(int32_t code);
    // The confirm step: each row whose code field holds six hex digits
    // takes them; then the owner's store.
    bool apply_codes();

    int32_t row_count = 0;
    int32_t code_base = 0;
    uint32_t colours[COLOUR_ROWS_MAXIMUM] = {};
    WM_TEXT_EDIT* code_edits[COLOUR_ROWS_MAXIMUM] = {};
    WM_TEXT_EDIT* red_edits[COLOUR_ROWS_MAXIMUM] = {};
    WM_TEXT_EDIT* green_edits[COLOUR_ROWS_MAXIMUM] = {};
    WM_TEXT_EDIT* blue_edits[COLOUR_ROWS_MAXIMUM] = {};
    WM_SCRIPT* swatches[COLOUR_ROWS_MAXIMUM] = {};

private:
    bool store_all();
    STORE store = nullptr;
    void* owner = nullptr;
};
