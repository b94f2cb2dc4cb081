#pragma once
// Whether a person counts as a foreigner for a team of a league, the one
// test the roster rules, signings, trades and coach offers share.

#include <cstdint>

class PERSON;
class PTRARRAY;

// Some nation of the list has that id; false for id 0 or an empty list.
bool list_has_nation(const PTRARRAY* nations, int32_t nation_id);
// No league, or a person without a nation: not foreign. Under the league's
// team-nation rule he is foreign when his nation is not the team's (no
// team: not foreign); else when it is not among the league's home nations
// (its region's, or its own nation).
bool is_foreign_player(int32_t team_id, int32_t league_id, const PERSON* person);
