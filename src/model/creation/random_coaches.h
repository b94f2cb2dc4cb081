#pragma once
// Making new coaches: a fictional person, a retired player taken from the
// world's coach candidates, or a given former player who turns coach, with
// the abilities of the job; and the successor of an old team owner. The
// caller stores the new coach and assigns him; he is in no list.

#include <cstdint>

class COACH;
class DATABASE;
class PLAYER;

// job: COACH_ROLE_* (6 makes a scout, 0 any job 1..8). league_id 0: none.
// use_candidates asks for one of the world's coach_candidates (never for a
// trainer); lesser makes an older coach and, for a trainer, a weaker one.
// former_player, when given, turns coach. Null only without a database.
COACH* create_random_coach(DATABASE* database, int32_t job, int32_t league_id, bool use_candidates,
                           bool lesser, PLAYER* former_player = nullptr);

// A new owner (job 9) in the family or the city of the old one: born 20 to
// 35 years after him, about half the time his namesake with " Jr.". Null
// without a database or old owner.
COACH* create_owner_successor(DATABASE* database, const COACH* old_owner);

// How far a scout's quick reports miss: 0 below a scout value of 50, else
// (value - 150) / 25 truncated, plus 1.
int16_t coach_quick_left(int32_t scout_value);
