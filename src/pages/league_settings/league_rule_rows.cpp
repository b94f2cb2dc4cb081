// The rules rows' getter and operations over set_league_rule, and the count
// lists.

#include "pages/league_settings/league_rule_rows.h"

#include <string>

#include "model/league/league_rules.h"

OPTION_VALUE get_league_rule_value(const SETTINGS_CONTEXT& context, int32_t rule)
{
    return settings_number(context.league ? league_rule(*context.league, LEAGUE_RULE(rule)) : 0);
}

OPTION_REPORT put_league_rule_value(const SETTINGS_CONTEXT& context, int32_t rule, const OPTION_VALUE& value)
{
    const char* why = nullptr;
    const bool done = set_league_rule(context.database, context.league, LEAGUE_RULE(rule), value.number,
                                      settings_running_game(context), &why);
    return settings_report(done, why);
}

OPTION_REPORT put_league_rule_number(const SETTINGS_CONTEXT& context, int32_t rule, const OPTION_VALUE& value)
{
    // A field being emptied to type a new number anew is not yet a value.
    if (value.text && value.text[0] == '\0')
        return settings_report(true, nullptr);
    const char* why = nullptr;
    const bool done = set_league_rule_clamped(context.database, context.league, LEAGUE_RULE(rule),
                                              option_value_number(value), settings_running_game(context), &why);
    return settings_report(done, why);
}

void add_count_choices(SETTINGS_CHOICES* out, int32_t first, int32_t last, const char* unit)
{
    for (int32_t n = first; n <= last; ++n)
        out->push_back(SETTINGS_CHOICE{std::to_string(n) + unit, n, false});
}
