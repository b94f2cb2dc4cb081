#pragma once
// The minor league system report, "team_<id>_minor_league_system.html":
// for each affiliate of the team, its record, league and level and its
// batters and pitchers with their potential, this season's statistics and
// a note on whether each seems ready for a higher level or overmatched at
// his own.

#include <cstdint>
#include <string>

#include "platform/kelm_string.h"

class LEAGUE;
class PLAYER;
class TEAM;

// Sets out (may be null) to the file name first; a wrong team id shows
// "Wrong Team ID in team report!" and writes nothing. Written piece by
// piece: the start, three pieces per affiliate, the end. written (may be
// null) tells whether the whole page reached the disk.
void make_team_minor_league_system_report(KELM_STRING* out, int32_t team_id, bool* written = nullptr);

// The readiness note of a player of the affiliate (at level) in the
// organisation whose top team plays in league: "Ready for Triple A",
// "Possibly ready for ...", "Probably overmatched at ...", "Not ready for
// ..." or empty. A player whose level cannot be judged (no league) gets
// no note.
std::string get_level_suggestion(PLAYER& player, const LEAGUE& league, int32_t level, const TEAM& team);

// The same from the estimate and this season's performance, with the
// affiliate the lowest of its organisation or not.
std::string level_suggestion_text(int32_t suggested, bool uncertain, double performance, int32_t level,
                                  bool lowest_affiliate);
