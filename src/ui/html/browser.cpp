// Least version: see browser.h.

#include "ui/html/browser.h"

#include <limits>

#include "ui/html/browser_location.h"

PTRARRAY live_browsers(8);

namespace {

int32_t browser_id_counter = 0;

}  // namespace

BROWSER::BROWSER(int16_t left, int16_t right, int16_t top, int16_t bottom)
    : WM_SCREEN_OBJECT(true, nullptr, nullptr, 0)
{
    if (next_browser_id >= 0) {
        browser_id = next_browser_id;
    } else {
        browser_id = browser_id_counter;
        browser_id_counter = browser_id_counter == std::numeric_limits<int32_t>::max() ? 0 : browser_id_counter + 1;
    }
    x = left;
    y = top;
    width = int16_t(right - left);
    height = int16_t(bottom - top);
    initial_scroll = next_scroll_position;
    next_scroll_position = -1;
    folder = next_browser_folder;
    file = next_browser_file;
}

BROWSER::~BROWSER()
{
    for (int32_t i = live_browsers.count - 1; i >= 0; --i)
        if (live_browsers.get(i) == this)
            live_browsers.remove_at(i);
}
