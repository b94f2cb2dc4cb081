#pragma once
// The league rules tab: the designated-hitter rule of each sub-league and
// the roster rules (ages, roster sizes, the international complex, foreign
// players, roster expansion, the 40-man roster with its waivers, options
// and assignments, ghost players, the disabled list), then the trade and
// draft rules: the Rule 5 draft, trades, the amateur draft with its pool,
// the 2012 bargaining rules, and the league whose draft pool its players
// feed. A top league shows
// them all; a minor league only the few it sets itself, the rest being its
// parent league's. Every row writes through set_league_rule (model/league/
// league_rules.h), which keeps the rules that hang on each other in step.

#include <cstdint>

#include "pages/league_settings/league_settings_editor.h"

// The rows' ids; each names one row of the editor's tables.
enum LEAGUE_RULES_ROW : int32_t {
    ROW_RULES_DESIGNATED_HITTER_1 = 7301,
    ROW_RULES_DESIGNATED_HITTER_2,
    ROW_RULES_AGE_MINIMUM,
    ROW_RULES_AGE_MAXIMUM,
    ROW_RULES_ACTIVE_ROSTER,
    ROW_RULES_RESERVE_ROSTER,
    ROW_RULES_INTERNATIONAL_COMPLEX,
    ROW_RULES_FOREIGNER_LIMIT,
    ROW_RULES_FOREIGNER_BASE,
    ROW_RULES_FOREIGN_PITCHERS,
    ROW_RULES_FOREIGN_HITTERS,
    ROW_RULES_EXPANDED_ROSTER,
    ROW_RULES_POSTSEASON_ROSTER,
    ROW_RULES_SECONDARY_ROSTER,
    ROW_RULES_SERVICE_DAYS,
    ROW_RULES_WAIVER_DAYS,
    ROW_RULES_DFA_DAYS,
    ROW_RULES_OPTION_YEARS,
    ROW_RULES_NO_ASSIGNMENT_REFUSAL,
    ROW_RULES_GHOST_PLAYERS,
    ROW_RULES_BLOCK_FICTIONAL,
    ROW_RULES_DISABLED_LIST,
    // Trades and drafts.
    ROW_RULES_RULE_5_DRAFT,
    ROW_RULES_TRADING,
    ROW_RULES_TRADES_WITH_OTHER_LEAGUES,
    ROW_RULES_TRADE_RECENT_DRAFTEES,
    ROW_RULES_VETERAN_TRADE_VETO,
    ROW_RULES_DRAFT_PICK_TRADING,
    ROW_RULES_AMATEUR_DRAFT,
    ROW_RULES_PREDEFINED_DRAFT_VALUES,
    ROW_RULES_DRAFT_ROUNDS,
    ROW_RULES_GENERATED_ROUNDS,
    ROW_RULES_POOL_REVEAL_DAYS,
    ROW_RULES_FEEDING_MODE,
    ROW_RULES_DRAFTEE_SIGNING,
    ROW_RULES_SLOT_BONUS_BASELINE,
    ROW_RULES_CBA_2012,
    ROW_RULES_FED_LEAGUE,
    // The dated rows.
    ROW_RULES_EXPANSION_DATE,
    ROW_RULES_RULE_5_DATE,
    ROW_RULES_TRADE_DEADLINE,
    ROW_RULES_DRAFT_DATE,
};

const SETTINGS_TAB& league_rules_tab();
