// The game screen's fielding tabs: his fielding lines of the season, of
// his career or from real life, at the level the "League Scope" menu
// chose, one row per line and then a total per position.

#include <iterator>
#include <vector>

#include "model/player/fielding_table.h"
#include "model/player/player.h"
#include "pages/game/game_page.h"
#include "pages/game/game_player_stats_panels.h"
#include "pages/player/personal_details.h"
#include "ui/panels/player_selections.h"
#include "ui/panels/rating_grid_styles.h"
#include "ui/panels/stat_split_rows.h"
#include "ui/wm/grid.h"

namespace {

constexpr const char* FIELDING_HEADERS[] = {"Year", "Pos", "Team", "G",   "GS", "IP", "TC",  "PO",  "A",   "E",
                                            "DP",   "PCT", "RF",   "ZR",  "EFF", "PB", "CS", "CS%", "CERA"};
constexpr int16_t FIELDING_WIDTHS[] = {-44, -30, -70, 80, 80, 100, 100, 80, 80, 80,
                                       80,  100, 80,  80, 100, 60, 60,  80,  100};

}  // namespace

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
    WM_GRID* grid = layout.add_grid(19, FIELDING_WIDTHS, FIELDING_HEADERS, 3);
    if (!grid)
        return;
    std::vector<FIELDING_ROW> rows;
    build_fielding_table(player, {.career = career, .real_life = career && real, .level_id = choice.league_level},
                         &rows);
    uint16_t row = 1;
    uint16_t column = 0;
    for (const FIELDING_ROW& r : rows) {
        if (r.kind == FIELDING_ROW_BLANK) {
            add_blank_grid_row(grid, int16_t(row));
            ++row;
            continue;
        }
        add_fielding_stats_row(r.label.empty() ? nullptr : r.label.c_str(), grid, &row, &column, &r.line);
    }
    layout.finish(grid);
}
