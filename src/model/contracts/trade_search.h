#pragma once
// The search behind "Make this work now!": the players of the proposer's
// organisation who, added to his side of a proposal, make the partner say
// yes.

#include <cstdint>
#include <vector>

class PLAYER;
class TRADE;

// The search stops at this many players.
constexpr int32_t TRADE_SEARCH_MOST_HITS = 20;
// The progress notice steps once per this many candidates.
constexpr int32_t TRADE_SEARCH_STEP = 5;

// Told after every TRADE_SEARCH_STEP candidates (the window may pump).
using TRADE_SEARCH_STEP_FN = void (*)(void* data);

// The players of side 0's organisation (its roster and its affiliates'),
// cheapest career value first, who make the trade work: not untouchable,
// not on the partner's not-interested list, and with him added to side 0
// the trade is valid, the partner would take his salary and its verdict is
// 1 or more. At most TRADE_SEARCH_MOST_HITS; the trade itself is not
// changed. Nothing for a trade without both teams.
std::vector<PLAYER*> find_deal_makers(const TRADE& trade, TRADE_SEARCH_STEP_FN step = nullptr,
                                      void* step_data = nullptr);

class TEAM;

// ---- Shopping a player around: every club's one-for-one offers.
constexpr int32_t SHOP_OFFERS_PER_TEAM = 5;

// What a club prices a player at when he is shopped: his talent while he is
// under 27 and his talent is above his overall value, else his overall.
int32_t shop_value(const PLAYER& player);
// The club (of the focus: 0 neutral, 1 win now, 2 rebuilding) looks at the
// candidate for the shopped player: not one of the same position (a
// pitcher's role) less than five years apart in age, no one 29 or older for
// a rebuilding club, for a club out to win now only one 25 or older at 80 %
// of his talent, and always one valued strictly within 0.8 and 1.3 times
// the shopped player (both rounded).
bool shop_candidate_fits(const PLAYER& shopped, const PLAYER& candidate, int32_t focus);
// The clubs that answer a shopping call from the team, in database order:
// other top clubs run by the computer, in play, of its league or, when both
// leagues trade with other leagues, of another.
std::vector<TEAM*> shop_partner_teams(const TEAM& own);
// The players the clubs offer one for one, club by club in the order of
// shop_partner_teams and within a club by career value, highest first: a
// fitting candidate with whom the trade is valid, the shopping team judges
// it -1 or more and the partner 1 or more; at most SHOP_OFFERS_PER_TEAM a
// club. step is told after each club. Nothing without the team or the
// player of its organisation.
std::vector<PLAYER*> field_shop_offers(TEAM& own, const PLAYER& shopped, TRADE_SEARCH_STEP_FN step = nullptr,
                                       void* step_data = nullptr);
