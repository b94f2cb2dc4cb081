#pragma once
// The back/forward history of pages: each entry keeps the text form of the
// link of the page it stands for, updated when the page is left so that
// going back reopens the page as it was left.

#include <cstdint>
#include <deque>

#include "platform/kelm_string.h"

class BROWSER;
class PAGE_LINK;
class PAGE_BASE;

struct BROWSER_HISTORY_ENTRY {
    KELM_STRING link_text;  // the link's text form
    int32_t page_id = 0;
    PAGE_BASE* page = nullptr;  // the page while it is shown
    // An entry of the in-game browser: the file it showed.
    uint8_t shows_file = 0;
    KELM_STRING folder;
    KELM_STRING file_name;
    // The browser's scroll value when the entry was made, and its id.
    int32_t scroll_position = -1;
    int32_t browser_id = -1;
};

// The most entries a history keeps; the oldest go first.
constexpr int32_t BROWSER_HISTORY_LIMIT = 100;

class BROWSER_HISTORY {
public:
    // A new entry for the page's link after the current one (the main
    // history when none is given), which it replaces the entries after and
    // becomes; null when the link has no text form.
    static BROWSER_HISTORY_ENTRY* add_page(PAGE_LINK* link, BROWSER_HISTORY* history, PAGE_BASE* page);
    // Stores the link's text form in the entry when it belongs to the main
    // history.
    static void update_entry_link(BROWSER_HISTORY_ENTRY* entry, PAGE_LINK* link);
    // The page a browser shows as the new current entry, after dropping
    // the entries after the current one; nothing when it is the newest
    // entry's page already. The oldest goes when the history is full.
    void add_browser_page(const BROWSER* browser);
    // The main history the start-up makes (browser_history); code that runs
    // without the start-up (the page tests) has it made at first use.
    static BROWSER_HISTORY& main_history();

    bool contains(const BROWSER_HISTORY_ENTRY* entry) const;
    int32_t count() const { return int32_t(entries.size()); }
    BROWSER_HISTORY_ENTRY* at(int32_t index);
    void clear()
    {
        entries.clear();
        current_index = -1;
    }

    // The entry shown; -1 while the history is empty.
    int32_t current_index = -1;

private:
    std::deque<BROWSER_HISTORY_ENTRY> entries;
};

// The main history of the content area, from start-up to shutdown; null
// before and after.
extern BROWSER_HISTORY* browser_history;

// Set by the back/forward navigation: the page being opened is a step back
// or forward, not a new visit, and takes this entry.
extern uint8_t browser_keep_history;
extern BROWSER_HISTORY_ENTRY* browser_entry_to_reuse;
// The history the next page is recorded in; null for the main history.
extern BROWSER_HISTORY* browser_history_for_next_page;
