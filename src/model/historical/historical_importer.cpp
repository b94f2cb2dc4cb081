// The historical database importers.

#include "model/historical/historical_importer.h"

#include "model/database/database.h"

HISTORICAL_IMPORT_OBSERVER historical_import_observer = nullptr;

namespace {

// The least versions name their call to the step observer with the
// settings' league and first year.
void observe_import(const char* service, const DATABASE* database)
{
    const HISTORICAL_IMPORT_SETTINGS* settings = database ? &database->historical_import : nullptr;
    observe_historical_step(service, settings ? settings->import_league_id : 0,
                            settings ? settings->import_first_year : 0);
}

}  // namespace

HISTORICAL_IMPORTER::HISTORICAL_IMPORTER(DATABASE* owner) : database(owner) {}

// Least version: imports nothing; reading the comma-separated history comes
// with the historical import.
bool HISTORICAL_IMPORTER::import_rookies(int32_t)
{
    return false;
}

DB_HISTORICAL_IMPORTER::DB_HISTORICAL_IMPORTER(DATABASE* owner) : database(owner) {}

// Least version: imports nothing; reading the container comes with the
// historical import.
bool DB_HISTORICAL_IMPORTER::import_rookies(int32_t)
{
    return false;
}

// Least versions: nothing is read, so the yearly update and the rookie
// picks fail and their callers fall back on what the game already holds;
// reading the comma-separated files and the container comes with the
// historical import.
bool HISTORICAL_IMPORTER::update_season()
{
    observe_import("HISTORICAL_IMPORTER::update_season", database);
    return false;
}

bool HISTORICAL_IMPORTER::load_database()
{
    observe_import("HISTORICAL_IMPORTER::load_database", database);
    return false;
}

void HISTORICAL_IMPORTER::import_players(int32_t)
{
    observe_import("HISTORICAL_IMPORTER::import_players", database);
}

bool DB_HISTORICAL_IMPORTER::update_season()
{
    observe_import("DB_HISTORICAL_IMPORTER::update_season", database);
    return false;
}

bool DB_HISTORICAL_IMPORTER::load_rookies()
{
    observe_import("DB_HISTORICAL_IMPORTER::load_rookies", database);
    return false;
}

void DB_HISTORICAL_IMPORTER::import_players(int32_t)
{
    observe_import("DB_HISTORICAL_IMPORTER::import_players", database);
}
