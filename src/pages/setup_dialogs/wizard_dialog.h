#pragma once
// WIZARD_DIALOG: the league creation wizard, a full-screen dialog that adds
// one league to a baseball universe a step at a time. A road is a fixed
// sequence of steps (a standard league from one of ten presets, a fictional
// league, a historical league, and the short confirmation after a world
// template was added); the step table gives each step its title, its page
// and the state of the four bottom buttons. On the game being created the
// last step makes the user's manager and names the game, and its button asks
// the new-game page to start the game; in a running game it only confirms,
// and its button fills the new league and its minor leagues.
//
// Every control of every page reports to the one handle_callback by its
// code; a callback that changes what a page shows only asks for a rebuild,
// which the next frame's monitor carries out.

#include <cstdint>

#include "model/newgame/new_game.h"
#include "model/newgame/wizard_structure.h"
#include "platform/kelm_string.h"
#include "ui/framework/dialog_base.h"

class DATABASE;
class DATE_SELECTOR;
class HUMAN_MANAGER;
class WM_LIST_BOX;
class WM_SCRIPT;
class WM_TEXT_EDIT;

constexpr int32_t WIZARD_DIALOG_ID = 1023;

enum WIZARD_CODE : int32_t {
    WIZARD_CODE_NEXT = 1,
    WIZARD_CODE_PREVIOUS = 2,
    WIZARD_CODE_CANCEL = 3,
    WIZARD_CODE_DISCARD = 4,  // "Yes" of the cancel question
    WIZARD_CODE_ADVANCED = 5,
    WIZARD_CODE_ALWAYS_OPEN = 6000,
    WIZARD_CODE_KEEP_LEAGUE = 6001,  // "No" of the cancel question
    WIZARD_CODE_FICTIONAL_ROAD = 6002,
    WIZARD_CODE_HISTORICAL_ROAD = 6003,
    WIZARD_CODE_STANDARD_ROAD = 6004,
    WIZARD_CODE_LAST_NAME = 6006,
    WIZARD_CODE_FIRST_NAME = 6007,
    WIZARD_CODE_BIRTH_DATE = 6008,
    WIZARD_CODE_NATION = 6009,
    WIZARD_CODE_UNEMPLOYED = 6010,
    WIZARD_CODE_COMMISSIONER = 6011,
    WIZARD_CODE_START_YEAR = 6016,
    WIZARD_CODE_GAME_NAME = 6017,
    WIZARD_CODE_PRESET_FIRST = 6020,  // the ten preset buttons, 6020 to 6029
    WIZARD_CODE_PRESET_LAST = 6029,
    WIZARD_CODE_AUTO_SAVE = 6059,
    // The fictional league's structure: the list of structures, the number
    // of sub-leagues, each sub-league's divisions, and 50 + a division of
    // sub-league 1 or 101 + a division of sub-league 2 its teams.
    WIZARD_CODE_STRUCTURE = 6042,
    WIZARD_CODE_SUB_LEAGUES = 27,
    WIZARD_CODE_DIVISIONS_FIRST = 28,
    WIZARD_CODE_DIVISIONS_SECOND = 29,
    WIZARD_CODE_TEAMS_FIRST = 50,
    WIZARD_CODE_TEAMS_SECOND = 101,
    // The names page: the league's nation and region, its texts, each
    // sub-league's and division's, then 10000, 20000, 30000 and 50000 + a
    // team id for the team's name, nickname, abbreviation and nation.
    WIZARD_CODE_LEAGUE_NATION = 26,
    WIZARD_CODE_LEAGUE_REGION = 1074,
    WIZARD_CODE_LEAGUE_NAME = 200,
    WIZARD_CODE_LEAGUE_ABBR = 400,
    WIZARD_CODE_SUB_LEAGUE_NAME = 201,  // and 202
    WIZARD_CODE_SUB_LEAGUE_ABBR = 401,  // and 402
    WIZARD_CODE_DIVISION_NAME_FIRST = 250,
    WIZARD_CODE_DIVISION_NAME_SECOND = 301,
    WIZARD_CODE_TEAM_NAME = 10000,
    WIZARD_CODE_TEAM_NICKNAME = 20000,
    WIZARD_CODE_TEAM_ABBR = 30000,
    WIZARD_CODE_TEAM_NATION = 50000,
    WIZARD_CODE_RANDOM_CITIES = 505,
    WIZARD_CODE_RANDOM_NICKNAMES = 506,
    // The draft page.
    WIZARD_CODE_STANDARD_SEASON = 6050,
    WIZARD_CODE_INAUGURAL_DRAFT = 6030,
    WIZARD_CODE_AMATEUR_DRAFT = 1009,
    WIZARD_CODE_DRAFT_DATE = 1010,
    WIZARD_CODE_DRAFT_ROUNDS = 1011,
    WIZARD_CODE_IMPORT_ROOKIES = 1048,
    WIZARD_CODE_EARLY_DRAFT_OK = 6015,  // "OK" of the box on a draft before March
    // The schedule page. Its two date entries are known by the entry; their
    // codes only name them. 2099 and 2199 + a round from 1: the round's
    // series length and name.
    WIZARD_CODE_SEASON_START = 2001,
    WIZARD_CODE_ALLSTAR_DATE = 2002,
    WIZARD_CODE_GAMES_PER_TEAM = 2003,
    WIZARD_CODE_BALANCED_SCHEDULE = 2004,
    WIZARD_CODE_TYPICAL_SERIES = 2005,
    WIZARD_CODE_INTER_LEAGUE = 2006,
    WIZARD_CODE_SPLIT_SEASON = 2007,
    WIZARD_CODE_ALLSTAR_GAME = 2011,
    WIZARD_CODE_AUTO_ALLSTAR = 2012,
    WIZARD_CODE_PLAYOFF_MODE = 2014,
    WIZARD_CODE_ROUND_BEST_OF = 2099,
    WIZARD_CODE_ROUND_NAME = 2199,
    WIZARD_CODE_PLAYOFFS_DISABLED = 2313,
    // The historical road's first step and its database folder chooser
    // (whose "Cancel" is 6015, as the draft box's "OK": both close it).
    WIZARD_CODE_DATABASE_FOLDER = 6012,
    WIZARD_CODE_FOLDER_CONFIRM = 6013,
    WIZARD_CODE_FOLDER_HELP = 6014,
    WIZARD_CODE_SEASON_YEAR = 6032,
    WIZARD_CODE_POTENTIAL_BASIS = 6033,
    WIZARD_CODE_ADJUST_HITTERS = 6034,
    WIZARD_CODE_WEAKEN_HITTERS = 6035,
    WIZARD_CODE_ADJUST_PITCHERS = 6036,
    WIZARD_CODE_WEAKEN_PITCHERS = 6037,
    WIZARD_CODE_RANDOM_SPLITS = 6038,
    WIZARD_CODE_COMPLETE_HISTORY = 6043,
    WIZARD_CODE_CURRENT_BASIS = 6049,
    WIZARD_CODE_FIELDING_BASIS = 6051,
    WIZARD_CODE_STAMINA_BASIS = 6052,
    WIZARD_CODE_ADVANCED_VIEW = 6053,
    WIZARD_CODE_ERA = 6054,
    WIZARD_CODE_OPTIMIZE_FOR = 6055,
    WIZARD_CODE_ALL_ERAS = 6058,
    // The historical league's third and fourth steps.
    WIZARD_CODE_REAL_TRANSACTIONS = 6047,
    WIZARD_CODE_REAL_LINEUPS = 6057,
    WIZARD_CODE_FULL_MINOR_ROSTERS = 6018,
    WIZARD_CODE_BLOCK_FICTIONAL = 6019,
    WIZARD_CODE_DEVELOPMENT = 6044,
    WIZARD_CODE_AUTO_EXPAND = 6045,
    WIZARD_CODE_EXPANSION_DRAFT = 6046,
    WIZARD_CODE_IMPORT_FINANCIALS = 6048,
    // 70000 + a minor-league level from 2 to 6: its box.
    WIZARD_CODE_MINOR_LEVEL = 70000,
    WIZARD_CODE_PLAYER_PICTURES = 4080,
    WIZARD_CODE_CREATE_PICTURES = 4081,
    WIZARD_CODE_UPDATE_PICTURES = 4082,
    WIZARD_CODE_COACH_PICTURES = 4083,
    WIZARD_CODE_COLOUR_MODE = 4084,
    // 80000 + a team id: the manager takes that team.
    WIZARD_CODE_TEAM = 80000,
    WIZARD_CODE_TEAM_LAST = 19999999,
    WIZARD_CODE_FIRST_HELP_TOPIC = 20000000,
    WIZARD_CODE_LAST_HELP_TOPIC = 30000103,
};

enum WIZARD_ROAD : int32_t {
    WIZARD_ROAD_WELCOME = 0,
    WIZARD_ROAD_FICTIONAL = 1,
    WIZARD_ROAD_STANDARD = 2,
    WIZARD_ROAD_HISTORICAL = 3,
    WIZARD_ROAD_TEMPLATE = 4,
};

// What a step shows.
enum class WIZARD_PAGE : uint8_t {
    WELCOME,
    PRESETS,
    NAMES,
    DRAFT_OPTIONS,
    PICTURES,
    FINAL,  // the manager page on the game being created, else the confirmation
    STRUCTURE,
    MINOR_LEAGUES,
    SCHEDULE,
    HISTORICAL_SETTINGS,
    HISTORICAL_RULES,
    HISTORICAL_SEASONS,
};

// A bottom button's state on a step: kept as the step before left it,
// enabled or disabled.
enum class WIZARD_BUTTON : int8_t { KEEP, ON, OFF };

struct WIZARD_STEP {
    int32_t road;
    int32_t step;
    const char* title;  // null: the frame's title only
    WIZARD_PAGE page;
    WIZARD_BUTTON cancel;
    WIZARD_BUTTON previous;
    WIZARD_BUTTON next;
    const char* next_caption;  // null keeps it; the final step names its own
};

// The step of a road, or null when the road has no such step.
const WIZARD_STEP* find_wizard_step(int32_t road, int32_t step);

// One preset of the standard road: its button, its code and the id its
// league takes in the world.
struct WIZARD_PRESET {
    const char* caption;
    int32_t code;
    int32_t league_id;
};
extern const WIZARD_PRESET WIZARD_PRESETS[10];

class WIZARD_DIALOG : public FULLSCREEN_DIALOG_BASE {
public:
    // The database the wizard adds a league to; the historical road starts
    // the wizard on the historical league's first step. In a running game
    // the world starts in the year of its date.
    WIZARD_DIALOG(DATABASE* database, bool historical_road);
    ~WIZARD_DIALOG() override;

    // The rebuild asked for, then a template added meanwhile, then F1.
    int32_t monitor() override;
    // Builds the page of the road and step afresh; always true.
    bool setup();
    static int32_t handle_callback(WM_SCREEN_OBJECT* control, void* dialog, int32_t code);

    bool on_game_being_created() const;
    const WIZARD_STEP* current_step() const { return find_wizard_step(road, step); }
    // The column the pages are laid out in: 640 + 80 per font step, centred.
    int32_t column_left() const;
    int32_t column_width() const;

    DATABASE* database = nullptr;
    WM_SCRIPT* content = nullptr;  // a child; every page is built inside it
    bool rebuild_requested = false;
    int32_t road = WIZARD_ROAD_WELCOME;
    int32_t league_id = -1;  // the league being created; -1 while none exists
    int32_t step = 0;
    HUMAN_MANAGER* manager = nullptr;  // the database's
    KELM_STRING first_name{"Jim"};
    KELM_STRING last_name{"Unknown"};
    // The fictional league's structure as the lists show it, the list value
    // of the structure picked (WIZARD_NO_STRUCTURE once edited by hand), and
    // the minor-league levels 2 to 6 to add.
    NEW_GAME_COUNTS structure;
    int32_t predefined_structure = WIZARD_FIRST_STRUCTURE;
    bool minor_levels[WIZARD_MINOR_LEVELS] = {true, true, true, true, true};
    DATE_SELECTOR* birth_date_selector = nullptr;  // in the content
    WM_TEXT_EDIT* start_year_field = nullptr;      // in the content
    DATE_SELECTOR* draft_date_selector = nullptr;  // in the content
    DATE_SELECTOR* season_start_selector = nullptr;  // in the content
    DATE_SELECTOR* allstar_date_selector = nullptr;  // in the content
    WM_TEXT_EDIT* games_field = nullptr;             // in the content
    // The historical road: the detailed import options shown. Whether the
    // ratings are made for one season's replay lives in the local profile.
    bool advanced_import_view = false;

private:
    int32_t handle(WM_SCREEN_OBJECT* control, int32_t code);
    static int32_t list_callback(WM_LIST_BOX* list, void* dialog, int32_t code);

    // ---- Building (wizard_dialog.cpp and the page files).
    void clear_content();
    void apply_step_buttons(const WIZARD_STEP& shown);
    void build_page(WIZARD_PAGE page);
    // A paragraph of the column from the top; the bottom it reaches.
    int32_t add_paragraph(const char* text, int32_t top);
    void bind(WM_SCREEN_OBJECT* control, int32_t code);
    void bind_list(WM_LIST_BOX* list, int32_t code);
    void build_welcome_page();
    void build_confirmation_page();
    void build_presets_page();                 // wizard_presets.cpp
    void build_pictures_page();                // wizard_manager_page.cpp
    void build_manager_page();                 // wizard_manager_page.cpp
    int32_t build_manager_form(int32_t top);   // wizard_manager_page.cpp
    int32_t build_team_menu(int32_t top);      // wizard_manager_page.cpp
    int32_t build_universe_form(int32_t top);  // wizard_manager_page.cpp
    void build_structure_page();               // wizard_structure_page.cpp
    void build_minor_leagues_page();           // wizard_minor_leagues_page.cpp
    int32_t build_minor_level_boxes(int32_t top);  // wizard_minor_leagues_page.cpp
    void build_names_page();                   // wizard_names_page.cpp
    void build_draft_page();                   // wizard_draft_page.cpp
    void build_schedule_page();                // wizard_schedule_page.cpp
    // A check box of the column at the top; the bottom it reaches.
    int32_t add_check_box(const char* caption, bool on, int32_t code, int32_t top);  // wizard_draft_page.cpp

    // ---- Acting.
    int32_t next();
    int32_t ask_to_cancel();
    void discard_league();
    int32_t finish();
    void finish_new_game();
    void finish_added_league();
    void store_typed_names();
    int32_t choose_preset(int32_t code);                    // wizard_presets.cpp
    bool handle_page_control(WM_SCREEN_OBJECT* control, int32_t code);  // wizard_manager_page.cpp
    void commit_start_year();                                // wizard_manager_page.cpp
    void find_or_make_manager();                             // wizard_manager_page.cpp
    void start_fictional_league();                           // wizard_structure_page.cpp
    bool handle_structure_control(WM_SCREEN_OBJECT* control, int32_t code);  // wizard_structure_page.cpp
    bool handle_minor_level(WM_SCREEN_OBJECT* control, int32_t code);        // wizard_minor_leagues_page.cpp
    bool handle_names_control(WM_SCREEN_OBJECT* control, int32_t code);      // wizard_names_page.cpp
    bool handle_draft_control(WM_SCREEN_OBJECT* control, int32_t code);      // wizard_draft_page.cpp
    void show_early_draft_box();                                             // wizard_draft_page.cpp
    bool handle_schedule_control(WM_SCREEN_OBJECT* control, int32_t code);   // wizard_schedule_page.cpp
    void commit_games_per_team();                                            // wizard_schedule_page.cpp
    void build_historical_settings_page();                                   // wizard_historical_page.cpp
    int32_t build_historical_summary(int32_t top);                           // wizard_historical_page.cpp
    int32_t build_historical_advanced(int32_t top);                          // wizard_historical_page.cpp
    bool handle_historical_control(WM_SCREEN_OBJECT* control, int32_t code); // wizard_historical_page.cpp
    int32_t handle_database_chooser(WM_SCREEN_OBJECT* control, int32_t code); // wizard_historical_page.cpp
    void open_database_chooser();                                            // wizard_historical_page.cpp
    void import_historical_league();                                         // wizard_historical_page.cpp
    void show_import_error(const char* text);                                // wizard_historical_page.cpp
    void build_historical_rules_page();                                      // wizard_historical_rules_page.cpp
    void build_historical_seasons_page();                                    // wizard_historical_rules_page.cpp
    bool handle_historical_rule(WM_SCREEN_OBJECT* control, int32_t code);    // wizard_historical_rules_page.cpp
    void add_minor_leagues();                                // wizard_minor_leagues_page.cpp
};
