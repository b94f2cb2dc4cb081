/*
 * Turns constant rows of captions and ids into the tab tables a panel frame works on, and decides
 * which table a team gets. The rows are copied once into static PANEL_TAB tables, and every later
 * call hands out those same tables, so whatever is written into them is shared by all pages using
 * that menu. choose_team_tab_menu gives the menu value that team_tab_menu takes, while
 * fix_team_tab_item separately replaces a tab id that the team has no view for. The order of the
 * rows, of SOURCES and of the rules in choose_team_tab_menu all carry meaning.
 */
#include "pages/team/team_tab_menus.h"

#include "model/league/league.h"
#include "model/team/team.h"
#include "pages/team/team_page.h"
#include "ui/framework/panel_frame.h"

namespace {

// One tab of a menu in constant form. Nothing in a row names its main tab: a sub tab belongs to
// the nearest main tab above it, so moving a row can move it to another group.
struct TAB_ROW {
    // Not a key: "Overview" stands under both "Transactions" and "Lineups" in the full menu, with
    // different ids.
    const char* caption;
    // 0 for a main tab, 1 for a sub tab of the main tab above.
    uint8_t sub_tab;
    // The TEAM_TAB_ value of the view. It is not unique within a menu: TEAM_TAB_ROSTER is on both
    // "Roster" and "Roster Overview" in the full menu, and a search from the top meets the main
    // tab first. A main tab without sub tabs, such as "Schedule", has its id to itself.
    int32_t id;
};

// The first sub tab of a main tab carries the main tab's id, so choosing
// the main tab selects it.
constexpr TAB_ROW FULL_MENU[] = {
    {"Home", 0, TEAM_TAB_HOME},
    {"Home Page", 1, TEAM_TAB_HOME},
    {"Options & Ballpark", 1, TEAM_TAB_EDITOR},
    {"Roster", 0, TEAM_TAB_ROSTER},
    {"Roster Overview", 1, TEAM_TAB_ROSTER},
    {"Minor League Overview", 1, TEAM_TAB_MINOR_LEAGUE_OVERVIEW},
    {"Transactions", 0, TEAM_TAB_TRANSACTIONS},
    {"Overview", 1, TEAM_TAB_TRANSACTIONS},
    {"Disabled List", 1, TEAM_TAB_DISABLED_LIST},
    {"Minor Leagues", 1, TEAM_TAB_MINOR_LEAGUES},
    {"Waivers & DFA", 1, TEAM_TAB_WAIVERS},
    {"Trade Status", 1, TEAM_TAB_TRADE_STATUS},
    {"Playoff Roster", 1, TEAM_TAB_PLAYOFF_ROSTER},
    {"Transactions Log", 1, TEAM_TAB_TRANSACTIONS_LOG},
    {"Pitching", 0, TEAM_TAB_PITCHING},
    {"Lineups", 0, TEAM_TAB_LINEUP_VS_RHP},
    {"VS RHP", 1, TEAM_TAB_LINEUP_VS_RHP},
    {"VS LHP", 1, TEAM_TAB_LINEUP_VS_LHP},
    {"VS RHP + DH", 1, TEAM_TAB_LINEUP_VS_RHP_DH},
    {"VS LHP + DH", 1, TEAM_TAB_LINEUP_VS_LHP_DH},
    {"Graphical Depth Chart", 1, TEAM_TAB_GRAPHICAL_DEPTH_CHART},
    {"Overview", 1, TEAM_TAB_LINEUP_OVERVIEW},
    {"7-Day Lineups", 1, TEAM_TAB_7_DAY_LINEUPS},
    {"Strategy", 0, TEAM_TAB_OVERALL_STRATEGY},
    {"Overall Strategy", 1, TEAM_TAB_OVERALL_STRATEGY},
    {"Player Strategy", 1, TEAM_TAB_PLAYER_STRATEGY},
    {"Front Office", 0, TEAM_TAB_FINANCES},
    {"Finances", 1, TEAM_TAB_FINANCES},
    {"Graphs", 1, TEAM_TAB_GRAPHS},
    {"Advanced", 1, TEAM_TAB_ADVANCED},
    {"Salaries", 1, TEAM_TAB_SALARIES},
    {"Possible Free Agents", 1, TEAM_TAB_POSSIBLE_FREE_AGENTS},
    {"Scouting", 1, TEAM_TAB_SCOUTING},
    {"Player Dev.", 1, TEAM_TAB_PLAYER_DEVELOPMENT},
    {"International", 1, TEAM_TAB_INTERNATIONAL},
    {"Personnel", 1, TEAM_TAB_PERSONNEL},
    {"Schedule", 0, TEAM_TAB_SCHEDULE},
    {"Stats", 0, TEAM_TAB_TEAM_RANKINGS},
    {"Team Total Rankings", 1, TEAM_TAB_TEAM_RANKINGS},
    {"Batting Leaders", 1, TEAM_TAB_BATTING_LEADERS},
    {"Pitching Leaders", 1, TEAM_TAB_PITCHING_LEADERS},
    {"Fielding Leaders", 1, TEAM_TAB_FIELDING_LEADERS},
    {"Reports", 0, TEAM_TAB_REPORTS},
    {"History & News", 0, TEAM_TAB_HISTORY},
    {"Team History", 1, TEAM_TAB_HISTORY},
    {"News", 1, TEAM_TAB_NEWS},
};

// The full menu without "Waivers & DFA".
constexpr TAB_ROW NO_WAIVERS_MENU[] = {
    {"Home", 0, TEAM_TAB_HOME},
    {"Home Page", 1, TEAM_TAB_HOME},
    {"Options & Ballpark", 1, TEAM_TAB_EDITOR},
    {"Roster", 0, TEAM_TAB_ROSTER},
    {"Roster Overview", 1, TEAM_TAB_ROSTER},
    {"Minor League Overview", 1, TEAM_TAB_MINOR_LEAGUE_OVERVIEW},
    {"Transactions", 0, TEAM_TAB_TRANSACTIONS},
    {"Overview", 1, TEAM_TAB_TRANSACTIONS},
    {"Disabled List", 1, TEAM_TAB_DISABLED_LIST},
    {"Minor Leagues", 1, TEAM_TAB_MINOR_LEAGUES},
    {"Trade Status", 1, TEAM_TAB_TRADE_STATUS},
    {"Playoff Roster", 1, TEAM_TAB_PLAYOFF_ROSTER},
    {"Transactions Log", 1, TEAM_TAB_TRANSACTIONS_LOG},
    {"Pitching", 0, TEAM_TAB_PITCHING},
    {"Lineups", 0, TEAM_TAB_LINEUP_VS_RHP},
    {"VS RHP", 1, TEAM_TAB_LINEUP_VS_RHP},
    {"VS LHP", 1, TEAM_TAB_LINEUP_VS_LHP},
    {"VS RHP + DH", 1, TEAM_TAB_LINEUP_VS_RHP_DH},
    {"VS LHP + DH", 1, TEAM_TAB_LINEUP_VS_LHP_DH},
    {"Graphical Depth Chart", 1, TEAM_TAB_GRAPHICAL_DEPTH_CHART},
    {"Overview", 1, TEAM_TAB_LINEUP_OVERVIEW},
    {"7-Day Lineups", 1, TEAM_TAB_7_DAY_LINEUPS},
    {"Strategy", 0, TEAM_TAB_OVERALL_STRATEGY},
    {"Overall Strategy", 1, TEAM_TAB_OVERALL_STRATEGY},
    {"Player Strategy", 1, TEAM_TAB_PLAYER_STRATEGY},
    {"Front Office", 0, TEAM_TAB_FINANCES},
    {"Finances", 1, TEAM_TAB_FINANCES},
    {"Graphs", 1, TEAM_TAB_GRAPHS},
    {"Advanced", 1, TEAM_TAB_ADVANCED},
    {"Salaries", 1, TEAM_TAB_SALARIES},
    {"Possible Free Agents", 1, TEAM_TAB_POSSIBLE_FREE_AGENTS},
    {"Scouting", 1, TEAM_TAB_SCOUTING},
    {"Player Dev.", 1, TEAM_TAB_PLAYER_DEVELOPMENT},
    {"International", 1, TEAM_TAB_INTERNATIONAL},
    {"Personnel", 1, TEAM_TAB_PERSONNEL},
    {"Schedule", 0, TEAM_TAB_SCHEDULE},
    {"Stats", 0, TEAM_TAB_TEAM_RANKINGS},
    {"Team Total Rankings", 1, TEAM_TAB_TEAM_RANKINGS},
    {"Batting Leaders", 1, TEAM_TAB_BATTING_LEADERS},
    {"Pitching Leaders", 1, TEAM_TAB_PITCHING_LEADERS},
    {"Fielding Leaders", 1, TEAM_TAB_FIELDING_LEADERS},
    {"Reports", 0, TEAM_TAB_REPORTS},
    {"History & News", 0, TEAM_TAB_HISTORY},
    {"Team History", 1, TEAM_TAB_HISTORY},
    {"News", 1, TEAM_TAB_NEWS},
};

// A club without a farm system: no minor-league tabs, and the trade status
// tab says whose status it is.
constexpr TAB_ROW NO_FARM_MENU[] = {
    {"Home", 0, TEAM_TAB_HOME},
    {"Home Page", 1, TEAM_TAB_HOME},
    {"Options & Ballpark", 1, TEAM_TAB_EDITOR},
    {"Roster", 0, TEAM_TAB_ROSTER},
    {"Transactions", 0, TEAM_TAB_TRANSACTIONS},
    {"Overview", 1, TEAM_TAB_TRANSACTIONS},
    {"Disabled List", 1, TEAM_TAB_DISABLED_LIST},
    {"Player Trade Status", 1, TEAM_TAB_TRADE_STATUS},
    {"Playoff Roster", 1, TEAM_TAB_PLAYOFF_ROSTER},
    {"Transactions Log", 1, TEAM_TAB_TRANSACTIONS_LOG},
    {"Pitching", 0, TEAM_TAB_PITCHING},
    {"Lineups", 0, TEAM_TAB_LINEUP_VS_RHP},
    {"VS RHP", 1, TEAM_TAB_LINEUP_VS_RHP},
    {"VS LHP", 1, TEAM_TAB_LINEUP_VS_LHP},
    {"VS RHP + DH", 1, TEAM_TAB_LINEUP_VS_RHP_DH},
    {"VS LHP + DH", 1, TEAM_TAB_LINEUP_VS_LHP_DH},
    {"Graphical Depth Chart", 1, TEAM_TAB_GRAPHICAL_DEPTH_CHART},
    {"Overview", 1, TEAM_TAB_LINEUP_OVERVIEW},
    {"7-Day Lineups", 1, TEAM_TAB_7_DAY_LINEUPS},
    {"Strategy", 0, TEAM_TAB_OVERALL_STRATEGY},
    {"Overall Strategy", 1, TEAM_TAB_OVERALL_STRATEGY},
    {"Player Strategy", 1, TEAM_TAB_PLAYER_STRATEGY},
    {"Front Office", 0, TEAM_TAB_FINANCES},
    {"Finances", 1, TEAM_TAB_FINANCES},
    {"Graphs", 1, TEAM_TAB_GRAPHS},
    {"Advanced", 1, TEAM_TAB_ADVANCED},
    {"Salaries", 1, TEAM_TAB_SALARIES},
    {"Possible Free Agents", 1, TEAM_TAB_POSSIBLE_FREE_AGENTS},
    {"Scouting", 1, TEAM_TAB_SCOUTING},
    {"Player Dev.", 1, TEAM_TAB_PLAYER_DEVELOPMENT},
    {"International", 1, TEAM_TAB_INTERNATIONAL},
    {"Personnel", 1, TEAM_TAB_PERSONNEL},
    {"Schedule", 0, TEAM_TAB_SCHEDULE},
    {"Stats", 0, TEAM_TAB_TEAM_RANKINGS},
    {"Team Total Rankings", 1, TEAM_TAB_TEAM_RANKINGS},
    {"Batting Leaders", 1, TEAM_TAB_BATTING_LEADERS},
    {"Pitching Leaders", 1, TEAM_TAB_PITCHING_LEADERS},
    {"Fielding Leaders", 1, TEAM_TAB_FIELDING_LEADERS},
    {"Reports", 0, TEAM_TAB_REPORTS},
    {"History & News", 0, TEAM_TAB_HISTORY},
    {"Team History", 1, TEAM_TAB_HISTORY},
    {"News", 1, TEAM_TAB_NEWS},
};

// An affiliate's parent runs its roster moves and most of its front office.
constexpr TAB_ROW MINOR_LEAGUE_MENU[] = {
    {"Home", 0, TEAM_TAB_HOME},
    {"Home Page", 1, TEAM_TAB_HOME},
    {"Options & Ballpark", 1, TEAM_TAB_EDITOR},
    {"Roster", 0, TEAM_TAB_ROSTER},
    {"Transactions", 0, TEAM_TAB_TRANSACTIONS},
    {"Overview", 1, TEAM_TAB_TRANSACTIONS},
    {"Transactions Log", 1, TEAM_TAB_TRANSACTIONS_LOG},
    {"Pitching", 0, TEAM_TAB_PITCHING},
    {"Lineups", 0, TEAM_TAB_LINEUP_VS_RHP},
    {"VS RHP", 1, TEAM_TAB_LINEUP_VS_RHP},
    {"VS LHP", 1, TEAM_TAB_LINEUP_VS_LHP},
    {"VS RHP + DH", 1, TEAM_TAB_LINEUP_VS_RHP_DH},
    {"VS LHP + DH", 1, TEAM_TAB_LINEUP_VS_LHP_DH},
    {"Graphical Depth Chart", 1, TEAM_TAB_GRAPHICAL_DEPTH_CHART},
    {"Overview", 1, TEAM_TAB_LINEUP_OVERVIEW},
    {"7-Day Lineups", 1, TEAM_TAB_7_DAY_LINEUPS},
    {"Strategy", 0, TEAM_TAB_OVERALL_STRATEGY},
    {"Overall Strategy", 1, TEAM_TAB_OVERALL_STRATEGY},
    {"Player Strategy", 1, TEAM_TAB_PLAYER_STRATEGY},
    {"Front Office", 0, TEAM_TAB_FINANCES},
    {"Finances", 1, TEAM_TAB_FINANCES},
    {"Possible Free Agents", 1, TEAM_TAB_POSSIBLE_FREE_AGENTS},
    {"Salaries", 1, TEAM_TAB_SALARIES},
    {"Personnel", 1, TEAM_TAB_PERSONNEL},
    {"Schedule", 0, TEAM_TAB_SCHEDULE},
    {"Stats", 0, TEAM_TAB_TEAM_RANKINGS},
    {"Team Total Rankings", 1, TEAM_TAB_TEAM_RANKINGS},
    {"Batting Leaders", 1, TEAM_TAB_BATTING_LEADERS},
    {"Pitching Leaders", 1, TEAM_TAB_PITCHING_LEADERS},
    {"Fielding Leaders", 1, TEAM_TAB_FIELDING_LEADERS},
    {"Reports", 0, TEAM_TAB_REPORTS},
    {"History & News", 0, TEAM_TAB_HISTORY},
    {"Team History", 1, TEAM_TAB_HISTORY},
    {"News", 1, TEAM_TAB_NEWS},
};

// A single main tab without sub tabs, so an all-star team is offered its roster and nothing else.
constexpr TAB_ROW ALL_STAR_MENU[] = {
    {"Roster", 0, TEAM_TAB_ROSTER},
};

// A row table together with its length. The tables differ in length, so they can share one array
// only through a pointer and a count.
struct MENU_SOURCE {
    const TAB_ROW* rows;
    int32_t count;
};
// Takes the array by reference so that N is deduced from it. The count therefore follows the table
// when a row is added or removed, and no number has to be kept in step by hand.
template <int32_t N>
constexpr MENU_SOURCE source(const TAB_ROW (&rows)[N])
{
    return {rows, N};
}
// Indexed by TEAM_TAB_MENU, so the order here must be that of the enum: NO_FARM_MENU is third
// because TEAM_MENU_NO_FARM is 2. A new menu needs its enum value before TEAM_MENU_COUNT and its
// entry at the same position; an entry left out would be a null table with a count of 0.
constexpr MENU_SOURCE SOURCES[TEAM_MENU_COUNT] = {source(FULL_MENU), source(NO_WAIVERS_MENU), source(NO_FARM_MENU),
                                                  source(MINOR_LEAGUE_MENU), source(ALL_STAR_MENU)};
// Taken from the full menu, which has 46 rows against 45, 42, 34 and 1 in the others. It sets the
// width of the tables in team_tab_menu, so no other menu may grow longer than FULL_MENU unless
// this is changed too; its extra rows would be written beyond its own table.
constexpr int32_t LONGEST_MENU = sizeof FULL_MENU / sizeof FULL_MENU[0];

}  // namespace

// The pointer leads into static storage: the caller must not free it, and two calls for the same
// menu get the same table.
PANEL_TAB* team_tab_menu(TEAM_TAB_MENU menu, int32_t* count)
{
    // Each menu has room for the longest one, so the shorter ones leave a tail that is never
    // filled: the all-star menu uses 1 entry of 46. Callers have to stop at the count.
    static PANEL_TAB tables[TEAM_MENU_COUNT][LONGEST_MENU];
    // The initializer of a static local runs once, on the first call, which is what fills the
    // tables. Later calls skip it and so leave anything written into the entries since then as it
    // is. The value itself has no use beyond that.
    static const bool made = [] {
        for (int32_t m = 0; m < TEAM_MENU_COUNT; ++m)
            for (int32_t i = 0; i < SOURCES[m].count; ++i)
                set_panel_tab(&tables[m][i], SOURCES[m].rows[i].caption, SOURCES[m].rows[i].sub_tab,
                              SOURCES[m].rows[i].id);
        return true;
    }();
    (void)made;
    // A value outside the enum's menus, TEAM_MENU_COUNT included, falls back to the full menu. The
    // count below is read through the same corrected index, so table and count always belong
    // together.
    const int32_t m = menu >= 0 && menu < TEAM_MENU_COUNT ? menu : TEAM_MENU_FULL;
    // A caller that does not need the length may pass null.
    if (count)
        *count = SOURCES[m].count;
    return tables[m];
}

// The two rules test different ids, so at most one applies, and any other id comes back unchanged.
// Both answer with TEAM_TAB_TRANSACTIONS, the id that "Transactions" and its first sub tab share.
int32_t fix_team_tab_item(const TEAM& team, int32_t tab_item_id)
{
    // The menu for a club without affiliates has no "Minor Leagues" row, so this id would match no
    // tab there.
    if (tab_item_id == TEAM_TAB_MINOR_LEAGUES && !team.has_affiliates())
        return TEAM_TAB_TRANSACTIONS;
    // The minor league menu likewise has no "Disabled List" row.
    if (tab_item_id == TEAM_TAB_DISABLED_LIST && team.parent_team_id > 0)
        return TEAM_TAB_TRANSACTIONS;
    return tab_item_id;
}

TEAM_TAB_MENU choose_team_tab_menu(const TEAM& team, const LEAGUE* league, int32_t tab_item_id)
{
    // Tested first, so neither the team's parent and league nor the tab can give an all-star team
    // another menu.
    if (team.allstar_team)
        return TEAM_MENU_ALL_STAR;
    // A parent team is enough by itself, with or without a league. The league is looked at only
    // when there is one, so a null league just leaves this rule to the parent id.
    if (team.parent_team_id > 0 || (league && league->feeding_league_id != 0))
        return TEAM_MENU_MINOR_LEAGUE;
    // Stands before the farm and waiver rules, so on these two tabs they have no say and the menu
    // can change as the user moves about. A club without affiliates gets the 46 rows of the full
    // menu on Home and the 42 of the no-farm menu on Pitching.
    if (tab_item_id == TEAM_TAB_REPORTS || tab_item_id == TEAM_TAB_HOME)
        return TEAM_MENU_FULL;
    // Comes before the waiver period, so a club without affiliates has no "Waivers & DFA" tab even
    // in a league that has waivers.
    if (!team.has_affiliates())
        return TEAM_MENU_NO_FARM;
    // A period of 3 gives the full menu; 0, or no league at all, gives the one without waivers.
    return league && league->rules_waiver_period_length > 0 ? TEAM_MENU_FULL : TEAM_MENU_NO_WAIVERS;
}
