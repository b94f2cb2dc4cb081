#pragma once
// The bookmark list and the single links (the page shown last, the starting
// page and the default page) the application keeps beside the recent pages
// (app_page_links.cpp). Both lists are stored per league in the folder
// "page_links" of the league folder.

#include <cstdint>

class PAGE_LINK;

// The bookmark count is stored in 16 bits.
constexpr int32_t BOOKMARK_LINK_LIMIT = 32767;
// The recent list keeps the newest pages only.
constexpr int32_t RECENT_LINK_LIMIT = 15;

constexpr const char* PAGE_LINKS_FOLDER = "page_links";
constexpr const char* RECENT_PAGE_LINKS_FILE = "recent_page_links";
constexpr const char* BOOKMARK_PAGE_LINKS_FILE = "bookmark_page_links";

int32_t count_bookmark_page_links();
// Copies bookmark index into the link; false outside the list.
bool get_bookmark_page_link(int32_t index, PAGE_LINK* link);
// A bookmark equal to the link (same page and parameters) takes the link and
// its title; else the link is appended. False only for a full list.
bool add_bookmark_page_link(const PAGE_LINK& link);
void clear_bookmark_page_links();

// The page opened after a saved game is loaded; false when none is set.
bool get_starting_page_link(PAGE_LINK* link);
// Stored unless an equal link is stored already.
void set_starting_page_link(const PAGE_LINK& link);
// The first page shown since the program started, unless the league's
// bookmark file set another; false when none is set.
bool get_default_page_link(PAGE_LINK* link);
// Empties the shown, starting and default links.
void reset_page_link_slots();
// Empties the shown link only: a game just opened has shown no page yet.
void forget_shown_page_link();
