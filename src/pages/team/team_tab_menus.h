#pragma once
// The team screen's tab menus: five fixed tables, one for each kind of team
// the screen can show, and the rules that pick the table and mend a tab
// item the team has no view for.

#include <cstdint>

struct PANEL_TAB;
class LEAGUE;
class TEAM;

enum TEAM_TAB_MENU : int32_t {
    TEAM_MENU_FULL = 0,
    TEAM_MENU_NO_WAIVERS = 1,    // a league without a waiver period
    TEAM_MENU_NO_FARM = 2,       // a club without affiliates
    TEAM_MENU_MINOR_LEAGUE = 3,  // an affiliate, or a team of a feeder league
    TEAM_MENU_ALL_STAR = 4,
    TEAM_MENU_COUNT = 5,
};

// The menu's tab table and its entry count. The tables are made on first
// use and kept for the run: the frame writes its selection into them, so a
// rebuilt page finds its sub tab again.
PANEL_TAB* team_tab_menu(TEAM_TAB_MENU menu, int32_t* count);

// The tab item the team can show: "Minor Leagues" becomes "Overview" for a
// club without affiliates, "Disabled List" becomes "Overview" for an
// affiliate (its parent keeps the list).
int32_t fix_team_tab_item(const TEAM& team, int32_t tab_item_id);

// The menu for the team shown on the tab (the first rule that holds wins):
// an all-star team; an affiliate or a team of a feeder league; the full
// menu on Home and Reports; no farm system; then by the league's waiver
// period (a team without a league counts as one without waivers).
TEAM_TAB_MENU choose_team_tab_menu(const TEAM& team, const LEAGUE* league, int32_t tab_item_id);
