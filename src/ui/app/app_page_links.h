#pragma once
// The bookmark list and the starting page the application keeps beside the
// recent pages (app_page_links.cpp). Least version: kept in memory only;
// their files are written by the application's settings step, not built yet.

#include <cstdint>

class PAGE_LINK;

// The most bookmarks kept; an add beyond it is refused.
constexpr int32_t BOOKMARK_LINK_LIMIT = 100;

int32_t count_bookmark_page_links();
// Copies bookmark index into the link; false outside the list.
bool get_bookmark_page_link(int32_t index, PAGE_LINK* link);
// False for a link without a page id or a full list.
bool add_bookmark_page_link(const PAGE_LINK& link);
void clear_bookmark_page_links();

// The page opened after a saved game is loaded; false when none is set.
bool get_starting_page_link(PAGE_LINK* link);
void set_starting_page_link(const PAGE_LINK& link);
