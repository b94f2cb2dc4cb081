#pragma once
// MANAGER_PLAYER_SEARCH_PAGE: the human manager's player desk, page id 8,
// in three tabs: his shortlist, a search over every active player of the
// game, and a side-by-side comparison of two players. The link keeps the
// tab, both players, the compared category and the "By Age" switch, so a
// stored comparison reopens as it was.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/ptrarray.h"
#include "ui/framework/page_base.h"
#include "ui/framework/page_factory.h"
#include "ui/framework/panel_frame.h"

class DATA_DEVICE;
class DATABASE;
class HUMAN_MANAGER;
class PLAYER;
class PLAYER_LIST_PANEL;
class WM_GRID;

enum MANAGER_PLAYER_SEARCH_TAB : int32_t {
    MANAGER_PLAYER_SEARCH_TAB_SEARCH = 1,
    MANAGER_PLAYER_SEARCH_TAB_SHORTLIST = 2,
    MANAGER_PLAYER_SEARCH_TAB_COMPARISON = 3,
};

// The commands of the comparison's menus and boxes (the frame's tab click
// is told by its sender).
enum MANAGER_PLAYER_SEARCH_CODE : int32_t {
    MANAGER_PLAYER_SEARCH_CODE_PLAYER1 = 1,   // the value is the player
    MANAGER_PLAYER_SEARCH_CODE_PLAYER2 = 2,
    MANAGER_PLAYER_SEARCH_CODE_CATEGORY = 3,  // the value is the category
    MANAGER_PLAYER_SEARCH_CODE_SCOUT = 4,     // a coach, or -1 the agency
    MANAGER_PLAYER_SEARCH_CODE_BY_AGE = 5,
};

// What the comparison table compares.
enum COMPARE_CATEGORY : int32_t {
    COMPARE_BATTING_RATINGS = 0,
    COMPARE_PITCHING_RATINGS = 1,
    COMPARE_DEFENSIVE_RATINGS = 2,
    COMPARE_BATTING_STATS = 3,
    COMPARE_PITCHING_STATS = 4,
};
// The category's name; "" for a value outside the five.
const char* compare_category_name(int32_t category);

// Every player of the database that is neither retired, deleted nor hidden
// and not inside a discovery window, in the database's order.
void collect_searchable_players(const DATABASE& database, PTRARRAY* into);
// The manager's recently visited players that still exist, newest first.
std::vector<PLAYER*> recently_visited_players(const DATABASE& database, const HUMAN_MANAGER& manager);
// A player as the pickers list him: his position (a pitcher's role), a
// blank and his full name.
std::string player_pick_text(const PLAYER& player);

// One line of a comparable-players list.
struct COMPARABLE_PLAYER {
    std::string rank;  // "#3" in the career list, the age and ":" by age
    PLAYER* player = nullptr;
    int32_t score = 0;
    std::string years;  // "(2010-2014)", or "(2012)" for one season
};
// The players whose careers in the league resemble the reference's the
// most, best first, at most nine: of his kind (pitchers with pitchers),
// never deleted, with a line in the league.
std::vector<COMPARABLE_PLAYER> comparable_players(const DATABASE& database, PLAYER& reference, int32_t league_id);
// By age: for each of the reference's ages from his first to his last
// season in the league, the one player of his kind most like him up to
// that age in the same season of his own career; empty without a season
// of the reference in the league.
std::vector<COMPARABLE_PLAYER> comparable_players_by_age(const DATABASE& database, PLAYER& reference,
                                                         int32_t league_id);

class MANAGER_PLAYER_SEARCH_PAGE : public PAGE_BASE {
public:
    // (tab, player 1, player 2): category 0, "By Age" off.
    MANAGER_PLAYER_SEARCH_PAGE(int32_t shown_tab, int32_t first_player, int32_t second_player);
    // A link without its user id or tab is told and keeps the defaults; the
    // later fields keep theirs where the link ends.
    explicit MANAGER_PLAYER_SEARCH_PAGE(DATA_DEVICE* link);
    ~MANAGER_PLAYER_SEARCH_PAGE() override;

    int32_t monitor() override;
    // A tab click opens the page anew on that tab with no players; 1 to 5
    // set the comparison's fields and rebuild the page.
    int32_t handle_page(WM_SCREEN_OBJECT* object, int32_t code, int32_t value) override;
    bool write_to_page_link(PAGE_LINK* link) override;
    void create_page() override;

    int32_t user_id = -1;  // not read by the page, kept in its link
    int32_t tab_item_id = 0;
    int32_t player1_id = 0;
    int32_t player2_id = 0;
    int32_t compare_category = COMPARE_BATTING_RATINGS;
    uint8_t compare_by_age = 0;
    PTRARRAY listed_players;  // PLAYER*, the database's
    PANEL_FRAME* panel_frame = nullptr;
    PLAYER_LIST_PANEL* list_panel = nullptr;
    WM_GRID* comparison_grid = nullptr;  // the compared values
    WM_SCREEN_OBJECT* category_menu = nullptr;
    PANEL_TAB tabs[3] = {};

private:
    void add_list_panel(uint8_t kind);
    void create_comparison_view();
};

void register_manager_player_search_page();
