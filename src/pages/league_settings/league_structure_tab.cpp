// The league structure tab: the overview rows, the counts (labels for a
// standard or historical league, drop-downs for an invented one) and the
// teams of each sub-league side by side.

#include "pages/league_settings/league_structure_tab.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <string>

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
        out->push_back(SETTINGS_CHOICE{nation->name.c_str(), nation->id, false});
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

SETTINGS_CHANGE level_changed(const SETTINGS_CONTEXT& c, const SETTINGS_VALUE&)
{
    c.league->set_level_talent_modifiers(c.database);
    if (!is_new_game(c)) {
        PTRARRAY teams;
        c.league->get_teams(&teams, true);
        for (int32_t i = 0; i < teams.count; ++i)
            static_cast<TEAM*>(teams.get(i))->level = c.league->league_level;
    }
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
    PTRARRAY teams;
    c.league->get_teams(&teams, true);
    for (int32_t i = 0; i < teams.count; ++i) {
        auto* team = static_cast<TEAM*>(teams.get(i));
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
     .caption = {"Parent League", "Parent League"},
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
     .enabled = editable_structure,
     .on_change = count_changed},
    {.id = ROW_TEAM_COUNT,
     .caption = {"Number of Teams in Division ", nullptr},
     .kind = SETTINGS_ROW_KIND::DROP_DOWN,
     .field = {team_count_field, SETTINGS_WIDTH::I32},
     .minimum = MIN_TEAMS,
     .maximum = MAX_TEAMS,
     .choices = team_count_choices,
     .enabled = editable_structure,
     .on_change = count_changed},
};

}  // namespace

const SETTINGS_TAB& league_structure_tab()
{
    static const SETTINGS_TAB tab = {LEAGUE_TAB_STRUCTURE, nullptr, STRUCTURE_ROWS, int32_t(std::size(STRUCTURE_ROWS))};
    return tab;
}

void build_league_overview(SETTINGS_BUILD&, const char*) {}

bool add_minor_leagues(LEAGUE_SETTINGS_HOST*, int32_t)
{
    return false;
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
