#pragma once
// A team's roster page, "team_<id>_roster_page.html": the active roster and,
// for a top club of a league that feeds no other, the 40-man roster (when
// its top league keeps one) and the players designated for assignment; the
// disabled list always. The first two are grouped by pitchers, catchers,
// infielders and outfielders.

#include <cstdint>
#include <string>

#include "platform/kelm_string.h"

class PLAYER;

// Sets out (may be null) to the file name first; a wrong team id shows
// "Wrong Team ID in team roster page" and writes nothing. written (may be
// null) tells whether the whole page reached the disk. The team's working
// list is left holding the last section built.
void make_team_roster_page(KELM_STRING* out, int32_t team_id, bool* written = nullptr);

// "P", "C" ... "DH"; a pitcher shows his role ("SP", "MR", "CL"); "-" else.
const char* roster_position_text(const PLAYER& player);

// The group of the position: 0 pitchers, 1 catchers, 2 infielders, 3
// outfielders (the designated hitter among them); position 0 keeps the
// current group.
int32_t roster_group(int32_t position, int32_t current);
