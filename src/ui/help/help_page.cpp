#include "ui/help/help_page.h"

uint8_t help_requested = 0;
HELP_PAGE_REQUEST last_help_page_request;

void open_help_page(int32_t mode, int32_t topic, int32_t value)
{
    help_requested = 0;
    ++last_help_page_request.count;
    last_help_page_request.mode = mode;
    last_help_page_request.topic = topic;
    last_help_page_request.value = value;
}
