#pragma once
// Where a league's two expansion clubs go.

#include <cstdint>
#include <vector>

class LEAGUE;
struct EXPANSION_TEAM;

// The placements (sub-league index * 100 + division index) of the two new
// clubs; 2 when both were set, 0 when the target sub-league has no
// divisions (or the league no sub-league).
int32_t expansion_placements(const LEAGUE& league, int32_t* first, int32_t* second);

// A league grows by an even number of clubs, 2 to 10, at once.
constexpr int32_t EXPANSION_FEWEST_TEAMS = 2;
constexpr int32_t EXPANSION_MOST_TEAMS = 10;

// Whether the new clubs may join as placed: the first without a target
// stops the check; else each sub-league (0 and 1) must come out even.
enum EXPANSION_ALIGNMENT : int32_t {
    EXPANSION_ALIGNED = 0,
    EXPANSION_NO_TARGET = 1,
    EXPANSION_ODD_SUB_LEAGUE = 2,
};
EXPANSION_ALIGNMENT check_expansion_alignment(const LEAGUE& league, const std::vector<EXPANSION_TEAM>& teams);

enum class EXPANSION_RESULT : uint8_t {
    EXPANDED,
    NO_TARGET,       // a club without a target division
    ODD_SUB_LEAGUE,  // a sub-league would have an odd number of clubs
    NO_LEAGUE,
    BAD_COUNT,       // not an even number from 2 to 10
    BAD_TARGET,      // a target names no division of the league
    DRAFT_PENDING,   // the inaugural or free agent draft is still to come
};
// The clubs of the records join their divisions with affiliates, parks and
// enough free agents; the league's schedule is made again; with hold_draft
// the expansion draft is scheduled, else the new clubs await none. Anything
// refused makes nothing.
EXPANSION_RESULT expand_league(LEAGUE* league, const std::vector<EXPANSION_TEAM>& teams, bool hold_draft);
