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
// The award's display name made a file name part: invalid file characters
// (blanks too when asked) become '_', and since the name is the user's text
// control characters, path separators and leading dots are dropped so the
// card stays in its folder.
KELM_STRING award_card_file_part(const char* award_name, bool replace_blanks);
