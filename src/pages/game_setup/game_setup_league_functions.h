#pragma once
// The commissioner's functions on the game setup page's selected league:
// the header's "Functions" menu, the league functions view (three columns
// of buttons with what each does) and the commands both send.

#include <cstdint>
#include <string>
#include <vector>

class LEAGUE;
class WM_MENU;

enum GAME_SETUP_FUNCTION_CODE : int32_t {
    SETUP_FUNCTION_DELETE_LEAGUE = 5,
    SETUP_FUNCTION_DELETE_LEAGUE_CONFIRMED = 30,
    SETUP_FUNCTION_RANDOMIZE_CITIES = 505,
    SETUP_FUNCTION_RANDOMIZE_NICKNAMES = 506,
    SETUP_FUNCTION_EDIT_SCHEDULE = 5000,
    SETUP_FUNCTION_RELEASE_PLAYERS = 5001,
    SETUP_FUNCTION_RELEASE_PLAYERS_CONFIRMED = 5002,
    SETUP_FUNCTION_TEAM_FINANCES = 5003,
    SETUP_FUNCTION_TEAM_FINANCES_CONFIRMED = 5004,
    SETUP_FUNCTION_PLAYER_CONTRACTS = 5005,
    SETUP_FUNCTION_PLAYER_CONTRACTS_CONFIRMED = 5006,
    SETUP_FUNCTION_STAFF_CONTRACTS = 5007,
    SETUP_FUNCTION_STAFF_CONTRACTS_CONFIRMED = 5008,
    SETUP_FUNCTION_RESCOUT = 5009,
    SETUP_FUNCTION_EDIT_PARK = 5014,
    SETUP_FUNCTION_RANDOMIZE_PLAYER_NAMES = 5015,
    SETUP_FUNCTION_FILL_ROSTERS = 5016,
    SETUP_FUNCTION_FILL_ROSTERS_CONFIRMED = 5017,
    SETUP_FUNCTION_ERASE_SERVICE_TIME = 5018,
    SETUP_FUNCTION_ERASE_SERVICE_TIME_CONFIRMED = 5019,
    SETUP_FUNCTION_EDIT_STRUCTURE = 5020,
    SETUP_FUNCTION_AI_MANAGE_ROSTERS = 5021,
    SETUP_FUNCTION_FORBID_AI_MOVES = 5022,
    SETUP_FUNCTION_ALLOW_AI_MOVES = 5023,
    SETUP_FUNCTION_INAUGURAL_DRAFT = 5028,
    SETUP_FUNCTION_INAUGURAL_DRAFT_CONFIRMED = 5029,
    SETUP_FUNCTION_CONTROL_ALL_TEAMS = 5030,
    SETUP_FUNCTION_CONTROL_ALL_TEAMS_CONFIRMED = 5031,
    SETUP_FUNCTION_ALL_TEAMS_TO_COMPUTER = 5032,
    SETUP_FUNCTION_ERASE_LEAGUE_STATS = 5033,
    SETUP_FUNCTION_ERASE_LEAGUE_STATS_CONFIRMED = 5034,
    SETUP_FUNCTION_ERASE_ALL_STATS = 5035,
    SETUP_FUNCTION_ERASE_ALL_STATS_CONFIRMED = 5036,
    SETUP_FUNCTION_ERASE_HISTORY = 5037,
    SETUP_FUNCTION_ERASE_HISTORY_CONFIRMED = 5038,
    SETUP_FUNCTION_EXPAND_LEAGUE = 5039,
    SETUP_FUNCTION_MLB_ADJUSTMENT = 5098,
    SETUP_FUNCTION_RECALC_RATINGS = 5100,
    SETUP_FUNCTION_RESET_INJURIES = 5111,
    SETUP_FUNCTION_RESET_FATIGUE = 5112,
    SETUP_FUNCTION_RESET_MORALE = 5113,
    SETUP_FUNCTION_RESET_COMPENSATION = 5114,
    SETUP_FUNCTION_FREE_AGENT_DRAFT = 5120,
    SETUP_FUNCTION_FREE_AGENT_DRAFT_CONFIRMED = 5121,
    SETUP_FUNCTION_PICTURE_PREVIEW = 5122,
    SETUP_FUNCTION_FULL_PICTURE_PREVIEW = 5123,
    SETUP_FUNCTION_RELEASE_STAFF = 5125,
    SETUP_FUNCTION_RELEASE_STAFF_CONFIRMED = 5126,
    SETUP_FUNCTION_FILL_STAFF = 5127,
    SETUP_FUNCTION_FILL_STAFF_CONFIRMED = 5128,
    // The import and export buttons of the view.
    SETUP_FUNCTION_IMPORT_ROSTERS = 4017,
    SETUP_FUNCTION_EXPORT_ROSTERS = 4020,
    SETUP_FUNCTION_EXPORT_ROSTERS_NAMED = 4021,
    SETUP_FUNCTION_IMPORT_STATS = 4022,
    SETUP_FUNCTION_IMPORT_STATS_CONFIRMED = 4023,
    SETUP_FUNCTION_EXPORT_STATS = 4024,
    SETUP_FUNCTION_EXPORT_STATS_CONFIRMED = 4025,
    SETUP_FUNCTION_EXPORT_STRUCTURE = 4026,
    SETUP_FUNCTION_DUMP_ACCESS = 572,
    SETUP_FUNCTION_DUMP_MYSQL = 573,
    SETUP_FUNCTION_DUMP_CSV = 574,
    // The password dialog's "OK" for each dump, and its "Cancel".
    SETUP_FUNCTION_DUMP_ACCESS_PASSWORD = 575,
    SETUP_FUNCTION_DUMP_MYSQL_PASSWORD = 576,
    SETUP_FUNCTION_DUMP_CSV_PASSWORD = 577,
    SETUP_FUNCTION_PASSWORD_CANCELLED = 584,
    SETUP_FUNCTION_CONFIGURE_ACCESS = 578,
    SETUP_FUNCTION_CONFIGURE_MYSQL = 580,
    SETUP_FUNCTION_CONFIGURE_CSV = 582,
    // The password dialog's "OK" for each settings editor.
    SETUP_FUNCTION_CONFIGURE_ACCESS_PASSWORD = 579,
    SETUP_FUNCTION_CONFIGURE_MYSQL_PASSWORD = 581,
    SETUP_FUNCTION_CONFIGURE_CSV_PASSWORD = 583,
    // The roster file chooser's "Import" and "Help".
    SETUP_FUNCTION_IMPORT_ROSTERS_CHOSEN = 4018,
    SETUP_FUNCTION_IMPORT_ROSTERS_HELP = 4019,
    SETUP_FUNCTION_EXPORT_WORLD = 559,
    SETUP_FUNCTION_EXPORT_WORLD_NAMED = 560,
};

// The header's "Colors & Graphics" entry of the league's colours, and the
// team picture resets of the picture options view with their follow-ups.
enum GAME_SETUP_GRAPHICS_CODE : int32_t {
    SETUP_GRAPHICS_LEAGUE_COLOURS = 90134,
    SETUP_GRAPHICS_RESET_TEAM_LOGOS = 5083,
    SETUP_GRAPHICS_RESET_CAP_LOGOS = 5084,
    SETUP_GRAPHICS_RESET_JERSEY_LOGOS = 5085,
    SETUP_GRAPHICS_RESET_CAP_TEXTURES = 5086,
    SETUP_GRAPHICS_RESET_JERSEY_TEXTURES = 5087,
    SETUP_GRAPHICS_REBUILD_TEAM_LOGOS = 5088,
    SETUP_GRAPHICS_REBUILD_JERSEY_TEXTURES = 5092,
};

// One entry of the header's "Import/Export" or "Colors & Graphics" menu.
struct SETUP_MENU_ENTRY {
    std::string text;
    int32_t code = 0;
    bool separator_before = false;
};
std::vector<SETUP_MENU_ENTRY> import_export_menu();
// Each text ends with the league's abbreviation.
std::vector<SETUP_MENU_ENTRY> graphics_menu(const LEAGUE& league);

// The picture commands of the "Colors & Graphics" menu: for the selected
// league, then for every league (each asks first; the follow-up works).
enum GAME_SETUP_PICTURE_CODE : int32_t {
    SETUP_PICTURES_NEW_PLAYERS = 5065,
    SETUP_PICTURES_UPDATE_PLAYERS = 5066,
    SETUP_PICTURES_FORCE_PLAYERS = 5073,
    SETUP_PICTURES_NEW_COACHES = 5061,
    SETUP_PICTURES_UPDATE_COACHES = 5063,
    SETUP_PICTURES_FORCE_COACHES = 5075,
    SETUP_PICTURES_NEW_MANAGERS = 5062,
    SETUP_PICTURES_UPDATE_MANAGERS = 5064,
    SETUP_PICTURES_FORCE_MANAGERS = 5077,
    SETUP_PICTURES_ALL_NEW_PLAYERS = 5049,
    SETUP_PICTURES_ALL_UPDATE_PLAYERS = 5050,
    SETUP_PICTURES_ALL_FORCE_PLAYERS = 5059,
    SETUP_PICTURES_ALL_NEW_COACHES = 5041,
    SETUP_PICTURES_ALL_UPDATE_COACHES = 5045,
    SETUP_PICTURES_ALL_FORCE_COACHES = 5052,
    SETUP_PICTURES_ALL_NEW_MANAGERS = 5042,
    SETUP_PICTURES_ALL_UPDATE_MANAGERS = 5046,
    SETUP_PICTURES_ALL_FORCE_MANAGERS = 5047,
};

// The roster export's file name typed last while the program runs; empty
// until the first export, which proposes "<abbr>_rosters.txt".
std::string& remembered_roster_file_name();

// The manual dumps pass the page's commissioner lock: they ask for the
// password themselves.
bool is_password_gated_dump(int32_t code);

// What the menu and the view show of the selected league.
struct LEAGUE_FUNCTIONS_CONTEXT {
    bool top_level = false;
    bool financials = false;
    // Preseason or offseason.
    bool between_seasons = false;
    bool preseason = false;
    // A historical league that expands by itself.
    bool expands_automatically = false;
    bool developer_tools = false;
    // The active human manager holds commissioner rights.
    bool commissioner = false;
    std::string abbr;
    std::string manager_name;
};
LEAGUE_FUNCTIONS_CONTEXT league_functions_context(const LEAGUE& league);

// One entry of the "Functions" menu or one row of the view's columns.
struct LEAGUE_FUNCTION_ENTRY {
    enum KIND : uint8_t { HEADING, BUTTON, TEXT, EMPTY } kind = BUTTON;
    std::string text;
    int32_t code = 0;
    bool enabled = true;
    bool separator_before = false;
};

// The menu's entries in order; entries whose condition fails are left out.
std::vector<LEAGUE_FUNCTION_ENTRY> league_functions_menu(const LEAGUE_FUNCTIONS_CONTEXT& context);
// A column of the view (0 left, 1 middle, 2 right): rows not shown are left
// out, so the rows below move up.
std::vector<LEAGUE_FUNCTION_ENTRY> league_functions_column(const LEAGUE_FUNCTIONS_CONTEXT& context, int32_t column);
