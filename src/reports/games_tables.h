#pragma once
// The today's and yesterday's games blocks of a league's home page: the
// league's games of the day grouped by the home team's sub-league, today's
// with the probable starters, yesterday's with the winning and losing
// pitchers and the score linked to the box score.

#include <cstdint>
#include <string>

#include "platform/kelm_string.h"

class PLAYER;

// The shared scratch of the report set's box builders: each empties it and
// leaves its HTML there, so a caller copies it before the next builder runs.
extern KELM_STRING g_report_box_text;

// Build the table of the league's games on the world's date (or the day
// before) into g_report_box_text; it stays empty for no league or no game.
void get_todays_games_table(int32_t league_id);
void get_yesterdays_games_table(int32_t league_id);

// The box-score anchor of a game: its text away runs "-" home runs, its
// link ../box_scores/game_box_<id>.html.
std::string games_table_result_anchor(int32_t game_id, int32_t away_runs, int32_t home_runs);

// "J.Smith (12-7, 3.41 ERA)" from his current-season pitching in the
// league; with the arm, "RHP " before it.
std::string games_table_pitcher_text(PLAYER* pitcher, int32_t league_id, bool with_arm);
