/*
 * Opens a bookmark over several calls: a key found down is stored in held_bookmark_key, and the
 * later call that finds it up clears the store and opens the link. While one key is held, the
 * others are not looked at.
 */
#include "ui/framework/bookmark_keys.h"

#include <algorithm>
#include <string>

#include "model/database/frame_requests.h"
#include "platform/message_boxes.h"
#include "platform/sys/input.h"
#include "ui/framework/app_hooks.h"
#include "ui/framework/page_link.h"
#include "ui/ui_codes.h"

namespace {
constexpr int32_t VK_F2 = 113;
}

int32_t held_bookmark_key = -1;

int32_t poll_bookmark_keys(const char* owner)
{
    if (held_bookmark_key >= 0) {
        if (frame_requests.quit || frame_requests.force_quit) {
            held_bookmark_key = -1;
            return 0;
        }
        if (is_key_down(VK_F2 + held_bookmark_key))
            return -1;
        // Cleared before the link is fetched, so a failure is reported once and not on every later
        // call.
        const int32_t index = held_bookmark_key;
        held_bookmark_key = -1;
        PAGE_LINK link;
        if (!app_get_bookmark_page_link(index, &link)) {
            error_msgbox((std::string(owner) + "::monitor - unable to get bookmark page link").c_str());
            return 0;
        }
        if (!link.create_page()) {
            error_msgbox((std::string(owner) + "::monitor - unable to create page").c_str());
            return 0;
        }
        return WM_RESULT_SWITCH;
    }
    // Keys beyond the last bookmark are ignored: with three bookmarks, F2 to F4 are watched.
    const int32_t keys = std::min(app_count_bookmark_page_links(), BOOKMARK_KEYS);
    for (int32_t i = 0; i < keys; ++i) {
        if (is_key_down(VK_F2 + i)) {
            held_bookmark_key = i;
            return -1;
        }
    }
    return 0;
}
