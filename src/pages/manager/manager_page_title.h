#pragma once
// The title of the manager's desk pages (searches, jobs): the page's text,
// with the logo of the manager's club when he has one that exists.

class HUMAN_MANAGER;
class PAGE_BASE;

// False when the title could not be set for a manager without a club: the
// failure is told with the page's own text and the page shows nothing
// more. A manager with a club has his title failures pass silently, as
// every club page's.
bool set_manager_page_title(PAGE_BASE& page, const HUMAN_MANAGER& manager, const char* title, const char* failure);
