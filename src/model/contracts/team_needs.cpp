// Whether a player would fill a need of a team's roster.

#include "model/player/player.h"
#include "model/team/team.h"

// Least version: no need is known yet, so callers hold every player to their
// stricter test; the roster needs come with the general manager's rules.
bool TEAM::player_fills_need(const PLAYER* player, int32_t kind, int32_t option)
{
    (void)player;
    (void)kind;
    (void)option;
    return false;
}
