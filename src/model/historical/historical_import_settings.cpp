// The options the historical importers read, as the league's imports write
// them.

#include "model/historical/historical_import_settings.h"

#include "model/database/database.h"
#include "model/historical/historical_importer.h"
#include "model/league/league.h"
#include "platform/data_file.h"
#include "platform/log_file.h"

int32_t last_import_year = 1977;

namespace {

constexpr int32_t SEASON_IMPORT_POTENTIAL_BASIS = 2;  // peak seasons of career
constexpr int32_t SEASON_IMPORT_ADJUST_HITTERS_AB = 250;
constexpr int32_t SEASON_IMPORT_WEAKEN_HITTERS_AB = 50;
constexpr int32_t SEASON_IMPORT_ADJUST_PITCHERS_IP = 30;
constexpr int32_t SEASON_IMPORT_WEAKEN_PITCHERS_IP = 10;

}  // namespace

bool point_historical_import_folder(DATABASE* database, const LEAGUE* league)
{
    if (!database || !league || league->historical_import_path.is_empty())
        return false;
    const char* path = league->historical_import_path.c_str();
    FOLDER* folder = &database->historical_import.hist_folder;
    // A path of this system either exists or names no folder; only a path
    // written elsewhere (a drive letter, backslashes) needs the walk, and a
    // failed walk leaves the folder elsewhere: it must not be read then.
    if (path[0] == '/')
        return folder->set_path_if_exists(path);
    return goto_absolute_path(path, folder, false);
}

void write_historical_import_settings(HISTORICAL_IMPORT_SETTINGS* settings, const LEAGUE* league,
                                      uint8_t random_splits)
{
    if (!settings || !league)
        return;
    settings->hist_year = league->historical_year + 1;
    settings->hist_league_id = league->league_id;
    settings->hist_potential_basis = SEASON_IMPORT_POTENTIAL_BASIS;
    settings->hist_random_splits = random_splits;
    settings->hist_keep_season_stats = 0;
    settings->hist_adjust_hitters_ab = SEASON_IMPORT_ADJUST_HITTERS_AB;
    settings->hist_weaken_hitters_ab = SEASON_IMPORT_WEAKEN_HITTERS_AB;
    settings->hist_adjust_pitchers_ip = SEASON_IMPORT_ADJUST_PITCHERS_IP;
    settings->hist_weaken_pitchers_ip = SEASON_IMPORT_WEAKEN_PITCHERS_IP;
    settings->hist_neutralized = league->ratings_base_neutralized;
    settings->hist_fielding_basis = league->rookie_fielding_base;
    settings->hist_stamina_basis = league->pitcher_stamina_base;
}

bool historical_database_file_opens(const HISTORICAL_IMPORT_SETTINGS& settings)
{
    if (!historical_file_is_regular(&settings.hist_folder, "historical_database.hvx"))
        return false;
    DATA_FILE* file = open_data_file(&settings.hist_folder, "historical_database.hvx", DATA_FILE_READ, 0);
    if (!file)
        return false;
    close_data_file(&file);
    return true;
}
