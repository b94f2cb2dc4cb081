#pragma once
// The wizard's historical road for the league it imports: the eras its
// season list offers, the season recaps of historical_recaps.txt, and the
// import itself with what follows from it for the world and its leagues.

#include <cstdint>
#include <string>

class DATABASE;
class KELM_STRING;
class LEAGUE;

// One era of the season list: its text and its first and last seasons.
struct WIZARD_ERA {
    const char* text;
    int32_t first_year;
    int32_t last_year;
};
constexpr int32_t WIZARD_ERA_COUNT = 8;
extern const WIZARD_ERA WIZARD_ERAS[WIZARD_ERA_COUNT];
constexpr int32_t WIZARD_FIRST_HISTORICAL_SEASON = 1871;
constexpr int32_t WIZARD_LAST_HISTORICAL_SEASON = 2012;

// The era that holds the year: the last whose first season is not after
// it (0 for a year before 1871).
int32_t wizard_era_of_year(int32_t year);

// The recap of the year in the file: the text after "YYYY," of the first
// line whose number before the comma is the year, each backslash-"n" pair
// a line break; "No season recap found for this year." when the file is
// missing or has no such line. Lines are read up to 4096 bytes.
std::string read_historical_recap(const char* path, int32_t year);
// The same from historical_recaps.txt in the user's misc folder.
void get_historical_recap(int32_t year, KELM_STRING* text);

enum class WIZARD_IMPORT_RESULT : uint8_t {
    IMPORTED,
    YEAR_OUT_OF_RANGE,  // a start year before 1871: nothing was tried
    FAILED,             // the importer refused; what it began is removed
};

// The major league of the database's import year, from
// historical_database.hvx when it opens in the import folder, else from
// the comma-separated files. Imported: its id into *league_id; in the game
// being created the world starts in that year; the new league recalculates
// its ratings each season; with single_season_replay the world has no
// player development and trades very rarely and the league neither looks
// back beyond one year nor holds spring training; either way the scouts see
// the players as they are. Every league's roster expansion, draft and trade
// deadline, and every scheduled game, move into the world's year.
WIZARD_IMPORT_RESULT import_wizard_historical_league(DATABASE* database, bool new_game, bool single_season_replay,
                                                     int32_t* league_id);

// How a historical league's players change over its seasons, as the
// wizard's list offers it.
enum WIZARD_DEVELOPMENT : int32_t {
    WIZARD_DEVELOPMENT_ENGINE = 0,        // talent ratings and the development engine
    WIZARD_DEVELOPMENT_RECALCULATED = 1,  // ratings from real statistics before each season
    WIZARD_DEVELOPMENT_DISABLED = 2,      // recalculated, and no development at all
};
int32_t wizard_player_development(const DATABASE& database, const LEAGUE& league);
// The league's ratings and primary positions are recalculated each season
// for 1 and 2, and the world's development is off for 2 only. False for
// another value.
bool set_wizard_player_development(DATABASE* database, LEAGUE* league, int32_t choice);
