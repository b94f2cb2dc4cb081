// The historical database importers.

#include "model/historical/historical_importer.h"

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
