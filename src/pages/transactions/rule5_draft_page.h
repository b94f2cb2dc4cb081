#pragma once
// RULE5_DRAFT_PAGE: the page on which a league holds its Rule 5 draft on
// the day of its calendar event, page id 35. Tab 1 shows the draft's state
// and the order of the current round, tab 2 the board on which the picks
// are made. The draft itself (order, pool, picks, the computer's choices)
// is RULE5_DRAFT's; the page reads it and calls its operations.

#include <cstdint>
#include <string>
#include <vector>

#include "ui/framework/page_base.h"
#include "ui/framework/panel_frame.h"
#include "ui/menus/drop_pages.h"

class LEAGUE;
class PLAYER_LIST_PANEL;
class RULE5_DRAFT;
struct RULE5_PICK;
class WM_SCREEN_OBJECT;

enum RULE5_PAGE_TAB : int32_t {
    RULE5_TAB_ORDER = 1,
    RULE5_TAB_BOARD = 2,
};

enum RULE5_PAGE_ACTION : int32_t {
    RULE5_ACTION_NEXT_PICK = 3,       // the board's "Continue Draft"
    RULE5_ACTION_DRAFT_PLAYER = 5,    // the selected player, or a pass without one
    RULE5_ACTION_RECOMMEND = 6,
    RULE5_ACTION_UNTIL_USER_PICK = 7,
    RULE5_ACTION_CURRENT_ROUND = 8,
    RULE5_ACTION_COMPLETE_DRAFT = 9,
    RULE5_ACTION_CONTINUE = 10,       // the order view's way to the board
};

// One row of the order view: pick r of the round on the left, pick r plus
// the row count on the right (null when the round has no such pick).
struct RULE5_ORDER_ROW {
    const RULE5_PICK* left = nullptr;
    const RULE5_PICK* right = nullptr;
};
// The rows for team_count teams: half of them, rounded up. A left pick the
// round does not hold adds no row (nor its partner), so later picks move up.
std::vector<RULE5_ORDER_ROW> list_rule5_order_rows(const RULE5_DRAFT& draft, int32_t team_count);

class RULE5_DRAFT_PAGE final : public PAGE_BASE, public RULE5_DROP_PAGE {
public:
    RULE5_DRAFT_PAGE(int32_t tab, int32_t selected_player);
    explicit RULE5_DRAFT_PAGE(PAGE_LINK* link);
    ~RULE5_DRAFT_PAGE() override;

    int32_t monitor() override;
    int32_t handle_page(WM_SCREEN_OBJECT* object, int32_t code, int32_t value) override;
    bool write_to_page_link(PAGE_LINK* link) override;
    void create_page() override;

    // The drop targets' interface.
    bool drop_cell(const WM_SCREEN_OBJECT* object, DROP_CELL* cell) override;
    void refresh_after_drop() override;
    RULE5_DRAFT* drop_draft() override { return rule5_draft; }
    void set_selected_pick(int32_t player_id) override { selected_player_id = player_id; }

    // The page's league and, for a draft its association shares, that
    // association's name; "" without a league.
    std::string page_title() const;

    int32_t league_id = 0;
    int32_t selected_player_id = 0;
    int32_t tab_item_id = RULE5_TAB_ORDER;
    PANEL_FRAME* frame = nullptr;
    PLAYER_LIST_PANEL* list_panel = nullptr;
    RULE5_DRAFT* rule5_draft = nullptr;  // null on any day but the draft's
    WM_SCREEN_OBJECT* pick_drop_target = nullptr;

private:
    void build_order_view();
    void build_board();
    int32_t run_action(int32_t code);
    // The user may act for the team on the clock (and, online, the
    // automatic runs are the commissioner's).
    bool may_pick() const;
    bool may_run() const;

    PANEL_TAB tabs[2] = {};
};

void register_rule5_draft_page();
