#pragma once
// The calibrated location tables of batted balls: for each result in play,
// ball type and batting side, the squares and their cumulative upper bounds
// out of 100000.

#include <cstdint>

constexpr int32_t BATTED_BALL_TABLE_TOTAL = 100000;

struct BATTED_BALL_TABLE {
    const int8_t* locations = nullptr;
    const int32_t* bounds = nullptr;  // a draw 1..100000 takes the first square whose bound reaches it
    int32_t count = 0;
};

// The table of a result (4 ground out, 5 air out, 6..9 single to home run),
// a ball type (0 ground ball, 1 line drive, 2 fly ball, 3 pop-up) and a side;
// count 0 for a combination that has none.
BATTED_BALL_TABLE batted_ball_location_table(int32_t result, int32_t type, bool bats_left);
// The square a draw 1..100000 falls on; -1 when the table is empty.
int32_t pick_location(const BATTED_BALL_TABLE& table, int32_t draw);
