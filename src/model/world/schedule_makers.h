#pragma once
// The two makers of a league's schedule that WORLD::generate_league_schedule
// runs: the league's default schedule file, then the schedule generator.
// Tools and tests put stand-ins here to follow what is asked of them and
// to make them fail; they put the defaults back when done.

#include <cstdint>

#include "platform/calendar_date.h"

class LEAGUE;

// What a schedule is asked for. The generator makes games_per_team games
// per team of game_type from start_date in series of series_length; it is
// not handed the balanced and interleague flags.
struct SCHEDULE_REQUEST {
    int32_t league_id = 0;
    int32_t games_per_team = 0;
    CALENDAR_DATE start_date;
    int32_t series_length = 0;
    bool balanced = false;
    bool interleague = false;
    int32_t game_type = 0;
};

// Replaces the league's regular-season schedule with its default schedule
// file; false when none fits. A failed load may have added games: the
// caller drops them.
using DEFAULT_SCHEDULE_LOADER = bool (*)(LEAGUE* league, bool flag);
// Makes the games asked for and adds them to the world's schedule; false
// when it made no schedule.
using SCHEDULE_MAKER = bool (*)(const SCHEDULE_REQUEST& request);

// load_default_schedule and run_schedule_generator by default; null makes
// nothing.
extern DEFAULT_SCHEDULE_LOADER default_schedule_loader;
extern SCHEDULE_MAKER schedule_maker;

// Runs SCHEDULE_GENERATOR2 on the request.
bool run_schedule_generator(const SCHEDULE_REQUEST& request);
