#include "model/exchange/db_dump.h"

void run_automatic_db_dump(bool, int32_t, int32_t)
{
}
