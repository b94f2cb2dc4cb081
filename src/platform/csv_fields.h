#pragma once
// Reading the comma-separated fields of one line. The reader keeps its place
// in one process-wide cursor, so only one line is split at a time. There is
// no quoting: a comma always ends a field and double quotes are dropped
// (callers that need quoted commas replace them before splitting).

#include <cstdint>

// With start set, reading begins at the line; without it, it goes on after
// the comma where the last call stopped, and is false when that call reached
// the end of the line (or there was no line). A null out skips the field.
// The out buffer holds out_size bytes, the field being cut to fit; an
// out_size of 0 or less means the buffer holds the rest of the line
// (callers pass buffers as long as their line buffers).
bool csv_next_field(const char* line, char* out, bool start, int32_t out_size = 0);
