#include "reports/report_set_stand_ins.h"

// Least version: person pictures are not made yet; never cancelled.
bool generate_player_pictures(int32_t, int32_t)
{
    return true;
}

// Least version: coach pictures are not made yet; never cancelled.
bool generate_coach_pictures(int32_t, int32_t)
{
    return true;
}

// Least version: manager pictures are not made yet; never cancelled.
bool generate_manager_pictures(int32_t, int32_t)
{
    return true;
}
