#pragma once
// How the draft screens list a draft's pick order: the rounds shown, the
// supplemental round after the first, and each round's picks in rows of two
// side by side (the first half of the round down the left, the second half
// down the right), as the serpentine order makes them.

#include <cstdint>
#include <vector>

class DRAFT;
class TEAM;

// A draft may hold up to 999 rounds; the order lists no more than this.
constexpr int32_t DRAFT_ORDER_LISTED_ROUNDS = 24;
// The transactions page's order view lists one round more.
constexpr int32_t TRANSACTIONS_DRAFT_ORDER_ROUNDS = 25;

// What a screen lists of the order: how many rounds, and whether the
// supplemental round stands only between rounds 1 and 2 (none in a
// one-round draft) or after round 1 in any draft.
struct DRAFT_ORDER_LIMITS {
    int32_t rounds = DRAFT_ORDER_LISTED_ROUNDS;
    bool supplemental_needs_round_two = false;
};

struct DRAFT_ORDER_SLOT {
    int32_t position = 0;   // 1-based place within the round
    TEAM* team = nullptr;   // null: nothing to show in this half
};

struct DRAFT_ORDER_ROW {
    DRAFT_ORDER_SLOT left;
    DRAFT_ORDER_SLOT right;
};

struct DRAFT_ORDER_ROUND {
    int32_t round = 0;          // the supplemental round is numbered 1
    bool supplemental = false;
    std::vector<DRAFT_ORDER_ROW> rows;
};

// Before the league's first-year draft day the shown order is a projection:
// a first-year draft is ordered anew from the standings, and every draft
// takes in the queued pick transfers (kept queued). On the draft's own day
// the stored order stands. True when the order was projected.
bool project_draft_order(DRAFT& draft);

// The rounds as the order view shows them. A row whose left pick names no
// existing team is left out; a missing right pick leaves its half empty.
std::vector<DRAFT_ORDER_ROUND> list_draft_order(const DRAFT& draft, const DRAFT_ORDER_LIMITS& limits = {});

// The pick of a shown position in a round: in the even rounds of a
// serpentine draft the positions run backwards from team_count.
int32_t draft_order_pick_number(const DRAFT& draft, int32_t round, int32_t position, int32_t team_count);
