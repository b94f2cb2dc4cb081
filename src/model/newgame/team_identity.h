#pragma once
// A club's identity in the world: its city and, with it, its names.

#include <cstdint>

class TEAM;

// Moves the club to another city of its league's region or nation: new
// names, park and finances. False when the league does not exist or no
// city is a candidate.
// Least version: always false; comes with the city tables' placement rules.
bool relocate_team(int32_t league_id, TEAM* team);
