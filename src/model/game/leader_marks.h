#pragma once
// The league-leader marks a game's narration introduces players by.

#include <cstdint>

class PTRARRAY;

// Walks a leader list (STAT_LEADER entries, best first) and gives each of
// the first five places, ties sharing the place of the first of them, to
// the players of the two teams in their leader_rank of the category. A
// lower value is better when lowest_best.
void mark_leader_places(const PTRARRAY& leaders, int category, bool lowest_best, int32_t team_a, int32_t team_b);
