#pragma once
// The options tab's last blocks: the dynamically evolving league (a top
// league that feeds no draft; a historical one from 2013 on) with the
// kinds of change it may make, the progressing options of a league that
// is not historical (what it adjusts or imports by itself after each
// season), and the Hall of Fame's requirements for automatic induction.
// Its rows are a table of their own under the options tab's id. Every row
// writes through set_league_rule, set_league_evolution or the Hall of
// Fame's operations (model/league/league_rules.h, league_setup_commands.h).

#include <cstdint>

#include "pages/league_settings/league_settings_editor.h"

enum LEAGUE_EVOLUTION_ROW : int32_t {
    ROW_EVOLUTION_KIND = 7471,  // index: the kind of change, 0 to 16
    ROW_PROGRESS_ADJUST_STRATEGY,
    ROW_PROGRESS_IMPORT_FINANCIALS,
    ROW_PROGRESS_ADJUST_TOTALS,
    ROW_PROGRESS_IMPORT_CREATION_MODIFIERS,
    ROW_PROGRESS_ROOKIES_AS_FREE_AGENTS,
    ROW_PROGRESS_RANDOM_ROOKIES,
    ROW_PROGRESS_IMPORT_ROOKIES,
    ROW_HOF_DISABLED,
    ROW_HOF_WAITING_YEARS,
    ROW_HOF_HITS,
    ROW_HOF_HOME_RUNS,
    ROW_HOF_AVERAGE,
    ROW_HOF_AVERAGE_HITS,
    ROW_HOF_VORP,
    ROW_HOF_WINS,
    ROW_HOF_SAVES,
    ROW_HOF_ERA,
    ROW_HOF_ERA_WINS,
    // Last: turning it off hides the kinds.
    ROW_EVOLUTION_ENABLED,
    // The game setup page's era year and historical database path.
    ROW_PROGRESS_HISTORICAL_YEAR,
    ROW_PROGRESS_DATABASE_PATH,
};

// The kinds of change with rows, and their captions on each page.
constexpr int32_t EVOLUTION_KINDS_SHOWN = 17;
const char* evolution_kind_caption(int32_t kind, bool running_game);

// The rows under the options tab's id.
const SETTINGS_TAB& league_evolution_rows();
// The evolving league and progressing blocks, then the Hall of Fame's,
// into the options tab's grid of two columns; the game setup page lays the
// statistics detail between them.
void build_league_evolution(SETTINGS_BUILD& build);
void build_league_hall_of_fame(SETTINGS_BUILD& build);
