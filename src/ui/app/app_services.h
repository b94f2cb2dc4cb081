#pragma once
// Application services the pages call: the background picture
// (screen_areas.h), the help of the current screen and the usage counts
// (usage_tracker.h).

#include <cstdint>

// Page visits are counted under kind 1 with the key page id x 1000 + tab.
#include "ui/app/usage_tracker.h"

#include "ui/app/screen_areas.h"

// Opens the help of the shown screen at the topic.
void open_help_for_current_screen(int32_t topic);

// What the services that are not built yet were asked, for the tests.
struct APP_SERVICE_COUNTS {
    int32_t recent_links_saved = 0;
    int32_t bookmark_links_saved = 0;
    int32_t help_opened = 0;
    int32_t last_help_topic = 0;
};
extern APP_SERVICE_COUNTS app_service_counts;
