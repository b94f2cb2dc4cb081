#pragma once
// The word for a staff member's rating (1 to 200) on the world's staff
// rating display: "Unknown" when the world shows no staff ratings.

#include <cstdint>

// rating / 20 + 1, at most 10, picks "Unknown" (below 20), "Inexperienced",
// "Fair", "OK", "Average", "Decent", "Good", "Excellent", "Outstanding",
// "LEGENDARY" (180 and above); " " for -20 and below. A ring of 3.
const char* personnel_rating_text(int32_t rating);
