/*
 * Decides whether a player's page exists and takes dead player links out of finished HTML. The
 * answer hangs on run_pages, set through set_player_pages_in_run: while it is null every positive
 * id has a page and the HTML passes through unchanged.
 */
#include "reports/player_page_links.h"

#include <cctype>
#include <cstring>

namespace {

const PLAYER_PAGES_IN_RUN* run_pages = nullptr;

constexpr char ANCHOR_START[] = "<a href=\"../players/player_";
constexpr char ANCHOR_MIDDLE[] = ".html\">";
constexpr char ANCHOR_END[] = "</a>";
// Ids above this are no player's and are left as they stand.
constexpr int32_t MAX_ID_DIGITS = 9;

}  // namespace

void PLAYER_PAGES_IN_RUN::add(int32_t player_id)
{
    if (player_id <= 0)
        return;
    // Ids index the vector directly, so id 7 needs a size of 8.
    if (size_t(player_id) >= pages.size())
        pages.resize(size_t(player_id) + 1, false);
    pages[size_t(player_id)] = true;
}

bool PLAYER_PAGES_IN_RUN::has(int32_t player_id) const
{
    return player_id > 0 && size_t(player_id) < pages.size() && pages[size_t(player_id)];
}

// Only the pointer is kept: the object must outlive the run, and null must be set before it goes.
void set_player_pages_in_run(const PLAYER_PAGES_IN_RUN* pages)
{
    run_pages = pages;
}

bool is_player_page_written(int32_t player_id)
{
    if (player_id <= 0)
        return false;
    return !run_pages || run_pages->has(player_id);
}

std::string unlink_unwritten_player_pages(std::string html)
{
    if (!run_pages)
        return html;
    const size_t start_length = std::strlen(ANCHOR_START);
    for (size_t at = html.find(ANCHOR_START); at != std::string::npos; at = html.find(ANCHOR_START, at + 1)) {
        // At most nine digits are read, so id fits an int32_t; a tenth digit then fails the
        // comparison with ANCHOR_MIDDLE.
        size_t digits = at + start_length;
        int32_t id = 0;
        while (digits < html.size() && std::isdigit(static_cast<unsigned char>(html[digits])) &&
               digits - (at + start_length) < MAX_ID_DIGITS)
            id = id * 10 + (html[digits++] - '0');
        if (digits == at + start_length || html.compare(digits, std::strlen(ANCHOR_MIDDLE), ANCHOR_MIDDLE) != 0)
            continue;
        const size_t name = digits + std::strlen(ANCHOR_MIDDLE);
        const size_t end = html.find(ANCHOR_END, name);
        // Only an anchor around a name alone: nothing else is taken apart.
        if (end == std::string::npos || html.find('<', name) != end || is_player_page_written(id))
            continue;
        // The tail goes first: erasing the front would shift end.
        html.erase(end, std::strlen(ANCHOR_END));
        html.erase(at, name - at);
        // The search goes on from the name, which holds no anchor.
    }
    return html;
}
