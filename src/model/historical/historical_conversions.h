#pragma once
// The conversions that turn a historical batting or pitching line into a
// rates record per 550 at-bats: a line of one season moved to the neutral
// scoring level of the 2011 season, and a short record filled up with a
// weakened share of the league-average line, so that a player seen little
// is rated close to, but below, an average player.

#include <cstdint>

class BATTING_STATS;
class PITCHING_STATS;
struct BATTING_RATES;
struct PITCHING_RATES;

// The season totals of the major leagues by year; null outside 1870..2012.
struct ERA_TOTALS {
    int32_t at_bats, hits, doubles, triples, home_runs, walks, hit_batsmen, strikeouts;
};
const ERA_TOTALS* find_era_totals(int32_t year);

// Scale the line's counts to the neutral level; a year without totals
// leaves the line as it is.
void normalize_batting_to_era(BATTING_STATS* line, int32_t year);
void normalize_pitching_to_era(PITCHING_STATS* line, int32_t year);

// Modes: 0 the player's own line, 1 adjust (a mild top-up), 2 weaken (a
// heavy one); any other value acts as 1. target is in at-bats (against);
// league is the league-average batting line per 550 at-bats, taken by value
// because the top-up scales it. The batting record's babip is left to the
// caller.
void top_up_batting_line(int32_t target, int32_t mode, const BATTING_STATS& player_line, BATTING_STATS league,
                         BATTING_RATES* out, bool pitcher);
// Fills at-bats, plate appearances, home runs, walks, strikeouts (at least
// 5) and hit batsmen; the other fields keep what the caller put there.
void top_up_pitching_line(int32_t target, int32_t mode, const PITCHING_STATS& player_line, BATTING_STATS league,
                          PITCHING_RATES* out, bool non_pitcher);
