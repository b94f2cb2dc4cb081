#include "ui/app/app_services.h"

void open_help_for_current_screen(int32_t topic)
{
    // Least version: the help viewer is not built yet; the request is only
    // recorded.
    ++app_service_counts.help_opened;
    app_service_counts.last_help_topic = topic;
}
