#pragma once
// The player salary report, "team_<id>_player_salary_report.html": every
// salaried player of the organisation with what he is owed in each of the
// next ten seasons (his contract with its option marks, the league minimum
// while he is bound to it, an arbitration estimate) and the totals.

#include <cstdint>
#include <string>

#include "platform/kelm_string.h"

class LEAGUE;
class PLAYER;

// Sets out (may be null) to the file name first; a wrong team id shows
// "Wrong Team ID in team salary report" and writes nothing. written (may be
// null) tells whether the whole page reached the disk.
void make_team_player_salary_report(KELM_STRING* out, int32_t team_id, bool* written = nullptr);

// The cell of the season offset years after the current one (0 to 9):
// "$1.2m(T)", "$500k", "750", "Minimum", "$3.4m(A)" or " " for nothing. The
// amount shown, in the display currency, goes to amount (0 for a blank or
// "Minimum").
std::string get_salary_year_text(const PLAYER& player, int32_t offset, LEAGUE& league, int64_t* amount);

// A column's total in bold: "<b>$12.3m</b>", "<b>$450k</b>", "<b>800</b>";
// "<b></b>" for nothing.
std::string salary_total_text(int64_t total);
