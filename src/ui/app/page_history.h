#pragma once
// Back and forward over the main page history.
//
// Least version: the history keeps no current index yet, so a step opens
// nothing; each call is counted so its callers can be followed. The real
// step replaces it with the application's navigation.

#include <cstdint>

// back steps back, else forward; skip_person_pages applies to back steps.
// 10 when a page was created, else 0.
int32_t navigate_page_history(bool back, bool skip_person_pages);

struct PAGE_HISTORY_CALLS {
    int32_t back = 0;
    int32_t forward = 0;
};
extern PAGE_HISTORY_CALLS page_history_calls;
