#pragma once
// Where a team stands among the teams of its league by one statistic, named
// by its statistic code: 501-538 batting, 601-670 pitching, 701-720 fielding
// and team defence. The ranking value of each listed team is left in its
// team_sort_value.

#include <cstdint>

class LEAGUE;
class PTRARRAY;
class TEAM;

// The team's value of a code it names, read from its season lines; false
// (value untouched) for a code without a team meaning. 718 and 720 are
// computed from the team's players. 605 is the pitching winp here, the
// ranking's meaning; the sort does not know it.
bool get_team_stat_value(const TEAM* team, int32_t code, double* value);

// True for the codes where the lowest value is the best.
bool team_stat_lowest_first(int32_t code);

// The team's 1-based standard competition rank (1, 2, 2, 4) in a list sorted
// by LEAGUE::get_sorted_teams with the same code; 0 when the team is not
// listed. tied (may be null) tells whether it shares its rank.
int32_t get_team_stat_rank(PTRARRAY* list, int32_t team_id, int32_t code, bool* tied);
// The team's rank in its sub-league by the runs it scored, or by those it
// allowed when allowed is set, the teams listed by the code; ties shared;
// 0 when it is not listed.
int32_t get_team_runs_rank(const LEAGUE& league, const TEAM& team, int32_t code, bool allowed, bool* tied);

// The team's 1-based competition rank (1, 2, 2, 4) among the listed teams
// by a value each gives, highest first, worked out without writing any
// team's fields; 0 when the team is not listed. tied (may be null) is set
// when another listed team gives the same value.
int32_t rank_team_by_value(const PTRARRAY* list, const TEAM& team, int64_t (*value)(const TEAM&), bool* tied);
