#include "ui/app/page_history.h"

#include <string>

#include "platform/message_boxes.h"
#include "ui/app/app_framework.h"
#include "ui/app/screen_ports.h"
#include "ui/framework/page_link.h"
#include "ui/help/browser_history.h"

PAGE_HISTORY_CALLS page_history_calls;

namespace {

constexpr int32_t PLAYER_PAGE_ID = 4;
constexpr int32_t COACH_PAGE_ID = 27;
constexpr int32_t PLAYER_CONTRACT_PAGE_ID = 34;

bool is_person_page(int32_t page_id)
{
    return page_id == PLAYER_PAGE_ID || page_id == COACH_PAGE_ID || page_id == PLAYER_CONTRACT_PAGE_ID;
}

bool same_shown_link(const PAGE_LINK& link)
{
    const PAGE_LINK* shown = APP_FRAMEWORK::current_page_link();
    const char* title = link.get_title() ? link.get_title() : "";
    const char* shown_title = shown->get_title() ? shown->get_title() : "";
    return shown->page_id == link.page_id && shown->equal_contents(link) && std::string(title) == shown_title;
}

// Rebuilds the entry's page as a step in the history: the page takes the
// entry instead of adding one.
int32_t rebuild(BROWSER_HISTORY_ENTRY* entry, PAGE_LINK* link)
{
    browser_keep_history = 1;
    browser_entry_to_reuse = entry;
    if (!link->create_page()) {
        browser_keep_history = 0;
        browser_entry_to_reuse = nullptr;
        error_msgbox("UPPER_AREA_PAGE::handle - unable to create page");
        return 0;
    }
    return 10;
}

}  // namespace

int32_t navigate_page_history(bool back, bool skip_person_pages)
{
    if (back)
        ++page_history_calls.back;
    else
        ++page_history_calls.forward;
    BROWSER_HISTORY& history = BROWSER_HISTORY::main_history();
    int32_t index = history.current_index;
    if (index < 0 || index >= history.count())
        return 0;
    if (back) {
        if (index < 1)
            return 0;
        --index;
        while (skip_person_pages && index > 0 && is_person_page(history.at(index)->page_id))
            --index;
    } else {
        if (index >= history.count() - 1)
            return 0;
        ++index;
    }
    history.current_index = index;
    BROWSER_HISTORY_ENTRY* entry = history.at(index);
    PAGE_LINK link;
    const bool has_link = !entry->link_text.is_empty() && PAGE_DEFINITION::set_from_string(entry->link_text.c_str(), &link);
    if (entry->shows_file && (!has_link || same_shown_link(link))) {
        // Least version: only the file changes; the in-game browser that would reload it
        // is not built yet.
        open_screen_port("BROWSER_PAGE", 0);
        return 10;
    }
    if (!has_link)
        return 0;
    return rebuild(entry, &link);
}
