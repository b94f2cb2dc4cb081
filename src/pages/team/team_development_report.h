#pragma once
// The rows of the team's player development report: each scouting report of
// one source filed in the time frame, compared with the same source's report
// before it on the same player, newest day first.

#include <cstdint>
#include <vector>

#include "platform/kelm_string.h"

class CALENDAR_DATE;
class COMPRESSED_SCOUTING_REPORT;
class PLAYER;
class TEAM;

// The days a time frame (0..3, anything else 0) reaches back, today
// included: 93 for the past three months, else 365 a year.
int32_t scouting_time_frame_days(int32_t time_frame);

struct DEVELOPMENT_REPORT_ROW {
    const PLAYER* player = nullptr;
    const COMPRESSED_SCOUTING_REPORT* report = nullptr;
    KELM_STRING change;
};

// The organisation's players in the report's order: the international
// complex last, then by the level of their team, position, talent and id.
std::vector<PLAYER*> development_report_players(TEAM& team);
// The rows for the players in their order: source 0 the scouting agency,
// else the team whose scouts filed the reports; important_only keeps a
// report only when more than one change is told.
std::vector<DEVELOPMENT_REPORT_ROW> collect_development_rows(const std::vector<PLAYER*>& players, int32_t source,
                                                             const CALENDAR_DATE& today, int32_t time_frame,
                                                             bool important_only);
