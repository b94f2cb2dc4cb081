// A team's list of players its manager is not interested in. The team record
// keeps no such list yet: nobody is on it and marking changes nothing.

#include "model/team/team.h"

bool TEAM::is_not_interested(int32_t) const
{
    return false;
}

bool TEAM::add_not_interested(int32_t)
{
    return false;
}

void TEAM::remove_from_not_interested(int32_t) {}
