// The league steps the world runs every day and the league-wide helpers that
// rebuild values and rosters.

#include "model/league/league.h"
#include "model/team/team.h"
#include "platform/ptrarray.h"

void LEAGUE::calculate_league_values()
{
    // Rebuilds the league's current and potential player value lists and
    // the rating and position averages once player values are ranked.
}

void LEAGUE::auto_manage_rosters(int32_t mode)
{
    PTRARRAY teams;
    get_teams(&teams, true);
    for (int32_t i = 0; i < teams.count; ++i) {
        auto* team = static_cast<TEAM*>(teams.get(i));
        if (team == nullptr || team->deleted || team->allstar_team)
            continue;
        team->ai_manage_roster(mode, false, true);
    }
}

void LEAGUE::process_waiver_claims()
{
    // Settles the claims of players whose waiver period ends once waivers
    // are kept.
}

void LEAGUE::run_ai_free_agency()
{
    // The computer teams' daily free-agent moves, in random team order, once
    // free-agent bidding exists.
}

void LEAGUE::review_staff()
{
    // With complete scouting or coaching on, each team reviews and fills its
    // staff, once staff hiring exists.
}

void LEAGUE::sign_team_draft_picks()
{
    // Every team signs its open draft picks, once pick negotiation exists.
}

void LEAGUE::daily_coach_step()
{
    // The daily hiring and freeing of the league's coaches, once the coach
    // market exists.
}

void LEAGUE::run_ai_trades()
{
    // The daily trade proposals of the computer's general managers, once the
    // trade AI exists.
}
