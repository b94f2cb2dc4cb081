// Least version: see the header.

#include "pages/league/league_home_page.h"

#include "platform/sys/pump.h"

LEAGUE_HOME_PAGE::LEAGUE_HOME_PAGE() : PAGE_BASE(LEAGUE_HOME_PAGE_ID), scroll_stamp(get_tick_count()) {}

bool LEAGUE_HOME_PAGE::write_to_page_link(PAGE_LINK*)
{
    return true;
}

void LEAGUE_HOME_PAGE::create_page() {}
