#pragma once
// Playing one scheduled game without display.

class SCHEDULED_GAME;

// Plays the game in current_database: draws a result (no ties), marks the
// game played, records a GAME_RESULT for both teams, updates the
// regular-season standings lines (a regular-season game only) and, for a
// playoff game, the series of the two teams. Nothing for a null, played or
// deleted game.
void sim_a_game(SCHEDULED_GAME* game);
