#pragma once
// A league's weekly team power rankings: points from the winning
// percentage, the streak and the last ten games, the place against last
// week's with a tendency mark, the record and the expected record.

#include <cstdint>

#include "platform/kelm_string.h"

class TEAM;

// Writes "league_<id>_team_power_rankings_page.html" into the leagues folder
// and returns that name, also when nothing was written (written tells). With
// store set each team's place becomes its last-week place of the next run;
// an unknown league or a page not written stores nothing.
KELM_STRING make_league_team_power_rankings_page(int32_t league_id, bool store, bool* written = nullptr);

// The team's points: streak + 180 x pct + wins - losses of its last ten
// (fewer when fewer were played) regular-season games of its league.
double team_power_points(const TEAM& team);
// "++" up 3 places or more, "+" up 1-2, "o" level, "-" down 1-2, "--" down 3
// or more; " " for a team never ranked (last week 0).
const char* power_tendency_text(int32_t last_week, int32_t place);
