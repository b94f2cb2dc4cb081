#pragma once
// Two league pages of the report set: the season's 25 best single-game
// batting and pitching lines by a game score, and the league's financial
// report (six ranking boxes, the 25 best-paid players and every club's
// financial block).

#include <cstdint>

#include "platform/kelm_string.h"

class BASIC_BATTING_STATS;
class BASIC_PITCHING_STATS;

// Write "league_<id>_top_game_performances.html" and
// "league_<id>_financial_report.html" into the leagues folder and return
// that name, also when nothing was written (an unknown league, a page not
// created); written (may be null) tells.
KELM_STRING make_league_top_game_performances_page(int32_t league_id, bool* written = nullptr);
KELM_STRING make_league_financial_report(int32_t league_id, bool* written = nullptr);

// A batting line with two hits or more scores 5 R + 6 H + 4 HR + 5 RBI +
// 5 BB + 5 (H - AB); a pitching line of five whole innings or more 42 +
// 5 IP + the extra outs + K - 2 HA - 2 R - 2 ER - BB. Lines below the marks
// are not listed (false).
bool batting_game_score(const BASIC_BATTING_STATS& line, int32_t* score);
bool pitching_game_score(const BASIC_PITCHING_STATS& line, int32_t* score);
