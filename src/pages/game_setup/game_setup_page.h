#pragma once
// The game setup page: the settings of a running game. Its tab menu holds
// the world-wide views (global, player and picture, AI, almanac and online
// options) and the selected league's tabs of the league settings editor;
// view 7, which has no tab, picks the league. The page works on the current
// database and builds nothing while an online league's commissioner
// password is set and not entered.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/newgame/new_game.h"
#include "pages/league_settings/league_settings_rows.h"
#include "ui/framework/page_base.h"
#include "ui/framework/panel_frame.h"

class DATABASE;
class DATA_DEVICE;
class DATE_SELECTOR;
class EDIT_PROFILE_DIALOG;
class FTP_UPLOAD_DIALOG;
class SELECT_FILE_DIALOG;
class ENTER_TEXT_DIALOG;
class GAME_SETUP_PAGE;
class LEAGUE;
class LEAGUE_FILES_UPLOAD_DIALOG;
class WM_GRID;
class WM_MENU;
class WM_SETTINGS_GRID;

// The views of the page; the league tabs keep the editor's ids
// (LEAGUE_TAB_ID: 2 to 6, 13 and 14).
enum GAME_SETUP_VIEW : int32_t {
    GAME_SETUP_VIEW_LEAGUE_FUNCTIONS = 6,
    GAME_SETUP_VIEW_SELECT_LEAGUE = 7,
    GAME_SETUP_VIEW_GLOBAL = 8,
    GAME_SETUP_VIEW_PLAYERS_PICTURES = 9,
    GAME_SETUP_VIEW_AI = 10,
    GAME_SETUP_VIEW_ALMANAC = 11,
    GAME_SETUP_VIEW_ONLINE = 12,
};

// The league selector's help topic (the other views use their own id).
constexpr int32_t GAME_SETUP_SELECTOR_HELP_TOPIC = 107;

// The page's commands (handle_page).
enum GAME_SETUP_PAGE_CODE : int32_t {
    GAME_SETUP_CODE_SELECT_LEAGUE = 516,  // the league menu; value: league id
    GAME_SETUP_CODE_ALMANAC_BOX_SCORES = 547,
    GAME_SETUP_CODE_ALMANAC_COMPLETE = 548,
    GAME_SETUP_CODE_LOAD_TEMPLATE = 5024,
    GAME_SETUP_CODE_SAVE_TEMPLATE = 5026,
    GAME_SETUP_CODE_TEMPLATE_NAMED = 5027,
    GAME_SETUP_CODE_REIMPORT_NAMES = 5079,
    GAME_SETUP_CODE_REIMPORT_NAMES_CONFIRMED = 5080,
    GAME_SETUP_CODE_REIMPORT_INJURIES = 5081,
    GAME_SETUP_CODE_REIMPORT_INJURIES_CONFIRMED = 5082,
    GAME_SETUP_CODE_UPDATE_CARDS = 5099,
    GAME_SETUP_CODE_REFRESH = 5101,
    GAME_SETUP_CODE_CLEAN_UP_SCOUTING = 5129,
    GAME_SETUP_CODE_CLEAN_UP_SCOUTING_CONFIRMED = 5130,
    GAME_SETUP_CODE_FINANCIALS_YEAR = 5103,  // value: a year, 0 "Select Year"
    GAME_SETUP_CODE_EVOLUTION = 2321,        // the league evolution box
    GAME_SETUP_CODE_EVOLUTION_KIND = 2322,   // value: the kind's index
    // A tab of the frame; the frame names the view.
    GAME_SETUP_CODE_TAB = 90100,
    // A league of the selector view; value: league id.
    GAME_SETUP_CODE_PICK_LEAGUE = 90101,
    // An "Add Minor League" entry; value: the entry's code
    // (ADD_MINOR_LEAGUE_CODE).
    GAME_SETUP_CODE_ADD_MINOR_LEAGUE = 90102,
    // "Add League": the league creation wizard opens on the next frame.
    GAME_SETUP_CODE_ADD_LEAGUE = 90103,
    // "Edit Profile" of an automatic dump: the first of six, in the order of
    // AUTOMATIC_DUMP_PROFILES.
    GAME_SETUP_CODE_EDIT_DUMP_PROFILE = 90110,
    GAME_SETUP_CODE_EDIT_DUMP_PROFILE_LAST = 90115,
    // "Apply Changes Now" of the AI view: the evaluation weights at once.
    GAME_SETUP_CODE_APPLY_WEIGHTS = 90116,
    // The almanac's "Edit Profile", and its settings dialog's buttons.
    GAME_SETUP_CODE_EDIT_ALMANAC_PROFILE = 90117,
    GAME_SETUP_CODE_ALMANAC_SETTINGS_SAVE = 90118,
    GAME_SETUP_CODE_ALMANAC_SETTINGS_CANCEL = 90119,
    // 100000 + a league id: that league is selected.
    GAME_SETUP_CODE_LEAGUE = 100000,
    GAME_SETUP_CODE_LEAGUE_LAST = 100099,
};

// What a date selector a league tab puts on the page sets; the page writes
// the chosen date (handle_page tells the selectors apart by identity).
enum class SETUP_DATE : uint8_t {
    ALLSTAR_GAME,
};

// The page link's record, in its order.
struct GAME_SETUP_PAGE_LINK_DATA {
    int32_t link_user_id = -1;
    int32_t selected_league_id = 0;
    int32_t view_id = GAME_SETUP_VIEW_LEAGUE_FUNCTIONS;
    int32_t selected_year = 0;
};
// Reads the record; false (the data as it stood) when the link holds no
// parameters. A record cut after the user id keeps the defaults of what it
// lacks.
bool read_game_setup_page_link(DATA_DEVICE* device, GAME_SETUP_PAGE_LINK_DATA* data);

// What the league settings editor sees of the page: the current database,
// the page's league and view, a structure plan and its rebuild.
class GAME_SETUP_SETTINGS_HOST final : public LEAGUE_SETTINGS_HOST {
public:
    explicit GAME_SETUP_SETTINGS_HOST(GAME_SETUP_PAGE* page) : page(page) {}
    DATABASE* settings_database() override;
    SETTINGS_PAGE settings_page() const override { return SETTINGS_PAGE::SETUP; }
    int32_t selected_league_id() const override;
    void select_league(int32_t league_id) override;
    int32_t selected_tab() const override;
    NEW_GAME_COUNTS* structure_plan() override;
    void request_rebuild() override;
    void show_error(const char* text) override;
    int32_t totals_year() const override;

private:
    GAME_SETUP_PAGE* page;
};

class GAME_SETUP_PAGE final : public PAGE_BASE {
public:
    // The callers' form: the league (0: the world's first) and the view.
    GAME_SETUP_PAGE(int32_t league_id, int32_t view);
    explicit GAME_SETUP_PAGE(const GAME_SETUP_PAGE_LINK_DATA& data);
    ~GAME_SETUP_PAGE() override;

    bool write_to_page_link(PAGE_LINK* link) override;
    void create_page() override;
    // A wizard asked for opens first; the help key opens the view's help
    // (the selector's topic 107).
    int32_t monitor() override;
    int32_t handle_page(WM_SCREEN_OBJECT* object, int32_t code, int32_t value) override;

    // A league tab's date selector, reported to handle_page; the
    // references are dropped with every build.
    void register_date_selector(DATE_SELECTOR* selector, SETUP_DATE what);

    // An online league whose commissioner password is set and was not
    // entered in this game: nothing of the page is built or done.
    static bool commissioner_locked();
    // The selected league found again (the world's first when none is
    // selected); null when it is gone or the world has none.
    LEAGUE* selected_league();
    // The tab menu's entries for the selected league: 12, or 13 with
    // "Historical" for a historical league.
    int32_t tab_count() const { return tab_entries; }
    const PANEL_TAB* tabs() const { return tab_table; }

    int32_t link_user_id = -1;
    int32_t selected_league_id = 0;
    int32_t view_id = GAME_SETUP_VIEW_LEAGUE_FUNCTIONS;
    int32_t selected_year = 0;
    // The year chosen in the era settings import, kept until the question
    // is answered; 0 for "Select Year".
    int32_t import_settings_year = 0;
    PANEL_FRAME* frame = nullptr;
    WM_GRID* selector_grid = nullptr;
    NEW_GAME_COUNTS structure_plan;
    GAME_SETUP_SETTINGS_HOST settings_host{this};
    // The league tab's rows as widgets; made anew with every build.
    std::unique_ptr<WM_SETTINGS_GRID> settings_grid;
    // The template name dialog while it is open.
    ENTER_TEXT_DIALOG* template_dialog = nullptr;
    // Set by "Add League"; the next frame opens the wizard on the game.
    bool add_league_requested = false;
    // An automatic dump's profile editor while it is open.
    EDIT_PROFILE_DIALOG* dump_editor = nullptr;
    // Opens the editor on the dump's profile, writing the profile with the
    // dump's defaults first when it does not exist.
    int32_t edit_dump_profile(int32_t index);
    int32_t close_dump_editor(bool save);
    // The league functions view's columns (left, middle, right).
    WM_GRID* function_grids[3] = {};
    // The roster export's file name dialog while it is open.
    ENTER_TEXT_DIALOG* roster_file_dialog = nullptr;
    // The commissioner password dialog of a dump while it is open.
    ENTER_TEXT_DIALOG* password_dialog = nullptr;
    // The roster import's file chooser and the world data export's name
    // dialog while they are open.
    SELECT_FILE_DIALOG* roster_chooser = nullptr;
    ENTER_TEXT_DIALOG* world_file_dialog = nullptr;
    // The online view's text dialog and league files dialog while open.
    ENTER_TEXT_DIALOG* online_text_dialog = nullptr;
    LEAGUE_FILES_UPLOAD_DIALOG* league_files_dialog = nullptr;
    // Opens the editor on the named dump profile of the format, writing the
    // profile with the format's defaults first when it does not exist.
    int32_t edit_profile(const char* name, int32_t format);
    // The almanac's report settings dialog while it is open; its "Save
    // settings" closes it only once the settings reached the disk.
    FTP_UPLOAD_DIALOG* almanac_settings = nullptr;
    int32_t edit_almanac_profile();
    int32_t close_almanac_settings(bool save);

private:
    void build_tabs(const LEAGUE* league);
    void build_header(LEAGUE* league);
    void build_league_selector();
    std::string tab_caption() const;
    int32_t change_tab();
    int32_t pick_league(int32_t league_id);
    int32_t add_minor_leagues(int32_t entry);
    int32_t ask_template_name();
    int32_t save_template();
    // A "Question" box whose "OK" sends the follow-up code and whose
    // "Cancel" sends PAGE_CODE_DISMISS; help topic -1: no "Help".
    void confirm(const char* text, int32_t help_topic, int32_t followup);
    void write_typed_settings(const WM_SCREEN_OBJECT* sender);
    // The league functions: the header's menu, the view and the commands
    // (game_setup_functions_view.cpp); false for a code that is not one.
    WM_MENU* make_functions_menu(const LEAGUE& league);
    void build_functions_view(const LEAGUE& league);
    bool run_league_function(int32_t code, int32_t* result);
    void ask_roster_file_name(const LEAGUE& league);
    void export_rosters(LEAGUE* league);
    // A manual dump of the kind (0 Access, 1 MySQL, 2 CSV), first asking
    // for the commissioner's password while it is set and not entered.
    void ask_dump(int32_t kind);
    void dump_after_password(int32_t kind);
    // The "Main Commish Password" dialog whose "OK" sends the code.
    void ask_password(int32_t ok_code);
    // The "Import/Export" and "Colors & Graphics" commands beyond the
    // league functions (game_setup_header_menus.cpp); false for a code that
    // is not one.
    bool run_header_command(int32_t code, int32_t* result);
    void ask_roster_file();
    void import_chosen_rosters();
    void ask_world_file_name();
    void export_world_data();
    // A standard dump's settings editor of the kind (0 Access, 1 MySQL, 2
    // CSV), first asking for the password as the dumps do.
    void ask_profile_editor(int32_t kind);
    void edit_after_password(int32_t kind);
    // The online view's commands (game_setup_online_commands.cpp); false
    // for a code that is not one.
    bool run_online_command(int32_t code, int32_t* result);
    void import_team_files_from_folder();
    // A text dialog whose "OK" sends the code (masked for a password), and
    // the text it holds when answered.
    void ask_online_text(const char* title, const char* note, const char* label, int32_t length, int32_t ok_code,
                         bool masked);
    std::string take_online_text();

    // The selected league takes the date of a registered selector; -1 when
    // the object is none of them.
    int32_t change_registered_date(const WM_SCREEN_OBJECT* object);
    struct REGISTERED_DATE {
        DATE_SELECTOR* selector;
        SETUP_DATE what;
    };
    std::vector<REGISTERED_DATE> date_selectors;

    PANEL_TAB tab_table[16] = {};
    int32_t tab_entries = 0;
};

// The automatic dumps' profiles in the almanac view's order: monthly CSV,
// Access, MySQL, then yearly; each with its dump format (DUMP_KIND_*).
struct AUTOMATIC_DUMP_PROFILE {
    const char* name;
    int32_t format;
};
extern const AUTOMATIC_DUMP_PROFILE AUTOMATIC_DUMP_PROFILES[6];

// The page's link builder and constructor (league id, view) for page 21.
PAGE_BASE* game_setup_page_from_link(PAGE_LINK* link);
PAGE_BASE* game_setup_page_from_arguments(const int32_t* arguments, int32_t count);

// Gives the page factory the page's builders.
void register_game_setup_page();
