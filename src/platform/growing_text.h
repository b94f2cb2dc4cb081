#pragma once
// Texts that grow line by line all day or all season (a team's transaction
// texts, its digest of players received and lost).

#include <cstddef>

#include "platform/kelm_string.h"

// Appends a line and its newline. The buffer doubles instead of growing to
// the exact size, so a line costs the same however much came before it,
// instead of a copy of everything so far.
void append_growing_line(KELM_STRING& text, const char* line);
// The same of a line whose length (up to its first 0) the caller has at hand.
void append_growing_line(KELM_STRING& text, const char* line, size_t length);
