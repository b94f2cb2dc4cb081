#pragma once

class BATTING_STATS;
class BASIC_BATTING_STATS;
class PITCHING_STATS;
class BASIC_PITCHING_STATS;

// Adds a play's line to a league total without taking the line's identity:
// the total stays the league's season line.
void add_to_league_total(BATTING_STATS& total, const BASIC_BATTING_STATS& line);
void add_to_league_total(PITCHING_STATS& total, const BASIC_PITCHING_STATS& line);
