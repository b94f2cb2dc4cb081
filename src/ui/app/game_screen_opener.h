#pragma once
// The game screen is made by the pages library, which ui does not include:
// it registers its opener at start-up. The opener makes the page of area 3
// in the mode and hands it the game (with its options); false when no page
// could be made.

#include <cstdint>

class GAME;

using GAME_SCREEN_OPENER = bool (*)(GAME* game, int32_t mode);
void register_game_screen_opener(GAME_SCREEN_OPENER opener);
GAME_SCREEN_OPENER registered_game_screen_opener();

// The game screen opened on the game; without an opener, or when it fails,
// the game is released (release_screen_game) and false returned.
bool open_game_screen(GAME* game, int32_t mode);
