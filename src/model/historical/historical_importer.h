#pragma once
// The importers of a historical database: HISTORICAL_IMPORTER reads the
// comma-separated files ("Master.csv" and the others), DB_HISTORICAL_IMPORTER
// the container "historical_database.hvx". Both read the database's
// historical import settings when they run; their owner deletes them.

#include <cstdint>

class DATABASE;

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

class HISTORICAL_IMPORTER {
public:
    explicit HISTORICAL_IMPORTER(DATABASE* database);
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

    DATABASE* database = nullptr;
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
