// The league structure tab: the overview rows, the counts (labels for a
// standard or historical league, drop-downs for an invented one) and the
// teams of each sub-league side by side.

#include "pages/league_settings/league_structure_tab.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/league/league_settings_changes.h"
#include "model/newgame/fictional_league.h"
#include "model/newgame/league_reshape.h"
#include "model/newgame/new_game.h"
#include "model/team/team.h"
#include "model/world/geography.h"
#include "model/world/world.h"
#include "pages/world/nation_pickers.h"
#include "platform/label_texts.h"

namespace {

// Builds the structure tab of the new-game page and the league overview that other tabs can open
// with, and creates minor leagues below the selected league. For an editable league the counts are
// first read into a plan, the drop-downs show that plan, and a changed count makes the league
// again from it under the same id. One table row serves several cells: the context's sub-league
// and division index say which count a cell stands for. Since a change can replace the league, the
// code keeps ids across such calls and selects the league again afterwards.
constexpr int32_t MAX_DIVISIONS = NEW_GAME_COUNTS::DIVISION_SLOTS;
// Label and control of sub-league 1, then those of sub-league 2.
constexpr int32_t STRUCTURE_COLUMNS = 4;

bool is_new_game(const SETTINGS_CONTEXT& c)
{
    return c.page == SETTINGS_PAGE::NEW_GAME;
}

// ---- Getters.

OPTION_VALUE level_of(const SETTINGS_CONTEXT& c, int32_t)
{
    return settings_number(c.league->league_level);
}
OPTION_VALUE nation_of(const SETTINGS_CONTEXT& c, int32_t)
{
    return settings_number(c.league->nation_id);
}
OPTION_VALUE region_of(const SETTINGS_CONTEXT& c, int32_t)
{
    return settings_number(c.league->region_id);
}
// Serves the parent row and the feeding row alike: a feeder keeps the league it feeds in
// parent_league_id too, and feeding_league_id decides which of the two rows appears.
OPTION_VALUE parent_of(const SETTINGS_CONTEXT& c, int32_t)
{
    return settings_number(c.league->parent_league_id);
}
// The plan's count the row names at its place; 0 outside the plan's slots.
OPTION_VALUE count_of(const SETTINGS_CONTEXT& c, int32_t which)
{
    // The sub-league indexes the plan's arrays, so it is checked before any case reads them.
    if (!c.plan || c.sub < 0 || c.sub >= LEAGUE_MAX_SUB_LEAGUES)
        return settings_number(0);
    switch (which) {
    case STRUCTURE_SUB_LEAGUES: return settings_number(c.plan->counts[0]);
    // Slot 0 holds the number of sub-leagues and the division counts follow: sub-league 0 reads
    // counts[1], sub-league 1 reads counts[2].
    case STRUCTURE_DIVISIONS: return settings_number(c.plan->counts[1 + c.sub]);
    case STRUCTURE_TEAMS:
        // The division index matters to this count alone, so it is checked here; outside the
        // division slots the row shows 0.
        return settings_number(c.index >= 0 && c.index < MAX_DIVISIONS ? c.plan->teams(c.sub, c.index) : 0);
    default: return settings_number(0);
    }
}

// ---- Choices.

void level_choices(const SETTINGS_CONTEXT&, SETTINGS_CHOICES* out)
{
    league_level_choices(out);
}

void nation_choices(const SETTINGS_CONTEXT& c, SETTINGS_CHOICES* out)
{
    // Without a world the list stays empty.
    const WORLD* world = c.database ? c.database->world : nullptr;
    if (!world)
        return;
    for (const NATION* nation : nations_in_menu_order(*world, true))
        out->push_back(SETTINGS_CHOICE{nation->name.c_str(), nation->id, false, world->get_nation_flag(nation->id)});
}

void region_choices(const SETTINGS_CONTEXT& c, SETTINGS_CHOICES* out)
{
    // Comes before the world is looked up, so a league can be shown without a region (id 0) even
    // when no world is there.
    out->push_back(SETTINGS_CHOICE{"No Region specified", 0, false});
    const WORLD* world = c.database ? c.database->world : nullptr;
    if (!world)
        return;
    for (int32_t i = 0; i < world->regions.count; ++i)
        if (const auto* region = static_cast<const REGION*>(world->regions.get(i)))
            out->push_back(SETTINGS_CHOICE{region->name.c_str(), region->id, false});
}

// Id 0 stands for no league and is answered without a lookup, as is a missing database.
const LEAGUE* league_of(const SETTINGS_CONTEXT& c, int32_t id)
{
    return c.database && id != 0 ? c.database->get_league(id) : nullptr;
}

// New-game page: the parent's name as a label; game setup page: the top
// leagues to choose from.
void parent_choices(const SETTINGS_CONTEXT& c, SETTINGS_CHOICES* out)
{
    // A single entry is enough, since the overview prints its text as a label. An id that finds no
    // league reads "Not Affiliated" but keeps its number as the value.
    if (is_new_game(c)) {
        const LEAGUE* parent = league_of(c, c.league->parent_league_id);
        out->push_back(SETTINGS_CHOICE{parent ? parent->name.c_str() : "Not Affiliated",
                                       c.league->parent_league_id, false});
        return;
    }
    out->push_back(SETTINGS_CHOICE{"Not affiliated", 0, false});
    const WORLD* world = c.database ? c.database->world : nullptr;
    // The world is tested in the loop condition, so without one the list ends after "Not
    // affiliated".
    for (int32_t i = 0; world && i < world->leagues.count; ++i) {
        const auto* other = static_cast<const LEAGUE*>(world->leagues.get(i));
        // The model decides which leagues qualify, given the league being edited.
        if (other && league_may_be_parent_of(*other, *c.league))
            out->push_back(SETTINGS_CHOICE{other->name.c_str(), other->league_id, false});
    }
}

// The row is a label, and this one entry, whose value matches what parent_of returns, supplies its
// text. It is blank when the league is not found.
void feeding_choices(const SETTINGS_CONTEXT& c, SETTINGS_CHOICES* out)
{
    const LEAGUE* fed = league_of(c, c.league->parent_league_id);
    out->push_back(SETTINGS_CHOICE{fed ? fed->name.c_str() : "", c.league->parent_league_id, false});
}

// Both ends are included, and the text and the stored value are the same number.
void numbers(int32_t first, int32_t last, SETTINGS_CHOICES* out)
{
    for (int32_t n = first; n <= last; ++n)
        out->push_back(SETTINGS_CHOICE{std::to_string(n), n, false});
}
void sub_league_count_choices(const SETTINGS_CONTEXT&, SETTINGS_CHOICES* out)
{
    numbers(1, LEAGUE_MAX_SUB_LEAGUES, out);
}
void division_count_choices(const SETTINGS_CONTEXT&, SETTINGS_CHOICES* out)
{
    numbers(1, MAX_DIVISIONS, out);
}
void team_count_choices(const SETTINGS_CONTEXT&, SETTINGS_CHOICES* out)
{
    numbers(LEAGUE_MIN_CLUBS, LEAGUE_MAX_CLUBS, out);
}

// ---- Shown.

bool parent_shown(const SETTINGS_CONTEXT& c)
{
    // The new-game page shows the parent as a label (the overview's own).
    return !is_new_game(c) && c.league->feeding_league_id == 0;
}
// The counterpart of parent_shown: a league with feeding_league_id set shows the feeding row,
// another the parent row, so the two never stand together.
bool a_feeder(const SETTINGS_CONTEXT& c)
{
    return c.league->feeding_league_id != 0;
}
// The game setup page changes a structure on the league configuration
// page.
bool counts_shown(const SETTINGS_CONTEXT& c)
{
    return is_new_game(c);
}
// The same test build_structure uses to choose between plain numbers and drop-downs.
bool editable_structure(const SETTINGS_CONTEXT& c)
{
    return league_structure_is_editable(*c.league);
}

// ---- Operations.

OPTION_REPORT set_level(const SETTINGS_CONTEXT& c, int32_t, const OPTION_VALUE& value)
{
    // The model fills this in when it refuses a change, and the report carries it to the page.
    const char* why = nullptr;
    // The fourth argument tells the model whether the league is already running; the nation and
    // region setters pass it the same way.
    const bool done = set_league_level(c.database, c.league, int32_t(option_value_number(value)), !is_new_game(c), &why);
    return settings_report(done, why);
}

// A league being composed moves with its clubs, and the page shows them
// anew; a running league keeps its clubs.
OPTION_REPORT rebuilt_on_new_game(const SETTINGS_CONTEXT& c, bool done, const char* why)
{
    // A refusal keeps its own report. Only a change that was made on the new-game page is turned
    // into a rebuild, because the team list below the overview may then read differently.
    OPTION_REPORT report = settings_report(done, why);
    if (done && is_new_game(c))
        report.result = OPTION_RESULT::REBUILD;
    return report;
}

OPTION_REPORT set_nation(const SETTINGS_CONTEXT& c, int32_t, const OPTION_VALUE& value)
{
    const char* why = nullptr;
    const bool done = set_league_nation(c.database, c.league, value.number, !is_new_game(c), &why);
    return rebuilt_on_new_game(c, done, why);
}

OPTION_REPORT set_region(const SETTINGS_CONTEXT& c, int32_t, const OPTION_VALUE& value)
{
    const char* why = nullptr;
    const bool done = set_league_region(c.database, c.league, value.number, !is_new_game(c), &why);
    return rebuilt_on_new_game(c, done, why);
}

OPTION_REPORT set_parent(const SETTINGS_CONTEXT& c, int32_t, const OPTION_VALUE& value)
{
    const char* why = nullptr;
    // Takes no page flag, as the row can be edited on the game setup page alone. The view is built
    // again through the rebuild flag in its table entry.
    const bool done = set_parent_league(c.database, c.league, value.number, &why);
    return settings_report(done, why);
}

// Every count change builds the league again from the plan under its id.
OPTION_REPORT set_count(const SETTINGS_CONTEXT& c, int32_t which, const OPTION_VALUE& value)
{
    // Copied before the change, since the league is made anew by it and must be found again by id
    // rather than through c.league.
    const int32_t league_id = c.league->league_id;
    const char* why = nullptr;
    // The row's option arrives as which and names the kind of count, while the context's sub and
    // index say which sub-league or division it belongs to.
    if (!set_structure_count(c.database, league_id, c.plan, STRUCTURE_COUNT(which), c.sub, c.index,
                             int32_t(option_value_number(value)), &why))
        return settings_report(false, why);
    // Points the host at the league now standing under the id before the view is built again. A
    // refused count returns earlier and leaves the selection alone.
    c.host->select_league(league_id);
    return OPTION_REPORT{OPTION_RESULT::REBUILD, {}};
}

// The division and team rows stand here once but are drawn once per sub-league or division, each
// time with a context from at(). The first entry is also what row_of falls back on.
const SETTINGS_ROW STRUCTURE_ROWS[] = {
    {.code = ROW_LEAGUE_LEVEL,
     .label = "League Level",
     .kind = OPTION_KIND::LIST,
     .get = level_of,
     .set = set_level,
     .may = SETTINGS_MAY,
     .choices = level_choices},
    {.code = ROW_LEAGUE_NATION,
     .label = "League Nation",
     .kind = OPTION_KIND::LIST,
     .get = nation_of,
     .set = set_nation,
     .may = SETTINGS_MAY,
     .choices = nation_choices},
    {.code = ROW_LEAGUE_REGION,
     .label = "Region (optional)",
     .kind = OPTION_KIND::LIST,
     .get = region_of,
     .set = set_region,
     .may = SETTINGS_MAY,
     .choices = region_choices},
    {.code = ROW_PARENT_LEAGUE,
     .label = "Parent League",
     .kind = OPTION_KIND::LIST,
     .get = parent_of,
     .set = set_parent,
     .may = SETTINGS_MAY,
     .choices = parent_choices,
     .shown = parent_shown,
     .rebuild = true},
    {.code = ROW_FEEDING_LEAGUE,
     .label = "Feeding League",
     .kind = OPTION_KIND::LABEL,
     .get = parent_of,
     .choices = feeding_choices,
     .shown = a_feeder},
    {.code = ROW_SUB_LEAGUE_COUNT,
     .label = "Number of Sub Leagues",
     .kind = OPTION_KIND::LIST,
     .option = STRUCTURE_SUB_LEAGUES,
     .get = count_of,
     .set = set_count,
     .may = SETTINGS_MAY,
     .choices = sub_league_count_choices,
     .shown = counts_shown,
     .enabled = editable_structure},
    {.code = ROW_DIVISION_COUNT,
     .label = "Number of Divisions",
     .kind = OPTION_KIND::LIST,
     .option = STRUCTURE_DIVISIONS,
     .get = count_of,
     .set = set_count,
     .may = SETTINGS_MAY,
     .choices = division_count_choices,
     .shown = counts_shown,
     .enabled = editable_structure},
    {.code = ROW_TEAM_COUNT,
     .label = "Number of Teams in Division ",
     .kind = OPTION_KIND::LIST,
     .option = STRUCTURE_TEAMS,
     .get = count_of,
     .set = set_count,
     .may = SETTINGS_MAY,
     .choices = team_count_choices,
     .shown = counts_shown,
     .enabled = editable_structure},
};

using LEVEL_ENTRY_LEVELS = std::vector<int32_t>;

// ---- The view.

std::vector<OPTION_CELL> padded(std::vector<OPTION_CELL> cells, size_t width)
{
    // Sets the exact width: missing cells become empty ones and surplus cells would be dropped.
    cells.resize(width);
    return cells;
}

// Two label/control pairs side by side; a missing side stays empty.
void add_pair_row(SETTINGS_GRID* grid, std::vector<OPTION_CELL> left, std::vector<OPTION_CELL> right)
{
    // Filling the left side to two cells keeps the right side in the third and fourth columns,
    // even when the left is a lone heading or has nothing to show.
    std::vector<OPTION_CELL> cells = padded(std::move(left), 2);
    for (OPTION_CELL& cell : padded(std::move(right), 2))
        cells.push_back(std::move(cell));
    grid->add_row(cells);
}

// Works on a copy, so the context of the view keeps its own place while count_of reads the
// sub-league and index of a single cell.
SETTINGS_CONTEXT at(const SETTINGS_CONTEXT& base, int32_t sub_league, int32_t index)
{
    SETTINGS_CONTEXT context = base;
    context.sub = sub_league;
    context.index = index;
    return context;
}

const SETTINGS_ROW& row_of(int32_t code)
{
    const SETTINGS_ROW* row = find_option_row<SETTINGS_CONTEXT>(STRUCTURE_ROWS, code);
    // An unknown code yields the first row, so callers get a valid reference in either case.
    return row ? *row : STRUCTURE_ROWS[0];
}

// A team count row reads "Number of Teams in Division " and the division
// number.
std::vector<OPTION_CELL> team_count_cells(const SETTINGS_CONTEXT& context)
{
    std::vector<OPTION_CELL> cells = option_row_cells(row_of(ROW_TEAM_COUNT), context);
    // No cells means there is no label to extend. The index counts from 0, so index 2 reads
    // "Number of Teams in Division 3".
    if (!cells.empty())
        cells[0].text += std::to_string(context.index + 1);
    return cells;
}

std::vector<OPTION_CELL> read_only_pair(const std::string& label, int32_t number)
{
    return {option_label_cell(label.c_str()), option_label_cell(std::to_string(number).c_str())};
}

// A standard or historical league: every count a plain number, sub-league
// by sub-league.
void build_read_only_counts(SETTINGS_BUILD& build)
{
    // Reads the league itself and not the plan, so it also works when the host supplies no plan.
    const LEAGUE& league = *build.context.league;
    build.grid->add_row(read_only_pair("Number of Sub Leagues", league.sub_leagues.count));
    for (int32_t s = 0; s < league.sub_leagues.count; ++s) {
        const SUB_LEAGUE* sub_league = league.get_sub_league(s);
        // A missing sub-league is left out without renumbering, so the headings still match the
        // positions in the league. Divisions are treated the same way below.
        if (!sub_league)
            continue;
        build.grid->add_row({option_heading_cell(("Sub League " + std::to_string(s + 1)).c_str())});
        build.grid->add_row(read_only_pair("Number of Divisions", sub_league->divisions.count));
        for (int32_t d = 0; d < sub_league->divisions.count; ++d)
            if (const DIVISION* division = sub_league->get_division(d))
                build.grid->add_row(
                    read_only_pair("Number of Teams in Division " + std::to_string(d + 1), division->team_ids.count));
    }
}

// An invented league: the plan's counts as drop-downs, two sub-leagues
// side by side.
void build_editable_counts(SETTINGS_BUILD& build)
{
    const SETTINGS_CONTEXT& base = build.context;
    // Needs a plan that has already been read from the league; build_structure sees to both.
    const NEW_GAME_COUNTS& plan = *base.plan;
    add_option_row(build.grid, row_of(ROW_SUB_LEAGUE_COUNT), base);
    // Kept within 1 and the maximum, so a count of 0 still draws one sub-league.
    const int32_t sub_leagues = std::clamp(plan.counts[0], 1, LEAGUE_MAX_SUB_LEAGUES);
    if (sub_leagues == 1) {
        build.grid->add_row({option_heading_cell("Sub League 1")});
        add_option_row(build.grid, row_of(ROW_DIVISION_COUNT), at(base, 0, 0));
        // The division count is clamped too, so at least one team row appears and no index passes
        // the division slots.
        for (int32_t d = 0; d < std::clamp(plan.counts[1], 1, MAX_DIVISIONS); ++d)
            build.grid->add_row(team_count_cells(at(base, 0, d)));
        return;
    }
    add_pair_row(build.grid, {option_heading_cell("Sub League 1")}, {option_heading_cell("Sub League 2")});
    add_pair_row(build.grid, option_row_cells(row_of(ROW_DIVISION_COUNT), at(base, 0, 0)),
                 option_row_cells(row_of(ROW_DIVISION_COUNT), at(base, 1, 0)));
    // The two sides may have different numbers of divisions. With 3 and 2, three rows are drawn
    // and the third has an empty right side.
    const int32_t first = std::clamp(plan.counts[1], 1, MAX_DIVISIONS);
    const int32_t second = std::clamp(plan.counts[2], 1, MAX_DIVISIONS);
    for (int32_t d = 0; d < std::max(first, second); ++d)
        add_pair_row(build.grid, d < first ? team_count_cells(at(base, 0, d)) : std::vector<OPTION_CELL>{},
                     d < second ? team_count_cells(at(base, 1, d)) : std::vector<OPTION_CELL>{});
}

// One column per sub-league: its name, each division's name, and each
// team's name and nickname.
std::vector<OPTION_CELL> sub_league_column(const SETTINGS_BUILD& build, int32_t s)
{
    std::vector<OPTION_CELL> column;
    const SUB_LEAGUE* sub_league = build.context.league->get_sub_league(s);
    if (!sub_league)
        return column;
    // An unnamed sub-league or division adds no heading, so its teams follow directly on what
    // stands above.
    if (!sub_league->name.is_empty())
        column.push_back(option_heading_cell(sub_league->name.c_str()));
    for (int32_t d = 0; d < sub_league->divisions.count; ++d) {
        const DIVISION* division = sub_league->get_division(d);
        if (!division)
            continue;
        if (!division->name.is_empty())
            column.push_back(option_heading_cell(division->name.c_str()));
        // A team id that finds no team is skipped and leaves no gap in the column.
        for (int32_t j = 0; j < division->team_ids.count; ++j)
            if (const TEAM* team = build.context.database->get_team(division->get_team_id(j))) {
                std::string text = team->name.c_str();
                text += " ";
                text += team->nickname.c_str();
                column.push_back(option_label_cell(text.c_str()));
            }
    }
    return column;
}

void build_structure_display(SETTINGS_BUILD& build)
{
    std::vector<std::vector<OPTION_CELL>> columns;
    // A missing sub-league still adds its empty column, so the next one keeps its own side.
    for (int32_t s = 0; s < build.context.league->sub_leagues.count && s < LEAGUE_MAX_SUB_LEAGUES; ++s)
        columns.push_back(sub_league_column(build, s));
    // The longest column sets the number of rows; shorter ones end in empty cells.
    size_t height = 0;
    for (const auto& column : columns)
        height = std::max(height, column.size());
    for (size_t r = 0; r < height; ++r) {
        std::vector<OPTION_CELL> cells(STRUCTURE_COLUMNS);
        // Sub-league 1 goes to cell 0 and sub-league 2 to cell 2, the label cells of the counts
        // above. The control cells between them stay empty.
        for (size_t c = 0; c < columns.size(); ++c)
            if (r < columns[c].size())
                cells[2 * c] = columns[c][r];
        build.grid->add_row(cells);
    }
}

// The game setup page has no structure tab: its names tab opens with the
// overview, and its structure is changed on the league configuration page.
void build_structure(SETTINGS_BUILD& build)
{
    // The page is tested first, so the grid is not begun on a page this tab does not serve.
    if (build.context.page != SETTINGS_PAGE::NEW_GAME || !build.grid->begin(STRUCTURE_COLUMNS))
        return;
    build_league_overview(build, "League Overview");
    const LEAGUE& league = *build.context.league;
    // A missing plan leads to the plain numbers as well, because the drop-downs read and write
    // through it.
    if (!league_structure_is_editable(league) || !build.context.plan) {
        build.grid->add_row(
            {option_heading_cell("LEAGUE STRUCTURE (cannot be edited because this is a standard or historical league)")});
        build_read_only_counts(build);
    } else {
        // The plan is read from the league each time the view is built.
        read_structure_plan(league, build.context.plan);
        build.grid->add_row({option_heading_cell("LEAGUE STRUCTURE (editing will reset team names and affiliations)")});
        // Must follow the reading of the plan, or the drop-downs would show counts left from an
        // earlier league.
        build_editable_counts(build);
    }
    // Comes last under either form of the counts and reads the teams from the league, not from the
    // plan.
    build_structure_display(build);
}

// Turns a menu entry into the league levels it creates. An unknown code gives an empty list, which
// callers take as no such entry.
LEVEL_ENTRY_LEVELS levels_of_entry(int32_t code)
{
    LEVEL_ENTRY_LEVELS levels;
    switch (code) {
    case ADD_MINOR_ALL_LEVELS:
        for (int32_t level = 2; level <= 6; ++level)
            levels.push_back(level);
        break;
    case ADD_MINOR_TRIPLE_A:
    case ADD_MINOR_DOUBLE_A:
    case ADD_MINOR_SINGLE_A:
    case ADD_MINOR_SHORT_SEASON_A:
    case ADD_MINOR_ROOKIE:
        // Relies on the five codes following one another: triple A gives level 2, the code after
        // it 3, and rookie 6.
        levels.push_back(code - ADD_MINOR_TRIPLE_A + 2);
        break;
    case ADD_MINOR_COLLEGE:
        // The feeder leagues lie outside the run of 2 to 6, so "All Levels" does not create them.
        levels.push_back(9);
        break;
    case ADD_MINOR_HIGH_SCHOOL:
        levels.push_back(10);
        break;
    default:
        break;
    }
    return levels;
}

}  // namespace

const SETTINGS_TAB& league_structure_tab()
{
    static const SETTINGS_TAB tab = {LEAGUE_TAB_STRUCTURE, build_structure, STRUCTURE_ROWS};
    return tab;
}

// Adds its rows to a grid the caller has already begun, so it can open a tab or stand inside one.
void build_league_overview(SETTINGS_BUILD& build, const char* heading)
{
    if (!build.grid || !build.context.league)
        return;
    build.grid->add_row({option_heading_cell(heading)});
    // This list sets the order on screen. The rows' own shown tests then leave out the parent or
    // the feeding row.
    for (int32_t id : {ROW_LEAGUE_LEVEL, ROW_LEAGUE_NATION, ROW_LEAGUE_REGION, ROW_PARENT_LEAGUE, ROW_FEEDING_LEAGUE}) {
        const SETTINGS_ROW& row = row_of(id);
        // The new-game page shows the parent as a label.
        if (id == ROW_PARENT_LEAGUE && build.context.page == SETTINGS_PAGE::NEW_GAME) {
            // A feeder gets no parent label; the feeding row that comes next names its league
            // instead.
            if (build.context.league->feeding_league_id != 0)
                continue;
            SETTINGS_CHOICES parent;
            // On this page parent_choices adds exactly one entry, and its text becomes the label.
            parent_choices(build.context, &parent);
            build.grid->add_row({option_label_cell("Parent League"),
                                 option_label_cell(parent.empty() ? "" : parent.front().text.c_str())});
            continue;
        }
        add_option_row(build.grid, row, build.context);
    }
}

bool add_minor_leagues(LEAGUE_SETTINGS_HOST* host, int32_t code)
{
    LEAGUE* parent = find_selected_league(host);
    const LEVEL_ENTRY_LEVELS levels = levels_of_entry(code);
    if (!parent || levels.empty() || !host->structure_plan()) {
        // The host is tested again here because the message needs one to be shown.
        if (host)
            host->show_error(parent ? "There is no such kind of minor league." : "No league is selected.");
        return false;
    }
    // Keeps the affiliation one step deep: a league that has a parent itself cannot be given minor
    // leagues.
    if (parent->parent_league_id != 0) {
        host->show_error("Only a league without a parent league can have minor leagues.");
        return false;
    }
    // Kept as a number, so the parent can be selected again after leagues have been created.
    const int32_t parent_id = parent->league_id;
    NEW_GAME_COUNTS* plan = host->structure_plan();
    // Overwrites the plan with the parent's structure, and the new leagues are created from these
    // counts.
    read_structure_plan(*parent, plan);
    bool made = false;
    // A positive result counts as made, and the loop goes on after a failure. With "All Levels"
    // five leagues are tried, and one success is enough for the call to succeed.
    for (int32_t level : levels)
        made |= create_fictional_league(host->settings_database(), plan, parent_id, level, 0, nullptr) > 0;
    if (!made) {
        host->show_error("The minor league could not be created.");
        return false;
    }
    // The selection returns to the parent before the rebuild, so the page shows that league and
    // not a newly made one.
    host->select_league(parent_id);
    host->request_rebuild();
    return true;
}

// Gives the level of an entry that makes a single league, for example 2 for triple A and 9 for
// college. "All Levels" and unknown codes give 0.
int32_t minor_league_entry_level(int32_t code)
{
    const LEVEL_ENTRY_LEVELS levels = levels_of_entry(code);
    return code != ADD_MINOR_ALL_LEVELS && levels.size() == 1 ? levels.front() : 0;
}

void add_minor_league_entries(SETTINGS_CHOICES* out)
{
    if (!out)
        return;
    // Replaces whatever the list held, so filling the same list twice adds no duplicates.
    out->clear();
    out->push_back(SETTINGS_CHOICE{"All Levels", ADD_MINOR_ALL_LEVELS, false});
    // The reverse of the sum in levels_of_entry: level 2 becomes the triple A code and level 6
    // lies four above it. The two must change together, or an entry would create a league of
    // another level than its text says.
    for (int32_t level = 2; level <= 6; ++level)
        out->push_back(SETTINGS_CHOICE{league_level_text(level, true), ADD_MINOR_TRIPLE_A + level - 2, false});
    out->push_back(SETTINGS_CHOICE{"College Feeder League", ADD_MINOR_COLLEGE, false});
    out->push_back(SETTINGS_CHOICE{"High School Feeder League", ADD_MINOR_HIGH_SCHOOL, false});
}
