#pragma once
// The affiliates of a team in the order TEAM::get_affiliate_list gives them,
// for the callers that want one of them or a walk and need no list built.

#include "model/team/team.h"

// The existing affiliated teams, level ascending, league strength descending,
// team id descending, written into teams with the league strength left in
// each one's team_sort_value, as get_affiliate_list leaves them; their count.
int sorted_affiliates(const TEAM& team, TEAM* (&teams)[TEAM_AFFILIATE_SLOTS]);
