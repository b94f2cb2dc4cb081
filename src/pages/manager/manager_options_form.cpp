/*
 * Builds the manager options form and two constant tables of option rows, one for the profile and
 * one for team control and news. A row points at functions that take the form: get reads a value,
 * set writes one and returns a report, choices fills a list, and shown and enabled are conditions
 * on the row. Settings live in the manager record that form.manager points to, so setters change
 * that record although they receive a const form. Names, dates and labels are strings worked out
 * once by make_manager_options_form, so they keep their old text until a new form is made.
 */
#include "pages/manager/manager_options_form.h"

#include <iterator>

#include "model/database/database.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/staff/manager_actions.h"
#include "model/staff/manager_options.h"
#include "model/team/team.h"
#include "model/transactions/team_transactions.h"
#include "model/world/geography.h"
#include "model/world/world.h"
#include "pages/manager/manager_home_page.h"
#include "platform/calendar_date.h"

namespace {

using FORM = MANAGER_OPTIONS_FORM;
using ROW = MANAGER_OPTIONS_ROW;

constexpr int32_t DATE_STYLE_LONG = 18;

// The position of an entry is the value stored in news_subscription, so reordering the texts would
// change the meaning of saved settings. Position 0 must stay the "no news" entry, because
// takes_news tests for 0.
const char* const NEWS_LEVELS[] = {
    "No news, only personal messages",    "News from your team only", "News from your entire organization",
    "News from your league",              "News from your league & organization",
    "News from the entire world",
};

// ---- Reading.

OPTION_VALUE text_of(const FORM& form, int32_t option)
{
    // The order here must match SHOWN_TEXT, since the enum value is used directly as the index:
    // TEXT_BIRTH is 2 and picks form.birth. A new text needs an entry at the same place in both.
    const std::string* texts[] = {&form.first_name, &form.last_name, &form.birth,
                                  &form.nationality, &form.team_name, &form.general_manager_of};
    // An option outside the table gives empty text instead of reading past the array. With six
    // entries, 5 gives general_manager_of and 6 gives "". The leading 0 is the number part, which
    // text rows leave unused.
    return {0, option >= 0 && option < int32_t(std::size(texts)) ? texts[option]->c_str() : ""};
}
// Indexes into the texts array of text_of; the profile and "GM of" label rows carry them as their
// option.
enum SHOWN_TEXT : int32_t { TEXT_FIRST_NAME, TEXT_LAST_NAME, TEXT_BIRTH, TEXT_NATIONALITY, TEXT_TEAM, TEXT_GM_OF };

// Serves the check rows whose option is a MANAGER_SWITCH value, so one getter covers them all. A
// form without a manager reads as unchecked.
OPTION_VALUE switch_of(const FORM& form, int32_t option)
{
    return {form.manager && get_manager_switch(*form.manager, MANAGER_SWITCH(option)) ? 1 : 0};
}

// The option is ignored because the row stands for a single field. Its row names no setter, so
// this value is only read through the table.
OPTION_VALUE password_login_of(const FORM& form, int32_t)
{
    return {form.manager && form.manager->use_password ? 1 : 0};
}

// Asks the same has_commissioner_rights that make_manager_options_form uses to work out unlocked.
// The form keeps that earlier answer, while this getter reads the current one, so the two can
// differ until the form is made again.
OPTION_VALUE rights_of(const FORM& form, int32_t)
{
    return {form.manager && form.manager->has_commissioner_rights() ? 1 : 0};
}

OPTION_VALUE gm_only_of(const FORM& form, int32_t)
{
    return {form.manager && form.manager->gm_only ? 1 : 0};
}

// The value comes from shown_time_zone, not from a field of the record, and has to be one that
// time_zone_choices offers for the list to find its entry.
OPTION_VALUE time_zone_of(const FORM& form, int32_t)
{
    return {form.manager ? shown_time_zone(*form.manager) : 0};
}

// The option selects which contact text is read, and the number part stays 0. Without a manager
// the text is empty.
OPTION_VALUE contact_of(const FORM& form, int32_t option)
{
    return {0, form.manager ? get_manager_contact(*form.manager, MANAGER_CONTACT(option)) : ""};
}

OPTION_VALUE injury_limit_of(const FORM& form, int32_t)
{
    return {form.manager ? form.manager->injury_threshold : 0};
}

OPTION_VALUE dtd_limit_of(const FORM& form, int32_t)
{
    return {form.manager ? form.manager->dtd_threshold : 0};
}

// A control row's option: the decision kind, the vacation set above 100.
constexpr int32_t VACATION = 100;
// Splits the option back into its two parts. An option of 103 gives kind 3 (103 % 100) from the
// vacation set, while plain 3 gives the same kind from the normal set. This works only while the
// decision kinds stay below 100. The result 1 means the decision is handed over, 0 that the
// manager keeps it, matching the values in the choice lists.
OPTION_VALUE control_of(const FORM& form, int32_t option)
{
    return {form.manager && get_team_control(*form.manager, option % VACATION, option >= VACATION) ? 1 : 0};
}

OPTION_VALUE news_level_of(const FORM& form, int32_t)
{
    return {form.manager ? form.manager->news_subscription : 0};
}

// The range test comes before the array access, and && stops at the first failure, so neither a
// missing manager nor an option outside 0 to HUMAN_MANAGER_NEWS_KINDS - 1 reaches news_kinds.
OPTION_VALUE news_kind_of(const FORM& form, int32_t option)
{
    return {form.manager && option >= 0 && option < HUMAN_MANAGER_NEWS_KINDS && form.manager->news_kinds[option] ? 1
                                                                                                               : 0};
}

// Kept apart from the news_kinds array, and its row has no enabled condition, so it does not
// depend on the subscription level as the news kind rows do.
OPTION_VALUE shortlist_news_of(const FORM& form, int32_t)
{
    return {form.manager && form.manager->shortlist_news ? 1 : 0};
}

// ---- Setting.

OPTION_REPORT set_switch(const FORM& form, int32_t option, const OPTION_VALUE& value)
{
    // With no manager, && skips the call and the report is made from false. The same pattern
    // guards the setters below, so a refused value and a missing manager give the same report.
    return option_report(form.manager && set_manager_switch(*form.manager, MANAGER_SWITCH(option), value.number != 0));
}

OPTION_REPORT set_gm_only(const FORM& form, int32_t, const OPTION_VALUE& value)
{
    // set_act_as_gm_only yields no result that is used here, so the missing manager is handled
    // first and the change is then reported as done.
    if (!form.manager)
        return option_report(false);
    set_act_as_gm_only(*form.manager, value.number != 0);
    return option_report(true);
}

OPTION_REPORT set_zone(const FORM& form, int32_t, const OPTION_VALUE& value)
{
    // The number must be a value from the time zone list, and set_time_zone decides whether it is
    // accepted. The text goes along with the report to explain a refusal.
    return option_report(form.manager && set_time_zone(*form.manager, value.number), "Not a time zone of the list.");
}

OPTION_REPORT set_contact(const FORM& form, int32_t option, const OPTION_VALUE& value)
{
    // The limit is applied by set_manager_contact, whose answer decides the report. The contact
    // rows also carry a maximum_length of 100, 50 or 255, so a changed limit has to be kept in
    // step with both places.
    return option_report(form.manager && set_manager_contact(*form.manager, MANAGER_CONTACT(option), value.text),
                         "The text is too long.");
}

OPTION_REPORT set_injury_limit(const FORM& form, int32_t, const OPTION_VALUE& value)
{
    return option_report(form.manager && set_injury_days_limit(*form.manager, value.number));
}

OPTION_REPORT set_dtd_limit(const FORM& form, int32_t, const OPTION_VALUE& value)
{
    return option_report(form.manager && set_dtd_drop_limit(*form.manager, value.number));
}

// Takes the option apart exactly as control_of does, so that a row writes the same setting it
// reads. For 103 it sets kind 3 in the vacation set and leaves the normal set alone. Any number
// other than 0 counts as handing the decision over.
OPTION_REPORT set_control(const FORM& form, int32_t option, const OPTION_VALUE& value)
{
    return option_report(form.manager && set_team_control(*form.manager, option % VACATION, value.number != 0,
                                                          option >= VACATION));
}

OPTION_REPORT set_news_level_row(const FORM& form, int32_t, const OPTION_VALUE& value)
{
    return option_report(form.manager && set_news_level(*form.manager, value.number));
}

// The option is the index of the news kind, 0 to 8 in the control table, and the value is its new
// state.
OPTION_REPORT set_news_kind_row(const FORM& form, int32_t option, const OPTION_VALUE& value)
{
    return option_report(form.manager && set_news_kind(*form.manager, option, value.number != 0));
}

OPTION_REPORT set_shortlist_news_row(const FORM& form, int32_t, const OPTION_VALUE& value)
{
    // Same shape as set_gm_only: the result of the setter is not used, so only a missing manager
    // reports false.
    if (!form.manager)
        return option_report(false);
    set_shortlist_news(*form.manager, value.number != 0);
    return option_report(true);
}

// ---- Lists.

void copy_choices(std::span<const MANAGER_CHOICE> from, OPTION_CHOICES* out)
{
    // Entries are appended in their given order and nothing already in the list is removed, so the
    // caller has to pass an empty list to get just these choices.
    for (const MANAGER_CHOICE& choice : from)
        out->push_back({choice.text, choice.value});
}
void time_zones(const FORM&, OPTION_CHOICES* out)
{
    copy_choices(time_zone_choices(), out);
}
void injury_limits(const FORM&, OPTION_CHOICES* out)
{
    copy_choices(injury_limit_choices(), out);
}
void dtd_limits(const FORM&, OPTION_CHOICES* out)
{
    copy_choices(dtd_drop_choices(), out);
}
// The values must stay 0 for the manager himself and 1 for the computer, because control_of
// returns them and set_control reads anything but 0 as computer control. Both names were prepared
// when the form was made.
void control_choices(const FORM& form, OPTION_CHOICES* out)
{
    out->push_back({form.own_name, 0});
    out->push_back({form.computer, 1});
}
// Uses the same 0 and 1 as control_choices; only the name of the second entry differs, since farm
// decisions go to the minor league managers.
void minor_control_choices(const FORM& form, OPTION_CHOICES* out)
{
    out->push_back({form.own_name, 0});
    out->push_back({"Minor League Managers", 1});
}
// Here 0 means that no separate vacation handover is set. The computer entry uses
// vacation_computer, which may name the coach even where the normal rows say "Manager".
void vacation_choices(const FORM& form, OPTION_CHOICES* out)
{
    out->push_back({"Use Current Settings", 0});
    out->push_back({form.vacation_computer, 1});
}
void minor_vacation_choices(const FORM&, OPTION_CHOICES* out)
{
    out->push_back({"Use Current Settings", 0});
    out->push_back({"Minor League Managers", 1});
}
// The loop index serves as both the text position and the stored value, giving 0 to 5 for the six
// texts, so news_level_of selects the right entry without a conversion.
void news_levels(const FORM&, OPTION_CHOICES* out)
{
    for (int32_t level = 0; level < int32_t(std::size(NEWS_LEVELS)); ++level)
        out->push_back({NEWS_LEVELS[level], level});
}

// ---- When rows show and may change.

bool unlocked(const FORM& form)
{
    return form.unlocked;
}
// Opens the injury limit row only while injury notices are on. The check row above it is marked
// rebuild, since changing it can change the state of this row.
bool exit_on_injury(const FORM& form)
{
    return form.manager && form.manager->notify_injuries;
}
// The same dependency for the performance drop row, which follows the day-to-day injury notice
// instead.
bool exit_on_dtd(const FORM& form)
{
    return form.manager && form.manager->notify_dtd_injuries;
}
// Also true for a manager without a team, because organization is filled in only for a team that
// has a parent. An unemployed manager therefore gets the own club rows.
bool of_own_club(const FORM& form)
{
    return !form.organization;
}
// The exact opposite of of_own_club. A control row and its "GM of" row share a label, so these two
// conditions make sure that just one of the pair is shown.
bool of_affiliate(const FORM& form)
{
    return form.organization != nullptr;
}
// The farm's signings and promotions follow roster moves left to the
// computer and are not offered then.
bool minor_rows_free(const FORM& form)
{
    return form.manager && !form.manager->computer_control[AI_KIND_ROSTER_MOVES];
}
// Looks at the vacation set, not the normal one. Roster moves handed over for vacations close the
// vacation rows for signings and promotions and leave the normal rows as they are.
bool minor_vacation_rows_free(const FORM& form)
{
    return form.manager && !form.manager->vacation_computer_control[AI_KIND_ROSTER_MOVES];
}
// Level 0 is "No news, only personal messages", so the news kind checks have nothing to select
// from and are disabled. Their stored values are not cleared here.
bool takes_news(const FORM& form)
{
    return form.manager && form.manager->news_subscription != 0;
}

constexpr OPTION_MAY HIS = OPTION_MAY::ANYONE;  // his own record

// clang-format off
constexpr ROW PROFILE_ROWS[] = {
    {.label = "First Name", .kind = OPTION_KIND::LABEL, .option = TEXT_FIRST_NAME, .get = text_of, .section = "Profile"},
    {.label = "Last Name", .kind = OPTION_KIND::LABEL, .option = TEXT_LAST_NAME, .get = text_of},
    {.label = "Date of Birth", .kind = OPTION_KIND::LABEL, .option = TEXT_BIRTH, .get = text_of},
    {.label = "Nationality", .kind = OPTION_KIND::LABEL, .option = TEXT_NATIONALITY, .get = text_of},
    {.label = "Current Team", .kind = OPTION_KIND::LABEL, .option = TEXT_TEAM, .get = text_of},
    // The password and commissioner boxes answer through the page's prompts.
    {.code = MANAGER_HOME_CODE_PASSWORD_LOGIN, .label = "Use password for login", .kind = OPTION_KIND::CHECK,
     .get = password_login_of, .may = HIS},
    {.code = MANAGER_HOME_CODE_COMMISSIONER_MODE, .label = "Commissioner Mode", .kind = OPTION_KIND::CHECK,
     .get = rights_of, .may = HIS, .enabled = unlocked},
    {.code = MANAGER_OPTIONS_CODE_ACT_AS_GM_ONLY, .label = "Act as GM only", .kind = OPTION_KIND::CHECK,
     .get = gm_only_of, .set = set_gm_only, .may = HIS, .enabled = unlocked, .rebuild = true},
    {.code = MANAGER_OPTIONS_CODE_CANNOT_BE_FIRED, .label = "Cannot be fired", .kind = OPTION_KIND::CHECK,
     .option = MANAGER_SWITCH_CANNOT_BE_FIRED, .get = switch_of, .set = set_switch, .may = HIS, .enabled = unlocked},
    {.code = MANAGER_OPTIONS_CODE_TIME_ZONE, .label = "Default Time Zone", .kind = OPTION_KIND::LIST,
     .get = time_zone_of, .set = set_zone, .may = HIS, .choices = time_zones, .rebuild = true},
    {.code = MANAGER_OPTIONS_CODE_EMAIL, .label = "E-mail Address", .kind = OPTION_KIND::TEXT,
     .option = MANAGER_CONTACT_EMAIL, .get = contact_of, .set = set_contact, .may = HIS, .maximum_length = 100},
    {.code = MANAGER_OPTIONS_CODE_FORUM_NAME, .label = "Forum User Name", .kind = OPTION_KIND::TEXT,
     .option = MANAGER_CONTACT_FORUM_NAME, .get = contact_of, .set = set_contact, .may = HIS, .maximum_length = 50},
    {.code = MANAGER_OPTIONS_CODE_MORE_CONTACT_INFO, .label = "More Contact Info", .kind = OPTION_KIND::TEXT,
     .option = MANAGER_CONTACT_MORE_INFO, .get = contact_of, .set = set_contact, .may = HIS, .maximum_length = 255},
    {.code = MANAGER_OPTIONS_CODE_PROFILE_NOTES, .label = "Profile Notes", .kind = OPTION_KIND::TEXT,
     .option = MANAGER_CONTACT_PROFILE_NOTES, .get = contact_of, .set = set_contact, .may = HIS,
     .maximum_length = 255},
    {.code = MANAGER_OPTIONS_CODE_EXIT_ON_INJURY, .label = "When a player is injured:", .kind = OPTION_KIND::CHECK,
     .option = MANAGER_SWITCH_EXIT_ON_INJURY, .get = switch_of, .set = set_switch, .may = HIS, .shown = unlocked,
     .section = "Exit Auto-Play...", .rebuild = true},
    {.code = MANAGER_OPTIONS_CODE_INJURY_LIMIT, .label = "Injury limit", .kind = OPTION_KIND::LIST,
     .get = injury_limit_of, .set = set_injury_limit, .may = HIS, .choices = injury_limits, .shown = unlocked,
     .enabled = exit_on_injury},
    {.code = MANAGER_OPTIONS_CODE_EXIT_ON_DTD, .label = "When a player suffers a DTD injury:",
     .kind = OPTION_KIND::CHECK, .option = MANAGER_SWITCH_EXIT_ON_DTD, .get = switch_of, .set = set_switch,
     .may = HIS, .shown = unlocked, .rebuild = true},
    {.code = MANAGER_OPTIONS_CODE_DTD_LIMIT, .label = "Performance drop", .kind = OPTION_KIND::LIST,
     .get = dtd_limit_of, .set = set_dtd_limit, .may = HIS, .choices = dtd_limits, .shown = unlocked,
     .enabled = exit_on_dtd},
    {.code = MANAGER_OPTIONS_CODE_EXIT_ON_MINOR_INJURIES, .label = "Notify injuries on minor league teams as well",
     .kind = OPTION_KIND::CHECK, .option = MANAGER_SWITCH_EXIT_ON_MINOR_INJURIES, .get = switch_of,
     .set = set_switch, .may = HIS, .shown = unlocked},
    {.code = MANAGER_OPTIONS_CODE_EXIT_ON_DL_ELIGIBLE, .label = "When a player is eligible to come off the DL",
     .kind = OPTION_KIND::CHECK, .option = MANAGER_SWITCH_EXIT_ON_DL_ELIGIBLE, .get = switch_of, .set = set_switch,
     .may = HIS, .shown = unlocked},
    {.code = MANAGER_OPTIONS_CODE_EXIT_ON_MESSAGE, .label = "When you receive a personal message",
     .kind = OPTION_KIND::CHECK, .option = MANAGER_SWITCH_EXIT_ON_MESSAGE, .get = switch_of, .set = set_switch,
     .may = HIS, .shown = unlocked},
    {.code = MANAGER_OPTIONS_CODE_EXIT_ON_TRADE_PROPOSAL, .label = "When you receive a trade proposal",
     .kind = OPTION_KIND::CHECK, .option = MANAGER_SWITCH_EXIT_ON_TRADE_PROPOSAL, .get = switch_of,
     .set = set_switch, .may = HIS, .shown = unlocked},
};

// Team control: (o) rows read "GM of" the organisation for an affiliate,
// whose farm rows are left out.
#define CONTROL_ROW(code_, label_, kind_, choices_, shown_, enabled_, rebuild_)                                      \
    {.code = code_, .label = label_, .kind = OPTION_KIND::LIST, .option = kind_, .get = control_of,                  \
     .set = set_control, .may = HIS, .choices = choices_, .shown = shown_, .enabled = enabled_, .rebuild = rebuild_}
// Has no code and no setter, so the row only displays text. The label should be the same as that
// of the control row it replaces, since it takes that row's place for an affiliate.
#define GM_OF_ROW(label_) {.label = label_, .kind = OPTION_KIND::LABEL, .option = TEXT_GM_OF, .get = text_of,      \
                           .shown = of_affiliate}

// Table order is display order, and a section title sits only on the first row of its group. Those
// rows are written out because CONTROL_ROW has no section parameter. The two lineup rows have no
// shown condition, so an affiliate's manager keeps them. Each news kind row adds the same number
// to its code and its option; for example, code FIRST + 4 must go with option 4, or the check
// would change another kind.
constexpr ROW CONTROL_ROWS[] = {
    {.code = MANAGER_OPTIONS_CODE_CONTROL_LINEUPS, .label = "Setting Lineups/Depth/Pitching Staff",
     .kind = OPTION_KIND::LIST, .option = AI_KIND_LINEUPS, .get = control_of, .set = set_control, .may = HIS,
     .choices = control_choices, .section = "Team Control Settings", .rebuild = true},
    CONTROL_ROW(MANAGER_OPTIONS_CODE_CONTROL_ROSTER_MOVES, "Roster Moves (Demotions, Promotions etc)",
                AI_KIND_ROSTER_MOVES, control_choices, of_own_club, nullptr, true),
    GM_OF_ROW("Roster Moves (Demotions, Promotions etc)"),
    CONTROL_ROW(MANAGER_OPTIONS_CODE_CONTROL_TRANSACTIONS, "Transactions (Signing, Releasing Players etc)",
                AI_KIND_TRANSACTIONS, control_choices, of_own_club, nullptr, true),
    GM_OF_ROW("Transactions (Signing, Releasing Players etc)"),
    CONTROL_ROW(MANAGER_OPTIONS_CODE_CONTROL_MINOR_SIGNINGS, "Minor League Signings/Releases", AI_KIND_MINOR_SIGNINGS,
                minor_control_choices, of_own_club, minor_rows_free, true),
    CONTROL_ROW(MANAGER_OPTIONS_CODE_CONTROL_MINOR_PROMOTIONS, "Minor League Promotions/Demotions",
                AI_KIND_MINOR_PROMOTIONS, minor_control_choices, of_own_club, minor_rows_free, true),
    CONTROL_ROW(MANAGER_OPTIONS_CODE_CONTROL_MINOR_LINEUPS, "Minor League Lineups/Depth/Pitching",
                AI_KIND_MINOR_LINEUPS, minor_control_choices, of_own_club, nullptr, true),
    CONTROL_ROW(MANAGER_OPTIONS_CODE_CONTROL_TRADES, "Initiate and react to trades", AI_KIND_TRADES, control_choices,
                of_own_club, nullptr, true),
    GM_OF_ROW("Initiate and react to trades"),
    {.code = MANAGER_OPTIONS_CODE_VACATION_LINEUPS, .label = "Setting Lineups/Depth/Pitching Staff",
     .kind = OPTION_KIND::LIST, .option = VACATION + AI_KIND_LINEUPS, .get = control_of, .set = set_control,
     .may = HIS, .choices = vacation_choices, .section = "Settings if on Vacation"},
    CONTROL_ROW(MANAGER_OPTIONS_CODE_VACATION_ROSTER_MOVES, "Roster moves (Demotions, Promotions etc)",
                VACATION + AI_KIND_ROSTER_MOVES, vacation_choices, of_own_club, nullptr, false),
    GM_OF_ROW("Roster moves (Demotions, Promotions etc)"),
    CONTROL_ROW(MANAGER_OPTIONS_CODE_VACATION_TRANSACTIONS, "Transactions (Signing, Releasing Players)",
                VACATION + AI_KIND_TRANSACTIONS, vacation_choices, of_own_club, nullptr, false),
    GM_OF_ROW("Transactions (Signing, Releasing Players)"),
    CONTROL_ROW(MANAGER_OPTIONS_CODE_VACATION_MINOR_SIGNINGS, "Minor League Signings/Releases",
                VACATION + AI_KIND_MINOR_SIGNINGS, minor_vacation_choices, of_own_club, minor_vacation_rows_free,
                false),
    CONTROL_ROW(MANAGER_OPTIONS_CODE_VACATION_MINOR_PROMOTIONS, "Minor League Promotions/Demotions",
                VACATION + AI_KIND_MINOR_PROMOTIONS, minor_vacation_choices, of_own_club, minor_vacation_rows_free,
                false),
    CONTROL_ROW(MANAGER_OPTIONS_CODE_VACATION_MINOR_LINEUPS, "Minor League Lineups/Depth/Pitching",
                VACATION + AI_KIND_MINOR_LINEUPS, minor_vacation_choices, of_own_club, nullptr, false),
    CONTROL_ROW(MANAGER_OPTIONS_CODE_VACATION_TRADES, "Initiate and react to trades", VACATION + AI_KIND_TRADES,
                vacation_choices, of_own_club, nullptr, false),
    GM_OF_ROW("Initiate and react to trades"),
    {.code = MANAGER_OPTIONS_CODE_NEWS_LEVEL, .label = "Subscribe to:", .kind = OPTION_KIND::LIST,
     .get = news_level_of, .set = set_news_level_row, .may = HIS, .choices = news_levels,
     .section = "News Subscription Settings", .rebuild = true},
    {.code = MANAGER_OPTIONS_CODE_NEWS_KIND_FIRST + 0, .label = "General league news", .kind = OPTION_KIND::CHECK,
     .option = 0, .get = news_kind_of, .set = set_news_kind_row, .may = HIS, .enabled = takes_news},
    {.code = MANAGER_OPTIONS_CODE_NEWS_KIND_FIRST + 1, .label = "Trades & transactions", .kind = OPTION_KIND::CHECK,
     .option = 1, .get = news_kind_of, .set = set_news_kind_row, .may = HIS, .enabled = takes_news},
    {.code = MANAGER_OPTIONS_CODE_NEWS_KIND_FIRST + 2, .label = "Contract news", .kind = OPTION_KIND::CHECK,
     .option = 2, .get = news_kind_of, .set = set_news_kind_row, .may = HIS, .enabled = takes_news},
    {.code = MANAGER_OPTIONS_CODE_NEWS_KIND_FIRST + 3, .label = "DUZ news stories", .kind = OPTION_KIND::CHECK,
     .option = 3, .get = news_kind_of, .set = set_news_kind_row, .may = HIS, .enabled = takes_news},
    {.code = MANAGER_OPTIONS_CODE_NEWS_KIND_FIRST + 4, .label = "Game performances", .kind = OPTION_KIND::CHECK,
     .option = 4, .get = news_kind_of, .set = set_news_kind_row, .may = HIS, .enabled = takes_news},
    {.code = MANAGER_OPTIONS_CODE_NEWS_KIND_FIRST + 5, .label = "Special accomplishments", .kind = OPTION_KIND::CHECK,
     .option = 5, .get = news_kind_of, .set = set_news_kind_row, .may = HIS, .enabled = takes_news},
    {.code = MANAGER_OPTIONS_CODE_NEWS_KIND_FIRST + 6, .label = "Major awards", .kind = OPTION_KIND::CHECK,
     .option = 6, .get = news_kind_of, .set = set_news_kind_row, .may = HIS, .enabled = takes_news},
    {.code = MANAGER_OPTIONS_CODE_NEWS_KIND_FIRST + 7, .label = "Minor awards", .kind = OPTION_KIND::CHECK,
     .option = 7, .get = news_kind_of, .set = set_news_kind_row, .may = HIS, .enabled = takes_news},
    {.code = MANAGER_OPTIONS_CODE_NEWS_KIND_FIRST + 8, .label = "Injury news", .kind = OPTION_KIND::CHECK,
     .option = 8, .get = news_kind_of, .set = set_news_kind_row, .may = HIS, .enabled = takes_news},
    {.code = MANAGER_OPTIONS_CODE_NEWS_SHORTLISTED, .label = "News involving shortlisted players",
     .kind = OPTION_KIND::CHECK, .get = shortlist_news_of, .set = set_shortlist_news_row, .may = HIS},
};
#undef CONTROL_ROW
#undef GM_OF_ROW
// clang-format on

// The name on a computer entry: the club's manager (coach) where one runs
// it (for the normal rows only while the world uses the complete coaching
// system), else "Manager".
std::string computer_name(const TEAM* team, bool any_coach)
{
    // Either the database or its world may be missing, so each step below tests the pointers it
    // needs and falls back to "Manager (Computer)".
    const DATABASE* database = current_database;
    const WORLD* world = database ? database->world : nullptr;
    // A manager id of 0 means that the club has no coach in charge, so no lookup is made. The
    // lookup may also find nobody, which the next line covers.
    const COACH* coach = team && database && team->manager ? database->get_coach(team->manager) : nullptr;
    // named can be true only when coach is set, which makes the get_short_name call below valid.
    // With any_coach false, a club with a coach still reads "Manager (Computer)" unless
    // complete_coaching is on.
    const bool named = coach && (any_coach || (world && world->settings.complete_coaching));
    return std::string(named ? coach->get_short_name(false).c_str() : "Manager") + " (Computer)";
}

}  // namespace

// Returns a view of the constant table, not a copy. The table lasts for the whole run of the
// program, so the span may be kept, and the same rows serve every form.
std::span<const MANAGER_OPTIONS_ROW> manager_profile_rows()
{
    return PROFILE_ROWS;
}

std::span<const MANAGER_OPTIONS_ROW> manager_control_rows()
{
    return CONTROL_ROWS;
}

// The form borrows pointers to the manager and teams held by the database and does not own them,
// so it must not be used after those objects are gone. It should be made again when the active
// manager or his team changes.
MANAGER_OPTIONS_FORM make_manager_options_form()
{
    MANAGER_OPTIONS_FORM form;
    DATABASE* database = current_database;
    HUMAN_MANAGER* manager = database ? database->active_human_manager : nullptr;
    // With no active manager the form is returned with its default contents, before any step below
    // can use the missing record.
    if (!manager)
        return form;
    form.manager = manager;
    // Both pointers must name the same manager, so change them together.
    form.user.manager = manager;
    const WORLD* world = database->world;
    // Locked only when the world is in online league mode and the manager has no commissioner
    // rights. An offline world, or no world at all, counts as unlocked.
    form.unlocked = !(world && world->settings.online_league_mode) || manager->has_commissioner_rights();
    // Team id 0 stands for no team, so the lookup is skipped and team stays null, which later
    // gives "Unemployed".
    form.team = manager->team_id != 0 ? database->get_team(manager->team_id) : nullptr;
    form.team_id = manager->team_id;
    // A parent id other than 0 marks the team as an affiliate. The organization found here
    // switches the control rows from lists to "GM of" labels, so it has to be set before the
    // general_manager_of text below.
    if (form.team && form.team->parent_team_id != 0)
        form.organization = database->get_team(form.team->parent_team_id);
    form.first_name = manager->get_first_name().c_str();
    form.last_name = manager->get_last_name().c_str();
    // Joins the formatted date and the stored age, so that an age of 45 ends the text with "(Age
    // 45)". The age is taken from the record, not worked out from the date.
    form.birth = std::string(date_formatter.format_date(manager->date_of_birth, DATE_STYLE_LONG)) + " (Age " +
                 std::to_string(manager->age) + ")";
    // The nation is looked up in the world, so nationality stays empty when there is no world or
    // the id finds no nation.
    const NATION* nation = world ? world->get_nation(manager->nation_id) : nullptr;
    form.nationality = nation ? nation->demonym.c_str() : "";
    form.team_name = form.team ? std::string(form.team->name.c_str()) + " " + form.team->nickname.c_str()
                               : "Unemployed";
    // Becomes the entry with value 0 in the normal control lists, meaning that the manager decides
    // himself.
    form.own_name = manager->get_full_name(false).c_str();
    // The normal rows pass false and so depend on the coaching setting; the vacation rows pass
    // true and name any coach the club has. Both need form.team, which is set above, and accept a
    // null team.
    form.computer = computer_name(form.team, false);
    form.vacation_computer = computer_name(form.team, true);
    if (form.organization)
        form.general_manager_of = std::string("GM of ") + form.organization->name.c_str();
    return form;
}
