#pragma once
// ASSOCIATION_PAGE, page id 45: the associations of the world, groups of
// top leagues that share roster, service-time and draft rules and may play
// playoffs between their leagues. Its tabs are the overview of the chosen
// association, its setup (or the form that creates one) and the view that
// adds and removes member leagues. Its link keeps the association, the tab
// and the create mode. Every change is a model operation
// (model/world/association_setup.h); in an online league only a
// commissioner changes anything.

#include <cstdint>
#include <vector>

#include "ui/framework/page_base.h"
#include "ui/framework/panel_frame.h"

class ASSOCIATION;
class LEAGUE;
class WM_GRID;

enum ASSOCIATION_TAB : int32_t {
    ASSOCIATION_TAB_OVERVIEW = 1,
    ASSOCIATION_TAB_SETUP = 2,
    ASSOCIATION_TAB_MEMBERS = 3,
};

// The page's commands; a confirmation box answers with the positive code.
enum ASSOCIATION_CODE : int32_t {
    ASSOCIATION_CODE_CREATE_MODE = 1,
    ASSOCIATION_CODE_CANDIDATE = 2,  // value: the league id
    ASSOCIATION_CODE_CREATE = 3,
    ASSOCIATION_CODE_SELECT = 4,     // value: the association id
    ASSOCIATION_CODE_DELETE = 5,
    ASSOCIATION_CODE_DELETE_CONFIRMED = 6,
    ASSOCIATION_CODE_REMOVE_LEAGUE = 7,  // value: the league id
    ASSOCIATION_CODE_REMOVE_CONFIRMED = 8,
    ASSOCIATION_CODE_ADD_LEAGUE = 9,
    ASSOCIATION_CODE_ADD_CONFIRMED = 10,
    ASSOCIATION_CODE_NAME = 20,
    ASSOCIATION_CODE_ABBREVIATION = 21,
    ASSOCIATION_CODE_AGE_MAXIMUM = 22,
    ASSOCIATION_CODE_AGE_MINIMUM = 23,
    ASSOCIATION_CODE_ACTIVE_ROSTER = 24,
    ASSOCIATION_CODE_RESERVE_ROSTER = 25,
    ASSOCIATION_CODE_EXPANDED_ROSTER = 26,
    ASSOCIATION_CODE_POSTSEASON_ROSTER = 27,
    ASSOCIATION_CODE_SECONDARY_ROSTER = 28,
    ASSOCIATION_CODE_WAIVER_DAYS = 29,
    ASSOCIATION_CODE_DFA_DAYS = 30,
    ASSOCIATION_CODE_MINOR_OPTIONS = 31,
    ASSOCIATION_CODE_NO_REFUSING = 32,
    ASSOCIATION_CODE_SHARED_RULE5 = 33,
    ASSOCIATION_CODE_DISABLED_LIST = 34,
    ASSOCIATION_CODE_FOREIGN_LIMIT = 35,
    ASSOCIATION_CODE_FOREIGN_HITTERS = 36,
    ASSOCIATION_CODE_FOREIGN_PITCHERS = 37,
    ASSOCIATION_CODE_FOREIGN_BASE = 38,
    ASSOCIATION_CODE_FA_YEARS = 39,
    ASSOCIATION_CODE_ARBITRATION_YEARS = 40,
    ASSOCIATION_CODE_MINOR_FA_YEARS = 41,
    ASSOCIATION_CODE_SHARED_AMATEUR = 42,
    ASSOCIATION_CODE_GENERATE_ROUNDS = 43,
    ASSOCIATION_CODE_DRAFT_ROUNDS = 44,
    ASSOCIATION_CODE_REVEAL_DAYS = 45,
    ASSOCIATION_CODE_DRAFT_DATE = 46,
    ASSOCIATION_CODE_RULE5_DATE = 47,
    ASSOCIATION_CODE_PLAYOFFS = 48,
    ASSOCIATION_CODE_PLAYOFF_SETUP = 49,
    ASSOCIATION_CODE_CANCELLED = -105,
};

// The bracket of the association's playoffs on the overview: with R rounds
// every column is (2 x (W / 3) - 1) / R - 4 wide and round r has
// 2^(R - 1 - r) slots. No columns for no rounds.
struct ASSOCIATION_BRACKET_PLAN {
    int32_t column_width = 0;
    std::vector<int32_t> slots;  // per round
};
ASSOCIATION_BRACKET_PLAN plan_association_bracket(int32_t width, int32_t rounds);

// The history's two lines of one final, the champion's first: team A when
// it won more games, else team B.
struct ASSOCIATION_FINAL_LINES {
    int32_t champion_id = 0;
    int32_t loser_id = 0;
    int32_t champion_wins = 0;
    int32_t loser_wins = 0;
};
ASSOCIATION_FINAL_LINES association_final_lines(int32_t team_a, int32_t team_b, int32_t wins_a, int32_t wins_b);

class ASSOCIATION_PAGE final : public PAGE_BASE {
public:
    ASSOCIATION_PAGE(int32_t association_id, int32_t tab);
    explicit ASSOCIATION_PAGE(PAGE_LINK* link);

    bool write_to_page_link(PAGE_LINK* link) override;
    void create_page() override;
    int32_t handle_page(WM_SCREEN_OBJECT* object, int32_t code, int32_t value) override;
    int32_t monitor() override;

    // The selected association when it exists and is not dissolved.
    ASSOCIATION* selected() const;
    // In an online league only a commissioner changes associations.
    static bool is_online_locked();

    int32_t association_id = 0;
    int32_t tab = ASSOCIATION_TAB_OVERVIEW;
    int32_t create_mode = 0;
    int32_t pending_league = 0;
    PANEL_FRAME* frame = nullptr;
    std::vector<LEAGUE*> candidates;  // of the create form, not owned
    std::vector<int32_t> checked_candidates;  // their league ids the user checked
    bool is_checked_candidate(int32_t league_id) const;

private:
    void build_frame(bool with_toolbar, bool with_members_tab);
    void build_selector();
    void build_overview();
    void build_setup();
    void build_setup_form(ASSOCIATION& association);
    void build_create_form();
    void build_members();
    int32_t handle_setup(WM_SCREEN_OBJECT* object, int32_t code, int32_t value);
    int32_t handle_members(int32_t code, int32_t value);

    PANEL_TAB tabs[3] = {};
};

// Gives the page factory the association page (from links and from
// arguments: the association id and the tab).
void register_association_page();
