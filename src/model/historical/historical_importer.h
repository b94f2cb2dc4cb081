#pragma once
// The importers of a historical database: HISTORICAL_IMPORTER reads the
// comma-separated files ("Master.csv" and the others), DB_HISTORICAL_IMPORTER
// the container "historical_database.hvx". Both read the database's
// historical import settings when they run; their owner deletes them.

#include <cstdint>

class DATABASE;

class HISTORICAL_IMPORTER {
public:
    explicit HISTORICAL_IMPORTER(DATABASE* database);
    HISTORICAL_IMPORTER(const HISTORICAL_IMPORTER&) = delete;
    HISTORICAL_IMPORTER& operator=(const HISTORICAL_IMPORTER&) = delete;

    // Loads the database and imports the players whose first season is
    // first_year; false when nothing was imported.
    bool import_rookies(int32_t first_year);

    DATABASE* database = nullptr;
};

class DB_HISTORICAL_IMPORTER {
public:
    explicit DB_HISTORICAL_IMPORTER(DATABASE* database);
    DB_HISTORICAL_IMPORTER(const DB_HISTORICAL_IMPORTER&) = delete;
    DB_HISTORICAL_IMPORTER& operator=(const DB_HISTORICAL_IMPORTER&) = delete;

    // The same from the container file.
    bool import_rookies(int32_t first_year);

    DATABASE* database = nullptr;
};
