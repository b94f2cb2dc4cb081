/*
 * Keeps the address of the one database whose folder was chosen and sends each import to one of
 * two importer types. Whether the historical database file opens decides the type; both types then
 * go through the same template. A non-empty list name reads the list from its folder, and
 * otherwise a single player is imported.
 */
#include "model/historical/historical_player_import.h"

#include "model/database/database.h"
#include "model/historical/historical_import_settings.h"
#include "model/historical/historical_importer.h"
#include "platform/folder.h"

namespace {

// The database whose folder was chosen; the choice is not stored with the
// game.
const DATABASE* chosen_for = nullptr;

template <typename IMPORTER>
bool run_import(DATABASE& database, const char* list_file_name, const FOLDER* list_folder)
{
    IMPORTER importer(&database);
    if (list_file_name && list_file_name[0])
        return list_folder && importer.import_players_from_file(list_folder, list_file_name);
    return importer.import_single_player();
}

}  // namespace

bool historical_folder_chosen(const DATABASE& database)
{
    return chosen_for == &database;
}

void choose_historical_folder(DATABASE& database, const FOLDER& folder)
{
    database.historical_import.hist_folder = folder;
    chosen_for = &database;
}

void forget_historical_folder_choice(const DATABASE* database)
{
    // Only the matching database clears the choice, so the going of another one leaves it alone.
    if (chosen_for == database)
        chosen_for = nullptr;
}

bool import_historical_players(DATABASE& database, const char* list_file_name, const FOLDER* list_folder)
{
    if (historical_database_file_opens(database.historical_import))
        return run_import<DB_HISTORICAL_IMPORTER>(database, list_file_name, list_folder);
    return run_import<HISTORICAL_IMPORTER>(database, list_file_name, list_folder);
}
