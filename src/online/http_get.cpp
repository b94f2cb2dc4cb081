#include "online/http_get.h"

// Least version: see http_get.h.
bool http_get(const char* address, int32_t max_bytes, KELM_STRING* answer, bool* timed_out)
{
    (void)address;
    (void)max_bytes;
    if (answer)
        answer->empty();
    if (timed_out)
        *timed_out = false;
    return false;
}
