// The daily general-manager steps of a computer-run team.

#include "model/team/team.h"

void TEAM::ai_update_trading_block()
{
    // Puts surplus players on the trading block once trade values exist.
}

bool TEAM::ai_search_available_players()
{
    // Looks through free agents and waivers for upgrades once player
    // evaluation exists; nothing changes before.
    return false;
}

bool TEAM::ai_review_roster()
{
    // Releases players the organisation no longer needs once roster
    // evaluation exists; nothing changes before.
    return false;
}

bool TEAM::grant_clause_free_agency()
{
    // Releases players whose contract clause grants free agency on the 30th
    // day of the regular season once contracts carry clauses.
    return false;
}
