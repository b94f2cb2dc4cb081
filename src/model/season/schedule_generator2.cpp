#include "model/season/schedule_generator2.h"

SCHEDULE_GENERATOR2::SCHEDULE_GENERATOR2(int32_t league, int32_t games, const CALENDAR_DATE& start,
                                         int32_t series, int32_t type)
    : league_id(league), games_per_team(games % 2 ? games + 1 : games), start_date(start),
      series_length(series), game_type(type)
{
}

bool SCHEDULE_GENERATOR2::generate()
{
    return false;
}
