#pragma once
// One appearance of a player on a league leader board as a row of a box:
// the season, the value as shown and his place. The player's report page
// and the player panels make them from his leader-board entries, one box
// at a time, and release each when the box is written.

#include <cstdint>

#include "platform/kelm_string.h"

struct LEADER_APPEARANCE {
    int32_t year = 0;
    KELM_STRING text;  // the value as shown
    int16_t rank = 0;
};

// Fills the record; the value text is taken over and left empty.
void make_leader_appearance(int32_t year, LEADER_APPEARANCE* record, KELM_STRING* text, int16_t rank);
// Frees the record's text and then the record; nothing for null.
void free_named_record(LEADER_APPEARANCE* record);
