#pragma once
// The roster manager's adjustments of a player's worth to a club (his
// contract's cost, the club's focus) and its foreigner-room test.

#include <cstdint>

class LEAGUE;
class PLAYER;
class TEAM;

// Least version: 0 for everyone; the pricing of a contract against the
// league's salary levels comes with the roster manager's valuations. In
// line while it is 0: the roster test asks it of every player of the
// organisation for every pass.
inline double contract_cost_adjustment(const LEAGUE* league, const PLAYER* player)
{
    (void)league;
    (void)player;
    return 0.0;
}
// Least version: 0 for everyone; a focused club's preference by age and
// experience comes with the roster manager's valuations. In line as the
// one above.
inline double team_focus_adjustment(const TEAM* team, const PLAYER* player)
{
    (void)team;
    (void)player;
    return 0.0;
}
// Room for one more foreigner of the player's kind on the team, with the
// foreign pitchers and position players already taken
// (TEAM::may_add_foreign_player); false without a team, league or player.
bool has_foreigner_room(const TEAM* team, const LEAGUE* league, const PLAYER* player, int32_t foreign_pitchers,
                        int32_t foreign_hitters);
