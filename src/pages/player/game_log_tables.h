#pragma once
// The tables a player's games fill on the player page and on the game
// screen's player view: his batting and pitching game logs (one row per
// game, his line of that game and his season to date after it) and his
// record against each pitcher he faced. Each screen decides which lines
// and which season to date a row shows; the cells are written here alike.

#include <cstdint>

class BASIC_BATTING_STATS;
class BASIC_PITCHING_STATS;
class BATTING_STATS;
class PANEL_FRAME;
class PITCHING_STATS;
class PLAYER;
class SCHEDULED_GAME;
class STATS_PANEL_LAYOUT;
class WM_GRID;

// The game a log line names; null for an id that names no game (out of
// range, an empty or a deleted slot).
const SCHEDULED_GAME* game_log_game(int32_t game_id);

// The log's table with its header row, from the layout's cursor down to the
// frame's foot; null when it cannot be made.
WM_GRID* add_batting_game_log_grid(STATS_PANEL_LAYOUT* layout);
WM_GRID* add_pitching_game_log_grid(STATS_PANEL_LAYOUT* layout);

// One row: date, opponent (a link to his club), result (a link to the box
// score, 600000 + the game's id), then his line of the game and the season
// to date given. The pitcher's game score counts only when he started for
// his side, and his decision reads the season to date's record; the player
// page colours a win green and a loss red, the game screen does not.
void add_batting_game_log_row(WM_GRID* grid, int32_t row, const BASIC_BATTING_STATS& line,
                              const SCHEDULED_GAME& game, const BATTING_STATS& to_date);
void add_pitching_game_log_row(WM_GRID* grid, int32_t row, int32_t player_id, const BASIC_PITCHING_STATS& line,
                               const SCHEDULED_GAME& game, const PITCHING_STATS& to_date, bool coloured_decision);

// The pitchers he faced as a batter beside the details block, by name
// (the list is left in that order); a pitcher who is gone has no row.
void add_batting_vs_pitchers_table(PANEL_FRAME* frame, int32_t left_column_width, PLAYER& player);
