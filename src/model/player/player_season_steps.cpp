// The player queries of the season calendar.

#include "model/player/player.h"

// Least version: every player counts as the middle tier; the tier against
// the league's value thresholds comes with the league's value tables.
int32_t PLAYER::get_ability_tier() const
{
    return 4;
}
