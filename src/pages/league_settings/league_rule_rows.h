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

// The game setup page's "Historical Year", the year the era imports read
// (its option the LEAGUE_RULE): a year from 1870 on is stored; an earlier
// one is not taken and says nothing, since the field reports each key
// typed on the way to a four-digit year.
OPTION_REPORT put_league_historical_year(const SETTINGS_CONTEXT& context, int32_t rule, const OPTION_VALUE& value);
// The game setup page's "Database Path: ", the folder of the league's
// historical database files: shown as stored; a typed path is kept only
// when it names an existing folder where it points
// (set_league_historical_import_path), else refused with the reason and
// the stored path kept. Written on Return or when the field is left, not
// on each key.
OPTION_VALUE get_league_historical_import_path(const SETTINGS_CONTEXT& context, int32_t);
OPTION_REPORT put_league_historical_import_path(const SETTINGS_CONTEXT& context, int32_t,
                                                const OPTION_VALUE& value);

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

// A dated row (its option the LEAGUE_DATE): the league's date, and the
// years its selector offers: on the new-game page the world's start year
// and the next (the Rule 5 draft: the start year alone), on the game setup
// page the season's year and the next (the Rule 5 draft and the signing
// period: the game's year and one either side); a stored date's year
// beyond them widens them.
OPTION_VALUE get_league_date_value(const SETTINGS_CONTEXT& context, int32_t kind);
void league_date_years(const SETTINGS_CONTEXT& context, int32_t kind, int16_t* first, int16_t* last);
// The date chosen: stored through set_league_date, whose running game's
// calendar follows it. An amateur draft date before March is held in March
// and the user told; the game setup page warns when an online league's
// Rule 5 draft falls among the draft's lists, and shows the Rule 5 draft,
// the deadline and the signing period anew.
OPTION_REPORT put_league_date_value(const SETTINGS_CONTEXT& context, int32_t kind, const OPTION_VALUE& value);
// The "Attention!" box's text of that warning.
constexpr const char* RULE_5_DRAFT_AMONG_DRAFT_LISTS =
    "The rule 5 draft is between the amateur draft pool reveal date and the amateur draft. Draft lists for the "
    "rule 5 draft will interfere with the amateur draft lists.";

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
