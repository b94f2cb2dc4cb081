#pragma once
// Where a league's two expansion clubs go.

#include <cstdint>

class LEAGUE;

// The placements (sub-league index * 100 + division index) of the two new
// clubs; 2 when both were set, 0 when the target sub-league has no
// divisions (or the league no sub-league).
int32_t expansion_placements(const LEAGUE& league, int32_t* first, int32_t* second);
