// The scouts' periodic reports on the players of the world's leagues.

#include "model/staff/world_scouting.h"

#include "model/world/world.h"

SCOUTING_UPDATE_OBSERVER scouting_update_observer = nullptr;

void WORLD::update_scouting_reports(int32_t league_id, int32_t mode)
{
    if (scouting_update_observer != nullptr)
        scouting_update_observer(league_id, mode);
    // Refreshes the teams' scouting reports on the players of the league (0:
    // of all) once scouts can be sent ("Scouts %l Players").
}

// Least version: scouts nobody; the teams' scouts look at new players once
// scouts can be sent. The agency's general report is made by the caller.
void WORLD::scout_players(const PTRARRAY&) {}
