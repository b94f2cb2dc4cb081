/*
 * Keeps the fields of each colour row in step with one packed colour per row. A typed field's code
 * goes to take_typing, which finds the row, corrects the text in place and calls update_row; that
 * recomputes the colour, rewrites the other fields and the swatch, and hands all the colours to
 * the store. build() fills the widget pointers these steps use but gives the fields no colour, so
 * update_row with COLOUR_ROW_REFRESH is what first shows one.
 */
#include "pages/setup_dialogs/colour_rows.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/colour.h"
#include "platform/text_fields.h"
#include "ui/framework/widget_layouts.h"
#include "ui/skin_names.h"
#include "ui/wm/grid.h"
#include "ui/wm/script.h"
#include "ui/wm/text_edit.h"

namespace {

// Relative widths in the same order as HEADERS and the COLUMN values; a new column has to go into
// all three and into the counts of seven below.
constexpr int16_t COLUMN_WEIGHTS[7] = {8, 5, 4, 3, 3, 3, 4};
constexpr const char* HEADERS[7] = {"Color", " ", "HTML code", "Red #", "Green #", "Blue #", "Preview"};
constexpr int32_t CODE_LENGTH = 6;
constexpr int32_t COMPONENT_LENGTH = 3;

enum COLUMN : int32_t {
    COLUMN_CAPTION,
    COLUMN_SELECT,
    COLUMN_CODE,
    COLUMN_RED,
    COLUMN_GREEN,
    COLUMN_BLUE,
    COLUMN_PREVIEW,
};

uint8_t component(uint32_t colour, int32_t mode)
{
    // The cast keeps the low byte after the shift: 0xFF336699 has red 0x33 and green 0x66. A mode
    // other than red or green gives blue.
    return uint8_t(mode == COLOUR_ROW_RED ? colour >> 16 : mode == COLOUR_ROW_GREEN ? colour >> 8 : colour);
}

}  // namespace

std::string filter_hex_code_text(const char* text)
{
    std::string filtered = text ? text : "";
    // The length stays as typed, so "12G4" becomes "12F4". strchr also finds the terminating zero,
    // hence the separate test for it.
    for (char& c : filtered)
        if (!std::strchr("0123456789ABCDEFabcdef", c) || c == '\0')
            c = 'F';
    return filtered;
}

uint8_t read_colour_component(const char* text)
{
    // Leading spaces and a sign are accepted, and reading stops at the first character that does
    // not fit, so "12x" gives 12.
    short value = 0;
    if (text == nullptr || std::sscanf(text, "%hd", &value) != 1)
        return 0;
    return uint8_t(value < 0 ? 0 : value > 255 ? 255 : value);
}

std::string clamp_colour_component_text(const char* text)
{
    const size_t length = text ? std::strlen(text) : 0;
    if (length == 0)
        return "0";
    // The length decides before the value does, so the text read below has at most three
    // characters and fits a short. Going through the number also drops leading zeros: "007"
    // becomes "7".
    if (length > size_t(COMPONENT_LENGTH))
        return "255";
    return std::to_string(read_colour_component(text));
}

bool colour_from_code(const char* text, uint32_t* colour)
{
    // A half-typed code such as "12AB" is refused here, and *colour is left as it was.
    if (text == nullptr || std::strlen(text) != size_t(CODE_LENGTH) || !is_hex_text(text))
        return false;
    uint32_t parsed = 0;
    parse_color((std::string("#") + text).c_str(), &parsed);
    *colour = parsed | 0xFF000000u;
    return true;
}

// row_count is held to 0..COLOUR_ROWS_MAXIMUM because it bounds the loops and row checks that
// index the fixed arrays.
COLOUR_ROWS::COLOUR_ROWS(int32_t rows, int32_t base, STORE store_colours, void* owner_of_rows)
    : row_count(rows < 0 ? 0 : rows > COLOUR_ROWS_MAXIMUM ? COLOUR_ROWS_MAXIMUM : rows),
      code_base(base),
      store(store_colours),
      owner(owner_of_rows)
{
}

void COLOUR_ROWS::set_columns(WM_GRID* grid)
{
    grid->set_columns(7, COLUMN_WEIGHTS);
}

int32_t COLOUR_ROWS::build(WM_GRID* grid, int32_t header_row, const char* const* captions,
                           WM_EVENT_CALLBACK callback, bool (*row_on)(int32_t row))
{
    const WM_STYLE_SET* label = skin_style(STYLE_DIALOG_FORM_LABEL);
    for (int32_t column = 0; column < 7; ++column)
        grid->add_text_cell(column, header_row, label, HEADERS[column]);
    auto bind = [this](WM_SCREEN_OBJECT* widget) {
        if (widget)
            widget->user_data = owner;
        return widget;
    };
    // A field that is switched off is still created and kept, so update_row can show the row's
    // colour in it.
    auto edit = [&](int32_t column, int32_t grid_row, int32_t length, int32_t code, bool on) {
        auto* field = make_cell_widget<WM_TEXT_EDIT>(
            grid, GRID_COLUMN{column}, GRID_ROW{grid_row},
            WM_TEXT_EDIT_LAYOUT{.maximum_length = length, .value = code, .callback = callback});
        if (field) {
            bind(field);
            field->set_editable(on);
        }
        return field;
    };
    for (int32_t row = 0; row < row_count; ++row) {
        const int32_t grid_row = header_row + 1 + row;
        const bool on = row_on == nullptr || row_on(row);
        grid->add_text_cell(COLUMN_CAPTION, grid_row, label, captions[row]);
        bind(make_cell_widget<WM_BUTTON>(
            grid, GRID_COLUMN{COLUMN_SELECT}, GRID_ROW{grid_row},
            WM_BUTTON_LAYOUT{.style = STYLE_DIALOG_BUTTON, .caption = "Select",
                             .value = code_base + COLOUR_ROW_SELECT_OFFSET + row, .callback = callback}));
        code_edits[row] = edit(COLUMN_CODE, grid_row, CODE_LENGTH, code_base + COLOUR_ROW_CODE_OFFSET + row, on);
        red_edits[row] = edit(COLUMN_RED, grid_row, COMPONENT_LENGTH, code_base + COLOUR_ROW_RED_OFFSET + row, on);
        green_edits[row] =
            edit(COLUMN_GREEN, grid_row, COMPONENT_LENGTH, code_base + COLOUR_ROW_GREEN_OFFSET + row, on);
        blue_edits[row] = edit(COLUMN_BLUE, grid_row, COMPONENT_LENGTH, code_base + COLOUR_ROW_BLUE_OFFSET + row, on);
        swatches[row] = make_cell_widget<WM_SCRIPT>(grid, GRID_COLUMN{COLUMN_PREVIEW}, GRID_ROW{grid_row},
                                                    WM_LABEL_LAYOUT{.style = STYLE_WHITE_BACKGROUND});
    }
    // With the header at row 2 and three colours, the colours take rows 3 to 5 and the result is
    // 6.
    return header_row + 1 + row_count;
}

bool COLOUR_ROWS::update_row(int32_t row, int32_t mode)
{
    if (row < 0 || row >= row_count)
        return false;
    uint32_t colour = colours[row];
    if (mode == COLOUR_ROW_CODE) {
        if (!code_edits[row] || !colour_from_code(code_edits[row]->get_text(), &colour))
            return false;
    } else if (mode >= COLOUR_ROW_RED && mode <= COLOUR_ROW_BLUE) {
        WM_TEXT_EDIT* typed = mode == COLOUR_ROW_RED ? red_edits[row] : mode == COLOUR_ROW_GREEN ? green_edits[row]
                                                                                                  : blue_edits[row];
        const uint8_t value = read_colour_component(typed ? typed->get_text() : "0");
        // The two components not typed come from the stored colour. With 0xFF102030 and green
        // typed as "255", the row becomes 0xFF10FF30: the code reads "10FF30", red "16" and blue
        // "48", while the green field is left alone.
        make_rgb(mode == COLOUR_ROW_RED ? value : component(colour, COLOUR_ROW_RED),
                 mode == COLOUR_ROW_GREEN ? value : component(colour, COLOUR_ROW_GREEN),
                 mode == COLOUR_ROW_BLUE ? value : component(colour, COLOUR_ROW_BLUE), &colour);
    }
    colours[row] = colour | 0xFF000000u;
    char code[16];
    std::snprintf(code, sizeof code, "%06X", unsigned(colours[row] & 0xFFFFFFu));
    if (code_edits[row] && mode != COLOUR_ROW_CODE)
        code_edits[row]->set_text(code);
    const struct {
        WM_TEXT_EDIT* field;
        int32_t mode;
    } components[] = {{red_edits[row], COLOUR_ROW_RED},
                      {green_edits[row], COLOUR_ROW_GREEN},
                      {blue_edits[row], COLOUR_ROW_BLUE}};
    for (const auto& c : components)
        if (c.field && c.mode != mode)
            c.field->set_text(std::to_string(component(colours[row], c.mode)).c_str());
    if (swatches[row]) {
        swatches[row]->background_colour = colours[row];
        WM_SCREEN_OBJECT::invalidate(swatches[row]);
    }
    // The store's answer is not part of this result; apply_codes is the method that returns it.
    store_all();
    return true;
}

bool COLOUR_ROWS::row_of_code(int32_t code, int32_t* row, int32_t* field) const
{
    const int32_t offset = code - code_base;
    // The offsets lie 100 apart and there are at most eight rows, so the ranges cannot overlap.
    // With base 1000, code 1402 has offset 402: row 2 of kind 400, and 400 / 100 - 1 = 3 is
    // COLOUR_ROW_GREEN. "Select" has no mode in that formula and is returned as its own offset.
    for (int32_t kind = COLOUR_ROW_CODE_OFFSET; kind <= COLOUR_ROW_SELECT_OFFSET; kind += 100) {
        if (offset >= kind && offset < kind + row_count) {
            *row = offset - kind;
            *field = kind == COLOUR_ROW_SELECT_OFFSET ? COLOUR_ROW_SELECT_OFFSET : kind / 100 - 1;
            return true;
        }
    }
    return false;
}

bool COLOUR_ROWS::take_typing(int32_t code)
{
    int32_t row = 0, field = 0;
    if (!row_of_code(code, &row, &field) || field == COLOUR_ROW_SELECT_OFFSET)
        return false;
    WM_TEXT_EDIT* typed = field == COLOUR_ROW_CODE  ? code_edits[row]
                          : field == COLOUR_ROW_RED ? red_edits[row]
                          : field == COLOUR_ROW_GREEN ? green_edits[row]
                                                      : blue_edits[row];
    if (typed == nullptr)
        return false;
    // The corrected text is written back before update_row, which reads the field again. A code
    // still short of six digits is filtered but changes no colour, and the result is false.
    const std::string text = field == COLOUR_ROW_CODE ? filter_hex_code_text(typed->get_text())
                                                      : clamp_colour_component_text(typed->get_text());
    if (text != typed->get_text())
        typed->set_text(text.c_str());
    return update_row(row, field);
}

bool COLOUR_ROWS::apply_codes()
{
    // A row with an incomplete code keeps its last colour and does not stop the others; the store
    // is called once, after all rows.
    for (int32_t row = 0; row < row_count; ++row) {
        uint32_t colour = 0;
        if (code_edits[row] && colour_from_code(code_edits[row]->get_text(), &colour))
            colours[row] = colour;
    }
    return store_all();
}

bool COLOUR_ROWS::store_all()
{
    // Having no store counts as success.
    return store == nullptr || store(owner, colours, row_count);
}
