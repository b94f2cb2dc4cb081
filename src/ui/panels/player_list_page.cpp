/*
 * Copies what a table currently shows into plain headings and cells and has them written out as a
 * page file. The table is read through its widgets, so the page holds the texts and stars of the
 * visible rows, in the order of the shown columns. Reading is separate from writing, and a null
 * table simply gives an empty page.
 */
#include "ui/panels/player_list_page.h"

#include "platform/folder.h"
#include "platform/kelm_string.h"
#include "reports/player_list_report.h"
#include "ui/panels/star_panel.h"
#include "ui/tables/table.h"
#include "ui/wm/button.h"
#include "ui/wm/script.h"

namespace {

// A widget of another type, or none, gives a default cell, so the row keeps its place for every
// column.
PLAYER_LIST_PAGE_CELL read_cell(const WM_SCREEN_OBJECT* widget)
{
    PLAYER_LIST_PAGE_CELL cell;
    if (const auto* stars = dynamic_cast<const STAR_PANEL*>(widget)) {
        cell.star = true;
        cell.stars = stars->stars;
    } else if (const auto* label = dynamic_cast<const WM_SCRIPT*>(widget)) {
        cell.text = label->get_text();
        cell.right = (label->label_flags & WM_SCRIPT_RIGHT_JUSTIFY) != 0;
    } else if (const auto* button = dynamic_cast<const WM_BUTTON*>(widget)) {
        cell.text = button->get_text();
        cell.right = (button->button_flags & WM_BUTTON_RIGHT_JUSTIFY) != 0;
    }
    return cell;
}

}  // namespace

void read_player_list_table(const TABLE* table, PLAYER_LIST_PAGE_TABLE* out)
{
    out->headings.clear();
    out->rows.clear();
    if (table == nullptr)
        return;
    const TABLE_VIEW& view = table->current_view;
    for (int32_t c = 0; c < view.shown_count(); ++c) {
        const TABLE_VIEW_COLUMN* column = view.get_shown_column(c);
        const char* heading = "";
        if (column) {
            // Falls back from short title to title to tooltip; a null column still adds an empty
            // heading to stay level with the cells.
            heading = !column->short_title.is_empty() ? column->short_title.c_str()
                      : !column->title.is_empty()     ? column->title.c_str()
                                                      : column->tooltip.c_str();
        }
        out->headings.push_back(heading);
    }
    // Starts as an empty range, and a negative first row also yields no rows.
    int32_t first = 0, last = -1;
    table->get_visible_row_range(&first, &last);
    for (int32_t row = first; row <= last && row >= 0; ++row) {
        std::vector<PLAYER_LIST_PAGE_CELL> cells;
        for (int32_t c = 0; c < view.shown_count(); ++c)
            cells.push_back(read_cell(table->get_cell(row, c)));
        out->rows.push_back(std::move(cells));
    }
}

bool make_player_list_from_table(TABLE* table, const char* title, const char* header_text, KELM_STRING* file)
{
    PLAYER_LIST_PAGE_TABLE page;
    read_player_list_table(table, &page);
    FOLDER folder;
    KELM_STRING name;
    if (!write_player_list_page(page, title, header_text, &folder, &name))
        return false;
    // The path is set only after a successful write.
    if (file)
        file->set(folder.get_file_path(name.c_str()));
    return true;
}
