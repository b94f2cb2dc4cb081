#pragma once
// The network view's layout and texts (the view is GAME_PAGE::
// create_network_view).

#include <cstdint>
#include <string>

struct DAY_PERFORMER;

// The view 986 pixels wide centred in the body: the card grid from the top
// down to grid_bottom, the two lower boxes lower_height high below it.
struct GAME_NETWORK_GEOMETRY {
    int32_t left = 0;
    int32_t grid_bottom = 0;
    int32_t lower_height = 0;
};
GAME_NETWORK_GEOMETRY game_network_geometry(int32_t width, int32_t height);
// The sub-league whose games the card column at that position shows: the
// user's own sub-league comes first.
int32_t game_network_sub_league_at(int32_t position, int32_t user_sub_league);
// A performer's line: "6.2 IP, 5 H, 2 R, 1 BB, 7 K" or "2-4, 2 2B"; empty
// for a batter without an at-bat or a count.
std::string game_network_performer_text(const DAY_PERFORMER& performer);
