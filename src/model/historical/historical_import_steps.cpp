// The importers' entry points and the order of their steps (the league step
// is historical_league_step.cpp).

#include <algorithm>

#include "model/database/database.h"
#include "model/historical/historical_importer.h"
#include "model/league/league.h"
#include "model/world/world.h"
#include "platform/clamp16.h"

namespace {

// What both importers do once the league stands and the tables are loaded:
// the postseason with the complete history, the players and their awards,
// the managers, the league's totals window and the world's thresholds.
template <typename IMPORTER>
bool finish_import(IMPORTER* importer)
{
    // Each importer brings its own steps under the same names, and the template fixes one order
    // for both. The caller must have set league_id and loaded the tables.
    DATABASE* database = importer->database;
    const HISTORICAL_IMPORT_SETTINGS& options = database->historical_import;
    if (options.hist_complete_history)
        importer->import_postseason();
    if (options.hist_import_players) {
        importer->import_rosters();
        // Awards need both options: without the players there is nobody to give them to.
        if (options.hist_complete_history)
            importer->import_awards();
    }
    importer->import_managers();
    if (LEAGUE* league = database->world->get_league(importer->league_id))
        league->stats_totals_window = 1;
    WORLD_SETTINGS& settings = database->world->settings;
    // A negative option counts as 0, so -5 is stored as 0 while 301 stays 301. A failed import
    // returns before this function and leaves the old thresholds.
    settings.stat_threshold_1 = clamp16(std::max<int32_t>(0, options.hist_adjust_hitters_ab));
    settings.stat_threshold_2 = clamp16(std::max<int32_t>(0, options.hist_weaken_hitters_ab));
    settings.stat_threshold_3 = clamp16(std::max<int32_t>(0, options.hist_adjust_pitchers_ip));
    settings.stat_threshold_4 = clamp16(std::max<int32_t>(0, options.hist_weaken_pitchers_ip));
    return true;
}

// Each entry point asks this first, because finish_import uses the world without a check.
bool has_world(const DATABASE* database)
{
    return database && database->world;
}

}  // namespace

bool HISTORICAL_IMPORTER::import()
{
    if (!has_world(database))
        return false;
    // A league built here stays in the world when the tables then fail to load.
    if (!import_league())
        return false;
    if (!load_league_tables(0))
        return false;
    return finish_import(this);
}

bool HISTORICAL_IMPORTER::import_season_players()
{
    if (!has_world(database))
        return false;
    // The flag 1 leaves out the players of the year who already exist.
    if (!load_league_tables(1))
        return false;
    // No league step runs here, so the options must name the league; otherwise league_id would
    // still be 0.
    league_id = database->historical_import.hist_league_id;
    import_rosters();
    return true;
}

bool HISTORICAL_IMPORTER::import_new_players(uint8_t flag)
{
    if (!has_world(database))
        return false;
    if (!load_database())
        return false;
    import_players(flag);
    return true;
}

bool DB_HISTORICAL_IMPORTER::import(bool load)
{
    if (!has_world(database))
        return false;
    // With load false the caller must have loaded the entries already, or the league step fails.
    if (load && !load_database())
        return false;
    if (!import_league())
        return false;
    // Sorting waits until the league step has read the loaded entries.
    if (!sort_database(0))
        return false;
    return finish_import(this);
}

bool DB_HISTORICAL_IMPORTER::import_season_players()
{
    if (!has_world(database))
        return false;
    // No league is built in between, so sorting follows directly, and only after a load that
    // worked.
    if (!load_database() || !sort_database(1))
        return false;
    league_id = database->historical_import.hist_league_id;
    import_rosters();
    return true;
}

bool DB_HISTORICAL_IMPORTER::import_new_players(uint8_t flag)
{
    if (!has_world(database))
        return false;
    if (!load_debut_tables())
        return false;
    import_players(flag);
    return true;
}
