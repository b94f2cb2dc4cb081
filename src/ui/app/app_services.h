#pragma once
// Application services the pages call: the background picture, the help of
// the current screen and the usage counts.

#include <cstdint>

// Loads the skin's background picture unless one is loaded (or always with
// force); false when it cannot.
bool load_background_image(bool force);

// Opens the help of the shown screen at the topic.
void open_help_for_current_screen(int32_t topic);

// Usage kinds: 1 a page visit (key = page id x 1000 + tab).
extern bool usage_tracking_enabled;
// Counts the event unless tracking is off or the last event counted was this
// same one; counts stop at 4294967294.
void track_usage(int32_t kind, uint32_t key);
uint32_t usage_count(int32_t kind, uint32_t key);
void clear_usage_counts();

// What the services that are not built yet were asked, for the tests.
struct APP_SERVICE_COUNTS {
    int32_t recent_links_saved = 0;
    int32_t bookmark_links_saved = 0;
    int32_t help_opened = 0;
    int32_t last_help_topic = 0;
};
extern APP_SERVICE_COUNTS app_service_counts;
