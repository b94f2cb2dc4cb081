#pragma once
// The team members of the list comparator family (platform/list_order.h):
// team totals by statistic code, the held sort value and the standings
// record, all with the team name order as their last tie-break, and the
// binding of a statistic code to its comparator and flag.

#include <cstdint>

#include "platform/ptrarray.h"

class TEAM;

// compare_teams_by_name (team_order.h) as a list comparator.
int compare_teams_by_name(const void* a, const void* b, void* flag);

// The team-totals comparator of a statistic code; null for a code whose
// teams are ordered by their held sort value instead (523, 536 to 600,
// 605, 621, 651, 669 to 702, 718 to 720).
PTRARRAY_COMPARE get_team_stat_comparator(int32_t code);
// The flag the team lists of a code use: 1 where fewer is better (strikeouts
// at bat, hits and runs allowed, ERA and the opponents' rates, CERA).
int32_t team_stat_flag(int32_t code);

// team_sort_value, highest first; ties by team id, higher first for flag 0
// and lower first otherwise.
int compare_teams_by_sort_value(const void* a, const void* b, void* flag);
// The working games behind of a standings shown for another day
// (alternate_gb), highest first, ties as compare_teams_by_sort_value.
int compare_teams_by_sort_games_behind(const void* a, const void* b, void* flag);
// predicted_strength, highest first (lowest first for a non-zero flag);
// equal strengths put the higher team id first whatever the flag.
int compare_teams_by_predicted_strength(const void* a, const void* b, void* flag);
// DRAFT_LIST entries of a team's draft board: the round, then the slot, both
// highest first for flag 0 and lowest first otherwise.
int compare_draft_list_entries(const void* a, const void* b, void* flag);
// The two 64-bit working keys (playoff_sort_key, division_sort_key), highest
// first for flag 0 and lowest first otherwise; equal keys give 0.
int compare_teams_by_playoff_sort_key(const void* a, const void* b, void* flag);
int compare_teams_by_division_sort_key(const void* a, const void* b, void* flag);

// The standings record, highest first: games (ties by name), wins (ties by
// games), losses (ties by name), percentage (ties by wins), and games behind
// (ties by the percentage, highest first whatever the flag, then by wins
// with flag 0).
int compare_teams_by_games(const void* a, const void* b, void* flag);
int compare_teams_by_wins(const void* a, const void* b, void* flag);
int compare_teams_by_losses(const void* a, const void* b, void* flag);
int compare_teams_by_pct(const void* a, const void* b, void* flag);
int compare_teams_by_games_behind(const void* a, const void* b, void* flag);

// The team level, highest first; then team_sort_value, lowest first; then
// team_id, lowest first; a non-zero flag reverses all three.
int compare_teams_by_level(const void* a, const void* b, void* flag);
// The team level, highest first (lowest first for a non-zero flag); equal
// levels by team name A to Z, then the lower team_id, whatever the flag.
int compare_teams_by_level_and_name(const void* a, const void* b, void* flag);
