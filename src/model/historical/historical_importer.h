#pragma once
// The importers of a historical database: HISTORICAL_IMPORTER reads the
// comma-separated files ("Master.csv" and the others), DB_HISTORICAL_IMPORTER
// the container "historical_database.hvx". Both read the database's
// historical import settings when they run; their owner deletes them.

#include <cstdint>
#include <string>
#include <unordered_set>

#include "platform/ptrarray.h"

class DATABASE;
class FOLDER;
class TEXT_FILE;

// Watches the importers' steps and the services the league's historical
// steps hand their players to (service, league id, a detail such as the
// first year or a count); set by tests. Null: nothing is called.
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

// The year of the last successful league import; a new database offers it.
extern int32_t last_import_year;

class HISTORICAL_IMPORTER {
public:
    explicit HISTORICAL_IMPORTER(DATABASE* database);
    // Deletes every kept row and id and closes a progress dialog a failed
    // loader left open.
    ~HISTORICAL_IMPORTER();
    HISTORICAL_IMPORTER(const HISTORICAL_IMPORTER&) = delete;
    HISTORICAL_IMPORTER& operator=(const HISTORICAL_IMPORTER&) = delete;

    // Loads the database and imports the players whose first season is
    // first_year; false when nothing was imported.
    bool import_rookies(int32_t first_year);
    // The yearly update of the settings' league for the settings' first
    // year: loads the comma-separated files, then updates the players;
    // true when the load succeeded.
    bool update_season();
    // Loads the files and picks the rookies of the settings' first year
    // who are not in the game yet; false when loading fails.
    bool load_database();
    // Makes the picked rookies players; mode 0 puts them into the league's
    // first-year draft pool.
    void import_players(int32_t mode);

    // A new historical league of the settings' year: the league step, the
    // league tables, the postseason with the complete history, the players
    // and (complete history) their awards when players are imported, the
    // managers; then the world takes the settings' four playing-time
    // thresholds. False when the league step or the load fails; the steps
    // after it are not run.
    bool import();
    // The steps of the import, each under its own name. The league step
    // makes the league and sets league_id; the least versions here only
    // find the settings' league (import_league) or do nothing.
    bool import_league();
    bool import_postseason();
    bool import_rosters();
    bool import_awards();
    bool import_managers();

    // The loaders of the comma-separated tables: each reads the files its
    // job needs from the settings' folder and keeps the rows of the year and
    // player rules as field lists. False when a needed file does not open
    // or when nothing is found to import; rows kept before stay.
    // With skip_existing set, a player of the import year who already
    // exists is not listed for import again.
    bool load_league_tables(uint8_t skip_existing);
    // True when the historical id is listed for import.
    bool is_listed_player(const char* id) const;
    // Lists the id once; false when it was listed already.
    bool add_player_id(const char* id);

    DATABASE* database = nullptr;
    int32_t league_id = 0;
    uint8_t neutralized = 0;  // the settings' choice when the importer was made
    // 0: an import loads no player rows and skips the player and award
    // steps; the league, postseason and manager steps still run.
    uint8_t hist_import_players = 1;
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
    // Master.csv: the listed players' rows (every row with all eras) and the
    // managers' rows.
    bool load_master_rows(bool all_eras);
    // player_ids by text, so a check costs the same however many are listed.
    std::unordered_set<std::string> listed_ids;
};

class DB_HISTORICAL_IMPORTER {
public:
    explicit DB_HISTORICAL_IMPORTER(DATABASE* database);
    DB_HISTORICAL_IMPORTER(const DB_HISTORICAL_IMPORTER&) = delete;
    DB_HISTORICAL_IMPORTER& operator=(const DB_HISTORICAL_IMPORTER&) = delete;

    // The same from the container file.
    bool import_rookies(int32_t first_year);
    // As HISTORICAL_IMPORTER::update_season; true when the load and the
    // sort of the container succeeded.
    bool update_season();
    // Loads the container and picks the rookies; false when the load fails
    // or no rookie is found.
    bool load_rookies();
    void import_players(int32_t mode);

    DATABASE* database = nullptr;
};
