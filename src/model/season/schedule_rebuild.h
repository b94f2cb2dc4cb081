#pragma once
// Throwing a league's schedule away and drawing a new one from the league's
// current settings, before any of its games is played. Failures are shown
// in error boxes; success shows nothing.

#include <cstdint>

void schedule_rebuild(int32_t league_id);
