#pragma once
// Putting a player id into one of a team's roster lists. A list keeps an id
// once: a second add finds the slot that already holds it, so no count is
// inflated and a later removal cannot leave a stray copy behind.

#include <cstdint>

class TEAM;

// The slot (0-based) of the list (TEAM_ROSTER) that holds the id, or else
// the first empty slot, which then takes it. -1, with nothing changed, for
// a null team, an id not above 0, no such list or a full list.
int32_t put_in_roster_list(TEAM* team, int32_t list, int32_t player_id);

// True when the list holds the id or has an empty slot for it, so that
// put_in_roster_list would succeed; nothing is changed.
bool roster_list_has_room(const TEAM* team, int32_t list, int32_t player_id);
