#pragma once
// TEAM_PAGE: the screen of one team, page id 3. Its tab item picks the view
// (home, roster, transactions, pitching, lineups, strategy, front office,
// schedule, statistics, reports, history); the tab menu fits the team (an
// all-star team, a minor-league affiliate, a club without a farm system, a
// league without waivers). The page is rebuilt from its fields every time
// it is shown; what a view chose lives in the fields (kept in the page
// link) or in the team screen's shared values (team_screen_selections.h).

#include <cstdint>
#include <memory>
#include <vector>
#include <string>

#include "pages/team/team_drop_cells.h"
#include "platform/kelm_string.h"
#include "platform/parameter.h"
#include "platform/ptrarray.h"
#include "ui/framework/page_base.h"
#include "ui/forms/option_grid.h"
#include "ui/panels/graph_panel.h"
#include "ui/framework/page_factory.h"
#include "ui/menus/drop_pages.h"

class DATA_DEVICE;
class FOLDER;
struct SMALL_PLAYER_LIST_SETTINGS;
class LEAGUE;
class PANEL_FRAME;
class WM_SCRIPT;
class WM_SCROLLBAR;
class WM_TEXT_EDIT;
class PLAYER_LIST_PANEL;
class SMALL_PLAYER_LIST_PANEL;
class TEAM;
class WM_GRID;
class WM_LIST_BOX;
class WM_MENU;
class WM_SCREEN_OBJECT;

// The values of one strategy cell, as the team keeps them.
constexpr int32_t TEAM_PAGE_STRATEGY_CELL = 23;
// The roster preferences the overall strategy view shows.
constexpr int32_t TEAM_PAGE_ROSTER_PREFERENCES = 5;

// The player list kind of a team's roster (the list panel's own numbering).
constexpr int32_t PLAYER_LIST_KIND_TEAM = 3;

// The tab items (views); the id is also the page's sub-page id. 2 and 38
// are not used; 18 to 21 have no tab but open the depth charts.
enum TEAM_TAB : int32_t {
    TEAM_TAB_HOME = 1,
    TEAM_TAB_EDITOR = 3,
    TEAM_TAB_ROSTER = 4,
    TEAM_TAB_TRANSACTIONS = 5,
    TEAM_TAB_DISABLED_LIST = 6,
    TEAM_TAB_MINOR_LEAGUES = 7,
    TEAM_TAB_WAIVERS = 8,
    TEAM_TAB_TRADE_STATUS = 9,
    TEAM_TAB_TRANSACTIONS_LOG = 10,
    TEAM_TAB_PITCHING = 11,
    TEAM_TAB_LINEUP_VS_RHP = 12,
    TEAM_TAB_LINEUP_VS_LHP = 13,
    TEAM_TAB_LINEUP_VS_RHP_DH = 14,
    TEAM_TAB_LINEUP_VS_LHP_DH = 15,
    TEAM_TAB_LINEUP_OVERVIEW = 16,
    TEAM_TAB_7_DAY_LINEUPS = 17,
    TEAM_TAB_DEPTH_CHART_FIRST = 18,
    TEAM_TAB_DEPTH_CHART_LAST = 21,
    TEAM_TAB_OVERALL_STRATEGY = 22,
    TEAM_TAB_PLAYER_STRATEGY = 23,
    TEAM_TAB_FINANCES = 24,
    TEAM_TAB_GRAPHS = 25,
    TEAM_TAB_POSSIBLE_FREE_AGENTS = 26,
    TEAM_TAB_SALARIES = 27,
    TEAM_TAB_SCOUTING = 28,
    TEAM_TAB_PERSONNEL = 29,
    TEAM_TAB_SCHEDULE = 30,
    TEAM_TAB_BATTING_LEADERS = 31,
    TEAM_TAB_PITCHING_LEADERS = 32,
    TEAM_TAB_FIELDING_LEADERS = 33,
    TEAM_TAB_TEAM_RANKINGS = 34,
    TEAM_TAB_NEWS = 35,
    TEAM_TAB_REPORTS = 36,
    TEAM_TAB_HISTORY = 37,
    TEAM_TAB_ADVANCED = 39,
    TEAM_TAB_PLAYER_DEVELOPMENT = 40,
    TEAM_TAB_PLAYOFF_ROSTER = 41,
    TEAM_TAB_MINOR_LEAGUE_OVERVIEW = 42,
    TEAM_TAB_GRAPHICAL_DEPTH_CHART = 43,
    TEAM_TAB_INTERNATIONAL = 44,
};

// The codes the page's widgets send to handle_page. A range names its
// first and last code; the kind (0..3) or row is the code less the first.
enum TEAM_PAGE_CODE : int32_t {
    TEAM_CODE_TAB = 1,                // the frame: a tab was chosen
    // Lineups and depth charts: asking the manager (54..63, 410) or the
    // bench coach (96..123, 191, 192), clearing, copying and pasting.
    TEAM_CODE_ASK_MANAGER_LINEUP_FIRST = 54,
    TEAM_CODE_ASK_MANAGER_LINEUP_LAST = 57,
    TEAM_CODE_ASK_MANAGER_EVERY_CHART = 59,
    TEAM_CODE_ASK_MANAGER_CHART_FIRST = 60,
    TEAM_CODE_ASK_MANAGER_CHART_LAST = 63,
    TEAM_CODE_ASK_MANAGER_STAFF = 70,
    TEAM_CODE_CLEAR_LINEUP_FIRST = 90,
    TEAM_CODE_CLEAR_LINEUP_LAST = 93,
    TEAM_CODE_CLEAR_EVERY_LINEUP = 95,
    TEAM_CODE_ASK_BENCH_COACH_EVERY_LINEUP = 96,
    TEAM_CODE_ASK_BENCH_COACH_LINEUP_FIRST = 100,
    TEAM_CODE_ASK_BENCH_COACH_LINEUP_LAST = 103,
    TEAM_CODE_CLEAR_DEPTH_CHART_FIRST = 110,
    TEAM_CODE_CLEAR_DEPTH_CHART_LAST = 113,
    TEAM_CODE_CLEAR_EVERY_DEPTH_CHART = 115,
    TEAM_CODE_ASK_BENCH_COACH_EVERY_CHART = 116,
    TEAM_CODE_ASK_BENCH_COACH_CHART_FIRST = 120,
    TEAM_CODE_ASK_BENCH_COACH_CHART_LAST = 123,
    TEAM_CODE_CLEAR_PITCHING_STAFF = 130,
    TEAM_CODE_ASK_BENCH_COACH_STAFF = 140,
    TEAM_CODE_ROTATION_SIZE = 150,
    TEAM_CODE_ROTATION_MODE = 151,
    TEAM_CODE_NEXT_STARTER = 152,
    // The overall strategy.
    TEAM_CODE_ASK_MANAGER_STRATEGY = 162,
    TEAM_CODE_RESET_STRATEGY = 163,
    TEAM_CODE_COPY_STRATEGY_EVERYWHERE = 164,
    TEAM_CODE_COPY_STRATEGY_TO_ALL_TIMES = 165,
    TEAM_CODE_COPY_STRATEGY_TO_ALL_SITUATIONS = 166,
    TEAM_CODE_ASK_BENCH_COACH_STRATEGY = 167,
    // One player's strategy (the page's strategy player).
    TEAM_CODE_PLAYER_NO_PINCH_IF_RESTED = 171,
    TEAM_CODE_PLAYER_NEVER_PINCH_HIT = 172,
    TEAM_CODE_PLAYER_PITCH_COUNT = 173,
    TEAM_CODE_PLAYER_OVERRIDE_TEAM = 174,
    TEAM_CODE_PAIRED_RELIEF_VALUE = 175,  // value: the entry (0 or 1)
    TEAM_CODE_PLAYER_BENCH_DAYS = 177,
    TEAM_CODE_PLAYER_FORCED_POSITION = 185,
    TEAM_CODE_SEVEN_DAY_SIT_TIRED_STARTER = 186,
    TEAM_CODE_PLAYER_LOCK_TO_MINOR_TEAM = 187,
    // The player's own tendencies.
    TEAM_CODE_PLAYER_STEALING = 560,
    TEAM_CODE_PLAYER_RUNNING = 561,
    TEAM_CODE_PLAYER_HIT_AND_RUN = 562,
    TEAM_CODE_PLAYER_SACRIFICE_BUNT = 563,
    TEAM_CODE_PLAYER_BUNT_FOR_HIT = 564,
    TEAM_CODE_PLAYER_HOOK_AS_STARTER = 565,
    TEAM_CODE_PLAYER_HOOK_AS_RELIEVER = 566,
    // The overall strategy's sliders, value the new position: one tendency
    // of the shown cell (the code less the first is its setting), one
    // roster preference (in the view's row order).
    TEAM_CODE_STRATEGY_SETTING_FIRST = 570,
    TEAM_CODE_STRATEGY_SETTING_LAST = 592,
    TEAM_CODE_ROSTER_PREFERENCE_FIRST = 595,
    TEAM_CODE_ROSTER_PREFERENCE_LAST = 599,
    TEAM_CODE_CHART_FROM_LINEUP = 191,  // value: the kind
    TEAM_CODE_CHARTS_FROM_LINEUPS = 192,
    TEAM_CODE_COPY_LINEUP = 194,        // value: the kind, as for the next three
    TEAM_CODE_PASTE_LINEUP = 195,
    TEAM_CODE_COPY_DEPTH_CHART = 198,
    TEAM_CODE_PASTE_DEPTH_CHART = 199,
    TEAM_CODE_START_FREQUENCY_FIRST = 300,  // row 0..10; value: which backup (0..3)
    TEAM_CODE_START_FREQUENCY_LAST = 310,
    // The 7-day lineups: day values 1..7 (1 Sunday); the position box's
    // value is (day - 1) x 10 + spot.
    TEAM_CODE_USE_SEVEN_DAY_LINEUPS = 401,
    TEAM_CODE_SEVEN_DAY_ALLOW_ALTERNATIVE = 402,
    TEAM_CODE_SEVEN_DAY_ALLOW_DEPTH_CHART = 403,
    TEAM_CODE_SEVEN_DAY_CLEAR_AFTER_USE = 404,
    TEAM_CODE_CLEAR_SEVEN_DAY_LINEUPS = 405,
    TEAM_CODE_AUTO_FILL_SEVEN_DAY_LINEUPS = 406,
    TEAM_CODE_CLEAR_SEVEN_DAY_LINEUP = 407,
    TEAM_CODE_PASTE_SEVEN_DAY_LINEUP = 408,
    TEAM_CODE_SEVEN_DAY_POSITION = 409,
    TEAM_CODE_ASK_MANAGER_EVERY_LINEUP = 410,
    TEAM_CODE_COPY_STRATEGY = 419,
    TEAM_CODE_PASTE_STRATEGY = 420,
    TEAM_CODE_SELECTED_DEPTH_CHART = 434,  // value: the kind
    // The bullpen: value the pitcher's id.
    TEAM_CODE_BULLPEN_ROLE = 545,
    TEAM_CODE_SECONDARY_ROLE = 546,
    TEAM_CODE_ROLE_USAGE = 547,
    TEAM_CODE_BULLPEN_PITCH_COUNT = 548,
    TEAM_CODE_ALLOW_SP_IN_RELIEF = 549,
    // The roster lists and the computer's help with the roster.
    TEAM_CODE_ROSTER_ACTIVE = 160,
    TEAM_CODE_ROSTER_ORGANISATION = 161,
    TEAM_CODE_AI_SET_UP_TEAM = 168,
    TEAM_CODE_ROSTER_SECONDARY = 169,  // the 40-man or the reserve roster
    TEAM_CODE_AI_SET_UP_MINOR_LEAGUES = 170,
    TEAM_CODE_FILL_WITH_FICTIONAL_PLAYERS = 176,
    TEAM_CODE_OFFER_MINOR_LEAGUE_EXTENSIONS = 193,
    TEAM_CODE_ORGANISATION = 178,     // value: the team to show
    TEAM_CODE_SHOWN_SCOUT = 184,      // value: the coach whose ratings show, -1 the agency
    TEAM_CODE_EXPORT_TO_FILE = 180,
    TEAM_CODE_IMPORT_FROM_FILE = 181,
    TEAM_CODE_EXPORT_VIA_FTP = 182,
    TEAM_CODE_IMPORT_VIA_FTP = 183,
    TEAM_CODE_EXPORT_TO_SERVICE = 424,
    TEAM_CODE_IMPORT_FROM_SERVICE = 425,
    TEAM_CODE_BOX_SCORE = 426,        // value: the game
    TEAM_CODE_DEVELOPER_EXPORT = 427,
    // The front office: the scouting budget, its four shares (in the
    // sliders' order of the view: major, minor, amateur, international)
    // and the director's reports, the development budget.
    TEAM_CODE_SCOUTING_BUDGET = 440,
    TEAM_CODE_SCOUTING_MAJOR = 441,
    TEAM_CODE_SCOUTING_MINOR = 442,
    TEAM_CODE_SCOUTING_INTERNATIONAL = 443,
    TEAM_CODE_SCOUTING_AMATEUR = 444,
    TEAM_CODE_DIRECTOR_OPPONENT_REPORTS = 445,
    TEAM_CODE_DEVELOPMENT_BUDGET = 446,
    TEAM_CODE_DEPTH_CHART_RANKING = 448,    // value: 0 prospect rank, 1 potential, 2 current
    TEAM_CODE_DEPTH_CHART_SELECTION = 449,  // value: 0 prospects only, 1 the organisation
    TEAM_CODE_SCOUT_TASK_LIST = 450,
    // The salary report's way to the team's player salaries report.
    TEAM_CODE_PLAYER_SALARY_REPORT = 197,
    TEAM_CODE_MESSAGE_FILTER_ALL = 2010,  // the news filters, 2010 to 2020 (news_filters.h)
    // The finances view: the focus list (value: the focus), the ticket
    // price's live edit, the switch between this and last season's books
    // and the commissioner's way to the editor.
    TEAM_CODE_TEAM_FOCUS = 153,
    TEAM_CODE_TICKET_PRICE = 154,
    TEAM_CODE_SWITCH_FINANCE_SEASON = 418,
    TEAM_CODE_EDIT_FINANCES = 533,
    // The team editor: ENTER edits of the names, the nation and city, the
    // owner, the live edits of the numbers and money, the ballpark.
    TEAM_CODE_EDIT_NAME = 500,
    TEAM_CODE_EDIT_NATION = 501,
    TEAM_CODE_EDIT_HISTORICAL_ID = 502,
    TEAM_CODE_EDIT_CITY_SEARCH = 503,
    TEAM_CODE_EDIT_CITY = 504,
    TEAM_CODE_EDIT_NICKNAME = 505,
    TEAM_CODE_EDIT_ABBREVIATION = 506,
    TEAM_CODE_EDIT_PARK = 514,
    TEAM_CODE_EDIT_FAN_INTEREST = 515,
    TEAM_CODE_EDIT_FAN_MODIFIER = 516,
    TEAM_CODE_EDIT_ROSTER_HOLD = 517,
    TEAM_CODE_EDIT_FAN_LOYALTY = 518,
    TEAM_CODE_EDIT_MARKET = 519,
    TEAM_CODE_EDIT_MEDIA_REVENUE = 520,
    TEAM_CODE_EDIT_CASH = 521,
    TEAM_CODE_EDIT_BUDGET = 522,
    TEAM_CODE_EDIT_LAST_MERCHANDISING = 523,
    TEAM_CODE_EDIT_MERCHANDISING = 524,
    TEAM_CODE_EDIT_NATIONAL_MEDIA = 526,
    TEAM_CODE_EDIT_NATIONAL_MEDIA_YEARS = 527,
    TEAM_CODE_EDIT_LOCAL_MEDIA = 528,
    TEAM_CODE_EDIT_LOCAL_MEDIA_YEARS = 529,
    TEAM_CODE_EDIT_PARK_NAME = 531,
    TEAM_CODE_OPEN_PARK = 532,
    TEAM_CODE_EDIT_PLAYER_EXPENSES = 534,
    TEAM_CODE_EDIT_STAFF_EXPENSES = 535,
    TEAM_CODE_EDIT_FRANCHISE_ID = 536,
    TEAM_CODE_EDIT_OWNER_FIRST_NAME = 537,
    TEAM_CODE_EDIT_OWNER_LAST_NAME = 538,
    TEAM_CODE_EDIT_OWNER_BIRTH_DATE = 539,
    TEAM_CODE_EDIT_OWNER_PATIENCE = 540,
    TEAM_CODE_EDIT_OWNER_SPENDING = 541,
    TEAM_CODE_OPEN_OWNER = 543,
    TEAM_CODE_EDIT_PROJECTED_BUDGET = 544,
    TEAM_CODE_SHOW_PARK_MAP = 433,  // value: the park
    // The leader views' choosers: value the position or the pitcher group.
    TEAM_CODE_FIELDING_LEADERS_POSITION = 416,
    TEAM_CODE_PITCHING_LEADERS_GROUP = 417,
    // The Reports view: a report chosen (the code is the report), the
    // transactions views' way to the farm system's report, and the ratings
    // reports' scout (the code less the base is the coach).
    TEAM_CODE_REPORT_FIRST = 31,
    TEAM_CODE_REPORT_LAST = 51,
    TEAM_CODE_MINOR_LEAGUE_SYSTEM_REPORT = 196,
    TEAM_CODE_REPORT_SCOUT_BASE = 200000,
    TEAM_CODE_REPORT_SCOUT_FIRST = 200001,
    TEAM_CODE_REPORT_SCOUT_LAST = 1199999,
    // The overall strategy's file: the chooser, its "Confirm", the export.
    TEAM_CODE_IMPORT_STRATEGY_FILE = 421,
    TEAM_CODE_STRATEGY_FILE_CHOSEN = 422,
    TEAM_CODE_EXPORT_STRATEGY_FILE = 423,
    // A scout sent to the team or its organisation: the base + the coach's
    // id (each range 999999 wide), then the question's answers.
    TEAM_CODE_SCOUT_TEAM_FIRST = 3000000,
    TEAM_CODE_QUICK_SCOUT_TEAM_FIRST = 4000000,
    TEAM_CODE_SCOUT_ORGANISATION_FIRST = 5000000,
    TEAM_CODE_QUICK_SCOUT_ORGANISATION_FIRST = 6000000,
    TEAM_CODE_SCOUT_CODES_LAST = 6999999,
    TEAM_CODE_SEND_SCOUT_TO_TEAM = 20,
    TEAM_CODE_SEND_SCOUT_TO_ORGANISATION = 21,
    TEAM_CODE_SEND_QUICK_SCOUT_TO_TEAM = 22,
    TEAM_CODE_SEND_QUICK_SCOUT_TO_ORGANISATION = 23,
};

// The codes of the widgets that report to the page's own callback.
enum TEAM_CALLBACK_CODE : int32_t {
    TEAM_CALLBACK_LINEUP_POSITION_FIRST = 1,  // kind x 10 + spot (1..9)
    TEAM_CALLBACK_LINEUP_POSITION_LAST = 39,
    TEAM_CALLBACK_STRATEGY_TIME_FIRST = 200,
    TEAM_CALLBACK_STRATEGY_TIME_LAST = 203,
    TEAM_CALLBACK_STRATEGY_SITUATION_FIRST = 220,
    TEAM_CALLBACK_STRATEGY_SITUATION_LAST = 228,
    TEAM_CALLBACK_COLOURS_HELP = 430,
    TEAM_CALLBACK_COLOURS_CONFIRMED = 431,
    TEAM_CALLBACK_COLOURS_CANCELLED = 432,
    TEAM_CALLBACK_REPORT_SOURCE_FIRST = 460,
    TEAM_CALLBACK_REPORT_SOURCE_LAST = 461,
    TEAM_CALLBACK_REPORT_TIME_FRAME_FIRST = 470,
    TEAM_CALLBACK_REPORT_TIME_FRAME_LAST = 474,
    TEAM_CALLBACK_REPORT_FILTER_FIRST = 480,
    TEAM_CALLBACK_REPORT_FILTER_LAST = 484,
    TEAM_CALLBACK_EDIT_COLOURS = 530,
};

// The lineup kinds of the graphical depth chart.
enum : int32_t {
    TEAM_LINEUP_VS_RHP = 0,
    TEAM_LINEUP_VS_LHP = 1,
    TEAM_LINEUP_VS_RHP_DH = 2,
    TEAM_LINEUP_VS_LHP_DH = 3,
};

// The scouting shares behind the scouting director's sliders, in slider
// order.
enum : int32_t {
    TEAM_SCOUTING_MAJOR = 0,
    TEAM_SCOUTING_MINOR = 1,
    TEAM_SCOUTING_AMATEUR = 2,
    TEAM_SCOUTING_INTERNATIONAL = 3,
    TEAM_SCOUTING_REMAINING = 4,
    TEAM_SCOUTING_SLIDERS = 5,
};

// The finance graphs view's four graphs.
enum : int32_t {
    TEAM_GRAPH_ATTENDANCE = 0,
    TEAM_GRAPH_BUDGET = 1,
    TEAM_GRAPH_RECORD = 2,
    TEAM_GRAPH_REVENUE_AND_EXPENSES = 3,
    TEAM_GRAPHS = 4,
};

// The page link's record, in its order: 32-bit little-endian values except
// the one-byte finances flag.
struct TEAM_PAGE_LINK_DATA {
    int32_t team_id = -1;
    int32_t tab_item_id = TEAM_TAB_HOME;
    int32_t strategy_player_id = 0;
    int32_t selected_team_report = 0;  // the shared report of every team page
    int32_t scouting_time_frame = 0;
    int32_t selected_scout = 1;
    uint8_t show_last_season_finances = 0;
    int32_t depth_chart_lineup_kind = TEAM_LINEUP_VS_RHP;
    int32_t scouting_report_filter = 0;
};

// How far a record was read: nothing, the team id only, the first four
// values (the last five are read unchecked), or everything.
enum TEAM_LINK_READ : int32_t {
    TEAM_LINK_READ_NOTHING = 0,
    TEAM_LINK_READ_TEAM = 1,
    TEAM_LINK_READ_HEAD = 2,
    TEAM_LINK_READ_WHOLE = 3,
};
// Reads the record into data (values not reached keep what data held).
// Values that index the page's lists come back in range: a lineup kind
// outside 0..3 becomes 0 (2 with uses_dh, decided by the caller after the
// team is known, so kind_out_of_range tells it), a time frame outside 0..3
// and a filter outside 0..1 become 0, a scout outside 0..1 becomes 1, a
// report outside 31..51 becomes 31, a tab the page does not know becomes 1.
TEAM_LINK_READ read_team_page_link(DATA_DEVICE* device, TEAM_PAGE_LINK_DATA* data, bool* kind_out_of_range);
// Writes the record; false when any value could not be written.
bool write_team_page_link(DATA_DEVICE* device, const TEAM_PAGE_LINK_DATA& data);
// A tab item some dispatch branch builds (the tabs of the menus and 18 to
// 21).
bool is_team_tab_item(int32_t tab_item_id);

struct PLAYER_STRATEGY_FORM;
struct SEVEN_DAY_GAME;

class TEAM_PAGE : public PAGE_BASE, public TEAM_DROP_PAGE {
public:
    // From code: the team, the tab to open and the player whose strategy
    // the player strategy view edits (0 for none).
    TEAM_PAGE(int32_t team_id, int32_t tab_item_id, int32_t strategy_player_id);
    // From a stored link (the page factory); a damaged record gives a box
    // and a page that shows nothing.
    explicit TEAM_PAGE(DATA_DEVICE* link);
    ~TEAM_PAGE() override;

    int32_t monitor() override;
    int32_t handle_page(WM_SCREEN_OBJECT* object, int32_t code, int32_t value) override;
    // False when a value could not be written (after its box).
    bool write_to_page_link(PAGE_LINK* link) override;
    void create_page() override;

    // The team selector's switch: the same page shows another team (none
    // for an id that names no team) and is rebuilt at the next frame.
    void set_team(int32_t new_team_id);
    // The widget callback of the views that use the page's own (the
    // development report's choices, the team colours dialog).
    static int32_t handle_callback(WM_SCREEN_OBJECT* sender, void* page, int32_t code);

    // The batting-order position choosers (team_position_menus.cpp): items
    // "-" (0), C to RF (2..9) and with the designated hitter DH (10), the
    // current position chosen; the box's id is slot + 10 x group + 1. The
    // lineup views' box (group the lineup kind) reports to handle_callback
    // with its id; the 7-day lineups' (group the day) sends
    // TEAM_CODE_SEVEN_DAY_POSITION with its id as the value. Null when the
    // box could not be made.
    static WM_LIST_BOX* create_position_menu(int32_t group, TEAM_PAGE* page, int32_t slot, int32_t position,
                                             bool with_dh);
    static WM_LIST_BOX* create_position_command_menu(int32_t group, int32_t slot, int32_t position, bool with_dh);

    // The page as the drag handler's target: the lineup views' cells and
    // the strategy view's grids (team_page_drops.cpp).
    bool drop_cell(const WM_SCREEN_OBJECT* object, DROP_CELL* cell) override;
    void refresh_after_drop() override;
    TEAM* drop_team() override;
    int32_t drop_view() override;
    int32_t list_panel_count() override;
    int32_t list_panel_kind(int32_t panel) override;
    bool list_panel_hit(int32_t panel, int32_t x, int32_t y) override;
    void set_strategy_player(int32_t player_id) override;
    int32_t drop_depth_chart_kind() override;

    // The views, each built into the frame's holder, each in a file of its own.
    void create_home_view();
    void create_team_editor_view();
    void create_roster_view();
    void create_transactions_view();
    void create_transactions_log_view();
    void create_pitching_staff_view();
    // The bullpen part of the pitching staff view, rebuilt alone after a
    // role changed.
    void create_bullpen_view();
    void create_lineups_view();
    void create_lineup_menus();
    void create_7_day_lineups_view();
    void create_additional_holder_area_menus();
    void create_overall_strategy_view();
    void create_player_strategy_view();
    void create_finances_view();
    void create_finance_graphs_view();
    void create_possible_free_agents_view();
    void create_salaries_view();
    void create_scouting_director_view();
    void create_personnel_view();
    void create_schedule_view();
    void create_batting_leaders_view();
    void create_pitching_leaders_view();
    void create_fielding_leaders_view();
    void create_team_record_view();
    void create_news_view();
    // The news view's right half: the chosen message, or nothing.
    void show_selected_message();
    void create_reports_view();
    void create_team_history_view();
    void create_player_salary_report_view();
    void create_player_development_view();
    void create_minor_league_system_view();
    void create_depth_chart_view();
    void create_international_complex_view();
    // The Reports view's player development report (team_development_report_view.cpp).
    void create_scouting_reports_view();
    // The scouting view's sliders from the team's shares, and its share and
    // budget labels (team_scouting_view.cpp).
    void refresh_scouting_budget_split();

    int32_t team_id = -1;
    int32_t tab_item_id = TEAM_TAB_HOME;
    TEAM* team = nullptr;
    int32_t strategy_player_id = 0;
    int32_t scouting_time_frame = 0;
    int32_t selected_scout = 1;
    int32_t scouting_report_filter = 0;
    uint8_t show_last_season_finances = 0;
    int32_t depth_chart_lineup_kind = TEAM_LINEUP_VS_RHP;
    int32_t message_filter = TEAM_CODE_MESSAGE_FILTER_ALL;
    int32_t selected_message_id = 0;  // -1: the news list is empty
    PARAMETER scouting_sliders[TEAM_SCOUTING_SLIDERS];
    int32_t remaining_scouting_percent = 0;  // may be negative: kept as the shares give it
    uint8_t strategy_flag = 0;
    KELM_STRING city_search_text;
    // The coach a scouting question is about, until it is answered.
    int32_t pending_scout_id = 0;
    uint8_t bullpen_refresh_pending = 0;  // a role changed: the bullpen is rebuilt at the next frame
    // The overall strategy view's Copy / Paste buffer, empty on every new
    // page.
    int32_t strategy_clipboard[TEAM_PAGE_STRATEGY_CELL] = {};
    uint8_t strategy_clipboard_filled = 0;
    int32_t lineup_selection_value = 0;
    // Working lists of the views; none owns its items.
    PTRARRAY messages;
    PTRARRAY candidate_players;
    // The finance graphs' points, one list per graph: a graph reads its list
    // again whenever it is resized, so the lists live as long as the page.
    std::vector<GRAPH_ITEM> graph_items[TEAM_GRAPHS];
    PTRARRAY graph_lists[TEAM_GRAPHS];
    PTRARRAY pitching_staff_list;

    // What the last build made; the widgets belong to the frame.
    PANEL_FRAME* frame = nullptr;
    PLAYER_LIST_PANEL* player_list = nullptr;
    WM_MENU* header_menu = nullptr;
    WM_MENU* roster_filter_menu = nullptr;
    WM_SCREEN_OBJECT* news_list = nullptr;
    WM_SCREEN_OBJECT* message_panel = nullptr;
    // The lineup views' player buttons and blank cells.
    TEAM_DROP_CELLS drop_cells;
    int32_t usable_view_height = 0;
    // The graphical depth chart's roster beside the field.
    SMALL_PLAYER_LIST_PANEL* small_list_panel = nullptr;
    // The transactions views' side-by-side roster panels, the drop targets
    // of roster moves (team_roster_panels_view.cpp).
    static constexpr int32_t ROSTER_PANELS = 9;
    SMALL_PLAYER_LIST_PANEL* roster_panels[ROSTER_PANELS] = {};
    int32_t roster_panel_count = 0;
    // The bullpen's holder, kept for its rebuild alone after a role change.
    WM_SCREEN_OBJECT* bullpen_area = nullptr;
    // What the overall strategy view's sliders move; each move is handed
    // to the team's operation.
    int32_t strategy_slider_values[TEAM_PAGE_STRATEGY_CELL] = {};
    int32_t roster_slider_values[TEAM_PAGE_ROSTER_PREFERENCES] = {};
    // The player strategy view's offensive and pitching grids, and the
    // plain holder under both that takes a player dropped anywhere on them.
    std::unique_ptr<OPTION_GRID> strategy_grids[2];
    WM_SCREEN_OBJECT* strategy_drop_area = nullptr;
    // The scouting view's widgets the split refresh rewrites: the slider
    // bars and share labels in slider order, and the budget's label when it
    // cannot be edited.
    WM_SCROLLBAR* scouting_slider_bars[TEAM_SCOUTING_SLIDERS] = {};
    WM_SCRIPT* scouting_share_labels[TEAM_SCOUTING_SLIDERS] = {};
    WM_SCRIPT* scouting_budget_label = nullptr;

private:
    void clear_build_state();
    // The team of team_id, and the sliders from its scouting shares.
    void look_up_team();
    void load_scouting_sliders();

    // The build's steps (team_page_build.cpp).
    bool build_frame(LEAGUE* league);
    void build_developer_button();
    void build_organisation_selector();
    void compute_usable_view_height(int32_t rows, int32_t extra);
    void dispatch_view();
    // A player list over the frame's holder: of the given kind over the
    // filled list, or without one over the team's active roster. A
    // position filter below 0 leaves the shared filter as it is.
    void add_player_list(int32_t position_filter, int32_t view_set, int32_t height,
                         int32_t list_kind = PLAYER_LIST_KIND_TEAM, PTRARRAY* filled = nullptr);
    // The roster views' header menus (team_roster_views.cpp).
    void build_roster_filter_menu(bool farm, bool playoff_roster);
    void build_action_menu();
    // The roster and action menus' commands; a refused one does nothing.
    int32_t roster_command(int32_t code);
    bool build_title(const char* record_line);
    void build_import_export_menu();
    WM_MENU* add_header_menu(const char* caption);

    // The front office's budget commands (team_front_office_commands.cpp).
    static bool is_front_office_command(int32_t code);
    int32_t front_office_command(WM_SCREEN_OBJECT* object, int32_t code, int32_t value);
    int32_t budget_command(WM_SCREEN_OBJECT* object, int32_t code);
    // The scouting view's parts (team_scouting_view.cpp).
    void build_scouting_director_panel(int32_t width, int32_t height);
    void build_scouting_budget_area(int32_t left, int32_t width, int32_t height);
    void build_scouting_sliders(class WM_GRID* grid, bool editable);
    // One finance graph's points, newest season first (team_finance_graphs_view.cpp).
    void fill_graph_points(int32_t graph);
    // The development view's parts (team_development_view.cpp).
    void build_development_budget_block(int32_t width, int32_t height);
    void build_affiliates_block(int32_t top, int32_t width, int32_t bottom);

    // The report views (team_reports_view.cpp): the report commands, the
    // report and scout menus, a written page in the browser (false, after
    // saying so, when there is none or the browser could not be made).
    static bool is_report_command(int32_t code);
    int32_t report_command(int32_t code);
    void build_report_menus(int32_t report);
    bool show_in_browser(const FOLDER* folder, const KELM_STRING& file);
    // The roster panels' views (team_roster_panels_view.cpp).
    void add_roster_panel(int32_t left, int32_t top, int32_t width, int32_t height,
                          SMALL_PLAYER_LIST_SETTINGS* settings, int16_t default_kind);
    void build_roster_legend();
    void build_playoff_rules_box(int32_t left, int32_t top, int32_t width, int32_t height);

    // Commands (team_page_commands.cpp).
    int32_t open_clicked_tab();
    // Whether the user may change this team; when not, the box that says so.
    bool may_change_team();
    // The commands that set how the team plays (team_page_play_commands.cpp):
    // lineups and depth charts, 7-day lineups, pitching staff and bullpen,
    // the overall and the player strategy. play_command answers -1 for a
    // code that is none of them.
    static bool is_play_command(int32_t code);
    int32_t play_command(WM_SCREEN_OBJECT* object, int32_t code, int32_t value);
    int32_t lineup_command(WM_SCREEN_OBJECT* object, int32_t code, int32_t value);
    int32_t ask_for_lineups(int32_t code, int32_t value);
    int32_t seven_day_command(WM_SCREEN_OBJECT* object, int32_t code, int32_t value);
    int32_t staff_command(WM_SCREEN_OBJECT* object, int32_t code, int32_t value);
    int32_t strategy_command(int32_t code);
    int32_t strategy_slider_command(int32_t code, int32_t value);
    // The strategy player's form: the user, the team and the player when he
    // is of the team.
    PLAYER_STRATEGY_FORM player_strategy_form() const;
    int32_t player_strategy_command(WM_SCREEN_OBJECT* object, int32_t code, int32_t value);
    int32_t keep_list_and_rebuild();
    int32_t lineup_kind_of_view() const;
    int32_t callback_command(WM_SCREEN_OBJECT* sender, int32_t code);
    // The lineup views' parts (team_lineups_view.cpp).
    bool may_act_for_team() const;
    void build_lineup_action_menus(int32_t kind);
    void build_overview_action_menu();
    WM_GRID* build_lineup_grid(int32_t kind, int32_t left, int32_t top, int32_t right, int32_t bottom,
                               bool overview);
    void build_depth_chart_grid(int32_t kind, int32_t left, int32_t top, int32_t right, int32_t bottom);
    void build_bench_grid(int32_t kind, int32_t left, int32_t top, int32_t right, int32_t bottom);
    // The depth-chart views' parts (team_depth_chart_table_view.cpp,
    // team_depth_chart_field_view.cpp).
    void build_depth_chart_action_menu(int32_t kind, const char* failure);
    void build_scout_menu();
    void build_depth_field(int32_t kind, WM_SCREEN_OBJECT* panel);
    void build_position_box(int32_t kind, WM_SCREEN_OBJECT* picture, int32_t position, const char* label,
                            int32_t left, int32_t top, int32_t width, int32_t height, int32_t face_size);
    void build_bench_box(int32_t kind, WM_SCREEN_OBJECT* picture, int32_t position, const char* label, int32_t left,
                         int32_t top, int32_t width, int32_t height);
    // The scout whose ratings the views show: -1 the agency, a coach of a
    // team the user may control, any coach for a commissioner. False (and
    // nothing changed) for another.
    bool may_show_scout(int32_t scout) const;
    // The 7-day lineups view's parts (team_seven_day_lineups_view.cpp):
    // the settings grid, and one weekday's column (1 Sunday) with its
    // lineup grid.
    void build_seven_day_settings(int32_t left, int32_t top, int32_t right, int32_t bottom);
    void build_seven_day_column(int32_t weekday, const SEVEN_DAY_GAME& game, bool today, int32_t left, int32_t top,
                                int32_t right, int32_t bottom);
    void build_seven_day_grid(int32_t weekday, WM_SCREEN_OBJECT* column, int32_t width, int32_t height);
    // The pitching staff view's parts (team_pitching_staff_view.cpp).
    void build_staff_action_menu();
    void build_rotation_grid(int32_t left, int32_t top, int32_t right, int32_t bottom, bool editable);
    void build_rotation_settings(int32_t left, int32_t top, int32_t right, int32_t bottom, bool editable);
    // The overall strategy view's parts (team_overall_strategy_view.cpp).
    void build_strategy_menus();
    std::string build_strategy_view_menus();
    void build_strategy_grid(int32_t left, int32_t top, int32_t right, int32_t bottom, const std::string& selection);
    void build_roster_strategy_grid(int32_t left, int32_t top, int32_t right, int32_t bottom);
    int32_t news_command(int32_t code, int32_t value);
    int32_t open_colour_dialog();
    int32_t colours_confirmed();
    int32_t export_team_to_file();
    // Uploads the team file just written, behind the progress box.
    void upload_team_to_service();
    int32_t import_team_from_file();
    // The strategy file and the scouting assignments
    // (team_strategy_file_commands.cpp, team_scouting_commands.cpp); -1 for
    // a code that is none of them.
    int32_t strategy_file_command(int32_t code);
    int32_t scouting_assignment_command(int32_t code);
    // The commands the header menus offer only to some users and teams.
    bool import_export_allowed() const;
    // The finances view's and the team editor's commands
    // (team_editor_commands.cpp); -1 for a code that is none of them.
    int32_t finance_command(WM_SCREEN_OBJECT* object, int32_t code, int32_t value);
    int32_t editor_command(WM_SCREEN_OBJECT* object, int32_t code, int32_t value);
};

// The standard grid row of the views, at the user's text size.
int32_t team_view_row_height();

// The registration of the team screen with the page factory, the openers
// and the team selector.
void register_team_pages();
