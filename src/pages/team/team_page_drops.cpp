// The team screen as a drop target: the drag handler asks which of the
// lineup views' cells a player was dropped on and carries the change out
// through the team's operations; the page only answers and rebuilds.

#include "model/team/team.h"
#include "pages/team/team_page.h"
#include "ui/panels/player_list_panel.h"
#include "ui/wm/grid.h"

namespace {

// The grid itself or one of its cells.
bool grid_holds(const WM_GRID* grid, const WM_SCREEN_OBJECT* object)
{
    if (!grid || !object)
        return false;
    if (object == grid)
        return true;
    for (int32_t r = 0; r < grid->row_count; ++r)
        for (int32_t c = 0; c < grid->rows[r]->cell_count; ++c)
            if (grid->get_cell_object(GRID_COLUMN{c}, GRID_ROW{r}) == object)
                return true;
    return false;
}

// The holder itself or any object inside it, however deep.
bool holds(const WM_SCREEN_OBJECT* holder, const WM_SCREEN_OBJECT* object)
{
    if (!holder || !object)
        return false;
    if (holder == object)
        return true;
    for (int32_t i = 0; i < holder->children.count(); ++i)
        if (holds(holder->children.at(i), object))
            return true;
    return false;
}

}  // namespace

bool TEAM_PAGE::drop_cell(const WM_SCREEN_OBJECT* object, DROP_CELL* cell)
{
    if (!object || !cell)
        return false;
    if (const TEAM_DROP_CELL_ENTRY* found = drop_cells.find(object)) {
        *cell = found->cell;
        return true;
    }
    // The player strategy view asks for a player to be dropped on it:
    // anywhere on its holder, the grids inside it included, is the view's
    // player.
    if (tab_item_id == TEAM_TAB_PLAYER_STRATEGY && strategy_drop_area) {
        bool inside = holds(strategy_drop_area, object);
        for (const std::unique_ptr<OPTION_GRID>& grid : strategy_grids)
            inside = inside || (grid && grid_holds(grid->grid(), object));
        if (inside) {
            *cell = DROP_CELL{DROP_CELL_STRATEGY_PLAYER, -1, -1, 0};
            return true;
        }
    }
    return false;
}

void TEAM_PAGE::refresh_after_drop()
{
    player_list_state().keep_list_settings = 1;
    request_refresh();
}

TEAM* TEAM_PAGE::drop_team()
{
    return team;
}

int32_t TEAM_PAGE::drop_view()
{
    return tab_item_id;
}

// The roster views' side-by-side list panels are not built on this page
// yet: no drop lands on a list there. The view that builds them answers
// here, for the drag handler reads a drop on none of them as one outside
// every list (a release).
int32_t TEAM_PAGE::list_panel_count()
{
    return 0;
}

int32_t TEAM_PAGE::list_panel_kind(int32_t)
{
    return -1;
}

bool TEAM_PAGE::list_panel_hit(int32_t, int32_t, int32_t)
{
    return false;
}

void TEAM_PAGE::set_strategy_player(int32_t player_id)
{
    strategy_player_id = player_id;
}

int32_t TEAM_PAGE::drop_depth_chart_kind()
{
    return depth_chart_lineup_kind >= 0 && depth_chart_lineup_kind < TEAM_LINEUP_KINDS ? depth_chart_lineup_kind : 0;
}
