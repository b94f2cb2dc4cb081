// The strategy tab's rows and their layout: the era year (game setup page),
// the computer's roster set-up with its two total lines, then the nine
// tendencies.

#include "pages/league_settings/league_strategy_tab.h"

#include <string>
#include <utility>

#include "model/league/league.h"
#include "model/league/league_rules.h"
#include "pages/league_settings/league_modifier_rows.h"
#include "pages/league_settings/league_rule_rows.h"

// Lays out the strategy tab from a table of rows and a builder that fetches them by code. The row
// codes run without gaps, so the builder adds whole blocks by walking from a first to a last code.
// Getters and setters go through the league rule that a row names in its option, while the two
// total lines are worked out afresh from the league as the view is built. A setter's report
// decides whether the page is only updated or built again, and that differs between the new-game
// and game setup pages.
std::string strategy_total_text(const LEAGUE& league, bool designated_hitter)
{
    // The rotation counts in both variants, while the flag picks the reliever and the position
    // player count together. A rotation of 5 with 8 relievers and 12 position players gives 25.
    const int32_t total = league.rotation_size + (designated_hitter ? league.relievers_dh : league.relievers_non_dh) +
                          (designated_hitter ? league.position_players_dh : league.position_players_non_dh);
    // The limit is printed as stored, so a league without one reads "Limit is 0" even though the
    // count lists then work with 25.
    return std::to_string(total) + ", Limit is " + std::to_string(league.rules_active_roster_limit);
}

namespace {

// Doubles as the year row's shown test and as the builder's own switch, so the two cannot disagree
// about the page.
bool on_setup(const SETTINGS_CONTEXT& context)
{
    return settings_running_game(context);
}

// ---- Choices -------------------------------------------------------------------

void rotation_choices(const SETTINGS_CONTEXT&, SETTINGS_CHOICES* out)
{
    // The number stored is the rotation size itself, from 1 to 6.
    for (int32_t n = 1; n <= 6; ++n)
        out->push_back({std::to_string(n) + " Man Rotation", n});
}

// The numbers are what gets stored, so the texts may be reordered but a number must stay with its
// meaning.
void rotation_mode_choices(const SETTINGS_CONTEXT&, SETTINGS_CHOICES* out)
{
    *out = {{"Default", 0},
            {"Start Highest-Rested", 1},
            {"Strict Rotation", 2},
            {"Strict Rotation, occasionally highest rested", 3}};
}

void yes_no_choices(const SETTINGS_CONTEXT&, SETTINGS_CHOICES* out)
{
    *out = {{"No", 0}, {"YES", 1}};
}

// A stored count beyond the bound (the rotation grew) shows no item until
// a new one is chosen.
void reliever_choices(const SETTINGS_CONTEXT& context, SETTINGS_CHOICES* out)
{
    // The true asks for the reliever bound, which also leaves room for nine others: a limit of 25
    // and a rotation of 6 give 0 to 10. A bound below 0 leaves the list empty.
    add_count_choices(out, 0, strategy_roster_bound(*context.league, true), "");
}

void position_player_choices(const SETTINGS_CONTEXT& context, SETTINGS_CHOICES* out)
{
    // The false asks for the position player bound, the limit less the rotation: 25 and 6 give 0
    // to 19.
    add_count_choices(out, 0, strategy_roster_bound(*context.league, false), "");
}

// A signed scale around 0, so a league whose field is 0 shows "Normal". The stamina list keeps the
// same numbers under other words.
void tendency_choices(const SETTINGS_CONTEXT&, SETTINGS_CHOICES* out)
{
    *out = {{"Very Rarely", -2}, {"Rarely", -1}, {"Normal", 0}, {"Often", 1}, {"Very Often", 2}};
}

void stamina_choices(const SETTINGS_CONTEXT&, SETTINGS_CHOICES* out)
{
    *out = {{"Very Low", -2}, {"Low", -1}, {"Normal", 0}, {"High", 1}, {"Very High", 2}};
}

// ---- Getters and operations ----------------------------------------------------

// Read as the view is built and held until the cell has copied it.
OPTION_VALUE get_total(const SETTINGS_CONTEXT& context, int32_t designated_hitter)
{
    // Static because the returned value points into it after the function has ended. Both total
    // rows share it, so a second call overwrites the text of the first.
    static std::string text;
    text = strategy_total_text(*context.league, designated_hitter != 0);
    return OPTION_VALUE{0, text.c_str()};
}

// The new-game page shows the new choice's consequences at once; the game
// setup page's managers act on it (the model runs their roster management).
OPTION_REPORT put_rebuilt_on_new_game(const SETTINGS_CONTEXT& context, int32_t rule, const OPTION_VALUE& value)
{
    // The rule is stored first and its report then adjusted. Only a STORED result becomes REBUILD,
    // so a refused value passes through with its message intact.
    OPTION_REPORT report = put_league_rule_value(context, rule, value);
    if (report.result == OPTION_RESULT::STORED && !settings_running_game(context))
        report.result = OPTION_RESULT::REBUILD;
    return report;
}

// ---- The rows --------------------------------------------------------------------

using CHOICES = void (*)(const SETTINGS_CONTEXT&, SETTINGS_CHOICES*);
using OPERATION = OPTION_REPORT (*)(const SETTINGS_CONTEXT&, int32_t, const OPTION_VALUE&);

// The common shape of the drop-down rows. The rebuild flag asks for a new view on both pages,
// whereas put_rebuilt_on_new_game as setter asks for one on the new-game page alone.
constexpr SETTINGS_ROW list_row(int32_t code, const char* label, LEAGUE_RULE rule, CHOICES choices,
                                OPERATION set = put_league_rule_value, bool rebuild = false)
{
    return {.code = code,
            .label = label,
            .kind = OPTION_KIND::LIST,
            .option = rule,
            .get = get_league_rule_value,
            .set = set,
            .may = SETTINGS_MAY,
            .choices = choices,
            .rebuild = rebuild};
}

// The total lines are computed while the view is built, so a changed count has to rebuild it on
// either page or they would keep the old sum.
constexpr SETTINGS_ROW count_row(int32_t code, const char* label, LEAGUE_RULE rule, CHOICES choices)
{
    return list_row(code, label, rule, choices, put_league_rule_value, true);
}

constexpr SETTINGS_ROW tendency_row(int32_t code, const char* label, LEAGUE_RULE rule,
                                    CHOICES choices = tendency_choices)
{
    return list_row(code, label, rule, choices, put_rebuilt_on_new_game);
}

// The flag travels in the option field as 0 or 1 and comes back to get_total as its second
// argument. With no setter the row is display only.
constexpr SETTINGS_ROW total_row(int32_t code, const char* label, bool designated_hitter)
{
    return {.code = code, .label = label, .kind = OPTION_KIND::LABEL, .option = designated_hitter, .get = get_total};
}

// The order here does not set the order on screen, which follows the codes in the header. A new
// row needs a code inside one of the ranges the builder walks, and an entry here.
const SETTINGS_ROW STRATEGY_ROWS[] = {
    {.code = ROW_STRATEGY_HISTORICAL_YEAR,
     .label = "Historical Year",
     .kind = OPTION_KIND::NUMBER,
     .option = LEAGUE_RULE_HISTORICAL_YEAR,
     .get = get_league_rule_value,
     .set = put_league_historical_year,
     .may = SETTINGS_MAY,
     .shown = on_setup,
     .live = true},
    list_row(ROW_STRATEGY_ROTATION_SIZE, "Typical Starting Rotation Size", LEAGUE_RULE_ROTATION_SIZE,
             rotation_choices, put_rebuilt_on_new_game),
    list_row(ROW_STRATEGY_ROTATION_MODE, "Starting Rotation Mode", LEAGUE_RULE_ROTATION_MODE, rotation_mode_choices),
    list_row(ROW_STRATEGY_STARTERS_IN_RELIEF, "Allow Starters in Relief", LEAGUE_RULE_STARTERS_IN_RELIEF,
             yes_no_choices),
    count_row(ROW_STRATEGY_RELIEVERS_NO_DH, "Number of Relievers (non-DH League)", LEAGUE_RULE_RELIEVERS_NO_DH,
              reliever_choices),
    count_row(ROW_STRATEGY_POSITION_PLAYERS_NO_DH, "Number of Position Players (no-DH League)",
              LEAGUE_RULE_POSITION_PLAYERS_NO_DH, position_player_choices),
    total_row(ROW_STRATEGY_TOTAL_NO_DH, "Total Players on Roster (no-DH League)", false),
    count_row(ROW_STRATEGY_RELIEVERS_DH, "Number of Relievers (DH League)", LEAGUE_RULE_RELIEVERS_DH,
              reliever_choices),
    count_row(ROW_STRATEGY_POSITION_PLAYERS_DH, "Number of Position Players (DH League)",
              LEAGUE_RULE_POSITION_PLAYERS_DH, position_player_choices),
    total_row(ROW_STRATEGY_TOTAL_DH, "Total Players on Roster (DH League)", true),
    tendency_row(ROW_STRATEGY_USE_OF_RELIEVERS, "Use of Relievers", LEAGUE_RULE_USE_OF_RELIEVERS),
    tendency_row(ROW_STRATEGY_USE_OF_CLOSERS, "Use of Closers", LEAGUE_RULE_USE_OF_CLOSERS),
    tendency_row(ROW_STRATEGY_PITCHER_STAMINA, "Pitcher Stamina", LEAGUE_RULE_PITCHER_STAMINA, stamina_choices),
    tendency_row(ROW_STRATEGY_PINCH_HIT_FOR_PITCHERS, "Pinch Hit for Pitchers", LEAGUE_RULE_PINCH_HIT_FOR_PITCHERS),
    tendency_row(ROW_STRATEGY_PINCH_HIT_FOR_POSITION_PLAYERS, "Pinch Hit for Position Players",
                 LEAGUE_RULE_PINCH_HIT_FOR_POSITION_PLAYERS),
    tendency_row(ROW_STRATEGY_DEFENSIVE_SUBSTITUTIONS, "Defensive Substitutions",
                 LEAGUE_RULE_DEFENSIVE_SUBSTITUTIONS),
    tendency_row(ROW_STRATEGY_STEALING, "Stealing Bases", LEAGUE_RULE_STEALING),
    tendency_row(ROW_STRATEGY_HIT_AND_RUN, "Hit & Run", LEAGUE_RULE_HIT_AND_RUN),
    tendency_row(ROW_STRATEGY_BUNTING, "Bunting", LEAGUE_RULE_BUNTING),
};

// ---- Layout ----------------------------------------------------------------------

const SETTINGS_ROW& row_of(int32_t code)
{
    // The result is dereferenced directly, so a code passed in must have its entry in
    // STRATEGY_ROWS.
    return *find_option_row<SETTINGS_CONTEXT>(STRATEGY_ROWS, code);
}

// Both ends are included. From the rotation size (7502) to the DH total (7510) this adds nine
// rows, so a code inserted between them joins the block.
void add_rows(SETTINGS_BUILD& build, int32_t first, int32_t last)
{
    for (int32_t code = first; code <= last; ++code)
        add_option_row(build.grid, row_of(code), build.context);
}

void build_strategy_tab(SETTINGS_BUILD& build)
{
    // The totals below carry a modifier beside them.
    if (!build.grid->begin(3))
        return;
    // Chosen once per build: it sets the main heading, the year row with its note, and the style
    // of the import caption.
    const bool setup = on_setup(build.context);
    build.grid->add_row({option_heading_cell(setup ? "League Strategy, AI and Modifiers"
                                                   : "League Strategy, AI and Modifier Settings")});
    if (setup) {
        add_option_row(build.grid, row_of(ROW_STRATEGY_HISTORICAL_YEAR), build.context);
        build.grid->add_row(
            {option_label_cell("Historical Year is used for routines like auto-import of strategy, modifiers or "
                               "financials.")});
    }
    // The running league's year list is a heading of its own, the new
    // league's a part of the strategy block.
    build.grid->add_row({setup ? option_heading_cell("Import Settings") : option_label_cell("IMPORT SETTINGS")});
    add_settings_import_row(build);
    build.grid->add_row({option_heading_cell("General AI Roster Setup")});
    add_rows(build, ROW_STRATEGY_ROTATION_SIZE, ROW_STRATEGY_TOTAL_DH);
    build.grid->add_row({option_heading_cell("General Strategic Tendencies")});
    add_rows(build, ROW_STRATEGY_USE_OF_RELIEVERS, ROW_STRATEGY_BUNTING);
    build_league_modifier_rows(build);
}

}  // namespace

void add_settings_import_row(SETTINGS_BUILD& build)
{
    // The entry with value 0 matches the initial value of the cell below, so the list opens on
    // "Select Year" rather than on a real year.
    SETTINGS_CHOICES years{{"Select Year", 0}};
    // Newest first with both ends included, which makes 142 years after the placeholder.
    for (int32_t year = 2012; year >= 1871; --year)
        years.push_back({std::to_string(year) + " settings", year});
    OPTION_CELL list = option_control_cell(OPTION_KIND::LIST, {}, OPTION_VALUE{0}, std::move(years), true, 0);
    // The cell has no row in the table; this command is what ties a choice in it to the import.
    list.command = LEAGUE_SETTINGS_CODE_IMPORT_SETTINGS;
    build.grid->add_row({option_label_cell("Select which settings to import"), list});
}

const SETTINGS_TAB& league_strategy_tab()
{
    // Made on the first call and kept, so callers may hold on to the reference.
    static const SETTINGS_TAB tab{LEAGUE_TAB_STRATEGY, &build_strategy_tab, STRATEGY_ROWS};
    return tab;
}
