#pragma once
// The content pages the top bar and the icon bar open with a tab or mode.

#include <cstdint>

// A team page is built through its own constructor, for the current team on
// the tab, with the report its Reports view starts on (0 keeps the last
// one): its link record begins with the team, so a link of the bars' own
// kind would be read as a damaged one. Any other page gets a link of the
// active manager's id (-1 without one) and the tab, which those pages read.
// False when the page could not be built (the factory has reported why).
bool open_bar_page(int32_t page_id, int32_t tab, int32_t team_report = 0);
