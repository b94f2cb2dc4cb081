#include "ui/app/page_history.h"

#include <string>

#include "platform/message_boxes.h"
#include "ui/app/app_framework.h"
#include "ui/app/screen_ports.h"
#include "ui/framework/page_link.h"
#include "ui/help/browser_history.h"
#include "ui/html/browser_location.h"
#include "ui/panels/browser_panel.h"
#include "ui/ui_codes.h"

PAGE_HISTORY_CALLS page_history_calls;

namespace {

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
        pending_browser_file.set("");
        next_browser_id = -1;
        next_scroll_position = -1;
        error_msgbox("UPPER_AREA_PAGE::handle - unable to create page");
        return 0;
    }
    // The page is built on the next frame; its browser panel takes the
    // entry's browser values then.
    return LINK_RESULT_PAGE_CREATED;
}

// The entry's browser values for the next browser: its id, so that the
// scroll position it stores on leaving finds the entry again, and the
// position to restore.
void take_entry_browser(const BROWSER_HISTORY_ENTRY* entry)
{
    next_browser_id = entry->browser_id;
    next_scroll_position = entry->scroll_position;
}

}  // namespace

int32_t navigate_page_history(bool back, bool skip_person_pages)
{
    if (back)
        ++page_history_calls.back;
    else
        ++page_history_calls.forward;
    BROWSER_HISTORY& history = BROWSER_HISTORY::main_history();
    if (!(back ? history.go_back(skip_person_pages) : history.go_forward()))
        return 0;
    BROWSER_HISTORY_ENTRY* entry = history.get_current_entry();
    PAGE_LINK link;
    const bool has_link = history.copy_current_to_page_link(&link);
    FOLDER folder;
    if (entry->shows_file)
        folder.set_path_if_exists(entry->folder.c_str());
    if (entry->shows_file && (!has_link || same_shown_link(link))) {
        // The page shown holds the entry's browser: its panel shows the
        // entry's file again, or a browser page does when none is left.
        take_entry_browser(entry);
        if (current_browser_panel != nullptr) {
            // No page is made: the panel reloads in place on its next frame.
            request_browser_location(folder, entry->file_name.c_str());
            browser_history_step = true;
            return 0;
        }
        pending_browser_folder = folder;
        pending_browser_file = entry->file_name;
        open_screen_port("BROWSER_PAGE", 0, entry->file_name.c_str());
        return LINK_RESULT_PAGE_CREATED;
    }
    if (!has_link)
        return 0;
    if (entry->shows_file) {
        // The page's panel takes the entry's file over its own.
        pending_browser_folder = folder;
        pending_browser_file = entry->file_name;
        take_entry_browser(entry);
    }
    return rebuild(entry, &link);
}
