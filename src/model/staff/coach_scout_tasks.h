#pragma once
// A scout's task list as the user adds to it from a player's menu.

#include <cstdint>

class COACH;

// Appends a task to scout the player at the end of the scout's list. False,
// nothing changed, without a scout or when the list could not grow.
bool add_scout_task(int32_t player_id, COACH* scout);
