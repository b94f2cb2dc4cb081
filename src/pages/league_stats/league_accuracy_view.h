#pragma once
// The simulation accuracy view's figures: each statistic of a season's
// simulated league line beside its difference in percent from the real
// league's line of that year (era_stats.txt), red beyond the statistic's
// tolerance.

#include <cstdint>
#include <string>
#include <vector>

class BATTING_STATS;
class ERA_LINE;
class FIELDING_STATS;

// One cell of a season's row after the year: its text and style name.
struct ACCURACY_CELL {
    std::string text;
    const char* style = nullptr;
};

// The difference of simulated from real in percent, "%.1f" with "+" above
// 0 and "%" after ("+2.3%", "-4.1%", "0.0%"); red beyond +-limit, green
// within it (a difference at the limit is green). "-" in the plain style
// when either value is not known (a zero denominator) or real is 0.
ACCURACY_CELL accuracy_difference(bool simulated_known, double simulated, bool real_known, double real,
                                  double limit);

// The 22 cells of a season: for each of the eleven statistics (AVG, 2B/AB,
// 3B/AB, HR/AB, BB/PA, K/AB, R/G, SB/1B, SB%, FLD%, BABIP) the simulated
// value ("-" for a zero denominator) and its difference from the real line;
// without a real line every difference is "-".
std::vector<ACCURACY_CELL> accuracy_cells(const BATTING_STATS& batting, const FIELDING_STATS& fielding,
                                          const ERA_LINE* real);
