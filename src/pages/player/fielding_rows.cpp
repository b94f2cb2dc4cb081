/*
 * Creates the fielding table through the panel layout and fills it from rows already prepared by
 * the model, choosing for each one between a blank spacer and a line of statistics.
 */
#include "pages/player/fielding_rows.h"

#include "pages/game/game_player_stats_panels.h"
#include "ui/panels/rating_grid_styles.h"
#include "ui/panels/stat_split_rows.h"
#include "ui/wm/grid.h"

namespace {

constexpr const char* FIELDING_HEADERS[] = {"Year", "Pos", "Team", "G",   "GS", "IP", "TC",  "PO",  "A",   "E",
                                            "DP",   "PCT", "RF",   "ZR",  "EFF", "PB", "CS", "CS%", "CERA"};
constexpr int16_t FIELDING_WIDTHS[] = {-44, -30, -70, 80, 80, 100, 100, 80, 80, 80,
                                       80,  100, 80,  80, 100, 60, 60,  80,  100};
// Must equal the number of entries in both arrays above, which are read by position.
constexpr int16_t FIELDING_COLUMNS = 19;
constexpr int16_t FIELDING_LEFT_HEADERS = 3;  // year, position, club

}  // namespace

WM_GRID* add_fielding_grid(STATS_PANEL_LAYOUT* layout)
{
    return layout->add_grid(FIELDING_COLUMNS, FIELDING_WIDTHS, FIELDING_HEADERS, FIELDING_LEFT_HEADERS);
}

void write_fielding_rows(WM_GRID* grid, const std::vector<FIELDING_ROW>& rows)
{
    // Both counters are passed by address. This loop advances the row only for blanks and relies
    // on the statistics writer to move it on otherwise. An empty label is passed as null.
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
}
