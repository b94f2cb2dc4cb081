#pragma once
// The two labels every page header and most report lines use: a position's
// name and a number's English ordinal. Each returns a slot of its own ring
// of results: copy one before the ring comes round.

#include <cstdint>

// Positions 1 pitcher .. 10 designated hitter, 11 starting pitcher, 12
// reliever, 13 closer, 14 all batters. Short form (full clear): "P", "C",
// "1B" .. "DH", "SP", "MR", "CL"; "-" for 0, 14 and anything else. Long
// form: "Pitcher", "Catcher", "First Base" .. "Designated Hitter",
// "Starting Pitcher", "Reliever", "Closer", "All Batters" for 14; position 0
// is "All Players" with with_all set and "----" without. A ring of 5.
const char* position_text(int32_t position, bool full = false, bool with_all = false);
// The long form of a player's position or pitcher role alone: positions 1
// to 13 as position_text writes them out; "-" for anything else.
const char* position_full_text(int32_t position);

// Decimal with its English ordinal suffix: "1st", "2nd", "3rd", "4th",
// "11th", "12th", "13th", "21st", "101st", "111th", "112th", "113th". A ring
// of 10.
const char* ordinal_text(int32_t value);
