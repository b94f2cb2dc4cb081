#pragma once
// The league's power rankings: each team's points from its record and
// form, its place, and its move since the last stored ranking (the weekly
// news reads what the last ranking left).

#include <cstdint>
#include <vector>

class LEAGUE;
class TEAM;

// The team's last ten counted games: played, not deleted, of its league,
// regular season; newest first. A tie counts as a loss.
void count_last_ten_games(const TEAM& team, int32_t* wins, int32_t* losses);
// The team's points: streak + 180 x pct + wins - losses of its last ten
// (fewer when fewer were played) regular-season games of its league.
double team_power_points(const TEAM& team);
// "++" up 3 places or more, "+" up 1-2, "o" level, "-" down 1-2, "--" down 3
// or more; " " for a team never ranked (last week 0).
const char* power_tendency_text(int32_t last_week, int32_t place);

// Ranks the league's teams: stores each one's points and its tendency
// against its last stored place, and returns them best first (points
// highest first, then the higher team id). The teams are not owned.
std::vector<TEAM*> rank_teams_by_power(const LEAGUE& league);
// Each team's place in the ranking (1 first) becomes its last-week place of
// the next one.
void store_power_places(const std::vector<TEAM*>& ranking);
