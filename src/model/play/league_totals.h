#pragma once

class BASIC_BATTING_STATS;
class BASIC_PITCHING_STATS;
class LEAGUE;

// Adds a play's line to the league's season batting line at index (0 every
// batter, n the batters at position n; nothing where the league keeps no
// such line) or to its season pitching line, without taking the line's
// identity: the total stays the league's season line. Only the counters
// move on every play; the rates follow when the game ends
// (LEAGUE::derive_due_season_rates), as if each add had derived them.
void add_to_league_batting(LEAGUE& league, int index, const BASIC_BATTING_STATS& line);
void add_to_league_pitching(LEAGUE& league, const BASIC_PITCHING_STATS& line);
