#pragma once
// Who counts as a prospect, their order and the points a place in the
// top 100 gives an organisation.

#include <cstdint>

class PLAYER;
class PTRARRAY;

// Under 26 in whole years on 1 January of the year and under 45 days of
// major-league service.
bool is_prospect(const PLAYER& player, int32_t year);

// Orders a list of players, best prospect first, and sets each one's rank
// value.
void rank_prospects(PTRARRAY* list, int32_t year, int32_t mode);

// The farm-system points of the place (0-based) in a league's top 100.
int32_t farm_system_points(int32_t place);
