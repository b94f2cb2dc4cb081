// The team screen as a drop target: the drag handler asks which of the
// lineup views' cells a player was dropped on and carries the change out
// through the team's operations; the page only answers and rebuilds.

#include "model/team/team.h"
#include "pages/team/team_page.h"
#include "ui/panels/player_list_panel.h"
#include "ui/panels/small_player_list_panel.h"
#include "ui/wm/script.h"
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

// The transactions views' roster panels: a drop on none of them is one
// outside every list, which the drag handler takes as a release.
int32_t TEAM_PAGE::list_panel_count()
{
    return roster_panel_count;
}

int32_t TEAM_PAGE::list_panel_kind(int32_t panel)
{
    if (panel < 0 || panel >= roster_panel_count || !roster_panels[panel])
        return -1;
    const SMALL_PLAYER_LIST_PANEL* shown = roster_panels[panel];
    return shown->settings ? int32_t(clamp_small_list_kind(shown->settings->kind)) : int32_t(SMALL_LIST_ACTIVE);
}

bool TEAM_PAGE::list_panel_hit(int32_t panel, int32_t x, int32_t y)
{
    if (panel < 0 || panel >= roster_panel_count || !roster_panels[panel])
        return false;
    // The panel draws over its background's rectangle.
    const SMALL_PLAYER_LIST_PANEL* panel_shown = roster_panels[panel];
    const WM_SCREEN_OBJECT* shown = panel_shown->background ? static_cast<const WM_SCREEN_OBJECT*>(panel_shown->background)
                                                            : panel_shown;
    return x >= shown->x && x < shown->x + shown->width && y >= shown->y && y < shown->y + shown->height;
}

void TEAM_PAGE::set_strategy_player(int32_t player_id)
{
    strategy_player_id = player_id;
}

int32_t TEAM_PAGE::drop_depth_chart_kind()
{
    return depth_chart_lineup_kind >= 0 && depth_chart_lineup_kind < TEAM_LINEUP_KINDS ? depth_chart_lineup_kind : 0;
}
