#pragma once
// SPRING_PAGE: the spring-training screen of the current league, page id
// 39: its standings and leaders over the spring games alone and its
// preseason predictions, and a sortable list of the players of its spring
// games. The link holds the league shown and the tab.

#include <cstdint>
#include <string>

#include "ui/framework/page_base.h"
#include "ui/framework/page_factory.h"
#include "platform/ptrarray.h"
#include "ui/framework/panel_frame.h"

class DATA_DEVICE;
class LEAGUE;
class PLAYER_LIST_PANEL;
class WM_GRID;
class WM_MENU;

enum SPRING_TAB : int32_t {
    SPRING_TAB_STANDINGS = 1,
    SPRING_TAB_BATTING_LEADERS = 2,
    SPRING_TAB_PITCHING_LEADERS = 3,
    SPRING_TAB_SORTABLE_STATS = 4,
    SPRING_TAB_PREDICTIONS = 5,
};

// The leader views' menus: the players kind is the code less the first,
// the position (0 all) likewise.
enum SPRING_CODE : int32_t {
    SPRING_CODE_PLAYERS = 10,   // to 13
    SPRING_CODE_POSITION = 20,  // to 30
};

// Games behind as the spring standings write it: "-" for none, a whole
// number as it is, a half with one decimal ("2.5").
std::string spring_games_behind_text(double games_behind);

class SPRING_PAGE : public PAGE_BASE {
public:
    // The player lists show the spring games of the current league's
    // level from here on.
    explicit SPRING_PAGE(int32_t shown_tab);
    // The league read becomes the current one; a link that cannot be read
    // is told and keeps the current league.
    explicit SPRING_PAGE(DATA_DEVICE* link);

    int32_t monitor() override;
    // A tab click opens the page on that tab with every position; the
    // leader menus set their filter and rebuild the page.
    int32_t handle_page(WM_SCREEN_OBJECT* object, int32_t code, int32_t value) override;
    // False, told, when the tab could not be written.
    bool write_to_page_link(PAGE_LINK* link) override;
    // A league gone since the link was kept gives way to the manager's own;
    // without any league the page says so and shows nothing.
    void create_page() override;

    int32_t user_id = 1;  // the league shown, from create_page on
    int32_t tab_item_id = SPRING_TAB_STANDINGS;
    PANEL_FRAME* panel_frame = nullptr;
    WM_GRID* standings_grids[2] = {};  // the first two sub-leagues' tables
    WM_MENU* player_filter_menu = nullptr;
    WM_MENU* position_filter_menu = nullptr;
    PANEL_TAB tabs[5] = {};
    // The sortable tab's players (not owned) and their list.
    PTRARRAY spring_players{100};
    PLAYER_LIST_PANEL* spring_stats_panel = nullptr;

private:
    void create_standings_view(LEAGUE& league);
    void create_predictions_view(const LEAGUE& league);
    void create_sortable_stats_view(const LEAGUE& league);
    void create_leaders_view(LEAGUE& league, bool pitching);
};

void register_spring_page();
