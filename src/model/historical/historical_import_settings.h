#pragma once
// What the historical importers read when they start: which league and
// season to import and how. The league's yearly update, its draft pool and
// the offseason's rookie import write it just before they create an
// importer; a field one of them does not write keeps the last writer's value.

#include <cstdint>

#include "platform/folder.h"

class DATABASE;
class LEAGUE;

struct HISTORICAL_IMPORT_SETTINGS {
    // The folder of the historical database files the importers and the
    // league's replay open: the league's historical_import_path.
    FOLDER folder;
    int32_t import_first_year = 0;
    int32_t import_league_id = 0;
    int32_t import_potential_base = 0;   // 0 to 3, as the league's potential_base
    int32_t import_threshold[4] = {};    // playing-time thresholds of the ratings
    uint8_t import_option = 0;           // the world's historical import option
    uint8_t import_include_first_year = 0;
    uint8_t import_full_history = 0;
    uint8_t import_neutralized_stats = 0;
    uint8_t import_rookie_fielding_base = 0;
    uint8_t import_pitcher_stamina_base = 0;
    uint8_t import_all_era_rookies = 0;
};

// Points the settings' folder at the league's historical_import_path; false,
// and the folder not to be used, when the path is empty or no folder.
bool point_historical_import_folder(DATABASE* database, const LEAGUE* league);

// The settings every import of a league's coming season shares: its first
// year (historical_year + 1), the league, potential base 2, the world's
// import option, statistics through the season before, the thresholds 250,
// 50, 30 and 10, and the league's neutralized-statistics and rookie fielding
// choices. Each caller adds what only it writes.
void write_historical_import_settings(HISTORICAL_IMPORT_SETTINGS* settings, const LEAGUE* league,
                                      uint8_t import_option);
