#include "ui/help/browser_history.h"

#include <vector>

#include "ui/framework/page_link.h"
#include "ui/html/browser.h"

uint8_t browser_keep_history = 0;
BROWSER_HISTORY_ENTRY* browser_entry_to_reuse = nullptr;
BROWSER_HISTORY* browser_history_for_next_page = nullptr;

namespace {

// A link's text form, empty when it has none.
void link_text(PAGE_LINK* link, KELM_STRING* text)
{
    MESSAGE record;
    text->empty();
    if (!link || !link->put_to_data_device(&record))
        return;
    std::vector<char> buffer(std::size_t(record.size()) * 2 + 10);
    if (record.to_string(buffer.data(), int32_t(buffer.size())))
        text->set(buffer.data());
}

}  // namespace

BROWSER_HISTORY* browser_history = nullptr;

BROWSER_HISTORY& BROWSER_HISTORY::main_history()
{
    if (browser_history == nullptr)
        browser_history = new BROWSER_HISTORY;
    return *browser_history;
}

BROWSER_HISTORY_ENTRY* BROWSER_HISTORY::add_page(PAGE_LINK* link, BROWSER_HISTORY* history, PAGE_BASE* page)
{
    if (!link)
        return nullptr;
    BROWSER_HISTORY& target = history ? *history : main_history();
    // A new visit after steps back leaves the steps forward behind.
    if (target.current_index >= 0) {
        while (int32_t(target.entries.size()) > target.current_index + 1)
            target.entries.pop_back();
    }
    while (int32_t(target.entries.size()) >= BROWSER_HISTORY_LIMIT)
        target.entries.pop_front();
    target.entries.emplace_back();
    target.current_index = int32_t(target.entries.size()) - 1;
    BROWSER_HISTORY_ENTRY& entry = target.entries.back();
    link_text(link, &entry.link_text);
    entry.page_id = link->page_id;
    entry.page = page;
    return &entry;
}

void BROWSER_HISTORY::add_browser_page(const BROWSER* browser)
{
    if (!browser)
        return;
    if (current_index >= 0)
        while (int32_t(entries.size()) > current_index + 1)
            entries.pop_back();
    if (!entries.empty()) {
        const BROWSER_HISTORY_ENTRY& last = entries.back();
        if (last.folder.equals(browser->folder.path) && last.file_name.equals_string(browser->file))
            return;
    }
    while (int32_t(entries.size()) >= BROWSER_HISTORY_LIMIT)
        entries.pop_front();
    BROWSER_HISTORY_ENTRY& entry = entries.emplace_back();
    entry.shows_file = 1;
    entry.folder.set(browser->folder.path);
    entry.file_name = browser->file;
    entry.browser_id = browser->browser_id;
    current_index = int32_t(entries.size()) - 1;
}

void BROWSER_HISTORY::update_entry_link(BROWSER_HISTORY_ENTRY* entry, PAGE_LINK* link)
{
    // Pages left while the program shuts down find the history gone.
    if (!entry || !link || browser_history == nullptr || !browser_history->contains(entry))
        return;
    link_text(link, &entry->link_text);
}

bool BROWSER_HISTORY::contains(const BROWSER_HISTORY_ENTRY* entry) const
{
    for (const BROWSER_HISTORY_ENTRY& held : entries) {
        if (&held == entry)
            return true;
    }
    return false;
}

BROWSER_HISTORY_ENTRY* BROWSER_HISTORY::at(int32_t index)
{
    if (index < 0 || std::size_t(index) >= entries.size())
        return nullptr;
    return &entries[std::size_t(index)];
}
