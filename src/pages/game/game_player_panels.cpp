// Least version: the game screen's player panels that come with their own
// parts (contract and status, scouting reports,
// history).
// Each builds nothing yet: the header, the frame with its tabs, the scout
// menu, the buttons and the bar back to the game come from the player
// view, and each panel fills its builder as it is made.

#include "pages/game/game_page.h"

void GAME_PAGE::create_player_contract_panel(PLAYER&) {}
void GAME_PAGE::create_player_scouting_panel(PLAYER&) {}
void GAME_PAGE::create_player_history_panel(PLAYER&) {}
