#pragma once
// The rolls and counts behind the league's new free agents
// (league_free_agent_creation.cpp), open to the tests.

#include <cstdint>
#include <vector>

#include "platform/kelm_string.h"

class LEAGUE;
class PLAYER;

// The creation arguments of one new free agent.
struct FREE_AGENT_REQUEST {
    int32_t kind = 0;  // 0 professional, 1 young amateur, 2 international amateur, 3 international professional
    int32_t age_band = 0;  // 0 rolled; 3 and 4 fixed bands
    int32_t talent = 0;    // 0, 2 or 3
    int32_t quality_tier = 0;  // 0 rolled, 1 fixed
};

// The kind of one ordinary free agent of the league, by its rolls.
FREE_AGENT_REQUEST roll_free_agent_request(const LEAGUE& league);
// New ordinary free agents per team and pass.
int32_t free_agents_per_team(const LEAGUE& league);
// How many international players a league makes from its base number (a
// third of its teams for established players, all of them for amateurs)
// under its amount choice (0 none .. 4 a lot); above 3 a draw moves the
// result by -2..+2.
int32_t international_free_agent_count(int32_t base, uint8_t amount);
// The short position of a player in the lists: the role for a pitcher.
const char* free_agent_position_text(const PLAYER& player);
// The same in the amateurs' list, where a pitcher is his throwing arm and
// "HP" ("LHP").
KELM_STRING amateur_position_text(const PLAYER& player);
// The new international amateurs best first by their sort_value; equal
// values by name, then the higher id.
void sort_amateurs_for_listing(std::vector<PLAYER*>* players);
