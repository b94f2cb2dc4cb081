#pragma once
// The choices behind a contract option, apart from the people who make them.

#include <cstdint>

class PLAYER;
class PLAYER_CONTRACT;

// The option slot decided after this season: 0 (the next-to-last year) or 1
// (the last year); -1 when no option comes next.
int32_t option_slot_due(const PLAYER_CONTRACT& contract);

// The statistic a vesting option counts, from the player's season caches.
int32_t vesting_statistic(const PLAYER& player, int32_t stat);

// A player with a player option: demand is the yearly value he asks now,
// salary this year's salary, preference his liking of the team.
bool player_executes_option(int32_t demand, int32_t salary, int32_t buyout, int32_t injury_left,
                            int32_t preference, int32_t current_salary);

// A computer team with a team option.
bool team_executes_option(int32_t demand, int32_t current_salary, int32_t buyout, double performance,
                          int32_t injury_left);
