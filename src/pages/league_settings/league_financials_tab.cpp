// The financials tab's rows and their layout: attendance, the financial
// system and service time, revenue, expenses and salaries, and the
// projection.

#include "pages/league_settings/league_financials_tab.h"

#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/database/database_lookups.h"
#include "model/league/league.h"
#include "model/league/league_event.h"
#include "model/league/league_rules.h"
#include "model/world/world.h"
#include "pages/league_settings/league_rule_rows.h"
#include "pages/league_settings/league_strategy_tab.h"

// Asks the league for three averages, selected by 0, 1 and 2, and derives the profit from them.
// The expenses exclude the players, so payroll is subtracted separately: revenue 100, payroll 60
// and expenses 30 leave 10. The subtraction uses the raw numbers, before formatting turns them
// into text, and the result may be negative.
FINANCE_PROJECTION project_league_finances(DATABASE* database, const LEAGUE& league)
{
    const int64_t revenue = league.estimate_team_finance_average(0);
    const int64_t expenses = league.estimate_team_finance_average(1);
    const int64_t payroll = league.estimate_team_finance_average(2);
    // The values are matched to the structure's members by position, so the order revenue,
    // expenses, payroll, profit has to follow its declaration.
    return FINANCE_PROJECTION{DATABASE::format_money(database, revenue), DATABASE::format_money(database, expenses),
                              DATABASE::format_money(database, payroll),
                              DATABASE::format_money(database, revenue - payroll - expenses)};
}

namespace {

// ---- What the rows ask of the league -----------------------------------------

bool financials_on(const SETTINGS_CONTEXT& context)
{
    // This looks at the league's own switch alone and ignores any parent. Rows that must disappear
    // for a minor league use top_financials_on instead.
    return context.league->rules_financials != 0;
}

// A minor league's money follows its parent's.
bool top_financials_on(const SETTINGS_CONTEXT& context)
{
    return context.league->parent_league_id == 0 && financials_on(context);
}

// A parent id of 0 marks a league that stands on its own.
bool top_league(const SETTINGS_CONTEXT& context)
{
    return context.league->parent_league_id == 0;
}

// The rows use this as their enabled condition, not their shown condition, so outside the
// preseason they stay visible but locked.
bool in_preseason(const SETTINGS_CONTEXT& context)
{
    return context.league->league_state == LEAGUE_STATE_PRESEASON;
}

// Together with free_agency_rules this splits the top leagues that have financials into two
// groups. One flag decides between them, so a league can't show the rows of both eras at once.
bool reserve_clause(const SETTINGS_CONTEXT& context)
{
    return top_financials_on(context) && context.league->reserve_clause_era;
}

bool free_agency_rules(const SETTINGS_CONTEXT& context)
{
    return top_financials_on(context) && !context.league->reserve_clause_era;
}

// Zero service years is the "No Free Agency" choice. With no free agency no player can leave that
// way, so the rows about leaving and draft pick compensation are dropped.
bool free_agents_leave_rules(const SETTINGS_CONTEXT& context)
{
    return free_agency_rules(context) && context.league->rules_fa_minimum_years != 0;
}

bool minor_free_agency_rules(const SETTINGS_CONTEXT& context)
{
    return free_agency_rules(context) && league_has_minor_leagues(context.database, *context.league);
}

// The numbers compared here and in shared_income are the codes offered by revenue_sharing_choices:
// 1 is the luxury tax, 2 the set percentage. Changing a code there means changing it here too.
bool luxury_tax(const SETTINGS_CONTEXT& context)
{
    return top_financials_on(context) && context.league->rules_revenue_sharing == 1;
}

bool shared_income(const SETTINGS_CONTEXT& context)
{
    return top_financials_on(context) && context.league->rules_revenue_sharing == 2;
}

// Both the database and its world may be null; the row is then hidden instead of the world being
// read.
bool scouting_budgets(const SETTINGS_CONTEXT& context)
{
    const WORLD* world = context.database ? context.database->world : nullptr;
    return top_financials_on(context) && world && world->settings.complete_scouting;
}

// A draft due today counts as pending just like one still ahead, so both questions are asked. The
// two calls take the event and the league id in different positions. Without a world the answer is
// false.
bool inaugural_draft_pending(const SETTINGS_CONTEXT& context)
{
    WORLD* world = context.database ? context.database->world : nullptr;
    const int32_t id = context.league->league_id;
    return world && (world->is_event_upcoming(LEAGUE_EVENT_INAUGURAL_DRAFT, id, 0) ||
                     world->is_event_today(false, id, LEAGUE_EVENT_INAUGURAL_DRAFT));
}

// ---- Choices -------------------------------------------------------------------

void cut_salary_choices(const SETTINGS_CONTEXT&, SETTINGS_CHOICES* out)
{
    // The league keeps the code of the share, not the percent.
    *out = {{"None", 0}, {"10 Percent", 1}, {"15 Percent", 2}, {"20 Percent", 3}, {"50 Percent", 4}};
}

// Shared by the multi-year and the guaranteed contract rows, so a change to these codes affects
// two separate rules.
void contract_choices(const SETTINGS_CONTEXT&, SETTINGS_CHOICES* out)
{
    *out = {{"None", 0}, {"Only Star Players", 1}, {"Random", 2}};
}

// Appends to the list instead of replacing it, so the list has to arrive empty. The value stored
// is the number of years itself, with 0 for none. One year is added by hand because the helper's "
// Years" ending would read wrongly for it; with a last value of 12 the helper is asked for 2 to
// 12.
void add_years(SETTINGS_CHOICES* out, const char* none, int32_t last)
{
    out->push_back({none, 0});
    if (last >= 1)
        out->push_back({"1 Year", 1});
    add_count_choices(out, 2, last, " Years");
}

// The upper end is fixed at 25 here, whereas the arbitration list takes its end from the league's
// rule range.
void free_agency_choices(const SETTINGS_CONTEXT&, SETTINGS_CHOICES* out)
{
    add_years(out, "No Free Agency", 25);
}

// Arbitration comes before free agency.
void arbitration_choices(const SETTINGS_CONTEXT& context, SETTINGS_CHOICES* out)
{
    // The maximum is asked for whenever the list is made, since it depends on the league and on
    // whether its game is running. The list therefore ends where the rule's own range ends.
    add_years(out, "No Arbitration",
              league_rule_range(*context.league, LEAGUE_RULE_ARBITRATION_YEARS, settings_running_game(context)).maximum);
}

void minor_free_agency_choices(const SETTINGS_CONTEXT&, SETTINGS_CHOICES* out)
{
    add_years(out, "No Minor League Free Agency", 12);
}

void national_media_choices(const SETTINGS_CONTEXT&, SETTINGS_CHOICES* out)
{
    *out = {{"No, based on team market size", 0}, {"Yes, same contract for every team", 1}};
}

void budget_choices(const SETTINGS_CONTEXT&, SETTINGS_CHOICES* out)
{
    *out = {{"No, entire revenue available", 0}, {"Yes, owner decides over budget", 1}};
}

// The chosen code also decides which rows stand under this one: 1 brings the soft cap and the tax
// above it, 2 the shared percentage, and 0 none of the three. That is why the row asks for a
// rebuild.
void revenue_sharing_choices(const SETTINGS_CONTEXT&, SETTINGS_CHOICES* out)
{
    *out = {{"No revenue sharing", 0}, {"Luxury Tax", 1}, {"Set Percentage of Income", 2}};
}

// ---- Getters and operations ----------------------------------------------------

OPTION_VALUE get_ticket_price(const SETTINGS_CONTEXT& context, int32_t)
{
    // The returned value carries a bare character pointer, so the text has to outlive the call.
    // The next call overwrites it, so a caller must use or copy the text before asking again.
    static std::string text;
    text = DATABASE::format_money_decimal(context.database, context.league->rules_average_ticket_price);
    return OPTION_VALUE{0, text.c_str()};
}

// The price keeps its cents: "12.5" is twelve and a half.
OPTION_REPORT put_ticket_price(const SETTINGS_CONTEXT& context, int32_t, const OPTION_VALUE& value)
{
    // The form of the text is checked before it is parsed, so words are answered with an example
    // of a price and the league is not touched. Null text is checked as an empty string.
    if (!is_money_text(value.text ? value.text : ""))
        return settings_report(false, "Type a price such as $12.50; nothing was changed.");
    // The setter has the last word on the number. Its reason, if it gives one, is handed on
    // together with its verdict.
    const char* why = nullptr;
    const bool done = set_league_ticket_price(context.league, parse_decimal_text(value.text, context.database), &why);
    return settings_report(done, why);
}

// Stores the rule as usual, then turns a plain success into a request to rebuild the view if the
// game is running. A refusal passes through unchanged, and while a league is composed a success
// stays STORED.
OPTION_REPORT put_rebuilt_on_setup(const SETTINGS_CONTEXT& context, int32_t rule, const OPTION_VALUE& value)
{
    OPTION_REPORT report = put_league_rule_value(context, rule, value);
    if (report.result == OPTION_RESULT::STORED && settings_running_game(context))
        report.result = OPTION_RESULT::REBUILD;
    return report;
}

// Read as the view is built: "Refresh" (a rebuild) computes them again.
OPTION_VALUE get_projection(const SETTINGS_CONTEXT& context, int32_t which)
{
    // One buffer serves the four projection rows, so the text from one row is gone once the next
    // row is read.
    static std::string text;
    // The whole projection is worked out for each part asked for, so drawing the four rows
    // computes it four times.
    const FINANCE_PROJECTION projection = project_league_finances(context.database, *context.league);
    // The order of this array gives the row numbers their meaning: projection_row passes 0 for
    // revenue, 1 for expenses, 2 for payroll and 3 for profit. There is no range check, so a new
    // projection row needs an entry here.
    const std::string* parts[] = {&projection.revenue, &projection.expenses, &projection.payroll, &projection.profit};
    // The part is copied because the projection is a local and its strings end with this call.
    text = *parts[which];
    return OPTION_VALUE{0, text.c_str()};
}

// ---- The rows --------------------------------------------------------------------

using CHOICES = void (*)(const SETTINGS_CONTEXT&, SETTINGS_CHOICES*);
using SHOWN = bool (*)(const SETTINGS_CONTEXT&);
using OPERATION = OPTION_REPORT (*)(const SETTINGS_CONTEXT&, int32_t, const OPTION_VALUE&);

// This and the helpers below write the shared parts of a row once, so a table line states just
// what differs. The designated initializers have to follow the member order of SETTINGS_ROW, and
// members left out keep their defaults. The rule travels in the option member, which hands it to
// the getter and setter.
constexpr SETTINGS_ROW number_row(int32_t code, const char* label, LEAGUE_RULE rule, SHOWN shown)
{
    return {.code = code,
            .label = label,
            .kind = OPTION_KIND::NUMBER,
            .option = rule,
            .get = get_league_rule_value,
            .set = put_league_rule_number,
            .may = SETTINGS_MAY,
            .shown = shown};
}

// The rule is a plain integer because the salary rows pass LEAGUE_RULE_PLAYER_SALARY_FIRST plus an
// offset, which is no longer of the enumeration's type. Amounts are edited as text of at most 20
// characters. Most money rows rely on the default condition; the scouting budget brings its own.
constexpr SETTINGS_ROW money_row(int32_t code, const char* label, int32_t rule, SHOWN shown = top_financials_on)
{
    return {.code = code,
            .label = label,
            .kind = OPTION_KIND::TEXT,
            .option = rule,
            .get = get_league_rule_money,
            .set = put_league_rule_money,
            .may = SETTINGS_MAY,
            .shown = shown,
            .maximum_length = 20};
}

// The rebuild flag is for a change that alters other rows: setting free agency to 0 years, for
// instance, has to remove the rows about players leaving. The defaults describe a row that stores
// its rule, asks for no rebuild and has no condition for being enabled.
constexpr SETTINGS_ROW list_row(int32_t code, const char* label, LEAGUE_RULE rule, CHOICES choices, SHOWN shown,
                                OPERATION set = put_league_rule_value, bool rebuild = false,
                                SHOWN enabled = nullptr)
{
    return {.code = code,
            .label = label,
            .kind = OPTION_KIND::LIST,
            .option = rule,
            .get = get_league_rule_value,
            .set = set,
            .may = SETTINGS_MAY,
            .choices = choices,
            .shown = shown,
            .enabled = enabled,
            .rebuild = rebuild};
}

// Unlike list_row this has no defaults, so each check box must state its setter, its rebuild flag
// and its enabled condition. The reserve clause passes null for the last one, since it isn't tied
// to the preseason as the other boxes are.
constexpr SETTINGS_ROW check_row(int32_t code, const char* label, LEAGUE_RULE rule, SHOWN shown, OPERATION set,
                                 bool rebuild, SHOWN enabled)
{
    return {.code = code,
            .label = label,
            .kind = OPTION_KIND::CHECK,
            .option = rule,
            .get = get_league_rule_value,
            .set = set,
            .may = SETTINGS_MAY,
            .shown = shown,
            .enabled = enabled,
            .rebuild = rebuild};
}

// With a getter but no setter the row can only be read. The option member holds the part of the
// projection here, not a league rule.
constexpr SETTINGS_ROW projection_row(int32_t code, const char* label, int32_t which)
{
    return {.code = code, .label = label, .kind = OPTION_KIND::LABEL, .option = which, .get = get_projection};
}

// The rows; the view lays them out in its own order (build_financials_tab).
// Here a row whose change hides or narrows others stands after them (the
// reserve clause's own rows after it, which its change shows), so a walk
// that changes each row in turn reaches every one. A check box
// standing beside a caption of its own takes its text from CHECK_CAPTIONS.
const SETTINGS_ROW FINANCIAL_ROWS[] = {
    number_row(ROW_FINANCE_ATTENDANCE, "Average Attendance per Game", LEAGUE_RULE_AVERAGE_ATTENDANCE, nullptr),
    {.code = ROW_FINANCE_TICKET_PRICE,
     .label = "Average Ticket Price",
     .kind = OPTION_KIND::TEXT,
     .get = get_ticket_price,
     .set = put_ticket_price,
     .may = SETTINGS_MAY,
     .shown = financials_on,
     .maximum_length = 20},
    number_row(ROW_FINANCE_GATE_SHARE, "Visiting team's gate share (%)", LEAGUE_RULE_VISITING_GATE_SHARE,
               financials_on),
    check_row(ROW_FINANCE_FREE_AGENTS_FROM_OTHER_LEAGUES, "Allow Free Agents from other Leagues",
              LEAGUE_RULE_FREE_AGENTS_FROM_OTHER_LEAGUES, free_agency_rules, put_rebuilt_on_setup, false,
              in_preseason),
    check_row(ROW_FINANCE_FREE_AGENTS_LEAVE, "Allow Free Agents to leave League", LEAGUE_RULE_FREE_AGENTS_LEAVE_LEAGUE,
              free_agents_leave_rules, put_rebuilt_on_setup, false, in_preseason),
    check_row(ROW_FINANCE_FREE_AGENT_COMPENSATION, "Draft Pick Compensation for lost FA's",
              LEAGUE_RULE_FREE_AGENT_COMPENSATION, free_agents_leave_rules, put_rebuilt_on_setup, false, in_preseason),
    list_row(ROW_FINANCE_ARBITRATION_YEARS, "Service Years Required for Arbitration", LEAGUE_RULE_ARBITRATION_YEARS,
             arbitration_choices, free_agency_rules, put_league_rule_value, false, in_preseason),
    list_row(ROW_FINANCE_MINOR_LEAGUE_FREE_AGENCY_YEARS, "Minimum Service Years for Minor League FA",
             LEAGUE_RULE_MINOR_LEAGUE_FREE_AGENCY_YEARS, minor_free_agency_choices, minor_free_agency_rules,
             put_league_rule_value, true, in_preseason),
    list_row(ROW_FINANCE_FREE_AGENCY_YEARS, "Minimum Service Years for Free Agency", LEAGUE_RULE_FREE_AGENCY_YEARS,
             free_agency_choices, free_agency_rules, put_league_rule_value, true, in_preseason),
    check_row(ROW_FINANCE_RESERVE_CLAUSE, "Enable Reserve-Clause Era Rules", LEAGUE_RULE_RESERVE_CLAUSE,
              top_financials_on, put_league_rule_value, true, nullptr),
    list_row(ROW_FINANCE_CUT_SALARY_OWED, "Remaining Salary owed if Player is cut", LEAGUE_RULE_CUT_SALARY_OWED,
             cut_salary_choices, reserve_clause),
    list_row(ROW_FINANCE_MULTI_YEAR_CONTRACTS, "Multi-year Contracts given", LEAGUE_RULE_MULTI_YEAR_CONTRACTS,
             contract_choices, reserve_clause),
    list_row(ROW_FINANCE_GUARANTEED_CONTRACTS, "Guaranteed Contracts given", LEAGUE_RULE_GUARANTEED_CONTRACTS,
             contract_choices, reserve_clause),
    money_row(ROW_FINANCE_NATIONAL_MEDIA, "Average National Media Contract", LEAGUE_RULE_NATIONAL_MEDIA_CONTRACT),
    list_row(ROW_FINANCE_NATIONAL_MEDIA_FIXED, "National Media Contract fixed?", LEAGUE_RULE_NATIONAL_MEDIA_FIXED,
             national_media_choices, top_financials_on, put_rebuilt_on_setup),
    money_row(ROW_FINANCE_LOCAL_MEDIA, "Average Local Media Contract", LEAGUE_RULE_LOCAL_MEDIA_CONTRACT),
    money_row(ROW_FINANCE_MERCHANDISING, "Average Merchandising Revenue", LEAGUE_RULE_MERCHANDISING_REVENUE),
    list_row(ROW_FINANCE_OWNER_DECIDES_BUDGET, "Team Owner controls Budget?", LEAGUE_RULE_OWNER_DECIDES_BUDGET,
             budget_choices, top_financials_on, put_rebuilt_on_setup),
    number_row(ROW_FINANCE_SOFT_CAP, "Soft Cap (% of average payroll):", LEAGUE_RULE_SOFT_CAP_PERCENT, luxury_tax),
    number_row(ROW_FINANCE_LUXURY_TAX, "Tax above Soft Cap (%):", LEAGUE_RULE_REVENUE_SHARE_PERCENT, luxury_tax),
    number_row(ROW_FINANCE_SHARED_INCOME, "Shared Percentage of Income:", LEAGUE_RULE_REVENUE_SHARE_PERCENT,
               shared_income),
    list_row(ROW_FINANCE_REVENUE_SHARING, "Revenue Sharing", LEAGUE_RULE_REVENUE_SHARING, revenue_sharing_choices,
             top_financials_on, put_league_rule_value, true),
    money_row(ROW_FINANCE_CASH_MAXIMUM, "Cash Maximum", LEAGUE_RULE_CASH_MAXIMUM),
    money_row(ROW_FINANCE_DEVELOPMENT_BUDGET, "Average Player Dev. Budget (0 = Disabled)",
              LEAGUE_RULE_DEVELOPMENT_BUDGET),
    money_row(ROW_FINANCE_SCOUTING_BUDGET, "Average Scouting Budget", LEAGUE_RULE_SCOUTING_BUDGET, scouting_budgets),
    money_row(ROW_FINANCE_COACH_SALARY, "Average Coach Salary", LEAGUE_RULE_COACH_SALARY),
    money_row(ROW_FINANCE_SALARY_CAP, "Player Salary Cap ($0 = No Cap)", LEAGUE_RULE_SALARY_CAP),
    money_row(ROW_FINANCE_MINIMUM_SALARY, "Minimum Player Salary", LEAGUE_RULE_MINIMUM_SALARY),
    money_row(ROW_FINANCE_PLAYER_SALARY_FIRST + 7, "Super Star Quality Player typical Salary",
              LEAGUE_RULE_PLAYER_SALARY_FIRST + 7),
    money_row(ROW_FINANCE_PLAYER_SALARY_FIRST + 6, "Star Quality Player typical Salary",
              LEAGUE_RULE_PLAYER_SALARY_FIRST + 6),
    money_row(ROW_FINANCE_PLAYER_SALARY_FIRST + 5, "Good Quality Player typical Salary",
              LEAGUE_RULE_PLAYER_SALARY_FIRST + 5),
    money_row(ROW_FINANCE_PLAYER_SALARY_FIRST + 4, "Above Avg Quality Player typical Salary",
              LEAGUE_RULE_PLAYER_SALARY_FIRST + 4),
    money_row(ROW_FINANCE_PLAYER_SALARY_FIRST + 3, "Average Quality Player typical Salary",
              LEAGUE_RULE_PLAYER_SALARY_FIRST + 3),
    money_row(ROW_FINANCE_PLAYER_SALARY_FIRST + 2, "Below Avg Quality Player typical Salary",
              LEAGUE_RULE_PLAYER_SALARY_FIRST + 2),
    money_row(ROW_FINANCE_PLAYER_SALARY_FIRST + 1, "Fair Quality Player typical Salary",
              LEAGUE_RULE_PLAYER_SALARY_FIRST + 1),
    money_row(ROW_FINANCE_PLAYER_SALARY_FIRST, "Poor Quality Player typical Salary", LEAGUE_RULE_PLAYER_SALARY_FIRST),
    check_row(ROW_FINANCE_SYSTEM, "Financial System", LEAGUE_RULE_FINANCIALS, top_league, put_league_rule_value, true,
              in_preseason),
    projection_row(ROW_FINANCE_REVENUE, "Average Team Revenue", 0),
    projection_row(ROW_FINANCE_EXPENSES, "Average Team Expenses (excl. Players)", 1),
    projection_row(ROW_FINANCE_PAYROLL, "Average Player Payroll", 2),
    projection_row(ROW_FINANCE_PROFIT, "Average Profit", 3),
    {.code = ROW_FINANCE_REFRESH,
     .label = "Refresh",
     .kind = OPTION_KIND::COMMAND,
     .option = LEAGUE_SETTINGS_CODE_REFRESH},
    {.code = ROW_FINANCE_ASSIGN_TEAM_FINANCES,
     .label = "Assign fictional financials to teams",
     .kind = OPTION_KIND::COMMAND,
     .option = LEAGUE_SETTINGS_CODE_ASSIGN_TEAM_FINANCES,
     .shown = settings_running_game},
    {.code = ROW_FINANCE_ASSIGN_PLAYER_CONTRACTS,
     .label = "Assign fictional contracts to players",
     .kind = OPTION_KIND::COMMAND,
     .option = LEAGUE_SETTINGS_CODE_ASSIGN_PLAYER_CONTRACTS,
     .shown = settings_running_game},
    {.code = ROW_FINANCE_ASSIGN_STAFF_CONTRACTS,
     .label = "Assign fictional contracts to personnel",
     .kind = OPTION_KIND::COMMAND,
     .option = LEAGUE_SETTINGS_CODE_ASSIGN_STAFF_CONTRACTS,
     .shown = settings_running_game},
};

// Boxes listed here are drawn in two cells, the row's label and then the box with this shorter
// text. The reserve clause is a check box too, but it isn't listed and so keeps its label on the
// box.
const SETUP_CAPTION CHECK_CAPTIONS[] = {
    {ROW_FINANCE_SYSTEM, "Enable Financial System"},
    {ROW_FINANCE_FREE_AGENTS_FROM_OTHER_LEAGUES, "Enabled"},
    {ROW_FINANCE_FREE_AGENTS_LEAVE, "Enabled"},
    {ROW_FINANCE_FREE_AGENT_COMPENSATION, "Enable Compensation"},
};

// ---- Layout ----------------------------------------------------------------------

const SETTINGS_ROW& row_of(int32_t code)
{
    // The code must belong to a row of FINANCIAL_ROWS, because the result is dereferenced at once.
    // A code added to one of the layout lists below needs its table row first.
    return *find_option_row<SETTINGS_CONTEXT>(FINANCIAL_ROWS, code);
}

// Turns one table row into one grid row. The row's own conditions decide whether there are any
// cells, so the layout functions can name rows freely without repeating those conditions.
void add_row(SETTINGS_BUILD& build, int32_t code)
{
    std::vector<OPTION_CELL> cells = option_row_cells(row_of(code), build.context);
    // This has to come before the captions are applied: front() on an empty vector is undefined.
    if (cells.empty())
        return;
    for (const SETUP_CAPTION& check : CHECK_CAPTIONS)
        if (check.code == code) {
            // The box is renamed while it is still the first cell; after the insertion the front
            // would be the label. The free agents from other leagues, for example, end up as
            // "Allow Free Agents from other Leagues" followed by a box reading "Enabled".
            cells.front().text = check.caption;
            cells.insert(cells.begin(), option_label_cell(row_of(code).label));
        }
    build.grid->add_row(cells);
}

// The codes are drawn in the order given, which is free to differ from the order of the table.
void add_rows(SETTINGS_BUILD& build, std::initializer_list<int32_t> codes)
{
    for (const int32_t code : codes)
        add_row(build, code);
}

void add_heading(SETTINGS_BUILD& build, const char* text)
{
    build.grid->add_row({option_heading_cell(text)});
}

// The running league's list of years whose financial settings it may
// take; it stands for no field.
void build_import(SETTINGS_BUILD& build)
{
    add_heading(build, "Import Financial Settings");
    // The list opens on a placeholder with the value 0, which no real year uses.
    SETTINGS_CHOICES years{{"Select Year", 0}};
    // The newest year comes first. From 2012 down to 1871 there are 142 years, so the list has 143
    // entries with the placeholder.
    for (int32_t year = 2012; year >= 1871; --year)
        years.push_back({std::to_string(year) + " settings", year});
    // The control's identifier is left empty because no table row stands behind this list. What it
    // does hangs on the command set below, not on a getter and setter.
    OPTION_CELL list = option_control_cell(OPTION_KIND::LIST, {}, OPTION_VALUE{0}, std::move(years), true, 0);
    list.command = LEAGUE_SETTINGS_CODE_FINANCIALS_YEAR;
    build.grid->add_row({option_label_cell("Select which settings to import"), list});
}

// Attendance has no condition, so this section has at least one row even with the financial system
// off. The ticket price and gate share look at the league's own switch, not at its parent.
void build_attendance(SETTINGS_BUILD& build)
{
    add_heading(build, "Attendance Settings");
    add_rows(build, {ROW_FINANCE_ATTENDANCE, ROW_FINANCE_TICKET_PRICE, ROW_FINANCE_GATE_SHARE});
}

// The rows of both eras are named together, and their conditions leave at most one group standing.
// The switch for the financial system comes first and is shown even when it is off, since it is
// the way to turn the system on.
void build_free_agency(SETTINGS_BUILD& build)
{
    add_heading(build, "Financial & Free Agency Settings");
    // A running league gets the reason why most of these controls are locked for much of the year.
    if (settings_running_game(build.context))
        build.grid->add_row({option_label_cell("Changes can only be made in the preseason.")});
    add_rows(build, {ROW_FINANCE_SYSTEM, ROW_FINANCE_RESERVE_CLAUSE, ROW_FINANCE_CUT_SALARY_OWED,
                     ROW_FINANCE_MULTI_YEAR_CONTRACTS, ROW_FINANCE_GUARANTEED_CONTRACTS, ROW_FINANCE_FREE_AGENCY_YEARS,
                     ROW_FINANCE_FREE_AGENTS_FROM_OTHER_LEAGUES, ROW_FINANCE_FREE_AGENTS_LEAVE,
                     ROW_FINANCE_FREE_AGENT_COMPENSATION, ROW_FINANCE_ARBITRATION_YEARS,
                     ROW_FINANCE_MINOR_LEAGUE_FREE_AGENCY_YEARS});
}

// The luxury tax and shared income rows edit the same rule under different labels. They can't
// appear together, because each needs a different revenue sharing code; showing both would give
// one number two controls.
void build_revenue(SETTINGS_BUILD& build)
{
    add_heading(build, "Team Revenue Settings");
    add_rows(build, {ROW_FINANCE_NATIONAL_MEDIA, ROW_FINANCE_NATIONAL_MEDIA_FIXED, ROW_FINANCE_LOCAL_MEDIA,
                     ROW_FINANCE_MERCHANDISING, ROW_FINANCE_OWNER_DECIDES_BUDGET, ROW_FINANCE_REVENUE_SHARING,
                     ROW_FINANCE_SOFT_CAP, ROW_FINANCE_LUXURY_TAX, ROW_FINANCE_SHARED_INCOME,
                     ROW_FINANCE_CASH_MAXIMUM});
}

void build_expenses(SETTINGS_BUILD& build)
{
    add_heading(build, "Team Expenses & Salary Settings");
    add_rows(build, {ROW_FINANCE_DEVELOPMENT_BUDGET, ROW_FINANCE_SCOUTING_BUDGET, ROW_FINANCE_COACH_SALARY,
                     ROW_FINANCE_SALARY_CAP, ROW_FINANCE_MINIMUM_SALARY});
    // The qualities run from 7, the super stars, down to 0, the poor players. The row codes have
    // to stay consecutive from ROW_FINANCE_PLAYER_SALARY_FIRST for this arithmetic to find them.
    for (int32_t quality = 7; quality >= 0; --quality)
        add_row(build, ROW_FINANCE_PLAYER_SALARY_FIRST + quality);
}

void build_summary(SETTINGS_BUILD& build)
{
    add_heading(build, "Financial Setup Summary & Projections");
    // While the inaugural draft is pending the message takes the place of the whole summary: the
    // early return also leaves out the refresh button, the note and the three commands that assign
    // finances and contracts.
    if (inaugural_draft_pending(build.context)) {
        build.grid->add_row({option_label_cell("Please finish inaugural draft first!")});
        return;
    }
    add_rows(build, {ROW_FINANCE_REVENUE, ROW_FINANCE_EXPENSES, ROW_FINANCE_PAYROLL, ROW_FINANCE_PROFIT});
    // Command rows go straight to the grid helper, as they need none of the caption handling in
    // add_row.
    add_option_row(build.grid, row_of(ROW_FINANCE_REFRESH), build.context);
    // The running league's note points to the functions below it, and those belong to the running
    // league alone, so the text for a league being composed doesn't mention them.
    add_note_rows(build.grid,
                  settings_running_game(build.context)
                      ? "The numbers are an estimate based on current team market sizes and the current financial "
                        "settings. If you alter any settings, please hit the 'Refresh' button to see the projected "
                        "effect. To apply changes to your league, please use the functions below. For best "
                        "results, please do this at the start of the offseason or preseason!"
                      : "The numbers are an estimate based on average team market sizes and the current financial "
                        "settings. If you alter any settings, please hit the 'Refresh' button to see the projected "
                        "effect.");
    // These rows carry settings_running_game as their shown condition, so the loop itself doesn't
    // ask which page is being built.
    for (const int32_t code :
         {ROW_FINANCE_ASSIGN_TEAM_FINANCES, ROW_FINANCE_ASSIGN_PLAYER_CONTRACTS, ROW_FINANCE_ASSIGN_STAFF_CONTRACTS})
        add_option_row(build.grid, row_of(code), build.context);
}

// Draws the sections from top to bottom and stops early where the league has no use for the rest.
// A minor league ends after attendance, a top league without financials after the free agency
// section, and a league with them goes on to the summary.
void build_financials_tab(SETTINGS_BUILD& build)
{
    // If the grid doesn't start its two-column layout, nothing may be added to it.
    if (!build.grid->begin(2))
        return;
    if (!settings_running_game(build.context)) {
        add_heading(build, "Financial Options & Rules");
        // The same era import as the strategy tab's.
        build.grid->add_row({option_label_cell("IMPORT SETTINGS")});
        add_settings_import_row(build);
    }
    // A running minor league gets neither import: the one above is for leagues being composed, and
    // this one needs a top league.
    if (settings_running_game(build.context) && top_league(build.context))
        build_import(build);
    build_attendance(build);
    // Attendance is already drawn at this point because it applies to minor leagues too; the
    // notice replaces everything after it.
    if (!top_league(build.context)) {
        add_heading(build, "Financial Settings");
        build.grid->add_row({option_label_cell("Minor Leagues do not support financials")});
        return;
    }
    build_free_agency(build);
    // This test has to follow the free agency section. If it came earlier, switching the system
    // off would also remove the box that switches it back on.
    if (!financials_on(build.context))
        return;
    build_revenue(build);
    build_expenses(build);
    build_summary(build);
}

}  // namespace

const SETTINGS_TAB& league_financials_tab()
{
    // The tab is made on the first call and the same object is returned from then on, so the
    // reference stays valid for the rest of the program. It ties the layout function to the table;
    // a row missing from the layout still belongs to the tab's rows.
    static const SETTINGS_TAB tab{LEAGUE_TAB_FINANCIALS, &build_financials_tab, FINANCIAL_ROWS};
    return tab;
}
