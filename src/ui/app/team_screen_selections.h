#pragma once
// The team screen's choices that outlive its pages: a team page is rebuilt
// and replaced often, and the next one (for this team or another) opens on
// what the user chose last. The link dispatcher and the top bar set them
// before they open a team page; the team pages read and write them. They
// are not saved.

#include <cstdint>

// The reports the team screen's Reports view offers, by their codes.
constexpr int32_t TEAM_REPORT_FIRST = 31;
constexpr int32_t TEAM_REPORT_LAST = 51;

struct TEAM_SCREEN_SELECTIONS {
    int32_t last_tab_item = 1;                      // the tab shown last on any team page
    int32_t selected_team_report = TEAM_REPORT_FIRST;  // the Reports view's report
    int32_t team_roster_filter = 0;                 // 0 active, 1 40-man or reserve, 2 organisation
    // The strategy cell the overall strategy view edits: the time range
    // (0..3) and the score situation (0..8).
    int32_t strategy_time = 0;
    int32_t strategy_situation = 0;
    // The leader views' choices, which the league's statistics pages share:
    // the fielding position (0 every position but DH, 1 P .. 9 RF) and the
    // pitcher group (0 starters, 1 relievers, 2 rookies, 3 all pitchers).
    int32_t fielding_leaders_position = 0;
    int32_t pitching_leaders_selection = 0;
};
extern TEAM_SCREEN_SELECTIONS team_screen_selections;

// The player development view's depth chart of the organisation: whom it
// shows and how it ranks them, shared by every team page and not saved.
enum : int32_t {
    DEPTH_CHART_PROSPECTS_ONLY = 0,
    DEPTH_CHART_ENTIRE_ORGANISATION = 1,
};
enum : int32_t {
    DEPTH_CHART_BY_PROSPECT_RANK = 0,
    DEPTH_CHART_BY_POTENTIAL = 1,
    DEPTH_CHART_BY_CURRENT = 2,
};
struct DEPTH_CHART_CHOICES {
    int32_t selection = DEPTH_CHART_PROSPECTS_ONLY;
    int32_t ranking = DEPTH_CHART_BY_PROSPECT_RANK;
};
extern DEPTH_CHART_CHOICES depth_chart_choices;
// The menus' choices; false, and nothing changed, for a value no item has.
bool choose_depth_chart_selection(int32_t value);
bool choose_depth_chart_ranking(int32_t value);
