#pragma once
// The new-game page: a new game is composed on it in the creation database
// before it starts. On the left the game setup frame ("Create Game", "Game
// Options", "Source Databases" and the buttons that start or leave the
// game); on the right the selected league's tabs of the league settings
// editor. A tab change builds a new page; every other change rebuilds this
// one in place, keeping its league, its tabs, its structure plan and the
// scroll position of the league tab.

#include <cstdint>
#include <memory>
#include <vector>

#include "model/newgame/new_game.h"
#include "pages/league_settings/league_names_tab.h"
#include "pages/league_settings/league_settings_rows.h"
#include "ui/framework/page_base.h"
#include "ui/framework/page_factory.h"
#include "ui/framework/panel_frame.h"

class CALENDAR_DATE;
class DATABASE;
class ENTER_TEXT_DIALOG;
class GAME_CREATE_NEW_GAME_PAGE;
class LEAGUE;
class SELECT_FILE_DIALOG;
class WM_BUTTON;
class WM_CHECK_BOX;
class WM_GRID;
class WM_SETTINGS_GRID;
class WM_TEXT_EDIT;
enum class LEAGUE_DATE : uint8_t;
using NEW_GAME_LEAGUE_DATE = LEAGUE_DATE;

// The tabs of the game setup frame.
enum NEW_GAME_SETUP_TAB : int32_t {
    NEW_GAME_SETUP_GAME_OPTIONS = 7,
    NEW_GAME_SETUP_CREATE_GAME = 8,
    NEW_GAME_SETUP_SOURCE_DATABASES = 15,
};

// The page's commands (handle_page): the header's, the "Create Game"
// view's and the dialogs'.
enum NEW_GAME_PAGE_CODE : int32_t {
    NEW_GAME_CODE_START_GAME = 1,
    NEW_GAME_CODE_GAME_NAME = 2,
    NEW_GAME_CODE_ADD_FICTIONAL_LEAGUE = 3,
    NEW_GAME_CODE_ADD_HISTORICAL_LEAGUE = 4,
    NEW_GAME_CODE_DELETE_LEAGUE = 5,
    NEW_GAME_CODE_START_YEAR = 504,
    NEW_GAME_CODE_RANDOMIZE_CITIES = 505,
    NEW_GAME_CODE_RANDOM_NICKNAMES = 506,
    NEW_GAME_CODE_WIZARD = 510,
    NEW_GAME_CODE_MANAGERS_START = 511,
    NEW_GAME_CODE_MANAGERS_CANCEL = 512,
    NEW_GAME_CODE_CANCEL = 513,
    NEW_GAME_CODE_LOAD_TEMPLATE = 5024,
    NEW_GAME_CODE_SAVE_TEMPLATE = 5026,
    NEW_GAME_CODE_TEMPLATE_NAMED = 5027,
    // A row of "Add Standard Leagues"; the value is the row.
    NEW_GAME_CODE_STANDARD_LEAGUE = 90004,
    // 100000 + a league id: that league is selected.
    NEW_GAME_CODE_LEAGUE = 100000,
    NEW_GAME_CODE_LEAGUE_LAST = 199999,
    NEW_GAME_CODE_SETUP_TAB = 90001,   // a tab of the game setup frame
    NEW_GAME_CODE_LEAGUE_TAB = 90002,  // a tab of the league frame
    // An "Add Minor League" entry; the value is the entry's code
    // (ADD_MINOR_LEAGUE_CODE).
    NEW_GAME_CODE_ADD_MINOR_LEAGUE = 90003,
};

// What a page is opened with. The callers' plain command: no league, the
// structure tab and "Create Game", the wizard only by the user's setting;
// the historical commands open the wizard at once.
struct NEW_GAME_PAGE_ARGS {
    int32_t selected_league_id = 0;
    bool wizard_by_setting = false;
    int32_t league_tab = 1;
    int32_t setup_tab = NEW_GAME_SETUP_CREATE_GAME;
    bool wizard_now = false;
};

// Where the new game lands: the database information page with the
// developer tools, else the manager's home page.
constexpr int32_t NEW_GAME_FIRST_PAGE_ID = MANAGER_HOME_PAGE_ID;
constexpr int32_t NEW_GAME_DEVELOPER_FIRST_PAGE_ID = DATABASE_INFO_PAGE_ID;

// Set when the human managers are confirmed; the page's next frame starts
// the game from the creation database.
extern bool start_game_requested;

// What the league settings editor sees of the page: the creation database,
// the page's league, tab and structure plan, its rebuild and its boxes; a
// league rename rewrites the frame header and the list of leagues at once.
class NEW_GAME_SETTINGS_HOST final : public LEAGUE_SETTINGS_HOST, public LEAGUE_RENAME_LISTENER {
public:
    explicit NEW_GAME_SETTINGS_HOST(GAME_CREATE_NEW_GAME_PAGE* page) : page(page) {}
    DATABASE* settings_database() override;
    SETTINGS_PAGE settings_page() const override { return SETTINGS_PAGE::NEW_GAME; }
    int32_t selected_league_id() const override;
    void select_league(int32_t league_id) override;
    int32_t selected_tab() const override;
    NEW_GAME_COUNTS* structure_plan() override;
    void request_rebuild() override;
    void show_error(const char* text) override;
    void league_renamed(const LEAGUE& league) override;

private:
    GAME_CREATE_NEW_GAME_PAGE* page;
};

class GAME_CREATE_NEW_GAME_PAGE final : public PAGE_BASE {
public:
    explicit GAME_CREATE_NEW_GAME_PAGE(const NEW_GAME_PAGE_ARGS& args);
    // From a link: no league, the first tabs, no wizard.
    GAME_CREATE_NEW_GAME_PAGE();
    ~GAME_CREATE_NEW_GAME_PAGE() override;

    // The page is never stored with parameters: writes nothing.
    bool write_to_page_link(PAGE_LINK* link) override;
    void create_page() override;
    // The start request, the wizard, the help key and the league tab's
    // scroll position, in that order, once a frame.
    int32_t monitor() override;
    // Tab changes build a new page (WM_RESULT_SWITCH); a league tab's
    // control is written back; the league actions and "Add Minor League"
    // rebuild this page.
    int32_t handle_page(WM_SCREEN_OBJECT* object, int32_t code, int32_t value) override;

    // The structure plan from the selected league, or back to its defaults.
    void load_structure_plan();
    void reset_structure_plan();

    // The creation database and its selected league (null when there is
    // none or it is gone).
    static DATABASE* database();
    LEAGUE* selected_league() const;
    // After a rename of the selected league: the header at once, and the
    // game setup frame (which lists the leagues) built again.
    void show_league_name();
    // A date selector of the league tabs: the selected league's date of the
    // row takes the date. The season start is the preferred one, from which
    // the opening day follows; a draft date before March moves to March,
    // and the user is told.
    void set_league_date(NEW_GAME_LEAGUE_DATE kind, const CALENDAR_DATE& date);
    // The model's refusal as an "Error!" box with its help topic; else the
    // game is started from the creation database. True when it started.
    bool validate_new_game();

    int32_t selected_league_id = 0;
    // The year chosen in the era settings import, kept until the question
    // is answered; 0 for "Select Year".
    int32_t import_settings_year = 0;
    bool open_wizard_pending = false;
    uint8_t wizard_mode = 0;
    PANEL_FRAME* setup_frame = nullptr;
    PANEL_FRAME* league_frame = nullptr;
    int32_t league_tab = 1;
    int32_t setup_tab = NEW_GAME_SETUP_CREATE_GAME;
    int32_t saved_scroll_position = -1;
    WM_GRID* league_grid = nullptr;
    WM_BUTTON* start_button = nullptr;
    // The "Create Game" view (made with every build on that tab).
    WM_GRID* create_grid = nullptr;
    WM_TEXT_EDIT* name_field = nullptr;
    WM_TEXT_EDIT* year_field = nullptr;
    std::vector<WM_CHECK_BOX*> standard_boxes;
    std::vector<WM_BUTTON*> league_buttons;
    // The template name dialog while it is open.
    ENTER_TEXT_DIALOG* template_dialog = nullptr;
    NEW_GAME_COUNTS structure_plan;
    NEW_GAME_SETTINGS_HOST settings_host{this};
    // The league tab's rows as widgets; made anew with every build.
    std::unique_ptr<WM_SETTINGS_GRID> settings_grid;
    // The "Game Options" view's rows as widgets.
    std::unique_ptr<WM_SETTINGS_GRID> world_grid;
    // The source view's folder chooser while it is open, and its folder's
    // slot.
    SELECT_FILE_DIALOG* folder_chooser = nullptr;
    int32_t folder_chooser_slot = -1;
    // The source view's "..." buttons and their chooser's answers.
    int32_t handle_source_folder(int32_t code);

private:
    void build_setup_frame();
    void build_setup_header();
    void build_create_game_view();
    void build_game_options_view();
    int32_t handle_create_game(WM_SCREEN_OBJECT* object, int32_t code, int32_t value);
    void change_start_year(const char* text);
    void change_standard_leagues(int32_t row, bool ticked);
    void add_fictional_league();
    int32_t select_league_by_code(int32_t code);
    int32_t start_game();
    int32_t confirm_managers();
    int32_t ask_template_name();
    int32_t save_template();
    void show_error_box(const char* text, int32_t help_topic);
    void build_league_frame();
    void build_league_header(const LEAGUE& league);
    void build_league_view(LEAGUE& league);
    void restore_scroll_position();
    int32_t open_help();
    int32_t change_tab(const PANEL_FRAME* frame);
    int32_t run_league_action(int32_t code);
    int32_t cancel();
    // A text typed into the league settings and left without Return is
    // the user's all the same: written before the page acts on anything
    // else (the sender, when it is such a field, reports itself).
    void write_typed_settings(const WM_SCREEN_OBJECT* sender);

    // The league frame's tab table, which the frame writes into.
    PANEL_TAB league_tabs[8] = {};
};

// What every caller does before the page opens: the buttons of the top and
// bottom bars are locked (the page's "Cancel" and the start unlock them)
// and the creation database is made anew.
void prepare_new_game_page();

// The page's link builder (for page id 22): a link names no parameters; a
// link followed with no creation database makes one first, as the callers
// do, so the page never shows a world that is not there.
PAGE_BASE* new_game_page_from_link(PAGE_LINK* link);
// The callers' form from arguments (league id, wizard by setting, league
// tab, setup tab, wizard now; missing ones take the plain command's): the
// preparation first, then the page.
PAGE_BASE* new_game_page_from_arguments(const int32_t* arguments, int32_t count);

// Gives the page factory the page's builders.
void register_new_game_pages();
