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
#include "model/league/league_settings_changes.h"
#include "model/team/team.h"
#include "model/world/geography.h"
#include "model/world/world.h"
#include "pages/league_settings/league_structure_tab.h"
#include "pages/world/nation_pickers.h"

namespace {

// These limits go into the rows as the longest text a field takes. Award names get more room than
// the names of leagues and clubs.
constexpr int32_t NAME_LENGTH = 40;
constexpr int32_t ABBREVIATION_LENGTH = 10;
constexpr int32_t AWARD_NAME_LENGTH = 60;

// ---- What a control names --------------------------------------------------

SUB_LEAGUE* sub_league_of(const SETTINGS_CONTEXT& context)
{
    // The context's sub number picks the sub-league. A null result hides the row through
    // sub_league_here, and the getter turns it into a missing text.
    return context.league ? context.league->get_sub_league(context.sub) : nullptr;
}

// For a division row the index is the division's number within the sub-league.
DIVISION* division_of(const SETTINGS_CONTEXT& context)
{
    return context.league ? context.league->get_division(context.sub, context.index) : nullptr;
}

// The club the control names, when it still plays in the edited league.
TEAM* team_of(const SETTINGS_CONTEXT& context)
{
    // For a club row the index is the club's id and not its place in the division, so the same
    // context field means something else than in division_of.
    TEAM* team = context.database && context.league ? context.database->get_team(context.index) : nullptr;
    // A club that was deleted or now belongs to another league counts as absent, so a control left
    // over from an earlier layout does not reach it.
    return team && !team->deleted && team->league_id == context.league->league_id ? team : nullptr;
}

// A minor league that feeds no draft: its clubs belong to organisations.
bool has_affiliations(const LEAGUE& league)
{
    // A parent alone is not enough: a league with parent 100 and no league it feeds shows
    // affiliations, while the same league feeding another does not. build_names_tab takes its
    // number of columns from this answer too.
    return league.parent_league_id != 0 && league.feeding_league_id == 0;
}

// ---- Choices ---------------------------------------------------------------

// Each nation by its abbreviation and flag, in the order of the short names.
void nation_choices(const SETTINGS_CONTEXT& context, SETTINGS_CHOICES* out)
{
    // The list is emptied before anything else, so without a world the caller gets no choices
    // instead of old ones.
    out->clear();
    const WORLD* world = context.database ? context.database->world : nullptr;
    if (!world)
        return;
    // The choice's number is the nation's id, the same number get_team_nation returns and
    // put_team_nation receives.
    for (const NATION* nation : nations_in_menu_order(*world, true))
        out->push_back(
            SETTINGS_CHOICE{nation->abbreviation.c_str(), nation->id, false, world->get_nation_flag(nation->id)});
}

// "None", then the clubs of the parent league by name, equal names by id.
void affiliation_choices(const SETTINGS_CONTEXT& context, SETTINGS_CHOICES* out)
{
    out->clear();
    // "None" carries 0, which is also what get_affiliation returns when the club cannot be found.
    // It is added before the parent is looked up, so it remains as the single choice when there is
    // no parent league.
    out->push_back(SETTINGS_CHOICE{"None", 0, false});
    LEAGUE* parent = context.database && context.database->world && context.league
                         ? context.database->world->get_league(context.league->parent_league_id)
                         : nullptr;
    if (!parent)
        return;
    std::vector<const TEAM*> teams;
    // The divisions are walked until one is missing, since the loop has no count to go by. Clubs
    // that are deleted or not in the database are left out.
    for (int32_t s = 0; s < parent->sub_leagues.count; ++s)
        for (int32_t d = 0; const DIVISION* division = parent->get_division(s, d); ++d)
            for (int32_t t = 0; t < division->team_ids.count; ++t)
                if (const TEAM* team = context.database->get_team(division->get_team_id(t)); team && !team->deleted)
                    teams.push_back(team);
    // Names are compared byte by byte, so capitals come before small letters. The id settles equal
    // names: of two clubs with one name, id 7 comes before id 12, whatever their nicknames in the
    // captions say.
    std::stable_sort(teams.begin(), teams.end(), [](const TEAM* a, const TEAM* b) {
        const int order = std::strcmp(a->name.c_str(), b->name.c_str());
        return order != 0 ? order < 0 : a->team_id < b->team_id;
    });
    for (const TEAM* team : teams)
        out->push_back(SETTINGS_CHOICE{std::string(team->name.c_str()) + " " + team->nickname.c_str(), team->team_id,
                                       false});
}

// ---- Getters and operations -----------------------------------------------

const char* text_of(const OPTION_VALUE& value)
{
    // Turns a missing text into an empty one, so the operations below can pass it on without a
    // test of their own.
    return value.text ? value.text : "";
}

// This and the next conditions turn the lookups into the rows' shown tests, so a row appears
// exactly when its getter would find the object.
bool club_here(const SETTINGS_CONTEXT& context)
{
    return team_of(context) != nullptr;
}
bool sub_league_here(const SETTINGS_CONTEXT& context)
{
    return sub_league_of(context) != nullptr;
}
bool division_here(const SETTINGS_CONTEXT& context)
{
    return division_of(context) != nullptr;
}
// The league is tested before it is dereferenced, and the club last; an affiliation needs both the
// right kind of league and a club in it.
bool affiliations_here(const SETTINGS_CONTEXT& context)
{
    return context.league && has_affiliations(*context.league) && club_here(context);
}

// The row's option is the LEAGUE_TEXT, which lets one getter serve the league's name, its
// abbreviation and the five award names.
OPTION_VALUE get_league_text(const SETTINGS_CONTEXT& context, int32_t which)
{
    return settings_text(league_text(*context.league, LEAGUE_TEXT(which)));
}

// A host that shows the league's name elsewhere hears of a rename at once.
OPTION_REPORT put_league_text(const SETTINGS_CONTEXT& context, int32_t which, const OPTION_VALUE& value)
{
    const char* why = nullptr;
    // A refused text ends here with its reason, so the listener below hears of stored names alone.
    if (!set_league_text(context.league, LEAGUE_TEXT(which), text_of(value), &why))
        return settings_report(false, why);
    if (which == LEAGUE_TEXT_NAME)
        if (auto* listener = dynamic_cast<LEAGUE_RENAME_LISTENER*>(context.host))
            listener->league_renamed(*context.league);
    return settings_report(true, nullptr);
}

// These values are the option of the two sub-league rows and tell the shared getter and operation
// which text is meant.
enum SUB_LEAGUE_TEXT : int32_t { SUB_LEAGUE_NAME, SUB_LEAGUE_ABBREVIATION };

OPTION_VALUE get_sub_league_text(const SETTINGS_CONTEXT& context, int32_t which)
{
    // Any option other than the abbreviation means the name. A missing sub-league passes null on
    // instead of the address of a field.
    const SUB_LEAGUE* sub_league = sub_league_of(context);
    return settings_text(!sub_league ? nullptr : which == SUB_LEAGUE_ABBREVIATION ? &sub_league->abbr
                                                                                  : &sub_league->name);
}

// The running game's all-star club of the sub-league carries its name.
OPTION_REPORT put_sub_league_text(const SETTINGS_CONTEXT& context, int32_t which, const OPTION_VALUE& value)
{
    // The rename gives back success or failure without a reason, so none is reported. The last
    // argument tells it whether the game is already running.
    return settings_report(rename_sub_league(context.database, context.league, context.sub, text_of(value),
                                             which == SUB_LEAGUE_ABBREVIATION, context.page == SETTINGS_PAGE::SETUP),
                           nullptr);
}

OPTION_VALUE get_division_name(const SETTINGS_CONTEXT& context, int32_t)
{
    const DIVISION* division = division_of(context);
    return settings_text(division ? &division->name : nullptr);
}

OPTION_REPORT put_division_name(const SETTINGS_CONTEXT& context, int32_t, const OPTION_VALUE& value)
{
    const char* why = nullptr;
    // The division is named by its two numbers instead of by pointer, and the reason for a refusal
    // comes back through why.
    const bool done = rename_division(context.league, context.sub, context.index, text_of(value), &why);
    return settings_report(done, why);
}

OPTION_VALUE get_team_name(const SETTINGS_CONTEXT& context, int32_t)
{
    const TEAM* team = team_of(context);
    return settings_text(team ? &team->name : nullptr);
}

OPTION_REPORT put_team_name(const SETTINGS_CONTEXT& context, int32_t, const OPTION_VALUE& value)
{
    // A club's name goes through rename_team together with the database, apart from the nickname
    // and abbreviation, which share set_team_text.
    return settings_report(rename_team(context.database, team_of(context), text_of(value)), nullptr);
}

// Serves both the nickname and the abbreviation; the row's option picks the TEAM_TEXT.
OPTION_VALUE get_team_text(const SETTINGS_CONTEXT& context, int32_t which)
{
    const TEAM* team = team_of(context);
    return settings_text(team ? team_text(*team, TEAM_TEXT(which)) : nullptr);
}

OPTION_REPORT put_team_text(const SETTINGS_CONTEXT& context, int32_t which, const OPTION_VALUE& value)
{
    const char* why = nullptr;
    // Takes the same option as get_team_text, so a field writes the text it shows.
    const bool done = set_team_text(team_of(context), TEAM_TEXT(which), text_of(value), &why);
    return settings_report(done, why);
}

OPTION_VALUE get_team_nation(const SETTINGS_CONTEXT& context, int32_t)
{
    const TEAM* team = team_of(context);
    // A missing club gives nation 0 instead of reading through a null pointer.
    return settings_number(team ? team->nation_id : 0);
}

// A new league's player origins follow its clubs' nations.
OPTION_REPORT put_team_nation(const SETTINGS_CONTEXT& context, int32_t, const OPTION_VALUE& value)
{
    // The message below names the one cause the user is told of, and nothing after this line runs
    // when the nation is refused.
    if (!set_team_nation(context.database, team_of(context), value.number))
        return settings_report(false, "That nation is not in this world; nothing was changed.");
    // The origins are worked out after the club has its new nation, since they follow from it. In
    // the running game a change of nation leaves them alone.
    if (context.page == SETTINGS_PAGE::NEW_GAME)
        context.league->set_default_player_origins(false, false);
    return settings_report(true, nullptr);
}

OPTION_VALUE get_affiliation(const SETTINGS_CONTEXT& context, int32_t)
{
    const TEAM* team = team_of(context);
    // The parent club's id is the number of a choice in affiliation_choices, so the list can mark
    // the current organisation.
    return settings_number(team ? team->parent_team_id : 0);
}

// In the running game the players of the organisations follow the links.
OPTION_REPORT put_affiliation(const SETTINGS_CONTEXT& context, int32_t, const OPTION_VALUE& value)
{
    // Choosing "None" arrives as number 0. The last argument is true on the setup page alone,
    // where the players are to move with the link.
    return settings_report(set_team_affiliation(context.database, team_of(context), value.number,
                                                context.page == SETTINGS_PAGE::SETUP),
                           nullptr);
}

using GETTER = OPTION_VALUE (*)(const SETTINGS_CONTEXT&, int32_t);
using OPERATION = OPTION_REPORT (*)(const SETTINGS_CONTEXT&, int32_t, const OPTION_VALUE&);

// Fills in what the text rows have in common, so the table states just the differences. A row
// without a shown condition keeps null there, as the league and award names do.
constexpr SETTINGS_ROW text_row(int32_t code, const char* label, int32_t option, GETTER get, OPERATION set,
                                int32_t length, bool (*shown)(const SETTINGS_CONTEXT&) = nullptr)
{
    return {.code = code,
            .label = label,
            .kind = OPTION_KIND::TEXT,
            .option = option,
            .get = get,
            .set = set,
            .may = SETTINGS_MAY,
            .shown = shown,
            .maximum_length = length};
}

// The rows in display order; the numbered captions are made when a row is
// laid out ("Sub League 2 Name", "Division 3 Name").
const SETTINGS_ROW NAMES_ROWS[] = {
    text_row(ROW_LEAGUE_NAME, "League Name", LEAGUE_TEXT_NAME, get_league_text, put_league_text, NAME_LENGTH),
    text_row(ROW_LEAGUE_ABBREVIATION, "League Abbreviation", LEAGUE_TEXT_ABBREVIATION, get_league_text,
             put_league_text, ABBREVIATION_LENGTH),
    text_row(ROW_SUB_LEAGUE_NAME, "Sub League Name", SUB_LEAGUE_NAME, get_sub_league_text, put_sub_league_text,
             NAME_LENGTH, sub_league_here),
    text_row(ROW_SUB_LEAGUE_ABBREVIATION, "Sub League Abbreviation", SUB_LEAGUE_ABBREVIATION, get_sub_league_text,
             put_sub_league_text, ABBREVIATION_LENGTH, sub_league_here),
    text_row(ROW_DIVISION_NAME, "Division Name", 0, get_division_name, put_division_name, NAME_LENGTH,
             division_here),
    text_row(ROW_TEAM_NAME, "Team Name", 0, get_team_name, put_team_name, NAME_LENGTH, club_here),
    text_row(ROW_TEAM_NICKNAME, "Team Nickname", TEAM_TEXT_NICKNAME, get_team_text, put_team_text, NAME_LENGTH,
             club_here),
    text_row(ROW_TEAM_ABBREVIATION, "Abbr.", TEAM_TEXT_ABBREVIATION, get_team_text, put_team_text,
             ABBREVIATION_LENGTH, club_here),
    {.code = ROW_TEAM_NATION,
     .label = "Nation",
     .kind = OPTION_KIND::LIST,
     .get = get_team_nation,
     .set = put_team_nation,
     .may = SETTINGS_MAY,
     .choices = nation_choices,
     .shown = club_here},
    {.code = ROW_TEAM_AFFILIATION,
     .label = "Affiliation",
     .kind = OPTION_KIND::LIST,
     .get = get_affiliation,
     .set = put_affiliation,
     .may = SETTINGS_MAY,
     .choices = affiliation_choices,
     .shown = affiliations_here},
    text_row(ROW_PITCHER_AWARD_NAME, "Pitcher Award Name", LEAGUE_TEXT_PITCHER_AWARD, get_league_text,
             put_league_text, AWARD_NAME_LENGTH),
    text_row(ROW_HITTER_AWARD_NAME, "Hitter Award Name", LEAGUE_TEXT_HITTER_AWARD, get_league_text,
             put_league_text, AWARD_NAME_LENGTH),
    text_row(ROW_ROOKIE_AWARD_NAME, "Rookie Award Name", LEAGUE_TEXT_ROOKIE_AWARD, get_league_text,
             put_league_text, AWARD_NAME_LENGTH),
    text_row(ROW_DEFENSE_AWARD_NAME, "Defense Award Name", LEAGUE_TEXT_DEFENSE_AWARD, get_league_text,
             put_league_text, AWARD_NAME_LENGTH),
    text_row(ROW_CUSTOM_AWARD_NAME, "Custom Award Name", LEAGUE_TEXT_CUSTOM_AWARD, get_league_text,
             put_league_text, AWARD_NAME_LENGTH),
};

// The code has to be in NAMES_ROWS, because the result is dereferenced without a test.
const SETTINGS_ROW& row_of(int32_t code)
{
    return *find_option_row<SETTINGS_CONTEXT>(NAMES_ROWS, code);
}

// ---- Layout ----------------------------------------------------------------

void add_row(SETTINGS_BUILD& build, int32_t id)
{
    add_option_row(build.grid, row_of(id), build.context);
}

// A name row whose caption carries the number of what it names.
void add_numbered_row(SETTINGS_BUILD& build, int32_t id, const std::string& caption)
{
    // The cells are a copy, so the numbered caption replaces the table's label for this one line.
    // A row whose object is missing yields no cells and is skipped before front() is called.
    std::vector<OPTION_CELL> cells = option_row_cells(row_of(id), build.context);
    if (cells.empty())
        return;
    cells.front().text = caption;
    build.grid->add_row(cells);
}

// Lays out one line of captions and then one line per club. It leaves the context's index at the
// last club's id, so the caller has to set it again before it builds another division row.
void add_team_table(SETTINGS_BUILD& build, const DIVISION& division, bool affiliations)
{
    static const int32_t columns[] = {ROW_TEAM_NAME, ROW_TEAM_NICKNAME, ROW_TEAM_ABBREVIATION, ROW_TEAM_NATION,
                                      ROW_TEAM_AFFILIATION};
    // The affiliation is the last column, so counting one less drops it and leaves the others in
    // place. The count has to match what build_names_tab gave to begin.
    const int32_t column_count = affiliations ? 5 : 4;
    std::vector<OPTION_CELL> captions;
    for (int32_t c = 0; c < column_count; ++c)
        captions.push_back(option_label_cell(row_of(columns[c]).label));
    build.grid->add_row(captions);
    for (int32_t t = 0; t < division.team_ids.count; ++t) {
        // From here the index means a club's id; the club lookups and the controls made below
        // depend on it.
        build.context.index = division.get_team_id(t);
        // A club that cannot be edited here is passed over as a whole, so it leaves no blank line
        // in the table.
        if (!team_of(build.context))
            continue;
        std::vector<OPTION_CELL> cells;
        for (int32_t c = 0; c < column_count; ++c) {
            std::vector<OPTION_CELL> row_cells = option_row_cells(row_of(columns[c]), build.context);
            // The label in cell 0 is dropped because the caption line already names the column. An
            // empty cell takes the place of a missing control, so the later columns do not shift
            // to the left.
            cells.push_back(row_cells.size() > 1 ? row_cells[1] : OPTION_CELL{});
        }
        build.grid->add_row(cells);
    }
}

// Adds a sub-league's two name rows, then each division's name with its table of clubs below.
void add_sub_league(SETTINGS_BUILD& build, int32_t s, bool affiliations)
{
    const SUB_LEAGUE* sub_league = build.context.league->get_sub_league(s);
    // The caller tries two sub-leagues without asking how many there are; a league with one gets
    // nothing for the second.
    if (!sub_league)
        return;
    // The rows read the sub-league from the context, so it is set before the first of them is
    // made.
    build.context.sub = s;
    build.context.index = 0;
    // Captions count from 1 while the stored numbers count from 0: s = 1 gives "Sub League 2
    // Name".
    const std::string number = std::to_string(s + 1);
    add_numbered_row(build, ROW_SUB_LEAGUE_NAME, "Sub League " + number + " Name");
    add_numbered_row(build, ROW_SUB_LEAGUE_ABBREVIATION, "Sub League " + number + " Abbreviation");
    for (int32_t d = 0; const DIVISION* division = sub_league->get_division(d); ++d) {
        // This has to be set anew for each division, because the table before it left a club's id
        // here. Without it, the second division's name row would look for a division by that id.
        build.context.index = d;
        add_numbered_row(build, ROW_DIVISION_NAME, "Division " + std::to_string(d + 1) + " Name");
        add_team_table(build, *division, affiliations);
    }
}

void build_names_tab(SETTINGS_BUILD& build)
{
    LEAGUE& league = *build.context.league;
    const bool affiliations = has_affiliations(league);
    // When the grid does not begin, no rows are added to it.
    if (!build.grid->begin(affiliations ? 5 : 4))
        return;
    // The overview of the league is put first, and just for the running game.
    if (build.context.page == SETTINGS_PAGE::SETUP)
        build_league_overview(build, "Basic League Settings");
    build.grid->add_row({option_heading_cell("League Name Setup")});
    add_row(build, ROW_LEAGUE_NAME);
    add_row(build, ROW_LEAGUE_ABBREVIATION);
    for (int32_t s = 0; s < 2; ++s)
        add_sub_league(build, s, affiliations);
    // The last table left a sub-league and a club's id in the context; both are cleared so that
    // the award rows carry plain zeros in their controls.
    build.context.sub = build.context.index = 0;
    build.grid->add_row({option_heading_cell("Award Names Setup")});
    for (int32_t id : {ROW_PITCHER_AWARD_NAME, ROW_HITTER_AWARD_NAME, ROW_ROOKIE_AWARD_NAME, ROW_DEFENSE_AWARD_NAME,
                       ROW_CUSTOM_AWARD_NAME})
        add_row(build, id);
}

}  // namespace

const SETTINGS_TAB& league_names_tab()
{
    // The static tab ties the layout and the rows to the tab's id. It is made on the first call
    // and lasts for the whole program, so callers may keep the reference.
    static const SETTINGS_TAB tab{LEAGUE_TAB_NAMES, &build_names_tab, NAMES_ROWS};
    return tab;
}
