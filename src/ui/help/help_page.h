#pragma once
// Opening the in-game help for a page.

#include <cstdint>
#include <string>

class WM_SCREEN_OBJECT;

// Set by the top bar's help button; opening the help clears it.
extern uint8_t help_requested;

// Opens the help in the mode for the topic with the page's own value.
void open_help_page(int32_t mode, int32_t topic, int32_t value);
// Opens the help for a dialog (the owner): a help file name is shown
// whatever the mode; mode 1 without one shows the help of the dialog's id.
void open_help_page(WM_SCREEN_OBJECT* owner, int32_t mode, int32_t id, const char* help_file_name);

struct HELP_PAGE_REQUEST {
    int32_t count = 0;
    int32_t mode = 0;
    int32_t topic = 0;
    int32_t value = 0;
    WM_SCREEN_OBJECT* owner = nullptr;
    std::string file_name;
};
// The last help asked for, until the help viewer exists.
extern HELP_PAGE_REQUEST last_help_page_request;
