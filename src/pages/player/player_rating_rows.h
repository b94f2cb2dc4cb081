#pragma once
// The rating rows the player views share: which ratings a view lists and
// in which order, and the words around them. Pure tables and functions, so
// that what a view shows can be checked without a screen.

#include <cstdint>
#include <string>
#include <vector>

#include "model/player/player.h"

class WORLD;

// One pitch kind: its caption and where his current and potential ratings
// of it sit.
struct PITCH_ROW {
    const char* caption;
    uint8_t PITCH_RATINGS::*rating;
};
// The twelve pitches in the order the views list them.
extern const PITCH_ROW PITCH_ROWS[12];
// The pitches he throws (current rating not 0), in that order.
std::vector<const PITCH_ROW*> thrown_pitches(const PITCH_RATINGS& current);

// One fielding rating of the profile's defensive group.
struct FIELDING_ROW {
    const char* caption;
    uint8_t FIELDING_RATINGS::*rating;
};
// The defensive ratings the profile shows for a position: the catcher's,
// the infield's (pitchers too), the outfield's (designated hitters too);
// none for a player without a position.
std::vector<FIELDING_ROW> profile_fielding_rows(int32_t position);

// The current/potential legend for the two display scales (0 "None
// displayed"): "Current / Potential", "Potential", "Current" or "".
const char* current_potential_legend(int32_t actual_scale, int32_t potential_scale);

// The words for a starting-pitcher grade 0..4 ("Strictly Bullpen" ..
// "Starter"); every view but the profile puts three spaces before them.
std::string suggested_role_text(int32_t grade, bool indented);

// The entries of a league choice: the first entry's caption with value 0,
// then every league of the world not marked deleted, in list order, as
// "ABBR (LEVEL)" with the league's id.
struct LEAGUE_CHOICE {
    std::string caption;
    int32_t value = 0;
};
std::vector<LEAGUE_CHOICE> league_choices(const WORLD* world, const char* first);
