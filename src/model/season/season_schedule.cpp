#include "model/season/season_schedule.h"

bool load_default_schedule(LEAGUE*, bool)
{
    return false;
}

void create_season_events(LEAGUE*, bool)
{
}
