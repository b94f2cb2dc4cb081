#pragma once
// Back and forward over the main page history: the entry stepped to is
// rebuilt from its link as a history move, which the page does not record
// again.

#include <cstdint>

// back steps back, else forward; skip_person_pages (back steps only) also
// steps over player, coach and player contract pages. 10 when a page was
// created, else 0 (at either end of the history, or an entry whose page
// cannot be rebuilt).
int32_t navigate_page_history(bool back, bool skip_person_pages);

// How often each direction was asked for, for the trace and the tests.
struct PAGE_HISTORY_CALLS {
    int32_t back = 0;
    int32_t forward = 0;
};
extern PAGE_HISTORY_CALLS page_history_calls;
