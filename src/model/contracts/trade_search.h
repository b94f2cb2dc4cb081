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
