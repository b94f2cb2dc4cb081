#pragma once
// Two small league pages: the teams of the league, division by division,
// three to a row with their logos; and the league's history page, whose
// template carries the links into the history reports.

#include <cstdint>

#include "platform/kelm_string.h"

// "league_<id>_teams.html" in the leagues folder; the name is returned also
// when no page could be written (logged); written tells.
KELM_STRING make_league_teams_page(int32_t league_id, bool* written = nullptr);
// "league_<id>_history.html" in the same way; its header names the current
// league when the id is 0 or below.
KELM_STRING make_league_history_page(int32_t league_id, bool* written = nullptr);
