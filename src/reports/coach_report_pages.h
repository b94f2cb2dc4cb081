#pragma once
// The report pages of one coach and of one human manager: a profile with
// the person's team and league, his personal data, for a coach also his
// ratings and contract, and his career by season.

#include <cstdint>
#include <string>

#include "platform/kelm_string.h"

// Write "coach_<id>.html" / "human_manager_<id>.html" into the coaches folder
// of the report tree and return that name, also when no page could be
// written (an unknown id, a file that cannot be opened or written whole;
// logged); written tells.
KELM_STRING make_coach_report_page(int32_t coach_id, bool* written = nullptr);
KELM_STRING make_human_manager_report_page(int32_t manager_id, bool* written = nullptr);

// The playoffs column of a history season: "Won Championship" beats
// "Made Playoffs", else "-".
const char* coach_report_postseason_text(bool made_playoffs, bool won_championship);
// The header's team line: "w-l, .pct, GB GB" with "-" for exactly 0 behind.
std::string coach_report_team_status(int32_t wins, int32_t losses, double pct, double games_behind);
