// The league steps the world runs every day and the league-wide helpers that
// rebuild values and rosters.

#include "model/league/league.h"
#include "model/team/team.h"
#include "platform/ptrarray.h"

void LEAGUE::auto_manage_rosters(int32_t mode)
{
    PTRARRAY teams;
    get_teams(&teams, true);
    for (int32_t i = 0; i < teams.count; ++i) {
        auto* team = static_cast<TEAM*>(teams.get(i));
        if (team == nullptr || team->deleted || team->allstar_team)
            continue;
        team->ai_manage_roster(mode, false, false);
    }
}
