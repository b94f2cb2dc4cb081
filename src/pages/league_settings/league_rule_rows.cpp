// The rules rows' getter and operations over set_league_rule, and the count
// lists.

#include "pages/league_settings/league_rule_rows.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "model/database/database.h"
#include "model/database/database_lookups.h"

#include "model/league/league.h"
#include "model/league/league_rules.h"
#include "model/league/league_setup_commands.h"
#include "model/world/world.h"
#include "model/world/world_settings.h"
#include "platform/message_boxes.h"
#include "ui/wm/screen_areas.h"

// Turns one settings row's value into a change of the league and back. The getters read the league
// in the context. The setters check typed text where there is any, hand the value to a model
// function with the running-game flag, and turn its outcome into an OPTION_REPORT. The row's
// integer names the rule or the date and is cast on the way. Date rows also take their offered
// years from here, using the same stored date the getter shows. The remaining functions build
// count lists and wrapped notes for the tabs.
OPTION_VALUE get_league_rule_value(const SETTINGS_CONTEXT& context, int32_t rule)
{
    return settings_number(context.league ? league_rule(*context.league, LEAGUE_RULE(rule)) : 0);
}

OPTION_REPORT put_league_rule_value(const SETTINGS_CONTEXT& context, int32_t rule, const OPTION_VALUE& value)
{
    // Stays null unless the model fills in a reason, and the report carries it as it stands.
    const char* why = nullptr;
    const bool done = set_league_rule(context.database, context.league, LEAGUE_RULE(rule), value.number,
                                      settings_running_game(context), &why);
    return settings_report(done, why);
}

namespace {

// The leading digits of a typed number, after blanks and one sign.
bool starts_with_number(const char* text)
{
    // Blanks are skipped only before the sign, so " -5" passes and "- 5" does not.
    while (*text == ' ')
        ++text;
    if (*text == '-' || *text == '+')
        ++text;
    // Only the first digit is looked at, so "12abc" passes too. The cast matters because isdigit
    // is undefined for a negative char.
    return std::isdigit(static_cast<unsigned char>(*text)) != 0;
}

}  // namespace

OPTION_REPORT put_league_rule_number(const SETTINGS_CONTEXT& context, int32_t rule, const OPTION_VALUE& value)
{
    // A field being emptied to type a new number anew is not yet a value.
    if (value.text && value.text[0] == '\0')
        return settings_report(true, nullptr);
    // A null text skips both text checks and goes straight to the value's number.
    if (value.text && !starts_with_number(value.text))
        return settings_report(false, "Type a whole number; nothing was changed.");
    const char* why = nullptr;
    const bool done = set_league_rule_clamped(context.database, context.league, LEAGUE_RULE(rule),
                                              option_value_number(value), settings_running_game(context), &why);
    return settings_report(done, why);
}

OPTION_REPORT put_league_historical_year(const SETTINGS_CONTEXT& context, int32_t rule, const OPTION_VALUE& value)
{
    // No reason is asked for. Typing 1925 passes through 1, 19 and 192, each refused, before the
    // full year is stored.
    if (set_league_rule(context.database, context.league, LEAGUE_RULE(rule), option_value_number(value),
                        settings_running_game(context)))
        return settings_report(true, nullptr);
    // The empty message is what keeps the refusal silent.
    return {OPTION_RESULT::REFUSED, {}};
}

OPTION_VALUE get_league_historical_import_path(const SETTINGS_CONTEXT& context, int32_t)
{
    return settings_text(context.league ? &context.league->historical_import_path : nullptr);
}

OPTION_REPORT put_league_historical_import_path(const SETTINGS_CONTEXT& context, int32_t,
                                                const OPTION_VALUE& value)
{
    const char* why = nullptr;
    const bool done = set_league_historical_import_path(context.league, value.text, &why);
    return settings_report(done, why);
}

void add_count_choices(SETTINGS_CHOICES* out, int32_t first, int32_t last, const char* unit)
{
    // Both ends are included and the items are appended: 3 to 5 with " Days" gives "3 Days", "4
    // Days" and "5 Days", valued 3, 4 and 5.
    for (int32_t n = first; n <= last; ++n)
        out->push_back(SETTINGS_CHOICE{std::to_string(n) + unit, n, false});
}

bool is_money_text(const char* text)
{
    // Serves twice: as the result, so "$" alone fails, and as the gate for a minus, which passes
    // only before the first digit. "-$500" and "$-500" pass, "5-0" does not.
    bool digits = false;
    for (const char* c = text; *c; ++c) {
        // Where char is signed, the pound sign's byte would be negative and never equal 0xA3.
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
    // One buffer serves every money row, so the next call replaces the text an earlier result
    // points to.
    text = DATABASE::format_money(context.database, context.league ? league_rule(*context.league, LEAGUE_RULE(rule)) : 0);
    return OPTION_VALUE{0, text.c_str()};
}

OPTION_REPORT put_league_rule_money(const SETTINGS_CONTEXT& context, int32_t rule, const OPTION_VALUE& value)
{
    // A null text is treated as empty, and having no digit it is refused. Unlike a plain number
    // row, an emptied money field therefore gets the message.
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
        // Without a further blank, space is npos and substr takes all that is left.
        const std::string word = rest.substr(0, space);
        rest = space == std::string::npos ? "" : rest.substr(space + 1);
        // The 1 counts the joining blank: "abc" and "defg" share a row at width 8 but not at 7. A
        // word longer than the width gets a row of its own, uncut.
        if (!line.empty() && line.size() + 1 + word.size() > width) {
            grid->add_row({option_label_cell(line.c_str())});
            line.clear();
        }
        line += (line.empty() ? "" : " ") + word;
    }
    // The loop adds a row only when the next word does not fit, so the last one is still pending
    // here. An empty or null text adds none.
    if (!line.empty())
        grid->add_row({option_label_cell(line.c_str())});
}

OPTION_VALUE get_league_date_value(const SETTINGS_CONTEXT& context, int32_t kind)
{
    OPTION_VALUE value;
    // Without a league the date stays as OPTION_VALUE builds it, as it does for a kind the switch
    // does not list.
    if (!context.league)
        return value;
    const LEAGUE& league = *context.league;
    switch (LEAGUE_DATE(kind)) {
    case LEAGUE_DATE::ROSTER_EXPANSION: value.date = league.roster_expand_date; break;
    case LEAGUE_DATE::RULE_5_DRAFT: value.date = league.rule_5_draft_date; break;
    case LEAGUE_DATE::TRADING_DEADLINE: value.date = league.trade_deadline_date; break;
    case LEAGUE_DATE::AMATEUR_DRAFT: value.date = league.draft_date; break;
    case LEAGUE_DATE::INTERNATIONAL_FA_REVEAL: value.date = league.intl_fa_reveal_date; break;
    case LEAGUE_DATE::SEASON_START: value.date = league.preferred_start_date; break;
    case LEAGUE_DATE::ALL_STAR_GAME: value.date = league.allstar_date; break;
    }
    return value;
}

void league_date_years(const SETTINGS_CONTEXT& context, int32_t kind, int16_t* first, int16_t* last)
{
    const WORLD* world = context.database ? context.database->world : nullptr;
    const bool about_today = LEAGUE_DATE(kind) == LEAGUE_DATE::RULE_5_DRAFT ||
                             LEAGUE_DATE(kind) == LEAGUE_DATE::INTERNATIONAL_FA_REVEAL;
    // Worked out in 32 bits and clamped at the end, so narrowing to int16_t cannot wrap; a from of
    // -1, when today's year is 0, comes out as 0.
    int32_t from = 0;
    int32_t to = 0;
    if (!settings_running_game(context)) {
        from = world ? world->settings.starting_year : 0;
        to = LEAGUE_DATE(kind) == LEAGUE_DATE::RULE_5_DRAFT ? from : from + 1;
    } else if (about_today) {
        const int32_t today = world ? world->current_date.year : 0;
        from = today - 1;
        to = today + 1;
    } else {
        // For season 2021 this offers 2021 and 2022; a stored date in 2024 stretches it to 2021
        // through 2024.
        from = context.league ? context.league->season_year : 0;
        to = from + 1;
    }
    // A stored date outside them stays shown as it is; without a year to
    // start from (no game date yet) it is the one year shown.
    if (const CALENDAR_DATE stored = get_league_date_value(context, kind).date; stored.is_set()) {
        // Otherwise a start of 0 and a stored 2021 would offer every year from 0 on.
        if (from < 1)
            from = to = stored.year;
        from = std::min<int32_t>(from, stored.year);
        to = std::max<int32_t>(to, stored.year);
    }
    *first = int16_t(std::clamp(from, 0, 32767));
    *last = int16_t(std::clamp(to, 0, 32767));
}

OPTION_REPORT put_league_date_value(const SETTINGS_CONTEXT& context, int32_t kind, const OPTION_VALUE& value)
{
    const bool running = settings_running_game(context);
    const LEAGUE_DATE which = LEAGUE_DATE(kind);
    const LEAGUE_DATE_RESULT result = set_league_date(context.database, context.league, which, value.date, running);
    if (result == LEAGUE_DATE_UNSET)
        return settings_report(false, "Choose a day, a month and a year; nothing was changed.");
    if (result == LEAGUE_DATE_LEAGUE_DELETED)
        return settings_report(false, "That league is no longer there.");
    OPTION_REPORT report = settings_report(true, nullptr);
    // Still a success, but the stored date is not the one chosen, so the rows are built again.
    if (result == LEAGUE_DATE_MOVED_TO_MARCH) {
        msgbox("Information", "The draft is only possible in March or later!");
        report.result = OPTION_RESULT::REBUILD;
    }
    if (!running)
        return report;
    if (which == LEAGUE_DATE::AMATEUR_DRAFT) {
        // The box only informs: the date is already stored by now.
        if (rule_5_draft_meets_draft_lists(context.database, *context.league))
            msgbox("Attention!", RULE_5_DRAFT_AMONG_DRAFT_LISTS);
        mark_all_pages_for_update();
    }
    if (which == LEAGUE_DATE::RULE_5_DRAFT || which == LEAGUE_DATE::TRADING_DEADLINE ||
        which == LEAGUE_DATE::INTERNATIONAL_FA_REVEAL)
        report.result = OPTION_RESULT::REBUILD;
    return report;
}
