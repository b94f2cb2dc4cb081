#pragma once
// The top bar and the icon bar open most pages through a link that leads
// with the active manager and the page's mode. The league standings and
// schedule pages write their links leading with their league and view
// instead: the bars open those through the page's own constructor with the
// view, so that a manager id is never read as a league, and a view of 0
// lets the page choose its first one.

#include <cstdint>

// True when the bars open the page by its view; *opened (when given) then
// says whether the page was made.
bool open_bar_page_by_view(int32_t page_id, int32_t view, bool* opened);
