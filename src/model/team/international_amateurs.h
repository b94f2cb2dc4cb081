#pragma once
// The computer's side of the international amateur market: the factors of
// its bids, worked out alone so that they can be checked alone.

#include <cstdint>

class LEAGUE;

// The number of players an international complex may hold: the league's
// limit, 50 when it sets none.
int32_t international_complex_capacity(const LEAGUE& league);

// W, how far above a player's bonus worth a bid made from a template may
// go: 1.5, plus the share the two seeds give (0 to 0.495), plus what the
// money room M adds.
double international_bonus_ceiling(int32_t team_seed, int32_t player_seed, int64_t money);
// B, the factor a bid raises a template's bonus by, by the money room.
double international_template_factor(int64_t money);
// B, the factor a bid raises the demanded bonus by, by the money room.
double international_demand_factor(int64_t money);
