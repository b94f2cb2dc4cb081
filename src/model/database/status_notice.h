#pragma once
// The one pending notice of the program: a message the user must see before
// the day can pass, and the screen to open after it. The model sets it; the
// page framework shows it in an "Attention!" box, sets the mode back to 0
// and opens the screen of the page code.

#include <cstdint>

#include "platform/kelm_string.h"

struct STATUS_NOTICE {
    uint8_t mode = 0;            // 0 none, 1 a notice waits for the user
    KELM_STRING text;            // the message shown
    int32_t page_code = 0;       // the screen opened after the message; 0 none
    int32_t page_parameter = 0;  // the view of that screen, or a league id
};

extern STATUS_NOTICE status_notice;

// Takes the notice only when the mode differs from the pending one's: a
// pending notice is never replaced by another of the same mode. The
// parameter is taken for a mode other than 0.
void set_status_notice(uint8_t mode, const char* text, int32_t page_code, int32_t parameter);
