#pragma once
// The scouting reports view: the agency's and the user's scouting
// director's current reports and the past ones, a row each with the three
// skills of the player's role and the overall grades, and below them the
// full text of one report. The player page, the game screen and the
// contract page each build it after their own details column; the host's
// kind decides the few points in which they differ.

#include "pages/player/player_view_host.h"

class PLAYER;

// Builds the view into the host's content area, right of its left
// column. Applies every report it shows to the player's displayed ratings
// (the host reloads its chosen scout's view on its next build).
void add_player_scouting_view(const PLAYER_VIEW_HOST& host, PLAYER& player);
