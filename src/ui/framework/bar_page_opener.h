#pragma once
// The content pages the top bar and the icon bar open with a tab or mode.

#include <cstdint>

// Pages whose link record does not begin with the manager are built through
// their own constructors, so that a manager id is never read as a team or a
// league: a team page for the current team on the tab, with the report its
// Reports view starts on (0 keeps the last one); the league standings,
// schedule and statistics on the view (0 lets the standings and schedule
// choose their first one); the game setup page for the current league on
// the view; the park page for the current team's park (the first park
// without one) on the view. Any other
// page gets a link of the active manager's id (-1 without one) and the tab,
// which those pages read. False when the page could not be built (the
// factory has reported why).
bool open_bar_page(int32_t page_id, int32_t tab, int32_t team_report = 0);
