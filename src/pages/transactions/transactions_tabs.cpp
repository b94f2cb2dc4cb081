/*
 * Turns a league's state and rules into the list of tabs shown on the transactions page. Constant
 * rows are joined into groups and groups into sets, and the first request for a table expands
 * every set into two flat arrays that later calls share: the full definitions, and the offered
 * tabs cut down to views that can be built. A caller first gets a set from
 * choose_transactions_tab_set, then passes it to one of the two table getters.
 * fix_transactions_tab_item works apart from the tables, judging a single tab id by the league's
 * rules.
 */
#include "pages/transactions/transactions_tabs.h"

#include "model/league/league.h"
#include "model/league/league_event.h"
#include "model/world/world.h"
#include "pages/transactions/transactions_page.h"
#include "ui/framework/panel_frame.h"

namespace {

// A sub_tab of 0 marks a main tab and 1 a tab beneath it. The row order is the display order, and
// offer_group relies on row 0 being the main tab.
struct TAB_ROW {
    const char* caption;
    uint8_t sub_tab;
    int32_t id;
};

// The groups the sets are made of: a main tab, then its sub tabs; a main
// tab and its first sub tab share one id.
constexpr TAB_ROW HISTORICAL[] = {{"Historical Transactions", 0, TRANSACTIONS_TAB_HISTORICAL}};
constexpr TAB_ROW OFFSEASON[] = {{"Offseason Center", 0, TRANSACTIONS_TAB_OFFSEASON_CENTER},
                                 {"Offseason Center", 1, TRANSACTIONS_TAB_OFFSEASON_CENTER},
                                 {"Offseason Summary by Team", 1, TRANSACTIONS_TAB_OFFSEASON_SUMMARY}};
constexpr TAB_ROW POOL_THREE[] = {{"Draft Pool", 0, TRANSACTIONS_TAB_DRAFT_POOL},
                                  {"Draft Pool", 1, TRANSACTIONS_TAB_DRAFT_POOL},
                                  {"Draft List", 1, TRANSACTIONS_TAB_DRAFT_LIST},
                                  {"Draft Order", 1, TRANSACTIONS_TAB_DRAFT_ORDER}};
// The pool group without a Draft Order sub tab, used by the offseason set with both pool and
// waivers, where Draft Order stands as a main tab of its own.
constexpr TAB_ROW POOL_TWO[] = {{"Draft Pool", 0, TRANSACTIONS_TAB_DRAFT_POOL},
                                {"Draft Pool", 1, TRANSACTIONS_TAB_DRAFT_POOL},
                                {"Draft List", 1, TRANSACTIONS_TAB_DRAFT_LIST}};
constexpr TAB_ROW FREE_AGENTS[] = {{"Free Agents", 0, TRANSACTIONS_TAB_FREE_AGENTS},
                                   {"All Free Agents", 1, TRANSACTIONS_TAB_FREE_AGENTS},
                                   {"International Amateur FA", 1, TRANSACTIONS_TAB_INTERNATIONAL_AMATEURS},
                                   {"Pending Offers", 1, TRANSACTIONS_TAB_PLAYER_OFFERS},
                                   {"Upcoming FA", 1, TRANSACTIONS_TAB_UPCOMING_FREE_AGENTS}};
constexpr TAB_ROW FREE_AGENTS_PLAIN[] = {{"Free Agents", 0, TRANSACTIONS_TAB_FREE_AGENTS}};
constexpr TAB_ROW WAIVERS[] = {{"Waiver Wire", 0, TRANSACTIONS_TAB_WAIVER_WIRE}};
constexpr TAB_ROW TRADES[] = {{"Player Trade", 0, TRANSACTIONS_TAB_INITIATE_TRADE},
                              {"Initiate Trade", 1, TRANSACTIONS_TAB_INITIATE_TRADE},
                              {"Shop a Player", 1, TRANSACTIONS_TAB_SHOP_PLAYER},
                              {"Strength Overview", 1, TRANSACTIONS_TAB_STRENGTH_OVERVIEW},
                              {"Trading Block", 1, TRANSACTIONS_TAB_TRADING_BLOCK},
                              {"Pending Trades", 1, TRANSACTIONS_TAB_PENDING_TRADES},
                              {"Trade Log", 1, TRANSACTIONS_TAB_TRADE_LOG}};
constexpr TAB_ROW DRAFT_ORDER[] = {{"Draft Order", 0, TRANSACTIONS_TAB_DRAFT_ORDER}};
constexpr TAB_ROW ALL_PLAYERS[] = {{"Show all Players", 0, TRANSACTIONS_TAB_ALL_PLAYERS}};
// Two groups have a sub tab captioned "Pending Offers", here for staff and under Free Agents for
// players, so tabs have to be told apart by id and not by caption.
constexpr TAB_ROW PERSONNEL[] = {{"Available Personnel", 0, TRANSACTIONS_TAB_AVAILABLE_PERSONNEL},
                                 {"Available Personnel", 1, TRANSACTIONS_TAB_AVAILABLE_PERSONNEL},
                                 {"Pending Offers", 1, TRANSACTIONS_TAB_STAFF_OFFERS}};
constexpr TAB_ROW NEWS_SEASON[] = {{"Transaction News", 0, TRANSACTIONS_TAB_NEWS},
                                   {"News", 1, TRANSACTIONS_TAB_NEWS},
                                   {"Major Transactions Log", 1, TRANSACTIONS_TAB_MAJOR_LOG},
                                   {"Complete Transaction Log", 1, TRANSACTIONS_TAB_COMPLETE_LOG}};
// Same ids as NEWS_SEASON with the first two captions swapped, so a selected id means the same
// view in and out of season.
constexpr TAB_ROW NEWS_OFFSEASON[] = {{"News", 0, TRANSACTIONS_TAB_NEWS},
                                      {"Transaction News", 1, TRANSACTIONS_TAB_NEWS},
                                      {"Major Transactions Log", 1, TRANSACTIONS_TAB_MAJOR_LOG},
                                      {"Complete Transaction Log", 1, TRANSACTIONS_TAB_COMPLETE_LOG}};

struct GROUP {
    const TAB_ROW* rows;
    int32_t count;
};
// Takes the row count from the array's own type, so adding a row to a group needs no second edit.
template <int32_t N>
constexpr GROUP group(const TAB_ROW (&rows)[N])
{
    return {rows, N};
}

constexpr int32_t MOST_GROUPS = 9;
// The count is written by hand beside the groups: one set too low silently drops the last groups
// of the set.
struct SET_SOURCE {
    GROUP groups[MOST_GROUPS];
    int32_t count;
};

// Indexed by TRANSACTIONS_TAB_SET, so the entries must stay in the order of the enum. Reordering
// either one alone would give a league another phase's tabs.
constexpr SET_SOURCE SOURCES[TRANSACTIONS_SET_COUNT] = {
    {{group(HISTORICAL), group(FREE_AGENTS_PLAIN), group(ALL_PLAYERS), group(PERSONNEL), group(NEWS_SEASON)}, 5},
    {{group(OFFSEASON), group(POOL_TWO), group(FREE_AGENTS), group(WAIVERS), group(TRADES), group(DRAFT_ORDER),
      group(ALL_PLAYERS), group(PERSONNEL), group(NEWS_OFFSEASON)},
     9},
    {{group(OFFSEASON), group(POOL_THREE), group(FREE_AGENTS), group(TRADES), group(ALL_PLAYERS), group(PERSONNEL),
      group(NEWS_OFFSEASON)},
     7},
    {{group(OFFSEASON), group(FREE_AGENTS), group(WAIVERS), group(TRADES), group(DRAFT_ORDER), group(ALL_PLAYERS),
      group(PERSONNEL), group(NEWS_OFFSEASON)},
     8},
    {{group(OFFSEASON), group(FREE_AGENTS), group(TRADES), group(DRAFT_ORDER), group(ALL_PLAYERS), group(PERSONNEL),
      group(NEWS_OFFSEASON)},
     7},
    {{group(POOL_THREE), group(FREE_AGENTS), group(WAIVERS), group(TRADES), group(ALL_PLAYERS), group(PERSONNEL),
      group(NEWS_SEASON)},
     7},
    {{group(POOL_THREE), group(FREE_AGENTS), group(TRADES), group(ALL_PLAYERS), group(PERSONNEL), group(NEWS_SEASON)},
     6},
    {{group(FREE_AGENTS), group(WAIVERS), group(TRADES), group(DRAFT_ORDER), group(ALL_PLAYERS), group(PERSONNEL),
      group(NEWS_SEASON)},
     7},
    {{group(FREE_AGENTS), group(TRADES), group(DRAFT_ORDER), group(ALL_PLAYERS), group(PERSONNEL), group(NEWS_SEASON)},
     6},
};

// Room for the rows of one set; nothing checks it while the tables are filled. The longest set now
// is the offseason one with pool and waivers: 3 + 3 + 5 + 1 + 7 + 1 + 1 + 3 + 4 = 28 rows.
constexpr int32_t LONGEST_SET = 32;

// The counts start at zero because they also serve as the next free slot while the rows are
// appended.
struct TABLES {
    PANEL_TAB definitions[TRANSACTIONS_SET_COUNT][LONGEST_SET] = {};
    int32_t definition_count[TRANSACTIONS_SET_COUNT] = {};
    PANEL_TAB offered[TRANSACTIONS_SET_COUNT][LONGEST_SET] = {};
    int32_t offered_count[TRANSACTIONS_SET_COUNT] = {};
};

// One group into the offered table: its sub tabs with a view, the main tab
// on the first of them; a main tab alone stays when its own view is built.
void offer_group(const GROUP& source, PANEL_TAB* out, int32_t* count)
{
    if (source.count == 1) {
        if (transactions_view_built(source.rows[0].id))
            set_panel_tab(&out[(*count)++], source.rows[0].caption, 0, source.rows[0].id);
        return;
    }
    // The main tab is held back until a sub tab with a view turns up, since it must carry that
    // tab's id. If Initiate Trade had no view, "Player Trade" would open Shop a Player; if no sub
    // tab had one, nothing would be written.
    bool main_set = false;
    for (int32_t i = 1; i < source.count; ++i) {
        if (!transactions_view_built(source.rows[i].id))
            continue;
        if (!main_set) {
            set_panel_tab(&out[(*count)++], source.rows[0].caption, 0, source.rows[i].id);
            main_set = true;
        }
        set_panel_tab(&out[(*count)++], source.rows[i].caption, 1, source.rows[i].id);
    }
}

// The lambda runs once, on the first call, and the static then lives to the end of the program, so
// pointers into it stay good. It is returned writable because the offered half keeps the frame's
// selection.
TABLES& tables()
{
    static TABLES made = [] {
        TABLES t;
        for (int32_t s = 0; s < TRANSACTIONS_SET_COUNT; ++s) {
            for (int32_t g = 0; g < SOURCES[s].count; ++g) {
                const GROUP& source = SOURCES[s].groups[g];
                for (int32_t i = 0; i < source.count; ++i)
                    set_panel_tab(&t.definitions[s][t.definition_count[s]++], source.rows[i].caption,
                                  source.rows[i].sub_tab, source.rows[i].id);
                offer_group(source, t.offered[s], &t.offered_count[s]);
            }
        }
        return t;
    }();
    return made;
}

// Guards the array indexing in both getters: a value outside 0 to 8 falls back to the plain set.
TRANSACTIONS_TAB_SET valid_set(TRANSACTIONS_TAB_SET set)
{
    return set >= 0 && set < TRANSACTIONS_SET_COUNT ? set : TRANSACTIONS_SET_PLAIN;
}

}  // namespace

// The league state alone settles most cases. The event is looked up only when a world is given and
// the league id is not 0, so a null world simply means no opening day check.
bool transactions_offseason(const LEAGUE& league, WORLD* world)
{
    if (league.league_state == LEAGUE_STATE_PRESEASON || league.league_state == LEAGUE_STATE_SPRING_TRAINING ||
        league.league_state == LEAGUE_STATE_OFFSEASON)
        return true;
    // Opening day still belongs to the offseason until its event is done.
    return world && league.league_id != 0 &&
           world->is_event_today(false, league.league_id, LEAGUE_EVENT_REGULAR_SEASON_BEGINS);
}

bool transactions_waivers(const LEAGUE& league)
{
    return league.rules_waiver_period_length > 0 && league.parent_league_id == 0;
}

// The historical set needs both flags and is tested before the season, so it wins in every phase.
// Otherwise three yes or no answers pick one of eight sets: offseason with a pool and no waivers
// gives TRANSACTIONS_SET_OFFSEASON_POOL.
TRANSACTIONS_TAB_SET choose_transactions_tab_set(const LEAGUE& league, WORLD* world)
{
    if (league.historical_league && league.use_historical_transactions)
        return TRANSACTIONS_SET_HISTORICAL;
    const bool offseason = transactions_offseason(league, world);
    const bool pool = league.show_draft_pool != 0;
    const bool waivers = transactions_waivers(league);
    if (offseason) {
        if (pool && waivers)
            return TRANSACTIONS_SET_OFFSEASON_POOL_WAIVERS;
        if (pool)
            return TRANSACTIONS_SET_OFFSEASON_POOL;
        return waivers ? TRANSACTIONS_SET_OFFSEASON_WAIVERS : TRANSACTIONS_SET_OFFSEASON;
    }
    if (pool && waivers)
        return TRANSACTIONS_SET_POOL_WAIVERS;
    if (pool)
        return TRANSACTIONS_SET_POOL;
    return waivers ? TRANSACTIONS_SET_WAIVERS : TRANSACTIONS_SET_PLAIN;
}

// The count may be null when the caller wants only the rows.
const PANEL_TAB* transactions_tab_definitions(TRANSACTIONS_TAB_SET set, int32_t* count)
{
    const TRANSACTIONS_TAB_SET s = valid_set(set);
    if (count)
        *count = tables().definition_count[s];
    return tables().definitions[s];
}

// Every caller asking for the same set gets the same array, so a selection written for one league
// is also seen by another league using that set.
PANEL_TAB* transactions_offered_tabs(TRANSACTIONS_TAB_SET set, int32_t* count)
{
    const TRANSACTIONS_TAB_SET s = valid_set(set);
    if (count)
        *count = tables().offered_count[s];
    return tables().offered[s];
}

// Decides both which rows offer_group keeps and which ids fix_transactions_tab_item lets through.
// Every id in the groups is listed, so offered and defined tabs match at present; dropping a case
// removes its tab. The minor league free agents are listed too, though no group has a tab for
// them.
bool transactions_view_built(int32_t tab_item_id)
{
    switch (tab_item_id) {
    case TRANSACTIONS_TAB_FREE_AGENTS:
    case TRANSACTIONS_TAB_UPCOMING_FREE_AGENTS:
    case TRANSACTIONS_TAB_DRAFT_POOL:
    case TRANSACTIONS_TAB_WAIVER_WIRE:
    case TRANSACTIONS_TAB_STRENGTH_OVERVIEW:
    case TRANSACTIONS_TAB_TRADING_BLOCK:
    case TRANSACTIONS_TAB_ALL_PLAYERS:
    case TRANSACTIONS_TAB_AVAILABLE_PERSONNEL:
    case TRANSACTIONS_TAB_NEWS:
    case TRANSACTIONS_TAB_MAJOR_LOG:
    case TRANSACTIONS_TAB_COMPLETE_LOG:
    case TRANSACTIONS_TAB_OFFSEASON_CENTER:
    case TRANSACTIONS_TAB_MINOR_LEAGUE_FREE_AGENTS:
    case TRANSACTIONS_TAB_INITIATE_TRADE:
    case TRANSACTIONS_TAB_PENDING_TRADES:
    case TRANSACTIONS_TAB_TRADE_LOG:
    case TRANSACTIONS_TAB_SHOP_PLAYER:
    case TRANSACTIONS_TAB_DRAFT_ORDER:
    case TRANSACTIONS_TAB_PLAYER_OFFERS:
    case TRANSACTIONS_TAB_STAFF_OFFERS:
    case TRANSACTIONS_TAB_OFFSEASON_SUMMARY:
    case TRANSACTIONS_TAB_HISTORICAL:
    case TRANSACTIONS_TAB_INTERNATIONAL_AMATEURS:
    case TRANSACTIONS_TAB_DRAFT_LIST:
        return true;
    default:
        return false;
    }
}

// Free agents is itself a built view that no test here rejects, so fixing an id twice changes
// nothing. The league's tab set is not consulted: an id that passes is returned even when that set
// has no tab for it.
int32_t fix_transactions_tab_item(const LEAGUE& league, int32_t tab_item_id)
{
    if (tab_item_id == TRANSACTIONS_TAB_DRAFT_POOL && !league.show_draft_pool)
        return TRANSACTIONS_TAB_FREE_AGENTS;
    if (tab_item_id == TRANSACTIONS_TAB_WAIVER_WIRE && league.rules_waiver_period_length == 0)
        return TRANSACTIONS_TAB_FREE_AGENTS;
    if (!transactions_view_built(tab_item_id))
        return TRANSACTIONS_TAB_FREE_AGENTS;
    return tab_item_id;
}
