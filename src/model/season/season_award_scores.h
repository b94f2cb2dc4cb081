#pragma once
// The score formulas of the season awards and the file name of an award's
// card, apart from the choosers so that each can be checked alone.

#include <cstdint>

class BATTING_STATS;
class FIELDING_STATS;
class KELM_STRING;
class PITCHING_STATS;

// Counts divided by 10 or 3 are whole divisions: the remainder is dropped.
double hitter_award_score(const BATTING_STATS& batting);
double pitcher_award_score(const PITCHING_STATS& pitching);
double rookie_hitter_award_score(const BATTING_STATS& batting);
double rookie_pitcher_award_score(const PITCHING_STATS& pitching);
double defense_award_score(const FIELDING_STATS& fielding);
// The games started a fielder must exceed at the position (1 pitcher) in a
// season of that many games.
int32_t defense_award_games_threshold(int32_t games_per_team, int32_t position);
// The weekly and monthly awards. rbi / 2 and bb / 2 are whole divisions;
// ip x 5 is formed as an integer before the division by 9.
double player_of_week_hitter_score(const BATTING_STATS& batting);
int32_t player_of_week_starter_score(const PITCHING_STATS& pitching);
double pitcher_of_month_score(const PITCHING_STATS& pitching);
double batter_of_month_score(const BATTING_STATS& batting);
double rookie_of_month_hitter_score(const BATTING_STATS& batting);
int32_t rookie_of_month_starter_score(const PITCHING_STATS& pitching);
// The period code of the month before the given month (1..12): December's
// code 17 in January, else the month + 4.
int32_t previous_month_period(int32_t month);
// The award's display name made a file name part: invalid file characters
// (blanks too when asked) become '_', and since the name is the user's text
// control characters, path separators and leading dots are dropped so the
// card stays in its folder.
KELM_STRING award_card_file_part(const char* award_name, bool replace_blanks);
