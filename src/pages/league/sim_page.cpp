// Least version: see the header; the page builds and plays nothing yet.

#include "pages/league/sim_page.h"

#include "model/database/database.h"
#include "model/league/league.h"

SIM_PAGE::SIM_PAGE(int32_t chosen_mode, int32_t chosen_event_type, const CALENDAR_DATE& date)
    : PAGE_BASE(SIM_PAGE_ID), league_id(current_league_id), mode(chosen_mode), target_date(date),
      event_type(chosen_event_type)
{
    const LEAGUE* league = current_database ? current_database->get_league(league_id) : nullptr;
    start_round = league ? int32_t(league->playoff_round) : 0;
}

bool SIM_PAGE::write_to_page_link(PAGE_LINK*)
{
    return true;
}

void SIM_PAGE::create_page() {}

int32_t SIM_PAGE::monitor()
{
    return monitor_with_help(0);
}
