// Least version: the computer's look at what a roster lacks before a game;
// it assesses nothing yet. The draft pick list's upkeep lives here too.

#include "model/team/team.h"
#include "platform/ptrarray.h"

bool TEAM::assess_roster_needs()
{
    return false;
}

void TEAM::clear_draft_pick_list()
{
    unsigned_draft_picks.remove_all();  // frees the owned ids
}
