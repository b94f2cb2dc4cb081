#pragma once
// The season totals and player values of a finished game
// (post_game_totals.cpp).

class BATTING_STATS;
class PARK;
class PITCHING_STATS;

// Takes the park out of the counts: h, d, t and hr each divided by
// (1 + the park's factor) / 2, rounded, then the rates recomputed. No park
// or no totals: nothing changes.
void neutralize_park_batting(const PARK* park, BATTING_STATS* totals);
// The value over a replacement player of a park-neutral batting line at a
// position with those league rates, under the league's run scale; 0 for an
// average of 1.0 or more and wherever the formula would divide by zero.
double batting_value_over_replacement(const BATTING_STATS& line, const BATTING_STATS& position_rates,
                                      double run_scale);
// The same for a pitching line (its era computed) in the player's home park
// (null: neutral).
double pitching_value_over_replacement(const PITCHING_STATS& line, double league_era, const PARK* park);
