#pragma once
// Number texts for reports, file names and pages. Each result lives in a
// process-wide ring of static buffers: copy it before the ring comes round.

#include <cstdint>

// Decimal; valid for the next 9 calls.
const char* int_to_text(int32_t value);

// Decimal with "," between groups of three digits and a leading "-" for
// negative values; valid for the next 9 calls.
const char* int_to_text_with_commas(int32_t value);
