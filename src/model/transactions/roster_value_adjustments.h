#pragma once
// The roster manager's adjustments of a player's worth to a club (his
// contract's cost, the club's focus) and its foreigner-room test.

#include <cstdint>

class LEAGUE;
class PLAYER;
class TEAM;

// Least version: 0 for everyone; the pricing of a contract against the
// league's salary levels comes with the roster manager's valuations.
double contract_cost_adjustment(const LEAGUE* league, const PLAYER* player);
// Least version: 0 for everyone; a focused club's preference by age and
// experience comes with the roster manager's valuations.
double team_focus_adjustment(const TEAM* team, const PLAYER* player);
// Room for one more foreigner of the player's kind on the team. Least
// version: true without foreigner limits, else the league's rule for the
// team as it stands (the foreigners already taken are not counted yet).
bool has_foreigner_room(const TEAM* team, const LEAGUE* league, const PLAYER* player, int32_t foreign_pitchers,
                        int32_t foreign_hitters);
