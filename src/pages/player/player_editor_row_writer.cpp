/*
 * Lays out grid rows from the top down. An EDITOR_ROW_WRITER holds the grid and the index of the
 * row being filled: label_row opens a row, the control methods put widgets in its columns, and
 * next moves on. header, note and spacer use a whole row and move on themselves, so no next
 * follows them. read_editor_number is the way back, turning a field's text into a number.
 */
#include "pages/player/player_editor_row_writer.h"

#include <cctype>
#include <new>

#include "platform/calendar_date.h"
#include "ui/framework/date_selector.h"
#include "ui/framework/display_settings.h"
#include "ui/skin_names.h"
#include "ui/wm/check_box.h"
#include "ui/wm/grid.h"
#include "ui/wm/menu.h"
#include "ui/wm/script.h"
#include "ui/wm/skin.h"
#include "ui/wm/text_edit.h"

namespace {

constexpr int64_t NUMBER_LIMIT = int64_t(1) << 62;
// A row with a " => " text keeps its field under the two-column rows'.
constexpr int16_t CONVERSION_COLUMNS[3] = {2, 1, 1};

}  // namespace

// Blanks are taken only before the sign and after the digits: " -12 " gives -12, while "+ 5",
// "12a" and "" are refused. On refusal *value stays as it was.
bool read_editor_number(const char* text, int64_t* value)
{
    if (!text || !value)
        return false;
    const char* p = text;
    while (*p == ' ')
        ++p;
    bool negative = false;
    if (*p == '-' || *p == '+')
        negative = *p++ == '-';
    // The cast matters: isdigit is undefined for a negative char, which a letter outside ASCII can
    // be.
    if (!std::isdigit(static_cast<unsigned char>(*p)))
        return false;
    int64_t number = 0;
    for (; std::isdigit(static_cast<unsigned char>(*p)); ++p)
        if (number < NUMBER_LIMIT)
            number = number * 10 + (*p - '0');
    while (*p == ' ')
        ++p;
    if (*p)
        return false;
    if (number > NUMBER_LIMIT)
        number = NUMBER_LIMIT;
    *value = negative ? -number : number;
    return true;
}

// Pairs texts and values by index, which add keeps equally long. The items are made from c_str()
// of the stored strings, so keep this object alive and unchanged while they are in use.
std::vector<WM_LIST_ITEM> EDITOR_ITEMS::items() const
{
    std::vector<WM_LIST_ITEM> out;
    out.reserve(texts.size());
    for (size_t i = 0; i < texts.size(); ++i)
        out.push_back(WM_LIST_ITEM{texts[i].c_str(), values[i]});
    return out;
}

void EDITOR_ROW_WRITER::header(const char* text)
{
    grid->set_columns(1, nullptr);
    grid->add_text_cell(0, row, skin_style(STYLE_GRID_TITLE_LEFT), text);
    ++row;
}

void EDITOR_ROW_WRITER::note(const char* text)
{
    grid->set_columns(1, nullptr);
    grid->add_text_cell(0, row, skin_style(STYLE_GRID_ENTRY_LEFT), text);
    ++row;
}

// Does not advance the row. Three columns without weights split 2:1:1, so the field starts at the
// half, as in an equal two-column row. A null label adds no cell in column 0.
void EDITOR_ROW_WRITER::label_row(const char* label, int16_t columns, const int16_t* weights)
{
    grid->set_columns(columns, weights ? weights : columns == 3 ? CONVERSION_COLUMNS : nullptr);
    if (label)
        grid->add_text_cell(0, row, skin_style(STYLE_GRID_ENTRY_LEFT), label);
}

WM_TEXT_EDIT* EDITOR_ROW_WRITER::text_field(int32_t column, int32_t code, const char* text, int32_t length,
                                            int32_t value)
{
    // Every field applies on ENTER, as the section's header says: a number
    // applied as it is typed would store its first digits on the way (an
    // injury of 1 day on the way to 10).
    return make_cell_widget<WM_TEXT_EDIT>(
        grid, GRID_COLUMN{column}, GRID_ROW{row},
        WM_TEXT_EDIT_LAYOUT{.text = text ? text : "", .maximum_length = length, .code = code, .value = value});
}

// selected is an item's value, not its index. An empty vector makes a list for the caller to fill
// afterwards.
WM_LIST_BOX* EDITOR_ROW_WRITER::list(int32_t column, int32_t code, const std::vector<WM_LIST_ITEM>& items,
                                     int32_t selected, int32_t value)
{
    return make_cell_widget<WM_LIST_BOX>(grid, GRID_COLUMN{column}, GRID_ROW{row},
                                         WM_LIST_BOX_LAYOUT{.items = items.data(),
                                                          .item_count = int32_t(items.size()),
                                                          .selected_value = selected,
                                                          .code = code,
                                                          .value = value});
}

WM_CHECK_BOX* EDITOR_ROW_WRITER::check_box(int32_t column, int32_t code, const char* caption, bool checked,
                                           int32_t value)
{
    return make_cell_widget<WM_CHECK_BOX>(
        grid, GRID_COLUMN{column}, GRID_ROW{row},
        WM_CHECK_BOX_LAYOUT{.caption = caption, .code = code, .value = value, .checked = checked});
}

// Null when the cell holds no WM_SCRIPT; whoever keeps the pointer must test it.
WM_SCRIPT* EDITOR_ROW_WRITER::text(int32_t column, const char* text)
{
    return dynamic_cast<WM_SCRIPT*>(grid->add_text_cell(column, row, skin_style(STYLE_GRID_ENTRY_LEFT), text));
}

WM_BUTTON* EDITOR_ROW_WRITER::button(int32_t column, int32_t code, const char* caption)
{
    return make_cell_widget<WM_BUTTON>(grid, GRID_COLUMN{column}, GRID_ROW{row},
                                       WM_BUTTON_LAYOUT{.caption = caption, .code = code});
}

bool EDITOR_ROW_WRITER::date(int32_t column, int32_t code, const CALENDAR_DATE& date, int16_t first_year,
                             int16_t last_year)
{
    // The selector is built to the cell's size, so the rectangle is needed before it is created.
    int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    if (!grid->get_cell_rect(column, row, &x1, &y1, &x2, &y2))
        return false;
    auto* selector = new (std::nothrow) DATE_SELECTOR(&page_event_callback, widget_code(code), code,
                                                      int16_t(x2 - x1), int16_t(y2 - y1), date, first_year,
                                                      last_year, "DIALOG");
    if (!selector)
        return false;
    selector->move_to(int16_t(x1), int16_t(y1));
    return put_in_cell(grid, GRID_COLUMN{column}, GRID_ROW{row}, selector) != nullptr;
}

void EDITOR_ROW_WRITER::spacer(int16_t height)
{
    grid->set_columns(1, nullptr);
    grid->set_row_height(height);
    grid->add_text_cell(0, row, skin_style(STYLE_BLANK), " ");
    // Back to the normal height, or the rows after the spacer would be as low as it is.
    grid->set_row_height(gs_grid_row_height);
    ++row;
}
