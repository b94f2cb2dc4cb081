/*
 * Keeps the lists of visited pages behind Back and Forward, each a deque of entries with
 * current_index marking the one shown. A visit first drops the entries ahead of the current one,
 * then either reuses the newest entry when it stands for the same page or appends a new one and
 * makes it current. Stepping back or forward moves the index and leaves the entries alone. When a
 * page is left, update_entry_link refreshes its stored link text, and copy_current_to_page_link
 * later turns that text back into a link for reopening.
 */
#include "ui/help/browser_history.h"

#include <cstring>
#include <string>
#include <vector>

#include "ui/framework/page_link.h"
#include "ui/html/browser.h"

uint8_t browser_keep_history = 0;
BROWSER_HISTORY_ENTRY* browser_entry_to_reuse = nullptr;
BROWSER_HISTORY* browser_history_for_next_page = nullptr;
// update_entry_link and store_browser_scroll_position test this pointer for null instead of
// calling main_history, so neither of them creates a history.
BROWSER_HISTORY* browser_history = nullptr;
BROWSER_HISTORY* help_browser_history = nullptr;
BROWSER_HISTORY* game_page_browser_history = nullptr;
BROWSER_HISTORY* recap_browser_history = nullptr;

namespace {

// A link's text form, empty when it has none or when it does not fit the
// history's buffer (a cut form could not be read back).
void link_text(PAGE_LINK* link, KELM_STRING* text)
{
    MESSAGE record;
    // Cleared first, so each early return leaves no text rather than an older form;
    // update_entry_link writes over entries that already have one.
    text->empty();
    if (!link || !link->put_to_data_device(&record))
        return;
    // Widened to 64 bits before doubling. A record of size 16379 needs 32768 and still fits; 16380
    // needs 32770 and is refused.
    const int64_t needed = int64_t(record.size()) * 2 + 10;
    if (needed > BROWSER_HISTORY_TEXT_BUFFER)
        return;
    std::vector<char> buffer(static_cast<size_t>(needed));
    if (record.to_string(buffer.data(), int32_t(buffer.size())))
        text->set(buffer.data());
}

// The folder path joined with the file; empty without a file.
std::string full_path(const char* folder, const char* file)
{
    if (file == nullptr || file[0] == '\0')
        return std::string();
    std::string path = folder ? folder : "";
    // "help" and "help/" with "a.html" both give "help/a.html", so the two spellings compare equal
    // as the same page; an empty folder adds no leading slash.
    if (!path.empty() && path.back() != '/')
        path += '/';
    return path + file;
}

std::string full_path(const BROWSER* browser)
{
    return browser ? full_path(browser->folder.path, browser->file.c_str()) : std::string();
}

std::string full_path(const BROWSER_HISTORY_ENTRY& entry)
{
    return full_path(entry.folder.c_str(), entry.file_name.c_str());
}

void take_browser(BROWSER_HISTORY_ENTRY* entry, const BROWSER* browser)
{
    // Without a browser the entry keeps its defaults: shows_file 0, scroll position and id -1.
    if (!browser)
        return;
    entry->shows_file = 1;
    entry->browser_id = browser->browser_id;
    entry->folder.set(browser->folder.path);
    entry->file_name = browser->file;
    entry->browser_title = browser->get_page_title();
    entry->scroll_position = browser->scroll_position();
}

bool is_profile_page(int32_t page_id)
{
    return page_id == PLAYER_PAGE_ID || page_id == COACH_PAGE_ID ||
           page_id == PLAYER_CONTRACT_PAGE_ID;
}

}  // namespace

BROWSER_HISTORY& BROWSER_HISTORY::main_history()
{
    if (browser_history == nullptr)
        browser_history = new BROWSER_HISTORY;
    return *browser_history;
}

void BROWSER_HISTORY::drop_forward()
{
    // A new visit after steps back leaves the steps forward behind.
    if (current_index >= 0)
        while (int32_t(entries.size()) > current_index + 1)
            entries.pop_back();
}

BROWSER_HISTORY_ENTRY* BROWSER_HISTORY::append(BROWSER_HISTORY_ENTRY&& entry)
{
    // Removing at the ends of a deque leaves pointers to the other entries valid, so callers may
    // hold the returned pointer until its own entry is dropped. At 100 entries the oldest goes,
    // and the new one gets index 99.
    while (int32_t(entries.size()) >= BROWSER_HISTORY_LIMIT)
        entries.pop_front();
    entries.push_back(std::move(entry));
    current_index = int32_t(entries.size()) - 1;
    return &entries.back();
}

BROWSER_HISTORY_ENTRY* BROWSER_HISTORY::add_page(PAGE_LINK* link, BROWSER_HISTORY* history, PAGE_BASE* page,
                                                 const BROWSER* browser)
{
    if (!link)
        return nullptr;
    BROWSER_HISTORY& target = history ? *history : main_history();
    // Must come before the comparison below. With A, B, C held and A current, visiting B drops B
    // and C, compares with A and appends a new B; visiting A again simply keeps A.
    target.drop_forward();
    BROWSER_HISTORY_ENTRY entry;
    link_text(link, &entry.link_text);
    entry.page_id = link->page_id;
    entry.title.set(link->get_title() ? link->get_title() : "");
    entry.is_page = true;
    entry.page = page;
    take_browser(&entry, browser);
    if (!target.entries.empty()) {
        const BROWSER_HISTORY_ENTRY& last = target.entries.back();
        // Two pages without a browser both have an empty full path, so page id, title and link
        // text decide between them.
        if (last.page_id == entry.page_id && last.title.equals_string(entry.title) &&
            last.link_text.equals_string(entry.link_text) && full_path(last) == full_path(browser)) {
            target.current_index = target.count() - 1;
            return &target.entries.back();
        }
    }
    return target.append(std::move(entry));
}

BROWSER_HISTORY_ENTRY* BROWSER_HISTORY::add_browser_page(const BROWSER* browser)
{
    if (!browser)
        return nullptr;
    drop_forward();
    if (!entries.empty() && full_path(entries.back()) == full_path(browser)) {
        current_index = count() - 1;
        return &entries.back();
    }
    BROWSER_HISTORY_ENTRY entry;
    // With no page id, no link text and is_page false, a panel entry is refused by both
    // update_entry_link and copy_current_to_page_link.
    entry.page_id = -1;
    take_browser(&entry, browser);
    return append(std::move(entry));
}

bool BROWSER_HISTORY::update_entry_link(BROWSER_HISTORY_ENTRY* entry, PAGE_LINK* link)
{
    // Pages left while the program shuts down find the history gone.
    if (!entry || !link || browser_history == nullptr || !browser_history->contains(entry) || !entry->is_page)
        return false;
    link_text(link, &entry->link_text);
    return true;
}

bool BROWSER_HISTORY::go_forward()
{
    if (current_index < 0 || current_index + 1 >= count())
        return false;
    ++current_index;
    return true;
}

bool BROWSER_HISTORY::go_back(bool skip_profiles)
{
    if (current_index <= 0 || current_index >= count())
        return false;
    // The first step is unconditional; skipping starts from where it lands. With page ids 2, 1, 4,
    // 27, 34, 8 and 8 current, it passes 34, 27 and 4 and stops on 1.
    --current_index;
    while (skip_profiles && current_index > 0 && is_profile_page(entries[size_t(current_index)].page_id))
        --current_index;
    return true;
}

const char* BROWSER_HISTORY::get_current_file()
{
    const BROWSER_HISTORY_ENTRY* entry = get_current_entry();
    return entry ? entry->file_name.c_str() : nullptr;
}

int32_t BROWSER_HISTORY::get_current_scroll_position()
{
    // The result is -1 both without a current entry and for an entry that never had a browser.
    const BROWSER_HISTORY_ENTRY* entry = get_current_entry();
    return entry ? entry->scroll_position : -1;
}

int32_t BROWSER_HISTORY::get_current_browser_id()
{
    const BROWSER_HISTORY_ENTRY* entry = get_current_entry();
    return entry ? entry->browser_id : -1;
}

const char* BROWSER_HISTORY::get_current_page_title()
{
    const BROWSER_HISTORY_ENTRY* entry = get_current_entry();
    return entry ? entry->browser_title.c_str() : nullptr;
}

bool BROWSER_HISTORY::current_has_browser()
{
    const BROWSER_HISTORY_ENTRY* entry = get_current_entry();
    return entry && entry->shows_file;
}

bool BROWSER_HISTORY::current_is_page()
{
    const BROWSER_HISTORY_ENTRY* entry = get_current_entry();
    return entry && entry->is_page;
}

bool BROWSER_HISTORY::copy_current_to_page_link(PAGE_LINK* link)
{
    const BROWSER_HISTORY_ENTRY* entry = get_current_entry();
    if (!entry || !link || entry->link_text.is_empty() ||
        !PAGE_DEFINITION::set_from_string(entry->link_text.c_str(), link))
        return false;
    // Set after the text has been read, so the entry's own page id and title are the ones the link
    // ends up with.
    link->page_id = entry->page_id;
    link->set_title_string(entry->title.c_str());
    return true;
}

bool BROWSER_HISTORY::set_scroll_position(const BROWSER* browser, int32_t position)
{
    if (!browser)
        return false;
    for (BROWSER_HISTORY_ENTRY& entry : entries) {
        // The shows_file test keeps entries with the default id of -1 from matching.
        if (entry.browser_id == browser->browser_id && entry.shows_file) {
            entry.scroll_position = position;
            return true;
        }
    }
    return false;
}

void store_browser_scroll_position(const BROWSER* browser, int32_t position)
{
    for (BROWSER_HISTORY* history : {browser_history, help_browser_history, game_page_browser_history,
                                     recap_browser_history})
        if (history && history->set_scroll_position(browser, position))
            return;
}

bool BROWSER_HISTORY::contains(const BROWSER_HISTORY_ENTRY* entry) const
{
    // Compares addresses, not contents: an equal copy of an entry does not count as held.
    for (const BROWSER_HISTORY_ENTRY& held : entries) {
        if (&held == entry)
            return true;
    }
    return false;
}

BROWSER_HISTORY_ENTRY* BROWSER_HISTORY::at(int32_t index)
{
    // Refuses the -1 of an empty history, which is what lets the getters for the current entry
    // work without checking the index themselves.
    if (index < 0 || std::size_t(index) >= entries.size())
        return nullptr;
    return &entries[std::size_t(index)];
}
