// The historical database importers: construction, deletion and the
// container importer's reading of its file.

#include "model/historical/historical_importer.h"

#include "model/database/database.h"
#include "model/historical/csv_field_list.h"
#include "model/historical/db_entry.h"
#include "platform/progress_dialog.h"

HISTORICAL_IMPORT_OBSERVER historical_import_observer = nullptr;

namespace {

uint8_t neutralized_choice(const DATABASE* database)
{
    return database ? database->historical_import.hist_neutralized : 0;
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
    free_csv_field_list(&player_ids);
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
