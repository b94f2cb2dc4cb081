// The settings rows as grid cells: headings and labels as text cells,
// controls as widgets over their cells, each remembered with its control id.

#include "pages/league_settings/wm_settings_grid.h"

#include <algorithm>
#include <cstdlib>
#include <new>

#include "pages/league_settings/league_settings_editor.h"
#include "platform/image.h"
#include "ui/framework/widget_specs.h"
#include "ui/wm/floating_menu.h"
#include "ui/wm/grid.h"
#include "ui/wm/grid_fit.h"
#include "ui/wm/script.h"
#include "ui/wm/text_edit.h"

namespace {

// A heading stands across its own cell and the empty ones after it: the grid
// sizes a cell to its column, so the label keeps the span's width whatever
// it is given.
class WM_SPANNING_SCRIPT final : public WM_SCRIPT {
public:
    WM_SPANNING_SCRIPT(const WM_STYLE_SET* style, int16_t span, int32_t last_column, const char* text)
        : WM_SCRIPT(style, 0, 0, int16_t(span - 1), 0, text), last_column(last_column), span(span)
    {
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

private:
    int16_t span;
};

// A heading asks nothing of its column, as it stands across columns.
int32_t wanted_width(const WM_SCREEN_OBJECT* object)
{
    return dynamic_cast<const WM_SPANNING_SCRIPT*>(object) ? 0 : wm_wanted_width(object);
}

// The last column a cell at the column stands across: a heading takes the
// empty cells after it.
int32_t last_spanned_column(const std::vector<SETTINGS_CELL>& cells, int32_t column, int32_t columns)
{
    int32_t last = column;
    if (cells[size_t(column)].kind != SETTINGS_CELL_KIND::HEADING)
        return last;
    while (last + 1 < columns && (last + 1 >= int32_t(cells.size()) || cells[size_t(last + 1)].kind ==
                                                                           SETTINGS_CELL_KIND::EMPTY))
        ++last;
    return last;
}

}  // namespace

WM_SETTINGS_GRID::WM_SETTINGS_GRID(WM_SCREEN_OBJECT* parent, WM_RECT rect) : parent(parent), rect(rect) {}

bool WM_SETTINGS_GRID::begin(int32_t column_count)
{
    if (table || column_count < 1)
        return table != nullptr;
    columns = column_count;
    table = make_widget<WM_GRID>(parent, WM_GRID_SPEC{.rect = rect,
                                                       .style = STYLE_GRID_DEFAULT_NO_LINES,
                                                       .columns = columns,
                                                       .background = true});
    return table != nullptr;
}

void WM_SETTINGS_GRID::add_row(const std::vector<SETTINGS_CELL>& cells)
{
    if (!table)
        return;
    const int32_t row = rows++;
    const GRID_ROW grid_row{row};
    // An empty row still takes its place.
    if (cells.empty())
        table->add_text_cell(0, row, skin_style(STYLE_GRID_ENTRY_LEFT), "");
    for (int32_t column = 0; column < int32_t(cells.size()) && column < columns; ++column) {
        const SETTINGS_CELL& cell = cells[size_t(column)];
        const GRID_COLUMN grid_column{column};
        WM_SCREEN_OBJECT* made_object = nullptr;
        switch (cell.kind) {
        case SETTINGS_CELL_KIND::EMPTY:
            table->add_text_cell(column, row, skin_style(STYLE_GRID_ENTRY_LEFT), "");
            break;
        case SETTINGS_CELL_KIND::HEADING: {
            const int32_t last = last_spanned_column(cells, column, columns);
            int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0, last_x1 = 0, last_x2 = 0;
            table->get_cell_rect(column, row, &x1, &y1, &x2, &y2);
            table->get_cell_rect(last, row, &last_x1, &y1, &last_x2, &y2);
            put_in_cell(table, grid_column, grid_row,
                        new (std::nothrow) WM_SPANNING_SCRIPT(skin_style(STYLE_GRID_TITLE_LEFT),
                                                              int16_t(last_x2 - x1 + 1), last, cell.text.c_str()));
            column = last;  // the spanned cells stay empty
            break;
        }
        case SETTINGS_CELL_KIND::LABEL:
            table->add_text_cell(column, row, skin_style(STYLE_GRID_ENTRY_LEFT), cell.text.c_str());
            break;
        case SETTINGS_CELL_KIND::DROP_DOWN: {
            std::vector<WM_LIST_ITEM> items;
            items.reserve(cell.choices.size());
            for (const SETTINGS_CHOICE& choice : cell.choices)
                items.push_back(WM_LIST_ITEM{choice.text.c_str(), choice.value});
            auto* box = make_cell_widget<WM_LIST_BOX>(table, grid_column, grid_row,
                                                      WM_LIST_BOX_SPEC{.items = items.data(),
                                                                       .item_count = int32_t(items.size()),
                                                                       .selected_value = cell.selected_value,
                                                                       .code = LEAGUE_SETTINGS_CODE_CHANGE});
            if (box && box->popup) {
                bool pictured = false;
                for (int32_t i = 0; i < int32_t(cell.choices.size()); ++i)
                    if (const IMAGE* picture = cell.choices[size_t(i)].picture)
                        if (WM_BUTTON* item = box->popup->get_item(i)) {
                            item->set_image(picture);
                            pictured = true;
                        }
                if (pictured)
                    box->show_selected_item();
            }
            if (box && !cell.enabled)
                box->set_enabled(false);
            made_object = box;
            break;
        }
        case SETTINGS_CELL_KIND::TEXT:
            made_object = make_cell_widget<WM_TEXT_EDIT>(table, grid_column, grid_row,
                                                         WM_TEXT_EDIT_SPEC{.text = cell.text.c_str(),
                                                                           .maximum_length = cell.maximum_length,
                                                                           .code = LEAGUE_SETTINGS_CODE_CHANGE});
            break;
        case SETTINGS_CELL_KIND::CHECK: {
            auto* box = make_cell_widget<WM_CHECK_BOX>(
                table, grid_column, grid_row,
                WM_CHECK_BOX_SPEC{.code = LEAGUE_SETTINGS_CODE_CHANGE, .checked = cell.checked});
            made_object = box;
            break;
        }
        }
        if (made_object)
            made.push_back(MADE{made_object, cell.control, cell.kind});
    }
}

void WM_SETTINGS_GRID::end()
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
}

const SETTINGS_CONTROL_ID* WM_SETTINGS_GRID::control_of(const WM_SCREEN_OBJECT* object) const
{
    if (!object)
        return nullptr;
    for (const MADE& entry : made)
        if (entry.object == object)
            return &entry.control;
    return nullptr;
}

SETTINGS_VALUE WM_SETTINGS_GRID::value_of(const WM_SCREEN_OBJECT* object)
{
    SETTINGS_VALUE value;
    for (const MADE& entry : made) {
        if (entry.object != object)
            continue;
        switch (entry.kind) {
        case SETTINGS_CELL_KIND::DROP_DOWN:
            value.number = static_cast<const WM_LIST_BOX*>(object)->selected_value;
            break;
        case SETTINGS_CELL_KIND::CHECK:
            value.number = static_cast<const WM_CHECK_BOX*>(object)->is_checked() ? 1 : 0;
            break;
        case SETTINGS_CELL_KIND::TEXT:
            value_text = static_cast<const WM_TEXT_EDIT*>(object)->get_text();
            value.text = value_text.c_str();
            value.number = std::atoi(value.text);
            break;
        case SETTINGS_CELL_KIND::EMPTY:
        case SETTINGS_CELL_KIND::HEADING:
        case SETTINGS_CELL_KIND::LABEL:
            break;
        }
        break;
    }
    return value;
}

bool route_league_setting(LEAGUE_SETTINGS_HOST* host, SETTINGS_PAGE page, WM_SETTINGS_GRID* grid,
                          const WM_SCREEN_OBJECT* object)
{
    const SETTINGS_CONTROL_ID* control = grid ? grid->control_of(object) : nullptr;
    if (!control)
        return write_league_setting(host, page, nullptr, SETTINGS_VALUE{});
    // Copied: a rebuild the change asks for comes on the next frame, but
    // the grid's list is not to be trusted across the write.
    const SETTINGS_CONTROL_ID id = *control;
    return write_league_setting(host, page, &id, grid->value_of(object));
}
