#pragma once
// The HTML box score of one finished game: the scoreboard, the recap, both
// teams' batting and pitching tables with their running notes, and the game
// notes, written from the basic templates in one pass while the game's
// lists, counters and the players' per-game lines are still in place. The
// application registers write_box_score_page as the game's box-score
// writer.

#include <cstdint>
#include <string>

class GAME;
class PLAYER;
class SCHEDULED_GAME;

// Writes the page as the file name into the box-scores folder of the
// current database. False, logged under "write_boxscores", for a missing
// game or name, a game without league, a game whose innings exceed its
// line score, and when the file cannot be written whole.
bool write_box_score_page(GAME* game, const char* file_name);

// The text of one inning cell of the scoreboard (side 0 the visitors, 1 the
// home team; inning from 1): the runs, or "X" in the home team's last inning
// when it scored nothing there and leads (it did not bat).
std::string box_score_inning_cell(const SCHEDULED_GAME& game, int32_t side, int32_t inning);

// The pitcher's result of the game: "W (w-l)", "L (w-l)", "SV (n)" or, with
// a hold in his game line, "H (n)", each from his season cache, then "BS (n)"
// appended after a blown save; empty for none of these.
std::string box_score_pitcher_result(const GAME& game, const PLAYER& pitcher);

// The name in the box-score form: initial, ". ", last name.
std::string box_score_name(const PLAYER* player);
