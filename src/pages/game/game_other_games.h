#pragma once
// The parts the out-of-town scores and the network view share with any page
// that lists the day's other games: which games and updates belong to a
// league, the day's games in their order, and the update rows.

#include <cstdint>
#include <string>
#include <vector>

class DATABASE;
class GAME;
class SCHEDULED_GAME;
class WORLD;
class WM_GRID;
class WM_SCREEN_OBJECT;
struct SCORE_UPDATE;

// A game in progress belongs to the league when it is the league's game or
// either club is the league's (a club id naming no club does not count).
bool game_belongs_to_league(const GAME& game, int32_t league_id);
bool score_update_belongs_to_league(const SCORE_UPDATE& update, int32_t league_id);
// The league's games dated the world's day, the latest start first.
void games_of_the_day(WORLD& world, int32_t league_id, std::vector<SCHEDULED_GAME*>* out);
// A finished game of the day gets a final card: played and not deleted.
bool game_finished_for_card(const SCHEDULED_GAME& game);
// How many score updates a list shows in an area of that height.
int32_t score_updates_shown(int32_t area_height);
// The inning ordinal is left out of an update that ends a game.
bool score_update_ends_game(const SCORE_UPDATE& update);

// The two cells of one update in the grid row: the logo of the club it is
// about in column, and the box of abbreviations, scores, inning and text
// box_right pixels wide in column + 1.
void add_score_update_row(WM_GRID* grid, int32_t column, int32_t row, const SCORE_UPDATE& update, int16_t box_right);

// Takes the skin's spacing between and inside the cells out of a grid that
// holds cards and update boxes laid out to the pixel, and sets its row
// height for the rows to come.
void tighten_card_grid(WM_GRID* grid, int16_t row_height);
// A cell object given to the grid; deleted when the grid refuses it (past
// its row limit), so that nothing leaks. Null then.
WM_SCREEN_OBJECT* place_in_grid(WM_GRID* grid, int32_t column, int32_t row, WM_SCREEN_OBJECT* object);
// The same for an object laid out to its own size (a card, an update box):
// the grid places it without resizing it.
WM_SCREEN_OBJECT* place_fixed_in_grid(WM_GRID* grid, int32_t column, int32_t row, WM_SCREEN_OBJECT* object);
// A label of the style over the cell; null when refused.
WM_SCREEN_OBJECT* label_in_grid(WM_GRID* grid, int32_t column, int32_t row, const char* style, const char* text);
