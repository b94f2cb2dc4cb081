#pragma once
// What the general managers' roster-fit tests keep between the candidates of
// one run.

#include <cstdint>
#include <vector>

#include "model/player/player.h"

// The organisation's own side of TEAM::would_make_40_man_roster, kept for a
// run of candidates from outside the organisation: its locked players, the
// others it ranks in the order the test ranks them and the values the test
// leaves them with. A candidate from outside changes none of that; he only
// takes a place among them, found by a search of the ranking. It holds
// while the run changes nobody's ratings, roster places, injuries,
// contracts or waiver state in the organisation (a waiver pass only marks
// its claims on other organisations' players) and lives inside one
// SCOUTED_VALUES_STEP; a changed organisation list, viewer, 40-man limit,
// count of ranked prospects or Rule 5 day is worked out afresh.
struct FORTY_MAN_FIT {
    bool known = false;
    int32_t viewer = 0;
    int32_t limit = 0;
    int32_t ranked_prospects = 0;
    bool rule_5_today = false;
    std::vector<PLAYER*> players;          // the organisation list it was worked out for
    std::vector<PLAYER_VALUES> values;     // each one's values as the test leaves them
    std::vector<int16_t> overall_before;   // and, where the test scaled them, the overall before
    std::vector<uint8_t> scaled;
    std::vector<uint8_t> locked;           // taken before any ranking
    // The ranked players, best first: their keys, their places in the list,
    // whether the prospect pass took them, and how many not taken by it come
    // before each place (one more entry than ranked players).
    std::vector<uint64_t> keys;
    std::vector<int32_t> ranked;
    std::vector<uint8_t> prospect;
    std::vector<int32_t> open_before;
    int32_t after_prospects = 0;           // places taken before the rest are filled
};
