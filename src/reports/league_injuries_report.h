#pragma once
// The league's injury report: for every club with injured players, in the
// order of the club names, a table in the club's colours with each injured
// player, his injury, how long he is out and his disabled-list status. The
// page is written to its file piece by piece.

#include <cstdint>
#include <string>

#include "platform/kelm_string.h"

class PLAYER;
class TEAM;

// Writes "league_<id>_injuries_report.html" into the leagues folder and
// returns that name, also when nothing was written; written (when given)
// tells whether the whole page reached the disk.
KELM_STRING make_league_injuries_report(int32_t league_id, bool* written = nullptr);

// "Career Over!", "Diagnosis pending" (1000 days) or the days as a duration.
std::string injury_time_out_text(const PLAYER& player);
// On the club's or an affiliate's disabled list: "N day(s) left", or "On
// DL, eligible for return" at 0, each with " (60-day DL)" on the long list;
// else "Not on DL".
std::string injury_list_status_text(const PLAYER& player, const TEAM& team);
