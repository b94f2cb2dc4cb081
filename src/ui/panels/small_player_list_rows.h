#pragma once
// Row texts of the small roster lists on the team pages: the statistics
// line of a player's current season, the style of a 20-80 grade and the
// order of a disabled list.

#include <cstdint>
#include <string>
#include <vector>

class BATTING_STATS;
class PITCHING_STATS;
class PLAYER;

// "12-7, 3.45 ERA, 180.1 IP, 1.21 WHIP, 7.8 K/9" (", 31 SV" after the
// record only with saves); the team column's short form stops after the
// innings.
std::string small_list_pitching_line(const PITCHING_STATS& totals, bool team_column);
// ".300/.350/.450, 510 AB, 20 HR, 12 SB"; the short form stops after the
// at-bats.
std::string small_list_batting_line(const BATTING_STATS& totals, bool team_column);
// The player's line of his league's current regular season.
std::string small_list_stats_line(PLAYER* player, bool team_column);

// Orders a disabled list: the team's own players first, then those of its
// affiliates by team id. Answers the index of the first player of another
// team, before whom the list leaves a blank row, or -1 when all are the
// team's own.
int32_t order_disabled_list(std::vector<PLAYER*>* players, int32_t own_team_id);
