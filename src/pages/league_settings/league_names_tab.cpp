// The names tab's rows and their layout: name rows of two cells, a table of
// the clubs of each division, the award names last.

#include "pages/league_settings/league_names_tab.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/league/league_names.h"
#include "model/team/team.h"
#include "model/world/geography.h"
#include "model/world/world.h"
#include "pages/league_settings/league_structure_tab.h"

namespace {

constexpr int32_t NAME_LENGTH = 40;
constexpr int32_t ABBREVIATION_LENGTH = 10;
constexpr int32_t AWARD_NAME_LENGTH = 60;

constexpr int32_t NEW_GAME = static_cast<int32_t>(SETTINGS_PAGE::NEW_GAME);
constexpr int32_t SETUP = static_cast<int32_t>(SETTINGS_PAGE::SETUP);

// ---- What a control names --------------------------------------------------

SUB_LEAGUE* sub_league_of(const SETTINGS_CONTEXT& context)
{
    return context.league ? context.league->get_sub_league(context.sub_league) : nullptr;
}

DIVISION* division_of(const SETTINGS_CONTEXT& context)
{
    return context.league ? context.league->get_division(context.sub_league, context.index) : nullptr;
}

// The club the control names, when it still plays in the edited league.
TEAM* team_of(const SETTINGS_CONTEXT& context)
{
    TEAM* team = context.database && context.league ? context.database->get_team(context.index) : nullptr;
    return team && !team->deleted && team->league_id == context.league->league_id ? team : nullptr;
}

// A minor league that feeds no draft: its clubs belong to organisations.
bool has_affiliations(const LEAGUE& league)
{
    return league.parent_league_id != 0 && league.feeding_league_id == 0;
}

// ---- Choices ---------------------------------------------------------------

// Each nation by its abbreviation and flag, in the order of the short names.
void nation_choices(const SETTINGS_CONTEXT& context, SETTINGS_CHOICES* out)
{
    out->clear();
    const WORLD* world = context.database ? context.database->world : nullptr;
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
        out->push_back(
            SETTINGS_CHOICE{nation->abbreviation.c_str(), nation->id, false, world->get_nation_flag(nation->id)});
}

// "None", then the clubs of the parent league by name, equal names by id.
void affiliation_choices(const SETTINGS_CONTEXT& context, SETTINGS_CHOICES* out)
{
    out->clear();
    out->push_back(SETTINGS_CHOICE{"None", 0, false});
    LEAGUE* parent = context.database && context.database->world && context.league
                         ? context.database->world->get_league(context.league->parent_league_id)
                         : nullptr;
    if (!parent)
        return;
    std::vector<const TEAM*> teams;
    for (int32_t s = 0; s < parent->sub_leagues.count; ++s)
        for (int32_t d = 0; const DIVISION* division = parent->get_division(s, d); ++d)
            for (int32_t t = 0; t < division->team_ids.count; ++t)
                if (const TEAM* team = context.database->get_team(division->get_team_id(t)); team && !team->deleted)
                    teams.push_back(team);
    std::stable_sort(teams.begin(), teams.end(), [](const TEAM* a, const TEAM* b) {
        const int order = std::strcmp(a->name.c_str(), b->name.c_str());
        return order != 0 ? order < 0 : a->team_id < b->team_id;
    });
    for (const TEAM* team : teams)
        out->push_back(SETTINGS_CHOICE{std::string(team->name.c_str()) + " " + team->nickname.c_str(), team->team_id,
                                       false});
}

// ---- Side effects ----------------------------------------------------------

const char* text_of(const SETTINGS_VALUE& value)
{
    return value.text ? value.text : "";
}

SETTINGS_CHANGE league_renamed(const SETTINGS_CONTEXT& context, const SETTINGS_VALUE&)
{
    if (auto* listener = dynamic_cast<LEAGUE_RENAME_LISTENER*>(context.host))
        listener->league_renamed(*context.league);
    return SETTINGS_CHANGE::STORED;
}

// The running game's all-star club of the sub-league carries its name.
SETTINGS_CHANGE sub_league_renamed(const SETTINGS_CONTEXT& context, const SETTINGS_VALUE& value, bool abbreviation)
{
    return rename_sub_league(context.database, context.league, context.sub_league, text_of(value), abbreviation,
                             context.page == SETTINGS_PAGE::SETUP)
               ? SETTINGS_CHANGE::STORED
               : SETTINGS_CHANGE::FAILED;
}

SETTINGS_CHANGE team_renamed(const SETTINGS_CONTEXT& context, const SETTINGS_VALUE& value)
{
    return rename_team(context.database, team_of(context), text_of(value)) ? SETTINGS_CHANGE::STORED
                                                                           : SETTINGS_CHANGE::FAILED;
}

const char* check_nation(const SETTINGS_CONTEXT& context, const SETTINGS_VALUE& value)
{
    const WORLD* world = context.database ? context.database->world : nullptr;
    return world && world->get_nation(value.number) ? nullptr : "That nation is not in this world; nothing was changed.";
}

// A new league's player origins follow its clubs' nations.
SETTINGS_CHANGE team_nation_changed(const SETTINGS_CONTEXT& context, const SETTINGS_VALUE& value)
{
    if (!set_team_nation(context.database, team_of(context), value.number))
        return SETTINGS_CHANGE::FAILED;
    if (context.page == SETTINGS_PAGE::NEW_GAME)
        context.league->set_default_player_origins(false, false);
    return SETTINGS_CHANGE::STORED;
}

// In the running game the players of the organisations follow the links.
SETTINGS_CHANGE affiliation_changed(const SETTINGS_CONTEXT& context, const SETTINGS_VALUE& value)
{
    return set_team_affiliation(context.database, team_of(context), value.number,
                                context.page == SETTINGS_PAGE::SETUP)
               ? SETTINGS_CHANGE::STORED
               : SETTINGS_CHANGE::FAILED;
}

// ---- Fields ----------------------------------------------------------------

template <KELM_STRING LEAGUE::*TEXT>
void* league_text(const SETTINGS_CONTEXT& context)
{
    return context.league ? &(context.league->*TEXT) : nullptr;
}

template <KELM_STRING TEAM::*TEXT>
void* team_text(const SETTINGS_CONTEXT& context)
{
    TEAM* team = team_of(context);
    return team ? &(team->*TEXT) : nullptr;
}

template <int32_t TEAM::*NUMBER>
void* team_number(const SETTINGS_CONTEXT& context)
{
    TEAM* team = team_of(context);
    return team ? &(team->*NUMBER) : nullptr;
}

void* sub_league_name(const SETTINGS_CONTEXT& context)
{
    SUB_LEAGUE* sub_league = sub_league_of(context);
    return sub_league ? &sub_league->name : nullptr;
}

void* sub_league_abbreviation(const SETTINGS_CONTEXT& context)
{
    SUB_LEAGUE* sub_league = sub_league_of(context);
    return sub_league ? &sub_league->abbr : nullptr;
}

void* division_name(const SETTINGS_CONTEXT& context)
{
    DIVISION* division = division_of(context);
    return division ? &division->name : nullptr;
}

constexpr SETTINGS_WIDTH TEXT = SETTINGS_WIDTH::TEXT;

SETTINGS_ROW text_row(int32_t id, const char* caption, SETTINGS_FIELD_ADDRESS address, int32_t length)
{
    SETTINGS_ROW row;
    row.id = id;
    row.caption[NEW_GAME] = row.caption[SETUP] = caption;
    row.kind = SETTINGS_ROW_KIND::TEXT;
    row.field = SETTINGS_FIELD{address, TEXT};
    row.maximum_length = length;
    return row;
}

SETTINGS_ROW drop_down_row(int32_t id, const char* caption, SETTINGS_FIELD_ADDRESS address,
                           void (*choices)(const SETTINGS_CONTEXT&, SETTINGS_CHOICES*))
{
    SETTINGS_ROW row;
    row.id = id;
    row.caption[NEW_GAME] = row.caption[SETUP] = caption;
    row.kind = SETTINGS_ROW_KIND::DROP_DOWN;
    row.field = SETTINGS_FIELD{address, SETTINGS_WIDTH::I32};
    row.choices = choices;
    return row;
}

// The rows in display order; the numbered captions are made when a row is
// laid out ("Sub League 2 Name", "Division 3 Name").
std::vector<SETTINGS_ROW> make_rows()
{
    std::vector<SETTINGS_ROW> rows = {
        text_row(ROW_LEAGUE_NAME, "League Name", &league_text<&LEAGUE::name>, NAME_LENGTH),
        text_row(ROW_LEAGUE_ABBREVIATION, "League Abbreviation", &league_text<&LEAGUE::abbr>, ABBREVIATION_LENGTH),
        text_row(ROW_SUB_LEAGUE_NAME, "Sub League Name", &sub_league_name, NAME_LENGTH),
        text_row(ROW_SUB_LEAGUE_ABBREVIATION, "Sub League Abbreviation", &sub_league_abbreviation,
                 ABBREVIATION_LENGTH),
        text_row(ROW_DIVISION_NAME, "Division Name", &division_name, NAME_LENGTH),
        text_row(ROW_TEAM_NAME, "Team Name", &team_text<&TEAM::name>, NAME_LENGTH),
        text_row(ROW_TEAM_NICKNAME, "Team Nickname", &team_text<&TEAM::nickname>, NAME_LENGTH),
        text_row(ROW_TEAM_ABBREVIATION, "Abbr.", &team_text<&TEAM::abbr>, ABBREVIATION_LENGTH),
        drop_down_row(ROW_TEAM_NATION, "Nation", &team_number<&TEAM::nation_id>, &nation_choices),
        drop_down_row(ROW_TEAM_AFFILIATION, "Affiliation", &team_number<&TEAM::parent_team_id>, &affiliation_choices),
        text_row(ROW_PITCHER_AWARD_NAME, "Pitcher Award Name", &league_text<&LEAGUE::pitcher_award_name>,
                 AWARD_NAME_LENGTH),
        text_row(ROW_HITTER_AWARD_NAME, "Hitter Award Name", &league_text<&LEAGUE::hitter_award_name>,
                 AWARD_NAME_LENGTH),
        text_row(ROW_ROOKIE_AWARD_NAME, "Rookie Award Name", &league_text<&LEAGUE::rookie_award_name>,
                 AWARD_NAME_LENGTH),
        text_row(ROW_DEFENSE_AWARD_NAME, "Defense Award Name", &league_text<&LEAGUE::defense_award_name>,
                 AWARD_NAME_LENGTH),
        text_row(ROW_CUSTOM_AWARD_NAME, "Custom Award Name", &league_text<&LEAGUE::custom_award_name>,
                 AWARD_NAME_LENGTH),
    };
    for (SETTINGS_ROW& row : rows) {
        switch (row.id) {
        case ROW_LEAGUE_NAME:
            row.on_change = &league_renamed;
            break;
        case ROW_SUB_LEAGUE_NAME:
            row.on_change = [](const SETTINGS_CONTEXT& c, const SETTINGS_VALUE& v) { return sub_league_renamed(c, v, false); };
            break;
        case ROW_SUB_LEAGUE_ABBREVIATION:
            row.on_change = [](const SETTINGS_CONTEXT& c, const SETTINGS_VALUE& v) { return sub_league_renamed(c, v, true); };
            break;
        case ROW_TEAM_NAME:
            row.on_change = &team_renamed;
            break;
        case ROW_TEAM_NATION:
            row.check = &check_nation;
            row.on_change = &team_nation_changed;
            break;
        case ROW_TEAM_AFFILIATION:
            row.shown = [](const SETTINGS_CONTEXT& c) { return c.league && has_affiliations(*c.league); };
            row.on_change = &affiliation_changed;
            break;
        default:
            break;
        }
    }
    return rows;
}

const std::vector<SETTINGS_ROW>& names_rows()
{
    static const std::vector<SETTINGS_ROW> rows = make_rows();
    return rows;
}

const SETTINGS_ROW& row_of(int32_t id)
{
    const std::vector<SETTINGS_ROW>& rows = names_rows();
    return *std::find_if(rows.begin(), rows.end(), [id](const SETTINGS_ROW& row) { return row.id == id; });
}

// ---- Layout ----------------------------------------------------------------

void add_row(SETTINGS_BUILD& build, int32_t id)
{
    add_settings_row(build.grid, row_of(id), build.context);
}

// A name row whose caption carries the number of what it names.
void add_numbered_row(SETTINGS_BUILD& build, int32_t id, const std::string& caption)
{
    std::vector<SETTINGS_CELL> cells = settings_row_cells(row_of(id), build.context);
    if (cells.empty())
        return;
    cells.front().text = caption;
    build.grid->add_row(cells);
}

void add_team_table(SETTINGS_BUILD& build, const DIVISION& division, bool affiliations)
{
    static const int32_t columns[] = {ROW_TEAM_NAME, ROW_TEAM_NICKNAME, ROW_TEAM_ABBREVIATION, ROW_TEAM_NATION,
                                      ROW_TEAM_AFFILIATION};
    const int32_t column_count = affiliations ? 5 : 4;
    std::vector<SETTINGS_CELL> captions;
    for (int32_t c = 0; c < column_count; ++c)
        captions.push_back(settings_label_cell(settings_row_caption(row_of(columns[c]), build.context.page)));
    build.grid->add_row(captions);
    for (int32_t t = 0; t < division.team_ids.count; ++t) {
        build.context.index = division.get_team_id(t);
        if (!team_of(build.context))
            continue;
        std::vector<SETTINGS_CELL> cells;
        for (int32_t c = 0; c < column_count; ++c) {
            std::vector<SETTINGS_CELL> row_cells = settings_row_cells(row_of(columns[c]), build.context);
            cells.push_back(row_cells.size() > 1 ? row_cells[1] : SETTINGS_CELL{});
        }
        build.grid->add_row(cells);
    }
}

void add_sub_league(SETTINGS_BUILD& build, int32_t s, bool affiliations)
{
    const SUB_LEAGUE* sub_league = build.context.league->get_sub_league(s);
    if (!sub_league)
        return;
    build.context.sub_league = s;
    build.context.index = 0;
    const std::string number = std::to_string(s + 1);
    add_numbered_row(build, ROW_SUB_LEAGUE_NAME, "Sub League " + number + " Name");
    add_numbered_row(build, ROW_SUB_LEAGUE_ABBREVIATION, "Sub League " + number + " Abbreviation");
    for (int32_t d = 0; const DIVISION* division = sub_league->get_division(d); ++d) {
        build.context.index = d;
        add_numbered_row(build, ROW_DIVISION_NAME, "Division " + std::to_string(d + 1) + " Name");
        add_team_table(build, *division, affiliations);
    }
}

void build_names_tab(SETTINGS_BUILD& build)
{
    LEAGUE& league = *build.context.league;
    const bool affiliations = has_affiliations(league);
    if (!build.grid->begin(affiliations ? 5 : 4))
        return;
    if (build.context.page == SETTINGS_PAGE::SETUP)
        build_league_overview(build, "Basic League Settings");
    build.grid->add_row({settings_heading_cell("League Name Setup")});
    add_row(build, ROW_LEAGUE_NAME);
    add_row(build, ROW_LEAGUE_ABBREVIATION);
    for (int32_t s = 0; s < 2; ++s)
        add_sub_league(build, s, affiliations);
    build.context.sub_league = build.context.index = 0;
    build.grid->add_row({settings_heading_cell("Award Names Setup")});
    for (int32_t id : {ROW_PITCHER_AWARD_NAME, ROW_HITTER_AWARD_NAME, ROW_ROOKIE_AWARD_NAME, ROW_DEFENSE_AWARD_NAME,
                       ROW_CUSTOM_AWARD_NAME})
        add_row(build, id);
}

}  // namespace

const SETTINGS_TAB& league_names_tab()
{
    static const SETTINGS_TAB tab{LEAGUE_TAB_NAMES, &build_names_tab, names_rows().data(),
                                  int32_t(names_rows().size())};
    return tab;
}
