#include "model/transactions/playoff_roster.h"

#include "model/league/league.h"
#include "model/team/team.h"

bool fill_playoff_roster(TEAM* team)
{
    // Will stop at the league's post-season roster size once that rule is kept.
    if (!team)
        return false;
    for (int32_t slot = 0; slot < TEAM_ROSTER_SLOTS; ++slot)
        team->rosters[ROSTER_PLAYOFF][slot] = team->rosters[ROSTER_ACTIVE][slot];
    return true;
}

void TEAM::apply_morale_event_to_roster(int32_t)
{
    // Will give every player of player_list the morale event of the kind once
    // players keep morale events.
}
