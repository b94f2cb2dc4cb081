#include "model/exchange/db_dump.h"

// Writes the dump tables the world's dump settings select; no dump format is written yet.
void run_automatic_db_dump(bool yearly, int32_t month, int32_t year)
{
    (void)yearly;
    (void)month;
    (void)year;
}
