#pragma once
// The statistics baseline of a league whose ratings follow real statistics:
// the league's batting line of the season the ratings are based on, per 550
// at-bats, and its fielding line of every position.

#include <cstdint>

class BATTING_STATS;
class LEAGUE;
class PTRARRAY;

// The summed batting line scaled to 550 at-bats: the counting hits, walks,
// hit batters and strikeouts per 550 at-bats rounded half away from zero,
// plate appearances 550 + walks + hit batters. A line without at-bats is
// left as it is (zero), so a league without statistics keeps a zero
// baseline rather than dividing by zero.
void scale_baseline_to_550_at_bats(BATTING_STATS* line);

// Rebuilds the league's baseline, then the ratings of the given players
// (PLAYER references), or of all the league's players without a list.
void calculate_league_totals_for(LEAGUE* league, const PTRARRAY* players);
