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

// The replay screen, made by the pages library too: the opener takes the
// replay (it is the screen's from the call on, also when the screen
// refuses it) and builds the screen on its first entry; false when it could
// not.
class GAME_REPLAY;
using REPLAY_SCREEN_OPENER = bool (*)(GAME_REPLAY* replay);
void register_replay_screen_opener(REPLAY_SCREEN_OPENER opener);
// Without an opener the replay is deleted and false returned.
bool open_replay_screen(GAME_REPLAY* replay);
