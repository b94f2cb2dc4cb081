#pragma once
// The codes the records and rules of the model share: field positions,
// pitching roles, handedness and the like. Each is defined here once, so no
// file keeps a private copy that could drift from what the stored records
// hold. The values are the stored ones and never change. They are plain
// integers, as the record fields that hold them are.

#include <cstdint>

// A player's `position`, a game lineup's position byte and the fielding
// credits' numbering; 11 and 12 occur only in a running game's lineup.
constexpr int32_t POSITION_PITCHER = 1;
constexpr int32_t POSITION_CATCHER = 2;
constexpr int32_t POSITION_FIRST_BASE = 3;
constexpr int32_t POSITION_SECOND_BASE = 4;
constexpr int32_t POSITION_THIRD_BASE = 5;
constexpr int32_t POSITION_SHORTSTOP = 6;
constexpr int32_t POSITION_LEFT_FIELD = 7;
constexpr int32_t POSITION_CENTER_FIELD = 8;
constexpr int32_t POSITION_RIGHT_FIELD = 9;
constexpr int32_t POSITION_DH = 10;
constexpr int32_t POSITION_PINCH_HITTER = 11;
constexpr int32_t POSITION_PINCH_RUNNER = 12;

// A pitcher's listed `role`: the code contracts, valuations, awards and
// roster needs use, where one code per player stands for his position.
constexpr int32_t ROLE_STARTER = 11;
constexpr int32_t ROLE_RELIEVER = 12;
constexpr int32_t ROLE_CLOSER = 13;

// The pitching staff's `primary_role` and `secondary_role`, which the
// team's staff builder sets and the game's manager reads. A different code
// space from the listed role: a closer is 8 here and 13 there.
constexpr int32_t STAFF_ROLE_NONE = 0;
constexpr int32_t STAFF_ROLE_ROTATION = 1;
constexpr int32_t STAFF_ROLE_EMERGENCY_STARTER = 2;
constexpr int32_t STAFF_ROLE_SPECIALIST = 3;
constexpr int32_t STAFF_ROLE_LONG = 4;
constexpr int32_t STAFF_ROLE_MIDDLE = 5;
constexpr int32_t STAFF_ROLE_SETUP = 6;
constexpr int32_t STAFF_ROLE_STOPPER = 7;
constexpr int32_t STAFF_ROLE_CLOSER = 8;

// A player's `throws` and `bats`.
constexpr int32_t THROWS_RIGHT = 1;
constexpr int32_t THROWS_LEFT = 2;
constexpr int32_t BATS_RIGHT = 1;
constexpr int32_t BATS_LEFT = 2;
constexpr int32_t BATS_SWITCH = 3;
