#pragma once
// The best performances of a day: every player's line of the day in a
// league (his pitching line for a pitcher, his batting line for anyone
// else) scored by one figure, so the schedule can name the day's best.

#include <cstdint>
#include <string>
#include <vector>

class BATTING_STATS;
class CALENDAR_DATE;
class PITCHING_STATS;
class PLAYER;
class PTRARRAY;

struct DAY_PERFORMANCE {
    PLAYER* player = nullptr;
    double score = 0.0;
    int32_t game_id = 0;  // the game of the line taken last (his first game of the day)
    int32_t team_id = 0;  // the club he played for in it
};

// Whole innings + wins + 0.3 x outs of the partial inning - 1.5 x runs
// - 0.3 x (hits + walks) + 0.3 x strikeouts; a pitcher who gave no hit over
// five or more whole innings has his whole innings counted twice.
double pitching_performance_score(const PITCHING_STATS& line);
// 0.7 x hits - 0.2 x outs at bat + 0.5 x (walks + runs) + runs batted in
// + 0.7 x home runs.
double batting_performance_score(const BATTING_STATS& line);

// Fills the player's day line into his totals (pitching for a pitcher,
// batting for anyone else) from his game-log lines of the league dated
// that day, newest first, and scores it. False, with the totals empty and
// the score 0, when he played no game of the league that day.
bool calc_day_performance(PLAYER* player, int32_t league_id, const CALENDAR_DATE& date, DAY_PERFORMANCE* out);

// The players of the list who played that day, best score first. Each
// player's totals are left holding his day line.
void find_day_performances(const PTRARRAY& players, int32_t league_id, const CALENDAR_DATE& date,
                           std::vector<DAY_PERFORMANCE>* out);

// "2 for 4, 2B, 3 RBI" (hits, at bats, then the doubles, triples, home
// runs, runs batted in, runs and walks above 0) or "6.2 IP, 5 H, 2 ER, 1 BB,
// 7 K, W", from the day line in his totals.
std::string day_performance_line_text(const PLAYER& player);
// "5-3 win versus <club>" or "3-5 loss versus <club>", his club's runs
// first on a win; empty when the game is unknown.
std::string day_performance_result_text(const DAY_PERFORMANCE& performance);
