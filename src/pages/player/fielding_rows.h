#pragma once
// The fielding table of the player page and of the game screen's player
// view: year, position and club, then the counts and rates of each line,
// the catcher's four columns left blank for the other positions, and the
// totals per position under the lines.

#include <vector>

#include "model/player/fielding_table.h"

class STATS_PANEL_LAYOUT;
class WM_GRID;

// The table with its header row from the layout's cursor down to the
// frame's foot; null when it cannot be made.
WM_GRID* add_fielding_grid(STATS_PANEL_LAYOUT* layout);

// The rows from row 1 on, each as the model's table gives it.
void write_fielding_rows(WM_GRID* grid, const std::vector<FIELDING_ROW>& rows);
