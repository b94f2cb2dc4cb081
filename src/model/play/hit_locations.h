#pragma once
// The squares of the field a batted or foul ball is placed in: 0..43 the
// infield and the area around the plate, 44..77 the outfield, 78 home plate,
// 79..85 seven points on the outfield wall (left-field line to right-field
// line), 86 foul ground behind the plate; 87..90 have no meaning but fit the
// park's coordinate tables.

#include <cstdint>

constexpr int32_t HIT_LOCATION_LAST = 90;
constexpr int32_t HIT_LOCATION_FIRST_OUTFIELD = 44;
constexpr int32_t HIT_LOCATION_LAST_FIELD = 77;
constexpr int32_t HIT_LOCATION_HOME_PLATE = 78;
constexpr int32_t HIT_LOCATION_LEFT_WALL = 79;
constexpr int32_t HIT_LOCATION_BEHIND_PLATE = 86;

// The scorer's code of the location the game log prints ("78XD"); "UNKNOWN"
// for a location without one.
const char* hit_location_code(int32_t location);
// The ball's sector 0 (left-field line) .. 6 (right-field line); 3 for any
// location off the field squares.
int32_t location_sector(int32_t location);
// The same square on the other side of the field; the infield squares
// around the plate (0..11) are their own mirror. 38 for anything off the
// field squares.
int32_t mirror_location(int32_t location);
