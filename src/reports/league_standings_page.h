#pragma once
// A league's full standings report: a table per division of each
// sub-league and, with wild cards and playoffs, the sub-league's wild-card
// race, each line with the record, games behind, the expected record from
// runs, the split records, the magic number, the streak and the last ten.

#include <cstdint>
#include <string>

#include "platform/kelm_string.h"

struct TEAM_STANDING;

// Writes "league_<id>_standings.html" into the leagues folder and returns
// that name, also when no page could be written (logged); written tells.
KELM_STRING make_league_standings_page(int32_t league_id, bool* written = nullptr);
// Empties g_report_box_text and leaves every table of the league there;
// nothing for no league.
void add_league_standings_tables(int32_t league_id);

// " " without a magic number, "Clinched" at 0 or below, else the number.
std::string standings_report_magic_text(int16_t magic_number);
// "W3", "L2", " " for none.
std::string standings_report_streak_text(int16_t streak);
// Expected wins of the games from runs scored and allowed, rounded half
// away from zero.
int32_t standings_report_expected_wins(int32_t runs_scored, int32_t runs_allowed, int32_t games);
