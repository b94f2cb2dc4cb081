#pragma once
// The league's players pages: the index (how many players, a letter menu)
// and one list per initial of the last name with personal data, team and
// salary.

#include <cstdint>
#include <string>

#include "platform/kelm_string.h"

class PLAYER;

// "league_<id>_players.html" for an empty letter, else
// "league_<id>_players_<a..z>.html"; a letter outside a to z becomes part of
// no file name and goes to "league_<id>_players_other.html", which lists the
// initials that are no plain letter. The name is returned also when no page
// could be written (logged); written tells.
KELM_STRING make_league_players_page(int32_t league_id, const char* letter, bool* written = nullptr);

// "P", "C", "1B" ... "DH" for positions 1 to 10, the role ("SP", "MR",
// "CL") for a pitcher who has one, "-" otherwise.
std::string league_players_position_text(int32_t position, int32_t role);
