#pragma once
// The records a finished game leaves on its teams (team_results.cpp).

#include <cstdint>

class HUMAN_MANAGER;
class PLAYER;

// The fatigue points a game leaves on a fielder (positions 2 to 10) under
// the world's fatigue setting: from his innings in the field, or, without a
// fielding line, from two or more plate appearances; 0 otherwise. -1 for a
// pitcher or a player without a position.
int32_t position_player_fatigue_points(const PLAYER* player, int32_t setting);

// Watches every achievement the team records award (manager, kind, text);
// set by tests. Null: nothing is called.
using TEAM_RESULTS_OBSERVER = void (*)(HUMAN_MANAGER* manager, int32_t kind, const char* text);
extern TEAM_RESULTS_OBSERVER team_results_observer;
