#pragma once
// Least version: the developer-mode export of every player's history texts
// and pitch data is not built yet. The call is logged and counted; nothing
// is written and nothing stored changes.

#include <cstdint>

void export_player_history_files();
// How often the export ran in this process (for tests).
int32_t player_history_export_runs();
