#pragma once
// The pieces of the league's value pass that are checked alone.

#include <cstdint>

#include "model/league/league.h"

class PLAYER;

// The position group a player is valued in: a position player's position
// (a designated hitter in first base's group 3), 11 for a starter and for a
// reliever or closer graded 3 or more as a starter in the league, 12 for
// other relievers, 0 for anyone else.
int32_t league_value_group(const PLAYER& player, int32_t league_id);
// How many players each group counts: teams x base + teams / 3, the base 1
// but for the starters (the rotation size) and relievers (5).
void league_value_quotas(int32_t teams, int32_t rotation_size, int32_t quotas[LEAGUE_POSITION_CLASSES]);
