#pragma once
// Schedule structure keys: a short text for the shape of a league (its
// schedule rules and its sub-league, division and team counts) that a
// schedule file (.lsdl) must match. LEAGUE::get_schedule_key builds the key of
// a league; the function here takes the key back out of a file name.

#include "platform/kelm_string.h"

// The key part of a schedule file name, lower-cased: the text before the
// first "_c_", else before the first ".lsdl" (both without regard to case);
// empty when the name holds neither, or for null.
KELM_STRING get_schedule_key_of_file(const char* file_name);
