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

void LEAGUE::process_waiver_claims()
{
    // Least version: does nothing; settles the claims of players whose
    // waiver period ends once waivers are kept.
}

void LEAGUE::run_daily_free_agency()
{
    // Least version: does nothing; the computer teams' daily free-agent
    // moves, in random team order, once free-agent bidding exists.
}

void LEAGUE::run_daily_staff_moves()
{
    // Least version: does nothing; with complete scouting or coaching on,
    // each team reviews and fills its staff once staff hiring exists.
}

void LEAGUE::run_draft_pick_signings()
{
    // Least version: does nothing; every team signs its open draft picks
    // once pick negotiation exists.
}

void LEAGUE::daily_coach_step()
{
    // Least version: does nothing; the daily hiring and freeing of the
    // league's coaches once the coach market exists.
}
