// A team's claim on a player on waivers. Least version until the claim
// rules between competing teams are built: no claim is entered.

#include "model/team/team.h"

bool TEAM::claim_player_off_waivers(PLAYER* /*player*/)
{
    return false;
}
