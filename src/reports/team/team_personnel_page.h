#pragma once
// A team's personnel page, "team_<id>_personnel.html": the human managers
// who run it, then its owner and its staff in the order of the staff slots,
// each with name, occupation, age, experience, salary and contract years.

#include <cstdint>

#include "platform/kelm_string.h"

// Sets out (may be null) to the file name first; a wrong team id shows
// "Wrong Team ID in team roster page" (the roster page's text) and writes
// nothing. written (may be null) tells whether the whole page reached the
// disk.
void make_team_personnel_page(KELM_STRING* out, int32_t team_id, bool* written = nullptr);
