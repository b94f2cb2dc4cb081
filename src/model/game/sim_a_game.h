#pragma once
// Playing one scheduled game without display.

#include <cstdint>

class GAME;
class SCHEDULED_GAME;

// Plays the game in current_database without display, pitch by pitch to
// its last out (a stored game in progress goes on from its game file; one
// that cannot be read is played from the start), finishes it and frees it
// with its options. A game that cannot be set up stays unplayed. Nothing
// for a null, played or deleted game.
void sim_a_game(SCHEDULED_GAME* game);

// A game of the real-time day: set up and started, or resumed from its game
// file with auto_play set. The caller owns the game and its options (the
// game's options member) and deletes both after GAME::finish_game. Null
// when the game cannot be set up.
GAME* start_game_for_real_time_sim(SCHEDULED_GAME* game);

// A copy of a scheduled game, not in the world's list, played without
// display and without reports (no box score, no game log) to its last out,
// finished and freed, keeping its lines at stats_detail (0..3; below 0 its
// league's). False when it cannot be set up.
bool sim_a_game_copy(SCHEDULED_GAME* copy, int32_t stats_detail = -1);

// A game for the game screen, watched (auto_play 0) and managed by the user
// on each side whose club he runs, with the game screen's last choices.
// New: set up, not started (the game screen starts it). Stored: read back
// with its crowd mood. The caller owns the game and its options and deletes
// both. Null when the game cannot be set up or its stored game cannot be
// read (then it is no longer marked in progress).
GAME* start_game_for_human(SCHEDULED_GAME* game);

// The game screen takes the game: its world counts it as running from now
// on (WORLD::is_game_running) until release_screen_game.
void hold_screen_game(GAME* game);

// Frees a game of the game screen with its options, unless the world's
// real-time day holds it among its games in progress (then the world keeps
// it, and a screen that followed it only lets go). Either way the world's
// mark of the screen's game goes. Nothing for null.
void release_screen_game(GAME* game);
