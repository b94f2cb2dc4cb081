// The game screen's fielding tabs: his fielding lines of the season, of
// his career or from real life, at the level the "League Scope" menu
// chose, one row per line and then a total per position.

#include <iterator>
#include <vector>

#include "model/player/fielding_table.h"
#include "model/player/player.h"
#include "pages/game/game_page.h"
#include "pages/game/game_player_stats_panels.h"
#include "pages/player/fielding_rows.h"
#include "pages/player/personal_details.h"
#include "ui/panels/player_selections.h"

void GAME_PAGE::create_player_fielding_panel(PLAYER& player, bool career, bool real)
{
    PLAYER_DETAILS_LAYOUT details;
    if (!add_player_personal_details(frame, PLAYER_VIEW_ON_GAME_SCREEN, &player, &details, {game, &picture}))
        return;
    PANEL_SELECTIONS& choice = panel_selections;
    if (choice.view_kind >= 1)
        choice.view_kind = 0;
    STATS_PANEL_LAYOUT layout(frame, details.left_column_width);
    layout.add_fixed_menu("League Scope", this, LEAGUE_SCOPE_ITEMS, int32_t(std::size(LEAGUE_SCOPE_ITEMS)));
    layout.end_menus();
    WM_GRID* grid = add_fielding_grid(&layout);
    if (!grid)
        return;
    std::vector<FIELDING_ROW> rows;
    build_fielding_table(player, {.career = career, .real_life = career && real, .level_id = choice.league_level},
                         &rows);
    write_fielding_rows(grid, rows);
    layout.finish(grid);
}
