#pragma once
// Lookups the draft operations share: the leagues and teams a draft covers
// (its own league, or every league of an association that holds one common
// draft) and the roster sizes the placement rules compare.

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/ptrarray.h"

class ASSOCIATION;
class COACH;
class DRAFT;
class LEAGUE;
class PLAYER;
class TEAM;

namespace draft_common {

// The association whose common draft this is, or null.
const ASSOCIATION* common_association(const DRAFT& draft);
LEAGUE* league_by_id(int32_t league_id);
TEAM* team_by_id(int32_t team_id);
// The draft league: the association's first league for a common draft.
LEAGUE* draft_league(const DRAFT& draft);
// The leagues of the draft, draft league first.
std::vector<LEAGUE*> draft_leagues(const DRAFT& draft);
bool is_draft_league_id(const DRAFT& draft, int32_t league_id);
// The teams of those leagues.
std::vector<TEAM*> draft_teams(const DRAFT& draft);
// The number of player ids on the team's roster list.
int32_t count_roster_list(const TEAM& team);
// The active roster limit L (25 when the league sets none).
int32_t active_limit(const LEAGUE* league);
// The league's inactive mark.
bool is_inactive(const LEAGUE* league);

// The player's values as the scout sees them, into his scouted block (a
// human club's scout first loads his stored reports); without a scout the
// true values. Within a run of the computer's draft picks a scout's view of
// a player is worked out once.
void set_scouted_values(PLAYER* player, COACH* scout, bool human);

// The team's own choice for a round: its draft-list entries of the round in
// their order, the first whose player the pool still holds (in_pool) taken.
// An entry passed over loses its link; a taken entry that links on takes
// the chain of alternatives after it with it (up to and including the first
// entry without a link). Null when no entry's player is left.
PLAYER* take_from_draft_list(TEAM* team, int32_t round, const std::function<bool(PLAYER*)>& in_pool);

// A historical league's draft options as the league stores them: "Use
// pre-defined draft value for AI" (predefined_draft_value) and the block on
// fictional players, which in an expansion draft takes players with a
// historical id only. A player's predefined draft value is the stored
// draft_value_a the historical data gives him.
bool ranks_by_predefined_value(const LEAGUE& league, int32_t before_year);
bool takes_historical_ids_only(const LEAGUE& league);
int32_t predefined_draft_value(const PLAYER& player);

}  // namespace draft_common
