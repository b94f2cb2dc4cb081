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
// A typed number: an empty text stores nothing, a number beyond the rule's
// range is clamped into it, and a text that is no number is refused with a
// reason, the rule unchanged.
OPTION_REPORT put_league_rule_number(const SETTINGS_CONTEXT& context, int32_t rule, const OPTION_VALUE& value);

// An amount of money: shown as the database formats it; typed as "$1,250,000"
// or "1.250.000" ("," and "." both group thousands), read with the
// currency rate and clamped into the rule's range. A text with anything
// but digits, "$", the pound sign, separators and a leading minus is
// refused with a reason, the rule unchanged.
// The text is an amount as a user types one (digits, "$", the pound sign,
// "," and "." separators, blanks, a leading minus), with at least a digit.
bool is_money_text(const char* text);
OPTION_VALUE get_league_rule_money(const SETTINGS_CONTEXT& context, int32_t rule);
OPTION_REPORT put_league_rule_money(const SETTINGS_CONTEXT& context, int32_t rule, const OPTION_VALUE& value);

// The game setup page edits a running league.
inline bool settings_running_game(const SETTINGS_CONTEXT& context)
{
    return context.page == SETTINGS_PAGE::SETUP;
}

// One item per number from first to last, its text the number and the unit
// (" Players", " Days"); none when last is below first.
void add_count_choices(SETTINGS_CHOICES* out, int32_t first, int32_t last, const char* unit);

// A note of a tab as label rows of at most about width characters each,
// broken between words, so a long note does not widen the caption column
// beyond its rows' captions.
void add_note_rows(SETTINGS_GRID* grid, const char* text, size_t width = 48);

// A row's caption on the game setup page where it differs from the table's
// (the new-game page's).
struct SETUP_CAPTION {
    int32_t code;
    const char* caption;
};
