#pragma once
// The program's version: the numbers every saved file's header carries and
// the text the start screen, the About box and the report footers show.

#include <cstdint>

#include "platform/kelm_string.h"

constexpr int32_t PROGRAM_VERSION_MAJOR = 14;
constexpr int32_t PROGRAM_VERSION_MINOR = 7;
constexpr int32_t PROGRAM_VERSION_BUILD = 42;

// "14.7 Build 42".
KELM_STRING get_version_string();
