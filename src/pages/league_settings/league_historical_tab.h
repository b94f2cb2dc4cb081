#pragma once
// The historical settings tab of a historical league: the real
// transactions and lineups, the progressing options (expansion, roles,
// strategy, financial imports, retirements), the historical rookies, the
// recalculation of the players' ratings and the totals' accuracy. Every row
// writes through set_league_rule (model/league/league_rules.h).

#include <cstdint>

#include "pages/league_settings/league_settings_editor.h"

enum LEAGUE_HISTORICAL_ROW : int32_t {
    ROW_HISTORY_TRANSACTIONS = 7801,
    ROW_HISTORY_LINEUPS,
    ROW_HISTORY_YEAR,
    ROW_HISTORY_AUTO_EXPAND,
    ROW_HISTORY_EXPANSION_DRAFT,
    ROW_HISTORY_PROTECTED_PLAYERS,
    ROW_HISTORY_AUTO_PROTECT_YEARS,
    ROW_HISTORY_PICK_LIMIT,
    ROW_HISTORY_ROLES_FROM_STATS,
    ROW_HISTORY_AUTO_ADJUST_STRATEGY,
    ROW_HISTORY_AUTO_IMPORT_FINANCIALS,
    ROW_HISTORY_RETIRE_PLAYERS,
    ROW_HISTORY_MISS_SEASONS,
    ROW_HISTORY_IMPORT_ROOKIES,
    ROW_HISTORY_RANDOM_ROOKIES,
    ROW_HISTORY_ROOKIES_AS_FREE_AGENTS,
    ROW_HISTORY_RECALC_RATINGS,
    ROW_HISTORY_RECALC_PERIOD,
    ROW_HISTORY_DOUBLE_CURRENT_YEAR,
    ROW_HISTORY_RATINGS_NEUTRALIZED,
    ROW_HISTORY_POTENTIAL_BASE,
    ROW_HISTORY_ROOKIE_FIELDING_BASE,
    ROW_HISTORY_STAMINA_BASE,
    ROW_HISTORY_AUTO_ADJUST_TOTALS,
    ROW_HISTORY_DATABASE_PATH,  // the game setup page's
};

const SETTINGS_TAB& league_historical_tab();
