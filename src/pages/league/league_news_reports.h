#pragma once
// The league reports the news page's reports tab offers, and the writing
// of the chosen one.

#include <cstdint>
#include <vector>

#include "platform/kelm_string.h"

class LEAGUE;

struct LEAGUE_REPORT_ITEM {
    const char* caption;
    int32_t id;      // 501..528, the command the menu item sends
    bool separator;  // a line above it: it starts a group
};

// The menu's items in their order, for the league's waivers, state, level
// and minor leagues.
std::vector<LEAGUE_REPORT_ITEM> league_report_menu_items(const LEAGUE& league);
// An id outside 501..528 (a stored 0, say) is 501, "League Standings".
int32_t checked_league_report(int32_t id);
// Writes the report's page for the league (any id: as checked above); the
// page's file name in the league report folder comes back.
KELM_STRING write_league_report(int32_t id, int32_t league_id);
