#pragma once
// Letting players go and putting them on waivers: what a release still costs,
// free agency, and the waiver moves of an organisation (team_release.cpp,
// team_transactions.cpp). TEAM::release_player and
// TEAM::designate_for_assignment are the team's own members.

#include <cstdint>

class PLAYER;
class TEAM;

// The money the team still owes the player were he released now: the rest of
// this season's salary, the later seasons (a team option by its buy-out), his
// extension, and under the reserve clause only the league's share of it.
// 0 for a missing team or player.
int64_t calc_release_cost(const TEAM* team, const PLAYER* player);

// The share of an owed amount a reserve-clause league pays: owed / 100 times
// the percent, rounded half away from zero.
int64_t apply_termination_pay(int64_t owed, int32_t percent);

// The percent the league's "Remaining Salary owed if Player is cut" setting
// stands for (0 None, 1 10, 2 15, 3 20, 4 50); 0 for any other value.
int32_t termination_pay_percent(int32_t setting);

// The team lets the player go as a free agent at the end of his contract, or
// because it did not offer him arbitration.
void become_free_agent(TEAM* team, PLAYER* player, bool not_offered_arbitration);

// Puts the player on waivers for the league's waiver period; he stays on
// every list he is on.
void place_on_waivers(PLAYER* player, TEAM* team, bool irrevocable);

// Designates the player for assignment and puts him on waivers in one move, at
// the organisation's top team. Without room on that team's roster list
// nothing changes.
void designate_and_place_on_waivers(TEAM* team, PLAYER* player, bool irrevocable, bool write_texts);
