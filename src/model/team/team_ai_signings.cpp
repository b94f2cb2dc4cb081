// The draft pick list's upkeep.

#include "model/team/team.h"
#include "platform/ptrarray.h"

void TEAM::clear_draft_pick_list()
{
    unsigned_draft_picks.remove_all();  // frees the owned ids
}
