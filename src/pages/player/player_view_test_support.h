#pragma once
// What the player views' tests read off the screen: every grid a page's
// frame holds, in the order added, and each row as its cells' texts.

#include <string>
#include <vector>

#include "model/player/player.h"
#include "ui/panels/rating_panel.h"
#include "ui/panels/star_panel.h"
#include "ui/wm/button.h"
#include "ui/wm/grid.h"
#include "ui/wm/menu.h"
#include "ui/wm/script.h"

namespace player_view_test {

inline void find_grids(const WM_SCREEN_OBJECT* holder, std::vector<const WM_GRID*>* grids)
{
    for (int32_t i = 0; holder && i < holder->children.count(); ++i) {
        const WM_SCREEN_OBJECT* child = holder->children.at(i);
        if (auto* g = dynamic_cast<const WM_GRID*>(child))
            grids->push_back(g);
        else
            find_grids(child, grids);
    }
}

// A cell as text: a label's or button's text, a rating panel as "#value"
// or "#value/potential" with "@scale", a list box as "[list]", stars as
// "*stars".
inline std::string cell_text(const WM_SCREEN_OBJECT* cell)
{
    if (const auto* panel = dynamic_cast<const RATING_PANEL*>(cell)) {
        std::string text = "#" + std::to_string(panel->value);
        if (panel->potential > 0)
            text += "/" + std::to_string(panel->potential);
        return text + "@" + std::to_string(panel->scale);
    }
    if (const auto* stars = dynamic_cast<const STAR_PANEL*>(cell))
        return "*" + std::to_string(stars->stars);
    if (dynamic_cast<const WM_LIST_BOX*>(cell))
        return "[list]";
    if (const auto* button = dynamic_cast<const WM_BUTTON*>(cell))
        return button->get_text();
    if (const auto* label = dynamic_cast<const WM_SCRIPT*>(cell))
        return label->get_text();
    return "";
}

// Each row's cells joined by "|".
inline std::vector<std::string> grid_rows(const WM_GRID* grid)
{
    std::vector<std::string> rows;
    for (int32_t r = 0; grid && r < grid->row_count; ++r) {
        std::string row;
        for (int32_t c = 0; c < grid->rows[r]->cell_count; ++c)
            row += (c ? "|" : "") + cell_text(grid->get_cell_object(GRID_COLUMN{c}, GRID_ROW{r}));
        rows.push_back(row);
    }
    return rows;
}

// The grid whose first row begins with the title.
inline const WM_GRID* grid_titled(const WM_SCREEN_OBJECT* holder, const std::string& title)
{
    std::vector<const WM_GRID*> grids;
    find_grids(holder, &grids);
    for (const WM_GRID* g : grids) {
        const std::vector<std::string> rows = grid_rows(g);
        if (!rows.empty() && rows[0].compare(0, title.size(), title) == 0)
            return g;
    }
    return nullptr;
}

// The listed rating groups a test sets: the page puts what the scouts
// report in their place while it builds, so a test keeps them aside.
struct LISTED {
    FIELDING_RATINGS fielding;
    BATTING_RATINGS batting, batting_talent, batting_vsl, batting_vsr;
    PITCHING_RATINGS pitching, pitching_talent;
    PITCH_RATINGS pitches, pitches_talent;
};
inline LISTED listed_of(const PLAYER& p)
{
    return {p.fielding_ratings,        p.batting_ratings_overall,  p.batting_ratings_talent,
            p.batting_ratings_vsl,     p.batting_ratings_vsr,      p.pitching_ratings_overall,
            p.pitching_ratings_talent, p.pitching_ratings_pitches, p.pitching_ratings_pitches_talent};
}
inline void put_listed(const LISTED& l, PLAYER* p)
{
    p->fielding_ratings = l.fielding;
    p->batting_ratings_overall = l.batting;
    p->batting_ratings_talent = l.batting_talent;
    p->batting_ratings_vsl = l.batting_vsl;
    p->batting_ratings_vsr = l.batting_vsr;
    p->pitching_ratings_overall = l.pitching;
    p->pitching_ratings_talent = l.pitching_talent;
    p->pitching_ratings_pitches = l.pitches;
    p->pitching_ratings_pitches_talent = l.pitches_talent;
}

}  // namespace player_view_test
