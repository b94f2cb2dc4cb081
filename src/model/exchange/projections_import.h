#pragma once
// Projected season statistics of real players (pecota_batting.csv and
// pecota_pitching.csv of $MYCUSTDATA/projections) made into the ratings and
// talents of the matching players: DATABASE::import_projections. The park
// corrections and the steps of one row are open for the tests.

#include <cstdint>

class PARK;
class PLAYER;
class PTRARRAY;
struct BATTING_RATES;
struct PITCHING_RATES;

// A projection made in a player's home park brought to a neutral one, by
// the batter's side or the pitcher's throwing hand.
void adjust_batting_projection_for_park(BATTING_RATES& rates, const PARK& park, const PLAYER& player);
void adjust_pitching_projection_for_park(PITCHING_RATES& rates, const PARK& park, const PLAYER& player);

// One row of each file (its fields, split) applied to its matched player;
// park may be null.
void apply_batting_projection(PLAYER* player, const PTRARRAY& fields, const PARK* park);
void apply_pitching_projection(PLAYER* player, const PTRARRAY& fields, const PARK* park);
