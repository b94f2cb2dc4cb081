// The row helpers: a row's cells from the league's current values, and a
// change stored at the width of its field.

#include "pages/league_settings/league_settings_rows.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <limits>

#include "pages/league_settings/league_settings_editor.h"
#include "platform/kelm_string.h"

namespace {

template <class T>
void store_clamped(void* address, int64_t value)
{
    const int64_t low = std::numeric_limits<T>::min();
    const int64_t high = std::numeric_limits<T>::max();
    *static_cast<T*>(address) = static_cast<T>(std::clamp(value, low, high));
}

// A number field's text read as an integer: the leading sign and digits;
// anything else, or nothing, is 0.
int64_t number_of_text(const char* text)
{
    if (!text)
        return 0;
    while (*text == ' ')
        ++text;
    char* end = nullptr;
    const long long value = std::strtoll(text, &end, 10);
    return end == text ? 0 : value;
}

SETTINGS_CELL_KIND cell_kind_of(SETTINGS_ROW_KIND kind)
{
    switch (kind) {
    case SETTINGS_ROW_KIND::HEADING:
        return SETTINGS_CELL_KIND::HEADING;
    case SETTINGS_ROW_KIND::LABEL:
        return SETTINGS_CELL_KIND::LABEL;
    case SETTINGS_ROW_KIND::DROP_DOWN:
        return SETTINGS_CELL_KIND::DROP_DOWN;
    case SETTINGS_ROW_KIND::TEXT:
    case SETTINGS_ROW_KIND::NUMBER:
        return SETTINGS_CELL_KIND::TEXT;
    case SETTINGS_ROW_KIND::CHECK:
        return SETTINGS_CELL_KIND::CHECK;
    }
    return SETTINGS_CELL_KIND::EMPTY;
}

}  // namespace

const SETTINGS_ROW* find_settings_row(int32_t row_id)
{
    for (const SETTINGS_TAB& tab : league_settings_tabs())
        for (int32_t i = 0; i < tab.row_count; ++i)
            if (tab.rows[i].id == row_id)
                return &tab.rows[i];
    return nullptr;
}

const char* settings_row_caption(const SETTINGS_ROW& row, SETTINGS_PAGE page)
{
    const auto index = static_cast<int32_t>(page);
    return index >= 0 && index < SETTINGS_PAGE_COUNT ? row.caption[index] : nullptr;
}

bool settings_row_is_shown(const SETTINGS_ROW& row, const SETTINGS_CONTEXT& context)
{
    if (!settings_row_caption(row, context.page))
        return false;
    return !row.shown || row.shown(context);
}

int64_t read_settings_field(const SETTINGS_FIELD& field, const SETTINGS_CONTEXT& context)
{
    void* address = field.address ? field.address(context) : nullptr;
    if (!address)
        return 0;
    switch (field.width) {
    case SETTINGS_WIDTH::U8:
        return *static_cast<const uint8_t*>(address);
    case SETTINGS_WIDTH::I8:
        return *static_cast<const int8_t*>(address);
    case SETTINGS_WIDTH::U16:
        return *static_cast<const uint16_t*>(address);
    case SETTINGS_WIDTH::I16:
        return *static_cast<const int16_t*>(address);
    case SETTINGS_WIDTH::I32:
        return *static_cast<const int32_t*>(address);
    case SETTINGS_WIDTH::U32:
        return *static_cast<const uint32_t*>(address);
    case SETTINGS_WIDTH::TEXT:
    case SETTINGS_WIDTH::NONE:
        return 0;
    }
    return 0;
}

bool store_settings_field(const SETTINGS_FIELD& field, const SETTINGS_CONTEXT& context, const SETTINGS_VALUE& value)
{
    void* address = field.address ? field.address(context) : nullptr;
    if (!address)
        return false;
    const int64_t number = settings_value_number(value);
    switch (field.width) {
    case SETTINGS_WIDTH::U8:
        store_clamped<uint8_t>(address, number);
        return true;
    case SETTINGS_WIDTH::I8:
        store_clamped<int8_t>(address, number);
        return true;
    case SETTINGS_WIDTH::U16:
        store_clamped<uint16_t>(address, number);
        return true;
    case SETTINGS_WIDTH::I16:
        store_clamped<int16_t>(address, number);
        return true;
    case SETTINGS_WIDTH::I32:
        store_clamped<int32_t>(address, number);
        return true;
    case SETTINGS_WIDTH::U32:
        store_clamped<uint32_t>(address, number);
        return true;
    case SETTINGS_WIDTH::TEXT:
        static_cast<KELM_STRING*>(address)->set(value.text ? value.text : "");
        return true;
    case SETTINGS_WIDTH::NONE:
        return false;
    }
    return false;
}

int64_t settings_value_number(const SETTINGS_VALUE& value)
{
    return value.text ? number_of_text(value.text) : int64_t(value.number);
}

std::string settings_range_error_text(const SETTINGS_ROW& row, SETTINGS_PAGE page)
{
    const char* caption = settings_row_caption(row, page);
    std::string text = caption ? caption : "The value";
    text += " must be from " + std::to_string(row.minimum) + " to " + std::to_string(row.maximum) +
            "; nothing was changed.";
    return text;
}

SETTINGS_CELL settings_heading_cell(const char* text)
{
    SETTINGS_CELL cell;
    cell.kind = SETTINGS_CELL_KIND::HEADING;
    cell.text = text ? text : "";
    for (char& c : cell.text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return cell;
}

SETTINGS_CELL settings_label_cell(const char* text)
{
    SETTINGS_CELL cell;
    cell.kind = SETTINGS_CELL_KIND::LABEL;
    cell.text = text ? text : "";
    return cell;
}

std::vector<SETTINGS_CELL> settings_row_cells(const SETTINGS_ROW& row, const SETTINGS_CONTEXT& context)
{
    std::vector<SETTINGS_CELL> cells;
    const char* caption = settings_row_caption(row, context.page);
    if (!caption)
        return cells;
    if (row.kind == SETTINGS_ROW_KIND::HEADING) {
        cells.push_back(settings_heading_cell(caption));
        return cells;
    }
    cells.push_back(settings_label_cell(caption));

    SETTINGS_CELL control;
    control.kind = cell_kind_of(row.kind);
    control.control = SETTINGS_CONTROL_ID{row.id, context.sub_league, context.index};
    control.enabled = !row.enabled || row.enabled(context);
    control.maximum_length = row.maximum_length;
    const int64_t number = read_settings_field(row.field, context);
    if (row.choices)
        row.choices(context, &control.choices);
    switch (row.kind) {
    case SETTINGS_ROW_KIND::LABEL: {
        // A label reads its value's choice text when it has choices, else
        // the field itself.
        void* address = row.field.address ? row.field.address(context) : nullptr;
        if (!control.choices.empty()) {
            const auto found = std::find_if(control.choices.begin(), control.choices.end(),
                                            [&](const SETTINGS_CHOICE& c) { return c.value == number; });
            control.text = found != control.choices.end() ? found->text : control.choices.front().text;
            control.choices.clear();
        } else if (row.field.width == SETTINGS_WIDTH::TEXT) {
            control.text = address ? static_cast<KELM_STRING*>(address)->c_str() : "";
        } else {
            control.text = std::to_string(number);
        }
        break;
    }
    case SETTINGS_ROW_KIND::DROP_DOWN:
        control.selected_value = static_cast<int32_t>(number);
        break;
    case SETTINGS_ROW_KIND::TEXT: {
        void* address = row.field.address ? row.field.address(context) : nullptr;
        control.text = address && row.field.width == SETTINGS_WIDTH::TEXT ? static_cast<KELM_STRING*>(address)->c_str()
                                                                           : "";
        break;
    }
    case SETTINGS_ROW_KIND::NUMBER:
        control.text = std::to_string(number);
        break;
    case SETTINGS_ROW_KIND::CHECK:
        control.checked = number != 0;
        break;
    case SETTINGS_ROW_KIND::HEADING:
        break;
    }
    cells.push_back(std::move(control));
    return cells;
}

void add_settings_row(SETTINGS_GRID* grid, const SETTINGS_ROW& row, const SETTINGS_CONTEXT& context)
{
    if (!grid || !settings_row_is_shown(row, context))
        return;
    grid->add_row(settings_row_cells(row, context));
}
