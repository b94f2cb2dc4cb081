#pragma once
// What the team history pages share: the team a page is asked for, the
// seasons its index and charts run over, its former names and the games
// behind as the standings write them.

#include <cstdint>
#include <string>
#include <vector>

class LEAGUE;
class TEAM;

// The team of the id with its league; null (league untouched) without a
// database, for an id outside 1 to the number of teams, an empty slot or a
// team whose league is not found.
TEAM* history_team(int32_t team_id, LEAGUE** league);

// The first season: the team's first history entry, else the league's
// first season, else the league's current one. The last: an inactive
// team's last history entry, else the league's current season.
void history_team_years(const TEAM& team, const LEAGUE& league, int32_t* first, int32_t* last);

// The team's former names in its current league, "name nickname" each in
// season order, joined by ", "; today's name and a repeat of the one before
// are left out.
std::string team_other_names(const TEAM& team);

class PLAYER;

// Every player of the database with a line for the team in the season.
std::vector<PLAYER*> history_team_season_pool(int32_t team_id, int32_t year);

// The draft order of a season's picks: round 1, then every supplemental
// pick, then rounds 2 and later; within a round by pick; equal picks by
// name, Z to A. Negative when a comes first.
int compare_players_by_draft_pick(const PLAYER* a, const PLAYER* b);
