#pragma once
// WORLD_PAGE (page id 31): the whole game world. "Game Home Screen" lists
// every league of the game with its summary box, grouped under its top
// league; "Explore World" is the sortable table of the nations with their
// leagues, clubs and players. Both tabs carry the menu that writes map files
// of teams or players. Its link keeps the user id and the tab.

#include <cstdint>
#include <string>
#include <vector>

#include "ui/framework/page_base.h"

class DATA_DEVICE;
class LEAGUE;
class PANEL_FRAME;
class WM_GRID;
class WORLD;

enum WORLD_PAGE_TAB : int32_t {
    WORLD_TAB_HOME = 1,
    WORLD_TAB_EXPLORE = 2,
};

enum WORLD_PAGE_CODE : int32_t {
    WORLD_CODE_SORT_FIRST = 10,  // + the nations table's column
    WORLD_CODE_SORT_LAST = 17,
    WORLD_CODE_MAP_FIRST = 100,  // + the map file's kind
    WORLD_CODE_MAP_LAST = 107,
};

// The columns of the nations table.
enum WORLD_NATION_COLUMN : int32_t {
    NATION_COLUMN_NAME = 0,
    NATION_COLUMN_ABBREVIATION,
    NATION_COLUMN_CONTINENT,
    NATION_COLUMN_POPULATION,
    NATION_COLUMN_LEAGUES,
    NATION_COLUMN_TEAMS,
    NATION_COLUMN_PLAYERS,
    NATION_COLUMN_QUALITY,
    NATION_COLUMN_COUNT,
};
constexpr uint8_t WORLD_NO_SORT_COLUMN = 255;

// The leagues of the home tab in their order: the leagues not deleted by
// level, then name; each top league (no parent, no feeding league)
// followed by every league whose parent or feeding league it is. A league
// under no top league is left out; one under two is listed twice.
std::vector<LEAGUE*> world_page_leagues(const WORLD& world);
// "1,234 (12.34%)": the players and their share of all counted players;
// without any counted player the share is left out: "0 (%)".
std::string nation_players_text(int32_t players, int64_t all_players);

class WORLD_PAGE final : public PAGE_BASE {
public:
    explicit WORLD_PAGE(int32_t tab);
    explicit WORLD_PAGE(DATA_DEVICE* link);

    int32_t monitor() override;
    int32_t handle_page(WM_SCREEN_OBJECT* object, int32_t code, int32_t value) override;
    bool write_to_page_link(PAGE_LINK* link) override;
    void create_page() override;

    // Sorts the world's nations by the column: the same column again flips
    // the direction, another keeps it.
    void sort_nations(int32_t column);

    int32_t user_id = 0;
    int32_t tab_item_id = WORLD_TAB_HOME;
    uint8_t sort_ascending = 1;
    uint8_t sort_column = WORLD_NO_SORT_COLUMN;

    // What the last build made; the widgets belong to the frame.
    PANEL_FRAME* frame = nullptr;
    WM_GRID* leagues_grid = nullptr;
    WM_GRID* nations_grid = nullptr;
    int32_t league_box_width = 0;

private:
    void count_members();
    void build_frame();
    void build_map_menu();
    void build_leagues_view();
    void build_nations_view();
    void export_map(int32_t kind);
};

void register_world_page();
