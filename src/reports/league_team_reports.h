#pragma once
// The league's team reports: every team of each division in standings order
// with its record and its season batting, pitching or fielding totals, and a
// totals line closing each sub-league. Each writes its page into the leagues
// folder; written (when given) tells whether the whole page reached the disk.

#include <cstdint>
#include <string>

#include "platform/kelm_string.h"

// "league_<id>_batting_report.html"; "" when the id names no league.
KELM_STRING make_league_batting_report(int32_t league_id, bool* written = nullptr);
// "league_<id>_pitching_report.html", also when the id names no league.
KELM_STRING make_league_pitching_report(int32_t league_id, bool* written = nullptr);
// "league_<id>_fielding_report.html", also when the id names no league.
KELM_STRING make_league_fielding_report(int32_t league_id, bool* written = nullptr);

// "1402.2": whole innings, a point and the outs of the unfinished one.
std::string team_report_innings_text(int32_t innings, int32_t outs);
// "%.1f" with "+" before a value above 0: "+12.3", "-3.0", "0.0".
std::string team_report_zone_rating_text(double zone_rating);
