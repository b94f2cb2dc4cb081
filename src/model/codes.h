#pragma once
// The codes the records and rules of the model share: field positions,
// pitching roles, handedness and the like. Each is defined here once, so no
// file keeps a private copy that could drift from what the stored records
// hold. The values are the stored ones and never change.

#include <cstdint>

// A player's `position`, a game lineup's position byte and the fielding
// credits' numbering; 11 and 12 occur only in a running game's lineup.
enum FIELD_POSITION : int32_t {
    POSITION_PITCHER = 1,
    POSITION_CATCHER = 2,
    POSITION_FIRST_BASE = 3,
    POSITION_SECOND_BASE = 4,
    POSITION_THIRD_BASE = 5,
    POSITION_SHORTSTOP = 6,
    POSITION_LEFT_FIELD = 7,
    POSITION_CENTER_FIELD = 8,
    POSITION_RIGHT_FIELD = 9,
    POSITION_DH = 10,
    POSITION_PINCH_HITTER = 11,
    POSITION_PINCH_RUNNER = 12,
};

// A pitcher's listed `role`: the code contracts, valuations, awards and
// roster needs use, where one code per player stands for his position.
enum PITCHER_ROLE : int32_t {
    ROLE_STARTER = 11,
    ROLE_RELIEVER = 12,
    ROLE_CLOSER = 13,
};

// The pitching staff's `primary_role` and `secondary_role`, which the
// team's staff builder sets and the game's manager reads. A different code
// space from PITCHER_ROLE: a closer is 8 here and 13 there.
enum STAFF_ROLE : int32_t {
    STAFF_ROLE_NONE = 0,
    STAFF_ROLE_ROTATION = 1,
    STAFF_ROLE_EMERGENCY_STARTER = 2,
    STAFF_ROLE_SPECIALIST = 3,
    STAFF_ROLE_LONG = 4,
    STAFF_ROLE_MIDDLE = 5,
    STAFF_ROLE_SETUP = 6,
    STAFF_ROLE_STOPPER = 7,
    STAFF_ROLE_CLOSER = 8,
};

// A player's `throws` and `bats`.
enum THROWS_CODE : int32_t {
    THROWS_RIGHT = 1,
    THROWS_LEFT = 2,
};
enum BATS_CODE : int32_t {
    BATS_RIGHT = 1,
    BATS_LEFT = 2,
    BATS_SWITCH = 3,
};
