#pragma once
// The ratings view: every rating of one player on one screen, in four
// grids beside the details block (defensive, position, batting and
// pitching ratings with his pitches and, on the player page, the role he
// would have in a chosen league).

#include "pages/player/player_view_host.h"

class PLAYER;

// Builds the four grids into the host's content area.
void add_player_ratings_view(const PLAYER_VIEW_HOST& host, PLAYER& player);
