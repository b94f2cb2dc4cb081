#pragma once
// The texts of the Offseason Summary by Team tab: the way a player came or
// went and a club's record line.

#include <cstdint>
#include <string>

struct OFFSEASON_ROW;

// "FA signing", "Trade (ABC)", "Retired", ... ; added tells the side. A
// move of no such kind reads "-".
std::string offseason_via_text(const OFFSEASON_ROW& row, bool added);
// "85-77, .525".
std::string offseason_record_text(int32_t wins, int32_t losses, double pct);
