#pragma once
// The band of three rating grids at the top right of the profile view: his
// fielding (personality, defensive group, positions), his basic batting or
// pitching ratings with the pitches, and his other ratings (grades, running
// or the pitcher's extras, and on the player page his suggested role).

#include <cstdint>

#include "pages/player/player_view_host.h"

class PANEL_FRAME;
class PLAYER;
class WM_GRID;
class WM_SCRIPT;

// The league the grades are taken in and the one the potential is graded
// against: the active manager's league and its parent (the league itself
// without one); 0 for a league that cannot be found.
struct GRADE_LEAGUES {
    int32_t overall = 0;
    int32_t potential = 0;
};
GRADE_LEAGUES grade_leagues_of(int32_t league_id);

// Builds the three grids beside the details block of the host.
void add_profile_ratings_band(const PLAYER_VIEW_HOST& host, PLAYER& player);

// Writes the suggested role of a pitcher for the league (0 his own) into
// the label; nothing without a label.
void fill_suggested_role_label(WM_SCRIPT* label, const PLAYER& player, int32_t league_id, bool indented);

// The league choice of the suggested role (command 513) in a grid cell:
// the first entry (value 0, his own league) and every league not deleted,
// the host's league chosen.
void add_role_league_box(WM_GRID* grid, int32_t column, int32_t row, int32_t league_id, const char* first);

// The profile's statistics grid under the band: his recent games (or
// splits), this season and the past ones, from the left column's edge to
// the content area's right and bottom.
void add_profile_statistics_grid(PANEL_FRAME* frame, int32_t left_column_width, int32_t lower_band_top,
                                 PLAYER* player);
