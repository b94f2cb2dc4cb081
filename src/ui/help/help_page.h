#pragma once
// Opening the in-game help for a page.

#include <cstdint>

// Set by the top bar's help button; opening the help clears it.
extern uint8_t help_requested;

// Opens the help in the mode for the topic with the page's own value.
void open_help_page(int32_t mode, int32_t topic, int32_t value);

struct HELP_PAGE_REQUEST {
    int32_t count = 0;
    int32_t mode = 0;
    int32_t topic = 0;
    int32_t value = 0;
};
// The last help asked for, until the help viewer exists.
extern HELP_PAGE_REQUEST last_help_page_request;
