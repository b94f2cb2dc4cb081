// The team screen as a drop target: the drag handler asks which of the
// lineup views' cells a player was dropped on and carries the change out
// through the team's operations; the page only answers and rebuilds.

#include "model/team/team.h"
#include "pages/team/team_page.h"
#include "ui/panels/player_list_panel.h"

bool TEAM_PAGE::drop_cell(const WM_SCREEN_OBJECT* object, DROP_CELL* cell)
{
    const TEAM_DROP_CELL_ENTRY* found = drop_cells.find(object);
    if (!found || !cell)
        return false;
    *cell = found->cell;
    return true;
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
// yet: no drop lands on a list there.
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
