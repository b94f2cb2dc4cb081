#pragma once
// A team's fielding statistics of the season, "team_<id>_fielding_stats.html":
// one table per fielding position, pitcher to right fielder, each a block
// of its own under "Fielding_" + the position's token name, so that the
// page template arranges them; the catchers' table has more columns.

#include <cstdint>
#include <string>

#include "platform/kelm_string.h"

// Sets out (may be null) to the file name first; a wrong team id shows
// "Wrong Team ID in team report!" and writes nothing. written (may be
// null) tells whether the whole page reached the disk.
void make_team_fielding_stats_report(KELM_STRING* out, int32_t team_id, bool* written = nullptr);

// The token names of positions 1 to 14 ("Pitcher", "First_Base" ...
// "All Batters"); "-" for any other.
const char* position_token_name(int32_t position);

// "%.1f" of a zone rating, with "+" in front of one above 0.
std::string fielding_zone_rating_text(double zr);
