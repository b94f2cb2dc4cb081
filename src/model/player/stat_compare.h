#pragma once
// Statistic codes and how lists are ordered by them: 501-538 batting,
// 601-670 pitching, 701-720 fielding. Each code names one field of a
// batting, pitching or fielding line; team rankings, team leader lists and
// the player statistic lists all read the field through these tables.

#include <cstdint>

class BATTING_STATS;
class PITCHING_STATS;
class FIELDING_STATS;
class PLAYER;

bool is_batting_stat_code(int32_t code);
bool is_pitching_stat_code(int32_t code);
bool is_fielding_stat_code(int32_t code);

// The line's field named by the code; false (value untouched) for a code
// the table does not name. Wins above replacement (538, 670) are not part
// of these tables: a team line never holds them.
bool get_batting_stat_value(const BATTING_STATS& line, int32_t code, double* value);
bool get_pitching_stat_value(const PITCHING_STATS& line, int32_t code, double* value);
bool get_fielding_stat_value(const FIELDING_STATS& line, int32_t code, double* value);

// The same tables over a player's line, with his wins above replacement
// (538 batting, 670 pitching) as the line holds them.
bool get_player_line_value(const BATTING_STATS& line, int32_t code, double* value);
bool get_player_line_value(const PITCHING_STATS& line, int32_t code, double* value);

// How a list of a code is ordered: lowest first where a lower value is the
// better one (earned run average, opponents' rates, catcher's ERA). The
// player lists sort by the code's member of the comparator family
// (sort_players_by_stat_code, player_comparators.h); this serves the lists
// of other records ranked by the same codes.
struct STAT_COMPARATOR {
    int32_t code = 0;
    bool lowest_first = false;
};
STAT_COMPARATOR compare_statistic(int32_t code);

// The code's value from the player's aggregate caches; 0 for an unknown code.
double get_player_cached_stat_value(const PLAYER* player, int32_t code);
