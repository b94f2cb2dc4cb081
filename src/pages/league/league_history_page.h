#pragma once
// The league's history screen: a frame whose two levels of tabs choose the
// league's history report, the champions of a season, the milestone watch,
// the Hall of Fame tables and lists, the retired players, the single-game
// record book, the season and career leaderboards report and the league's
// evolution list. Its link keeps the league, the view, the record book's
// scope and game type and the champions' season.

#include <cstdint>
#include <vector>

#include "platform/ptrarray.h"
#include "ui/framework/page_base.h"
#include "ui/framework/panel_frame.h"

class LEAGUE;
class PAGE_LINK;
class PLAYER;

// The tab item ids, which are the views.
enum LEAGUE_HISTORY_VIEW : int32_t {
    HISTORY_VIEW_REPORT = 1,
    HISTORY_VIEW_CHAMPIONS = 2,
    HISTORY_VIEW_MILESTONE_HITTERS = 3,
    HISTORY_VIEW_MILESTONE_PITCHERS = 4,
    HISTORY_VIEW_HALL_OF_FAME_HITTERS = 5,
    HISTORY_VIEW_HALL_OF_FAME_PITCHERS = 6,
    HISTORY_VIEW_SORTABLE_HALL_OF_FAME = 7,
    HISTORY_VIEW_RETIRED_PLAYERS = 8,
    HISTORY_VIEW_RETIRED_AND_ACTIVE = 9,
    HISTORY_VIEW_GAME_RECORDS = 10,
    HISTORY_VIEW_LEADERBOARDS = 11,
    HISTORY_VIEW_EVOLUTION = 12,
    HISTORY_VIEW_RECENTLY_RETIRED = 13,
};

// The page's commands; the frame's tab clicks are told apart by their sender.
enum LEAGUE_HISTORY_CODE : int32_t {
    HISTORY_CODE_RECORD_SCOPE = 1,
    HISTORY_CODE_RECORD_GAME_TYPE = 2,
    HISTORY_CODE_CLEAR_RECORDS = 3,
    HISTORY_CODE_CLEAR_CONFIRMED = 4,
    HISTORY_CODE_EVOLUTION_DATE = 5,
    HISTORY_CODE_EVOLUTION_TEXT = 6,
    HISTORY_CODE_EVOLUTION_DELETE = 7,
    HISTORY_CODE_EVOLUTION_ADD = 8,
    HISTORY_CODE_SELECT_YEAR = 10,
    HISTORY_CODE_TAB = 11,
};

constexpr int32_t HISTORY_TAB_COUNT = 16;
// Record book scopes above this name a team (scope - this).
constexpr int32_t RECORD_SCOPE_TEAM_BASE = 10;
constexpr int32_t RECORD_GAME_TYPES = 4;
// The text a new evolution entry starts with.
inline constexpr const char* NEW_EVOLUTION_TEXT = "Enter Description...";

// The champions' season a page opened without one shows: the league's
// season once it is in its offseason, else the one before.
int32_t default_history_year(const LEAGUE& league);

// Ranks of values listed best first: equal values share a rank, the next
// value takes the next rank (5, 5, 4 -> 1, 1, 2).
std::vector<int32_t> dense_ranks(const std::vector<int32_t>& values);

// The next round number above a career total for a step, and what is
// still needed to reach it (1 to step).
struct MILESTONE {
    int32_t milestone;
    int32_t needed;
};
MILESTONE next_milestone(int32_t total, int32_t step);

// The position a champion's card shows: a pitcher's own; anyone else's
// the position of his fielding line of the season and team with the most
// games (the first such line on a tie), else his own.
int32_t champion_position(const PLAYER& player, int32_t year, int32_t team_id);

// The active players of the league who have statistics in it, in
// database order; deleted players (their slot reused) never pass.
std::vector<PLAYER*> milestone_candidates(int32_t league_id);
// The Hall of Famers with statistics in the league, name order; pitchers
// or position players. The retired flag is not asked: an inducted player
// still marked active is listed; a deleted one never.
std::vector<PLAYER*> hall_of_famers(int32_t league_id, bool pitchers);
// The players of the league's retirement records, newest record first
// (a player retired twice is listed twice), then ordered by their last
// organization, highest id first, and by name.
std::vector<PLAYER*> recently_retired(const LEAGUE& league);

class LEAGUE_HISTORY_PAGE final : public PAGE_BASE {
public:
    // Sets the player lists' statistics split to the career.
    explicit LEAGUE_HISTORY_PAGE(int32_t tab_item);
    explicit LEAGUE_HISTORY_PAGE(PAGE_LINK* link);
    ~LEAGUE_HISTORY_PAGE() override;

    bool write_to_page_link(PAGE_LINK* link) override;
    void create_page() override;
    int32_t handle_page(WM_SCREEN_OBJECT* object, int32_t code, int32_t value) override;
    int32_t monitor() override;

    PANEL_FRAME* get_frame() const { return panel_frame; }

    int32_t league_id = 1;
    int32_t tab_item_id = HISTORY_VIEW_REPORT;
    int32_t selected_year = 0;
    int32_t record_scope = 0;
    int32_t record_game_type = 0;
    PTRARRAY player_list;  // PLAYER, not owned

private:
    LEAGUE* take_current_league();
    bool build_frame();
    bool build_title(LEAGUE& league);
    void build_view(LEAGUE& league);
    void create_report_view(LEAGUE& league);
    void create_player_list_view(LEAGUE& league);
    void create_champions_view(LEAGUE& league);
    void create_milestone_watch_view(LEAGUE& league, bool pitchers);
    void create_hall_of_fame_view(LEAGUE& league, bool pitchers);
    void create_recently_retired_view(LEAGUE& league);
    void create_single_game_records_view(LEAGUE& league);
    void create_league_evolution_view(LEAGUE& league);
    int32_t handle_evolution(WM_SCREEN_OBJECT* object, int32_t code, int32_t value);
    void read_link(PAGE_LINK* link);

    PANEL_FRAME* panel_frame = nullptr;
};

// Gives the page factory the history page (from links and from arguments).
void register_league_history_page();
