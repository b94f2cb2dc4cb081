#pragma once
// What the rolls of one random player creation share: the league's creation
// modifiers, the two sets of minor-league equivalencies, the rating targets
// and the few facts about the player being made that several rolls read.
// Creation fills them once per player; the rolls only read them. One
// creation at a time: nothing here is meant to be shared between threads.

#include <cstdint>

class PLAYER;

// Quality tiers of a creation request.
enum CREATION_QUALITY : int32_t {
    QUALITY_ORDINARY = 0,
    QUALITY_SCRUB = 1,
    QUALITY_BENCH = 2,
    QUALITY_AVERAGE = 3,
    QUALITY_GOOD = 4,
    QUALITY_STAR = 5,
    QUALITY_LEGEND = 6,
    QUALITY_SPEED_SPECIALIST = 7,
};

// The league's player-creation modifiers (1.0 leaves a rating as rolled).
struct CREATION_MODIFIERS {
    double contact = 1.0;
    double gap = 1.0;
    double power = 1.0;
    double eye = 1.0;
    double strikeouts = 1.0;
    double stuff = 1.0;
    double movement = 1.0;
    double control = 1.0;
    double speed = 1.0;
    double fielding = 1.0;
    double stamina = 1.0;
};

// A league's minor-league equivalencies: the share of a count a player
// keeps at that level (strikeouts are divided by k).
struct EQUIVALENCIES {
    double avg = 1.0;
    double hr = 1.0;
    double eb = 1.0;
    double bb = 1.0;
    double k = 1.0;
    double hp = 1.0;
};

// Expected average ratings a new player may not exceed; 255 means no
// target (power is still limited to 255 times the equivalency).
struct RATING_TARGETS {
    uint8_t contact = 255;
    uint8_t gap = 255;
    uint8_t eye = 255;
    uint8_t strikeouts = 255;
    uint8_t hit_by_pitch = 255;
    uint8_t babip = 255;
    uint8_t stuff = 255;
    uint8_t control = 255;
    uint8_t movement = 255;
    int16_t power = 255;
};

struct CREATION_CONTEXT {
    bool two_way = false;         // he also pitches (or also plays a position)
    int32_t second_position = 0;  // the two-way player's other position
    bool nickname = false;
    // The quality tier the creation settled on (CREATION_QUALITY).
    int32_t quality = 0;
    // Set by the fielding rolls: the player fields other positions too.
    bool utility = false;
};

// The position the rolls work with: the two-way player's second position
// while he is made two-way, else his own. The rolls have rows for 1..9
// only; any other position (a designated hitter's 10 above all) is rolled
// as a first baseman, so every table read and every index stays in range.
int32_t creation_working_position(const PLAYER& player, const CREATION_CONTEXT& context);
