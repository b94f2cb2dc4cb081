#pragma once
// Leagues of generated clubs and their round-robin regular seasons: the
// league the engine calibration plays and the small leagues of the season
// tests and benchmarks. The real schedule maker and season calendar are the
// season code's; these make the plainest season a league can play.

#include <cstdint>
#include <vector>

class CALENDAR_DATE;
class DATABASE;
class DIVISION;
class LEAGUE;
class TEAM;
class WORLD;

// A team named "Team<id>" of the league, with the next id of the database's
// list and the season record given, put into the division.
TEAM* add_round_robin_team(DATABASE* database, int32_t league_id, DIVISION* division, int16_t wins, int16_t losses);

// The league's team ids, sub-league by sub-league and division by division.
std::vector<int32_t> league_team_ids(const LEAGUE* league);

// A regular season from the first date: on each game day every team plays
// once (circle-method rounds, a team drawn against the odd one out rests),
// games_per_team game days in all; the home side alternates by round. With
// rest_after above 0 the whole league rests a day after every rest_after
// game days. With shuffled the teams' places in the circle are drawn first
// (one draw per team after the first), so a seed gives its own pairings.
// Sets the league's start date and games per team, and the opening-day
// event.
void schedule_round_robin(WORLD* world, LEAGUE* league, const CALENDAR_DATE& first, int32_t games_per_team,
                          bool shuffled, int32_t rest_after = 0);
