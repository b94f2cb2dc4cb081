// The options tab's evolution, progressing and Hall of Fame rows and their
// layout.

#include "pages/league_settings/league_evolution_rows.h"

#include <cstdlib>
#include <initializer_list>
#include <string>
#include <vector>

#include "model/league/league.h"
#include "model/league/league_rules.h"
#include "model/league/league_setup_commands.h"
#include "pages/league_settings/league_modifier_rows.h"
#include "pages/league_settings/league_rule_rows.h"
#include "platform/number_texts.h"

namespace {

// ---- What the rows ask of the league -----------------------------------------

// A league of its own that makes its own history: evolution would rewrite
// a real one's before 2013.
bool evolution_shown(const SETTINGS_CONTEXT& context)
{
    const LEAGUE& league = *context.league;
    // The year counts only for a league flagged historical: one set to 2012 is refused and one set
    // to 2013 passes, while an unflagged league passes whatever its year. Both ids must be 0 in
    // every case.
    return league.parent_league_id == 0 && league.feeding_league_id == 0 &&
           (!league.historical_league || league.historical_year >= 2013);
}

bool kinds_shown(const SETTINGS_CONTEXT& context)
{
    // Asks evolution_shown first, so a flag left on in a league that may not evolve brings up no
    // kinds. The answer changes with the enabling check box, which is why that row carries
    // rebuild.
    return evolution_shown(context) && context.league->evolution_enabled != 0;
}

bool progressing_shown(const SETTINGS_CONTEXT& context)
{
    // No year is looked at here, unlike in evolution_shown: a historical league in 2013 can have
    // the evolution block and still gets no progressing block.
    return !context.league->historical_league;
}

bool progressing_shown_on_setup(const SETTINGS_CONTEXT& context)
{
    // Narrows two rows, the historical year and the database path, to the game setup page; the
    // other progressing rows appear on both pages.
    return progressing_shown(context) && settings_running_game(context);
}

bool financial_import_shown(const SETTINGS_CONTEXT& context)
{
    // With the financial rules off the row goes away, and build_league_evolution clears the rule
    // behind it, so no hidden setting stays on.
    return progressing_shown(context) && context.league->rules_financials != 0;
}

// Imported rookies go to their teams or become free agents only without a
// draft that takes them.
bool free_agent_rookies_enabled(const SETTINGS_CONTEXT& context)
{
    // Serves as the row's enabled test, not its shown test: with the draft on, the check box stays
    // on the page but can't be used.
    return context.league->rules_amateur_draft == 0;
}

// ---- Operations ------------------------------------------------------------------

OPTION_VALUE get_evolution(const SETTINGS_CONTEXT& context, int32_t)
{
    // Any nonzero flag is turned into 1, so the check box gets a plain yes or no.
    return settings_number(context.league->evolution_enabled != 0);
}

OPTION_REPORT put_evolution(const SETTINGS_CONTEXT& context, int32_t, const OPTION_VALUE& value)
{
    set_league_evolution(context.league, value.number != 0);
    return settings_report(true, nullptr);
}

OPTION_VALUE get_kind(const SETTINGS_CONTEXT& context, int32_t)
{
    // One table row stands for all the kinds, so the kind comes from context.index and not from
    // the option argument, which is ignored. An index outside the league's array reads as
    // unchecked instead of reaching past it.
    const int32_t kind = context.index;
    return settings_number(kind >= 0 && kind < LEAGUE_EVOLUTION_KINDS && context.league->evolution_kinds[kind] != 0);
}

OPTION_REPORT put_kind(const SETTINGS_CONTEXT& context, int32_t, const OPTION_VALUE& value)
{
    // The bound is tested first and && stops there, so an index of 17 is refused without
    // set_league_evolution_kind being called. The bound is the number of kinds with rows, not the
    // size of the league's array that get_kind uses.
    return settings_report(context.index < EVOLUTION_KINDS_SHOWN &&
                               set_league_evolution_kind(context.league, context.index, value.number != 0),
                           "There is no such kind of change; nothing was changed.");
}

// Held until the cell has copied it.
OPTION_VALUE get_average(const SETTINGS_CONTEXT& context, int32_t)
{
    // Static because the returned value carries only a pointer to the characters; a local string
    // would be gone on return. The next call overwrites it, so two results of this getter can't be
    // held at once.
    static std::string text;
    text = modifier_text(context.league->hof_avg);
    return OPTION_VALUE{0, text.c_str()};
}

OPTION_VALUE get_era(const SETTINGS_CONTEXT& context, int32_t)
{
    // A buffer of its own, separate from the average's, so reading one field leaves the other's
    // text intact.
    static std::string text;
    text = decimal_to_text(2, context.league->hof_era);
    return OPTION_VALUE{0, text.c_str()};
}

// A decimal number: "1.2.3" is 1.2; an emptied field is no value yet; a
// text that is no number is refused.
bool read_decimal(const OPTION_VALUE& value, double* number, bool* empty)
{
    // A null text is handled as an empty one. Leading spaces are skipped before the empty test, so
    // a field holding only spaces also counts as emptied.
    const char* text = value.text ? value.text : "";
    while (*text == ' ')
        ++text;
    *empty = *text == '\0';
    // strtod leaves end at the start when it converts nothing, and that is the whole test for
    // refusal. ".300" gives 0.3 and true; "abc" gives false with empty unset; "" gives false with
    // empty set, and the callers tell these two apart.
    char* end = nullptr;
    *number = std::strtod(text, &end);
    return end != text;
}

// Reads the text, then leaves the decision on the number to the league's operation, whose verdict
// and reason are passed back.
OPTION_REPORT put_average(const SETTINGS_CONTEXT& context, int32_t, const OPTION_VALUE& value)
{
    double number = 0.0;
    bool empty = false;
    // An emptied field reports success but returns before the write. The number is 0.0 at that
    // point, so going on would offer 0 as the new minimum while the user is still retyping it.
    if (!read_decimal(value, &number, &empty))
        return empty ? settings_report(true, nullptr)
                     : settings_report(false, "Type an average such as .300; nothing was changed.");
    const char* why = nullptr;
    // No range is tested here; a number that parses goes to the league as it is, and done says
    // whether it was taken.
    const bool done = set_league_hall_of_fame_average(context.league, number, &why);
    return settings_report(done, why);
}

OPTION_REPORT put_era(const SETTINGS_CONTEXT& context, int32_t, const OPTION_VALUE& value)
{
    double number = 0.0;
    bool empty = false;
    // Same split as for the average: an emptied field keeps the stored ERA and succeeds, while
    // text such as "abc" is refused with the message.
    if (!read_decimal(value, &number, &empty))
        return empty ? settings_report(true, nullptr)
                     : settings_report(false, "Type an ERA such as 2.50; nothing was changed.");
    const char* why = nullptr;
    const bool done = set_league_hall_of_fame_era(context.league, number, &why);
    return settings_report(done, why);
}

void waiting_choices(const SETTINGS_CONTEXT&, SETTINGS_CHOICES* out)
{
    out->push_back({"None", 0});
    // Written out by hand for its singular; the choices added after it share the plural ending.
    out->push_back({"1 Year", 1});
    add_count_choices(out, 2, 10, " Years");
}

// ---- The rows --------------------------------------------------------------------

using SHOWN = bool (*)(const SETTINGS_CONTEXT&);

// Builds a check box bound to a league rule. The rule sits in option, so one getter and one setter
// serve all these rows. A null shown or enabled sets no condition. The initializers must keep the
// order of SETTINGS_ROW's members, or the code doesn't compile.
constexpr SETTINGS_ROW check_row(int32_t code, const char* label, LEAGUE_RULE rule, SHOWN shown, bool rebuild,
                                 SHOWN enabled = nullptr)
{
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

// A whole-number Hall of Fame minimum. It reads through the same getter as the check rows but
// writes through put_league_rule_number, and it is live and asks for no rebuild.
constexpr SETTINGS_ROW threshold_row(int32_t code, const char* label, LEAGUE_RULE rule)
{
    return {.code = code,
            .label = label,
            .kind = OPTION_KIND::NUMBER,
            .option = rule,
            .get = get_league_rule_value,
            .set = put_league_rule_number,
            .may = SETTINGS_MAY,
            .live = true};
}

// For values with a fraction, which are edited as text and so need their own getter and setter in
// place of a rule in option. The parameter types are taken from SETTINGS_ROW, so they follow any
// change made there.
constexpr SETTINGS_ROW decimal_row(int32_t code, const char* label, decltype(SETTINGS_ROW::get) get,
                                   decltype(SETTINGS_ROW::set) set)
{
    return {.code = code,
            .label = label,
            .kind = OPTION_KIND::TEXT,
            .get = get,
            .set = set,
            .may = SETTINGS_MAY,
            .maximum_length = 8};
}

// The order here isn't the order on the page: the build functions below pick rows by code. A new
// row needs its entry here and a call there.
const SETTINGS_ROW EVOLUTION_ROWS[] = {
    {.code = ROW_EVOLUTION_KIND,
     .label = "Kind of change",
     .kind = OPTION_KIND::CHECK,
     .get = get_kind,
     .set = put_kind,
     .may = SETTINGS_MAY,
     .shown = kinds_shown},
    check_row(ROW_PROGRESS_ADJUST_STRATEGY, "Automatically adjust League Strategy", LEAGUE_RULE_AUTO_ADJUST_STRATEGY,
              progressing_shown, false),
    check_row(ROW_PROGRESS_IMPORT_FINANCIALS, "Import adjusted financial settings after each year",
              LEAGUE_RULE_AUTO_IMPORT_FINANCIALS, financial_import_shown, false),
    check_row(ROW_PROGRESS_ADJUST_TOTALS, "Automatically adjust league totals modifiers after each season for accuracy",
              LEAGUE_RULE_AUTO_ADJUST_TOTALS, progressing_shown, true),
    check_row(ROW_PROGRESS_IMPORT_CREATION_MODIFIERS, "Automatically import historical player-creation modifiers",
              LEAGUE_RULE_AUTO_IMPORT_CREATION_MODIFIERS, progressing_shown, true),
    check_row(ROW_PROGRESS_ROOKIES_AS_FREE_AGENTS, "Import rookies as free agents", LEAGUE_RULE_ROOKIES_AS_FREE_AGENTS,
              progressing_shown, true, free_agent_rookies_enabled),
    check_row(ROW_PROGRESS_RANDOM_ROOKIES, "Use random rookies from all eras", LEAGUE_RULE_RANDOM_ROOKIES_ALL_ERAS,
              progressing_shown, true),
    check_row(ROW_PROGRESS_IMPORT_ROOKIES, "Automatically import real historical rookies",
              LEAGUE_RULE_IMPORT_HISTORICAL_ROOKIES, progressing_shown, true),
    check_row(ROW_HOF_DISABLED, "Disable automatic HoF Induction", LEAGUE_RULE_HOF_DISABLED, nullptr, false),
    {.code = ROW_HOF_WAITING_YEARS,
     .label = "Waiting Period prior to Induction",
     .kind = OPTION_KIND::LIST,
     .option = LEAGUE_RULE_HOF_WAITING_YEARS,
     .get = get_league_rule_value,
     .set = put_league_rule_value,
     .may = SETTINGS_MAY,
     .choices = waiting_choices,
     .rebuild = true},
    threshold_row(ROW_HOF_HITS, "Minimum Hits", LEAGUE_RULE_HOF_HITS),
    threshold_row(ROW_HOF_HOME_RUNS, "Minimum Home Runs", LEAGUE_RULE_HOF_HOME_RUNS),
    decimal_row(ROW_HOF_AVERAGE, "Minimum AVG", get_average, put_average),
    threshold_row(ROW_HOF_AVERAGE_HITS, "Hits minimum for AVG above", LEAGUE_RULE_HOF_AVERAGE_HITS),
    threshold_row(ROW_HOF_VORP, "Minimum VORP", LEAGUE_RULE_HOF_VORP),
    threshold_row(ROW_HOF_WINS, "Minimum Wins", LEAGUE_RULE_HOF_WINS),
    threshold_row(ROW_HOF_SAVES, "Minimum Saves", LEAGUE_RULE_HOF_SAVES),
    decimal_row(ROW_HOF_ERA, "Maximum ERA", get_era, put_era),
    threshold_row(ROW_HOF_ERA_WINS, "Minimum Wins for ERA above", LEAGUE_RULE_HOF_ERA_WINS),
    {.code = ROW_PROGRESS_HISTORICAL_YEAR,
     .label = "Historical Year",
     .kind = OPTION_KIND::NUMBER,
     .option = LEAGUE_RULE_HISTORICAL_YEAR,
     .get = get_league_rule_value,
     .set = put_league_historical_year,
     .may = SETTINGS_MAY,
     .shown = progressing_shown_on_setup,
     .live = true},
    {.code = ROW_PROGRESS_DATABASE_PATH,
     .label = "Database Path: ",
     .kind = OPTION_KIND::TEXT,
     .get = get_league_historical_import_path,
     .set = put_league_historical_import_path,
     .may = SETTINGS_MAY,
     .shown = progressing_shown_on_setup,
     .maximum_length = HISTORICAL_IMPORT_PATH_LIMIT},
    {.code = ROW_EVOLUTION_ENABLED,
     .label = "Enable automatic evolution of the league",
     .kind = OPTION_KIND::CHECK,
     .get = get_evolution,
     .set = put_evolution,
     .may = SETTINGS_MAY,
     .shown = evolution_shown,
     .rebuild = true},
};

const SETTINGS_ROW& row_of(int32_t code)
{
    // The result is dereferenced without a test, so each code passed in must have an entry in
    // EVOLUTION_ROWS.
    return *find_option_row<SETTINGS_CONTEXT>(EVOLUTION_ROWS, code);
}

// ---- Layout ----------------------------------------------------------------------

void add_row(SETTINGS_BUILD& build, int32_t code)
{
    add_option_row(build.grid, row_of(code), build.context);
}

// The kinds two to a row, each a check box of its own caption.
void build_kinds(SETTINGS_BUILD& build)
{
    // This line is added before any kind is asked for, so the caller checks kinds_shown first;
    // otherwise the sentence could stand over nothing.
    build.grid->add_row({option_label_cell("Select the things you want to change/happen from time to time:")});
    // A copy, because the loop changes the index; the build's own context must stay as it is for
    // the rows added afterwards.
    SETTINGS_CONTEXT context = build.context;
    const bool running = settings_running_game(context);
    std::vector<OPTION_CELL> pair;
    for (int32_t kind = 0; kind < EVOLUTION_KINDS_SHOWN; ++kind) {
        context.index = kind;
        std::vector<OPTION_CELL> cells = option_row_cells(row_of(ROW_EVOLUTION_KIND), context);
        if (cells.empty())
            continue;
        // The table's label is the same for every kind, so the first cell, the check box, gets the
        // caption of its kind here.
        cells.front().text = evolution_kind_caption(kind, running);
        pair.push_back(cells.front());
        if (pair.size() == 2) {
            build.grid->add_row(pair);
            pair.clear();
        }
    }
    // An odd count leaves one cell over: 17 kinds make eight full pairs, and the last kind gets a
    // row to itself.
    if (!pair.empty())
        build.grid->add_row(pair);
}

}  // namespace

const char* evolution_kind_caption(int32_t kind, bool running_game)
{
    // The position is the kind's number, the same index that get_kind and put_kind use, so the
    // captions can't be reordered on their own. More captions than EVOLUTION_KINDS_SHOWN won't
    // compile; fewer would leave null pointers at the end.
    static constexpr const char* CAPTIONS[EVOLUTION_KINDS_SHOWN] = {
        "Expansion",         "Team relocation",       "Team nickname change",  "Schedule length",
        "Active roster size", "Expanded roster size", "40-man roster size",    "DL length",
        "Designated hitter rule", "Refuse demotion right", "Options years",    "DFA period length",
        "Waiver period length", "FA minimum service",  "Arbitr. minimum service", "More/Less offense",
        "More/less pitching",
    };
    if (kind < 0 || kind >= EVOLUTION_KINDS_SHOWN)
        return "";
    // Two kinds, 2 and 14, have shorter captions on the game setup page; the rest read the same on
    // both.
    if (running_game && kind == 2)
        return "Team nickname";
    if (running_game && kind == 14)
        return "Arbitr. min. service";
    return CAPTIONS[kind];
}

// Lays out the evolution block and then the progressing block, each under its own condition, so a
// league may get both, one or neither. It can also write to the league: with the financial rules
// off it clears the financial import before that row is laid out.
void build_league_evolution(SETTINGS_BUILD& build)
{
    const SETTINGS_CONTEXT& context = build.context;
    const bool running = settings_running_game(context);
    if (evolution_shown(context)) {
        build.grid->add_row(
            {option_heading_cell(running ? "Dynamically Evolving League Options" : "Dynamically Evolving League")});
        add_row(build, ROW_EVOLUTION_ENABLED);
        if (kinds_shown(context))
            build_kinds(build);
    }
    if (!progressing_shown(context))
        return;
    // The money's import goes with the money.
    if (!context.league->rules_financials)
        set_league_rule(context.database, context.league, LEAGUE_RULE_AUTO_IMPORT_FINANCIALS, 0, running);
    build.grid->add_row({option_heading_cell(running ? "Progressing Options" : "League Progressing Options")});
    if (running) {
        add_row(build, ROW_PROGRESS_HISTORICAL_YEAR);
        add_note_rows(build.grid,
                      "Historical Year is used for routines like auto-import of strategy, modifiers or financials.");
        build.grid->add_row({option_label_cell("Settings below apply when year is pre-2013.")});
    }
    add_row(build, ROW_PROGRESS_ADJUST_STRATEGY);
    // Added without a condition here; the row's own shown test, financial_import_shown, decides
    // whether it appears.
    add_row(build, ROW_PROGRESS_IMPORT_FINANCIALS);
    add_row(build, ROW_PROGRESS_ADJUST_TOTALS);
    build.grid->add_row({option_label_cell("(Intended for fictional historical leagues)")});
    add_row(build, ROW_PROGRESS_IMPORT_CREATION_MODIFIERS);
    add_row(build, ROW_PROGRESS_IMPORT_ROOKIES);
    add_row(build, ROW_PROGRESS_RANDOM_ROOKIES);
    // The draft matters because free_agent_rookies_enabled locks the free agents row below for as
    // long as the amateur draft is on.
    add_note_rows(build.grid, running ? "(Disable Amateur Draft in order to assign rookies to original teams or as "
                                        "free agents)"
                                      : "(Disable Amateur Draft in order to assign imported rookies to original teams "
                                        "or as free agents)");
    add_row(build, ROW_PROGRESS_ROOKIES_AS_FREE_AGENTS);
    // Stands outside the running test above, yet belongs to the game setup page alone: its shown
    // test, progressing_shown_on_setup, sees to that.
    add_row(build, ROW_PROGRESS_DATABASE_PATH);
}

// Takes no condition from the league, so a historical league, which gets no progressing block,
// still has these requirements.
void build_league_hall_of_fame(SETTINGS_BUILD& build)
{
    build.grid->add_row({option_heading_cell("Hall of Fame Requirements for automatic Induction")});
    // The list is the order on the page. A 0 is no row code, as the codes start at 7471; it stands
    // for an empty line, and the two of them set the VORP row apart from its neighbours.
    for (const int32_t code : std::initializer_list<int32_t>{ROW_HOF_DISABLED, ROW_HOF_WAITING_YEARS, ROW_HOF_HITS, ROW_HOF_HOME_RUNS,
                               ROW_HOF_AVERAGE, ROW_HOF_AVERAGE_HITS, 0, ROW_HOF_VORP, 0, ROW_HOF_WINS, ROW_HOF_SAVES,
                               ROW_HOF_ERA, ROW_HOF_ERA_WINS}) {
        if (code == 0)
            build.grid->add_row({option_label_cell("")});
        else
            add_row(build, code);
    }
}

const SETTINGS_TAB& league_evolution_rows()
{
    // Made on the first call and kept for the rest of the program, so the returned reference stays
    // valid. It refers to the same table that row_of searches.
    static const SETTINGS_TAB tab{LEAGUE_TAB_OPTIONS, nullptr, EVOLUTION_ROWS};
    return tab;
}
