#pragma once
// Makes a league's regular-season or spring-training schedule when no
// ready-made schedule file is used, and adds the games to the world's list.
// Least version: generation makes no games and reports failure, so that a
// league's schedule is never replaced by nothing.

#include <cstdint>

#include "platform/calendar_date.h"

class SCHEDULE_GENERATOR2 {
public:
    SCHEDULE_GENERATOR2(int32_t league_id, int32_t games_per_team, const CALENDAR_DATE& start_date,
                        int32_t series_length, int32_t game_type);
    SCHEDULE_GENERATOR2(const SCHEDULE_GENERATOR2&) = delete;
    SCHEDULE_GENERATOR2& operator=(const SCHEDULE_GENERATOR2&) = delete;

    // True when the games were made and added.
    bool generate();

    int32_t league_id = 0;
    int32_t games_per_team = 0;
    CALENDAR_DATE start_date;
    int32_t series_length = 0;
    int32_t game_type = 0;
};
