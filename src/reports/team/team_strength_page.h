#pragma once
// The team's positional strength overview,
// "team_<id>_positional_strength_overview.html": for each position,
// catchers to right fielders, then starters, relievers and closers, the
// team's best player and best prospect there and the team's rank in its
// league now, in its organisation's prospects and both together.

#include <cstdint>
#include <string>

#include "platform/kelm_string.h"

// Sets out (may be null) to the file name first; a wrong team id shows
// "Wrong Team ID in team report!" and writes nothing. written (may be
// null) tells whether the whole page reached the disk.
void make_team_positional_strength_overview(KELM_STRING* out, int32_t team_id, bool* written = nullptr);

// "1st", "Tied for 4th".
std::string strength_rank_text(int32_t rank, bool tied);
