#pragma once
// DRAFT_PAGE: the page on which a league runs its drafts, page id 28: the
// first-year player draft, the inaugural draft of a new league, the free
// agent draft and the expansion draft with its protection lists. The page
// chooses the league's draft by the league's next draft kind, shows it in a
// tab frame (rules, the board of the running draft, the order, the log and
// the expansion protection lists) and answers every command the views'
// widgets send. The views themselves are built in draft_board.cpp,
// draft_order_view.cpp, draft_rules_view.cpp and draft_protection_view.cpp.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/ptrarray.h"
#include "ui/framework/page_base.h"
#include "ui/framework/page_factory.h"
#include "ui/framework/panel_frame.h"
#include "ui/menus/drop_pages.h"

class DATA_DEVICE;
class DRAFT;
class LEAGUE;
class PLAYER;
class PLAYER_LIST_PANEL;
class TEAM;
class WM_LIST_BOX;
class WM_SCREEN_OBJECT;

// The tab ids, which are the views.
enum DRAFT_PAGE_TAB : int32_t {
    DRAFT_TAB_RULES = 1,
    DRAFT_TAB_CONTINUE = 2,
    DRAFT_TAB_LOG = 3,
    DRAFT_TAB_PROTECTION = 4,
    DRAFT_TAB_ORDER = 5,
};

// The actions the views' widgets send to handle_page (the widget's code is
// the action, its value the value). The frame's tabs are told apart by
// their sender.
enum DRAFT_PAGE_ACTION : int32_t {
    DRAFT_ACTION_DRAFT_PLAYER = 5,
    DRAFT_ACTION_RECOMMEND = 6,
    DRAFT_ACTION_UNTIL_NEXT_PICK = 7,
    DRAFT_ACTION_ASK_COMPLETE_ROUND = 8,
    DRAFT_ACTION_ASK_COMPLETE_DRAFT = 9,
    DRAFT_ACTION_CONTINUE_DRAFT = 10,
    DRAFT_ACTION_PICK_TEAM = 11,              // value: the pick number
    DRAFT_ACTION_ORDER_FOR_ALL_ROUNDS = 12,
    DRAFT_ACTION_COMPLETE_ROUND = 20,
    DRAFT_ACTION_COMPLETE_DRAFT = 21,
    DRAFT_ACTION_SCOUTED_BY = 22,             // value: the scouting view
    DRAFT_ACTION_UNPROTECT = 23,              // value: the player id
    DRAFT_ACTION_ASK_SUBMIT_LIST = 25,
    DRAFT_ACTION_COMPILE_LIST = 26,
    DRAFT_ACTION_SUBMIT_LIST = 27,
    DRAFT_ACTION_SET_UP_TEAMS = 28,
    DRAFT_ACTION_RECALCULATE_DEMANDS = 30,
    DRAFT_ACTION_RECALCULATE_BUDGETS = 31,
    DRAFT_ACTION_TEAM_BUDGET = 33,            // value: the team id
    DRAFT_ACTION_BUDGET_FOR_ALL = 34,
    DRAFT_ACTION_BUDGETS_BY_POPULATION = 35,
    DRAFT_ACTION_ADVANCED_SIGNINGS = 36,      // value 1: on
    DRAFT_ACTION_SLOT_BASELINE = 37,
    DRAFT_ACTION_RECALCULATE_BONUS_DEMANDS = 38,
    DRAFT_ACTION_DRAFT_AND_OFFER_SLOT = 39,
    DRAFT_ACTION_EXPORT_CSV = 40,
    DRAFT_ACTION_ASK_IMPORT_CSV = 41,
    DRAFT_ACTION_ASK_IMPORT_COMPLETION = 42,
    DRAFT_ACTION_EXPANSION_PICK_LIMIT = 43,   // value: the limit
    DRAFT_ACTION_AUTO_PROTECT_YEARS = 44,     // value: the years
    DRAFT_ACTION_PROTECTED_PER_TEAM = 45,     // value: the number
    DRAFT_ACTION_IMPORT_AND_COMPLETE = 46,
    DRAFT_ACTION_IMPORT_ONLY = 47,
};

// The codes of handle_callback, the callback the views give to the widgets
// whose own object they need (an edit's text, a menu's value).
enum DRAFT_PAGE_CALLBACK : int32_t {
    DRAFT_CALLBACK_ROUNDS = 1,          // the Number of Rounds edit
    DRAFT_CALLBACK_MODE = 2,            // the Draft Mode menu: 0 straight, 1 serpentine
    DRAFT_CALLBACK_NEXT_PICK = 3,       // the board's Continue Draft button
    DRAFT_CALLBACK_RANDOM_ORDER = 4,
    DRAFT_CALLBACK_PROTECTION_TEAM = 24,  // the Select Team menu
    DRAFT_CALLBACK_FIXED_BUDGET = 29,   // the Draft with fixed Budget menu: 1 on
    DRAFT_CALLBACK_LEAGUE_BUDGET = 32,  // the Team Draft Budget edit
};

// The page link's record, in its order, each a 32-bit integer.
struct DRAFT_PAGE_LINK_DATA {
    int32_t league_id = 0;
    int32_t selected_player_id = 0;
    int32_t tab_id = DRAFT_TAB_CONTINUE;
    int32_t protection_team_id = 0;
    int32_t list_position = 1;
};
enum DRAFT_LINK_READ : int32_t {
    DRAFT_LINK_READ_NOTHING = 0,  // no league or selected player
    DRAFT_LINK_READ_IDS = 1,      // no tab or protection team
    DRAFT_LINK_READ_WHOLE = 2,    // the list position is optional
};
// What is not read keeps the value the record had.
DRAFT_LINK_READ read_draft_page_link(DATA_DEVICE* device, DRAFT_PAGE_LINK_DATA* data);
bool write_draft_page_link(DATA_DEVICE* device, const DRAFT_PAGE_LINK_DATA& data);

class DRAFT_PAGE final : public PAGE_BASE, public DRAFT_DROP_PAGE {
public:
    DRAFT_PAGE(int32_t tab, int32_t selected_player);
    explicit DRAFT_PAGE(PAGE_LINK* link);
    ~DRAFT_PAGE() override;

    int32_t monitor() override;
    int32_t handle_page(WM_SCREEN_OBJECT* object, int32_t code, int32_t value) override;
    bool write_to_page_link(PAGE_LINK* link) override;
    void create_page() override;

    // The widget callback of the views, with the page as user data; always 0.
    static int32_t handle_callback(WM_SCREEN_OBJECT* sender, void* page, int32_t code);
    // The same for list boxes (the Draft Mode, Select Team and fixed budget
    // menus), whose value is their selected one.
    static int32_t handle_list_callback(WM_LIST_BOX* sender, void* page, int32_t code);

    // The eligible players' listed ratings from the scouting view, with a
    // progress dialog for a large pool; only when the page opens on the board.
    void prepare_player_list();

    // The views, each built into the frame (draft_board.cpp and the view
    // files beside it).
    void build_draft_board();
    void build_draft_order_view();
    void build_draft_log_view();
    void build_draft_rules_view();
    void build_protection_view();

    // ---- What the views read.
    // The league shown; null when it does not exist.
    LEAGUE* page_league() const;
    // The league whose settings the commands change first: the association's
    // first league for an association-wide draft, else the page's league.
    LEAGUE* draft_league() const;
    // The leagues the settings commands change, draft league first.
    std::vector<LEAGUE*> draft_leagues() const;
    // "<association> Draft" for an association-wide draft, else the
    // league's name and " Free Agent Draft", " Expansion Draft" or " Draft".
    std::string draft_title() const;
    // Online-locked: an online league whose user is not the commissioner;
    // the settings are then shown and not changed.
    static bool is_online_locked();
    // The frame's content area (null before create_page).
    PANEL_FRAME* get_frame() const { return frame; }

    // ---- The drop targets' interface.
    bool drop_cell(const WM_SCREEN_OBJECT* object, DROP_CELL* cell) override;
    void refresh_after_drop() override;
    int32_t drop_view() override { return tab_id; }
    DRAFT* drop_draft() override { return draft; }
    void set_selected_pick(int32_t player_id) override { selected_player_id = player_id; }

    int32_t league_id = 0;
    int32_t selected_player_id = 0;
    int32_t list_position = 1;  // kept in the link only
    int32_t protection_team_id = 0;
    PANEL_FRAME* frame = nullptr;
    PTRARRAY spare_list;  // not filled by the views
    PLAYER_LIST_PANEL* list_panel = nullptr;  // the open view's, when it has one
    DRAFT* draft = nullptr;                   // the league's, chosen at every build; may be null
    // The board's last "Selected Player" box and the protected-players box:
    // the drop handler compares a drop's target with them.
    WM_SCREEN_OBJECT* pick_drop_target = nullptr;
    WM_SCREEN_OBJECT* protection_drop_target = nullptr;
    WM_SCREEN_OBJECT* list_widget = nullptr;  // cleared at every build
    uint8_t end_question_asked = 0;
    // Chosen at every build.
    uint8_t association_wide = 0;
    uint8_t draft_day = 0;        // an unfinished draft event of the league counts today
    int32_t draft_kind = 0;       // the league's next_draft_type at the build

private:
    void read_link(PAGE_LINK* link);
    // Chooses the draft for the league's kind and the day; true when the
    // board and rules views are to show it.
    bool choose_draft(LEAGUE* league);
    bool build_frame(LEAGUE* league);
    bool build_title(LEAGUE* league);
    void build_view();
    void build_no_draft_today();
    // The commands (draft_page_commands.cpp).
    int32_t run_action(WM_SCREEN_OBJECT* object, int32_t code, int32_t value);
    void run_callback(WM_SCREEN_OBJECT* sender, int32_t code);
    void finished_test();
    // The user's pick of the selected player; a refused pick says so and
    // keeps the selection.
    bool make_user_pick();
    void set_up_teams_after_draft();
    void ask_end_question();

    PANEL_TAB tabs[5] = {};
};

// Gives the page factory the draft page's builder and constructor.
void register_draft_page();
