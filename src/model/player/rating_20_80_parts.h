#pragma once

// What a player's 20-80 grade grades, apart from the league it grades
// against: a grade carried across a rebuild of the league's samples is
// graded again from these instead of working his values out afresh.

#include <cstdint>

class PLAYER;

struct RATING_20_80_PARTS {
    int32_t value = 0;           // graded as his current grade
    int32_t talent = 0;          // graded as his potential
    int32_t code = 0;            // the samples' class of his current grade
    int32_t potential_code = 0;  // and of his potential
    int16_t age = 0;
    bool known = false;  // false: the grade was kept for the day, not worked out
};

// get_rating_20_80, giving also what it graded when it worked the grade out
// (parts not null).
int32_t rating_20_80_with_parts(PLAYER& player, int32_t for_league_id, bool overall, RATING_20_80_PARTS* parts);

// The grade get_rating_20_80 gives from the parts it graded, against the
// league's samples as they read now (0 with no such league or game).
int32_t regrade_rating_20_80(const RATING_20_80_PARTS& parts, int32_t for_league_id, bool overall);
