#pragma once
// The today's and yesterday's games blocks of a league's home page: the
// league's games of the day grouped by the home team's sub-league, today's
// with the probable starters, yesterday's with the winning and losing
// pitchers and the score linked to the box score.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/kelm_string.h"

class CALENDAR_DATE;
class PLAYER;
class SCHEDULED_GAME;
class TEAM;

// The shared scratch of the report set's box builders: each empties it and
// leaves its HTML there, so a caller copies it before the next builder runs.
extern KELM_STRING g_report_box_text;

// Build the table of the league's games on the world's date (or the day
// before) into g_report_box_text; it stays empty for no league or no game.
void get_todays_games_table(int32_t league_id);
void get_yesterdays_games_table(int32_t league_id);

// The box-score anchor of a game: its text away runs "-" home runs, its
// link ../box_scores/game_box_<id>.html; the text alone when the box score
// is not written.
std::string games_table_result_anchor(int32_t game_id, int32_t away_runs, int32_t home_runs);

// "J.Smith (12-7, 3.41 ERA)" from his current-season pitching in the
// league; with the arm, "RHP " before it.
std::string games_table_pitcher_text(PLAYER* pitcher, int32_t league_id, bool with_arm);

// One game of a day's table with its two clubs.
struct DAY_GAME {
    SCHEDULED_GAME* game;
    TEAM* away;
    TEAM* home;
};

// The league's games of the day in schedule order, grouped by the home
// club's sub-league (0, any other in group 1); a game whose club is missing
// is left out. Each club's probable-starter look-ahead starts at 0. A
// missing list entry goes to the report function with the message. The
// number of the day's games in the schedule.
int32_t collect_day_games(int32_t league_id, const CALENDAR_DATE& day, std::vector<DAY_GAME> groups[2],
                          std::map<int32_t, int32_t>* look_ahead, void (*report_missing)(const char*),
                          const char* missing);
