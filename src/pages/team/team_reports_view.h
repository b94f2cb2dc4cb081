#pragma once
// The team screen's report pages: which report each code of the Reports
// view names, which of them a team is offered, and the writing of one.

#include <cstdint>

#include "platform/kelm_string.h"

class TEAM;

// The reports by their codes (the shared selected_team_report).
enum TEAM_REPORT : int32_t {
    TEAM_REPORT_BATTING_STATS = 31,
    TEAM_REPORT_PITCHING_STATS = 32,
    TEAM_REPORT_FIELDING_STATS = 33,
    TEAM_REPORT_RATINGS = 34,
    TEAM_REPORT_POSITIONAL_STRENGTH = 35,
    TEAM_REPORT_POTENTIAL_RATINGS = 36,
    TEAM_REPORT_DEVELOPMENT = 37,  // built as a view, not a page
    TEAM_REPORT_FINANCIAL = 38,
    TEAM_REPORT_PLAYER_SALARIES = 39,
    TEAM_REPORT_PERSONNEL = 40,
    TEAM_REPORT_MAJOR_TRANSACTIONS = 41,
    TEAM_REPORT_ALL_TRANSACTIONS = 42,
    TEAM_REPORT_NEWS_LOG = 43,
    TEAM_REPORT_INJURY_LOG = 44,
    TEAM_REPORT_SHOWN_ONLY_BY_LINK = 45,  // the development log: no menu item
    TEAM_REPORT_TOP_PROSPECTS = 46,
    TEAM_REPORT_MINOR_LEAGUE_SYSTEM = 47,
    TEAM_REPORT_SCHEDULE = 48,
    TEAM_REPORT_ROSTER = 49,
    TEAM_REPORT_LEADERS = 50,
    TEAM_REPORT_HOME = 51,
};

// The report the view shows for a stored one: outside 31..51 (an old or
// damaged link) the batting statistics.
int32_t shown_team_report(int32_t report);
// Whether the report chooser lists the report for the team: the prospects
// only for a club without parent, the farm system only with affiliates, the
// money reports only in a league with finances, 45 never.
bool team_report_offered(const TEAM& team, int32_t report);
// The ratings reports are read through a chosen scout.
bool team_report_takes_scout(int32_t report);
// Writes the report's page for the team (scout: a coach id, -1 the agency)
// and gives its file name in the teams folder; empty when the page did not
// reach the disk or the report is the development view.
KELM_STRING write_team_report(int32_t report, int32_t team_id, int32_t scout);
