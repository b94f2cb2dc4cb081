#pragma once
// The automatic database dumps the world's dump settings ask for.

#include <cstdint>

// Writes the monthly dump (yearly clear) or the yearly dump of the month and
// year that just ended.
void run_automatic_db_dump(bool yearly, int32_t month, int32_t year);
