#pragma once
// The league structure tab: the league's level, nation, region and parent,
// the counts of its sub-leagues, divisions and teams (editable for an
// invented league on the new-game page) and the teams as they now stand.

#include <cstdint>

#include "pages/league_settings/league_settings_editor.h"

// The rows' ids; each names one row of the editor's tables.
enum LEAGUE_STRUCTURE_ROW : int32_t {
    ROW_LEAGUE_LEVEL = 101,
    ROW_LEAGUE_NATION,
    ROW_LEAGUE_REGION,
    ROW_PARENT_LEAGUE,
    ROW_FEEDING_LEAGUE,
    ROW_SUB_LEAGUE_COUNT,
    ROW_DIVISION_COUNT,  // sub_league: 0 or 1
    ROW_TEAM_COUNT,      // sub_league, index: the division
};

// The new-game page's "Add Minor League" menu codes and their texts.
enum ADD_MINOR_LEAGUE_CODE : int32_t {
    ADD_MINOR_ALL_LEVELS = 10,
    ADD_MINOR_TRIPLE_A = 13,
    ADD_MINOR_DOUBLE_A = 14,
    ADD_MINOR_SINGLE_A = 15,
    ADD_MINOR_SHORT_SEASON_A = 16,
    ADD_MINOR_ROOKIE = 17,
    ADD_MINOR_COLLEGE = 20,
    ADD_MINOR_HIGH_SCHOOL = 21,
};
// The menu's entries in order (text, code).
void add_minor_league_entries(SETTINGS_CHOICES* out);
// The league level a single-level entry creates; 0 for "All Levels" and for
// a code that is no entry.
int32_t minor_league_entry_level(int32_t code);

const SETTINGS_TAB& league_structure_tab();

// The overview block under the heading (the new-game page's "League
// Overview", the game setup page's "Basic League Settings" on its names
// tab).
void build_league_overview(SETTINGS_BUILD& build, const char* heading);

// "Add Minor League" on the new-game page: the plan loaded from the
// selected league, then the leagues of the entry built below it; the page
// is rebuilt and the parent stays selected. False, with the reason shown,
// when nothing was made.
bool add_minor_leagues(LEAGUE_SETTINGS_HOST* host, int32_t code);
