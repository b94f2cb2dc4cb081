#pragma once
// A league's whole schedule as an HTML grid: one row per day from the first
// game day to the last, one column per team (by sub-league, division and
// team id), each cell home, away with the opponent, or idle.

#include <cstdint>
#include <string>

// Writes "league_<id>_schedule_grid.html" into the leagues folder, beside
// the league pages that link it, and returns that name; "" and no file for a league id that names no league.
// A page that cannot be written whole is reported in an error box.
std::string write_schedule_grid_page(int32_t league_id);
