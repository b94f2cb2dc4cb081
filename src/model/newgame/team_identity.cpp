#include "model/newgame/team_identity.h"

bool relocate_team(int32_t, TEAM*)
{
    return false;
}
