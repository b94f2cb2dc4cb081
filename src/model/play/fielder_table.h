#pragma once
// The calibrated rules that name the fielder who plays a batted ball, by
// the ball's type, the batter's side and the location.

#include <cstdint>

// The fielder (1..9) by the rule in force, drawing as the rule says; 0 when
// the table lists no rule for the location (or any argument is out of
// range, without a draw).
int32_t fielder_table_pick(int32_t type, bool bats_left, int32_t location, bool infield_in, bool bases_loaded);

// Every rule parsed whole, every fielder 1..9, and the ranges of every roll
// run contiguously from 1 to its N. False with the first bad rule's text in
// *bad (when not null).
bool fielder_table_valid(const char** bad);
// The number of rules written (every variant counted).
int fielder_table_rule_count();
