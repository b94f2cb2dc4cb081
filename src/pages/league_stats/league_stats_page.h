#pragma once
// The league's statistics page: a frame whose tabs choose the batting,
// pitching and fielding leader boards (of the season or projected to a
// full one), the hot and cold players, the streaks, a sortable list of the
// league's players, the team batting, pitching, fielding and finance
// tables and, for a historical league, the simulation's accuracy against
// the real league totals. Its link keeps the league and the view; the
// filter choices of the views are program-wide settings of the local user,
// kept while the program runs.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/ptrarray.h"
#include "ui/framework/page_base.h"
#include "ui/framework/panel_frame.h"

class LEAGUE;
class PAGE_LINK;
class PLAYER_LIST_PANEL;
class WM_MENU;

// The tab ids, which are the views.
enum LEAGUE_STATS_VIEW : int32_t {
    STATS_VIEW_NONE = 0,
    STATS_VIEW_BATTING_LEADERS = 1,
    STATS_VIEW_PITCHING_LEADERS = 2,
    STATS_VIEW_HOT_AND_COLD = 3,
    STATS_VIEW_STREAKS = 4,
    STATS_VIEW_PROJECTED_BATTING = 5,
    STATS_VIEW_PROJECTED_PITCHING = 6,
    STATS_VIEW_FIELDING_LEADERS = 7,
    STATS_VIEW_SORTABLE = 8,
    STATS_VIEW_TEAM_BATTING = 9,
    STATS_VIEW_TEAM_PITCHING = 10,
    STATS_VIEW_TEAM_FIELDING = 11,
    STATS_VIEW_TEAM_FINANCES = 12,
    STATS_VIEW_ACCURACY = 13,
};

// The page's commands: the frame's tabs, the sortable list's two menus
// (the item's choice as value) and the leader views' menus, whose item
// value says what it sets: 1, 2 (and 40 + index from a third sub-league
// on) a sub-league, 3 all of them; 6-8 the team pitching staff; 10-13 the
// players kind; 20-30 the position.
enum LEAGUE_STATS_CODE : int32_t {
    STATS_CODE_TAB = 1,
    STATS_CODE_QUALIFIER = 10,
    STATS_CODE_ROOKIES = 11,
    STATS_CODE_VIEW_MENU = 12,
};

// One row of the page's tab menu.
struct STATS_MENU_ENTRY {
    const char* caption;
    uint8_t sub_tab;
    int32_t id;
};

// The menu the league gets: the long one (15 rows, with the simulation
// accuracy) for a historical league or with the developer tools on, else
// the short one (14).
std::vector<STATS_MENU_ENTRY> stats_menu_entries(const LEAGUE& league, bool developer_tools);
// The views this page can build; the menu offers only these.
bool stats_view_is_built(int32_t view);
// The offered tabs of the menu (a main tab only with a built sub tab);
// their count comes back.
int32_t stats_tab_list(const LEAGUE& league, bool developer_tools, std::vector<PANEL_TAB>* tabs);

class LEAGUE_STATS_PAGE final : public PAGE_BASE {
public:
    explicit LEAGUE_STATS_PAGE(int32_t view);
    explicit LEAGUE_STATS_PAGE(PAGE_LINK* link);
    ~LEAGUE_STATS_PAGE() override;

    bool write_to_page_link(PAGE_LINK* link) override;
    void create_page() override;
    int32_t handle_page(WM_SCREEN_OBJECT* object, int32_t code, int32_t value) override;
    int32_t monitor() override;

    // The views below the frame; each uses the page's league.
    void create_batting_leaders_view(bool projected);
    void create_pitching_leaders_view(bool projected);
    void create_fielding_leaders_view();
    void create_streaks_view();
    void create_hot_cold_view();
    void create_team_batting_view();
    void create_team_pitching_view();
    void create_team_fielding_view();
    void create_team_finances_view();
    void create_accuracy_view();

    // The league shown (null before create_page found one).
    LEAGUE* shown_league() const;

    int32_t league_id = 1;
    int32_t view = STATS_VIEW_BATTING_LEADERS;
    PANEL_FRAME* panel_frame = nullptr;
    WM_MENU* scope_menu = nullptr;
    WM_MENU* players_menu = nullptr;
    WM_MENU* position_menu = nullptr;
    WM_MENU* qualifier_menu = nullptr;
    WM_MENU* rookies_menu = nullptr;
    PTRARRAY players;  // not owned
    PLAYER_LIST_PANEL* player_list_panel = nullptr;

private:
    void read_link(PAGE_LINK* link);
    bool build_frame(LEAGUE* league);
    bool build_title(LEAGUE* league);
    void build_view();
    void create_sortable_stats_view(LEAGUE* league);

    std::vector<PANEL_TAB> tabs;
};

// The style of a name in the hot and cold tables: the user's players (of
// his team, when he has one) red in the hot tables and blue in the cold
// ones, everyone else as a plain grid button.
const char* hot_cold_name_style(bool hot, int32_t player_team, int32_t user_team);
// The start of a hot or cold stretch: the date of that scheduled game,
// month/day/year ("6/14/2013"); "" for a game the world does not know.
std::string hot_cold_since_text(int32_t game_id);

// Gives the page factory the statistics page (from links and from
// arguments: the view).
void register_league_stats_page();
