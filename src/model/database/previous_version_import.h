#pragma once
// A league saved by the program's previous version (world.dat of program
// version 13) brought up to this one: the check of the file's version, and
// the conversion of the loaded game in memory, before it is saved in the
// current format. The old league's own files are never touched: the caller
// loads a copy in a new saved-game folder.
//
// The previous version's names for some of the fields written here are not
// ours: its bullpen_role_rank is our usage option, its
// rule5_return_organization_id our rule_5_original_team_id, the international
// levels our intl_*_amount, its international_fa_signing_cap our
// intl_amateur_signing_cap, rules_international_complex_size our
// intl_complex_limit, player_origin_random_percent our
// origin_default_random, and its "first jersey" and "first ballcap" our home
// jersey and cap templates.

#include <cstdint>

class DATABASE;
class FOLDER;
class LEAGUE;
class PLAYER;
class TEAM;

// The only world.dat program version that can be imported.
constexpr int32_t IMPORTABLE_WORLD_PROGRAM_VERSION = 13;
// The longest name of the game an imported league becomes.
constexpr int32_t LONGEST_IMPORTED_GAME_NAME = 36;
// The event that opens a league's international signing period.
constexpr const char* INTERNATIONAL_SIGNING_EVENT_TEXT = "International FA Signing Period Begins";

// The program version of the world.dat in the folder (-1 when it is
// missing or not ours); version is set either way when given. True only
// for the previous version.
bool world_file_is_importable(const FOLDER* league_folder, int32_t* version);

enum PREVIOUS_VERSION_RESULT : int32_t {
    PREVIOUS_VERSION_CONVERTED = 0,
    PREVIOUS_VERSION_NOT_LOADED = 1,  // no open game with a world: nothing changed
};

// The conversion in its order; each step is usable alone on a loaded game
// that is current_database.
// 1. Every nation's pool of players is deleted and emptied.
void delete_nation_player_pools(DATABASE& database);
// 2. Away uniforms are switched on.
void enable_away_uniforms(DATABASE& database);
// 3. The first cap follows the first jersey (-1, a file of its own, or the
//    first template); the active and deleted teams are counted into the
//    trace.
void set_first_caps_and_count_teams(DATABASE& database);
// 4. The scouting reports go; a club's international scouting share takes
//    what the other three leave (10 when they leave nothing, taken from the
//    amateur and minor league shares), and its bullpen lists become roles.
void convert_team_scouting_and_bullpen(DATABASE& database);
void convert_team_scouting_shares(TEAM& team);
void convert_team_bullpen_roles(const DATABASE& database, const TEAM& team);
// 5. Hidden players are deleted; a Rule 5 pick remembers the organisation
//    he returns to; fielders get the least ratings of their positions.
void convert_players(DATABASE& database);
void raise_fielding_floors(PLAYER& player);
// 6. Leagues: the international free-agent settings and their signing
//    period, the money rules and the player origins.
void convert_leagues(DATABASE& database);
void convert_league(DATABASE& database, LEAGUE& league);

// All six steps on the loaded game.
PREVIOUS_VERSION_RESULT convert_previous_version_world(DATABASE& database);

// What follows the conversion: every league's scouting reports made anew,
// the computer manages every roster, the game is saved in the current
// format, the report pictures installed and the game marked just created.
// False when the save failed (the game stays open and unsaved).
bool finish_previous_version_import(DATABASE& database);
