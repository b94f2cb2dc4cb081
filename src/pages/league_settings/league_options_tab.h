#pragma once
// The league options tab: the playoff format of the selected league
// (playoffs at all, a split season, division winners with or without
// wildcards, and the wildcards and rounds these give). The format shown is
// always the default of the league's current structure and mode, derived
// again each time the view is built unless the playoffs are custom. Every
// row writes through set_league_rule (model/league/league_rules.h).

#include <cstdint>

#include "pages/league_settings/league_settings_editor.h"

enum LEAGUE_OPTIONS_ROW : int32_t {
    ROW_OPTIONS_PLAYOFFS_DISABLED = 7601,
    ROW_OPTIONS_SPLIT_SEASON,
    ROW_OPTIONS_PLAYOFF_MODE,
    ROW_OPTIONS_WILDCARDS,
    ROW_OPTIONS_PLAYOFF_ROUNDS,
};

const SETTINGS_TAB& league_options_tab();
