// The daily general-manager steps of a computer-run team.

#include "model/team/team.h"

void TEAM::ai_update_trading_block()
{
    // Least version: does nothing; puts surplus players on the trading block
    // once trade values exist.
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
