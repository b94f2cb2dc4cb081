#pragma once
// A team's financial report, "team_<id>_financial_report.html": its focus,
// payrolls, budget, projected balance and average salaries, its five
// highest-paid players, and the attendance, revenues, expenses and balance
// of this and of the last season as the finance blocks hold them. The
// content block is shared with the league's financial report, which shows
// one such block per club.

#include <cstdint>

#include "platform/kelm_string.h"

class LEAGUE;
class TEAM;
class TEMPLATES_ENGINE;

// Sets out (may be null) to the file name first; a wrong team id shows
// "Wrong Team ID in team report!", a team without a league "No league found
// for team!", and nothing is written. A missing content template leaves the
// page's content empty. written (may be null) tells whether the whole page
// reached the disk.
void make_team_financial_report(KELM_STRING* out, int32_t team_id, bool* written = nullptr);

// Empties g_report_box_text; with a team, a league (the team's own: its games
// per team give the last season's home games) and the content template, the
// template's values are cleared and set and its text left in
// g_report_box_text. The team's working list is left holding its
// organisation, highest salary first.
void make_team_financial_content(TEAM* team, LEAGUE* league, TEMPLATES_ENGINE* content);

// "#FF0000" below 0, "#000000" for 0, "#02CC49" above.
const char* money_colour_text(int64_t amount);
