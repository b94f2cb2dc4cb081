#pragma once
// Rating groups that a player's ratings and a scout's report on him share, so
// a report can be copied onto the player group by group.

#include <cstdint>

struct BATTING_MISC_RATINGS {
    uint8_t bunt = 0;
    uint8_t bunt_for_hit = 0;
    uint8_t hitter_type = 0;
    uint8_t groundball_pct = 0;
};

struct FIELDING_RATINGS {
    uint8_t infield_range = 0;
    uint8_t infield_arm = 0;
    uint8_t turn_doubleplay = 0;
    uint8_t outfield_range = 0;
    uint8_t outfield_arm = 0;
    uint8_t catcher_arm = 0;
    uint8_t catcher_ability = 0;
    uint8_t infield_error = 0;
    uint8_t outfield_error = 0;
};

struct RUNNING_RATINGS {
    uint8_t speed = 0;
    uint8_t stealing = 0;
    uint8_t baserunning = 0;
};
