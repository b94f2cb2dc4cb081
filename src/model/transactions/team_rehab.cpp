// Rehab assignments that end.

#include "model/team/team.h"

void TEAM::return_rehab_players()
{
    // Brings back the players whose rehab assignment ends once rehab
    // assignments are kept.
}
