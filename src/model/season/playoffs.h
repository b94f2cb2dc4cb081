#pragma once
// Finding the teams that fill playoff places: by division place, by custom
// wild-card number, by custom seed, by league place. Only the simple orders
// are here so far; the head-to-head and recent-form passes come with the
// playoffs themselves.

#include <cstdint>

class LEAGUE;
class TEAM;

// The number of set flags in the custom qualification table.
int32_t count_custom_qualifiers(const LEAGUE* league);
// The division's team at the 1-based place (games behind, then the standings
// order); null beyond the end.
TEAM* get_team_at_division_place(const LEAGUE* league, int32_t sub_league_index,
                                 int32_t division_index, int32_t place);
// The sub-league's custom wild card of that 1-based number: the teams whose
// division place does not qualify, by wins; null when there is none.
TEAM* get_custom_wildcard_team(const LEAGUE* league, int32_t sub_league_index, int32_t number);
// The qualifier of the sub-league holding that 1-based seed; 255 names none.
TEAM* get_custom_seed_team(const LEAGUE* league, int32_t sub_league_index, int32_t seed);
// The division's best team over half 1 or 2 of a split season, by its played
// regular-season games of the league in the world's list order; each team's
// half pct x 1000 is left in its playoff_sort_key. Null when the season is
// not split or the division has no team.
TEAM* get_half_season_winner(const LEAGUE* league, int32_t sub_league_index,
                             int32_t division_index, int32_t half);
