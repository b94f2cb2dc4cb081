#pragma once
// The transactions page's tab sets: nine fixed tables, one for each phase
// and rule set a league can be in, the rules that pick one (the first that
// holds wins) and the tab items the page moves elsewhere.

#include <cstdint>

struct PANEL_TAB;
class LEAGUE;
class WORLD;

enum TRANSACTIONS_TAB_SET : int32_t {
    TRANSACTIONS_SET_HISTORICAL = 0,         // a league replaying real transactions
    TRANSACTIONS_SET_OFFSEASON_POOL_WAIVERS = 1,
    TRANSACTIONS_SET_OFFSEASON_POOL = 2,
    TRANSACTIONS_SET_OFFSEASON_WAIVERS = 3,
    TRANSACTIONS_SET_OFFSEASON = 4,
    TRANSACTIONS_SET_POOL_WAIVERS = 5,
    TRANSACTIONS_SET_POOL = 6,
    TRANSACTIONS_SET_WAIVERS = 7,
    TRANSACTIONS_SET_PLAIN = 8,
    TRANSACTIONS_SET_COUNT = 9,
};

// Whether the league is between seasons for the page: preseason, spring
// training or offseason, or its opening day today (the event not done yet).
bool transactions_offseason(const LEAGUE& league, WORLD* world);
// Whether the league has its own waiver wire: a waiver period and no
// parent league.
bool transactions_waivers(const LEAGUE& league);
TRANSACTIONS_TAB_SET choose_transactions_tab_set(const LEAGUE& league, WORLD* world);

// The whole definition of a set as the rules give it, and its count.
// Made on first use and kept for the run.
const PANEL_TAB* transactions_tab_definitions(TRANSACTIONS_TAB_SET set, int32_t* count);
// The tabs of the set the page offers: the definitions less the tabs
// whose view the page cannot build yet (a main tab takes the id of its
// first sub tab left, and goes with the last one). The frame writes its
// selection into this table, so a rebuilt page finds its sub tab again.
PANEL_TAB* transactions_offered_tabs(TRANSACTIONS_TAB_SET set, int32_t* count);
// Whether the page builds a view for the tab item.
bool transactions_view_built(int32_t tab_item_id);

// The tab item the page shows for the asked one: the draft pool (4) of a
// league that hides it, the waiver wire (7) of a league without a waiver
// period, and a tab whose view is not built become the free agents (1).
int32_t fix_transactions_tab_item(const LEAGUE& league, int32_t tab_item_id);
