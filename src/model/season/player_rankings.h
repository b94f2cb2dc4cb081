#pragma once
// The ranking of established players by their current value.

#include <cstdint>

class PTRARRAY;

// Sets every listed player's rank value (his pitching value for a kind of
// 12 or more, else his overall value) and rank level (his main level of the
// year), then sorts the list best first: rank value, then the higher level
// code, the higher talent value and the higher id. Nothing is removed.
//
// Least version: the adjustment by this season's performance at the two
// highest levels waits for the players' per-level season lines.
void rank_players(PTRARRAY* list, int32_t year, int32_t kind);
