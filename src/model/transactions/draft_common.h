#pragma once
// Lookups the draft operations share: the leagues and teams a draft covers
// (its own league, or every league of an association that holds one common
// draft) and the roster sizes the placement rules compare.

#include <cstdint>
#include <vector>

class ASSOCIATION;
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

}  // namespace draft_common
