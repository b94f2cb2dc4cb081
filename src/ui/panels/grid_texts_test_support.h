#pragma once
// Test code: what a grid shows, row by row: each cell's text and the name
// of the style set its label was made in. A label keeps no style name, so
// the name is found by comparing the label's look (font, colours, flags)
// with a label made in each of the grid styles the player tables use; "?"
// when none matches, "-" for a cell with nothing in it (a row ends at its
// last placed cell).

#include <string>
#include <vector>

#include "ui/skin_names.h"
#include "ui/wm/button.h"
#include "ui/wm/grid.h"
#include "ui/wm/script.h"
#include "ui/wm/skin.h"

namespace grid_test {

struct GRID_CELL_TEXT {
    std::string text;
    std::string style;
};

inline bool same_look(const WM_SCRIPT& a, const WM_SCRIPT& b)
{
    return a.text_colour == b.text_colour && a.background_colour == b.background_colour &&
           a.font_id == b.font_id && a.font_x_size == b.font_x_size && a.font_y_size == b.font_y_size &&
           a.label_flags == b.label_flags && a.draw_background == b.draw_background;
}

inline std::string style_name_of(const WM_SCRIPT& label)
{
    static const char* const candidates[] = {
        STYLE_GRID_ENTRY_SMALL,          STYLE_GRID_ENTRY_SMALL_RIGHT,    STYLE_GRID_ENTRY_VERY_LOW_VALUE,
        STYLE_GRID_ENTRY_LOW_VALUE,      STYLE_GRID_ENTRY_MEDIUM_VALUE,   STYLE_GRID_ENTRY_HIGH_VALUE,
        STYLE_GRID_ENTRY_VERY_HIGH_VALUE, STYLE_GRID_ENTRY,               STYLE_GRID_TITLE_BEIGE,
        STYLE_GRID_TITLE_BEIGE_SMALL_RIGHT};
    for (const char* name : candidates) {
        const WM_SCRIPT probe(skin_style(name), 0, 0, 10, 10, "");
        if (same_look(label, probe))
            return name;
    }
    return "?";
}

inline std::vector<std::vector<GRID_CELL_TEXT>> grid_texts(const WM_GRID* grid)
{
    std::vector<std::vector<GRID_CELL_TEXT>> rows;
    for (int32_t r = 0; grid && r < grid->row_count; ++r) {
        std::vector<GRID_CELL_TEXT> cells;
        for (int32_t c = 0; c < grid->rows[r]->cell_count; ++c) {
            const WM_SCREEN_OBJECT* cell = grid->get_cell_object(GRID_COLUMN{c}, GRID_ROW{r});
            if (const auto* button = dynamic_cast<const WM_BUTTON*>(cell))
                cells.push_back({button->get_text(), "button"});
            else if (const auto* label = dynamic_cast<const WM_SCRIPT*>(cell))
                cells.push_back({label->get_text(), style_name_of(*label)});
            else
                cells.push_back({"", "-"});
        }
        // A row lists its cells up to the last one placed.
        while (!cells.empty() && cells.back().style == "-")
            cells.pop_back();
        rows.push_back(cells);
    }
    return rows;
}

// The texts of one row, joined by "|".
inline std::string row_text(const std::vector<GRID_CELL_TEXT>& row)
{
    std::string line;
    for (size_t c = 0; c < row.size(); ++c)
        line += (c > 0 ? "|" : "") + row[c].text;
    return line;
}

}  // namespace grid_test
