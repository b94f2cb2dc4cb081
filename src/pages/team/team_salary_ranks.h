#pragma once
// What the salary report ranks and lists: a club's place among its
// league's clubs by one figure (equal figures share the place of the first
// of them), the cost of a statistic, the players' popularity and which
// places of a list of cost-effective players are shown.

#include <cstdint>
#include <string>
#include <vector>

class PLAYER;

struct RANKED_TEAM {
    int32_t team_id = 0;
    double value = 0.0;
};

struct LEAGUE_RANK {
    int32_t rank = 0;  // 0: the club is not among them
    bool tied = false;
};

// The club's place by value, highest first or lowest first; equal values
// are ordered by team id (descending with highest first), so the order is
// the same whatever order the clubs come in.
LEAGUE_RANK league_rank(std::vector<RANKED_TEAM> teams, int32_t team_id, bool highest_first);
// "1st", or "t-2nd" when tied; "" for a club not ranked.
std::string league_rank_text(const LEAGUE_RANK& rank);

// The sort value of a club without the statistic (none or fewer): after
// every real cost.
constexpr double NO_COST = 100'000'000.0;
// What the club paid per unit of the statistic; NO_COST when the
// statistic is 0 or below.
double cost_per(int64_t expenses, double statistic);

// Local popularity plus twice the national one; a popularity of 7
// ("Disliked") counts -1.
int32_t popularity_score(const PLAYER& player);

// The list positions (1-based) shown of a list of count cost-effective
// players: the first five, 0 for the "..." row, then the last five (those
// before the list's start left out).
std::vector<int32_t> cost_effective_positions(int32_t count);
