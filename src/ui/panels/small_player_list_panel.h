#pragma once
// SMALL_PLAYER_LIST_PANEL: the compact roster panel of one organisation. A
// drop-down at the top picks which of the team's lists it shows (active,
// 40-man or reserve roster, disabled list, playoff roster, an affiliate,
// prospects, waivers ...), a grid lists those players one a row, and a
// drop-down at the bottom switches between statistics and ratings and picks
// whose scouting view the ratings are. Names open the player's page, his
// action menu, and are drag sources for roster moves.
//
// Pages create it and place it; the choices live in the caller's settings
// record so that they survive when the page is built again.

#include <cstdint>
#include <string>

#include "platform/ptrarray.h"
#include "ui/framework/page_factory.h"
#include "ui/wm/screen_object.h"

class PLAYER;
class TEAM;
class WM_GRID;
class WM_LIST_BOX;
class WM_SCRIPT;

// The list kinds; the panel shows and stores no other.
enum : int16_t {
    SMALL_LIST_ACTIVE = 1,
    SMALL_LIST_40_MAN = 2,
    SMALL_LIST_DISABLED = 3,
    SMALL_LIST_RESERVE = 4,
    SMALL_LIST_WAIVERS = 5,
    SMALL_LIST_DESIGNATED = 6,
    SMALL_LIST_TRADING_BLOCK = 7,
    SMALL_LIST_UNTOUCHABLE = 8,
    SMALL_LIST_PLAYOFF = 9,
    SMALL_LIST_PLAYOFF_ELIGIBLE = 10,
    SMALL_LIST_PROSPECTS = 11,
    SMALL_LIST_INTERNATIONAL = 12,
    SMALL_LIST_FIXED_ACTIVE = 13,
    SMALL_LIST_NOT_INTERESTED = 14,
    SMALL_LIST_FIRST_AFFILIATE = 15,  // + affiliate slot 0-19
    SMALL_LIST_LAST_AFFILIATE = 34,
};

// The callback codes of the panel's drop-downs and selection boxes: the
// heading's box selects every listed player, a row's box (code + player id)
// that player alone.
enum : int32_t {
    SMALL_LIST_ROSTER_MENU = 1,
    SMALL_LIST_STATS_MENU = 2,
    SMALL_LIST_SELECT_ALL_BOX = 3,
    SMALL_LIST_PLAYER_BOX = 1000,
};
constexpr int16_t SMALL_LIST_CHECK_BOX_WIDTH = -16;  // fixed pixels

// The team page's views that make every name a plain drag (kind 0); the
// depth chart view also marks the chart's starters.
constexpr int32_t SMALL_LIST_SEVEN_DAY_VIEW = 17;
constexpr int32_t SMALL_LIST_DEPTH_CHART_VIEW = 43;

struct SMALL_PLAYER_LIST_SETTINGS {
    int16_t kind = 0;             // 0 not chosen yet: the active roster
    uint8_t show_statistics = 0;  // 1 statistics, 0 ratings
    // Where the grid stands: its scrolled distance from the top, stored when
    // the panel goes and applied by every build; negative leaves the grid at
    // its top.
    int16_t first_row = 0;
};

class SMALL_PLAYER_LIST_PANEL : public WM_SCREEN_OBJECT {
public:
    // Corners inclusive in the parent's coordinates; scout is a coach id or
    // -1 for the scouting agency's view. The settings record must outlive
    // the panel. The caller adds the panel to its page.
    SMALL_PLAYER_LIST_PANEL(int16_t x1, int16_t y1, int16_t x2, int16_t y2, TEAM* team, int32_t scout,
                            SMALL_PLAYER_LIST_SETTINGS* settings, bool with_check_boxes);
    // Stores the grid's top row into the settings.
    ~SMALL_PLAYER_LIST_PANEL() override;
    // Rebuilds after a choice in a drop-down, then the base's monitor.
    int32_t monitor() override;

    // Builds the whole content again; false only without a background.
    bool create_objects();
    // The players of the settings' kind into players.
    void build_player_list();
    // The callback of both drop-downs and the selection boxes: the widget,
    // the panel and the code. The boxes mark players on the database's
    // shortlist. Always 0.
    static int32_t handle_callback(WM_SCREEN_OBJECT* widget, void* panel, int32_t code);

    int16_t x1, y1, x2, y2;
    TEAM* team = nullptr;
    int32_t scout = -1;
    SMALL_PLAYER_LIST_SETTINGS* settings = nullptr;
    bool rebuild_pending = false;
    bool select_all = false;
    bool with_check_boxes = false;
    WM_SCRIPT* background = nullptr;
    WM_LIST_BOX* roster_menu = nullptr;
    WM_LIST_BOX* stats_menu = nullptr;
    PTRARRAY players;  // PLAYER*, not owned
    TEAM* affiliate = nullptr;
    WM_GRID* grid = nullptr;
    // The drag kind the names carry: the list kind, or 0 on the team page's
    // lineup and depth chart views.
    int32_t drag_kind = 0;

private:
    void fill_roster_menu();
    void fill_stats_menu();
    void build_grid();
};

// The name text of a row: the full name with the roster marks (upper case
// for a scouted player); in the disabled list another team's player as
// "J. Smith (TOR, AAA)"; in the waiver lists the full name alone.
std::string small_list_name_text(const PLAYER& player, int32_t kind, int32_t panel_team_id);
// The style set name of a row's name button.
const char* small_list_name_style(const PLAYER& player, int32_t kind, bool statistics, const TEAM* team);

// A settings kind the panel can show: 1-34, anything else the active roster.
int16_t clamp_small_list_kind(int32_t kind);
