#pragma once
// The statistics the history section ranks players and teams by: each id
// (101-120 batting, 201-224 pitching, 301-315 fielding, 401-404 team record
// and attendance, 501-512 team batting, 601-612 team pitching) with its short
// name, title, the code the league's leaderboards compute it under and which
// end of a list is best. Page file names, placeholders and the report set's
// loops all use the ids.

#include <cstdint>

#include "platform/kelm_string.h"

struct HISTORY_STAT {
    int16_t id;
    const char* abbreviation;  // empty for 512
    const char* title;         // the short name again for team ids
    const char* table_name;    // a team leaderboard's column text
    int16_t code;              // the leaderboard code; team ids are their own code
    bool high_first;           // best (or leading) values first
};

// The entry of an id; null outside the catalogue.
const HISTORY_STAT* find_history_stat(int32_t id);

// The id's short name or title constructed in the caller's text and
// returned; empty outside the catalogue and for 512.
KELM_STRING& history_stat_abbreviation(int32_t id, KELM_STRING& text);
KELM_STRING& history_stat_title(int32_t id, KELM_STRING& text);
