#pragma once
// The league strategy tab: how the computer managers compose their rosters
// (the rotation, its mode, starters in relief, the relievers and position
// players with and without the designated hitter, and the totals these
// make against the active limit) and their tendencies in a game. On the
// game setup page the era year the imports read heads it. Every row writes
// through set_league_rule (model/league/league_rules.h).

#include <cstdint>
#include <string>

#include "pages/league_settings/league_settings_editor.h"

class LEAGUE;

enum LEAGUE_STRATEGY_ROW : int32_t {
    ROW_STRATEGY_HISTORICAL_YEAR = 7501,
    ROW_STRATEGY_ROTATION_SIZE,
    ROW_STRATEGY_ROTATION_MODE,
    ROW_STRATEGY_STARTERS_IN_RELIEF,
    ROW_STRATEGY_RELIEVERS_NO_DH,
    ROW_STRATEGY_POSITION_PLAYERS_NO_DH,
    ROW_STRATEGY_TOTAL_NO_DH,
    ROW_STRATEGY_RELIEVERS_DH,
    ROW_STRATEGY_POSITION_PLAYERS_DH,
    ROW_STRATEGY_TOTAL_DH,
    ROW_STRATEGY_USE_OF_RELIEVERS,
    ROW_STRATEGY_USE_OF_CLOSERS,
    ROW_STRATEGY_PITCHER_STAMINA,
    ROW_STRATEGY_PINCH_HIT_FOR_PITCHERS,
    ROW_STRATEGY_PINCH_HIT_FOR_POSITION_PLAYERS,
    ROW_STRATEGY_DEFENSIVE_SUBSTITUTIONS,
    ROW_STRATEGY_STEALING,
    ROW_STRATEGY_HIT_AND_RUN,
    ROW_STRATEGY_BUNTING,
};

const SETTINGS_TAB& league_strategy_tab();

// "Select which settings to import": "Select Year", then the years 2012
// down to 1871; it stands for no field and sends the host
// LEAGUE_SETTINGS_CODE_IMPORT_SETTINGS with the chosen year. The strategy
// tab shows it on both pages, the new-game page's financials tab too.
void add_settings_import_row(SETTINGS_BUILD& build);

// A total line: the rotation, relievers and position players of the
// variant, then ", Limit is " and the stored active limit (0 when none).
std::string strategy_total_text(const LEAGUE& league, bool designated_hitter);
