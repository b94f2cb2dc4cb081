#pragma once
// Money figures the draft board shows for the club on the clock.

#include <cstdint>

class TEAM;

// The bonus demands of the club's drafted players still to be signed.
int64_t sum_drafted_player_demands(const TEAM& team);
