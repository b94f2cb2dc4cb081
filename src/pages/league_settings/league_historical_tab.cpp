// The historical tab's rows and their layout.

#include "pages/league_settings/league_historical_tab.h"

#include <string>
#include <vector>

#include "model/league/league.h"
#include "model/league/league_rules.h"
#include "model/league/league_setup_commands.h"
#include "pages/league_settings/league_rule_rows.h"
#include "platform/message_boxes.h"

namespace {

// ---- What the rows ask of the league -----------------------------------------

// Real transactions exist from 1901, for a league without a farm.
bool replay_shown(const SETTINGS_CONTEXT& context)
{
    // Both conditions must hold: 1900 fails and 1901 passes, and a league with minor leagues fails
    // in any year. The replay section and both of its rows ask this one function, so the heading
    // cannot appear without its rows.
    return context.league->historical_year >= 1901 && !league_has_minor_leagues(context.database, *context.league);
}

// Used in both directions: real transactions unlock the real lineups, and through
// expansion_draft_enabled they lock the choice of the expansion mode.
bool transactions_on(const SETTINGS_CONTEXT& context)
{
    return context.league->use_historical_transactions != 0;
}

bool expansion_shown(const SETTINGS_CONTEXT& context)
{
    return context.league->auto_expand != 0;
}

// Only locks the row. While real transactions are on, the expansion mode stays visible with its
// value but cannot be changed.
bool expansion_draft_enabled(const SETTINGS_CONTEXT& context)
{
    return !transactions_on(context);
}

// Asks for automatic expansion again, because expansion_mode may still hold a 1 while expansion is
// switched off; the draft's rows would then stand without the row they depend on.
bool expansion_draft_rules(const SETTINGS_CONTEXT& context)
{
    return expansion_shown(context) && context.league->expansion_mode != 0;
}

bool financials_on(const SETTINGS_CONTEXT& context)
{
    return context.league->rules_financials != 0;
}

// Enables the choice of rookies as free agents, which goes with the hint in build_rookies to
// disable the amateur draft first.
bool no_amateur_draft(const SETTINGS_CONTEXT& context)
{
    return context.league->rules_amateur_draft == 0;
}

bool recalc_on(const SETTINGS_CONTEXT& context)
{
    return context.league->recalc_ratings != 0;
}

// A league that keeps its potentials as they are offers no base for them.
bool potential_enabled(const SETTINGS_CONTEXT& context)
{
    return recalc_on(context) && !context.league->skip_potential_recalc;
}

// The rows and the layout ask here and the operations ask settings_running_game directly, so both
// divide the two pages by the same condition.
bool on_setup(const SETTINGS_CONTEXT& context)
{
    return settings_running_game(context);
}

// ---- Choices -------------------------------------------------------------------

void expansion_mode_choices(const SETTINGS_CONTEXT&, SETTINGS_CHOICES* out)
{
    *out = {{"Hold Expansion Draft", 1}, {"No Expansion Draft", 0}};
}

// Appends to the list, so entries already in it would stay in front. Zero gets a word of its own,
// and the numbers that follow carry no unit.
void protected_choices(const SETTINGS_CONTEXT&, SETTINGS_CHOICES* out)
{
    out->push_back({"None", 0});
    add_count_choices(out, 1, 60, "");
}

// The choices for 0 and 1 are written out, because add_count_choices puts the same plural ending
// after every number and would give "1 Years".
void auto_protect_choices(const SETTINGS_CONTEXT&, SETTINGS_CHOICES* out)
{
    out->push_back({"No Auto-Protect", 0});
    out->push_back({"1 Year", 1});
    add_count_choices(out, 2, 6, " Years");
}

// Zero stands for no limit, not for no picks. build_progressing relies on this when it leaves out
// the line about the maximum for a limit of 0.
void pick_limit_choices(const SETTINGS_CONTEXT&, SETTINGS_CHOICES* out)
{
    out->push_back({"No Limit", 0});
    out->push_back({"1 Pick", 1});
    add_count_choices(out, 2, 25, " Picks");
}

void roles_choices(const SETTINGS_CONTEXT&, SETTINGS_CHOICES* out)
{
    *out = {{"AI evaluation", 0}, {"Real life stats", 1}};
}

// The stored value is the position in this list and not the number of years: "5 years" is stored
// as 2. Code that reads the rule must not use it as a length.
void recalc_period_choices(const SETTINGS_CONTEXT&, SETTINGS_CHOICES* out)
{
    *out = {{"1 year", 0}, {"3 years", 1}, {"5 years", 2}};
}

void neutralized_choices(const SETTINGS_CONTEXT&, SETTINGS_CHOICES* out)
{
    *out = {{"Real stats", 0}, {"Neutralized Stats", 1}};
}

// The numbers are what the league stores, so an entry may move within the list but must keep its
// number; otherwise a league's existing choice would take on another meaning.
void potential_choices(const SETTINGS_CONTEXT&, SETTINGS_CHOICES* out)
{
    *out = {{"Selected Recalc Period Only", 0},
            {"Remaining Years of Career", 1},
            {"Peak Seasons of Career", 2},
            {"Remaining Peak Seasons", 3}};
}

// Shared by the rookies' fielding and the pitchers' stamina, so a changed entry reaches both rows.
void period_base_choices(const SETTINGS_CONTEXT&, SETTINGS_CHOICES* out)
{
    *out = {{"Current Season", 0}, {"3-Year Period", 1}, {"Entire Career", 2}};
}

// ---- Operations ------------------------------------------------------------------

OPTION_REPORT put_rebuilt_on_new_game(const SETTINGS_CONTEXT& context, int32_t rule, const OPTION_VALUE& value)
{
    // Stores first, then turns a plain STORED into REBUILD on the new-game page. Any other result
    // passes through unchanged, so a refusal stays a refusal. The row using it has its own rebuild
    // flag off, which leaves the decision to the report.
    OPTION_REPORT report = put_league_rule_value(context, rule, value);
    if (report.result == OPTION_RESULT::STORED && !settings_running_game(context))
        report.result = OPTION_RESULT::REBUILD;
    return report;
}

// The mirror of put_rebuilt_on_new_game: here the running game's page is built again and the
// new-game page is not. The recalculation period and the base of the potentials use it.
OPTION_REPORT put_rebuilt_on_setup(const SETTINGS_CONTEXT& context, int32_t rule, const OPTION_VALUE& value)
{
    OPTION_REPORT report = put_league_rule_value(context, rule, value);
    if (report.result == OPTION_RESULT::STORED && settings_running_game(context))
        report.result = OPTION_RESULT::REBUILD;
    return report;
}

// A running league's computer managers set their rosters by the new roles.
OPTION_REPORT put_roles(const SETTINGS_CONTEXT& context, int32_t rule, const OPTION_VALUE& value)
{
    OPTION_REPORT report = put_league_rule_value(context, rule, value);
    // Shown only after the value is stored, so a refused change brings no message, and a game
    // still being set up gets none either. The report goes back as it came.
    if (report.stored() && settings_running_game(context))
        msgbox("Information", "All AI-controlled teams have been properly modified.");
    return report;
}

// ---- The rows --------------------------------------------------------------------

using CHOICES = void (*)(const SETTINGS_CONTEXT&, SETTINGS_CHOICES*);
using SHOWN = bool (*)(const SETTINGS_CONTEXT&);
using OPERATION = OPTION_REPORT (*)(const SETTINGS_CONTEXT&, int32_t, const OPTION_VALUE&);

// Every check reads and writes its rule through the same two functions, so a row differs only in
// its texts, its rule and its conditions. Set rebuild for a check that other rows depend on, such
// as automatic expansion; otherwise they keep their old state on the page. A condition left at
// nullptr sets no limit.
constexpr SETTINGS_ROW check_row(int32_t code, const char* label, LEAGUE_RULE rule, bool rebuild,
                                 SHOWN shown = nullptr, SHOWN enabled = nullptr)
{
    // Designated initializers must follow the order in which SETTINGS_ROW declares its fields, so
    // a new field has to be put in at its declared place.
    return {.code = code,
            .label = label,
            .kind = OPTION_KIND::CHECK,
            .option = rule,
            .get = get_league_rule_value,
            .set = put_league_rule_value,
            .may = SETTINGS_MAY,
            .shown = shown,
            .enabled = enabled,
            .rebuild = rebuild};
}

// Unlike check_row it takes the storing operation as an argument, since some lists do more than
// store: they decide on a rebuild by page or show a message. For those that decide by page,
// rebuild is passed as false.
constexpr SETTINGS_ROW list_row(int32_t code, const char* label, LEAGUE_RULE rule, CHOICES choices, OPERATION set,
                                bool rebuild, SHOWN shown = nullptr, SHOWN enabled = nullptr)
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

// The table's order is the walk's: a row whose change hides or disables
// others stands after them (the real transactions end the expansion draft
// and the real lineups with them).
const SETTINGS_ROW HISTORICAL_ROWS[] = {
    {.code = ROW_HISTORY_YEAR,
     .label = "Historical Year",
     .kind = OPTION_KIND::NUMBER,
     .option = LEAGUE_RULE_HISTORICAL_YEAR,
     .get = get_league_rule_value,
     .set = put_league_historical_year,
     .may = SETTINGS_MAY,
     .shown = on_setup,
     .live = true},
    list_row(ROW_HISTORY_PROTECTED_PLAYERS, "Protected Players per Team", LEAGUE_RULE_EXPANSION_PROTECTED_PLAYERS,
             protected_choices, put_rebuilt_on_new_game, false, expansion_draft_rules),
    list_row(ROW_HISTORY_AUTO_PROTECT_YEARS, "Auto-protect Players with less than X Pro Service Years",
             LEAGUE_RULE_EXPANSION_AUTO_PROTECT_YEARS, auto_protect_choices, put_league_rule_value, false,
             expansion_draft_rules),
    list_row(ROW_HISTORY_PICK_LIMIT, "Limit of Picks from a single Team", LEAGUE_RULE_EXPANSION_PICK_LIMIT,
             pick_limit_choices, put_league_rule_value, true, expansion_draft_rules),
    list_row(ROW_HISTORY_EXPANSION_DRAFT, "Expansion Mode", LEAGUE_RULE_EXPANSION_DRAFT, expansion_mode_choices,
             put_league_rule_value, true, expansion_shown, expansion_draft_enabled),
    check_row(ROW_HISTORY_AUTO_EXPAND, "Automatically expand league", LEAGUE_RULE_AUTO_EXPAND, true),
    list_row(ROW_HISTORY_ROLES_FROM_STATS, "Base roles/positions on", LEAGUE_RULE_ROLES_FROM_REAL_STATS, roles_choices,
             put_roles, false),
    check_row(ROW_HISTORY_AUTO_ADJUST_STRATEGY, "Automatically adjust League Strategy",
              LEAGUE_RULE_AUTO_ADJUST_STRATEGY, false),
    check_row(ROW_HISTORY_AUTO_IMPORT_FINANCIALS, "Import adjusted financial settings after each year",
              LEAGUE_RULE_AUTO_IMPORT_FINANCIALS, false, financials_on),
    check_row(ROW_HISTORY_RETIRE_PLAYERS, "Retire players according to history", LEAGUE_RULE_RETIRE_BY_HISTORY, false),
    check_row(ROW_HISTORY_MISS_SEASONS, "Players miss seasons according to history",
              LEAGUE_RULE_MISS_SEASONS_BY_HISTORY, false),
    check_row(ROW_HISTORY_ROOKIES_AS_FREE_AGENTS, "Import rookies as free agents", LEAGUE_RULE_ROOKIES_AS_FREE_AGENTS,
              true, nullptr, no_amateur_draft),
    check_row(ROW_HISTORY_IMPORT_ROOKIES, "Automatically import historical rookies",
              LEAGUE_RULE_IMPORT_HISTORICAL_ROOKIES, true),
    check_row(ROW_HISTORY_RANDOM_ROOKIES, "Use random rookies from all eras", LEAGUE_RULE_RANDOM_ROOKIES_ALL_ERAS, true),
    list_row(ROW_HISTORY_RECALC_PERIOD, "Ratings recalculation base", LEAGUE_RULE_RECALC_PERIOD, recalc_period_choices,
             put_rebuilt_on_setup, false, nullptr, recalc_on),
    check_row(ROW_HISTORY_DOUBLE_CURRENT_YEAR, "Double weight of current year stats",
              LEAGUE_RULE_DOUBLE_CURRENT_YEAR, false, nullptr, recalc_on),
    list_row(ROW_HISTORY_RATINGS_NEUTRALIZED, "Base Ratings on...", LEAGUE_RULE_RATINGS_NEUTRALIZED,
             neutralized_choices, put_league_rule_value, false, nullptr, recalc_on),
    list_row(ROW_HISTORY_POTENTIAL_BASE, "Base Potential Ratings on...", LEAGUE_RULE_POTENTIAL_BASE, potential_choices,
             put_rebuilt_on_setup, false, nullptr, potential_enabled),
    check_row(ROW_HISTORY_RECALC_RATINGS, "Recalc player ratings based on real stats after each year",
              LEAGUE_RULE_RECALC_RATINGS, true),
    list_row(ROW_HISTORY_ROOKIE_FIELDING_BASE, "Base Rookie Fielding Ratings on...", LEAGUE_RULE_ROOKIE_FIELDING_BASE,
             period_base_choices, put_league_rule_value, false),
    list_row(ROW_HISTORY_STAMINA_BASE, "Base Pitcher Stamina on...", LEAGUE_RULE_PITCHER_STAMINA_BASE,
             period_base_choices, put_league_rule_value, false),
    check_row(ROW_HISTORY_LINEUPS, "Use real historical lineups", LEAGUE_RULE_HISTORICAL_LINEUPS, false, replay_shown,
              transactions_on),
    check_row(ROW_HISTORY_TRANSACTIONS, "Use real historical transactions", LEAGUE_RULE_HISTORICAL_TRANSACTIONS, true,
              replay_shown),
    check_row(ROW_HISTORY_AUTO_ADJUST_TOTALS,
              "Automatically adjust league totals modifiers after each season for accuracy",
              LEAGUE_RULE_AUTO_ADJUST_TOTALS, true),
    {.code = ROW_HISTORY_DATABASE_PATH,
     .label = "Database Path: ",
     .kind = OPTION_KIND::TEXT,
     .get = get_league_historical_import_path,
     .set = put_league_historical_import_path,
     .may = SETTINGS_MAY,
     .shown = on_setup,
     .maximum_length = HISTORICAL_IMPORT_PATH_LIMIT},
};

// ---- Layout ----------------------------------------------------------------------

const SETTINGS_ROW& row_of(int32_t code)
{
    // The code must be one of the table's, because the result is dereferenced at once. A row added
    // to the layout therefore needs its entry in HISTORICAL_ROWS first.
    return *find_option_row<SETTINGS_CONTEXT>(HISTORICAL_ROWS, code);
}

// Lets the layout name its rows without repeating their conditions: a row that yields no cells is
// passed over and leaves no gap in the grid.
void add_row(SETTINGS_BUILD& build, int32_t code, const char* caption = nullptr)
{
    std::vector<OPTION_CELL> cells = option_row_cells(row_of(code), build.context);
    if (cells.empty())
        return;
    // Replaces the text of the first cell, the label, for this build only; the table keeps its own
    // label for the other page.
    if (caption)
        cells.front().text = caption;
    build.grid->add_row(cells);
}

void add_heading(SETTINGS_BUILD& build, const char* text)
{
    build.grid->add_row({option_heading_cell(text)});
}

void build_replay(SETTINGS_BUILD& build)
{
    // The rows would hide themselves, but the heading and the two notes have no condition of their
    // own and would stay behind.
    if (!replay_shown(build.context))
        return;
    add_heading(build, "Historical Transactions / Lineups");
    add_row(build, ROW_HISTORY_TRANSACTIONS);
    add_note_rows(build.grid, "If you enable the use of real historic transactions, the following rules/options will "
                              "be automatically disabled: Amateur draft, financial system, trades");
    // Stands below the transactions because it depends on them: it is disabled until they are on,
    // and the check above asks for a rebuild so that the change shows at once.
    add_row(build, ROW_HISTORY_LINEUPS);
    add_note_rows(build.grid, "If you enable the use of real historic lineups, the following rules/options will be "
                              "automatically disabled: Roster limits, injuries, suspensions");
}

void build_progressing(SETTINGS_BUILD& build)
{
    add_heading(build, "Historical Progressing Options");
    // The year's row has the same condition in the table; the test is needed here for the note,
    // which would otherwise explain a row that is not there.
    if (on_setup(build.context)) {
        add_row(build, ROW_HISTORY_YEAR);
        add_note_rows(build.grid,
                      "Historical Year is used for routines like auto-import of strategy, modifiers or financials.");
    }
    // The five rows form a chain. With automatic expansion off, only this check is seen; turned
    // on, it brings the mode, and a mode that holds the draft brings the three rows of its rules.
    add_row(build, ROW_HISTORY_AUTO_EXPAND);
    add_row(build, ROW_HISTORY_EXPANSION_DRAFT);
    add_row(build, ROW_HISTORY_PROTECTED_PLAYERS);
    add_row(build, ROW_HISTORY_AUTO_PROTECT_YEARS);
    add_row(build, ROW_HISTORY_PICK_LIMIT);
    // The line follows the conditions of the pick limit's row and also needs a real limit. Its
    // number is worked out while the tab is built, so it only changes with a rebuild; the pick
    // limit's row asks for one on every change.
    if (expansion_draft_rules(build.context) && build.context.league->expansion_pick_limit != 0) {
        const std::string note = "This limit results in " +
                                 std::to_string(expansion_pick_maximum(build.context.database, *build.context.league)) +
                                 " maximum picks per expansion team.";
        build.grid->add_row({option_label_cell(note.c_str())});
    }
    // All five are always requested, but the import of financial settings drops out by its own
    // condition when the league has no financial system.
    for (const int32_t code : {ROW_HISTORY_ROLES_FROM_STATS, ROW_HISTORY_AUTO_ADJUST_STRATEGY,
                               ROW_HISTORY_AUTO_IMPORT_FINANCIALS, ROW_HISTORY_RETIRE_PLAYERS,
                               ROW_HISTORY_MISS_SEASONS})
        add_row(build, code);
}

void build_rookies(SETTINGS_BUILD& build)
{
    const bool setup = on_setup(build.context);
    add_heading(build, "Historical Rookies Options");
    // On the game setup page the label is written with capitals; nullptr keeps the label of the
    // table.
    add_row(build, ROW_HISTORY_IMPORT_ROOKIES, setup ? "Automatically Import Historical Rookies" : nullptr);
    add_row(build, ROW_HISTORY_RANDOM_ROOKIES);
    add_note_rows(build.grid, setup ? "(Disable Amateur Draft in order to assign rookies to original teams or as "
                                      "free agents)"
                                    : "(Disable Amateur Draft in order to assign imported rookies to original teams "
                                      "or as free agents)");
    // Stays visible while the amateur draft is on, but disabled, so the note above it explains why
    // it cannot be ticked.
    add_row(build, ROW_HISTORY_ROOKIES_AS_FREE_AGENTS);
    // The path of the league's historical files is known once the game is.
    if (setup)
        add_row(build, ROW_HISTORY_DATABASE_PATH);
    else
        build.grid->add_row(
            {option_label_cell("Database Path: "), option_label_cell("Please set after game has been created!")});
}

void build_ratings(SETTINGS_BUILD& build)
{
    add_heading(build, "Player Ratings");
    // With recalculation off, the period, the double weight, the neutralized stats and the
    // potentials are disabled but not hidden. The potentials are also locked when the league skips
    // their recalculation. The rookies' fielding and the stamina carry no such condition and can
    // always be changed.
    for (const int32_t code : {ROW_HISTORY_RECALC_RATINGS, ROW_HISTORY_RECALC_PERIOD, ROW_HISTORY_DOUBLE_CURRENT_YEAR,
                               ROW_HISTORY_RATINGS_NEUTRALIZED, ROW_HISTORY_POTENTIAL_BASE,
                               ROW_HISTORY_ROOKIE_FIELDING_BASE, ROW_HISTORY_STAMINA_BASE})
        add_row(build, code);
    add_heading(build, "Statistical Accuracy");
    add_row(build, ROW_HISTORY_AUTO_ADJUST_TOTALS);
}

void build_historical_tab(SETTINGS_BUILD& build)
{
    // Comes before any row is made, because the conditions and the cells read the league directly
    // and must see it as this call leaves it. It also runs when the grid then declines to begin.
    settle_league_historical_rules(build.context.league);
    if (!build.grid->begin(2))
        return;
    // The order of these calls is the order on the page. It is separate from the order of
    // HISTORICAL_ROWS, which serves the walk over the rows, so moving a section here does not
    // disturb that.
    build_replay(build);
    build_progressing(build);
    build_rookies(build);
    build_ratings(build);
}

}  // namespace

const SETTINGS_TAB& league_historical_tab()
{
    // Built on the first call and kept until the program ends, so every caller gets a reference to
    // the same tab and may hold on to it.
    static const SETTINGS_TAB tab{LEAGUE_TAB_HISTORICAL, &build_historical_tab, HISTORICAL_ROWS};
    return tab;
}
