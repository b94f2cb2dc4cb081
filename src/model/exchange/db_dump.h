#pragma once
// The automatic database dumps the world's dump settings ask for.

#include <cstdint>

// Writes the monthly dump (yearly clear) or the yearly dump of the month and
// year that just ended, in the formats the world's dump settings select. No
// dump format is written so far: the call does nothing.
void run_automatic_db_dump(bool yearly, int32_t month, int32_t year);
