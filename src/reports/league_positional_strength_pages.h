#pragma once
// The league's positional strength overviews: each team's strength at each
// position now (its own players), in its farm (the organisation's young
// players) and both together, ranked among the league's teams; by teams (a
// section per team) and by positions (a section per position, best team
// first).

#include <cstdint>
#include <vector>

#include "platform/kelm_string.h"

// "league_<id>_positional_strength_overview_teams.html" and
// "league_<id>_positional_strength_overview_positions.html", written into
// the leagues folder piece by piece; the name is returned also when nothing
// was written (written tells).
KELM_STRING make_league_positional_strength_overview_teams(int32_t league_id, bool* written = nullptr);
KELM_STRING make_league_positional_strength_overview_positions(int32_t league_id, bool* written = nullptr);

// The places of teams by strength: sorted highest first (equal strength:
// the higher team id first), each team's place is its 1-based position,
// except that a team level with the one before it takes that one's place
// and is tied. Index i of the results belongs to index i of the input.
struct POSITIONAL_PLACE {
    int32_t place = 0;
    bool tied = false;    // level with the team placed just before
    bool tied_next = false;  // the team placed just after is level with it
};
std::vector<POSITIONAL_PLACE> rank_positional_strengths(const std::vector<double>& strengths,
                                                        const std::vector<int32_t>& team_ids);
