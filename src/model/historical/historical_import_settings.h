#pragma once
// What the historical importers read when they start: which league and
// season to import and how. The league's yearly update, its draft pool and
// the offseason's rookie import write it just before they create an
// importer; a field one of them does not write keeps the last writer's value.

#include <cstdint>

struct HISTORICAL_IMPORT_SETTINGS {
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
