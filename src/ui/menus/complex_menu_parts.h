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
