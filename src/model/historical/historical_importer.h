#pragma once
// The importers of a historical database: HISTORICAL_IMPORTER reads the
// comma-separated files ("Master.csv" and the others), DB_HISTORICAL_IMPORTER
// the container "historical_database.hvx". An importer lives for one job:
// its owner writes the database's import options, picks the importer
// (historical_database_file_opens), calls one entry point, reads league_id
// when it needs the league and deletes it. Everything an import builds
// lives in the database and its world.

#include <cstdint>
#include <string>
#include <unordered_set>

#include "model/player/batting_stats.h"
#include "model/player/fielding_stats.h"
#include "platform/data_device.h"
#include "platform/ptrarray.h"
#include "platform/utility_functions.h"

class DATABASE;
class DB_ENTRY;
class FOLDER;
class KELM_STRING;
class PLAYER;
class TEXT_FILE;

// Watches the importers' steps and the services the league's historical
// steps hand their players to (service, league id, a detail such as the
// import year or a count); set by tests. Null: nothing is called.
using HISTORICAL_IMPORT_OBSERVER = void (*)(const char* service, int32_t league_id, int32_t detail);
extern HISTORICAL_IMPORT_OBSERVER historical_import_observer;

inline void observe_historical_step(const char* service, int32_t league_id, int32_t detail)
{
    if (historical_import_observer)
        historical_import_observer(service, league_id, detail);
}

// Opens a file of the historical folder for reading, its name matched
// without regard to case (the files come from systems that do not tell
// "Master.csv" from "master.csv"); null when there is none.
TEXT_FILE* open_historical_file(const FOLDER* folder, const char* name);
// The name in the folder is a regular file (links followed). The historical
// folder and a list file are the user's choice: a pipe there would hold the
// import forever on its open and a folder reads as an empty table, so only
// regular files are read.
bool historical_file_is_regular(const FOLDER* folder, const char* name);

// One fielding line per position code.
constexpr int32_t HISTORICAL_FIELDING_POSITIONS = 11;

// The position code of a fielding row's position text, compared whole and
// case-sensitive: "P" 1, "C" 2, "1B" 3 ... "RF" 9; 10 for anything else
// ("OF", "DH", an empty text).
int32_t position_code_from_abbreviation(const char* text);

// The year of a debut date ("4/13/1927", "13.4.1927"): the text after the
// last "/", then after the last "."; 0 when there is none.
int32_t debut_year(const KELM_STRING& date);

// A pitch grade of the Master table as an internal pitch talent: 1 200,
// 2 170, 3 130, 4 80, 5 40; any other grade 0.
int32_t grade_to_pitch_talent(int64_t grade);

class CALENDAR_DATE;
class LEAGUE;

// A player brought into a running game from his real season: born that
// many years later, so his age this year is his age then (the game's date
// gives it); an age below 15 moves his birth to 21 years and his
// experience before this year.
void move_historical_age(PLAYER* player, int32_t season_year, const CALENDAR_DATE& today);

// What the page that ran an import of players or of a club tells the user.
struct HISTORICAL_IMPORT_MESSAGE {
    const char* title;
    const char* text;
};
HISTORICAL_IMPORT_MESSAGE historical_player_import_message(bool succeeded, bool into_draft_pool);
HISTORICAL_IMPORT_MESSAGE historical_team_import_message(bool succeeded);

// The league fielding reference of a player brought into a running game:
// the active players' fielding lines of this year and the last, positions
// 1 to 10, summed into the totals; when they hold no first-base putouts (a
// game before its first season) every line of every active player as well.
void add_running_game_fielding_totals(FIELDING_STATS (&totals)[HISTORICAL_FIELDING_POSITIONS],
                                      const DATABASE& database, int32_t this_year);

// The players the all-eras position plan gives a slot (2 catchers, 3 to 9
// the fielding positions, 10 an extra fielder, 11 starters, 12 relievers, 13
// bench infielders, 14 bench outfielders, 15 reserves) under the league's
// rotation and pitching strategy; 0 or less gives nobody.
int32_t historical_roster_slot_count(const LEAGUE& league, int32_t slot);

// The stem of an imported player's photo file ("j_doe_jr" for "J. Doe Jr"):
// names lower-cased, dots dropped, blanks and every separator as "_".
std::string historical_photo_name(const PLAYER* player);

// A manager's nickname from the Master column: the first of several
// separated by ";" or "/"; empty for none or "NULL".
std::string historical_manager_nickname(const char* column);
// The abilities of a manager of that many seasons: 8 a season over 60, at
// most 200.
int32_t historical_manager_ability(int32_t experience);

class HISTORICAL_IMPORTER : public DATA_DEVICE_CLIENT, public UTILITY_FUNCTIONS {
public:
    // Takes the import's neutralized choice from the options; opens nothing.
    explicit HISTORICAL_IMPORTER(DATABASE* database);
    // Deletes every kept row and id and closes a progress dialog a failed
    // loader left open.
    ~HISTORICAL_IMPORTER() override;
    HISTORICAL_IMPORTER(const HISTORICAL_IMPORTER&) = delete;
    HISTORICAL_IMPORTER& operator=(const HISTORICAL_IMPORTER&) = delete;

    // An importer is never stored: both do nothing and succeed.
    bool get_from_data_device(DATA_DEVICE* device) override;
    bool put_to_data_device(DATA_DEVICE* device) override;

    // ---- Entry points; true on success.
    // A new historical league of the options' year: the league step, the
    // league tables, the postseason with the complete history, the players
    // and (complete history) their awards when players are imported, the
    // managers; then the league's totals window becomes 1 and the world
    // takes the four playing-time thresholds. False when the league step or
    // the load fails; the steps after it are not run.
    bool import();
    // The season update of the options' league: the league tables without
    // the players of the year who exist already, then the rosters. True
    // once the tables loaded, however many players came.
    bool import_season_players();
    // The players whose first season is the options' year; flag goes to the
    // player step. False when their tables do not load.
    bool import_new_players(uint8_t flag);

    // ---- The steps. The league step builds the options' season's major
    // league (AL and NL, divisions, clubs, parks, rules and playoffs) from
    // its Teams.csv rows and sets league_id; false, with nothing created,
    // when the file does not open, has no AL or NL row of the year, or has a
    // row of the year without a second field.
    bool import_league();
    // A created player's real lines from the kept rows of his historical
    // id: batting and pitching lines with a copy in the real lists (the
    // neutralized tables' rows into the neutralized lists when neutralized
    // is set), his team of the import season (historical_team_id, from his
    // first stint-1 row of historical_stats_year); fielding lines ("OF" rows
    // split by FieldingOF), the Fielding2 rows as neutralized lines and
    // imported fielding factors, and his position from those lines. Always
    // true; rows that are short read 0.
    bool import_batting_lines(PLAYER* player);
    bool import_pitching_lines(PLAYER* player);
    bool import_fielding_lines(PLAYER* player);
    // A created player's ratings from his imported lines (the whole career
    // still in them). Talents: his position from his fielding games of the
    // import season, batting and pitching talents, velocity, ground/fly
    // tendency (when he has none) and pitch talents from the seasons the
    // options' potential basis chooses, and the saved copies of the three
    // talent groups. Current: batting and pitching ratings with their
    // splits and modifiers, the triples share and the pitches from the
    // seasons around the import season that the options' league weighs
    // (real lines taken out of their club's park). Short records are topped
    // up with the league line of the import season.
    void calc_talent_ratings(PLAYER* player);
    void calc_current_ratings(PLAYER* player);
    // A created player's own awards and All-Star selections of the seasons
    // before hist_year (every season when the options keep the season's
    // statistics): "Cy Young", "MVP", "Rookie of the Year" and "Gold Glove"
    // rows, other award names ignored. Always true.
    bool import_player_awards(PLAYER* player);
    // Role (11, 12, 13) and stamina from the pitching lines of the options'
    // stamina basis, a pitcher's years before his import season, and his
    // ground/fly tendency when the lines give a plausible share.
    void set_pitcher_role_and_stamina(PLAYER* player);
    // A position player's years before his import season; the bunt, speed,
    // stealing and baserunning ratings and injury proneness from his real
    // seasons (caught stealing estimated where early seasons kept none);
    // then his service time from his experience.
    void set_running_and_durability(PLAYER* player);
    // The whole player of a Master row (a field list): identity repaired
    // where the row lacks it, real statistics, awards, ratings and rolls,
    // his stored career cut back to the import season. He is added to the
    // database; the caller places him and finishes his fielding. Null only
    // without a database, a world or a row.
    PLAYER* create_player(const PTRARRAY* master, bool random_season, bool for_draft_pool, int32_t fixed_season);
    // Whether the Master row qualifies for a fielding position code (2..9:
    // its rating column above 150) or a pitching role (11 starter, 12
    // reliever: column 46 above 100 and at least 3 or 2 graded pitches).
    static bool fits_position(const PTRARRAY* master, int32_t code);
    // The twelve internal pitch talents from the row's pitch grades.
    static void read_pitch_talents(PLAYER* player, const PTRARRAY* master);
    // With the complete history: every season from 1871 to the one before
    // the import year (to it when the season's statistics are kept) as the
    // league's history with its structure, standings, totals, champion and
    // World Series, each club's season in its history; clubs of franchises
    // the league lacks become inactive clubs. False, writing nothing, when
    // Teams.csv or SeriesPost.csv does not open or has no row of those years.
    bool import_postseason();
    // The rosters of the import season: each listed player on the club of
    // his historical team id (free agent of the league without one, retired
    // without any team), or with all eras clubs filled by the position plan
    // from random rows of every era; then the league's fielding totals, the
    // players' fielding, and in a running game their ages moved to the
    // game's year. False without the options' league.
    bool import_rosters();
    bool import_awards();
    // The opening manager of the import year of each club: a coach from his
    // Master row, abilities by his seasons managed, a three-year contract.
    // False without the league.
    bool import_managers();
    // The debut class of the import year (random rows of every era with all
    // eras): the flag set, this season's rookies of the clubs (or free
    // agents); clear, the league's amateur draft pool. Then ratings, scouting
    // reports and the photos of the folder. True when players came (all
    // eras) or rows were listed.
    bool import_players(uint8_t flag);
    // Real players into the running game's league (current_league_id), as
    // free agents or, with hist_into_draft_pool, prospects of its draft.
    // One player: hist_player_id as of hist_year, rated against the
    // league's fielding of this season and the last; false when his tables
    // do not load. A list file of "id,year" lines (ids in any case; a line
    // without a year of 1 or more is skipped; an id listed twice comes
    // twice), rated against the neutral era as players of all eras are
    // (hist_all_eras is set, and stays set): false when the file does not
    // open or the tables do not load.
    bool import_single_player();
    bool import_players_from_file(const FOLDER* folder, const char* name);
    // The real club team_id of hist_year added to the running game's league
    // in that sub-league and division: named "City" and "Nickname <year>",
    // its home, colours, logo and park (factors from the batting park
    // factor), the players of its season signed, then its roster,
    // contracts, owner and finances. The comma-separated importer takes
    // only AL and NL clubs, the container's any league's. False, with no
    // club made, when the Teams table does not read, the club has no row of
    // the year, the division does not exist or the players' tables do not
    // load.
    bool import_teams(int32_t sub_league, int32_t division, const KELM_STRING& team_id);
    // The import season's league-average batting line per 550 at-bats from
    // era_stats.txt into league_batting_line; with set_league_totals, also
    // the season's totals of the options' league and, before 1950, its error
    // modifier scaled to the era's fielding.
    void import_league_averages(bool set_league_totals);

    // ---- The loaders of the comma-separated tables: each reads the files
    // its job needs from the options' folder and keeps the rows of the year
    // and player rules as field lists. False when a needed file does not
    // open or when nothing is found to import; rows kept before stay.
    // A new league or its season update. With skip_existing set, a player
    // of the import year who already exists is not listed again.
    bool load_league_tables(uint8_t skip_existing);
    // One historical team (its id in the files).
    bool load_team_tables(const KELM_STRING& team_id);
    // The players whose first season is the import year and who are not in
    // the game yet (every era's with all eras set): a draft class.
    bool load_database();
    // The one player of the options' player id, in any case.
    bool load_player_tables();
    // Every row of the player tables, for a list of players in a file.
    bool load_all_tables();

    // True when the historical id is listed for import.
    bool is_listed_player(const char* id) const;
    // Lists the id once; false when it was listed already.
    bool add_player_id(const char* id);

    DATABASE* database = nullptr;
    int32_t league_id = 0;
    // The import season's league-average batting line per 550 at-bats.
    BATTING_STATS league_batting_line;
    // League fielding totals by position, summed by the player step.
    FIELDING_STATS scratch_fielding[HISTORICAL_FIELDING_POSITIONS];
    uint8_t dh_flag = 0;      // the league step's AL uses the designated hitter
    uint8_t neutralized = 0;  // the options' choice when the importer was made
    PTRARRAY hall_of_fame_rows{100};
    PTRARRAY allstar_rows{1000};
    PTRARRAY award_rows{1000};
    PTRARRAY batting_rows{1000};
    PTRARRAY pitching_rows{1000};
    PTRARRAY fielding_of_rows{1000};
    PTRARRAY fielding_rows{1000};
    PTRARRAY master_rows{1000};
    PTRARRAY player_ids{1000};  // KELM_STRINGs in the order found
    PTRARRAY batting2_rows{1000};
    PTRARRAY pitching2_rows{1000};
    PTRARRAY fielding_of2_rows{10};
    PTRARRAY fielding2_rows{1000};
    PTRARRAY uniform_number_rows{1000};
    PTRARRAY manager_rows{10};
    PTRARRAY manager_master_rows{10};

private:
    // player_ids by text, so a check costs the same however many are listed.
    std::unordered_set<std::string> listed_ids;
};

class DB_HISTORICAL_IMPORTER : public DATA_DEVICE_CLIENT, public UTILITY_FUNCTIONS {
public:
    explicit DB_HISTORICAL_IMPORTER(DATABASE* database);
    // Deletes the entries read from the file and closes a progress dialog a
    // failed load left open.
    ~DB_HISTORICAL_IMPORTER() override;
    DB_HISTORICAL_IMPORTER(const DB_HISTORICAL_IMPORTER&) = delete;
    DB_HISTORICAL_IMPORTER& operator=(const DB_HISTORICAL_IMPORTER&) = delete;

    bool get_from_data_device(DATA_DEVICE* device) override;
    bool put_to_data_device(DATA_DEVICE* device) override;

    // The entry points of the comma-separated importer, from the container.
    // load set: the file is read first; clear: the entries of an earlier
    // call on this importer serve again.
    bool import(bool load);
    bool import_season_players();
    bool import_new_players(uint8_t flag);

    // The comma-separated importer's steps over the entries: the league
    // from the code-12 entries (a short one skipped), with the container's
    // attendance and strategy settings; the fielding step drops the
    // Fielding2 rows of position code 10 and counts no passed balls.
    bool import_league();
    bool import_batting_lines(PLAYER* player);
    bool import_pitching_lines(PLAYER* player);
    bool import_fielding_lines(PLAYER* player);
    // As the comma-separated importer's, with the container's rules: a
    // pitcher's home-run floor of a quarter of the league line's (a third
    // there) and the talents' babip after the late-era home-run cut.
    void calc_talent_ratings(PLAYER* player);
    void calc_current_ratings(PLAYER* player);
    // As the comma-separated importer's, with the container's rules: awards
    // up to the player's own import season; "CAN" and "V.I." among the
    // country texts, the debut year of the date field, the uniform number
    // of hist_year, the ethnicity test by the import season and the draft
    // key of field 33.
    bool import_player_awards(PLAYER* player);
    void set_pitcher_role_and_stamina(PLAYER* player);
    void set_running_and_durability(PLAYER* player);
    PLAYER* create_player(const DB_ENTRY* master, bool random_season, bool for_draft_pool, int32_t fixed_season);
    static bool fits_position(const DB_ENTRY* master, int32_t code);
    static void read_pitch_talents(PLAYER* player, const DB_ENTRY* master);
    bool import_postseason();
    bool import_rosters();
    bool import_awards();
    bool import_managers();
    bool import_players(uint8_t flag);
    void import_league_averages(bool set_league_totals);
    bool import_single_player();
    bool import_players_from_file(const FOLDER* folder, const char* name);
    bool import_teams(int32_t sub_league, int32_t division, const KELM_STRING& team_id);

    // ---- The container's loaders. The comma-separated loaders' twins, by
    // the same rules over the entries, with the container's differences:
    // the second fielding and neutralized tables kept for the whole open
    // window, the Hall of Fame by the honours rule (its induction left to
    // the step that reads it), Master entries of listed players only and no
    // manager lists.
    // Reads every record of historical_database.hvx into entries. False when
    // the file does not open, its count cannot be read or is more than the
    // file can hold (nothing read), or a record is damaged (the records
    // before it stay). A count of 0 or less reads nothing and succeeds.
    bool load_database();
    // A new league or its season update, from the entries read. False when
    // no player was collected.
    bool sort_database(uint8_t skip_existing);
    // One historical team, from the entries read.
    bool load_team_tables(const KELM_STRING& team_id);
    // Each reads the file first: the players whose first season is the
    // import year; the one player of the options' id in any case; every
    // row for a list of players in a file.
    bool load_debut_tables();
    bool load_player_tables();
    bool load_all_tables();

    // True when the historical id is listed for import.
    bool is_listed_player(const char* id) const;
    // Lists the id once; false when it was listed already.
    bool add_player_id(const char* id);

    DATABASE* database = nullptr;
    int32_t league_id = 0;
    BATTING_STATS league_batting_line;
    FIELDING_STATS scratch_fielding[HISTORICAL_FIELDING_POSITIONS];
    uint8_t dh_flag = 0;
    uint8_t neutralized = 0;
    // DB_ENTRY, owned; the lists below point into it and own nothing.
    PTRARRAY entries{1000};
    PTRARRAY hall_of_fame_rows{100};
    PTRARRAY allstar_rows{1000};
    PTRARRAY award_rows{1000};
    PTRARRAY batting_rows{1000};
    PTRARRAY pitching_rows{1000};
    PTRARRAY fielding_of_rows{1000};
    PTRARRAY fielding_rows{1000};
    PTRARRAY master_rows{1000};
    PTRARRAY player_ids{1000};
    PTRARRAY batting2_rows{1000};
    PTRARRAY pitching2_rows{1000};
    PTRARRAY fielding_of2_rows{10};
    PTRARRAY fielding2_rows{1000};
    PTRARRAY uniform_number_rows{1000};

private:
    std::unordered_set<std::string> listed_ids;
};
