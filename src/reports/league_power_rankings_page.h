#pragma once
// A league's weekly team power rankings: points from the winning
// percentage, the streak and the last ten games, the place against last
// week's with a tendency mark, the record and the expected record.

#include <cstdint>

#include "platform/kelm_string.h"

// Writes "league_<id>_team_power_rankings_page.html" into the leagues folder
// and returns that name, also when nothing was written (written tells). With
// store set each team's place becomes its last-week place of the next run;
// an unknown league or a page not written stores nothing.
KELM_STRING make_league_team_power_rankings_page(int32_t league_id, bool store, bool* written = nullptr);

