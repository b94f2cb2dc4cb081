#pragma once
// The rows of the player editor's grids as they are laid out: a header
// alone in its row, a label with its control, a label, control and a
// " => " text. Each control sends its editor code with the row's value.

#include <cstdint>
#include <string>
#include <vector>

#include "ui/framework/widget_layouts.h"

class WM_BUTTON;
class WM_CHECK_BOX;
class WM_GRID;
class WM_LIST_BOX;
class WM_SCRIPT;
class WM_TEXT_EDIT;
class CALENDAR_DATE;
class DATABASE;
class TEAM;

class EDITOR_ROW_WRITER {
public:
    explicit EDITOR_ROW_WRITER(WM_GRID* grid) : grid(grid) {}

    void header(const char* text);
    // A label alone across the row.
    void note(const char* text);
    // Starts a row of that many columns (equal ones without weights) with
    // the label in the first.
    void label_row(const char* label, int16_t columns = 2, const int16_t* weights = nullptr);
    // Controls in the current row's column.
    // Applied on ENTER.
    WM_TEXT_EDIT* text_field(int32_t column, int32_t code, const char* text, int32_t length = 40, int32_t value = 0);
    WM_LIST_BOX* list(int32_t column, int32_t code, const std::vector<WM_LIST_ITEM>& items, int32_t selected,
                      int32_t value = 0);
    WM_CHECK_BOX* check_box(int32_t column, int32_t code, const char* caption, bool checked, int32_t value = 0);
    WM_SCRIPT* text(int32_t column, const char* text);
    WM_BUTTON* button(int32_t column, int32_t code, const char* caption);
    bool date(int32_t column, int32_t code, const CALENDAR_DATE& date, int16_t first_year, int16_t last_year);
    // A row a few pixels high between blocks.
    void spacer(int16_t height);
    // The next row.
    void next() { ++row; }

    WM_GRID* grid;
    int32_t row = 0;
};

// A typed number: digits with an optional sign and blanks around; false
// for an empty or other text. Held at +-2^62 rather than wrapped.
bool read_editor_number(const char* text, int64_t* value);
// The items of a list box from value-text pairs kept by the caller.
struct EDITOR_ITEMS {
    std::vector<std::string> texts;
    std::vector<int32_t> values;
    void add(std::string text, int32_t value)
    {
        texts.push_back(std::move(text));
        values.push_back(value);
    }
    std::vector<WM_LIST_ITEM> items() const;
};

// A team as the editors' team lists name it: its name with nickname and,
// in parentheses, its league, or for an affiliate its parent's
// abbreviation, its league and its level.
std::string editor_team_entry_text(DATABASE& database, const TEAM& team);
