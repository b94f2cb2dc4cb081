// Least version: the game screen's player panels that come with their own
// parts (contract and status, scouting reports,
// statistics, splits, game logs and opponents, streaks, fielding, history).
// Each builds nothing yet: the header, the frame with its tabs, the scout
// menu, the buttons and the bar back to the game come from the player
// view, and each panel fills its builder as it is made.

#include "pages/game/game_page.h"

void GAME_PAGE::create_player_contract_panel(PLAYER&) {}
void GAME_PAGE::create_player_scouting_panel(PLAYER&) {}
void GAME_PAGE::create_player_batting_stats_panel(PLAYER&, bool) {}
void GAME_PAGE::create_player_pitching_stats_panel(PLAYER&, bool) {}
void GAME_PAGE::create_player_batting_splits_panel(PLAYER&) {}
void GAME_PAGE::create_player_pitching_splits_panel(PLAYER&) {}
void GAME_PAGE::create_player_opponents_panel(PLAYER&) {}
void GAME_PAGE::create_player_batting_game_log_panel(PLAYER&) {}
void GAME_PAGE::create_player_pitching_game_log_panel(PLAYER&) {}
void GAME_PAGE::create_player_vs_pitchers_panel(PLAYER&) {}
void GAME_PAGE::create_player_batting_streaks_panel(PLAYER&) {}
void GAME_PAGE::create_player_pitching_streaks_panel(PLAYER&) {}
void GAME_PAGE::create_player_fielding_panel(PLAYER&, bool, bool) {}
void GAME_PAGE::create_player_history_panel(PLAYER&) {}
