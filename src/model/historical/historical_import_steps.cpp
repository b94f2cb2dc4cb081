// The CSV importer's new-league entry point and its steps. The steps that
// build the league, its postseason history, rosters, awards and managers are
// least versions: they change nothing in the database.

#include "model/database/database.h"
#include "model/historical/historical_importer.h"
#include "model/world/world.h"

int32_t last_import_year = 1977;

namespace {

void observe_step(const char* service, const HISTORICAL_IMPORTER* importer)
{
    observe_historical_step(service, importer->league_id,
                            importer->database ? importer->database->historical_import.import_first_year : 0);
}

}  // namespace

bool HISTORICAL_IMPORTER::import()
{
    if (!database || !database->world)
        return false;
    const HISTORICAL_IMPORT_SETTINGS& options = database->historical_import;
    if (!import_league())
        return false;
    if (!load_league_tables(0))
        return false;
    if (options.import_full_history)
        import_postseason();
    if (hist_import_players) {
        import_rosters();
        if (options.import_full_history)
            import_awards();
    }
    import_managers();
    WORLD_SETTINGS& settings = database->world->settings;
    auto clamp16 = [](int32_t value) {
        return static_cast<int16_t>(value < 0 ? 0 : value > INT16_MAX ? INT16_MAX : value);
    };
    settings.stat_threshold_1 = clamp16(options.import_threshold[0]);
    settings.stat_threshold_2 = clamp16(options.import_threshold[1]);
    settings.stat_threshold_3 = clamp16(options.import_threshold[2]);
    settings.stat_threshold_4 = clamp16(options.import_threshold[3]);
    return true;
}

// Least version: the league must exist already (the settings' league); it
// becomes the import's league and its year the last import year.
bool HISTORICAL_IMPORTER::import_league()
{
    league_id = database->historical_import.import_league_id;
    observe_step("HISTORICAL_IMPORTER::import_league", this);
    if (!database->world->get_league(league_id))
        return false;
    last_import_year = database->historical_import.import_first_year;
    return true;
}

bool HISTORICAL_IMPORTER::import_postseason()
{
    observe_step("HISTORICAL_IMPORTER::import_postseason", this);
    return true;
}

bool HISTORICAL_IMPORTER::import_rosters()
{
    observe_step("HISTORICAL_IMPORTER::import_rosters", this);
    return true;
}

bool HISTORICAL_IMPORTER::import_awards()
{
    observe_step("HISTORICAL_IMPORTER::import_awards", this);
    return true;
}

bool HISTORICAL_IMPORTER::import_managers()
{
    observe_step("HISTORICAL_IMPORTER::import_managers", this);
    return true;
}
