#pragma once
// Two small league pages: every club's won-lost record against each other
// club of the league, three club boxes to a row, and the coaches without a
// job. Each writes its page into the leagues folder and returns its file
// name, also when nothing was written (written, when given, tells).

#include <cstdint>

#include "platform/kelm_string.h"

// "league_<id>_team_vs_team.html", "Team vs Team Standings".
KELM_STRING make_league_team_vs_team_page(int32_t league_id, bool* written = nullptr);
// "league_<id>_available_coaches_page.html", "Available Coaches": every
// coach of the game without a job, by name.
KELM_STRING make_league_available_coaches_page(int32_t league_id, bool* written = nullptr);
