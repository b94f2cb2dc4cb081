// The settings the historical importers read, as the league's imports write
// them.

#include "model/historical/historical_import_settings.h"

#include "model/database/database.h"
#include "model/league/league.h"
#include "platform/log_file.h"

namespace {

constexpr int32_t SEASON_IMPORT_POTENTIAL_BASE = 2;  // peak seasons of career
constexpr int32_t SEASON_IMPORT_THRESHOLDS[4] = {250, 50, 30, 10};

}  // namespace

bool point_historical_import_folder(DATABASE* database, const LEAGUE* league)
{
    if (!database || !league || league->historical_import_path.is_empty())
        return false;
    const char* path = league->historical_import_path.c_str();
    FOLDER* folder = &database->historical_import.folder;
    // A path of this system either exists or names no folder; only a path
    // written elsewhere (a drive letter, backslashes) needs the walk, and a
    // failed walk leaves the folder elsewhere: it must not be read then.
    if (path[0] == '/')
        return folder->set_path_if_exists(path);
    return goto_absolute_path(path, folder, false);
}

void write_historical_import_settings(HISTORICAL_IMPORT_SETTINGS* settings, const LEAGUE* league,
                                      uint8_t import_option)
{
    if (!settings || !league)
        return;
    settings->import_first_year = league->historical_year + 1;
    settings->import_league_id = league->league_id;
    settings->import_potential_base = SEASON_IMPORT_POTENTIAL_BASE;
    settings->import_option = import_option;
    settings->import_include_first_year = 0;
    for (int i = 0; i < 4; ++i)
        settings->import_threshold[i] = SEASON_IMPORT_THRESHOLDS[i];
    settings->import_neutralized_stats = league->ratings_base_neutralized;
    settings->import_rookie_fielding_base = league->rookie_fielding_base;
}
