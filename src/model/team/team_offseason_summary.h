#pragma once
// What a club gained and lost since its league's offseason began: the
// transactions of every league that name the club, the players it added
// and lost with the way each came or went and his WAR of the last season,
// and the ranking of clubs by the WAR they gained.

#include <cstdint>
#include <vector>

#include "platform/calendar_date.h"

class LEAGUE;
class PLAYER;
class PTRARRAY;
class TEAM;
class WORLD;

// The transaction log's types the summary reads.
enum OFFSEASON_MOVE : uint8_t {
    OFFSEASON_MOVE_SIGNING = 0,
    OFFSEASON_MOVE_TRADE = 1,
    OFFSEASON_MOVE_WAIVER_CLAIM = 2,
    OFFSEASON_MOVE_RULE5 = 4,
    OFFSEASON_MOVE_EXPANSION = 5,
    OFFSEASON_MOVE_RETIREMENT = 6,
    OFFSEASON_MOVE_RELEASE = 7,
    OFFSEASON_MOVE_LOST_TO_FREE_AGENCY = 8,
    OFFSEASON_MOVE_INTERNATIONAL = 10,
};

// One player added or lost: how (the log's type), the other club of the
// move (0 none) and his WAR.
struct OFFSEASON_ROW {
    PLAYER* player = nullptr;
    uint8_t move = 0;
    int32_t other_team_id = 0;
    double war = 0.0;
};

struct TEAM_OFFSEASON_SUMMARY {
    TEAM* team = nullptr;
    // Newest first, as the log is read from its end.
    std::vector<OFFSEASON_ROW> added;
    std::vector<OFFSEASON_ROW> lost;
    double added_war = 0.0;
    double lost_war = 0.0;
    // The record shown: the current one, or last season's while the
    // current one has no wins and the history holds last season.
    int16_t wins = 0;
    int16_t losses = 0;
    double pct = 0.0;

    double war_gained() const { return added_war - lost_war; }
};

// The date the league's offseason began: its latest offseason event, else
// 1 January of the world's year.
CALENDAR_DATE offseason_start_date(const WORLD& world, int32_t league_id);
// Every line of the logs of the world's leagues (deleted ones left out)
// dated on or after the club's league's offseason start in which the club
// is the new or the previous team, in log order, league by league.
void get_team_offseason_transactions(const WORLD& world, const TEAM& team, PTRARRAY* lines);
// The season whose WAR the summary shows: this season's in the offseason,
// else last season's.
int32_t offseason_war_year(const LEAGUE& league);
// The club's summary from its offseason transactions.
TEAM_OFFSEASON_SUMMARY summarize_team_offseason(TEAM& team);
// The ranking's order: more WAR gained first, equal gains by team id.
bool ranks_before_by_war_gained(const TEAM_OFFSEASON_SUMMARY& a, const TEAM_OFFSEASON_SUMMARY& b);
