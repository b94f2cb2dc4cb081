#pragma once
// The letters a team's scouts write to its human manager: the report on a
// player a scout was sent to watch, and the advance report on the opponent
// of a series that starts today.

#include <cstdint>

class COACH;
class PLAYER;
class SCOUTING_REPORT;

// The scout's report with his scores and the full scouting report; the
// player joins the addressee's shortlist. Nothing without a player, a
// scout, a report or an addressee.
void compose_scouting_report(PLAYER* player, COACH* scout, SCOUTING_REPORT* report);
// The scouting director's look at the opponent of the series (the two team
// ids, its number of games): its season so far, the projected pitching
// matchups and its five best players by our reports. Shown without a status
// notice.
void compose_opponent_report(COACH* scout, int32_t home_team_id, int32_t away_team_id, int32_t games);
