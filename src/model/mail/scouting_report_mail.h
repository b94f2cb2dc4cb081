#pragma once
// The letters a team's scouts write to its human manager: the report on a
// player a scout was sent to watch, and the advance report on the opponent
// of a series that starts today.

#include <cstdint>

class COACH;
class PLAYER;
class SCOUTING_REPORT;

// Incomplete: the letters themselves come with the rest of the scouts'
// mail; until then each call is only announced to the observers below and
// nothing is written, sent or put on a shortlist.
// The player may be null (the id named nobody).
void compose_scouting_report(PLAYER* player, COACH* scout, SCOUTING_REPORT* report);
void compose_opponent_report(COACH* scout, int32_t home_team_id, int32_t away_team_id, int32_t games);

// Called with each letter's arguments; set by tests. Null: nothing is
// called.
using SCOUTING_REPORT_MAIL_OBSERVER = void (*)(const PLAYER* player, const COACH* scout,
                                               const SCOUTING_REPORT* report);
using OPPONENT_REPORT_MAIL_OBSERVER = void (*)(const COACH* scout, int32_t home_team_id, int32_t away_team_id,
                                               int32_t games);
extern SCOUTING_REPORT_MAIL_OBSERVER scouting_report_mail_observer;
extern OPPONENT_REPORT_MAIL_OBSERVER opponent_report_mail_observer;
