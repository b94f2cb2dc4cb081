#pragma once
// The league settings editor shared by the new-game page and the game setup
// page: which tabs a league has, how a tab's view is built into a grid from
// its rows, and how a control's change is written back to the league.
//
// A host page implements LEAGUE_SETTINGS_HOST (league_settings_rows.h) and
//   - builds the selected tab with build_league_settings_tab(host, grid),
//     the grid being a WM_SETTINGS_GRID (wm_settings_grid.h) over the page's
//     frame;
//   - routes a control's change from its handle_page: when the code is
//     LEAGUE_SETTINGS_CODE_CHANGE, it asks the grid for the control of the
//     object and hands it to write_league_setting.

#include <cstdint>
#include <string>
#include <vector>

#include "pages/league_settings/league_settings_rows.h"

class LEAGUE;
class WORLD;
struct PANEL_TAB;

// The page code every editor control reports with; the object names the
// control (the grid knows which).
constexpr int32_t LEAGUE_SETTINGS_CODE_CHANGE = 60001;
// "Customize Playoffs" of the options tab: the host opens the playoff
// dialog for its selected league.
constexpr int32_t LEAGUE_SETTINGS_CODE_CUSTOMIZE_PLAYOFFS = 60002;
// "Refresh" of the financials tab: the host builds the page again, which
// projects the finances anew.
constexpr int32_t LEAGUE_SETTINGS_CODE_REFRESH = 5101;
// The game setup page's year lists: a year's financial settings and a
// year's season totals imported into the selected league (the list's
// chosen value the year, 0 "Select Year").
constexpr int32_t LEAGUE_SETTINGS_CODE_FINANCIALS_YEAR = 5103;
constexpr int32_t LEAGUE_SETTINGS_CODE_TOTALS_YEAR = 5104;
// The import of a year's era settings (strategy, player creation modifiers
// and money): the list's choice, which the host keeps and asks about, and
// the question's "OK", on which it imports the kept year into the selected
// league (import_league_settings_of_year).
constexpr int32_t LEAGUE_SETTINGS_CODE_IMPORT_SETTINGS = 5093;
constexpr int32_t LEAGUE_SETTINGS_CODE_IMPORT_SETTINGS_CONFIRMED = 5094;
constexpr const char* IMPORT_SETTINGS_QUESTION =
    "ARE YOU SURE?\nThis will import historical strategy-, financial- and player creation modifier-settings!";
// The financials tab's buttons that give a running league's clubs,
// players and personnel fictional money: the game setup page's league
// functions of the same codes, each asking first.
constexpr int32_t LEAGUE_SETTINGS_CODE_ASSIGN_TEAM_FINANCES = 5003;
constexpr int32_t LEAGUE_SETTINGS_CODE_ASSIGN_PLAYER_CONTRACTS = 5005;
constexpr int32_t LEAGUE_SETTINGS_CODE_ASSIGN_STAFF_CONTRACTS = 5007;
// "Edit" of an origin row: the host opens the nation dialog for its
// selected league on the origin list of the code less this one
// (LEAGUE_ORIGIN_LIST, 0 to 3).
constexpr int32_t LEAGUE_SETTINGS_CODE_EDIT_ORIGINS = 5116;
constexpr int32_t LEAGUE_SETTINGS_CODE_EDIT_ORIGINS_LAST = 5119;
// The game setup page's league menu command; its value is the league id.
constexpr int32_t LEAGUE_SETTINGS_CODE_SELECT_LEAGUE = 516;

// The tab ids the pages store.
enum LEAGUE_TAB_ID : int32_t {
    LEAGUE_TAB_STRUCTURE = 1,
    LEAGUE_TAB_NAMES = 2,
    LEAGUE_TAB_RULES = 3,
    LEAGUE_TAB_OPTIONS = 4,
    LEAGUE_TAB_STRATEGY = 5,
    LEAGUE_TAB_FUNCTIONS = 6,
    LEAGUE_TAB_HISTORICAL = 13,
    LEAGUE_TAB_FINANCIALS = 14,
};

// One tab of the editor: its id, the function that lays its rows out, and
// the rows a change can name. A tab without a build function shows nothing
// yet.
struct SETTINGS_BUILD {
    LEAGUE_SETTINGS_HOST* host = nullptr;
    SETTINGS_GRID* grid = nullptr;
    SETTINGS_CONTEXT context;  // league found, plan, page
};
struct SETTINGS_TAB {
    int32_t tab_id = 0;
    void (*build)(SETTINGS_BUILD& build) = nullptr;
    OPTION_TABLE<SETTINGS_CONTEXT> rows;
    // A world-wide view of one page (its tab id the page's view id): built
    // and written with the database and no league.
    bool world = false;
    SETTINGS_PAGE world_page = SETTINGS_PAGE::SETUP;
};
// The tabs that have rows, in no particular order.
const std::vector<SETTINGS_TAB>& league_settings_tabs();

// The league the host has selected, found again in its database; null
// when it is gone (or marked deleted), or when none is selected on the
// new-game page. The game setup page without a selection edits the
// world's first league not marked deleted.
LEAGUE* find_selected_league(LEAGUE_SETTINGS_HOST* host);

// Makes the league the host's selected one, loads the structure plan from
// it and rebuilds the page: the new-game page's league list and the game
// setup page's league menu (command 516). A league that is not there (or
// is marked deleted) is refused with an error box; the selection stays.
bool select_settings_league(LEAGUE_SETTINGS_HOST* host, int32_t league_id);

// The panel frame's header: "Selected League: " and the league's name, or
// "No League Selected".
std::string selected_league_header(LEAGUE_SETTINGS_HOST* host);

// Builds the view of the host's selected tab for its selected league into
// the grid. No league: no rows (the page's header says "No League
// Selected"). False when the grid could not be begun.
bool build_league_settings_tab(LEAGUE_SETTINGS_HOST* host, SETTINGS_GRID* grid);

// Builds the page's world-wide view of that id into the grid; the
// context names the database and no league. False when the page has no
// such view (nothing built) or the grid could not be begun.
bool build_world_settings_tab(LEAGUE_SETTINGS_HOST* host, int32_t view, SETTINGS_GRID* grid);

// Writes a control's change back through its row's model operation. A
// missing host or control gives the page's "invalid object" error box; a
// league that is gone stores nothing (a world-wide row needs none); a row not offered on the page (or
// disabled there) takes nothing. A user without the right, and a value the
// operation refuses, get an error box saying why. The page is rebuilt
// where the row asks for it. False when nothing was stored.
bool write_league_setting(LEAGUE_SETTINGS_HOST* host, SETTINGS_PAGE page, const SETTINGS_CONTROL_ID* control,
                          const SETTINGS_VALUE& value);

// The "invalid object" text of the page's callback.
const char* settings_invalid_object_text(SETTINGS_PAGE page);

// The tab set of a league on the page into tabs (at most capacity); the
// count written. The game setup page's set is one main tab "League Setup"
// with its sub tabs.
int32_t league_tab_set(SETTINGS_PAGE page, bool historical, PANEL_TAB* tabs, int32_t capacity);

// The game setup page's league menu: leagues not marked deleted by level,
// then name; each top league followed by the leagues it is parent of or
// fed by, indented four spaces; a separator before each new group.
struct LEAGUE_MENU_ENTRY {
    std::string text;  // name, " (", the short level text, ")"
    int32_t league_id = 0;
    bool separator_before = false;
};
std::vector<LEAGUE_MENU_ENTRY> setup_league_menu(const WORLD* world);

// The long level texts of codes 1 to 10 as drop-down items.
void league_level_choices(SETTINGS_CHOICES* out);
