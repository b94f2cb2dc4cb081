#pragma once
// The league options tab: the playoff format of the selected league
// (playoffs at all, a split season, division winners with or without
// wildcards, the wildcards and rounds these give, and each round's name
// and series length). The format shown is
// always the default of the league's current structure and mode, derived
// again each time the view is built unless the playoffs are custom. Every
// row writes through set_league_rule (model/league/league_rules.h).

#include <cstdint>

#include "pages/league_settings/league_settings_editor.h"

enum LEAGUE_OPTIONS_ROW : int32_t {
    ROW_OPTIONS_PLAYOFFS_DISABLED = 7901,
    ROW_OPTIONS_SPLIT_SEASON,
    ROW_OPTIONS_PLAYOFF_MODE,
    ROW_OPTIONS_WILDCARDS,
    ROW_OPTIONS_PLAYOFF_ROUNDS,
    ROW_OPTIONS_ROUND_NAME,     // one per round, the round (0 the first) in
    ROW_OPTIONS_ROUND_BEST_OF,  // the control's index
    ROW_OPTIONS_CUSTOM_PLAYOFFS,
    ROW_OPTIONS_CUSTOMIZE_PLAYOFFS,
};

const SETTINGS_TAB& league_options_tab();
