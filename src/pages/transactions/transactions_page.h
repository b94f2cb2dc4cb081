#pragma once
// LEAGUE_TRANSACTIONS_PAGE: a league's transactions screen, page id 18:
// free agents, available staff, trades, the draft pool and draft order, the
// waiver wire, the offseason center, transaction news and the logs. The
// tab set follows the league's phase and rules (transactions_tabs.h); the
// page is rebuilt from its members every time it is shown, and the fifteen
// values of its link are all that history and bookmarks keep.

#include <cstdint>
#include <string>

#include "platform/ptrarray.h"
#include "ui/framework/page_base.h"
#include "ui/framework/page_factory.h"
#include "ui/framework/panel_frame.h"
#include "ui/menus/drop_pages.h"
#include "ui/panels/small_player_list_panel.h"

class COACH_LIST_PANEL;
class DATA_DEVICE;
class DRAFT;
class LEAGUE;
class MESSAGE_LIST_PANEL;
class PLAYER_LIST_PANEL;
class RULE5_DRAFT;
class TRADE;
class TEAM;
class WM_BUTTON;
class WM_CHECK_BOX;
class WM_TEXT_EDIT;
struct WM_RECT;
class WM_GRID;
class WM_SCREEN_OBJECT;

// The tab items; the id is also the page's help value. 22 is in no tab set
// (a link or command may still open it).
enum TRANSACTIONS_TAB : int32_t {
    TRANSACTIONS_TAB_FREE_AGENTS = 1,
    TRANSACTIONS_TAB_PLAYER_OFFERS = 2,
    TRANSACTIONS_TAB_UPCOMING_FREE_AGENTS = 3,
    TRANSACTIONS_TAB_DRAFT_POOL = 4,
    TRANSACTIONS_TAB_DRAFT_LIST = 5,
    TRANSACTIONS_TAB_DRAFT_ORDER = 6,
    TRANSACTIONS_TAB_WAIVER_WIRE = 7,
    TRANSACTIONS_TAB_INITIATE_TRADE = 8,
    TRANSACTIONS_TAB_SHOP_PLAYER = 9,
    TRANSACTIONS_TAB_STRENGTH_OVERVIEW = 10,
    TRANSACTIONS_TAB_TRADING_BLOCK = 11,
    TRANSACTIONS_TAB_PENDING_TRADES = 12,
    TRANSACTIONS_TAB_ALL_PLAYERS = 13,
    TRANSACTIONS_TAB_AVAILABLE_PERSONNEL = 14,
    TRANSACTIONS_TAB_STAFF_OFFERS = 15,
    TRANSACTIONS_TAB_NEWS = 16,
    TRANSACTIONS_TAB_MAJOR_LOG = 17,
    TRANSACTIONS_TAB_COMPLETE_LOG = 18,
    TRANSACTIONS_TAB_OFFSEASON_CENTER = 19,
    TRANSACTIONS_TAB_HISTORICAL = 20,
    TRANSACTIONS_TAB_OFFSEASON_SUMMARY = 21,
    TRANSACTIONS_TAB_MINOR_LEAGUE_FREE_AGENTS = 22,
    TRANSACTIONS_TAB_INTERNATIONAL_AMATEURS = 23,
    TRANSACTIONS_TAB_TRADE_LOG = 24,
};

// The codes the page's widgets send to handle_page. A range names its
// first and last code; the coach (or filter) is the code less the base.
enum TRANSACTIONS_CODE : int32_t {
    TRANSACTIONS_CODE_MESSAGE_ROW = -1009,  // value: the message id
    TRANSACTIONS_CODE_TAB = 1,              // the frame: a tab was chosen
    // The trade screen.
    TRANSACTIONS_CODE_REMOVE_PLAYER = 10,   // value: the player id
    TRANSACTIONS_CODE_PARTNER_LEAGUE = 11,  // value: the league id
    TRANSACTIONS_CODE_PARTNER_TEAM = 12,    // value: the team id
    TRANSACTIONS_CODE_FORCE_TRADE = 13,
    TRANSACTIONS_CODE_COMPLETE_TRADE = 14,
    TRANSACTIONS_CODE_SUBMIT_OFFER = 15,
    TRANSACTIONS_CODE_CASH_SIDE_0 = 16,     // the cash field's text is read
    TRANSACTIONS_CODE_CASH_SIDE_1 = 17,
    TRANSACTIONS_CODE_CREATE_FICTIONAL_PLAYER = 18,
    TRANSACTIONS_CODE_CREATE_FICTIONAL_COACH = 19,  // value: the job (1..8, not 6)
    TRANSACTIONS_CODE_MAKE_THIS_WORK = 20,
    TRANSACTIONS_CODE_NEVER_MIND = 21,
    TRANSACTIONS_CODE_ADD_PLAYER = 22,      // value: the player id
    TRANSACTIONS_CODE_CLEAR_OFFER = 23,
    // The Show all Players boxes.
    TRANSACTIONS_CODE_INCLUDE_RETIRED = 24,
    TRANSACTIONS_CODE_OR_WITH_NEXT = 25,    // value: the draft-list entry
    TRANSACTIONS_CODE_INCLUDE_MINOR_LEAGUERS = 26,
    // The draft lists.
    TRANSACTIONS_CODE_DRAFT_LIST_ROUND = 100,
    TRANSACTIONS_CODE_CLEAR_ROUND = 101,
    TRANSACTIONS_CODE_CLEAR_ALL_ROUNDS = 102,
    TRANSACTIONS_CODE_FILL_ROUND = 103,
    TRANSACTIONS_CODE_FILL_ALL_ROUNDS = 104,
    TRANSACTIONS_CODE_CONSOLIDATE_ROUND = 105,
    TRANSACTIONS_CODE_CONSOLIDATE_ALL_ROUNDS = 106,
    TRANSACTIONS_CODE_COPY_ROUND = 107,
    TRANSACTIONS_CODE_PASTE_ROUND = 108,
    TRANSACTIONS_CODE_PASTE_ALL_ROUNDS = 109,
    TRANSACTIONS_CODE_HIDE_UNAVAILABLE = 110,
    // The trade screen's pick menus: the slot is the code less the first,
    // the value the round (0 none).
    TRANSACTIONS_CODE_PICK_SIDE_0_FIRST = 200,
    TRANSACTIONS_CODE_PICK_SIDE_0_LAST = 204,
    TRANSACTIONS_CODE_PICK_SIDE_1_FIRST = 400,
    TRANSACTIONS_CODE_PICK_SIDE_1_LAST = 404,
    // Scouting: the answers and the source.
    TRANSACTIONS_CODE_LEAGUE_SCOUT_YES = 120,
    TRANSACTIONS_CODE_QUICK_SCOUT_YES = 121,
    TRANSACTIONS_CODE_POOL_SCOUT_YES = 122,
    TRANSACTIONS_CODE_SCOUTING_SOURCE = 123,  // value: a coach id or -1
    // Shop a player, the team report, trades and offers.
    TRANSACTIONS_CODE_SHOP_TRADE = 124,       // value: the player id
    TRANSACTIONS_CODE_TEAM_REPORT = 125,      // value: the team id
    TRANSACTIONS_CODE_DELETE_TRADE = 126,     // value: the trade id
    TRANSACTIONS_CODE_REVOKE_PLAYER_OFFER = 127,  // value: the player id
    TRANSACTIONS_CODE_REVOKE_PLAYER_OFFER_YES = 128,
    TRANSACTIONS_CODE_REVOKE_STAFF_OFFER = 129,   // value: the coach id
    TRANSACTIONS_CODE_REVOKE_STAFF_OFFER_YES = 130,
    TRANSACTIONS_CODE_FREE_AGENT_COMPENSATION = 131,
    TRANSACTIONS_CODE_EXPORT_DRAFT = 132,
    TRANSACTIONS_CODE_EXPAND_TRADE_LOG = 133,  // value: the entry's position
    // The historical player import.
    TRANSACTIONS_CODE_IMPORT_CANCEL = 140,
    TRANSACTIONS_CODE_CHOOSER_CANCEL = 141,
    TRANSACTIONS_CODE_CHOOSER_CONFIRM = 142,
    TRANSACTIONS_CODE_CHOOSER_HELP = 143,
    TRANSACTIONS_CODE_IMPORT_HISTORICAL = 144,
    TRANSACTIONS_CODE_IMPORT_START = 145,
    // Commissioner deletions and their answers.
    TRANSACTIONS_CODE_DELETE_FREE_AGENTS = 146,
    TRANSACTIONS_CODE_DELETE_FREE_AGENTS_YES = 147,
    TRANSACTIONS_CODE_DELETE_PERSONNEL = 148,
    TRANSACTIONS_CODE_DELETE_PERSONNEL_YES = 149,
    // The news filter: 2010 all messages .. 2020 injury news.
    TRANSACTIONS_CODE_NEWS_FILTER_FIRST = 2010,
    TRANSACTIONS_CODE_NEWS_FILTER_TRANSACTIONS = 2012,
    TRANSACTIONS_CODE_NEWS_FILTER_LAST = 2020,
    // Scout menus: the coach id is the code less the base.
    TRANSACTIONS_CODE_SCOUT_BASE = 3000000,
    TRANSACTIONS_CODE_SCOUT_FIRST = 3000001,
    TRANSACTIONS_CODE_SCOUT_LAST = 3999999,
    TRANSACTIONS_CODE_QUICK_SCOUT_BASE = 4000000,
    TRANSACTIONS_CODE_QUICK_SCOUT_FIRST = 4000001,
    TRANSACTIONS_CODE_QUICK_SCOUT_LAST = 4999999,
};

// The pick slots of the draft lists: picks 1..TRANSACTIONS_PICKS, index 0
// unused.
constexpr int32_t TRANSACTIONS_PICKS = 1000;

// The link's record, in its order: twelve 32-bit little-endian values and
// three bytes (fields 8, 12 and 15), 51 bytes in all.
constexpr int32_t TRANSACTIONS_LINK_BYTES = 51;
struct TRANSACTIONS_LINK_DATA {
    int32_t user_id = -1;  // the league shown
    int32_t tab_item_id = TRANSACTIONS_TAB_FREE_AGENTS;
    int32_t second_team_id = 0;
    int32_t reserved[3] = {1, 1, 1};  // kept and restored; no view reads them
    int32_t shopped_player_id = 0;
    uint8_t trade_search_active = 0;
    int32_t shown_trade_id = 0;
    int32_t offers_grid_position = -1;
    int32_t draft_list_round = 1;
    uint8_t include_retired_players = 0;
    int32_t saved_grid_position = -1;
    int32_t expanded_trade_log_entry = -1;
    uint8_t include_minor_leaguers = 0;
};

// How far a record was read: nothing, the user id only, or the user id and
// the tab (the later fields are read on after a failure and keep their
// defaults where the record ends).
enum TRANSACTIONS_LINK_READ : int32_t {
    TRANSACTIONS_LINK_READ_NOTHING = 0,
    TRANSACTIONS_LINK_READ_USER = 1,
    TRANSACTIONS_LINK_READ_WHOLE = 2,
};
// Reads the record into data (values not reached keep what data held).
TRANSACTIONS_LINK_READ read_transactions_page_link(DATA_DEVICE* device, TRANSACTIONS_LINK_DATA* data);
// Writes the record: false when the user id or the tab could not be
// written; a later value that fails only leaves the device's error flag.
bool write_transactions_page_link(DATA_DEVICE* device, const TRANSACTIONS_LINK_DATA& data);

// The transactions view shown last: the view the drop handler and the
// player action menus read (transactions_page_view), under the page's name.
extern int32_t& transactions_last_tab;
// The trade screen's partner league.
extern int32_t trade_partner_league_id;

class LEAGUE_TRANSACTIONS_PAGE : public PAGE_BASE, public TRANSACTIONS_DROP_PAGE {
public:
    // From code: the tab, the trade the trade screen shows and the player
    // Shop a Player shows (0 for none).
    LEAGUE_TRANSACTIONS_PAGE(int32_t tab_item_id, int32_t shown_trade_id, int32_t shopped_player_id);
    // From a stored link (the page factory). A record cut before its tab
    // gives a box and a page on its defaults; the league named becomes the
    // league pages' current league.
    explicit LEAGUE_TRANSACTIONS_PAGE(DATA_DEVICE* link);
    ~LEAGUE_TRANSACTIONS_PAGE() override;

    // F1 opens the help of the shown tab; keeps the grids' scroll positions.
    int32_t monitor() override;
    // A tab click opens the page on that tab; every other code goes to
    // handle_command.
    int32_t handle_page(WM_SCREEN_OBJECT* object, int32_t code, int32_t value) override;
    bool write_to_page_link(PAGE_LINK* link) override;
    void create_page() override;

    // The page's commands (transactions_page_commands.cpp): a window
    // manager result code.
    int handle_command(int code, int value);
    // The widget callback of the buttons that call the page directly (the
    // historical import, code 144).
    static int32_t handle_callback(WM_SCREEN_OBJECT* sender, void* page, int32_t code);

    // The views the page builds itself (transactions_page_views.cpp).
    void create_all_players_view();
    void create_trading_block_view();
    void create_strength_overview_view();
    void create_available_personnel_view();
    void create_waiver_wire_view();
    void create_draft_pool_view();
    void create_draft_order_view();
    // The Pending Offers tabs (transactions_offers_view.cpp).
    void create_player_offers_view();
    void create_staff_offers_view();
    void create_offseason_summary_view();
    void create_historical_transactions_view();
    void create_international_amateur_view();
    // The Draft List tab (transactions_draft_lists_view.cpp) and the pick
    // a drop lands on.
    void create_draft_lists_view();
    bool draft_list_drop_cell(const WM_SCREEN_OBJECT* object, DROP_CELL* cell) const;
    // Kind 5 the complete log (tab 18), kind 4 the major transactions (17);
    // false when the view ended the build (it set no title of its own).
    bool create_transaction_log_view(int32_t kind);
    void create_news_view();
    // The news view's message pane shows the selected message (none for an
    // id that names no message).
    void show_selected_message();
    // The free-agent views (transactions_free_agents.cpp).
    void create_free_agents_view();
    void create_minor_league_free_agents_view();
    void create_upcoming_free_agents_view();
    void create_offseason_center_view();
    // The trade screen (transactions_trade_screen.cpp).
    void create_initiate_trade_view();
    // The open proposals and the league's trade log
    // (transactions_trade_lists.cpp).
    void create_pending_trades_view();
    void create_trade_log_view();
    // Shop a Player (transactions_shop_player.cpp).
    void create_shop_player_view();
    // The trade screen's commands that edit the trade: the partner menus,
    // the cash fields and the pick menus. A window manager result code.
    int handle_trade_edit(int32_t code, int32_t value);

    // TRANSACTIONS_DROP_PAGE.
    bool drop_cell(const WM_SCREEN_OBJECT* object, DROP_CELL* cell) override;
    void refresh_after_drop() override;
    int32_t drop_view() override;
    TRADE* drop_trade() override;
    int32_t shown_draft_list() override;
    int32_t shopped_player() override;
    void set_shopped_player(int32_t player_id) override;
    void clear_pending_change() override;

    // The league shown (user id of the link).
    int32_t user_id = 1;
    int32_t tab_item_id = TRANSACTIONS_TAB_FREE_AGENTS;
    PANEL_FRAME* panel_frame = nullptr;
    // What the current view lists; none owns its items.
    PTRARRAY listed_players;   // PLAYER*
    PTRARRAY listed_coaches;   // COACH*
    PTRARRAY listed_messages;  // MAIL_MESSAGE*
    PLAYER_LIST_PANEL* player_list_panel = nullptr;
    COACH_LIST_PANEL* coach_list_panel = nullptr;
    MESSAGE_LIST_PANEL* message_list_panel = nullptr;
    WM_SCREEN_OBJECT* message_pane = nullptr;
    int32_t selected_message_id = 0;  // 0 none chosen, -1 the list is empty
    int32_t message_filter = TRANSACTIONS_CODE_NEWS_FILTER_TRANSACTIONS;  // not in the link
    int32_t scouting_coach_id = 0;
    int32_t shopped_player_id = 0;
    int32_t expanded_trade_log_entry = -1;
    int32_t shown_trade_id = 0;
    int32_t second_team_id = 0;
    int32_t reserved[3] = {1, 1, 1};
    uint8_t trade_search_active = 0;
    uint8_t trade_changed = 0;  // the trade proposal's unsaved-change mark
    // What the last build made; the frame owns the widgets and every build
    // clears them.
    TRADE* trade = nullptr;
    WM_SCREEN_OBJECT* side_area = nullptr;
    WM_SCREEN_OBJECT* side_roster_panel = nullptr;
    WM_GRID* offers_grid = nullptr;
    WM_SCREEN_OBJECT* shop_drop_area = nullptr;  // Shop a Player's "Selected Player"
    // Shop a Player's roster list under it, whose choice outlives the builds.
    SMALL_PLAYER_LIST_SETTINGS shop_roster_settings;
    // The trade screen's buttons its reaction opens, and the cash fields.
    WM_BUTTON* submit_offer_button = nullptr;
    WM_BUTTON* force_trade_button = nullptr;
    WM_BUTTON* complete_trade_button = nullptr;
    WM_BUTTON* make_work_button = nullptr;
    WM_TEXT_EDIT* cash_edits[2] = {};
    int32_t offers_grid_position = -1;
    DRAFT* selected_draft = nullptr;
    RULE5_DRAFT* selected_rule5_draft = nullptr;
    int32_t saved_grid_position = -1;
    WM_GRID* current_grid = nullptr;
    int32_t draft_list_round = 1;
    int32_t copied_draft_list_round = 0;
    uint8_t hide_unavailable_players = 1;
    uint8_t include_retired_players = 0;
    uint8_t include_minor_leaguers = 0;
    // The Show all Players boxes of the last build (null on other tabs).
    WM_CHECK_BOX* include_retired_box = nullptr;
    WM_CHECK_BOX* include_minor_leaguers_box = nullptr;
    // The Draft List grid's empty-slot widget and player button of each
    // pick, by pick number 1..TRANSACTIONS_PICKS.
    WM_SCREEN_OBJECT* pick_slots[TRANSACTIONS_PICKS + 1] = {};
    WM_SCREEN_OBJECT* pick_buttons[TRANSACTIONS_PICKS + 1] = {};
    // The tabs the frame shows; the frame writes its selection here.
    PANEL_TAB tabs[32] = {};
    int32_t tab_count = 0;

    // The link's values of this page, and the page's from a record.
    TRANSACTIONS_LINK_DATA link_data() const;
    void apply_link_data(const TRANSACTIONS_LINK_DATA& data);

private:
    void clear_build_state();
    bool build_frame(const LEAGUE& league);
    void build_commissioner_buttons();
    // False when a log view ended the build.
    bool dispatch_view();
    void build_title(const LEAGUE& league);
    // A player list of the kind over listed_players filling the content.
    void add_player_list(uint8_t kind);
    // The trade screen's parts.
    void build_scout_menu(const TEAM& own);
    void add_partner_menus(WM_GRID* grid, int32_t* row, const TEAM& own, const LEAGUE& own_league);
    void add_offered_rows(WM_GRID* grid, int32_t* row, int side);
    void add_pick_menus(WM_GRID* grid, int32_t* row, int side);
    void build_trade_summary(TEAM* own, TEAM* partner, const WM_RECT& rect);
    std::string trade_summary_text(TEAM* own, TEAM* partner);
    std::string valid_trade_text(TEAM* own, TEAM* partner);
    // The Draft List's parts.
    void build_draft_list_pool(bool first_year);
    void build_draft_list_grid(TEAM& team, const std::string& title);
    void build_draft_list_menus(const TEAM& team, int32_t rounds);
    void build_trade_search_results(const WM_RECT& rect);
};

// The registration of the transactions page with the page factory.
void register_transactions_page();
