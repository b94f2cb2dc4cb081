#pragma once
// One statistics line as one grid row, in the columns every player table
// shares (the game screen's panels, the player page's statistics, splits
// and profile views). The caller has summed the line and derived its rates;
// a builder only writes text, never changes the line, and writes no
// headers (row 0 is the caller's).
//
// Each builder fills the row *row from column *column on, one cell per
// column, then sets *column to 0 and moves *row on by one. Labels, splits
// and teams are in "GRID_ENTRY_SMALL", every value in
// "GRID_ENTRY_SMALL_RIGHT". A cell beyond the grid's column count is
// refused by the grid and dropped here: callers rely on that to leave out a
// trailing column.
//
// The first cell is the label when one is given, else the split: "Season",
// "vs. Left", "vs. Right" (other splits "" in the basic batting row and "-"
// in the others), after the year and a blank when the line has a year.
// With the team flag a team cell follows: the team's abbreviation of the
// line's year, with " (AAA)" and the like below the major league (" (All)"
// for level 0); "-" without a team but with a level; and where that gives
// "-" the line's own text.

#include <cstdint>

class BATTING_STATS;
class FIELDING_STATS;
class PITCHING_STATS;
class WM_GRID;

// G (blank at 0), AB, R, H, 2B, 3B, HR, RBI, BB, K, SB, CS, AVG, OBP, SLG,
// OPS, OPS+ and, with war_flag, WAR ("-" at exactly 0).
void add_batting_stats_row(const char* label, WM_GRID* grid, uint16_t* row, uint16_t* column,
                           const BATTING_STATS* line, uint8_t team_flag, uint8_t war_flag);
// GS (blank at 0), SF, SH, HBP, IBB, GDP, TPA, PIT, TB, XBH, SBP, wOBA, ISO,
// RC/27, VORP, WAR.
void add_expanded_batting_stats_row(const char* label, WM_GRID* grid, uint16_t* row, uint16_t* column,
                                    const BATTING_STATS* line, uint8_t team_flag);
// W, L, SV, ERA, G, GS, IP, HA, ER, HR, BB, K, WHIP, BABIP, ERA+, WAR.
void add_pitching_stats_row(const char* label, WM_GRID* grid, uint16_t* row, uint16_t* column,
                            const PITCHING_STATS* line, uint8_t team_flag);
// The opponents' batting: BF, AB, R, H, 2B, 3B, HR, BB, HP, K, SB, CS, AVG,
// OBP, SLG, OPS.
void add_opponent_batting_stats_row(const char* label, WM_GRID* grid, uint16_t* row, uint16_t* column,
                                    const PITCHING_STATS* line, uint8_t team_flag);
// G, GS, QS, QS%, CG, CG%, SHO, RA, GF, HLD, SVO, SV, BS, SV%, W%, RS/G.
void add_expanded_pitching_stats_row(const char* label, WM_GRID* grid, uint16_t* row, uint16_t* column,
                                     const PITCHING_STATS* line, uint8_t team_flag);
// SH, SF, GDP, WP, BK, IBB, G/F, P/G (cut, not rounded), K/BB, RA/9, H/9,
// HR/9, BB/9, K/9, FIP, VORP, WAR.
void add_expanded_pitching_stats_2_row(const char* label, WM_GRID* grid, uint16_t* row, uint16_t* column,
                                       const PITCHING_STATS* line, uint8_t team_flag);
// Year, Pos, Team (a label takes the team column, the first two stay
// empty), then G, GS, IP, TC, PO, A, E, DP, PCT, RF, ZR ("+" above 0), EFF
// and for a catcher PB, CS, CS%, CERA (four blanks for anyone else): 19
// columns.
void add_fielding_stats_row(const char* label, WM_GRID* grid, uint16_t* row, uint16_t* column,
                            const FIELDING_STATS* line);
