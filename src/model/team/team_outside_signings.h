#pragma once
// The rules behind the daily finds of independent leaguers and international
// amateurs (team_outside_signings.cpp).

#include <cstdint>

class LEAGUE;
class TEAM;

// The scouting factor p, 0.5 to 1.5, of the organisation in the international
// (true) or the independent-league market; 1.0 with complete scouting off.
double outside_scouting_factor(const TEAM& team, const LEAGUE& league, bool international);
// The quality tier of a find for p and the quality draw (1 to 10000).
int32_t independent_league_tier(double p, int32_t r);
int32_t international_amateur_tier(double p, int32_t r);
// N: about this many independent leaguers join a league of that many teams in
// a season under the option (0 none .. 4 a lot).
int32_t independent_league_finds_per_season(int32_t teams, int32_t option);

// The rounded average of affiliates per club of a league, kept by a pass that
// asks every club of the league for its day's find: a club's turn never
// changes a club's league, a division's clubs or an affiliate slot.
// affiliates -1: not yet worked out; another league_id: worked out anew.
struct KEPT_AFFILIATE_AVERAGE {
    int32_t league_id = 0;
    int32_t affiliates = -1;
};
