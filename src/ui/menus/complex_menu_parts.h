#pragma once
// What the menu builders share beside the popup's building blocks: the
// terms their conditions use.

#include <cstdint>
#include <string>

class IMAGE;
class SCHEDULED_GAME;

struct MENU_TERMS {
    bool loaded = false;        // a game is loaded
    bool online = false;        // the world's online-league mode
    bool commissioner = false;  // the active manager has commissioner rights
};
MENU_TERMS menu_terms();

// The skin picture of that name; null when it is missing or empty.
const IMAGE* menu_skin_image(const char* name);

// The text upper-cased (ASCII letters).
std::string upper_text(const char* text);

// The team's next game: of the world's games neither played nor deleted
// with both teams set in which the team plays, the earliest by date; null
// without a world or such a game.
SCHEDULED_GAME* find_next_manager_game(int32_t team_id);

// The play menu's height for a screen S pixels high, rows of R pixels and n
// rows: R (n - 3) + 20 F + 80 when the screen less 120 holds R (n - 3) + 80;
// else S - 120, and *grid_height becomes S - 200 (the grid scrolls). Without
// the limit *grid_height is -1: the grid fills the popup.
int32_t play_menu_height(int32_t S, int32_t R, int32_t n, int32_t F, int32_t* grid_height);
