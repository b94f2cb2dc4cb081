// The rules rows' getter and operations over set_league_rule, and the count
// lists.

#include "pages/league_settings/league_rule_rows.h"

#include <cctype>
#include <string>

#include "model/database/database.h"
#include "model/database/database_lookups.h"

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

namespace {

// The leading digits of a typed number, after blanks and one sign.
bool starts_with_number(const char* text)
{
    while (*text == ' ')
        ++text;
    if (*text == '-' || *text == '+')
        ++text;
    return std::isdigit(static_cast<unsigned char>(*text)) != 0;
}

}  // namespace

OPTION_REPORT put_league_rule_number(const SETTINGS_CONTEXT& context, int32_t rule, const OPTION_VALUE& value)
{
    // A field being emptied to type a new number anew is not yet a value.
    if (value.text && value.text[0] == '\0')
        return settings_report(true, nullptr);
    if (value.text && !starts_with_number(value.text))
        return settings_report(false, "Type a whole number; nothing was changed.");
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

bool is_money_text(const char* text)
{
    bool digits = false;
    for (const char* c = text; *c; ++c) {
        const auto byte = static_cast<unsigned char>(*c);
        if (std::isdigit(byte))
            digits = true;
        else if (!(byte == '$' || byte == 0xA3 || byte == ',' || byte == '.' || byte == ' ' ||
                   (byte == '-' && !digits)))
            return false;
    }
    return digits;
}

OPTION_VALUE get_league_rule_money(const SETTINGS_CONTEXT& context, int32_t rule)
{
    // Held until the cell has copied it.
    static std::string text;
    text = DATABASE::format_money(context.database, context.league ? league_rule(*context.league, LEAGUE_RULE(rule)) : 0);
    return OPTION_VALUE{0, text.c_str()};
}

OPTION_REPORT put_league_rule_money(const SETTINGS_CONTEXT& context, int32_t rule, const OPTION_VALUE& value)
{
    const char* text = value.text ? value.text : "";
    if (!is_money_text(text))
        return settings_report(false, "Type an amount such as $1,250,000; nothing was changed.");
    const char* why = nullptr;
    const bool done = set_league_rule_clamped(context.database, context.league, LEAGUE_RULE(rule),
                                              parse_money_text(text, context.database), settings_running_game(context),
                                              &why);
    return settings_report(done, why);
}

void add_note_rows(SETTINGS_GRID* grid, const char* text, size_t width)
{
    std::string line;
    std::string rest = text ? text : "";
    while (!rest.empty()) {
        const size_t space = rest.find(' ');
        const std::string word = rest.substr(0, space);
        rest = space == std::string::npos ? "" : rest.substr(space + 1);
        if (!line.empty() && line.size() + 1 + word.size() > width) {
            grid->add_row({option_label_cell(line.c_str())});
            line.clear();
        }
        line += (line.empty() ? "" : " ") + word;
    }
    if (!line.empty())
        grid->add_row({option_label_cell(line.c_str())});
}
