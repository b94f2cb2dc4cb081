#pragma once
// The season a scouting report speaks of: a player's listed ratings played
// for 550 at-bats against a league-average pitcher and a league-average
// batter, rounded the way a scout states numbers. PLAYER's
// project_scouting_stats (declared in player.h) writes it into his
// batting_totals and pitching_totals; the steps below are its parts.

#include <cstdint>

class BATTING_STATS;

namespace scouting_projection {

// round(x / n) x n, half away from zero.
int32_t round_to_multiple(int32_t x, int32_t n);

// The scout's statement of a projected batting line whose counters and rates
// are computed: home runs in fives up to 60, nine tenths of the doubles in
// fives, walks, strikeouts and hits in tens, runs batted in from them, and
// the rates to two decimals.
void state_batting_line(BATTING_STATS& line);

// Stolen bases and times caught from the internal speed and stealing
// ratings.
void project_stolen_bases(int32_t speed, int32_t stealing, int32_t& stolen, int32_t& caught);

}  // namespace scouting_projection
