// The coach page's editor, the commissioner's: basic information, the
// birth place, the body, the preferred occupation, a move to another club
// and job, the contract and every rating. Each field goes through one
// checked model operation; the rights are asked again when an edit
// arrives, since a command can come from a stale widget.

#include <algorithm>
#include <string>

#include "model/database/database.h"
#include "model/database/database_lookups.h"
#include "model/league/league.h"
#include "model/staff/coach.h"
#include "model/staff/coach_edits.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "pages/coach/coach_page.h"
#include "pages/player/player_editor_row_writer.h"
#include "pages/player/player_page.h"
#include "pages/world/nation_pickers.h"
#include "platform/label_texts.h"
#include "platform/utility_functions.h"
#include "ui/framework/date_selector.h"
#include "ui/framework/display_settings.h"
#include "ui/framework/widget_choice.h"
#include "ui/panels/grid_background.h"
#include "ui/skin_names.h"
#include "ui/wm/button.h"
#include "ui/wm/grid.h"
#include "ui/wm/menu.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/script.h"
#include "ui/wm/skin.h"
#include "ui/wm/text_edit.h"

namespace {

constexpr int16_t ONE_COLUMN[1] = {1};
constexpr int32_t GRID_GAP = 4;
// The age limits give the birth date selector its range and coach_editor_birth_years its list,
// both counted back from a year.
constexpr int32_t OLDEST_AGE = 100;
constexpr int32_t YOUNGEST_AGE = 15;
constexpr int32_t NAME_LENGTH = 50;
constexpr int32_t RATING_LENGTH = 4;
constexpr int32_t FACIAL_TYPES = 5;
constexpr int32_t CONTRACT_YEARS_MOST = 10;
// The preferences run from 0 to 4, and each number is both the value in the list and the value
// stored.
constexpr int32_t PROJECTIONS = 5;

// The jobs a coach may be moved into, with their captions (some keep the
// blank they always had).
struct JOB_CHOICE {
    int32_t job;
    const char* caption;
};
// The order here is the order in the job menu; build_editor_team_rows leaves out a job that is not
// available at the chosen team.
constexpr JOB_CHOICE JOB_CHOICES[] = {
    {STAFF_JOB_GENERAL_MANAGER, "General Manager"},   {STAFF_JOB_MANAGER, "Manager"},
    {STAFF_JOB_BENCH_COACH, "Bench Coach"},           {STAFF_JOB_PITCHING_COACH, "Pitching Coach "},
    {STAFF_JOB_HITTING_COACH, "Hitting Coach "},      {STAFF_JOB_SCOUTING_DIRECTOR, "Scouting Director "},
    {STAFF_JOB_TRAINER, "Team Trainer "},
};

// The rows of the ratings grid: a title, or a rating's caption and code.
struct RATING_EDIT_ROW {
    const char* caption;
    int32_t code;    // 0 a title
    // The value -1 marks a row that is a list and not a typed rating. A title row holds 0 here, so
    // its code has to be tested before this field means anything.
    int32_t rating;  // COACH_RATING_*
};
// One table serves both ways: build_editor_rating_rows makes the widgets from it in this order,
// and apply_editor_field finds the rating to store by the same code. A rating added here is
// therefore shown and stored without further code.
constexpr RATING_EDIT_ROW RATING_EDIT_ROWS[] = {
    {"Years Experience", COACH_EDITOR_EXPERIENCE, COACH_RATING_EXPERIENCE},
    {"Manager Ratings", 0, 0},
    {"Handle Players", COACH_EDITOR_HANDLE_PLAYERS, COACH_RATING_HANDLE_PLAYERS},
    {"Handle Veterans", COACH_EDITOR_HANDLE_VETERANS, COACH_RATING_HANDLE_VETERANS},
    {"Handle Rookies", COACH_EDITOR_HANDLE_ROOKIES, COACH_RATING_HANDLE_ROOKIES},
    {"Teach Hitting", COACH_EDITOR_TEACH_HITTING, COACH_RATING_TEACH_HITTING},
    {"Teach Pitching", COACH_EDITOR_TEACH_PITCHING, COACH_RATING_TEACH_PITCHING},
    {"Teach Fielding", COACH_EDITOR_TEACH_FIELDING, COACH_RATING_TEACH_FIELDING},
    {"Scouting Ratings", 0, 0},
    {"Scout Majors", COACH_EDITOR_SCOUT_MAJOR, COACH_RATING_SCOUT_MAJOR},
    {"Scout Minors", COACH_EDITOR_SCOUT_MINOR, COACH_RATING_SCOUT_MINOR},
    {"Scout Internationally", COACH_EDITOR_SCOUT_INTERNATIONAL, COACH_RATING_SCOUT_INTERNATIONAL},
    {"Scout Amateurs", COACH_EDITOR_SCOUT_AMATEUR, COACH_RATING_SCOUT_AMATEUR},
    {"Projection", COACH_EDITOR_PROJECTION, -1},
    {"Trainer Ratings", 0, 0},
    {"Heal Arms", COACH_EDITOR_HEAL_ARMS, COACH_RATING_HEAL_ARMS},
    {"Heal Legs", COACH_EDITOR_HEAL_LEGS, COACH_RATING_HEAL_LEGS},
    {"Heal Back", COACH_EDITOR_HEAL_BACK, COACH_RATING_HEAL_BACK},
    {"Heal Other", COACH_EDITOR_HEAL_OTHER, COACH_RATING_HEAL_OTHER},
    {"Fatigue Recovery", COACH_EDITOR_HEAL_REST, COACH_RATING_HEAL_REST},
};

// The editor's numbers that go straight to a detail.
struct DETAIL_CODE {
    int32_t code;
    int32_t detail;
};
// These lists store the chosen value as it is and need no refresh afterwards. The projection also
// stands in RATING_EDIT_ROWS, but with rating -1, so the ratings loop passes it by and it is
// stored from here.
constexpr DETAIL_CODE CHOICE_DETAILS[] = {
    {COACH_EDITOR_PREFERRED_OCCUPATION, COACH_DETAIL_PREFERRED_OCCUPATION},
    {COACH_EDITOR_CONTRACT_YEARS, COACH_DETAIL_CONTRACT_YEARS},
    {COACH_EDITOR_EXTENSION_YEARS, COACH_DETAIL_EXTENSION_YEARS},
    {COACH_EDITOR_PROJECTION, COACH_DETAIL_AMATEUR_PREFERENCE},
};

std::string number(int64_t value)
{
    return std::to_string(value);
}

// The readout comes from the stored height and not from the typed text, so after a refused entry
// it still tells what the coach has.
std::string height_readout(const COACH& coach)
{
    // The height is limited before the cast to eight bits; a height of 260 would otherwise wrap
    // round to 4 and read as a tiny person.
    return std::string(" => ") +
           UTILITY_FUNCTIONS::get_player_height_string(uint8_t(std::clamp<int32_t>(coach.height, 0, 255)));
}

std::string weight_readout(const COACH& coach)
{
    return std::string(" => ") + UTILITY_FUNCTIONS::get_player_weight_string(coach.weight);
}

// Makes a one-column grid over the full height of the frame and hands it to the frame. The result
// is null when the grid could not be made, and the caller then skips that half.
WM_GRID* make_editor_grid(PANEL_FRAME& frame, int32_t left, int32_t width, int32_t height)
{
    // The fallback of 20 keeps the division below from dividing by zero while no row height is
    // set. A height of 600 then gives 30 rows.
    const int32_t row_height = gs_grid_row_height > 0 ? gs_grid_row_height : 20;
    WM_GRID* grid = create_styled_grid_with_background(
        &frame, int16_t(left), 0, int16_t(left + width - 1), int16_t(height - 1), 1, ONE_COLUMN,
        int16_t(height / row_height), skin_style(STYLE_GRID_DEFAULT_FIXED_TOP), skin_style(STYLE_TABLE_SCROLLBAR));
    if (grid)
        frame.add_child(grid, true);
    return grid;
}

// A field that applies as it is typed.
WM_TEXT_EDIT* live(WM_TEXT_EDIT* edit)
{
    // A null edit passes through untouched, so a call to text_field can be wrapped directly.
    if (edit)
        edit->report_changes = 1;
    return edit;
}

// The salary rows belong to a coach whose league (or its parent) plays
// with financials.
bool shows_salary(const COACH& coach)
{
    // A coach without a league, or whose league is not found, gets no salary rows.
    const LEAGUE* league = coach.league_id > 0 ? current_database->get_league(coach.league_id) : nullptr;
    if (!league)
        return false;
    const LEAGUE* parent =
        league->parent_league_id > 0 ? current_database->get_league(league->parent_league_id) : nullptr;
    // The parent's rule goes before the league's own: a minor league without financials still
    // shows the salary when its parent plays with them. The league's own rule counts only when
    // there is no parent.
    return (parent ? parent : league)->rules_financials != 0;
}

// The result tells whether the text could be read as a number; callers store the value only when
// it is true.
bool typed_number(const WM_SCREEN_OBJECT* object, int64_t* value)
{
    return read_editor_number(widget_text(object), value);
}

}  // namespace

// Both ends are included, oldest first: for 2030 the list runs from 1930 to 2015, 86 years.
std::vector<int32_t> coach_editor_birth_years(int32_t current_year)
{
    std::vector<int32_t> years;
    for (int32_t year = current_year - OLDEST_AGE; year <= current_year - YOUNGEST_AGE; ++year)
        years.push_back(year);
    return years;
}

void COACH_PAGE::create_editor_view(COACH& coach)
{
    // Without the rights the frame simply stays empty.
    if (!user_has_commissioner_rights())
        return;
    const int32_t width = frame->get_content_width();
    const int32_t height = frame->get_content_height();
    // The gap is taken off before halving. A width of 1000 gives blocks of 498: the left covers 0
    // to 497, the right starts at 502 and ends at 999.
    const int32_t block = (width - GRID_GAP) / 2;
    if (WM_GRID* left = make_editor_grid(*frame, 0, block, height)) {
        // The writer carries the current row from one builder to the next, so the three parts must
        // share it and be called in the order they appear on the screen.
        EDITOR_ROW_WRITER rows(left);
        build_editor_basic_rows(coach, rows);
        build_editor_team_rows(rows);
        build_editor_salary_rows(coach, rows);
    }
    if (WM_GRID* right = make_editor_grid(*frame, block + GRID_GAP, block, height)) {
        EDITOR_ROW_WRITER rows(right);
        build_editor_rating_rows(coach, rows);
    }
}

// Building these rows can also change the coach: a city search is carried out here, and its result
// may be stored as his birth place.
void COACH_PAGE::build_editor_basic_rows(COACH& coach, EDITOR_ROW_WRITER& rows)
{
    DATABASE& database = *current_database;
    rows.header("Basic Information (Hit ENTER after editing!)");
    rows.label_row("Coach ID");
    rows.grid->add_text_cell(1, rows.row, skin_style(STYLE_GRID_ENTRY_RIGHT), number(coach.id).c_str());
    rows.next();
    rows.label_row("First Name");
    rows.text_field(1, COACH_EDITOR_FIRST_NAME, coach.get_first_name().c_str(), NAME_LENGTH);
    rows.next();
    rows.label_row("Last Name");
    rows.text_field(1, COACH_EDITOR_LAST_NAME, coach.get_last_name().c_str(), NAME_LENGTH);
    rows.next();
    rows.label_row("Nick Name");
    rows.text_field(1, COACH_EDITOR_NICKNAME, coach.get_nick_name().c_str(), NAME_LENGTH);
    rows.next();
    const int32_t year = database.world ? database.world->current_date.year : coach.date_of_birth.year;
    rows.label_row("Date of Birth");
    rows.date(1, COACH_EDITOR_BIRTH_DATE, coach.date_of_birth, int16_t(year - OLDEST_AGE), int16_t(year - YOUNGEST_AGE));
    rows.next();
    rows.label_row("Nationality");
    // A coach without a nation (0 as generated) reads as the unknown one.
    fill_nation_menu(rows.list(1, COACH_EDITOR_NATION, {}, 0), coach.nation_id > 0 ? coach.nation_id : NATION_MENU_UNKNOWN,
                     false);
    rows.next();
    EDITOR_ITEMS faces;
    // The list values 1 to 5 are the ethnicity numbers themselves, so the coach's own value
    // selects its entry.
    for (int32_t type = 1; type <= FACIAL_TYPES; ++type)
        faces.add(UTILITY_FUNCTIONS::get_ethnicity_string(type), type);
    rows.label_row("Facial Type");
    rows.list(1, COACH_EDITOR_FACIAL_TYPE, faces.items(), coach.ethnicity);
    rows.next();
    rows.label_row("City Search (Hit ENTER)");
    // The search text is kept in the page because the widgets are made anew on each build. ENTER
    // only stores the text and asks for a refresh; the search then runs here.
    WM_TEXT_EDIT* search = rows.text_field(1, COACH_EDITOR_CITY_SEARCH, city_search_text.c_str(), NAME_LENGTH);
    rows.next();
    rows.label_row("Select City of Birth");
    // The list starts empty and is filled by fill_city_search_menu below, which also tells the
    // city to select.
    WM_LIST_BOX* cities = rows.list(1, COACH_EDITOR_CITY, {}, 0);
    const NATION* nation = database.world ? database.world->get_nation(coach.nation_id) : nullptr;
    const int32_t city = fill_city_search_menu(&city_search_text, coach.city_of_birth_id, nation, cities, search);
    // A search that found one city takes it at once.
    if (city != coach.city_of_birth_id)
        set_coach_detail(database, coach, COACH_DETAIL_BIRTH_CITY, city);
    rows.next();
    rows.label_row("Height (in Centimetres)", 3);
    live(rows.text_field(1, COACH_EDITOR_HEIGHT, number(coach.height).c_str(), NAME_LENGTH));
    // The label is remembered so that apply_editor_field can rewrite it while the user types,
    // without building the page again.
    height_label = rows.text(2, height_readout(coach).c_str());
    rows.next();
    rows.label_row("Weight (in Pound)", 3);
    live(rows.text_field(1, COACH_EDITOR_WEIGHT, number(coach.weight).c_str(), NAME_LENGTH));
    weight_label = rows.text(2, weight_readout(coach).c_str());
    rows.next();
    EDITOR_ITEMS roles;
    // The loop relies on the roles from manager to trainer being consecutive numbers.
    for (int32_t role = COACH_ROLE_MANAGER; role <= COACH_ROLE_TRAINER; ++role)
        roles.add(coach_role_text(role, true), role);
    rows.label_row("Preferred Occupation");
    rows.list(1, COACH_EDITOR_PREFERRED_OCCUPATION, roles.items(), coach.position);
    rows.next();
}

// The league, team and job chosen here live in the page's editor_ fields and not in the coach.
// Each choice opens the next row: no team list without a league, no job list without a team.
void COACH_PAGE::build_editor_team_rows(EDITOR_ROW_WRITER& rows)
{
    DATABASE& database = *current_database;
    EDITOR_ITEMS leagues, teams, jobs;
    leagues.add("No League selected", 0);
    // The world is tested in the loop condition, so without one the menu holds just its first
    // entry. Empty slots and deleted leagues are left out.
    for (int32_t i = 0; database.world && i < database.world->leagues.count; ++i)
        if (const auto* league = static_cast<const LEAGUE*>(database.world->leagues.get(i)); league && !league->deleted)
            leagues.add(std::string(league->name.c_str()) + " (" + league_level_text(league->league_level, true) + ")",
                        league->league_id);
    rows.header("Team Information, Select new Team");
    rows.label_row(nullptr, 1);
    rows.list(0, COACH_CODE_EDITOR_LEAGUE, leagues.items(), editor_league_id);
    rows.next();
    // With no league chosen there is nothing to apply, so the button is left out as well.
    if (editor_league_id <= 0)
        return;
    // Team 0 is a real choice, free agency, and not a missing one.
    teams.add("None (Free Agent)", 0);
    for (int32_t i = 0; i < database.teams.count; ++i)
        if (const auto* team = static_cast<const TEAM*>(database.teams.get(i)))
            if (!team->deleted && !team->allstar_team && team->league_id == editor_league_id)
                teams.add(editor_team_entry_text(database, *team), team->team_id);
    rows.label_row(nullptr, 1);
    rows.list(0, COACH_CODE_EDITOR_TEAM, teams.items(), editor_team_id);
    rows.next();
    if (editor_team_id == 0) {
        // A free agent has no job; clearing it drops a job picked earlier for another team.
        editor_job = 0;
    } else {
        jobs.add("None Selected", 0);
        for (const JOB_CHOICE& choice : JOB_CHOICES)
            if (coach_job_available(database, editor_team_id, choice.job))
                jobs.add(choice.caption, choice.job);
        rows.label_row("Select Job: ");
        rows.list(1, COACH_CODE_EDITOR_JOB, jobs.items(), editor_job);
        rows.next();
    }
    rows.label_row(nullptr);
    // Apply needs a job unless the coach becomes a free agent: team 12 with job 0 leaves the
    // button disabled, team 0 enables it.
    if (WM_BUTTON* apply = rows.button(1, COACH_CODE_EDITOR_APPLY, "Apply"))
        apply->set_enabled(editor_job != 0 || editor_team_id == 0);
    rows.next();
}

void COACH_PAGE::build_editor_salary_rows(COACH& coach, EDITOR_ROW_WRITER& rows)
{
    if (!shows_salary(coach))
        return;
    EDITOR_ITEMS years;
    for (int32_t n = 1; n <= CONTRACT_YEARS_MOST; ++n)
        years.add(number(n), n);
    rows.header("Salary Data");
    rows.label_row("Contract Length in Years");
    // This list and the one for the extension share the same entries, 1 to 10 years. Their choices
    // are stored through CHOICE_DETAILS.
    rows.list(1, COACH_EDITOR_CONTRACT_YEARS, years.items(), coach.contract_years);
    rows.next();
    rows.label_row("Salary per Year");
    // The salary is shown as formatted money, so the way back goes through parse_money_text and
    // not through typed_number.
    live(rows.text_field(1, COACH_EDITOR_SALARY, DATABASE::format_money(current_database, coach.contract_salary),
                         NAME_LENGTH));
    rows.next();
    rows.label_row("Contract Extension Years");
    rows.list(1, COACH_EDITOR_EXTENSION_YEARS, years.items(), coach.contract_extension_years);
    rows.next();
    rows.label_row("Extension Salary per Year");
    live(rows.text_field(1, COACH_EDITOR_EXTENSION_SALARY,
                         DATABASE::format_money(current_database, coach.contract_extension_salary), NAME_LENGTH));
    rows.next();
}

void COACH_PAGE::build_editor_rating_rows(COACH& coach, EDITOR_ROW_WRITER& rows)
{
    // The title takes a row of a single column, as its text is too long for a caption beside a
    // field.
    rows.grid->set_columns(1, nullptr);
    rows.grid->add_text_cell(0, rows.row, skin_style(STYLE_GRID_TITLE), "Ratings Editor (Range of Ratings: 1 - 200)");
    rows.next();
    // The entries are made once before the loop, although just the projection row uses them.
    EDITOR_ITEMS projections;
    for (int32_t preference = 0; preference < PROJECTIONS; ++preference)
        projections.add(scouting_preference_text(uint8_t(preference)), preference);
    for (const RATING_EDIT_ROW& row : RATING_EDIT_ROWS) {
        // Titles have to be sorted out first; their rating of 0 would otherwise pass for a rating
        // to edit.
        if (row.code == 0) {
            rows.header(row.caption);
            continue;
        }
        rows.label_row(row.caption);
        if (row.rating < 0)
            rows.list(1, row.code, projections.items(), coach.scout_amateur_preference);
        else
            live(rows.text_field(1, row.code, number(get_coach_rating(coach, row.rating)).c_str(), RATING_LENGTH));
        rows.next();
    }
}

// A code is looked for in three steps: the typed ratings, the lists that go straight to a detail,
// then the fields that need work of their own. The result is WM_RESULT_NONE whether or not the
// edit was taken.
int32_t COACH_PAGE::apply_editor_field(WM_SCREEN_OBJECT* object, int32_t code)
{
    // The coach is looked up again by id, because the page holds no pointer to him and he may be
    // gone since the build.
    COACH* coach = find_shown_coach(user_id);
    if (!coach || !current_database || !user_has_commissioner_rights())
        return WM_RESULT_NONE;
    DATABASE& database = *current_database;
    // The choice is read for every code, but only the list fields use it.
    const int32_t choice = widget_choice(object, 0);
    // The number is held in 64 bits so that its range can be tested before it is narrowed:
    // 4294967297 would otherwise be stored as 1.
    int64_t typed = 0;
    for (const RATING_EDIT_ROW& row : RATING_EDIT_ROWS)
        if (row.code == code && row.rating >= 0) {
            // An empty or absurd entry is refused by the model; the field
            // keeps what was typed until the next build.
            if (typed_number(object, &typed) && typed >= INT32_MIN && typed <= INT32_MAX)
                set_coach_rating(*coach, row.rating, int32_t(typed));
            return WM_RESULT_NONE;
        }
    for (const DETAIL_CODE& entry : CHOICE_DETAILS)
        if (entry.code == code) {
            set_coach_detail(database, *coach, entry.detail, choice);
            return WM_RESULT_NONE;
        }
    switch (code) {
    case COACH_EDITOR_LAST_NAME:
    case COACH_EDITOR_FIRST_NAME:
    case COACH_EDITOR_NICKNAME: {
        const int32_t field = code == COACH_EDITOR_LAST_NAME    ? COACH_NAME_LAST
                              : code == COACH_EDITOR_FIRST_NAME ? COACH_NAME_FIRST
                                                                : COACH_NAME_NICK;
        // A name can be shown on other pages too, so they are marked for an update, but only when
        // the model took the new text.
        if (set_coach_name_text(database, *coach, field, widget_text(object)))
            mark_all_pages_for_update();
        return WM_RESULT_NONE;
    }
    case COACH_EDITOR_BIRTH_DATE:
        // The date is taken only from a real date selector; a null or different widget changes
        // nothing. Today's date goes along for the check, so a world is needed.
        if (const auto* selector = dynamic_cast<const DATE_SELECTOR*>(object); selector && database.world)
            set_coach_birth_date(*coach, selector->date, database.world->current_date);
        return WM_RESULT_NONE;
    case COACH_EDITOR_NATION:
        set_coach_detail(database, *coach, COACH_DETAIL_NATION, choice);
        city_search_text.empty();
        // The city list depends on the nation and is filled during the build, so the page is built
        // again.
        request_refresh();
        return WM_RESULT_NONE;
    case COACH_EDITOR_FACIAL_TYPE:
        // A new facial type makes the held picture out of date, so it is marked as nobody's; a
        // refused one leaves it alone.
        if (set_coach_detail(database, *coach, COACH_DETAIL_FACIAL_TYPE, choice))
            picture_coach_id = -1;
        request_refresh();
        return WM_RESULT_NONE;
    case COACH_EDITOR_CITY:
        set_coach_detail(database, *coach, COACH_DETAIL_BIRTH_CITY, choice);
        city_search_text.empty();
        mark_all_pages_for_update();
        return WM_RESULT_NONE;
    case COACH_EDITOR_CITY_SEARCH:
        // A widget without text counts as an empty search.
        city_search_text.set(widget_text(object) ? widget_text(object) : "");
        request_refresh();
        return WM_RESULT_NONE;
    case COACH_EDITOR_HEIGHT:
    case COACH_EDITOR_WEIGHT: {
        const bool height = code == COACH_EDITOR_HEIGHT;
        if (typed_number(object, &typed))
            set_coach_detail(database, *coach, height ? COACH_DETAIL_HEIGHT : COACH_DETAIL_WEIGHT, typed);
        // The label is rewritten even when the entry was not taken, so it shows the stored value
        // beside the typed one. It is null when the build made none.
        if (WM_SCRIPT* label = height ? height_label : weight_label)
            label->set_text((height ? height_readout(*coach) : weight_readout(*coach)).c_str(), false);
        return WM_RESULT_NONE;
    }
    case COACH_EDITOR_SALARY:
    case COACH_EDITOR_EXTENSION_SALARY:
        // These fields report while they are typed in, so a field emptied for retyping is passed
        // by and the stored salary stays until there is text again.
        if (const char* text = widget_text(object); text && *text)
            set_coach_detail(database, *coach,
                             code == COACH_EDITOR_SALARY ? COACH_DETAIL_CONTRACT_SALARY : COACH_DETAIL_EXTENSION_SALARY,
                             parse_money_text(text, &database));
        return WM_RESULT_NONE;
    default: return WM_RESULT_NONE;
    }
}
