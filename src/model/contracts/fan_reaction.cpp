// Least version: the fans do not react yet; the fan modifier, the morale
// events of a star's coming and going and the manager's letter come with
// the fans' rules. Nothing is written.

#include "model/contracts/fan_reaction.h"

void apply_fan_reaction(TEAM* team, PLAYER* player, bool leaving, bool extension)
{
    (void)team;
    (void)player;
    (void)leaving;
    (void)extension;
}
