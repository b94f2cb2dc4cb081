#include "ui/app/page_history.h"

#include "platform/debug_stream.h"

PAGE_HISTORY_CALLS page_history_calls;

int32_t navigate_page_history(bool back, bool)
{
    if (back)
        ++page_history_calls.back;
    else
        ++page_history_calls.forward;
    platform_debug_printf(DEBUG_PLATFORM, "page history step %s; not built yet\n", back ? "back" : "forward");
    return 0;
}
