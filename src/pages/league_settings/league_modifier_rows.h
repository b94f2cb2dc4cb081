#pragma once
// The strategy tab's lower part: the player creation modifiers, the season
// totals with the engine's modifier of each, the engine's other modifiers
// and the fielding positions' range and error modifiers, with the switches
// that fill them from the era files. Its rows are a table of their own
// under the strategy tab's id; the strategy tab lays them out below its
// own. Every row writes through set_league_rule or set_league_modifier
// (model/league/league_rules.h).

#include <cstdint>
#include <string>

#include "pages/league_settings/league_settings_editor.h"

enum LEAGUE_MODIFIER_ROW : int32_t {
    ROW_MODIFIER_AUTO_ADJUST = 7601,
    ROW_MODIFIER_AUTO_IMPORT,
    ROW_MODIFIER_ENGINE_CONTROL,
    ROW_MODIFIER_VALUE,     // index: the LEAGUE_MODIFIER
    ROW_MODIFIER_TOTAL,     // index: the LEAGUE_RULE of the total
    ROW_MODIFIER_POSITION,  // index: the LEAGUE_MODIFIER of the position's range or errors
    ROW_MODIFIER_AUTO_CALC,         // the game setup page's buttons
    ROW_MODIFIER_RESTORE_DEFAULTS,
};

// "Auto-Calc Modifiers": the host works the selected league's totals
// modifiers out again; "Restore Defaults": the host asks, and on its
// answer's follow-up code puts the level's default totals and modifiers
// back.
constexpr int32_t LEAGUE_SETTINGS_CODE_AUTO_CALC_MODIFIERS = 3070;
constexpr int32_t LEAGUE_SETTINGS_CODE_RESTORE_TOTALS = 3071;
constexpr int32_t LEAGUE_SETTINGS_CODE_RESTORE_TOTALS_CONFIRMED = 60004;

// The modifier rows under the strategy tab's id.
const SETTINGS_TAB& league_modifier_rows();
// Lays them out into the strategy tab's grid of three columns.
void build_league_modifier_rows(SETTINGS_BUILD& build);

// A modifier as the rows show it: three decimals, without a leading zero
// (.950, 1.000, -.500).
std::string modifier_text(double value);
