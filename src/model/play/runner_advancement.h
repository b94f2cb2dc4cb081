#pragma once

#include <cstdint>

#include "platform/kelm_string.h"

class GAME;

// After a caught fly, a single or a double has put the runners on the bases
// it gives them, the lead runner (base 0 first, 1 second, 2 third) may try
// for one base more against the fielder's arm.
void advance_base_close(int base, GAME& game);

// The word the baserunning question uses for a fielder's outfield arm.
const char* arm_word(int32_t arm);
// The baserunning question: the template's "%n", "%p", "%b" and "%a" in
// that order become the runner's name, the fielder's name, the depth of the
// ball and the arm word. A name holding a token is copied as it is.
KELM_STRING fill_advance_prompt(const char* templ, const char* runner_name, const char* fielder_name,
                                const char* depth, const char* arm);
