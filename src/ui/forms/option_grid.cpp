// The option rows as a grid of widgets (headings and labels as text cells,
// controls as widgets over their cells, each remembered with its address),
// and the rows' values, guards and cells.

#include "ui/forms/option_grid.h"

#include <algorithm>
#include <cstdlib>
#include <new>

#include "model/staff/human_manager.h"
#include "platform/image.h"
#include "platform/tools.h"
#include "ui/framework/date_selector.h"
#include "ui/framework/page_base.h"
#include "ui/framework/widget_layouts.h"
#include "ui/panels/panel_slider.h"
#include "ui/wm/button.h"
#include "ui/wm/check_box.h"
#include "ui/wm/floating_menu.h"
#include "ui/wm/grid.h"
#include "ui/wm/grid_fit.h"
#include "ui/wm/image_widget.h"
#include "ui/wm/menu.h"
#include "ui/wm/script.h"
#include "ui/wm/text_edit.h"

namespace {

// A typed number has room for any 32-bit value and its sign.
constexpr int32_t NUMBER_LENGTH = 11;

}  // namespace

bool option_user_may(const OPTION_USER& user, OPTION_MAY may, int32_t team_id)
{
    switch (may) {
    case OPTION_MAY::NOBODY: return false;
    case OPTION_MAY::ANYONE: return true;
    case OPTION_MAY::COMMISSIONER: return user.creating_game || (user.manager && user.manager->has_commissioner_rights());
    case OPTION_MAY::CONTROL_TEAM: return user.creating_game || (user.manager && user.manager->can_control_team(team_id));
    }
    return false;
}

int64_t option_value_number(const OPTION_VALUE& value)
{
    if (!value.text)
        return value.number;
    const char* text = value.text;
    while (*text == ' ')
        ++text;
    char* end = nullptr;
    const long long number = std::strtoll(text, &end, 10);
    return end == text ? 0 : number;
}

OPTION_REPORT option_report(bool done, const char* why)
{
    if (done)
        return {OPTION_RESULT::STORED, {}};
    return {OPTION_RESULT::REFUSED, why ? why : ""};
}

OPTION_CELL option_heading_cell(const char* text)
{
    OPTION_CELL cell;
    cell.kind = OPTION_CELL_KIND::HEADING;
    cell.text = text ? text : "";
    for (char& c : cell.text)
        c = static_cast<char>(to_upper_latin1(static_cast<uint8_t>(c)));
    return cell;
}

OPTION_CELL option_label_cell(const char* text)
{
    OPTION_CELL cell;
    cell.kind = OPTION_CELL_KIND::LABEL;
    cell.text = text ? text : "";
    return cell;
}

OPTION_CELL option_control_cell(OPTION_KIND kind, const OPTION_ADDRESS& address, const OPTION_VALUE& value,
                                OPTION_CHOICES choices, bool enabled, int32_t maximum_length)
{
    OPTION_CELL cell;
    cell.control = address;
    cell.enabled = enabled;
    cell.maximum_length = maximum_length;
    switch (kind) {
    case OPTION_KIND::CHECK:
        cell.kind = OPTION_CELL_KIND::CHECK;
        cell.checked = value.number != 0;
        break;
    case OPTION_KIND::NUMBER:
        cell.kind = OPTION_CELL_KIND::TEXT;
        cell.text = std::to_string(value.number);
        if (maximum_length <= 0)
            cell.maximum_length = NUMBER_LENGTH;
        break;
    case OPTION_KIND::TEXT:
        cell.kind = OPTION_CELL_KIND::TEXT;
        cell.text = value.text ? value.text : "";
        break;
    case OPTION_KIND::LIST:
        cell.kind = OPTION_CELL_KIND::LIST;
        cell.selected_value = value.number;
        cell.choices = std::move(choices);
        break;
    case OPTION_KIND::SLIDER:
        cell.kind = OPTION_CELL_KIND::SLIDER;
        cell.selected_value = value.number;
        cell.choices = std::move(choices);
        break;
    case OPTION_KIND::COMMAND:
        // Made by option_row_cells itself; never a control of the form.
        cell.kind = OPTION_CELL_KIND::COMMAND;
        break;
    case OPTION_KIND::DATE:
        cell.kind = OPTION_CELL_KIND::DATE;
        cell.date = value.date;
        break;
    case OPTION_KIND::LABEL: {
        // A label reads its value's choice text when it has choices (the
        // first for a value none has), else the value itself.
        cell.kind = OPTION_CELL_KIND::LABEL;
        const auto found = std::find_if(choices.begin(), choices.end(),
                                        [&](const OPTION_CHOICE& c) { return c.value == value.number; });
        if (!choices.empty())
            cell.text = found != choices.end() ? found->text : choices.front().text;
        else
            cell.text = value.text ? value.text : std::to_string(value.number);
        break;
    }
    }
    return cell;
}

OPTION_CELL option_pictures_cell(std::vector<const IMAGE*> pictures, bool more, const char* caption, int32_t command)
{
    OPTION_CELL cell;
    cell.kind = OPTION_CELL_KIND::PICTURES;
    cell.pictures = std::move(pictures);
    cell.more_pictures = more;
    cell.text = caption ? caption : "";
    cell.command = command;
    return cell;
}

namespace {

// A heading stands across its own cell and the empty ones after it: the grid
// sizes a cell to its column, so the label keeps the span's width whatever
// it is given.
// A label (a note under a field) stands across the empty cells after it in
// the same way, and still asks its own column for its text's width, as it did
// before it spanned; what the span cannot hold ends in "...".
class WM_SPANNING_SCRIPT final : public WM_SCRIPT {
public:
    WM_SPANNING_SCRIPT(const WM_STYLE_SET* style, int16_t span, int32_t last_column, const char* text,
                       bool asks_width = false)
        : WM_SCRIPT(style, 0, 0, int16_t(span - 1), 0, text), last_column(last_column), asks_width(asks_width),
          span(span)
    {
        elide = asks_width;
    }
    void resize(int16_t new_width, int16_t new_height, bool with_children) override
    {
        WM_SCRIPT::resize(std::max(new_width, span), new_height, with_children);
    }
    // Held again once the columns have new widths.
    void set_span(int16_t new_span)
    {
        span = new_span;
        WM_SCRIPT::resize(span, height, true);
    }

    const int32_t last_column;
    const bool asks_width;

private:
    int16_t span;
};

// A slider row's control: the lowest end's name, the slider and the highest
// end's name across its cell, laid out again whenever the grid sizes the
// cell. The slider moves a value the cell holds and hands each new value to
// the page (page_event_callback with the row's code).
class OPTION_SLIDER_CELL final : public WM_SCREEN_OBJECT {
public:
    OPTION_SLIDER_CELL(const OPTION_CELL& cell, int32_t code) : WM_SCREEN_OBJECT(true, nullptr, nullptr, 0)
    {
        const int32_t first = cell.choices.empty() ? 0 : cell.choices.front().value;
        const int32_t last = cell.choices.empty() ? 0 : cell.choices.back().value;
        value = std::clamp(cell.selected_value, std::min(first, last), std::max(first, last));
        lowest = new (std::nothrow) WM_SCRIPT(skin_style(STYLE_GRID_ENTRY), 0, 0, END_WIDTH - 1, 0,
                                              cell.choices.empty() ? "" : cell.choices.front().text.c_str());
        highest = new (std::nothrow) WM_SCRIPT(skin_style(STYLE_GRID_ENTRY), 0, 0, END_WIDTH - 1, 0,
                                               cell.choices.empty() ? "" : cell.choices.back().text.c_str());
        slider = new (std::nothrow) PANEL_SLIDER(&value, first, last, cell.enabled);
        for (WM_SCREEN_OBJECT* part : {static_cast<WM_SCREEN_OBJECT*>(lowest), static_cast<WM_SCREEN_OBJECT*>(slider),
                                       static_cast<WM_SCREEN_OBJECT*>(highest)})
            if (part)
                add_child(part, true);
        if (slider)
            slider->set_change_callback(&page_event_callback, widget_code(code));
    }
    void resize(int16_t new_width, int16_t new_height, bool) override
    {
        WM_SCREEN_OBJECT::resize(new_width, new_height, false);
        lay_out();
    }
    void move_to(int16_t new_x, int16_t new_y) override
    {
        WM_SCREEN_OBJECT::move_to(new_x, new_y);
        lay_out();
    }
    // The ends' names and some room for the slider.
    int32_t wanted_width() const { return 2 * END_WIDTH + LEAST_SLIDER; }

    PANEL_SLIDER* slider = nullptr;

private:
    static constexpr int32_t END_WIDTH = 100;
    static constexpr int32_t LEAST_SLIDER = 60;
    void lay_out()
    {
        const int32_t ends = std::min<int32_t>(END_WIDTH, width * 3 / 10);
        const int16_t h = int16_t(std::max<int32_t>(height, 1));
        if (lowest) {
            lowest->move_to(x, y);
            lowest->resize(int16_t(std::max(ends, 1)), h, true);
        }
        if (slider) {
            slider->move_to(int16_t(x + ends), y);
            slider->resize(int16_t(std::max(width - 2 * ends, 1)), h, true);
        }
        if (highest) {
            highest->move_to(int16_t(x + width - ends), y);
            highest->resize(int16_t(std::max(ends, 1)), h, true);
        }
    }

    int32_t value = 0;
    WM_SCRIPT* lowest = nullptr;
    WM_SCRIPT* highest = nullptr;
};

// A pictures cell: each picture in a slot of its own, "..." after them
// when there are more, and the button, laid out left to right again
// whenever the grid sizes the cell.
class OPTION_PICTURES_CELL final : public WM_SCREEN_OBJECT {
public:
    explicit OPTION_PICTURES_CELL(const OPTION_CELL& cell) : WM_SCREEN_OBJECT(true, nullptr, nullptr, 0)
    {
        for (const IMAGE* picture : cell.pictures) {
            WM_IMAGE* slot = nullptr;
            if (picture && picture->has_pixels() &&
                (slot = new (std::nothrow) WM_IMAGE(0, 0, PICTURE_WIDTH, PICTURE_HEIGHT, nullptr, nullptr, 0, 0))) {
                slot->picture.copy_image(picture);
                slot->picture.scale(PICTURE_WIDTH, PICTURE_HEIGHT, true);
                add_child(slot, true);
            }
            // A picture missing keeps its place empty.
            slots.push_back(slot);
        }
        if (cell.more_pictures && (more = new (std::nothrow) WM_SCRIPT(skin_style(STYLE_GRID_ENTRY), 0, 0,
                                                                       MORE_WIDTH - 1, 0, "...")))
            add_child(more, true);
        button = make_widget<WM_BUTTON>(nullptr, WM_BUTTON_LAYOUT{.caption = cell.text.c_str(),
                                                                  .code = cell.command,
                                                                  .value = cell.command_value,
                                                                  .tool_tip = cell.tool_tip.empty() ? nullptr
                                                                                                    : cell.tool_tip.c_str()});
        if (button) {
            add_child(button, true);
            button_width = std::max<int32_t>(wm_wanted_width(button), 40);
        }
    }
    void resize(int16_t new_width, int16_t new_height, bool) override
    {
        WM_SCREEN_OBJECT::resize(new_width, new_height, false);
        lay_out();
    }
    void move_to(int16_t new_x, int16_t new_y) override
    {
        WM_SCREEN_OBJECT::move_to(new_x, new_y);
        lay_out();
    }
    int32_t wanted_width() const
    {
        return int32_t(slots.size()) * SLOT_WIDTH + (more ? MORE_WIDTH : 0) + GAP + button_width;
    }

private:
    // A flag three to two, in a slot with a gap after it.
    static constexpr int16_t PICTURE_WIDTH = 24;
    static constexpr int16_t PICTURE_HEIGHT = 16;
    static constexpr int32_t SLOT_WIDTH = 28;
    static constexpr int32_t MORE_WIDTH = 20;
    static constexpr int32_t GAP = 6;
    void lay_out()
    {
        const int16_t h = int16_t(std::max<int32_t>(height, 1));
        int32_t left = x;
        for (WM_IMAGE* slot : slots) {
            if (slot)
                slot->move_to(int16_t(left), int16_t(y + std::max(0, (h - PICTURE_HEIGHT) / 2)));
            left += SLOT_WIDTH;
        }
        if (more) {
            more->move_to(int16_t(left), y);
            more->resize(int16_t(MORE_WIDTH), h, true);
            left += MORE_WIDTH;
        }
        if (button) {
            button->move_to(int16_t(left + GAP), y);
            button->resize(int16_t(std::max<int32_t>(1, std::min(button_width, x + width - left - GAP))), h, true);
        }
    }

    std::vector<WM_IMAGE*> slots;
    WM_SCRIPT* more = nullptr;
    WM_BUTTON* button = nullptr;
    int32_t button_width = 0;
};

// Room for the longest day, month name and year of a date.
constexpr int32_t DATE_WIDTH = 230;

// A heading asks nothing of its column, as it stands across columns.
int32_t wanted_width(const WM_SCREEN_OBJECT* object)
{
    if (const auto* spanning = dynamic_cast<const WM_SPANNING_SCRIPT*>(object))
        return spanning->asks_width ? wm_wanted_width(object) : 0;
    if (const auto* pictures = dynamic_cast<const OPTION_PICTURES_CELL*>(object))
        return pictures->wanted_width();
    if (dynamic_cast<const DATE_SELECTOR*>(object))
        return DATE_WIDTH;
    if (const auto* slider = dynamic_cast<const OPTION_SLIDER_CELL*>(object))
        return slider->wanted_width();
    // A check box with its caption stands across the row, like a heading.
    if (const auto* box = dynamic_cast<const WM_CHECK_BOX*>(object); box && box->fixed_size)
        return 0;
    return wm_wanted_width(object);
}

// The last column a cell at the column stands across: a heading or a label
// takes the empty cells after it.
int32_t last_spanned_column(const std::vector<OPTION_CELL>& cells, int32_t column, int32_t columns)
{
    int32_t last = column;
    const OPTION_CELL_KIND kind = cells[size_t(column)].kind;
    if (kind != OPTION_CELL_KIND::HEADING && kind != OPTION_CELL_KIND::LABEL)
        return last;
    while (last + 1 < columns && (last + 1 >= int32_t(cells.size()) || cells[size_t(last + 1)].kind ==
                                                                           OPTION_CELL_KIND::EMPTY))
        ++last;
    return last;
}

}  // namespace

OPTION_GRID::OPTION_GRID(WM_SCREEN_OBJECT* parent, const OPTION_GRID_SETTINGS& settings) : parent(parent), settings(settings) {}

bool OPTION_GRID::begin(int32_t column_count)
{
    if (table || column_count < 1)
        return table != nullptr;
    columns = column_count;
    table = make_widget<WM_GRID>(parent, WM_GRID_LAYOUT{.rect = settings.rect,
                                                       .style = settings.style ? settings.style : STYLE_GRID_DEFAULT_NO_LINES,
                                                       .columns = columns,
                                                       .background = true});
    return table != nullptr;
}

void OPTION_GRID::add_row(const std::vector<OPTION_CELL>& cells)
{
    if (!table)
        return;
    const int32_t row = rows++;
    const GRID_ROW grid_row{row};
    // An empty row still takes its place.
    if (cells.empty())
        table->add_text_cell(0, row, entry_style(), "");
    for (int32_t column = 0; column < int32_t(cells.size()) && column < columns; ++column) {
        const OPTION_CELL& cell = cells[size_t(column)];
        const GRID_COLUMN grid_column{column};
        WM_SCREEN_OBJECT* made_object = nullptr;
        switch (cell.kind) {
        case OPTION_CELL_KIND::EMPTY:
            table->add_text_cell(column, row, entry_style(), "");
            break;
        case OPTION_CELL_KIND::HEADING: {
            const int32_t last = last_spanned_column(cells, column, columns);
            int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0, last_x1 = 0, last_x2 = 0;
            table->get_cell_rect(column, row, &x1, &y1, &x2, &y2);
            table->get_cell_rect(last, row, &last_x1, &y1, &last_x2, &y2);
            put_in_cell(table, grid_column, grid_row,
                        new (std::nothrow) WM_SPANNING_SCRIPT(title_style(),
                                                              int16_t(last_x2 - x1 + 1), last, cell.text.c_str()));
            column = last;  // the spanned cells stay empty
            break;
        }
        case OPTION_CELL_KIND::LABEL: {
            const int32_t last = last_spanned_column(cells, column, columns);
            if (last == column) {
                table->add_text_cell(column, row, entry_style(), cell.text.c_str());
                break;
            }
            int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0, last_x1 = 0, last_x2 = 0;
            table->get_cell_rect(column, row, &x1, &y1, &x2, &y2);
            table->get_cell_rect(last, row, &last_x1, &y1, &last_x2, &y2);
            put_in_cell(table, grid_column, grid_row,
                        new (std::nothrow) WM_SPANNING_SCRIPT(entry_style(), int16_t(last_x2 - x1 + 1), last,
                                                              cell.text.c_str(), true));
            column = last;
            break;
        }
        case OPTION_CELL_KIND::LIST: {
            std::vector<WM_LIST_ITEM> items;
            items.reserve(cell.choices.size());
            for (const OPTION_CHOICE& choice : cell.choices)
                items.push_back(WM_LIST_ITEM{choice.text.c_str(), choice.value});
            auto* box = make_cell_widget<WM_LIST_BOX>(table, grid_column, grid_row,
                                                      WM_LIST_BOX_LAYOUT{.items = items.data(),
                                                                       .item_count = int32_t(items.size()),
                                                                       .selected_value = cell.selected_value,
                                                                       .code = cell.command ? cell.command
                                                                                            : code_of(cell)});
            if (box && box->popup) {
                bool pictured = false;
                for (int32_t i = 0; i < int32_t(cell.choices.size()); ++i)
                    if (const IMAGE* picture = cell.choices[size_t(i)].picture)
                        if (WM_BUTTON* item = box->popup->get_item(i)) {
                            wm_set_entry_line_icon(item, picture);
                            pictured = true;
                        }
                if (pictured)
                    box->show_selected_item();
            }
            if (box && !cell.enabled)
                box->set_enabled(false);
            // A list of a command tells the page; it is no control of the form.
            if (!cell.command)
                made_object = box;
            break;
        }
        case OPTION_CELL_KIND::TEXT: {
            auto* edit = make_cell_widget<WM_TEXT_EDIT>(table, grid_column, grid_row,
                                                        WM_TEXT_EDIT_LAYOUT{.text = cell.text.c_str(),
                                                                          .maximum_length = cell.maximum_length,
                                                                          .code = code_of(cell)});
            if (edit && cell.live)
                edit->report_changes = 1;
            made_object = edit;
            break;
        }
        case OPTION_CELL_KIND::SLIDER: {
            auto* holder = new (std::nothrow) OPTION_SLIDER_CELL(cell, code_of(cell));
            if (!holder) {
                log_failed_widget("OPTION_SLIDER_CELL", "it could not be made");
                break;
            }
            // The slider reports; the holder only lays it out.
            PANEL_SLIDER* slider = holder->slider;
            if (put_in_cell(table, grid_column, grid_row, holder))
                made_object = slider;
            break;
        }
        case OPTION_CELL_KIND::COMMAND: {
            // Reports its command to the page, not a control of the form.
            auto* button = make_cell_widget<WM_BUTTON>(
                table, grid_column, grid_row, WM_BUTTON_LAYOUT{.caption = cell.text.c_str(), .code = cell.command});
            if (button && !cell.enabled)
                button->set_enabled(false);
            break;
        }
        case OPTION_CELL_KIND::DATE: {
            int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
            table->get_cell_rect(column, row, &x1, &y1, &x2, &y2);
            // Reports to the page as the other controls do; the grid reads
            // its date.
            auto* selector = new (std::nothrow)
                DATE_SELECTOR(&page_event_callback, widget_code(code_of(cell)), 0, int16_t(DATE_WIDTH - 1),
                              int16_t(std::max(y2 - y1, 1)), cell.date, cell.first_year, cell.last_year, nullptr);
            if (!selector) {
                log_failed_widget("DATE_SELECTOR", "it could not be made");
                break;
            }
            if (!cell.enabled)
                for (WM_LIST_BOX* list : {selector->day_list, selector->month_list, selector->year_list})
                    if (list)
                        list->set_enabled(false);
            // Its three lists keep the widths they were made with.
            selector->fixed_size = 1;
            made_object = put_in_cell(table, grid_column, grid_row, selector);
            break;
        }
        case OPTION_CELL_KIND::PICTURES:
            put_in_cell(table, grid_column, grid_row, new (std::nothrow) OPTION_PICTURES_CELL(cell));
            break;
        case OPTION_CELL_KIND::CHECK: {
            const WM_CHECK_BOX_LAYOUT check{.caption = cell.text.c_str(), .code = code_of(cell), .checked = cell.checked};
            WM_CHECK_BOX* box = nullptr;
            if (cell.text.empty()) {
                box = make_cell_widget<WM_CHECK_BOX>(table, grid_column, grid_row, check);
            } else if ((box = make_widget<WM_CHECK_BOX>(nullptr, check))) {
                // With its caption it keeps its whole width over the row's
                // empty cells: fixed before the cell would size it.
                box->fixed_size = 1;
                box = static_cast<WM_CHECK_BOX*>(put_in_cell(table, grid_column, grid_row, box));
            }
            // A row not offered here shows its box greyed, never clickable.
            if (box && !cell.enabled)
                box->set_enabled(false);
            made_object = box;
            break;
        }
        }
        if (made_object)
            made.push_back(MADE{made_object, cell.control, cell.kind,
                                cell.kind == OPTION_CELL_KIND::TEXT ? cell.text : std::string(), cell.enter_only});
    }
}

void OPTION_GRID::end()
{
    if (!table || columns < 1)
        return;
    std::vector<int32_t> wanted(static_cast<size_t>(columns), 0);
    for (int32_t row = 0; row < table->row_count; ++row)
        for (int32_t column = 0; column < columns; ++column) {
            const int32_t width = wanted_width(table->get_cell_object(GRID_COLUMN{column}, GRID_ROW{row}));
            wanted[size_t(column)] = std::max(wanted[size_t(column)], width);
        }
    // What a column loses to the grid's spacing and cell gaps, and the room
    // the rows have once a scroll bar may show.
    const WM_STYLE_SET& style = table->style;
    const int32_t per_column = std::max<int32_t>(style.x_spacing, 0) + std::max<int32_t>(style.cell_left_gap, 0) +
                               std::max<int32_t>(style.cell_right_gap, 0) + 1;
    const int32_t room = table->width - std::max<int32_t>(style.border_left_gap, 0) -
                         std::max<int32_t>(style.border_right_gap, 0) - std::max<int32_t>(style.grid_scrollbar_width, 0);
    int32_t total = 0;
    for (int32_t& width : wanted) {
        width += per_column;
        total += width;
    }
    // Room to spare is shared alike; without it each column gives in
    // proportion to what it asked.
    const int32_t spare = std::max(0, room - total) / columns;
    std::vector<int16_t> weights(static_cast<size_t>(columns));
    for (int32_t column = 0; column < columns; ++column)
        weights[size_t(column)] = int16_t(std::clamp(wanted[size_t(column)] + spare, 1, 4000));
    table->reweigh_columns(weights.data());

    for (int32_t row = 0; row < table->row_count; ++row)
        for (int32_t column = 0; column < columns; ++column) {
            auto* heading =
                dynamic_cast<WM_SPANNING_SCRIPT*>(table->get_cell_object(GRID_COLUMN{column}, GRID_ROW{row}));
            if (!heading)
                continue;
            int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0, last_x1 = 0, last_x2 = 0;
            table->get_cell_rect(column, row, &x1, &y1, &x2, &y2);
            table->get_cell_rect(heading->last_column, row, &last_x1, &y1, &last_x2, &y2);
            heading->set_span(int16_t(last_x2 - x1 + 1));
        }
    fit_check_box_captions();
}

// A check box with its caption stands across its row; a caption longer than
// the row ends in "..." at the last column's edge rather than under the
// scroll bar or past the grid. The scroll bar may not be made yet: rows that
// overflow will have one.
void OPTION_GRID::fit_check_box_captions()
{
    const int32_t scroll_bar = table->is_scrollable() ? std::max<int32_t>(table->style.grid_scrollbar_width, 0) : 0;
    int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0, last_x1 = 0, last_x2 = 0;
    for (int32_t row = 0; row < table->row_count; ++row)
        for (int32_t column = 0; column < columns; ++column) {
            auto* box = dynamic_cast<WM_CHECK_BOX*>(table->get_cell_object(GRID_COLUMN{column}, GRID_ROW{row}));
            if (!box || !box->fixed_size || !box->label)
                continue;
            table->get_cell_rect(column, row, &x1, &y1, &x2, &y2);
            table->get_cell_rect(columns - 1, row, &last_x1, &y1, &last_x2, &y2);
            const int32_t room = last_x2 - x1 + 1 - (box->label->x - box->x) - scroll_bar;
            if (room < 1 || box->label->width <= room)
                continue;
            box->label->resize(int16_t(room), box->label->height, false);
            box->label->elide = true;
            box->width = int16_t(box->label->x + box->label->width - box->x);
        }
}

PANEL_SLIDER* option_slider_of(const WM_SCREEN_OBJECT* cell)
{
    const auto* holder = dynamic_cast<const OPTION_SLIDER_CELL*>(cell);
    return holder ? holder->slider : nullptr;
}

const OPTION_ADDRESS* OPTION_GRID::control_of(const WM_SCREEN_OBJECT* object) const
{
    // A slider row's cell stands for its slider.
    if (const PANEL_SLIDER* slider = option_slider_of(object))
        object = slider;
    if (!object)
        return nullptr;
    for (const MADE& entry : made)
        if (entry.object == object)
            return &entry.control;
    return nullptr;
}

std::vector<const WM_SCREEN_OBJECT*> OPTION_GRID::unreported_fields() const
{
    std::vector<const WM_SCREEN_OBJECT*> typed;
    for (const MADE& entry : made)
        if (entry.kind == OPTION_CELL_KIND::TEXT && !entry.enter_only &&
            entry.reported != static_cast<const WM_TEXT_EDIT*>(entry.object)->get_text())
            typed.push_back(entry.object);
    return typed;
}

OPTION_VALUE OPTION_GRID::value_of(const WM_SCREEN_OBJECT* object)
{
    if (const PANEL_SLIDER* slider = option_slider_of(object))
        object = slider;
    OPTION_VALUE value;
    for (MADE& entry : made) {
        if (entry.object != object)
            continue;
        switch (entry.kind) {
        case OPTION_CELL_KIND::LIST:
            value.number = static_cast<const WM_LIST_BOX*>(object)->selected_value;
            break;
        case OPTION_CELL_KIND::CHECK:
            value.number = static_cast<const WM_CHECK_BOX*>(object)->is_checked() ? 1 : 0;
            break;
        case OPTION_CELL_KIND::SLIDER: {
            const auto* slider = static_cast<const PANEL_SLIDER*>(object);
            value.number = slider->target ? *slider->target : 0;
            break;
        }
        case OPTION_CELL_KIND::TEXT:
            value_text = static_cast<const WM_TEXT_EDIT*>(object)->get_text();
            entry.reported = value_text;
            value.text = value_text.c_str();
            value.number = int32_t(option_value_number(value));
            break;
        case OPTION_CELL_KIND::DATE:
            value.date = static_cast<const DATE_SELECTOR*>(object)->date;
            break;
        case OPTION_CELL_KIND::EMPTY:
        case OPTION_CELL_KIND::COMMAND:
        case OPTION_CELL_KIND::HEADING:
        case OPTION_CELL_KIND::LABEL:
        case OPTION_CELL_KIND::PICTURES:
            break;
        }
        break;
    }
    return value;
}

WM_STYLE_SET* OPTION_GRID::entry_style() const
{
    return skin_style(settings.entry_style ? settings.entry_style : STYLE_GRID_ENTRY_LEFT);
}

WM_STYLE_SET* OPTION_GRID::title_style() const
{
    return skin_style(settings.title_style ? settings.title_style : STYLE_GRID_TITLE_LEFT);
}

int32_t OPTION_GRID::code_of(const OPTION_CELL& cell) const
{
    return settings.report_code != 0 ? settings.report_code : cell.control.code;
}
