#include "ui/app/app_services.h"

#include "ui/help/help_page.h"

void open_help_for_current_screen(int32_t topic)
{
    ++app_service_counts.help_opened;
    app_service_counts.last_help_topic = topic;
    // The help buttons of boxes and the top bar ask for their topic id.
    open_help_page(nullptr, 1, topic, 0, 0, nullptr, false);
}
