// The recent pages the application keeps in memory.
// Their files (the page_links files) are written by the application's
// settings step, which is not built yet: the save calls only count, so
// nothing stored is ever replaced by a partial list.

#include <deque>

#include "model/database/frame_requests.h"
#include "ui/app/app_framework.h"
#include "ui/app/app_page_links.h"
#include "ui/app/app_services.h"
#include "ui/framework/page_link.h"

namespace {

constexpr std::size_t RECENT_LINK_LIMIT = 20;

std::deque<PAGE_LINK> recent_links;
PAGE_LINK current_link;
PAGE_LINK first_link;
PAGE_LINK starting_link;
std::deque<PAGE_LINK> bookmark_links;

}  // namespace

APP_SERVICE_COUNTS app_service_counts;

void APP_FRAMEWORK::add_recent_page_link(const PAGE_LINK& link)
{
    recent_links.emplace_front();
    recent_links.front().copy_link(link);
    while (recent_links.size() > RECENT_LINK_LIMIT)
        recent_links.pop_back();
}

PAGE_LINK* APP_FRAMEWORK::get_recent_page_link(int32_t index)
{
    if (index < 0 || std::size_t(index) >= recent_links.size())
        return nullptr;
    return &recent_links[std::size_t(index)];
}

int32_t APP_FRAMEWORK::count_recent_page_links()
{
    return int32_t(recent_links.size());
}

bool APP_FRAMEWORK::get_current_page_link(PAGE_LINK* link)
{
    if (!link || recent_links.empty())
        return false;
    link->copy_link(recent_links.front());
    return true;
}

void APP_FRAMEWORK::set_current_page_link(const PAGE_LINK& link)
{
    current_link.copy_link(link);
    if (first_link.page_id == 0)
        first_link.copy_link(link);
    if (starting_link.page_id == 0 && link.page_id != 22)
        starting_link.copy_link(link);
}

PAGE_LINK* APP_FRAMEWORK::current_page_link()
{
    return &current_link;
}

PAGE_LINK* APP_FRAMEWORK::first_page_link()
{
    return &first_link;
}

PAGE_LINK* APP_FRAMEWORK::starting_page_link()
{
    return &starting_link;
}

void APP_FRAMEWORK::clear_recent_page_links()
{
    recent_links.clear();
    current_link.clear_link();
    first_link.clear_link();
    starting_link.clear_link();
}

// Least version: the page-link files are not written yet, so nothing is
// reported as saved.
bool APP_FRAMEWORK::save_recent_page_links()
{
    ++app_service_counts.recent_links_saved;
    return false;
}

bool APP_FRAMEWORK::save_bookmark_page_links()
{
    ++app_service_counts.bookmark_links_saved;
    return false;
}

int32_t count_bookmark_page_links()
{
    return int32_t(bookmark_links.size());
}

bool get_bookmark_page_link(int32_t index, PAGE_LINK* link)
{
    if (!link || index < 0 || std::size_t(index) >= bookmark_links.size())
        return false;
    link->copy_link(bookmark_links[std::size_t(index)]);
    return true;
}

bool add_bookmark_page_link(const PAGE_LINK& link)
{
    if (link.page_id == 0 || bookmark_links.size() >= std::size_t(BOOKMARK_LINK_LIMIT))
        return false;
    bookmark_links.emplace_back();
    bookmark_links.back().copy_link(link);
    return true;
}

void clear_bookmark_page_links()
{
    bookmark_links.clear();
}

bool get_starting_page_link(PAGE_LINK* link)
{
    if (!link || starting_link.page_id == 0)
        return false;
    link->copy_link(starting_link);
    return true;
}

void set_starting_page_link(const PAGE_LINK& link)
{
    starting_link.copy_link(link);
}
