#pragma once
// What the rules and strategy tabs' rows share: a row's value read from and
// written through the league's rule (model/league/league_rules.h, the row's
// option naming the LEAGUE_RULE), and the lists of counts they offer.

#include <cstdint>

#include "pages/league_settings/league_settings_rows.h"

// The rule's stored value.
OPTION_VALUE get_league_rule_value(const SETTINGS_CONTEXT& context, int32_t rule);
// A chosen item's or a check box's value; a value the rule refuses gets the
// model's reason.
OPTION_REPORT put_league_rule_value(const SETTINGS_CONTEXT& context, int32_t rule, const OPTION_VALUE& value);
// A typed number: an empty text stores nothing, a text without a number
// stores 0, a number beyond the rule's range is clamped into it.
OPTION_REPORT put_league_rule_number(const SETTINGS_CONTEXT& context, int32_t rule, const OPTION_VALUE& value);

// The game setup page edits a running league.
inline bool settings_running_game(const SETTINGS_CONTEXT& context)
{
    return context.page == SETTINGS_PAGE::SETUP;
}

// One item per number from first to last, its text the number and the unit
// (" Players", " Days"); none when last is below first.
void add_count_choices(SETTINGS_CHOICES* out, int32_t first, int32_t last, const char* unit);

// A row's caption on the game setup page where it differs from the table's
// (the new-game page's).
struct SETUP_CAPTION {
    int32_t code;
    const char* caption;
};
