#pragma once
// The ratings a player shows: what an organisation's scouts know of him.

#include <cstdint>

class PLAYER;

// Loads the player's displayed ratings as the organisation of the scout
// (a coach id; SCOUT_ID_AGENCY the agency's view) sees them: the truth when
// scouting is off or perfect, else its report, else nothing. True when
// ratings were loaded, false when they were cleared (or the id names no
// player). A caller holding a team passes the organisation's scouting
// director, -1 when it has none.
bool load_scouted_ratings(int32_t player_id, int32_t scout_id);

// The scout whose view a caller holding a team loads: the organisation's
// scouting director, the agency's view when the team or its director is
// missing.
int32_t scouted_view_of_team(int32_t team_id);
