#pragma once
// The automatic database dumps the world's dump settings ask for.

#include <cstdint>

// Writes the monthly dump (yearly clear) or the yearly dump of the month and
// year that just ended: for CSV, MS Access and MySQL in that order, each
// whose world switch of the period is on, a dump with that period's profile
// into $SAVEDGAMES/<league folder>/dump/dump_<year>_<MM> (monthly) or
// dump_<year>_yearly, each level created; never to a MySQL server. Without
// an open game it does nothing. A dump that fails is logged; the others
// still run.
void run_automatic_db_dump(bool yearly, int32_t month, int32_t year);
