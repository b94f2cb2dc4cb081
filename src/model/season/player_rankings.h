#pragma once
// The ranking of established players by their current value.

#include <cstdint>

class PLAYER;
class PTRARRAY;

// Sets every listed player's rank value (his pitching value for a kind of
// 12 or more, else his overall value, adjusted by this season's performance
// in the majors and at Triple A) and rank level (his main level of the
// year), then sorts the list best first: rank value, then the higher level
// code, the higher talent value and the higher id. Nothing is removed but
// empty entries.
void rank_players(PTRARRAY* list, int32_t year, int32_t kind);

// The sum of his season performance figures of the year at the levels
// first..last (a percentage), cut to a whole number; 0 without lines.
double season_performance_term(PLAYER& player, int32_t year, int32_t first, int32_t last);
// A ranking value rounded to the nearest, halves away from zero.
int32_t rank_rounded(double value);
