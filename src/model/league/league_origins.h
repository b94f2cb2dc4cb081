#pragma once
// A league's four player-origin lists as the select-nation dialog edits
// them: which nations its new players come from, each nation's share in
// percent, and the share of players whose nation is drawn at random. Each
// operation checks what it is given and leaves the list as it was when it
// refuses.

#include <cstdint>

class LEAGUE;
class PTRARRAY;
class WORLD;
struct PLAYER_ORIGIN;

// The lists by the number the league pages give them.
enum LEAGUE_ORIGIN_LIST : int32_t {
    LEAGUE_ORIGIN_DEFAULT = 0,        // created players
    LEAGUE_ORIGIN_DRAFT_POOL = 1,     // the amateur draft's pool
    LEAGUE_ORIGIN_INTERNATIONAL = 2,  // international free agents and discoveries
    LEAGUE_ORIGIN_ESTABLISHED = 3,    // established international free agents
};
constexpr int32_t LEAGUE_ORIGIN_LIST_COUNT = 4;

// The list's entries and its random share; null for a list the league has
// not.
PTRARRAY* league_origin_entries(LEAGUE* league, int32_t list);
const PTRARRAY* league_origin_entries(const LEAGUE& league, int32_t list);
double league_origin_random_share(const LEAGUE& league, int32_t list);
// The nation's first entry of the list; null when it has none.
PLAYER_ORIGIN* find_league_origin(const LEAGUE& league, int32_t list, int32_t nation_id);

// A nation added to the list takes a share from its baseball quality q,
// 5q - 5, and 0.5 where that is no share (quality 1 or less, or a nation
// the world lacks). False when the nation is listed already.
bool add_league_origin(const WORLD* world, LEAGUE* league, int32_t list, int32_t nation_id);
// Every entry of the nation goes; false when it had none.
bool remove_league_origin(LEAGUE* league, int32_t list, int32_t nation_id);
// A share is a finite percentage of 0 or more; the random share one of 0
// to 100. False, nothing changed, otherwise or for a nation not listed.
bool set_league_origin_share(LEAGUE* league, int32_t list, int32_t nation_id, double share);
bool set_league_origin_random_share(LEAGUE* league, int32_t list, double share);
// The shares scaled to add up to 100 less the random share (a list whose
// shares are all 0 keeps them), then listed by share, highest first, and
// equal shares by the higher nation id. False for a list the league has not.
bool normalise_league_origins(LEAGUE* league, int32_t list);

// The four lists built again: from the league's own nation or region, from
// its clubs' nations, or from the modern major-league table.
enum class LEAGUE_ORIGIN_RESET : uint8_t { LEAGUE_NATIONS, TEAM_NATIONS, MODERN_DEFAULTS };
void reset_league_origins(LEAGUE* league, LEAGUE_ORIGIN_RESET how);
