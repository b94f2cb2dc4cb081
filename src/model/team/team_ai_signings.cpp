// Least version: the computer's free-agent and staff decisions of a team in
// the league's daily passes. Until the computer's general manager is built
// these sign and offer nobody and assess no roster.

#include "model/team/team.h"
#include "platform/ptrarray.h"

bool TEAM::ai_sign_free_agents(int32_t)
{
    return false;
}

bool TEAM::assess_roster_needs()
{
    return false;
}

bool TEAM::ai_sign_major_league_free_agents()
{
    return false;
}

void TEAM::clear_draft_pick_list()
{
    unsigned_draft_picks.remove_all();  // frees the owned ids
}
