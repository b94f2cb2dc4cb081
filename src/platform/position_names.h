#pragma once
// The names of the positions as the letters and reports write them out.

#include <cstdint>

// The name of a position (1 pitcher .. 10 designated hitter; pitchers by
// role: 11 starting pitcher, 12 reliever, 13 closer), singular ("first
// baseman") or plural ("first basemen"), each word capitalised with the
// flag ("First Basemen"); "" for any other position. A fixed text.
const char* position_group_text(bool capitalised, int32_t position, bool plural);
