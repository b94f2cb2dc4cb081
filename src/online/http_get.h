#pragma once
// One HTTP GET that blocks until the answer came or the time ran out.

// Least version: no request is made yet; every address answers "no answer"
// (false, not timed out), so callers take their local copies.

#include <cstdint>

#include "platform/kelm_string.h"

// The largest answer taken; a longer one is no answer.
constexpr int32_t HTTP_GET_MAX_ANSWER = 2 * 1024 * 1024;

// Asks for the https address; true with the answer's body (at most
// max_bytes). False for no answer, *timed_out telling whether the
// connection ran out of time.
bool http_get(const char* address, int32_t max_bytes, KELM_STRING* answer, bool* timed_out);
