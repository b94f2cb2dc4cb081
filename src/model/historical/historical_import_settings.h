#pragma once
// The options of a historical import: which season to import from which
// folder, and how. They belong to the target database; the new-game
// import, the league's yearly update, its draft pool and the offseason's
// rookie import write them just before they create an importer, and an
// option a writer does not set keeps the last writer's value.

#include <cstdint>

#include "platform/folder.h"
#include "platform/kelm_string.h"

class DATABASE;
class LEAGUE;

// The year of the last successful league import, 1977 when the program
// starts; a database made later offers it as its import year.
extern int32_t last_import_year;

struct HISTORICAL_IMPORT_SETTINGS {
    // The folder of the comma-separated files or historical_database.hvx.
    FOLDER hist_folder;
    int32_t hist_year = last_import_year;
    // Hitters with fewer at-bats are adjusted or weakened, pitchers with
    // fewer innings (starters need four times as many).
    int32_t hist_adjust_hitters_ab = 300;
    int32_t hist_weaken_hitters_ab = 50;
    int32_t hist_adjust_pitchers_ip = 40;
    int32_t hist_weaken_pitchers_ip = 10;
    // Potential from 0 career totals, 1 remaining years of career, 2 peak
    // seasons, 3 remaining peak seasons.
    int32_t hist_potential_basis = 1;
    int32_t hist_league_id = 0;  // the league a season update imports into
    uint8_t hist_random_splits = 1;
    uint8_t hist_keep_season_stats = 0;
    uint8_t hist_complete_history = 0;
    // Current ratings from Batting2, Pitching2, Fielding2 and FieldingOF2.
    uint8_t hist_neutralized = 0;
    // 0: an import loads no player rows and skips the player and award
    // steps; the league, postseason and manager steps still run.
    uint8_t hist_import_players = 1;
    uint8_t hist_into_draft_pool = 0;
    // Fielding ratings and pitcher stamina from 0 the season, 1 a 3-year
    // period, 2 the career.
    uint8_t hist_fielding_basis = 1;
    uint8_t hist_stamina_basis = 1;
    // Rows of every year instead of the season window.
    uint8_t hist_all_eras = 0;
    KELM_STRING hist_player_id;  // the single player to import
};

// Points the options' folder at the league's historical_import_path; false,
// and the folder not to be used, when the path is empty or no folder.
bool point_historical_import_folder(DATABASE* database, const LEAGUE* league);

// The options every import of a league's coming season shares: its year
// (historical_year + 1), the league, potential basis 2, the world's random
// splits, no season statistics kept, the thresholds 250, 50, 30 and 10, and
// the league's neutralized-statistics, fielding and stamina choices. Each
// caller adds what only it writes.
void write_historical_import_settings(HISTORICAL_IMPORT_SETTINGS* settings, const LEAGUE* league,
                                      uint8_t random_splits);

// True when historical_database.hvx opens for reading in the options'
// folder: the importer of that file is then the one to use, else the one
// of the comma-separated files.
bool historical_database_file_opens(const HISTORICAL_IMPORT_SETTINGS& settings);
