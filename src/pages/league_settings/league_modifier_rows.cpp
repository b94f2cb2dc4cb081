// The modifier rows and their layout below the strategy rows.

#include "pages/league_settings/league_modifier_rows.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/league/league_rules.h"
#include "model/league/league_setup_commands.h"
#include "pages/league_settings/league_rule_rows.h"

// Prints the number with three decimals, then cuts the zero before the point. "0.500" begins with
// "0." and loses its first character, "-0.500" loses its second and becomes "-.500". The search is
// tied to position 0, so "10.500" stays as it is although it contains "0.".
std::string modifier_text(double value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.3f", value);
    std::string shown = text;
    if (shown.rfind("0.", 0) == 0)
        shown.erase(0, 1);
    else if (shown.rfind("-0.", 0) == 0)
        shown.erase(1, 1);
    return shown;
}

namespace {

// A parent id of 0 marks a league without a parent. As a row's shown condition this keeps the
// automatic import away from minor leagues, and build_creation_modifiers uses it for the whole
// traditional block.
bool top_league(const SETTINGS_CONTEXT& context)
{
    return context.league->parent_league_id == 0;
}

// A minor league follows its parent's engine while the parent adjusts its
// totals itself.
bool engine_control_enabled(const SETTINGS_CONTEXT& context)
{
    // Without a database or a parent league the pointer stays null and the switch stays free. Only
    // a parent that is found and has its automatic adjustment on locks it.
    const LEAGUE* parent =
        context.database ? context.database->get_league(context.league->parent_league_id) : nullptr;
    return !parent || !parent->auto_adjust_totals_modifiers;
}

// The running league's totals buttons.
bool auto_calc_shown(const SETTINGS_CONTEXT& context)
{
    return settings_running_game(context) && may_auto_calculate_league_modifiers(*context.league);
}

// One getter serves all modifier fields, because the modifier comes from the context's index and
// not from the row. The value carries a bare pointer into the static string, so its text holds
// until the next call and has to be used or copied before then.
OPTION_VALUE get_modifier(const SETTINGS_CONTEXT& context, int32_t)
{
    static std::string text;
    text = modifier_text(league_modifier(*context.league, context.index));
    return OPTION_VALUE{0, text.c_str()};
}

// A decimal number: "1.2.3" is 1.2; a text that is no number is refused.
OPTION_REPORT put_modifier(const SETTINGS_CONTEXT& context, int32_t, const OPTION_VALUE& value)
{
    // A missing text is treated like an empty one.
    const char* text = value.text ? value.text : "";
    // Leading spaces are skipped here so that a text of spaces alone counts as emptied and not as
    // a wrong number.
    while (*text == ' ')
        ++text;
    // The field is live, so a user who clears it before typing passes through the empty text. It
    // is reported as a success without a write, and the modifier keeps its old value.
    if (*text == '\0')
        return settings_report(true, nullptr);  // emptied to be typed anew
    char* end = nullptr;
    // strtod stops at the first character that cannot belong to the number and leaves the rest
    // unread, so "1.2abc" gives 1.2. If it has not moved at all, the text held no number.
    const double number = std::strtod(text, &end);
    if (end == text)
        return settings_report(false, "Type a number such as 1.000; nothing was changed.");
    const char* why = nullptr;
    // Whether the number is acceptable is left to set_league_modifier; its result and its reason
    // are passed on unchanged.
    const bool done = set_league_modifier(context.league, context.index, number, &why);
    return settings_report(done, why);
}

// The total's LEAGUE_RULE arrives in the context's index, and the row's own option is ignored.
// That lets a single row serve all eight totals of build_totals.
OPTION_VALUE get_total(const SETTINGS_CONTEXT& context, int32_t)
{
    return get_league_rule_value(context, context.index);
}

// Takes the rule from the index just as get_total does; the two have to agree, or a field would
// show one total and write another.
OPTION_REPORT put_total(const SETTINGS_CONTEXT& context, int32_t, const OPTION_VALUE& value)
{
    return put_league_rule_number(context, context.index, value);
}

// The value, total and position rows are patterns that the layout repeats with a different index
// each time, so they name no option. The two command rows have neither getter nor setter, and
// their option is the code meant for the host. The designated initializers have to keep the order
// in which SETTINGS_ROW declares its fields.
const SETTINGS_ROW MODIFIER_ROWS[] = {
    {.code = ROW_MODIFIER_AUTO_ADJUST,
     .label = "Automatically adjust league totals modifiers after each season for accuracy",
     .kind = OPTION_KIND::CHECK,
     .option = LEAGUE_RULE_AUTO_ADJUST_TOTALS,
     .get = get_league_rule_value,
     .set = put_league_rule_value,
     .may = SETTINGS_MAY,
     .rebuild = true},
    {.code = ROW_MODIFIER_AUTO_IMPORT,
     .label = "Automatically import historical player-creation modifiers",
     .kind = OPTION_KIND::CHECK,
     .option = LEAGUE_RULE_AUTO_IMPORT_CREATION_MODIFIERS,
     .get = get_league_rule_value,
     .set = put_league_rule_value,
     .may = SETTINGS_MAY,
     .shown = top_league,
     .rebuild = true},
    {.code = ROW_MODIFIER_ENGINE_CONTROL,
     .label = "Automatically control in-game engine to match league totals (only recommended for minors/feeders)",
     .kind = OPTION_KIND::CHECK,
     .option = LEAGUE_RULE_ENGINE_CONTROL,
     .get = get_league_rule_value,
     .set = put_league_rule_value,
     .may = SETTINGS_MAY,
     .enabled = engine_control_enabled},
    {.code = ROW_MODIFIER_VALUE,
     .label = "Modifier",
     .kind = OPTION_KIND::TEXT,
     .get = get_modifier,
     .set = put_modifier,
     .may = SETTINGS_MAY,
     .maximum_length = 50,
     .live = true},
    {.code = ROW_MODIFIER_TOTAL,
     .label = "Total",
     .kind = OPTION_KIND::NUMBER,
     .get = get_total,
     .set = put_total,
     .may = SETTINGS_MAY,
     .maximum_length = 50,
     .live = true},
    {.code = ROW_MODIFIER_POSITION,
     .label = "Position",
     .kind = OPTION_KIND::TEXT,
     .get = get_modifier,
     .set = put_modifier,
     .may = SETTINGS_MAY,
     .maximum_length = 50,
     .live = true},
    {.code = ROW_MODIFIER_AUTO_CALC,
     .label = "Auto-Calc Modifiers",
     .kind = OPTION_KIND::COMMAND,
     .option = LEAGUE_SETTINGS_CODE_AUTO_CALC_MODIFIERS,
     .shown = auto_calc_shown},
    {.code = ROW_MODIFIER_RESTORE_DEFAULTS,
     .label = "Restore Defaults",
     .kind = OPTION_KIND::COMMAND,
     .option = LEAGUE_SETTINGS_CODE_RESTORE_TOTALS,
     .shown = settings_running_game},
};

// The code has to be one of MODIFIER_ROWS, because the pointer that is found is dereferenced at
// once.
const SETTINGS_ROW& row_of(int32_t code)
{
    return *find_option_row<SETTINGS_CONTEXT>(MODIFIER_ROWS, code);
}

// The control of the row at the index.
OPTION_CELL control_at(SETTINGS_BUILD& build, int32_t code, int32_t index)
{
    // The getters read the index while the cells are made, so it has to be set first. It goes back
    // to 0 afterwards so that the next row does not inherit it.
    build.context.index = index;
    std::vector<OPTION_CELL> cells = option_row_cells(row_of(code), build.context);
    build.context.index = 0;
    // Cell 0 is the label and cell 1 the control. A row that yields fewer cells gives an empty
    // cell, which keeps the grid's columns in line.
    return cells.size() > 1 ? cells[1] : OPTION_CELL{};
}

// Adds a switch as a row of its own, or nothing when its condition hides it; this is how the
// automatic import disappears for a minor league. A caption replaces the text in the copied cell
// alone, so the table's label stays for the other page.
void add_check(SETTINGS_BUILD& build, int32_t code, const char* caption = nullptr)
{
    std::vector<OPTION_CELL> cells = option_row_cells(row_of(code), build.context);
    if (cells.empty())
        return;
    if (caption)
        cells.front().text = caption;
    build.grid->add_row(cells);
}

// The shared value row is labelled just "Modifier", so each line brings the caption the user is to
// see together with the index for control_at.
struct MODIFIER_LINE {
    const char* label;
    int32_t modifier;
};

// Each line becomes a row of two cells: its own label, then the shared value control pointed at
// its modifier.
void add_modifier_lines(SETTINGS_BUILD& build, std::initializer_list<MODIFIER_LINE> lines)
{
    for (const MODIFIER_LINE& line : lines)
        build.grid->add_row({option_label_cell(line.label), control_at(build, ROW_MODIFIER_VALUE, line.modifier)});
}

// The traditional block belongs to leagues without a parent, while the sabermetric block below is
// laid out for each league.
void build_creation_modifiers(SETTINGS_BUILD& build, bool setup)
{
    if (top_league(build.context)) {
        if (setup) {
            build.grid->add_row({option_heading_cell("Traditional DUVA Player Creation Modifiers (1.000 equals Default)")});
        } else {
            // Two lines: the new-game page's frame is half the screen.
            build.grid->add_row({option_heading_cell("Traditional DUVA Player Creation Modifiers")});
            build.grid->add_row({option_heading_cell("(1.000 equals Modern-Day Performance)")});
        }
        // On the new-game page build_league_modifier_rows has already placed this switch at the
        // top, so adding it here without the test would show it twice.
        if (setup)
            add_check(build, ROW_MODIFIER_AUTO_IMPORT);
        add_modifier_lines(build, {{"Batting Contact", LEAGUE_MODIFIER_CREATION_CONTACT},
                                   {"Batting Gap Power", LEAGUE_MODIFIER_CREATION_GAP},
                                   {"Batting Power", LEAGUE_MODIFIER_CREATION_POWER},
                                   {"Batting Eye", LEAGUE_MODIFIER_CREATION_EYE},
                                   {"Batting Avoid K's", LEAGUE_MODIFIER_CREATION_AVOID_K},
                                   {"Pitching Stuff", LEAGUE_MODIFIER_CREATION_STUFF},
                                   {"Pitching Movement", LEAGUE_MODIFIER_CREATION_MOVEMENT},
                                   {"Pitching Control", LEAGUE_MODIFIER_CREATION_CONTROL},
                                   {"Pitching Stamina", LEAGUE_MODIFIER_CREATION_STAMINA},
                                   {"Running Speed", LEAGUE_MODIFIER_CREATION_SPEED},
                                   {"Fielding Ratings", LEAGUE_MODIFIER_CREATION_FIELDING}});
    }
    build.grid->add_row({option_heading_cell("Sabermetric Player Creation Modifiers")});
    add_modifier_lines(build, {{"Batting Average", LEAGUE_MODIFIER_EQUIVALENT_AVERAGE},
                               {"Extra-Base Hits", LEAGUE_MODIFIER_EQUIVALENT_EXTRA_BASES},
                               {"Home Runs", LEAGUE_MODIFIER_EQUIVALENT_HOME_RUNS},
                               {"Walks", LEAGUE_MODIFIER_EQUIVALENT_WALKS},
                               {"Strikeouts", LEAGUE_MODIFIER_EQUIVALENT_STRIKEOUTS}});
}

// The block uses three columns: the caption, the season total and the engine's modifier of that
// total. The empty second heading keeps "Modifiers" above the third.
void build_totals(SETTINGS_BUILD& build, bool setup)
{
    build.grid->add_row(
        {option_heading_cell("League Totals"), option_heading_cell(""), option_heading_cell("Modifiers")});
    // The list needs a host as well as the setup page, because the host keeps the year that is
    // shown as chosen.
    if (setup && build.host) {
        // The list stands for no field: its choice imports a year's totals.
        SETTINGS_CHOICES years{{"Select Year", 0}};
        // The newest year comes first. From 2012 down to 1871 there are 142 years, which with
        // "Select Year" makes 143 choices.
        for (int32_t year = 2012; year >= 1871; --year)
            years.push_back({std::to_string(year) + " totals", year});
        // A later year has no entry in the list and falls back to "Select Year": 2012 is shown as
        // 2012, 2013 as 0.
        const int32_t shown = build.host->totals_year() < 2013 ? build.host->totals_year() : 0;
        // The cell is put together by hand because no row of the table stands behind it; the
        // command code set on it next is what identifies the choice.
        OPTION_CELL list = option_control_cell(OPTION_KIND::LIST, {}, OPTION_VALUE{shown}, std::move(years), true, 0);
        list.command = LEAGUE_SETTINGS_CODE_TOTALS_YEAR;
        build.grid->add_row({option_label_cell("Totals from year:"), list});
    }
    struct TOTAL_LINE {
        const char* label;
        int32_t total;
        int32_t modifier;  // -1: none
    };
    // At Bats is the one total without a modifier, which leaves its third column free for the
    // Auto-Calc button.
    static constexpr TOTAL_LINE TOTALS[] = {
        {"At Bats", LEAGUE_RULE_TOTAL_AT_BATS, -1},
        {"Hits", LEAGUE_RULE_TOTAL_HITS, LEAGUE_MODIFIER_TOTAL_HITS},
        {"Doubles", LEAGUE_RULE_TOTAL_DOUBLES, LEAGUE_MODIFIER_TOTAL_DOUBLES},
        {"Triples", LEAGUE_RULE_TOTAL_TRIPLES, LEAGUE_MODIFIER_TOTAL_TRIPLES},
        {"Home Runs", LEAGUE_RULE_TOTAL_HOME_RUNS, LEAGUE_MODIFIER_TOTAL_HOME_RUNS},
        {"Bases On Balls", LEAGUE_RULE_TOTAL_WALKS, LEAGUE_MODIFIER_TOTAL_WALKS},
        {"Hit by Pitches", LEAGUE_RULE_TOTAL_HIT_BY_PITCHES, LEAGUE_MODIFIER_TOTAL_HIT_BY_PITCHES},
        {"Strikeouts", LEAGUE_RULE_TOTAL_STRIKEOUTS, LEAGUE_MODIFIER_TOTAL_STRIKEOUTS},
    };
    for (const TOTAL_LINE& line : TOTALS) {
        std::vector<OPTION_CELL> cells = {option_label_cell(line.label),
                                          control_at(build, ROW_MODIFIER_TOTAL, line.total)};
        // A total with a modifier fills the third column with its field. The At Bats line takes
        // the button instead, or ends after two cells when auto_calc_shown hides it.
        if (line.modifier >= 0)
            cells.push_back(control_at(build, ROW_MODIFIER_VALUE, line.modifier));
        else if (const std::vector<OPTION_CELL> button = option_row_cells(row_of(ROW_MODIFIER_AUTO_CALC), build.context);
                 !button.empty())
            cells.push_back(button.front());
        build.grid->add_row(cells);
    }
    // BABIP has no season total here, so its modifier stands in the second column and not under
    // "Modifiers".
    build.grid->add_row(
        {option_label_cell("BABIP"), control_at(build, ROW_MODIFIER_VALUE, LEAGUE_MODIFIER_TOTAL_BABIP)});
    // The new-game page has the automatic adjustment above all blocks already, so just the engine
    // switch is left for it here. The setup page gets both, with shorter captions.
    if (setup) {
        add_check(build, ROW_MODIFIER_AUTO_ADJUST, "Automatically adjust league totals modifiers for accuracy");
        add_check(build, ROW_MODIFIER_ENGINE_CONTROL,
                  "Automatically control in-game engine (only recommended for minors/feeders)");
    } else {
        add_check(build, ROW_MODIFIER_ENGINE_CONTROL);
    }
}

// These modifiers have no season total beside them, so they are plain lines of caption and value.
// The page decides one wording, the one for ground double-plays.
void build_engine_modifiers(SETTINGS_BUILD& build, bool setup)
{
    add_modifier_lines(build, {{"Starting Pitcher Stamina", LEAGUE_MODIFIER_STARTER_STAMINA},
                               {"Relief Pitcher Stamina", LEAGUE_MODIFIER_RELIEVER_STAMINA},
                               {"Groundball Percentage", LEAGUE_MODIFIER_GROUNDBALLS},
                               {"Wild Pitches", LEAGUE_MODIFIER_WILD_PITCHES},
                               {"Balks", LEAGUE_MODIFIER_BALKS},
                               {"Passed Balls", LEAGUE_MODIFIER_PASSED_BALLS},
                               {"Sac Flies", LEAGUE_MODIFIER_SAC_FLIES},
                               {"Sac Bunts", LEAGUE_MODIFIER_SAC_BUNTS},
                               {"Stolen Base Attempts", LEAGUE_MODIFIER_STEAL_ATTEMPTS},
                               {"Stolen Base Success %", LEAGUE_MODIFIER_STEAL_SUCCESS},
                               {setup ? "Fielding Ground Double-Plays" : "Fielding Grounder Double-Plays",
                                LEAGUE_MODIFIER_GROUNDER_DOUBLE_PLAYS},
                               {"Fielding Line Drive Double-Plays", LEAGUE_MODIFIER_LINE_DRIVE_DOUBLE_PLAYS},
                               {"Outfield Assists", LEAGUE_MODIFIER_OUTFIELD_ASSISTS}});
    // The button's own shown condition limits it to the running game, so the call needs no test of
    // the page.
    add_option_row(build.grid, row_of(ROW_MODIFIER_RESTORE_DEFAULTS), build.context);
}

// Gives each fielding position one row with its range and its error modifier.
void build_position_modifiers(SETTINGS_BUILD& build)
{
    static constexpr const char* POSITIONS[] = {"Pitcher",     "Catcher",   "First Base",   "Second Base",
                                                "Third Base",  "Shortstop", "Left Field",   "Center Field",
                                                "Right Field"};
    build.grid->add_row(
        {option_heading_cell("Position Modifiers"), option_heading_cell("Range"), option_heading_cell("Errors")});
    // Positions count from 1 but the captions from 0. The catcher is position 2: his caption is
    // POSITIONS[1], his modifiers are the two FIRST constants plus 2, and the constants themselves
    // are not used as a modifier here.
    for (int32_t position = 1; position <= 9; ++position)
        build.grid->add_row(
            {option_label_cell(POSITIONS[position - 1]),
             control_at(build, ROW_MODIFIER_POSITION, LEAGUE_MODIFIER_POSITION_RANGE_FIRST + position),
             control_at(build, ROW_MODIFIER_POSITION, LEAGUE_MODIFIER_POSITION_ERRORS_FIRST + position)});
}

}  // namespace

// Adds its rows to the grid as it stands and does not begin one, so the caller has to have begun
// it with room for three columns.
void build_league_modifier_rows(SETTINGS_BUILD& build)
{
    const bool setup = settings_running_game(build.context);
    // The new-game page gathers the two automatic switches under one heading. The setup page gets
    // the same switches inside the creation and totals blocks, so each page shows them once.
    if (!setup) {
        build.grid->add_row({option_heading_cell("Historical Modifier & Totals Options")});
        add_check(build, ROW_MODIFIER_AUTO_ADJUST);
        add_check(build, ROW_MODIFIER_AUTO_IMPORT);
    }
    build_creation_modifiers(build, setup);
    build_totals(build, setup);
    build_engine_modifiers(build, setup);
    build_position_modifiers(build);
}

const SETTINGS_TAB& league_modifier_rows()
{
    // The tab has no layout function because its rows are placed through
    // build_league_modifier_rows; the table is there so that a row can be found by its code. The
    // static object is made on the first call and lasts for the whole program, so the reference
    // stays valid.
    static const SETTINGS_TAB tab{LEAGUE_TAB_STRATEGY, nullptr, MODIFIER_ROWS};
    return tab;
}
