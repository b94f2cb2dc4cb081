#pragma once
// The cells the pitching staff view's two grids share: the pitcher an id
// names, his name button and his innings as the season lines print them.

#include <cstdint>
#include <string>

class PITCHING_STATS;
class PLAYER;
class WM_BUTTON;
class WM_GRID;

// A listed player of the database, or null: an id that names nobody (a
// damaged slot) shows an empty cell.
PLAYER* staff_player(int32_t id);
// A name button: a click opens the player's page, the secondary click his
// action menu, and it is a drag source of the given kind (1 a rotation
// pitcher, 0 one of the bullpen). Null when it could not be placed.
WM_BUTTON* staff_name_button(WM_GRID* grid, int32_t column, int32_t row, const PLAYER& player, int32_t drag_kind);
// A header cell, shortened with "..." where a narrow screen leaves it too
// little room.
void staff_title(WM_GRID* grid, int32_t column, int32_t row, const char* style, const char* text);
// Whole innings, "." and the extra outs: "12.2".
std::string innings_text(const PITCHING_STATS& line);
