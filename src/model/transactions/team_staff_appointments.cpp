// Moving staff between the jobs of an organisation. The staff moves are not
// built yet: no job is open and every move is refused with nothing changed.

#include "model/team/team.h"

bool TEAM::staff_job_allowed(int32_t) const
{
    return false;
}

bool TEAM::appoint_staff(int32_t, int32_t)
{
    return false;
}

bool TEAM::promote_staff_from_affiliate(int32_t, int32_t, int32_t)
{
    return false;
}

bool TEAM::assign_staff_to_affiliate(int32_t, int32_t, int32_t)
{
    return false;
}
