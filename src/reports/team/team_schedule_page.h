#pragma once
// A team's schedule for one month of the current season as a calendar,
// "team_<id>_schedule_<month>.html": links to the twelve months, then up to
// six week rows of seven day cells, each showing the team's game of the day
// (or an off day), its result once played, and the league's all-star game.

#include <cstdint>
#include <string>

#include "platform/kelm_string.h"


// A month below 1 is the current month, settled before the file name is
// set into out (may be null). A wrong team id shows "Wrong Team ID in team
// scheduler page" and writes nothing. A month above 12 lists no games and
// lays out no day. written (may be null) tells whether the whole page
// reached the disk.
void make_team_schedule_page(KELM_STRING* out, int32_t team_id, int32_t month, bool* written = nullptr);
