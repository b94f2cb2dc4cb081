#pragma once
// The league and club lists of the dialogs that pair two clubs of any
// leagues (the exhibition game, the simulation module): a league list of
// every league not deleted, and a club list of one league's clubs in name
// order, each led by a "none" item of value 0.

#include <cstdint>

class WM_GRID;
class WM_LIST_BOX;

// The choice lists' callback: the list's selected value and its code.
using TEAM_CHOICE_CALLBACK = int32_t (*)(WM_LIST_BOX* list, void* dialog, int32_t code);

// A list box of the dialog style in the grid's cell, sized to it; null
// when it cannot be made or placed.
WM_LIST_BOX* add_choice_list(WM_GRID* grid, int32_t column, int32_t row, int32_t code,
                             TEAM_CHOICE_CALLBACK callback, void* dialog);

// "No League Selected" (0), then every league of the open world that is not
// deleted, in the world's order, as "name (level)"; the selected id chosen.
void fill_league_list(WM_LIST_BOX* list, int32_t selected_league_id);

// "No Team Selected" (0), then the league's clubs A to Z by city, ties by
// the lower id, as city and nickname, less the club left out; the
// selected id chosen. Only the first item for an id that names no league.
void fill_team_list(WM_LIST_BOX* list, int32_t league_id, int32_t left_out_team_id, int32_t selected_team_id);
