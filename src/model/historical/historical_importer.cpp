// The historical database importers: construction, deletion and the
// container importer's reading of its file.

#include "model/historical/historical_importer.h"

#include "model/database/database.h"
#include "model/historical/db_entry.h"
#include "platform/progress_dialog.h"

HISTORICAL_IMPORT_OBSERVER historical_import_observer = nullptr;

namespace {

uint8_t neutralized_choice(const DATABASE* database)
{
    return database ? database->historical_import.hist_neutralized : 0;
}

void observe_import(const char* service, const DATABASE* database)
{
    const HISTORICAL_IMPORT_SETTINGS* options = database ? &database->historical_import : nullptr;
    observe_historical_step(service, options ? options->hist_league_id : 0, options ? options->hist_year : 0);
}

}  // namespace

HISTORICAL_IMPORTER::HISTORICAL_IMPORTER(DATABASE* owner)
    : database(owner), neutralized(neutralized_choice(owner))
{
}

bool HISTORICAL_IMPORTER::get_from_data_device(DATA_DEVICE*)
{
    return true;
}

bool HISTORICAL_IMPORTER::put_to_data_device(DATA_DEVICE*)
{
    return true;
}

DB_HISTORICAL_IMPORTER::DB_HISTORICAL_IMPORTER(DATABASE* owner)
    : database(owner), neutralized(neutralized_choice(owner))
{
}

DB_HISTORICAL_IMPORTER::~DB_HISTORICAL_IMPORTER()
{
    // The table lists point into the entries; only the entries are owned.
    for (int32_t i = 0; i < entries.count; ++i)
        delete static_cast<DB_ENTRY*>(entries.get(i));
    entries.clear();
    close_progress_bar_dialog();
}

bool DB_HISTORICAL_IMPORTER::get_from_data_device(DATA_DEVICE*)
{
    return true;
}

bool DB_HISTORICAL_IMPORTER::put_to_data_device(DATA_DEVICE*)
{
    return true;
}

// Least version: reads nothing, so every import from the container fails
// and its callers take their failure roads; reading the file comes with
// the container's loader.
bool DB_HISTORICAL_IMPORTER::load_database()
{
    observe_import("DB_HISTORICAL_IMPORTER::load_database", database);
    return false;
}

// Least version: files nothing (there are no entries to file).
bool DB_HISTORICAL_IMPORTER::sort_database(uint8_t)
{
    observe_import("DB_HISTORICAL_IMPORTER::sort_database", database);
    return false;
}

// Least version: reads nothing, so no draft class comes from the container.
bool DB_HISTORICAL_IMPORTER::load_debut_tables()
{
    observe_import("DB_HISTORICAL_IMPORTER::load_debut_tables", database);
    return false;
}
