#pragma once
// One HTTP GET into memory that blocks until the answer came or the time ran
// out, through the program's HTTP connection.

#include <cstdint>
#include <string>

// The largest answer taken; a longer one is no answer.
constexpr int32_t HTTP_GET_MAX_ANSWER = 2 * 1024 * 1024;

// The answer's length in bytes with its bytes in answer (pictures hold
// NULs), or -1 for no answer, *timed_out telling whether the connection ran
// out of time. Only an answer of status 2xx counts.
int32_t http_get(const char* address, int32_t max_bytes, std::string* answer, bool* timed_out);
