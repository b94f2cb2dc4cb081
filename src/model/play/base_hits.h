#pragma once
// The hits' walk-off achievement, judged before the runners of the home run
// cross the plate.

#include <cstdint>

class GAME;

// The achievement a home run now earns the batting side's human manager:
// 17 for a walk-off grand slam, 16 for another walk-off (the score tied
// before, or the home run wins it), in a watched regular-season or playoff
// game from the ninth inning on; 0 for none.
int32_t walk_off_achievement(const GAME& game);
