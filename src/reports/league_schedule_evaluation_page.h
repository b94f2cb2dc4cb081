#pragma once
// A check of a league's schedule as the world holds it: each club's
// scheduled games of every kind at home, away and in all, and each club's
// regular-season games against every opponent by weekday, home and away.
// Counts only; deleted games count nowhere.

#include <cstdint>

#include "platform/kelm_string.h"

// Writes "league_<id>_schedule_evaluation.html" into the leagues folder and
// returns that name; an empty name when the id names no league or the page
// cannot be created. A club, game, sub-league or division that cannot be
// found is reported in a box and left out. written (may be null) tells
// whether the whole page reached the disk.
KELM_STRING evaluate_schedule(int32_t league_id, bool* written = nullptr);
