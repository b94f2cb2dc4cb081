#pragma once
// The cells the team screen's lineup and depth-chart views share: a listed
// player or none, the grids' header and text cells, a player's name button
// (a click opens his page, the secondary click his action menu, a drag moves
// him) and a utility player's "Starts" box.

#include <cstdint>
#include <string>

#include "ui/framework/widget_layouts.h"

class PLAYER;
class TEAM;
class WM_BUTTON;
class WM_GRID;
class WM_LIST_BOX;
class WM_SCREEN_OBJECT;

// A listed player of the database, or null: an id that names nobody (or a
// deleted player) shows an empty cell.
PLAYER* team_view_player(int32_t id);
// A small header cell, shortened with "..." where the column is too narrow.
void team_view_title(WM_GRID* grid, int32_t column, int32_t row, const std::string& text);
WM_SCREEN_OBJECT* team_view_entry(WM_GRID* grid, int32_t column, int32_t row, const char* text);
// The name button in the cell, a drag source with the role; null when it
// could not be made or placed.
WM_BUTTON* team_view_player_button(WM_GRID* grid, int32_t column, int32_t row, const PLAYER& player,
                                   const char* caption, const char* style, int32_t role);
// The "Starts" box of a depth-chart backup in the cell: its code and value
// reach the page; a stored code no item has (a damaged chart) shows the
// first item, "Never". Disabled unless editable.
WM_LIST_BOX* team_view_starts_box(WM_GRID* grid, int32_t column, int32_t row, const WM_LIST_ITEM* items,
                                  int32_t item_count, int32_t stored, int32_t code, int32_t value, bool editable);
// The manager's items of the lineup and depth-chart menus are offered only
// when the team has a manager and the league plays with complete coaching
// staffs.
bool team_view_manager_items_offered(const TEAM& team);
