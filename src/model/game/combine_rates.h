#pragma once
// The odds-ratio combination of a batter's, a pitcher's and the league's
// rate of one event: the chance of the event in this matchup. The
// plate-appearance model and the players' projections both use it.

#include <cstdint>

// b, p, l: probabilities of the event for the batter, the pitcher and the
// league. Returns the chance out of 100000, rounded half away from zero. A
// pitcher exactly at the league rate leaves the batter's own rate; so does a
// league rate outside (0, 1) (a league without totals) or a combination
// with no defined odds (a batter certain of the event against a pitcher who
// never allows it).
int32_t combine_rates(double b, double p, double l);
