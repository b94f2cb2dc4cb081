#pragma once
// The 480 x 170 score cards of the day's other games: a live card for a game
// the real-time day is playing (inning, count, runners, batter, pitcher and
// the last play) and a final card for a finished one (pitchers of record and
// home runs). Any page may place them in its grid; the caller owns the card.
// A card is a snapshot: nothing in it follows the game afterwards.

#include <cstdint>
#include <string>

class BASIC_BATTING_STATS;
class GAME;
class PLAYER;
class SCHEDULED_GAME;
class WM_SCREEN_OBJECT;
class WM_SCRIPT;
struct WM_RECT;

constexpr int16_t SCORE_CARD_WIDTH = 480;
constexpr int16_t SCORE_CARD_HEIGHT = 170;

// The bevel around a cell of a line score, corners inclusive: four rules
// one pixel wide added to the parent, top and left in the dark style, bottom
// and right in the light one.
void draw_cell_frame(WM_SCREEN_OBJECT* parent, int16_t x1, int16_t y1, int16_t x2, int16_t y2);

// The cards; league_id names the league whose records the pitchers' lines
// show. Null without a scheduled game.
WM_SCRIPT* create_live_score_card(GAME* game, int32_t league_id);
WM_SCRIPT* create_final_score_card(SCHEDULED_GAME* game, int32_t league_id);

// The texts of a live card: a line score cell (side 0 visitors) of a game
// in progress, and the batter's line "Batting: Name - SS (1-3,  BB)".
std::string live_card_cell_text(const GAME& game, int32_t side, int32_t inning);
std::string live_card_batting_text(const PLAYER& batter);
// A batting line's counts: hits "-" at-bats after an at-bat, then for each
// count above 0 ", ", the count and a blank when above 1, and the label with
// its own leading blank (" 2B", " 3B", " HR", " RBI", with walks " BB").
std::string game_batting_counts_text(const BASIC_BATTING_STATS& line, bool with_walks);
std::string live_card_pitching_text(const PLAYER& pitcher);
// A club's starter before the first pitch: "ABR: RHP J. Smith (5-3, 3.21)",
// his record left out until he has pitched in the league this season.
std::string live_card_starter_text(const GAME& game, int32_t side, int32_t league_id);
// The count cells, balls, strikes and outs (3 between halves).
void live_card_count(const GAME& game, int32_t out[3]);
// A final card's cell: the runs, "X" for the home side's unneeded last half.
std::string final_card_cell_text(const SCHEDULED_GAME& game, int32_t side, int32_t inning);
