#pragma once
// Watching the world's scouting-report updates (WORLD::update_scouting_reports).

#include <cstdint>

// Called with the league id (0 all) and mode of each update; set by tools
// and tests. Null: nothing is called.
using SCOUTING_UPDATE_OBSERVER = void (*)(int32_t league_id, int32_t mode);
extern SCOUTING_UPDATE_OBSERVER scouting_update_observer;
