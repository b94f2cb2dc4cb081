#pragma once
// What one random creation carries from roll to roll: the league's creation
// modifiers, the equivalencies and rating targets of the new player, and the
// flags the rolls share (two-way player and his second position, nickname,
// utility player). One creation at a time: the rolls are not reentrant.

#include <cstdint>

// The league's player-creation modifiers; 1.0 leaves a rating as rolled.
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

// Rate factors between leagues, in the league's order.
struct CREATION_EQUIVALENCIES {
    double avg = 1.0;
    double hr = 1.0;
    double eb = 1.0;
    double bb = 1.0;
    double k = 1.0;
    double hp = 1.0;
};

// Expected average ratings the rolls may not exceed; 255: no target.
struct CREATION_TARGETS {
    uint8_t contact = 255;
    uint8_t gap = 255;
    uint8_t eye = 255;
    uint8_t strikeouts = 255;
    uint8_t hp = 255;
    uint8_t babip = 255;
    uint8_t stuff = 255;
    uint8_t control = 255;
    uint8_t movement = 255;
    int16_t power = 255;
};

struct CREATION_CONTEXT {
    bool two_way = false;
    int32_t second_position = 0;  // of a two-way player, 1..10
    bool nickname = false;
    // Set by the fielding rolls: the player fields other positions too.
    bool utility = false;
};
