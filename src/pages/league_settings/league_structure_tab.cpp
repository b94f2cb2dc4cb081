// The league structure tab: the overview rows, the counts (labels for a
// standard or historical league, drop-downs for an invented one) and the
// teams of each sub-league side by side.

#include "pages/league_settings/league_structure_tab.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/newgame/fictional_league.h"
#include "model/newgame/league_reshape.h"
#include "model/newgame/new_game.h"
#include "model/team/team.h"
#include "model/world/geography.h"
#include "model/world/world.h"
#include "platform/label_texts.h"

namespace {

constexpr int32_t FIRST_EDITABLE_LEAGUE_ID = 100;
constexpr int32_t MAX_SUB_LEAGUES = 2;
constexpr int32_t MAX_DIVISIONS = NEW_GAME_COUNTS::DIVISION_SLOTS;
constexpr int32_t MIN_TEAMS = 2;
constexpr int32_t MAX_TEAMS = 50;
// Label and control of sub-league 1, then those of sub-league 2.
constexpr int32_t STRUCTURE_COLUMNS = 4;

bool is_new_game(const SETTINGS_CONTEXT& c)
{
    return c.page == SETTINGS_PAGE::NEW_GAME;
}

bool structure_is_editable(const LEAGUE& league)
{
    return league.league_id >= FIRST_EDITABLE_LEAGUE_ID && !league.historical_league;
}

// ---- Fields.

void* level_field(const SETTINGS_CONTEXT& c)
{
    return &c.league->league_level;
}
void* nation_field(const SETTINGS_CONTEXT& c)
{
    return &c.league->nation_id;
}
void* region_field(const SETTINGS_CONTEXT& c)
{
    return &c.league->region_id;
}
void* parent_field(const SETTINGS_CONTEXT& c)
{
    return &c.league->parent_league_id;
}
void* sub_league_count_field(const SETTINGS_CONTEXT& c)
{
    return c.plan ? &c.plan->counts[0] : nullptr;
}
void* division_count_field(const SETTINGS_CONTEXT& c)
{
    if (!c.plan || c.sub_league < 0 || c.sub_league >= MAX_SUB_LEAGUES)
        return nullptr;
    return &c.plan->counts[1 + c.sub_league];
}
void* team_count_field(const SETTINGS_CONTEXT& c)
{
    if (!c.plan || c.sub_league < 0 || c.sub_league >= MAX_SUB_LEAGUES || c.index < 0 || c.index >= MAX_DIVISIONS)
        return nullptr;
    return &c.plan->teams(c.sub_league, c.index);
}

// ---- Choices.

void level_choices(const SETTINGS_CONTEXT&, SETTINGS_CHOICES* out)
{
    league_level_choices(out);
}

void nation_choices(const SETTINGS_CONTEXT& c, SETTINGS_CHOICES* out)
{
    const WORLD* world = c.database ? c.database->world : nullptr;
    if (!world)
        return;
    std::vector<const NATION*> nations;
    for (int32_t i = 0; i < world->nations.count; ++i)
        if (const auto* nation = static_cast<const NATION*>(world->nations.get(i)))
            nations.push_back(nation);
    std::stable_sort(nations.begin(), nations.end(), [](const NATION* a, const NATION* b) {
        return std::strcmp(a->short_name.c_str(), b->short_name.c_str()) < 0;
    });
    for (const NATION* nation : nations)
        out->push_back(SETTINGS_CHOICE{nation->name.c_str(), nation->id, false, world->get_nation_flag(nation->id)});
}

void region_choices(const SETTINGS_CONTEXT& c, SETTINGS_CHOICES* out)
{
    out->push_back(SETTINGS_CHOICE{"No Region specified", 0, false});
    const WORLD* world = c.database ? c.database->world : nullptr;
    if (!world)
        return;
    for (int32_t i = 0; i < world->regions.count; ++i)
        if (const auto* region = static_cast<const REGION*>(world->regions.get(i)))
            out->push_back(SETTINGS_CHOICE{region->name.c_str(), region->id, false});
}

const LEAGUE* league_of(const SETTINGS_CONTEXT& c, int32_t id)
{
    return c.database && id != 0 ? c.database->get_league(id) : nullptr;
}

// New-game page: the parent's name as a label; game setup page: the top
// leagues to choose from.
void parent_choices(const SETTINGS_CONTEXT& c, SETTINGS_CHOICES* out)
{
    if (is_new_game(c)) {
        const LEAGUE* parent = league_of(c, c.league->parent_league_id);
        out->push_back(SETTINGS_CHOICE{parent ? parent->name.c_str() : "Not Affiliated",
                                       c.league->parent_league_id, false});
        return;
    }
    out->push_back(SETTINGS_CHOICE{"Not affiliated", 0, false});
    const WORLD* world = c.database ? c.database->world : nullptr;
    for (int32_t i = 0; world && i < world->leagues.count; ++i) {
        const auto* other = static_cast<const LEAGUE*>(world->leagues.get(i));
        if (other && !other->deleted && other->parent_league_id == 0 && other != c.league)
            out->push_back(SETTINGS_CHOICE{other->name.c_str(), other->league_id, false});
    }
}

void feeding_choices(const SETTINGS_CONTEXT& c, SETTINGS_CHOICES* out)
{
    const LEAGUE* fed = league_of(c, c.league->parent_league_id);
    out->push_back(SETTINGS_CHOICE{fed ? fed->name.c_str() : "", c.league->parent_league_id, false});
}

void sub_league_count_choices(const SETTINGS_CONTEXT&, SETTINGS_CHOICES* out)
{
    for (int32_t n = 1; n <= MAX_SUB_LEAGUES; ++n)
        out->push_back(SETTINGS_CHOICE{std::to_string(n), n, false});
}
void division_count_choices(const SETTINGS_CONTEXT&, SETTINGS_CHOICES* out)
{
    for (int32_t n = 1; n <= MAX_DIVISIONS; ++n)
        out->push_back(SETTINGS_CHOICE{std::to_string(n), n, false});
}
void team_count_choices(const SETTINGS_CONTEXT&, SETTINGS_CHOICES* out)
{
    for (int32_t n = MIN_TEAMS; n <= MAX_TEAMS; ++n)
        out->push_back(SETTINGS_CHOICE{std::to_string(n), n, false});
}

// ---- Shown.

bool not_a_feeder(const SETTINGS_CONTEXT& c)
{
    return c.league->feeding_league_id == 0;
}
bool a_feeder(const SETTINGS_CONTEXT& c)
{
    return c.league->feeding_league_id != 0;
}
bool editable_structure(const SETTINGS_CONTEXT& c)
{
    return structure_is_editable(*c.league);
}
// A count row stands for a sub-league and division the plan has: a change
// named for any other would rebuild the league for nothing.
bool sub_league_in_plan(const SETTINGS_CONTEXT& c)
{
    return c.plan && c.sub_league >= 0 && c.sub_league < std::min(c.plan->counts[0], MAX_SUB_LEAGUES);
}
bool division_in_plan(const SETTINGS_CONTEXT& c)
{
    return sub_league_in_plan(c) && c.index >= 0 && c.index < std::min(c.plan->counts[1 + c.sub_league], MAX_DIVISIONS);
}

// ---- Checks.

const char* nation_check(const SETTINGS_CONTEXT& c, const SETTINGS_VALUE& value)
{
    const WORLD* world = c.database ? c.database->world : nullptr;
    return world && world->get_nation(value.number) ? nullptr : "There is no such nation; nothing was changed.";
}

const char* region_check(const SETTINGS_CONTEXT& c, const SETTINGS_VALUE& value)
{
    const WORLD* world = c.database ? c.database->world : nullptr;
    return value.number == 0 || (world && world->get_region(value.number))
               ? nullptr
               : "There is no such region; nothing was changed.";
}

// ---- Changes.

// The league's clubs as its own database holds them (the page's database
// need not be the current one).
std::vector<TEAM*> clubs_of(const SETTINGS_CONTEXT& c)
{
    std::vector<TEAM*> clubs;
    for (int32_t s = 0; s < c.league->sub_leagues.count; ++s)
        if (const SUB_LEAGUE* sub_league = c.league->get_sub_league(s))
            for (int32_t d = 0; d < sub_league->divisions.count; ++d)
                if (const DIVISION* division = sub_league->get_division(d))
                    for (int32_t j = 0; j < division->team_ids.count; ++j)
                        if (TEAM* team = c.database->get_team(division->get_team_id(j)))
                            clubs.push_back(team);
    return clubs;
}

SETTINGS_CHANGE level_changed(const SETTINGS_CONTEXT& c, const SETTINGS_VALUE&)
{
    c.league->set_level_talent_modifiers(c.database);
    if (!is_new_game(c))
        for (TEAM* team : clubs_of(c))
            team->level = c.league->league_level;
    return SETTINGS_CHANGE::STORED;
}

bool builtin_origins(const SETTINGS_CONTEXT& c)
{
    const WORLD* world = c.database ? c.database->world : nullptr;
    return world && c.league->region_id == 0 && c.league->nation_id == world->get_usa_nation_id();
}

SETTINGS_CHANGE report(const SETTINGS_CONTEXT& c, bool done, const char* error)
{
    if (done)
        return SETTINGS_CHANGE::REBUILD;
    c.host->show_error(error ? error : "The league could not be changed.");
    return SETTINGS_CHANGE::FAILED;
}

// The new-game page moves the clubs through the model; the game setup page
// only rebuilds the origins of a running league.
SETTINGS_CHANGE nation_changed(const SETTINGS_CONTEXT& c, const SETTINGS_VALUE& value)
{
    if (!is_new_game(c)) {
        c.league->set_default_player_origins(builtin_origins(c), false);
        return SETTINGS_CHANGE::STORED;
    }
    const char* error = nullptr;
    const bool done = move_league_to_nation(c.database, c.league->league_id, value.number, &error);
    return report(c, done, error);
}

SETTINGS_CHANGE region_changed(const SETTINGS_CONTEXT& c, const SETTINGS_VALUE& value)
{
    if (!is_new_game(c)) {
        c.league->set_default_player_origins(builtin_origins(c), false);
        return SETTINGS_CHANGE::STORED;
    }
    const char* error = nullptr;
    const bool done = move_league_to_region(c.database, c.league->league_id, value.number, &error);
    return report(c, done, error);
}

SETTINGS_CHANGE parent_changed(const SETTINGS_CONTEXT& c, const SETTINGS_VALUE&)
{
    if (c.league->parent_league_id != 0)
        return SETTINGS_CHANGE::STORED;
    for (TEAM* team : clubs_of(c)) {
        if (TEAM* parent = c.database->get_team(team->parent_team_id))
            parent->remove_affiliate(team->team_id, true);
        team->parent_team_id = 0;
    }
    return SETTINGS_CHANGE::STORED;
}

// Every count change rebuilds the league from the plan under its id.
SETTINGS_CHANGE reshape(const SETTINGS_CONTEXT& c)
{
    const int32_t league_id = c.league->league_id;
    const char* error = nullptr;
    if (!reshape_fictional_league(c.database, league_id, *c.plan, &error))
        return report(c, false, error);
    c.host->select_league(league_id);
    return SETTINGS_CHANGE::REBUILD;
}

SETTINGS_CHANGE sub_league_count_changed(const SETTINGS_CONTEXT& c, const SETTINGS_VALUE&)
{
    // The second sub-league starts as a copy of the first.
    c.plan->counts[2] = c.plan->counts[1];
    for (int32_t d = 0; d < MAX_DIVISIONS; ++d)
        c.plan->teams(1, d) = c.plan->teams(0, d);
    return reshape(c);
}

SETTINGS_CHANGE count_changed(const SETTINGS_CONTEXT& c, const SETTINGS_VALUE&)
{
    return reshape(c);
}

const SETTINGS_ROW STRUCTURE_ROWS[] = {
    {.id = ROW_LEAGUE_LEVEL,
     .caption = {"League Level", "League Level"},
     .kind = SETTINGS_ROW_KIND::DROP_DOWN,
     .field = {level_field, SETTINGS_WIDTH::U8},
     .minimum = 1,
     .maximum = 10,
     .choices = level_choices,
     .on_change = level_changed},
    {.id = ROW_LEAGUE_NATION,
     .caption = {"League Nation", "League Nation"},
     .kind = SETTINGS_ROW_KIND::DROP_DOWN,
     .field = {nation_field, SETTINGS_WIDTH::I32},
     .choices = nation_choices,
     .check = nation_check,
     .on_change = nation_changed},
    {.id = ROW_LEAGUE_REGION,
     .caption = {"Region (optional)", "Region (optional)"},
     .kind = SETTINGS_ROW_KIND::DROP_DOWN,
     .field = {region_field, SETTINGS_WIDTH::I32},
     .choices = region_choices,
     .check = region_check,
     .on_change = region_changed},
    {.id = ROW_PARENT_LEAGUE,
     // The new-game page shows the parent as a label (the overview's own).
     .caption = {nullptr, "Parent League"},
     .kind = SETTINGS_ROW_KIND::DROP_DOWN,
     .field = {parent_field, SETTINGS_WIDTH::I32},
     .choices = parent_choices,
     .shown = not_a_feeder,
     .on_change = parent_changed,
     .rebuild = {false, true}},
    {.id = ROW_FEEDING_LEAGUE,
     .caption = {"Feeding League", "Feeding League"},
     .kind = SETTINGS_ROW_KIND::LABEL,
     .field = {parent_field, SETTINGS_WIDTH::I32},
     .choices = feeding_choices,
     .shown = a_feeder},
    {.id = ROW_SUB_LEAGUE_COUNT,
     .caption = {"Number of Sub Leagues", nullptr},
     .kind = SETTINGS_ROW_KIND::DROP_DOWN,
     .field = {sub_league_count_field, SETTINGS_WIDTH::I32},
     .minimum = 1,
     .maximum = MAX_SUB_LEAGUES,
     .choices = sub_league_count_choices,
     .enabled = editable_structure,
     .on_change = sub_league_count_changed},
    {.id = ROW_DIVISION_COUNT,
     .caption = {"Number of Divisions", nullptr},
     .kind = SETTINGS_ROW_KIND::DROP_DOWN,
     .field = {division_count_field, SETTINGS_WIDTH::I32},
     .minimum = 1,
     .maximum = MAX_DIVISIONS,
     .choices = division_count_choices,
     .shown = sub_league_in_plan,
     .enabled = editable_structure,
     .on_change = count_changed},
    {.id = ROW_TEAM_COUNT,
     .caption = {"Number of Teams in Division ", nullptr},
     .kind = SETTINGS_ROW_KIND::DROP_DOWN,
     .field = {team_count_field, SETTINGS_WIDTH::I32},
     .minimum = MIN_TEAMS,
     .maximum = MAX_TEAMS,
     .choices = team_count_choices,
     .shown = division_in_plan,
     .enabled = editable_structure,
     .on_change = count_changed},
};

using LEVEL_ENTRY_LEVELS = std::vector<int32_t>;

// ---- The view.

std::vector<SETTINGS_CELL> padded(std::vector<SETTINGS_CELL> cells, size_t width)
{
    cells.resize(width);
    return cells;
}

// Two label/control pairs side by side; a missing side stays empty.
void add_pair_row(SETTINGS_GRID* grid, std::vector<SETTINGS_CELL> left, std::vector<SETTINGS_CELL> right)
{
    std::vector<SETTINGS_CELL> cells = padded(std::move(left), 2);
    for (SETTINGS_CELL& cell : padded(std::move(right), 2))
        cells.push_back(std::move(cell));
    grid->add_row(cells);
}

SETTINGS_CONTEXT at(const SETTINGS_CONTEXT& base, int32_t sub_league, int32_t index)
{
    SETTINGS_CONTEXT context = base;
    context.sub_league = sub_league;
    context.index = index;
    return context;
}

const SETTINGS_ROW& row_of(int32_t id)
{
    for (const SETTINGS_ROW& row : STRUCTURE_ROWS)
        if (row.id == id)
            return row;
    return STRUCTURE_ROWS[0];
}

// A team count row reads "Number of Teams in Division " and the division
// number.
std::vector<SETTINGS_CELL> team_count_cells(const SETTINGS_CONTEXT& context)
{
    std::vector<SETTINGS_CELL> cells = settings_row_cells(row_of(ROW_TEAM_COUNT), context);
    if (!cells.empty())
        cells[0].text += std::to_string(context.index + 1);
    return cells;
}

std::vector<SETTINGS_CELL> read_only_pair(const std::string& label, int32_t number)
{
    return {settings_label_cell(label.c_str()), settings_label_cell(std::to_string(number).c_str())};
}

// A standard or historical league: every count a plain number, sub-league
// by sub-league.
void build_read_only_counts(SETTINGS_BUILD& build)
{
    const LEAGUE& league = *build.context.league;
    build.grid->add_row(read_only_pair("Number of Sub Leagues", league.sub_leagues.count));
    for (int32_t s = 0; s < league.sub_leagues.count; ++s) {
        const SUB_LEAGUE* sub_league = league.get_sub_league(s);
        if (!sub_league)
            continue;
        build.grid->add_row({settings_heading_cell(("Sub League " + std::to_string(s + 1)).c_str())});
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
    const NEW_GAME_COUNTS& plan = *base.plan;
    add_settings_row(build.grid, row_of(ROW_SUB_LEAGUE_COUNT), base);
    const int32_t sub_leagues = std::clamp(plan.counts[0], 1, MAX_SUB_LEAGUES);
    if (sub_leagues == 1) {
        build.grid->add_row({settings_heading_cell("Sub League 1")});
        add_settings_row(build.grid, row_of(ROW_DIVISION_COUNT), at(base, 0, 0));
        for (int32_t d = 0; d < std::clamp(plan.counts[1], 1, MAX_DIVISIONS); ++d)
            build.grid->add_row(team_count_cells(at(base, 0, d)));
        return;
    }
    add_pair_row(build.grid, {settings_heading_cell("Sub League 1")}, {settings_heading_cell("Sub League 2")});
    add_pair_row(build.grid, settings_row_cells(row_of(ROW_DIVISION_COUNT), at(base, 0, 0)),
                 settings_row_cells(row_of(ROW_DIVISION_COUNT), at(base, 1, 0)));
    const int32_t first = std::clamp(plan.counts[1], 1, MAX_DIVISIONS);
    const int32_t second = std::clamp(plan.counts[2], 1, MAX_DIVISIONS);
    for (int32_t d = 0; d < std::max(first, second); ++d)
        add_pair_row(build.grid, d < first ? team_count_cells(at(base, 0, d)) : std::vector<SETTINGS_CELL>{},
                     d < second ? team_count_cells(at(base, 1, d)) : std::vector<SETTINGS_CELL>{});
}

// One column per sub-league: its name, each division's name, and each
// team's name and nickname.
std::vector<SETTINGS_CELL> sub_league_column(const SETTINGS_BUILD& build, int32_t s)
{
    std::vector<SETTINGS_CELL> column;
    const SUB_LEAGUE* sub_league = build.context.league->get_sub_league(s);
    if (!sub_league)
        return column;
    if (!sub_league->name.is_empty())
        column.push_back(settings_heading_cell(sub_league->name.c_str()));
    for (int32_t d = 0; d < sub_league->divisions.count; ++d) {
        const DIVISION* division = sub_league->get_division(d);
        if (!division)
            continue;
        if (!division->name.is_empty())
            column.push_back(settings_heading_cell(division->name.c_str()));
        for (int32_t j = 0; j < division->team_ids.count; ++j)
            if (const TEAM* team = build.context.database->get_team(division->get_team_id(j))) {
                std::string text = team->name.c_str();
                text += " ";
                text += team->nickname.c_str();
                column.push_back(settings_label_cell(text.c_str()));
            }
    }
    return column;
}

void build_structure_display(SETTINGS_BUILD& build)
{
    std::vector<std::vector<SETTINGS_CELL>> columns;
    for (int32_t s = 0; s < build.context.league->sub_leagues.count && s < MAX_SUB_LEAGUES; ++s)
        columns.push_back(sub_league_column(build, s));
    size_t height = 0;
    for (const auto& column : columns)
        height = std::max(height, column.size());
    for (size_t r = 0; r < height; ++r) {
        std::vector<SETTINGS_CELL> cells(STRUCTURE_COLUMNS);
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
    if (build.context.page != SETTINGS_PAGE::NEW_GAME || !build.grid->begin(STRUCTURE_COLUMNS))
        return;
    build_league_overview(build, "League Overview");
    const LEAGUE& league = *build.context.league;
    if (!structure_is_editable(league) || !build.context.plan) {
        build.grid->add_row(
            {settings_heading_cell("LEAGUE STRUCTURE (cannot be edited because this is a standard or historical league)")});
        build_read_only_counts(build);
    } else {
        // The plan is read from the league each time the view is built.
        load_structure_plan(league, build.context.plan);
        build.grid->add_row({settings_heading_cell("LEAGUE STRUCTURE (editing will reset team names and affiliations)")});
        build_editable_counts(build);
    }
    build_structure_display(build);
}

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
        levels.push_back(code - ADD_MINOR_TRIPLE_A + 2);
        break;
    case ADD_MINOR_COLLEGE:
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
    static const SETTINGS_TAB tab = {LEAGUE_TAB_STRUCTURE, build_structure, STRUCTURE_ROWS,
                                     int32_t(std::size(STRUCTURE_ROWS))};
    return tab;
}

void build_league_overview(SETTINGS_BUILD& build, const char* heading)
{
    if (!build.grid || !build.context.league)
        return;
    build.grid->add_row({settings_heading_cell(heading)});
    for (int32_t id : {ROW_LEAGUE_LEVEL, ROW_LEAGUE_NATION, ROW_LEAGUE_REGION, ROW_PARENT_LEAGUE, ROW_FEEDING_LEAGUE}) {
        const SETTINGS_ROW& row = row_of(id);
        // The new-game page shows the parent as a label.
        if (id == ROW_PARENT_LEAGUE && build.context.page == SETTINGS_PAGE::NEW_GAME) {
            if (build.context.league->feeding_league_id != 0)
                continue;
            SETTINGS_CHOICES parent;
            parent_choices(build.context, &parent);
            build.grid->add_row({settings_label_cell("Parent League"),
                                 settings_label_cell(parent.empty() ? "" : parent.front().text.c_str())});
            continue;
        }
        add_settings_row(build.grid, row, build.context);
    }
}

bool add_minor_leagues(LEAGUE_SETTINGS_HOST* host, int32_t code)
{
    LEAGUE* parent = find_selected_league(host);
    const LEVEL_ENTRY_LEVELS levels = levels_of_entry(code);
    if (!parent || levels.empty() || !host->structure_plan()) {
        if (host)
            host->show_error(parent ? "There is no such kind of minor league." : "No league is selected.");
        return false;
    }
    if (parent->parent_league_id != 0) {
        host->show_error("Only a league without a parent league can have minor leagues.");
        return false;
    }
    const int32_t parent_id = parent->league_id;
    NEW_GAME_COUNTS* plan = host->structure_plan();
    load_structure_plan(*parent, plan);
    bool made = false;
    for (int32_t level : levels)
        made |= create_fictional_league(host->settings_database(), plan, parent_id, level, 0, nullptr) > 0;
    if (!made) {
        host->show_error("The minor league could not be created.");
        return false;
    }
    host->select_league(parent_id);
    host->request_rebuild();
    return true;
}

void add_minor_league_entries(SETTINGS_CHOICES* out)
{
    if (!out)
        return;
    out->clear();
    out->push_back(SETTINGS_CHOICE{"All Levels", ADD_MINOR_ALL_LEVELS, false});
    for (int32_t level = 2; level <= 6; ++level)
        out->push_back(SETTINGS_CHOICE{league_level_text(level, true), ADD_MINOR_TRIPLE_A + level - 2, false});
    out->push_back(SETTINGS_CHOICE{"College Feeder League", ADD_MINOR_COLLEGE, false});
    out->push_back(SETTINGS_CHOICE{"High School Feeder League", ADD_MINOR_HIGH_SCHOOL, false});
}
