// The player page's fielding tabs: his own lines of the season or of his
// career, or his real-life lines as they were or neutralized, at the level
// the "League Scope" menu chose, one row per line and then a total per
// position he played. The same table as the game screen's, without its
// empty row before the totals.

#include <iterator>
#include <vector>

#include "model/player/fielding_table.h"
#include "model/player/player.h"
#include "pages/game/game_player_stats_panels.h"
#include "pages/player/fielding_rows.h"
#include "pages/player/personal_details.h"
#include "pages/player/player_page.h"
#include "ui/panels/player_selections.h"

void PLAYER_PAGE::create_fielding_stats_view(bool career, bool real, bool neutralized)
{
    PLAYER* player = find_shown_player(player_id);
    if (!player || !frame)
        return;
    add_player_page_personal_details(this);
    // The fielding tabs have one table: no view kind of their own.
    PANEL_SELECTIONS& choice = panel_selections;
    if (choice.view_kind >= 1)
        choice.view_kind = 0;
    STATS_PANEL_LAYOUT layout(frame, left_column_width, &PLAYER_PAGE::handle_callback);
    layout.add_fixed_menu("League Scope", this, LEAGUE_SCOPE_ITEMS, int32_t(std::size(LEAGUE_SCOPE_ITEMS)));
    layout.end_menus();
    WM_GRID* grid = add_fielding_grid(&layout);
    if (!grid)
        return;
    std::vector<FIELDING_ROW> rows;
    build_fielding_table(*player,
                         {.career = career,
                          .real_life = career && real,
                          .neutralized = career && real && neutralized,
                          .level_id = choice.league_level,
                          .blank_before_totals = false},
                         &rows);
    write_fielding_rows(grid, rows);
    layout.finish(grid);
}
