#pragma once
// The rules the computer's extension offers share with their tests
// (team_contract_steps.cpp).

#include <cstdint>

class LEAGUE;
class PLAYER;

// A player short of the league's free-agency minimum by one year reaches it
// by the season's end when his service days plus the games left make a
// whole service year more; none in a league without free agency or without
// a service-day minimum.
bool reaches_free_agency_by_season_end(const LEAGUE& league, const PLAYER& player, int32_t games_left);

// One salary of an organisation's extension offer: 1 % up, rounded up to the
// money step; a salary of at most 1.5 minimum salaries becomes (1.5 +
// 0.02 d) minimum salaries, d from 1 to 5, rounded up likewise. 0 stays 0.
int32_t organization_extension_salary(int32_t salary, int32_t minimum_salary, int32_t d);
