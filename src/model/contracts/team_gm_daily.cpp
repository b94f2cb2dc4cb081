// The daily general-manager steps of a computer-run team.

#include "model/team/team.h"

void TEAM::ai_update_trading_block()
{
    // Only a rebuilding club shops the players it cannot keep; a contender
    // keeps its stars to the end of their contracts.
    if (team_focus == 2)
        ai_put_players_on_trading_block();
}

bool TEAM::ai_search_available_players()
{
    // Least version: changes nothing; looks through free agents and waivers
    // for upgrades once player evaluation exists.
    return false;
}

bool TEAM::ai_review_roster()
{
    // Least version: changes nothing; releases players the organisation no
    // longer needs once roster evaluation exists.
    return false;
}

bool TEAM::grant_clause_free_agency()
{
    // Least version: changes nothing; releases players whose contract clause
    // grants free agency on the 30th day of the regular season once
    // contracts carry clauses.
    return false;
}
