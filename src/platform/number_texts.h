#pragma once
// Number texts for reports, file names and pages. Each result lives in a
// process-wide ring of static buffers: copy it before the ring comes round.

#include <cstdint>

// Decimal; valid for the next 9 calls.
const char* int_to_text(int32_t value);
