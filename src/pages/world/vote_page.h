#pragma once
// VOTE_PAGE: the user's own vote of the current league's season awards
// (tab 1) and all-star teams (tab 2), page id 41. Players are dragged from
// the candidate list on the left into the award slots or the two all-star
// roster boxes on the right; "Ask Computer" fills them with the
// computer's choice and "FINISH" records the vote through the model
// (model/season/award_vote.h, model/season/league_allstars.h). The award
// picks live in the page and its link until FINISH; the all-star picks
// are the all-star teams' rosters themselves.

#include <cstdint>
#include <vector>

#include "model/season/award_vote.h"
#include "platform/ptrarray.h"
#include "ui/framework/page_base.h"
#include "ui/menus/drop_pages.h"

class DATA_DEVICE;
class LEAGUE;
class PANEL_FRAME;
class PLAYER;
class WM_GRID;
class WM_SCREEN_OBJECT;
struct WM_RECT;

enum VOTE_TAB : int32_t {
    VOTE_TAB_AWARDS = 1,
    VOTE_TAB_ALLSTARS = 2,
};

// The page's commands (the widget's code; the value as said).
enum VOTE_CODE : int32_t {
    VOTE_CODE_ASK_COMPUTER_AWARDS = 1,
    VOTE_CODE_ASK_COMPUTER_ALLSTARS = 2,
    VOTE_CODE_FINISH_AWARDS = 3,       // asks first
    VOTE_CODE_FINISH_ALLSTARS = 4,     // asks first
    VOTE_CODE_FINISH_AWARDS_OK = 5,    // the question's OK
    VOTE_CODE_FINISH_ALLSTARS_OK = 6,  // the question's OK
    VOTE_CODE_QUALIFIER = 10,          // value 0 all, 1 batting, 2 pitching qualifiers
    VOTE_CODE_ROOKIES = 11,            // value 1 rookies only
    VOTE_CODE_SUB_LEAGUE = 12,         // value -1 both, else the sub-league
    VOTE_CODE_REMOVE_FIRST_TEAM = 30,  // value the player id
    VOTE_CODE_REMOVE_SECOND_TEAM = 31,
};

// The sub-league whose players are candidates (-1 both), kept while the
// program runs; the qualifier and rookie filters are the statistics
// pages' (local_user.stats_qualifier, stats_rookies_only).
extern int32_t vote_sub_league_choice;

// What a stored vote page keeps: the league, the tab, the award picks and
// two lists of player ids kept as they were read.
struct VOTE_LINK_DATA {
    int32_t league_id = 0;
    int32_t tab = VOTE_TAB_AWARDS;
    AWARD_VOTE vote;
    std::vector<int32_t> kept[2];
};
// Reads the link's parameters in their order and stops at the first that
// fails: a list count beyond the database's players or below 0 fails, an
// id naming no player leaves its slot empty or is skipped. False names the
// parameter that failed in *failed.
bool read_vote_link(DATA_DEVICE* device, VOTE_LINK_DATA* data, const char** failed);
bool write_vote_link(DATA_DEVICE* device, const VOTE_LINK_DATA& data, const char** failed);

class VOTE_PAGE final : public PAGE_BASE, public VOTE_DROP_PAGE {
public:
    explicit VOTE_PAGE(int32_t tab);
    explicit VOTE_PAGE(DATA_DEVICE* link);
    ~VOTE_PAGE() override;

    int32_t monitor() override;
    int32_t handle_page(WM_SCREEN_OBJECT* object, int32_t code, int32_t value) override;
    bool write_to_page_link(PAGE_LINK* link) override;
    void create_page() override;

    // The drops.
    bool drop_cell(const WM_SCREEN_OBJECT* object, DROP_CELL* cell) override;
    void refresh_after_drop() override;
    int32_t drop_view() override { return data.tab; }
    LEAGUE* drop_league() override { return shown_league(); }
    int32_t* ballot_slots(int32_t* count) override;
    int32_t ballot_box_of(int32_t slot) override { return AWARD_VOTE::box_of(slot); }

    LEAGUE* shown_league() const;
    const AWARD_VOTE& picks() const { return data.vote; }
    AWARD_VOTE& edit_picks() { return data.vote; }
    const PTRARRAY& candidate_list() const { return candidates; }

    // What the last build made; the widgets belong to the frame.
    PANEL_FRAME* frame = nullptr;
    WM_SCREEN_OBJECT* slot_widgets[AWARD_VOTE_SLOTS] = {};
    WM_GRID* team_boxes[2] = {};

private:
    void clear_built();
    void build_filter_menus(const LEAGUE& league);
    void build_candidates();
    void create_award_voting_view(LEAGUE& league);
    void build_award_box(LEAGUE& league, int32_t box, const WM_RECT& rect);
    void create_allstar_voting_view(LEAGUE& league);
    void build_allstar_box(LEAGUE& league, int32_t side, const WM_RECT& rect);
    int32_t finish_awards();
    int32_t finish_allstars();

    VOTE_LINK_DATA data;
    PTRARRAY candidates;  // the database's players, not owned
};

void register_vote_page();
