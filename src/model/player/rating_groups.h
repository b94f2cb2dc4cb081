#pragma once
// Rating groups that a player's ratings and a scout's report on him share, so
// a report can be copied onto the player group by group. The game engine
// keeps a working copy of a batting and a pitching group per plate
// appearance, so it needs these without the whole player.

#include <cstdint>

struct BATTING_RATINGS {
    uint8_t contact = 0;
    uint8_t gap = 0;
    uint8_t eye = 0;
    uint8_t strikeouts = 0;
    uint8_t hp = 0;
    uint8_t babip = 0;
    int16_t power = 0;
};

struct PITCHING_RATINGS {
    uint8_t stuff = 0;
    uint8_t control = 0;
    uint8_t movement = 0;
    uint8_t balk = 0;
    uint8_t hp = 0;
    uint8_t wild_pitch = 0;
};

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
