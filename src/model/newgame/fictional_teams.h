#pragma once
// The people of invented clubs: every club's players by position (or the
// inaugural draft's pool), a pool of unsigned players, the staff, a pool of
// free-agent coaches per league and the owners. The database's
// fill_fictional_league (one league added to a running game) is defined in
// fictional_teams.cpp too.

#include <cstdint>

class DATABASE;
class LEAGUE;
class TEAM;

// Type, age band and development stage of a new player as his experience
// roll makes him: two chances in three an established player, else one in
// three of the rest an amateur, the others young or in their prime.
struct EXPERIENCE_ROLL {
    int32_t player_type = 0;
    int32_t age_band = 0;
    int32_t development_stage = 0;
};
EXPERIENCE_ROLL experience_roll();

// Whether the players made for the club are signed to it (or wait in a
// pool): no inaugural draft and no parent club, a parent club whose league's
// parent holds no inaugural draft, or a league below another for a club
// without parent.
bool place_on_team(const DATABASE* database, const LEAGUE& league, const TEAM& team);

// Relievers a club of the league needs fewer than five: (2 - use of
// relievers, when below 2) + (pitcher stamina, when above 0).
int32_t relief_adjustment(const LEAGUE& league);

// Rounds of free-agent coaches a league of that many clubs gets.
inline int32_t free_agent_coach_rounds(int32_t teams) { return teams / 4 + 1; }

// Players, staffs and coach pools of every league of the current database,
// then values, rosters and league values (the new game's start). Nothing
// reported; nothing without a current database.
void generate_fictional_teams();

// An owner for every club of the current database that is not deleted, no
// all-star team, has no parent club, plays in a league that feeds no other
// and has none yet.
void create_team_owners();
