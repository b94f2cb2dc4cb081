#pragma once
// What the sub-league season pages of the history section share: the
// league and sub-league they are asked for, a team's abbreviation of a
// season (a blank when the id names no team), innings and the one-line
// season summaries of an award winner.

#include <cstdint>
#include <string>

#include "reports/history/history_texts.h"

class BATTING_STATS;
class LEAGUE;
class PITCHING_STATS;
class PLAYER;
class SUB_LEAGUE;

// The league of the id when it has a sub-league at that position; null
// otherwise (no database, no such league, a position outside its list or an
// empty slot).
LEAGUE* history_sub_league_owner(int32_t league_id, int32_t sub_league);

// The player of the id, null for 0, an id beyond the list or an empty slot.
PLAYER* history_player(int32_t player_id);

// The team's abbreviation in the year; " " when the id names no team.
const char* history_team_abbreviation(int32_t team_id, int32_t year);
// The team's id as text, " " when the id names no team.
std::string history_team_id_text(int32_t team_id);

// ".312/.405/.588, 41 HR, 118 RBI, 62.4 VORP".
std::string history_batting_summary(const BATTING_STATS& line);
// "21-7, 2.45 ERA, 231.2 IP, 245 K, 71.3 VORP"; the saves part
// ("41 SV, ") always, or only when there are saves.
std::string history_pitching_summary(const PITCHING_STATS& line, bool saves_always);


class DATA_FILE;

// A slot the page leaves empty (a leader box of fewer than five, the last
// all-star line, a season without a winner) would link to "player_.html"
// or "team_ .html": each such anchor gives way to its text.
std::string history_without_empty_links(std::string text);

// Appends the text at the end of the page file; false when it could not be
// written.
bool history_append_text(DATA_FILE* file, const std::string& text);
