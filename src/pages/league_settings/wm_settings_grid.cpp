// The settings rows as grid cells: headings and labels as text cells,
// controls as widgets over their cells, each remembered with its control id.

#include "pages/league_settings/wm_settings_grid.h"

#include <cstdlib>

#include "pages/league_settings/league_settings_editor.h"
#include "ui/framework/widget_specs.h"
#include "ui/wm/grid.h"

WM_SETTINGS_GRID::WM_SETTINGS_GRID(WM_SCREEN_OBJECT* parent, WM_RECT rect) : parent(parent), rect(rect) {}

bool WM_SETTINGS_GRID::begin(int32_t column_count)
{
    if (table || column_count < 1)
        return table != nullptr;
    columns = column_count;
    table = make_widget<WM_GRID>(parent, WM_GRID_SPEC{.rect = rect,
                                                       .style = STYLE_GRID_DEFAULT_NO_LINES,
                                                       .columns = columns,
                                                       .background = false});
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
        case SETTINGS_CELL_KIND::HEADING:
            table->add_text_cell(column, row, skin_style(STYLE_GRID_TITLE_LEFT), cell.text.c_str());
            break;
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
