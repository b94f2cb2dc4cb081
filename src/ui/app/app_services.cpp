#include "ui/app/app_services.h"

#include <map>
#include <utility>

bool usage_tracking_enabled = true;

namespace {

std::map<std::pair<int32_t, uint32_t>, uint32_t> usage_counts;
bool tracked_any = false;
int32_t last_kind = 0;
uint32_t last_key = 0;

}  // namespace

bool load_background_image(bool)
{
    // The skin's background is drawn by the window manager's canvas 0; the
    // picture chooser of the settings is not built yet.
    return true;
}

void open_help_for_current_screen(int32_t topic)
{
    // The help viewer is not built yet: the request is only recorded.
    ++app_service_counts.help_opened;
    app_service_counts.last_help_topic = topic;
}

void track_usage(int32_t kind, uint32_t key)
{
    if (!usage_tracking_enabled)
        return;
    if (tracked_any && last_kind == kind && last_key == key)
        return;
    tracked_any = true;
    last_kind = kind;
    last_key = key;
    uint32_t& count = usage_counts[{kind, key}];
    if (count < 4294967294u)
        ++count;
}

uint32_t usage_count(int32_t kind, uint32_t key)
{
    const auto found = usage_counts.find({kind, key});
    return found == usage_counts.end() ? 0 : found->second;
}

void clear_usage_counts()
{
    usage_counts.clear();
    tracked_any = false;
}
