#pragma once
// A team's players' ratings as one scout sees them: the ratings page,
// "team_<id>_ratings_report.html" (batting, pitching, fielding and the
// defence at every position), and the potential ratings page,
// "team_<id>_potential_ratings_report.html" (potential batting and
// pitching). The players are the team's working list (the playoff roster
// during its playoffs).

#include <cstdint>
#include <string>

#include "platform/kelm_string.h"

// Each sets out (may be null) to the file name first; a wrong team id shows
// "Wrong Team ID in team report!" and writes nothing. scout_id is a coach's
// id or -1 for the scouting agency; every listed player's displayed ratings
// become that scout's view. written (may be null) tells whether the whole
// page reached the disk.
void make_team_ratings_report(KELM_STRING* out, int32_t team_id, int32_t scout_id, bool* written = nullptr);
void make_team_potential_ratings_report(KELM_STRING* out, int32_t team_id, int32_t scout_id,
                                        bool* written = nullptr);

// Whose view the title names: "BREKKA" for -1, the coach's full name,
// "Unknown Scout" for an id that names no coach.
std::string scout_title_name(int32_t scout_id);
