#pragma once
// What the historical import options dialog binds to the database's import
// options, without its widgets: the controls' callback codes, each writing
// one option as the user changes it, and the team list of the team mode
// read from the season's Teams.csv rows.

#include <cstdint>
#include <string>
#include <vector>

class FOLDER;
class KELM_STRING;
struct HISTORICAL_IMPORT_SETTINGS;

// The dialog's modes.
enum : int32_t {
    HISTORICAL_OPTIONS_LEAGUE = 0,
    HISTORICAL_OPTIONS_PLAYER = 1,
    HISTORICAL_OPTIONS_TEAM = 2,
};

// The callback codes of the controls that hold an option.
enum : int32_t {
    HISTORICAL_OPTION_YEAR = 1,
    HISTORICAL_OPTION_POTENTIAL_BASIS = 2,
    HISTORICAL_OPTION_ADJUST_HITTERS = 3,
    HISTORICAL_OPTION_WEAKEN_HITTERS = 4,
    HISTORICAL_OPTION_ADJUST_PITCHERS = 5,
    HISTORICAL_OPTION_WEAKEN_PITCHERS = 6,
    HISTORICAL_OPTION_RANDOM_SPLITS = 7,
    HISTORICAL_OPTION_KEEP_SEASON_STATS = 8,
    HISTORICAL_OPTION_PLAYER_ID = 9,
    HISTORICAL_OPTION_COMPLETE_HISTORY = 11,
    HISTORICAL_OPTION_NEUTRALIZED = 14,
    HISTORICAL_OPTION_FIELDING_BASIS = 15,
    HISTORICAL_OPTION_STAMINA_BASIS = 16,
    HISTORICAL_OPTION_INTO_DRAFT_POOL = 17,
    HISTORICAL_OPTION_ALL_ERAS = 18,
};

// The first season of the database: outside player mode no import starts
// earlier.
constexpr int32_t FIRST_HISTORICAL_SEASON = 1871;

// One control's change written into the options. text is an edit's text
// (the year, a threshold, the player id), value a list box's selected value
// or a check box's state. The year outside player mode is held to 1871 at
// least; when the typed year lies in 1801..1870, *shown_text (when given)
// becomes "1871" for the edit, while a shorter year still being typed is
// left alone. A threshold below 1 is 0. A list value outside its items
// changes nothing. False for a code that holds no option.
bool set_historical_import_option(HISTORICAL_IMPORT_SETTINGS* options, int32_t mode, int32_t code,
                                  const char* text, int32_t value, KELM_STRING* shown_text);

// A team of the team mode's list: "<year> <name>" and its historical id.
struct HISTORICAL_TEAM_CHOICE {
    std::string shown;
    std::string id;
};

// The AL and NL clubs of the year in the folder's Teams.csv, in file order
// (lines longer than 1023 characters dropped whole). Empty when the file
// does not open.
std::vector<HISTORICAL_TEAM_CHOICE> load_historical_team_list(const FOLDER* folder, int32_t year);
