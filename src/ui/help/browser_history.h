#pragma once
// The back/forward lists of the places that show pages: the main history of
// the content area and the histories of the in-game help, the game page and
// the recap editor's browser panels. Each entry keeps the text form of the
// link of the page it stands for (updated when the page is left, so that
// going back reopens the page as it was left) and, when the page showed a
// browser, the browser's file, title, scroll position and id.

#include <cstdint>
#include <deque>

#include "platform/kelm_string.h"
#include "ui/framework/page_factory.h"

class BROWSER;
class PAGE_LINK;
class PAGE_BASE;

struct BROWSER_HISTORY_ENTRY {
    KELM_STRING link_text;  // the link's text form
    int32_t page_id = 0;
    PAGE_BASE* page = nullptr;  // the page while it is shown
    // Made from a page link (the main history); panel entries are not.
    bool is_page = false;
    KELM_STRING title;  // the link's title
    // An entry of the in-game browser: the file it showed.
    uint8_t shows_file = 0;
    KELM_STRING folder;
    KELM_STRING file_name;
    KELM_STRING browser_title;  // the browser's page title
    // The browser's scroll value (kept up to date by the browser when it
    // goes), and its id; -1 none.
    int32_t scroll_position = -1;
    int32_t browser_id = -1;
};

// The most entries a history keeps; the oldest go first.
constexpr int32_t BROWSER_HISTORY_LIMIT = 100;
// The buffer a link's text form is written through: a longer form is not
// kept (the entry then has no link text).
constexpr int32_t BROWSER_HISTORY_TEXT_BUFFER = 32768;
class BROWSER_HISTORY {
public:
    // A page entry for the link (with the browser the page made, or null)
    // after the current one, in the given history (the main history when
    // none is given): the entries after the current one are dropped, and a
    // page equal to the newest entry (page id, title, link text and the
    // browser's full file path) adds nothing. The oldest goes when the
    // history is full. The newest entry; null without a link or entries.
    static BROWSER_HISTORY_ENTRY* add_page(PAGE_LINK* link, BROWSER_HISTORY* history, PAGE_BASE* page,
                                           const BROWSER* browser = nullptr);
    // Stores the link's text form in the entry when it is a page entry of
    // the main history; false otherwise.
    static bool update_entry_link(BROWSER_HISTORY_ENTRY* entry, PAGE_LINK* link);
    // The page a browser shows as the new current entry, after dropping
    // the entries after the current one; nothing is added when its full
    // file path is the newest entry's. The oldest goes when the history is
    // full. The newest entry; null without a browser or entries.
    BROWSER_HISTORY_ENTRY* add_browser_page(const BROWSER* browser);
    // The main history the start-up makes (browser_history); code that runs
    // without the start-up (the page tests) has it made at first use.
    static BROWSER_HISTORY& main_history();

    // One entry on; false at the newest (or when empty).
    bool go_forward();
    // One entry back; with skip_profiles past player, coach and contract
    // pages (never below the oldest). False at the oldest or when empty.
    bool go_back(bool skip_profiles);

    BROWSER_HISTORY_ENTRY* get_current_entry() { return at(current_index); }
    // The current entry's file, or null.
    const char* get_current_file();
    // The current entry's scroll position and browser id, or -1.
    int32_t get_current_scroll_position();
    int32_t get_current_browser_id();
    // The current entry's browser title, or null.
    const char* get_current_page_title();
    bool current_has_browser();
    bool current_is_page();
    // The current entry's page id, title and link into the link; false
    // without a current entry or when its link text cannot be read.
    bool copy_current_to_page_link(PAGE_LINK* link);
    // The first entry of the browser's id takes the position; false when
    // there is none (or no browser).
    bool set_scroll_position(const BROWSER* browser, int32_t position);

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
    void drop_forward();
    BROWSER_HISTORY_ENTRY* append(BROWSER_HISTORY_ENTRY&& entry);
    std::deque<BROWSER_HISTORY_ENTRY> entries;
};

// The main history of the content area, from start-up to shutdown; null
// before and after.
extern BROWSER_HISTORY* browser_history;

// The browser's scroll position into the entry of its id: the main, help,
// game page and recap histories in turn, stopping at the first that has one.
void store_browser_scroll_position(const BROWSER* browser, int32_t position);
// The panel histories store_browser_scroll_position looks in after the main
// one (the browser panels own them; null while none exists).
extern BROWSER_HISTORY* help_browser_history;
extern BROWSER_HISTORY* game_page_browser_history;
extern BROWSER_HISTORY* recap_browser_history;

// Set by the back/forward navigation: the page being opened is a step back
// or forward, not a new visit, and takes this entry.
extern uint8_t browser_keep_history;
extern BROWSER_HISTORY_ENTRY* browser_entry_to_reuse;
// The history the next page is recorded in; null for the main history.
extern BROWSER_HISTORY* browser_history_for_next_page;
