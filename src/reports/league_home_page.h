#pragma once
// The front page of a league's reports: the league header, up to three
// breaking-news articles, the six league leader boxes, yesterday's and
// today's games, a box of further headlines, the links to the league's other
// pages and one standings box per sub-league.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/kelm_string.h"

class LEAGUE;
class PTRARRAY;

// One link of a links box: its address and its title.
struct LINK_ENTRY {
    LINK_ENTRY(const char* link_title, const char* link_url) : title(link_title), url(link_url) {}
    std::string title;
    std::string url;
};

// Writes "league_<id>_home.html" into the leagues folder of the report tree
// and returns that name, also when no page could be written (no league, or
// the file could not be made whole: logged); written tells which.
KELM_STRING make_league_home_page(int32_t league_id, bool* written = nullptr);

// The league's news for the page: not deleted, naming the league first or
// second; newest day first (the time of day plays no part), then hype and
// id descending.
void collect_league_home_news(int32_t league_id, PTRARRAY* out);
// The news box of the messages first .. first + count - 1 of the list
// (subjects escaped, link marks made anchors), from the box and line
// templates named.
std::string headlines_box_text(PTRARRAY& news, int32_t first, int32_t count, int32_t league_id,
                               const char* box_template, const char* line_template);
// The links box of the entries, two to a line, LINE alternating from "1";
// an odd last entry leaves the second slot empty.
std::string links_box_text(const std::vector<LINK_ENTRY>& links, const char* box_template, const char* line_template);
// That order for any list of messages.
void sort_news_newest_first(PTRARRAY* news);

// The links box's entries for the league, in their fixed order: 27, less
// "Top Prospects" and "Financial Report" under a parent league, "Top
// Systems" without minor leagues and "Waiver Wire" without a waiver period;
// the draft pool entries of an empty pool link "#".
std::vector<LINK_ENTRY> league_home_links(const LEAGUE& league);
