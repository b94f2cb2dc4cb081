#pragma once
// The orders shared by the playoff start, the tie-breakers and the finders of
// the teams that fill playoff places (the finders are LEAGUE members).

#include <cstdint>
#include <vector>

class LEAGUE;
class TEAM;

// The standings order of the playoffs: higher pct, more wins, more games,
// then the name in ascending byte order, then the lower id.
bool playoff_standings_before(const TEAM* a, const TEAM* b);
// A won fewer of its regular-season games against B than it lost.
bool lost_head_to_head(const TEAM* a, const TEAM* b);
// One pass over neighbours: where same_rank holds for the upper and the
// lower team and the upper lost their head-to-head series, they swap.
void head_to_head_pass(std::vector<TEAM*>* list, bool (*same_rank)(const TEAM* a, const TEAM* b));
// The division's resolved teams in the playoff standings order; empty for an
// invalid index.
std::vector<TEAM*> division_in_standings_order(const LEAGUE* league, int32_t sub_league_index,
                                               int32_t division_index);
// pct rounded to thousandths, as a whole number of thousandths.
int64_t pct_thousandths(double pct);
