#pragma once
// Lookups across the current database's lists.

#include <cstdint>

// The 0-based index, in the team's league, of the sub-league whose
// divisions list the team (resolved in the current database); 0 when the
// team, its league or such a division is missing.
int32_t get_team_sub_league_index(int32_t team_id);
