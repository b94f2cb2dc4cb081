/*
 * Fills the left grid's sections from the player and carries each control's change back to him.
 * fill_player_editor_rows runs the section fillers in screen order over one row writer; every
 * control sends a PLAYER_EDITOR_CODE, and apply_player_editor_row offers that code to the apply
 * functions until one claims it. Those functions change the player through the set_player_ and
 * change_player_team operations and end in finish, which picks what is redrawn. Filling and
 * applying share page.editor: the league chosen for the team list, the city search text and the "
 * => " texts, which are stored while building and rewritten after an edit.
 */
#include "pages/player/player_editor_rows.h"

#include <algorithm>
#include <span>
#include <string>

#include "model/codes.h"
#include "model/database/database.h"
#include "model/database/injury_tables.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/player/player_editing.h"
#include "model/team/team.h"
#include "model/world/geography.h"
#include "model/world/world.h"
#include "pages/player/player_editor.h"
#include "pages/player/player_editor_row_writer.h"
#include "pages/player/player_page.h"
#include "pages/world/nation_pickers.h"
#include "platform/label_texts.h"
#include "platform/position_and_ordinal_texts.h"
#include "platform/utility_functions.h"
#include "ui/framework/date_selector.h"
#include "ui/framework/widget_choice.h"
#include "ui/panels/player_selections.h"
#include "ui/ui_codes.h"
#include "ui/wm/check_box.h"
#include "ui/wm/menu.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/script.h"
#include "ui/wm/text_edit.h"

namespace {

// The highest popularity code, yet listed first, ahead of levels 0 to 6.
constexpr int32_t POPULARITY_DISLIKED = 7;
// Bounds of the birth date selector, counted back from the world's year: in 2020 it offers 1960 to
// 2005.
constexpr int32_t OLDEST_AGE = 60, YOUNGEST_AGE = 15;
// Inclusive: the Facial Type list runs from kind 0 to kind 5.
constexpr int32_t LAST_ETHNICITY = 5;
// A service row's field under the other fields holds a few digits; its
// years and days take the rest of the half, so a veteran's
// " => 10 Years, 171 Days" stands whole.
constexpr int16_t SERVICE_COLUMNS[3] = {4, 1, 3};

// What a row does after its change.
enum AFTER : int32_t { AFTER_NOTHING, AFTER_REBUILD, AFTER_ALL_PAGES, AFTER_VALUES };

// ---- Which field a code edits.

struct STATUS_ROW {
    int32_t code;
    const char* label;
    PLAYER_STATUS_FIELD field;
};
// Used both ways: fill_status_rows draws the rows in this order, and status_field_of finds the
// field for a code that comes back. A new row also needs a case in value_of, or its field would
// show 0.
constexpr STATUS_ROW PERSONALITY_ROWS[] = {
    {PLAYER_EDITOR_LEADERSHIP, "Leadership Ability", PLAYER_STATUS_LEADERSHIP},
    {PLAYER_EDITOR_PLAY_FOR_WINNER, "Desire for Winner", PLAYER_STATUS_PLAY_FOR_WINNER},
    {PLAYER_EDITOR_LOYALTY, "Loyalty", PLAYER_STATUS_LOYALTY},
    {PLAYER_EDITOR_GREED, "Greed", PLAYER_STATUS_GREED},
    {PLAYER_EDITOR_WORK_ETHIC, "Work Ethic", PLAYER_STATUS_WORK_ETHIC},
    {PLAYER_EDITOR_INTELLIGENCE, "Intelligence", PLAYER_STATUS_INTELLIGENCE},
};
// The role row names its own range in the label because it differs from the one in the section's
// header.
constexpr STATUS_ROW MORALE_ROWS[] = {
    {PLAYER_EDITOR_MORALE_TEAM_PERFORMANCE, "Team Performance", PLAYER_STATUS_MORALE_TEAM_PERFORMANCE},
    {PLAYER_EDITOR_MORALE_TRANSACTIONS, "Team Transactions", PLAYER_STATUS_MORALE_TEAM_TRANSACTIONS},
    {PLAYER_EDITOR_MORALE_PLAYER_PERFORMANCE, "Player Performance", PLAYER_STATUS_MORALE_PLAYER_PERFORMANCE},
    {PLAYER_EDITOR_MORALE_ROLE, "Role on Team (-5000...5000)", PLAYER_STATUS_MORALE_ROLE},
};

struct INJURY_ROW {
    int32_t code;
    const char* label;
    PLAYER_INJURY_FIELD field;
};
// Read by fill_injury_rows to draw and by apply_injury to apply. A new entry needs its own case in
// proneness_of, whose default answers with the arm.
constexpr INJURY_ROW PRONENESS_ROWS[] = {
    {PLAYER_EDITOR_PRONE_OVERALL, "Overall Proneness (1 - 200)", PLAYER_INJURY_PRONE_OVERALL},
    {PLAYER_EDITOR_PRONE_BACK, "Back Proneness (1 - 200)", PLAYER_INJURY_PRONE_BACK},
    {PLAYER_EDITOR_PRONE_LEGS, "Legs Proneness (1 - 200)", PLAYER_INJURY_PRONE_LEGS},
    {PLAYER_EDITOR_PRONE_ARM, "Arm Proneness (1 - 200)", PLAYER_INJURY_PRONE_ARM},
};

// Tells apply_status whether a code belongs to a personality or morale row. When it is in neither
// table the result is false and *field is left alone.
bool status_field_of(int32_t code, PLAYER_STATUS_FIELD* field)
{
    using ROWS = std::span<const STATUS_ROW>;
    // The tables differ in length, six rows and four, so they are wrapped in spans for one loop to
    // walk both.
    for (ROWS table : {ROWS(PERSONALITY_ROWS), ROWS(MORALE_ROWS)})
        for (const STATUS_ROW& row : table)
            if (row.code == code) {
                *field = row.field;
                return true;
            }
    return false;
}

// The reading side of the personality and morale rows; set_player_status is the writing side. The
// two must agree on the member behind each field, or an edit would seem lost at the next build.
int32_t value_of(const PLAYER& player, PLAYER_STATUS_FIELD field)
{
    switch (field) {
    case PLAYER_STATUS_LEADERSHIP: return player.personality_leader;
    case PLAYER_STATUS_PLAY_FOR_WINNER: return player.personality_play_for_winner;
    case PLAYER_STATUS_LOYALTY: return player.personality_loyalty;
    case PLAYER_STATUS_GREED: return player.personality_greed;
    case PLAYER_STATUS_WORK_ETHIC: return player.personality_work_ethic;
    case PLAYER_STATUS_INTELLIGENCE: return player.personality_intelligence;
    case PLAYER_STATUS_MORALE_TEAM_PERFORMANCE: return player.morale_team_performance;
    case PLAYER_STATUS_MORALE_TEAM_TRANSACTIONS: return player.morale_team_transactions;
    case PLAYER_STATUS_MORALE_PLAYER_PERFORMANCE: return player.morale_player_performance;
    case PLAYER_STATUS_MORALE_ROLE: return player.morale_player_role;
    // Reached by status fields that have no row in the two tables, such as the suspension ones.
    default: return 0;
    }
}

int32_t proneness_of(const PLAYER& player, PLAYER_INJURY_FIELD field)
{
    switch (field) {
    case PLAYER_INJURY_PRONE_OVERALL: return player.prone_overall;
    case PLAYER_INJURY_PRONE_BACK: return player.prone_back;
    case PLAYER_INJURY_PRONE_LEGS: return player.prone_leg;
    // The arm and any field without a case above.
    default: return player.prone_arm;
    }
}

std::string number(int64_t value)
{
    return std::to_string(value);
}

std::string height_text(const PLAYER& player)
{
    // Clamped before it is narrowed to uint8_t: a height of 300 is shown as 255, where a bare cast
    // would wrap it to 44.
    return std::string(" => ") +
           UTILITY_FUNCTIONS::get_player_height_string(uint8_t(std::clamp<int32_t>(player.height, 0, 255)));
}

std::string weight_text(const PLAYER& player)
{
    return std::string(" => ") + UTILITY_FUNCTIONS::get_player_weight_string(player.weight);
}

// ---- The sections.

void fill_basic_rows(PLAYER_PAGE& page, PLAYER& player, EDITOR_ROW_WRITER& rows)
{
    // Dereferenced without a test here and in the other sections; fill_player_editor_rows returns
    // early when there is no database.
    DATABASE& database = *current_database;
    PLAYER_EDITOR_STATE& editor = page.editor;
    rows.header("Basic Information (Hit ENTER after editing!)");
    rows.label_row("Player ID");
    rows.text(1, number(player.id).c_str());
    rows.next();
    rows.label_row("First Name");
    rows.text_field(1, PLAYER_EDITOR_FIRST_NAME, player.get_first_name().c_str());
    rows.next();
    rows.label_row("Last Name");
    rows.text_field(1, PLAYER_EDITOR_LAST_NAME, player.get_last_name().c_str());
    rows.next();
    rows.label_row("Nickname");
    rows.text_field(1, PLAYER_EDITOR_NICKNAME, player.get_nick_name().c_str());
    rows.next();
    // The page itself draws the new name (handle_page).
    rows.label_row(nullptr);
    rows.button(1, PLAYER_EDITOR_REGENERATE_NAME, "Regenerate Name");
    rows.next();
    rows.label_row("Historical Database ID");
    rows.text_field(1, PLAYER_EDITOR_HISTORICAL_ID, player.historical_id.c_str());
    rows.next();
    rows.label_row("Uniform Number");
    rows.text_field(1, PLAYER_EDITOR_UNIFORM, number(player.uniform_number).c_str(), 3);
    rows.next();
    const int32_t year = database.world ? database.world->current_date.year : player.date_of_birth.year;
    rows.label_row("Date of Birth");
    rows.date(1, PLAYER_EDITOR_BIRTH_DATE, player.date_of_birth, int16_t(year - OLDEST_AGE),
              int16_t(year - YOUNGEST_AGE));
    rows.next();
    rows.label_row("Nationality");
    // The list is created empty and filled by the shared nation picker, which gets the player's
    // nation.
    fill_nation_menu(rows.list(1, PLAYER_EDITOR_NATION, {}, 0), player.nation_id, false);
    rows.next();
    EDITOR_ITEMS faces;
    // faces must outlive the call to rows.list below, since its items are made from the strings it
    // holds.
    for (int32_t kind = 0; kind <= LAST_ETHNICITY; ++kind)
        faces.add(UTILITY_FUNCTIONS::get_ethnicity_string(kind), kind);
    rows.label_row("Facial Type");
    rows.list(1, PLAYER_EDITOR_FACIAL_TYPE, faces.items(), player.ethnicity);
    rows.next();
    rows.label_row("City Search (hit ENTER)");
    // The search field is kept because fill_city_search_menu takes it together with the city list,
    // which is created after it.
    WM_TEXT_EDIT* search = rows.text_field(1, PLAYER_EDITOR_CITY_SEARCH, editor.city_search_text.c_str());
    rows.next();
    rows.label_row("Select City of Birth");
    WM_LIST_BOX* cities = rows.list(1, PLAYER_EDITOR_CITY, {}, 0);
    const NATION* nation = database.world ? database.world->get_nation(player.nation_id) : nullptr;
    // Building the view can change the player here. The menu helper answers with a city id, and
    // when that differs from his present city it is stored at once. This is how a search typed by
    // the user takes effect: apply_identity only keeps the text and asks for a rebuild.
    const int32_t city =
        fill_city_search_menu(&editor.city_search_text, player.city_of_birth_id, nation, cities, search);
    // A search that found one city takes it at once.
    if (city != player.city_of_birth_id)
        set_player_identity(database, player, PLAYER_IDENTITY_CITY, city);
    rows.next();

    rows.label_row("Height (in Centimetres)", 3);
    rows.text_field(1, PLAYER_EDITOR_HEIGHT, number(player.height).c_str(), 5);
    // Kept in the page's editor state so that apply_identity can rewrite the converted height in
    // place, without building the grid again. The weight's text works the same way.
    editor.height_text = rows.text(2, height_text(player).c_str());
    rows.next();
    rows.label_row("Weight (in Pounds)", 3);
    rows.text_field(1, PLAYER_EDITOR_WEIGHT, number(player.weight).c_str(), 5);
    editor.weight_text = rows.text(2, weight_text(player).c_str());
    rows.next();
}

void fill_playing_rows(PLAYER& player, EDITOR_ROW_WRITER& rows)
{
    EDITOR_ITEMS bats, throws, positions, popularity;
    for (int32_t side = 1; side <= 3; ++side)
        bats.add(bats_text(side, true), side);
    throws.add("Right", 1);
    throws.add("Left", 2);
    // One list holds fielding positions and pitching roles as a single run of codes, from catcher
    // up to closer.
    for (int32_t position = POSITION_CATCHER; position <= ROLE_CLOSER; ++position)
        positions.add(position_text(position, true), position);
    popularity.add(popularity_text(POPULARITY_DISLIKED), POPULARITY_DISLIKED);
    for (int32_t level = 0; level < POPULARITY_DISLIKED; ++level)
        popularity.add(popularity_text(level), level);

    rows.label_row("Bats");
    rows.list(1, PLAYER_EDITOR_BATS, bats.items(), player.bats);
    rows.next();
    rows.label_row("Throws");
    rows.list(1, PLAYER_EDITOR_THROWS, throws.items(), player.throws);
    rows.next();
    rows.label_row("Position/Role");
    // A pitcher is selected by his role and anyone else by his position, to match the mixed list.
    // The choice goes back as one value, PLAYER_IDENTITY_POSITION_OR_ROLE.
    rows.list(1, PLAYER_EDITOR_POSITION, positions.items(),
              player.position == POSITION_PITCHER ? player.role : int32_t(player.position));
    rows.next();
    rows.label_row("Local Popularity");
    rows.list(1, PLAYER_EDITOR_LOCAL_POPULARITY, popularity.items(), player.local_pop);
    rows.next();
    rows.label_row("National Popularity");
    rows.list(1, PLAYER_EDITOR_NATIONAL_POPULARITY, popularity.items(), player.national_pop);
    rows.next();
    rows.label_row(nullptr);
    rows.check_box(1, PLAYER_EDITOR_POPULARITY_LOCK, "Lock popularity ratings", player.popularity_fixed != 0);
    rows.next();
}

// Two lists work as a pair: the league list narrows the team list and is only a choice of the
// view, while picking a team moves the player.
void fill_team_rows(PLAYER_PAGE& page, PLAYER& player, EDITOR_ROW_WRITER& rows)
{
    DATABASE& database = *current_database;
    const int32_t chosen_league = page.editor.team_list_league;
    EDITOR_ITEMS leagues, teams;
    leagues.add("No League selected", 0);
    // Without a world the loop does not run, and only the "No League selected" entry is offered.
    for (int32_t i = 0; database.world && i < database.world->leagues.count; ++i)
        if (const auto* league = static_cast<const LEAGUE*>(database.world->leagues.get(i)); league && !league->deleted)
            leagues.add(std::string(league->name.c_str()) + " (" + league_level_text(league->league_level, true) + ")",
                        league->league_id);
    teams.add("None (Free Agent)", 0);
    // Runs only with a league chosen. Deleted clubs and all-star teams are left out, as they are
    // no place to put a player.
    for (int32_t i = 0; chosen_league && i < database.teams.count; ++i)
        if (const auto* team = static_cast<const TEAM*>(database.teams.get(i)))
            if (!team->deleted && !team->allstar_team && team->league_id == chosen_league)
                teams.add(editor_team_entry_text(database, *team), team->team_id);

    rows.header("Team Information, Select new Team");
    // A single column without a label, so that the list takes the full width at column 0.
    rows.label_row(nullptr, 1);
    rows.list(0, PLAYER_EDITOR_TEAM_LEAGUE, leagues.items(), chosen_league);
    rows.next();
    rows.label_row(nullptr, 1);
    // Without a league the list holds nothing but "None (Free Agent)", so it is disabled. To
    // release a player the user first picks a league, which enables the list, and then takes that
    // entry. The pointer is tested because the list may not have been created.
    if (WM_LIST_BOX* list = rows.list(0, PLAYER_EDITOR_TEAM, teams.items(), player.team_id); list && !chosen_league)
        list->set_enabled(false);
    rows.next();
}

void fill_status_rows(PLAYER& player, EDITOR_ROW_WRITER& rows)
{
    const DATABASE& database = *current_database;
    // The personality block depends on a world setting; morale and suspension are shown
    // regardless.
    if (database.world && database.world->settings.personality_ratings) {
        rows.header("Personality (Range 1 - 200)");
        for (const STATUS_ROW& row : PERSONALITY_ROWS) {
            rows.label_row(row.label);
            // The field is built from the same table row that status_field_of later searches, so
            // the code it sends leads back to the member shown here.
            rows.text_field(1, row.code, number(value_of(player, row.field)).c_str(), 4);
            rows.next();
        }
    }
    rows.header("Morale (Range -500 ... +500)");
    for (const STATUS_ROW& row : MORALE_ROWS) {
        rows.label_row(row.label);
        rows.text_field(1, row.code, number(value_of(player, row.field)).c_str(), 6);
        rows.next();
    }
    rows.header("Suspension Data");
    rows.label_row("Status");
    rows.check_box(1, PLAYER_EDITOR_SUSPENDED, "Suspended", player.suspended != 0);
    rows.next();
    rows.label_row("Games suspended");
    rows.text_field(1, PLAYER_EDITOR_GAMES_SUSPENDED, number(player.suspension_games).c_str(), 5);
    rows.next();
}

void fill_injury_rows(PLAYER& player, EDITOR_ROW_WRITER& rows)
{
    const DATABASE& database = *current_database;
    EDITOR_ITEMS kinds;
    kinds.add("None", 0);
    // Each entry carries the injury's own id, not its index in the table, and that id is what
    // comes back as the choice. 0 stands for no injury.
    for (int32_t i = 0; i < database.injuries.count; ++i)
        if (const auto* injury = static_cast<const INJURY*>(database.injuries.get(i)))
            kinds.add(injury->diagnosis.c_str(), injury->id);
    rows.header("Injury Data");
    rows.label_row("Injury Time left (in Days)");
    rows.text_field(1, PLAYER_EDITOR_INJURY_DAYS, number(player.injury_left).c_str(), 5);
    rows.next();
    rows.label_row("Diagnosis");
    rows.list(1, PLAYER_EDITOR_INJURY_KIND, kinds.items(), player.injury_id);
    rows.next();
    rows.label_row("Severity");
    rows.check_box(1, PLAYER_EDITOR_CAREER_ENDING, "Career-Ending Injury", player.injury_career_ending != 0);
    rows.next();
    rows.label_row("DL Time left (in Days)");
    rows.text_field(1, PLAYER_EDITOR_DL_DAYS, number(player.injury_dl_left).c_str(), 3);
    rows.next();
    rows.label_row("DtD-Injury Effect (in %)");
    rows.text_field(1, PLAYER_EDITOR_DTD_EFFECT, number(player.dtd_injury_effect).c_str(), 5);
    rows.next();
    // Three characters are enough for the top of the range, 200.
    for (const INJURY_ROW& row : PRONENESS_ROWS) {
        rows.label_row(row.label);
        rows.text_field(1, row.code, number(proneness_of(player, row.field)).c_str(), 3);
        rows.next();
    }
    // These rows are drawn here, after the injury block, but their code is answered by
    // apply_status, since the flag is one of the player's status fields.
    rows.header("Draft List Status");
    rows.label_row(nullptr);
    rows.check_box(1, PLAYER_EDITOR_DRAFT_UNAVAILABLE, "Unavailable for draft lists", player.hidden != 0);
    rows.next();
}

// Called only when the player's league exists and has a minimum of service days. The league is
// also what turns days into years in the two " => " texts.
void fill_roster_rows(PLAYER_PAGE& page, PLAYER& player, const LEAGUE& league, EDITOR_ROW_WRITER& rows)
{
    PLAYER_EDITOR_STATE& editor = page.editor;
    rows.header("Roster Status Data");
    // Only a free agent has this row. Its values are codes rather than list positions: 0, 2, 3 and
    // 4.
    if (player.free_agent) {
        EDITOR_ITEMS types;
        types.add("None", 0);
        types.add("Type B", 2);
        types.add("Type A", 3);
        types.add("FA Comp (2012 CBA rules)", 4);
        rows.label_row("Free Agent Type");
        rows.list(1, PLAYER_EDITOR_FREE_AGENT_TYPE, types.items(), player.free_agent_type);
        rows.next();
    }
    rows.label_row("Total Major League Service Days", 3, SERVICE_COLUMNS);
    rows.text_field(1, PLAYER_EDITOR_SERVICE_DAYS, number(player.mlb_service_days).c_str(), 5);
    // Stored so that apply_roster can rewrite it after an edit. When this section is not built
    // there is no such label, which show_text allows for.
    editor.service_text = rows.text(2, service_time_text(player.mlb_service_days, &league).c_str());
    rows.next();
    rows.label_row("Total 40-Man Roster Service Days", 3, SERVICE_COLUMNS);
    rows.text_field(1, PLAYER_EDITOR_ROSTER_SERVICE_DAYS, number(player.secondary_service_days).c_str(), 5);
    editor.roster_service_text = rows.text(2, service_time_text(player.secondary_service_days, &league).c_str());
    rows.next();
    rows.label_row("Total Pro Service Years");
    rows.text_field(1, PLAYER_EDITOR_PRO_SERVICE_YEARS, number(player.pro_service_years).c_str(), 3);
    rows.next();
    // Both option rows depend on the league's rule for minor league options; the playoff box below
    // does not.
    if (league.rules_minor_league_options) {
        rows.label_row("Number of Options Used");
        rows.text_field(1, PLAYER_EDITOR_OPTIONS_USED, number(player.options_used).c_str(), 5);
        rows.next();
        rows.label_row(nullptr);
        rows.check_box(1, PLAYER_EDITOR_OPTION_THIS_YEAR, "Option used this year", player.option_used_this_year != 0);
        rows.next();
    }
    rows.label_row(nullptr);
    rows.check_box(1, PLAYER_EDITOR_PLAYOFF_ELIGIBLE, "Eligible for Playoff Roster", player.playoff_eligible != 0);
    rows.next();
}

// ---- Applying a change.

void show_text(WM_SCRIPT* label, const std::string& text)
{
    // A label is null when its section was not built or its cell gave no text widget; the change
    // itself still stands.
    if (label)
        label->set_text(text.c_str(), false);
}

// The common end of every handled change. A control that already shows its new value needs no
// redraw, a change that affects other rows rebuilds this page, and one that other pages may show
// marks them all. The answer is WM_RESULT_NONE in each case, which apply_player_editor_row takes
// as handled, in contrast to the -1 for a foreign code.
int32_t finish(PLAYER_PAGE& page, AFTER after)
{
    switch (after) {
    case AFTER_REBUILD: page.request_refresh(); break;
    case AFTER_ALL_PAGES: mark_all_pages_for_update(); break;
    default: break;
    }
    return WM_RESULT_NONE;
}

// A typed number, when the field holds one.
bool typed(WM_SCREEN_OBJECT* object, int64_t* value)
{
    // False for empty or other text, with *value unchanged. Callers then skip the model operation,
    // so a mistyped entry changes nothing.
    return read_editor_number(widget_text(object), value);
}

// Answers -1 for a code that is not an identity field, before anything has changed, so that the
// next apply function can be tried.
int32_t apply_identity(PLAYER_PAGE& page, PLAYER& player, WM_SCREEN_OBJECT* object, int32_t code, int32_t value)
{
    DATABASE& database = *current_database;
    PLAYER_EDITOR_STATE& editor = page.editor;
    // Worked out for every code, but read only by the cases whose control is a list.
    const int32_t choice = widget_choice(object, value);
    int64_t n = 0;
    switch (code) {
    case PLAYER_EDITOR_FIRST_NAME:
        set_player_name_text(database, player, PLAYER_NAME_FIRST, widget_text(object));
        return finish(page, AFTER_NOTHING);
    case PLAYER_EDITOR_LAST_NAME:
        set_player_name_text(database, player, PLAYER_NAME_LAST, widget_text(object));
        return finish(page, AFTER_NOTHING);
    case PLAYER_EDITOR_NICKNAME:
        set_player_name_text(database, player, PLAYER_NAME_NICK, widget_text(object));
        return finish(page, AFTER_NOTHING);
    case PLAYER_EDITOR_HISTORICAL_ID:
        set_player_name_text(database, player, PLAYER_NAME_HISTORICAL_ID, widget_text(object));
        return finish(page, AFTER_NOTHING);
    case PLAYER_EDITOR_UNIFORM:
        if (typed(object, &n))
            set_player_identity(database, player, PLAYER_IDENTITY_UNIFORM, n);
        return finish(page, AFTER_NOTHING);
    case PLAYER_EDITOR_BIRTH_DATE:
        // The cast gives null for a null or different object, and the world supplies the current
        // date the operation needs. Without either, the date of birth stays as it is.
        if (const auto* selector = dynamic_cast<const DATE_SELECTOR*>(object); selector && database.world)
            set_player_birth_date(player, selector->date, database.world->current_date);
        return finish(page, AFTER_NOTHING);
    case PLAYER_EDITOR_NATION:
        // The city list is filled for the player's nation, so a new nation needs a rebuild to
        // offer its cities.
        set_player_identity(database, player, PLAYER_IDENTITY_NATION, choice);
        editor.city_search_text.empty();
        return finish(page, AFTER_REBUILD);
    case PLAYER_EDITOR_FACIAL_TYPE:
        // Only an accepted change resets the pictured player's id to -1, which stands for no
        // player. The rebuild follows either way.
        if (set_player_identity(database, player, PLAYER_IDENTITY_ETHNICITY, choice))
            player_picture_player_id = -1;
        return finish(page, AFTER_REBUILD);
    case PLAYER_EDITOR_CITY_SEARCH:
        // Nothing is written to the player yet. The rebuild hands this text to
        // fill_city_search_menu, and fill_basic_rows stores the city if the answer differs from
        // his present one.
        editor.city_search_text.set(widget_text(object) ? widget_text(object) : "");
        return finish(page, AFTER_REBUILD);
    case PLAYER_EDITOR_CITY:
        set_player_identity(database, player, PLAYER_IDENTITY_CITY, choice);
        editor.city_search_text.empty();
        return finish(page, AFTER_ALL_PAGES);
    case PLAYER_EDITOR_HEIGHT:
        // The text is rewritten only when the entry is a number and the operation accepts it. It
        // is made from the player's stored height, so it shows what was kept rather than what was
        // typed.
        if (typed(object, &n) && set_player_identity(database, player, PLAYER_IDENTITY_HEIGHT, n))
            show_text(editor.height_text, height_text(player));
        return finish(page, AFTER_NOTHING);
    case PLAYER_EDITOR_WEIGHT:
        if (typed(object, &n) && set_player_identity(database, player, PLAYER_IDENTITY_WEIGHT, n))
            show_text(editor.weight_text, weight_text(player));
        return finish(page, AFTER_NOTHING);
    case PLAYER_EDITOR_BATS:
        set_player_identity(database, player, PLAYER_IDENTITY_BATS, choice);
        return finish(page, AFTER_NOTHING);
    case PLAYER_EDITOR_THROWS:
        // The rating modifiers depend on the throwing arm, so an accepted change derives them
        // again and refreshes the values shown in the right grid. A refused one leaves both alone.
        if (set_player_identity(database, player, PLAYER_IDENTITY_THROWS, choice))
            rederive_rating_modifiers(page, player);
        return finish(page, AFTER_NOTHING);
    case PLAYER_EDITOR_POSITION:
        // The operation gets a position or a role in one number, just as the list offers them.
        set_player_identity(database, player, PLAYER_IDENTITY_POSITION_OR_ROLE, choice);
        return finish(page, AFTER_REBUILD);
    case PLAYER_EDITOR_LOCAL_POPULARITY:
        set_player_identity(database, player, PLAYER_IDENTITY_LOCAL_POPULARITY, choice);
        return finish(page, AFTER_NOTHING);
    case PLAYER_EDITOR_NATIONAL_POPULARITY:
        set_player_identity(database, player, PLAYER_IDENTITY_NATIONAL_POPULARITY, choice);
        return finish(page, AFTER_NOTHING);
    case PLAYER_EDITOR_POPULARITY_LOCK:
        set_player_identity(database, player, PLAYER_IDENTITY_POPULARITY_LOCK, widget_checked(object, value));
        return finish(page, AFTER_NOTHING);
    default: return -1;
    }
}

int32_t apply_team(PLAYER_PAGE& page, PLAYER& player, WM_SCREEN_OBJECT* object, int32_t code, int32_t value)
{
    DATABASE& database = *current_database;
    const int32_t choice = widget_choice(object, value);
    switch (code) {
    // Changes the view's choice only, not the player. 0 is accepted as "No League selected", and
    // the rebuild then fills the team list for the new league or disables it.
    case PLAYER_EDITOR_TEAM_LEAGUE:
        // Only a league of the world: another value keeps the list as it is.
        if (choice == 0 || (database.world && database.world->get_league(choice)))
            page.editor.team_list_league = choice;
        return finish(page, AFTER_REBUILD);
    case PLAYER_EDITOR_TEAM:
        // choice is a team id, or 0 for the free agent entry. Every page is marked, since a move
        // can show on more than this one.
        change_player_team(database, player, choice);
        return finish(page, AFTER_ALL_PAGES);
    default: return -1;
    }
}

int32_t apply_status(PLAYER_PAGE& page, PLAYER& player, WM_SCREEN_OBJECT* object, int32_t code, int32_t value)
{
    int64_t n = 0;
    PLAYER_STATUS_FIELD field{};
    // The table rows are tried first, so the switch below needs only the codes that have no table
    // entry.
    if (status_field_of(code, &field)) {
        if (typed(object, &n))
            set_player_status(player, field, n);
        return finish(page, AFTER_NOTHING);
    }
    switch (code) {
    case PLAYER_EDITOR_SUSPENDED:
        set_player_status(player, PLAYER_STATUS_SUSPENDED, widget_checked(object, value));
        return finish(page, AFTER_NOTHING);
    case PLAYER_EDITOR_GAMES_SUSPENDED:
        if (typed(object, &n))
            set_player_status(player, PLAYER_STATUS_GAMES_SUSPENDED, n);
        return finish(page, AFTER_NOTHING);
    case PLAYER_EDITOR_DRAFT_UNAVAILABLE:
        // The box drawn under "Draft List Status" by fill_injury_rows.
        set_player_status(player, PLAYER_STATUS_DRAFT_LIST_UNAVAILABLE, widget_checked(object, value));
        return finish(page, AFTER_NOTHING);
    default: return -1;
    }
}

int32_t apply_injury(PLAYER_PAGE& page, PLAYER& player, WM_SCREEN_OBJECT* object, int32_t code, int32_t value)
{
    DATABASE& database = *current_database;
    // Passed to every set_player_injury call below. Without a world it keeps its default value.
    CALENDAR_DATE today;
    if (database.world)
        today = database.world->current_date;
    int64_t n = 0;
    // The proneness codes are found through the same table that drew their rows, so they need no
    // cases in the switch.
    for (const INJURY_ROW& row : PRONENESS_ROWS)
        if (row.code == code) {
            if (typed(object, &n))
                set_player_injury(database, player, row.field, n, today);
            return finish(page, AFTER_NOTHING);
        }
    switch (code) {
    case PLAYER_EDITOR_INJURY_DAYS:
    case PLAYER_EDITOR_DL_DAYS:
    case PLAYER_EDITOR_DTD_EFFECT: {
        // The last branch stands for the day-to-day effect. A code added to the case labels above
        // needs its own test here, or it would edit that effect.
        const PLAYER_INJURY_FIELD field = code == PLAYER_EDITOR_INJURY_DAYS ? PLAYER_INJURY_DAYS_LEFT
                                          : code == PLAYER_EDITOR_DL_DAYS   ? PLAYER_INJURY_DL_DAYS
                                                                            : PLAYER_INJURY_DTD_EFFECT;
        if (typed(object, &n))
            set_player_injury(database, player, field, n, today);
        return finish(page, AFTER_NOTHING);
    }
    case PLAYER_EDITOR_INJURY_KIND:
        set_player_injury(database, player, PLAYER_INJURY_KIND, widget_choice(object, value), today);
        // A rebuild draws the injury rows again from the player, so the fields show whatever the
        // operation left there.
        return finish(page, AFTER_REBUILD);
    case PLAYER_EDITOR_CAREER_ENDING: {
        // Ticking the box rebuilds the view from the player; clearing it leaves the view as it
        // stands.
        const bool set = widget_checked(object, value);
        set_player_injury(database, player, PLAYER_INJURY_CAREER_ENDING, set, today);
        return finish(page, set ? AFTER_REBUILD : AFTER_NOTHING);
    }
    default: return -1;
    }
}

int32_t apply_roster(PLAYER_PAGE& page, PLAYER& player, WM_SCREEN_OBJECT* object, int32_t code, int32_t value)
{
    DATABASE& database = *current_database;
    int64_t n = 0;
    switch (code) {
    case PLAYER_EDITOR_FREE_AGENT_TYPE:
        set_player_roster_status(database, player, PLAYER_ROSTER_FREE_AGENT_TYPE, widget_choice(object, value));
        return finish(page, AFTER_NOTHING);
    case PLAYER_EDITOR_SERVICE_DAYS:
    case PLAYER_EDITOR_ROSTER_SERVICE_DAYS: {
        // The flag picks both the field to write and the label to rewrite. The two must stay
        // paired, or one count's years would appear beside the other's days.
        const bool major = code == PLAYER_EDITOR_SERVICE_DAYS;
        // Both conditions come before the text: the entry must be a number and the operation must
        // accept it. Otherwise the old years and days stay on screen.
        if (typed(object, &n) &&
            set_player_roster_status(database, player, major ? PLAYER_ROSTER_SERVICE_DAYS : PLAYER_ROSTER_40_MAN_DAYS,
                                     n))
            show_text(major ? page.editor.service_text : page.editor.roster_service_text,
                      service_time_text(int32_t(n), player_roster_league(database, player)));
        return finish(page, AFTER_NOTHING);
    }
    case PLAYER_EDITOR_PRO_SERVICE_YEARS:
    case PLAYER_EDITOR_OPTIONS_USED:
        // Two plain counts share this case, as neither has a converted text to keep in step.
        if (typed(object, &n))
            set_player_roster_status(database, player,
                                     code == PLAYER_EDITOR_OPTIONS_USED ? PLAYER_ROSTER_OPTIONS_USED
                                                                        : PLAYER_ROSTER_PRO_SERVICE_YEARS,
                                     n);
        return finish(page, AFTER_NOTHING);
    case PLAYER_EDITOR_OPTION_THIS_YEAR:
    case PLAYER_EDITOR_PLAYOFF_ELIGIBLE:
        set_player_roster_status(database, player,
                                 code == PLAYER_EDITOR_OPTION_THIS_YEAR ? PLAYER_ROSTER_OPTION_THIS_YEAR
                                                                        : PLAYER_ROSTER_PLAYOFF_ELIGIBLE,
                                 widget_checked(object, value));
        return finish(page, AFTER_NOTHING);
    default: return -1;
    }
}

}  // namespace

// Gives "Name (League)" for a club without a parent and "Name (ABC, League - Level)" for an
// affiliate, where ABC is the parent's abbreviation. A parent id of 0 means that there is no
// parent. The closing bracket is added at the return for both forms.
std::string editor_team_entry_text(DATABASE& database, const TEAM& team)
{
    std::string text = std::string(team.get_team_name(true)) + " (";
    if (team.parent_team_id != 0)
        text += std::string(DATABASE::get_team_abbreviation(team.parent_team_id, &database)) + ", " +
                DATABASE::get_league_name(&database, team.league_id) + " - " + league_level_text(team.level, true);
    else
        text += DATABASE::get_league_name(&database, team.league_id);
    return text + ")";
}

// Used when the rows are built and again after an edit, so both show the same form. If a service
// year had 172 days, 1891 days would give " => 10 Years, 171 Days" and 1892 would give " => 11
// Years, 0 Days". The division needs a service year of at least one day.
std::string service_time_text(int32_t days, const LEAGUE* league)
{
    const int32_t per_year = service_days_per_year(league);
    return " => " + std::to_string(days / per_year) + " Years, " + std::to_string(days % per_year) + " Days";
}

void fill_player_editor_rows(PLAYER_PAGE& page, PLAYER& player, WM_GRID* grid)
{
    if (!current_database || !grid)
        return;
    // One writer serves every section, so each starts at the row where the last one stopped. The
    // order of the calls is the order on screen.
    EDITOR_ROW_WRITER rows(grid);
    fill_basic_rows(page, player, rows);
    fill_playing_rows(player, rows);
    fill_team_rows(page, player, rows);
    fill_status_rows(player, rows);
    fill_injury_rows(player, rows);
    // Without a league to hold his rules there is no roster status or pay.
    const LEAGUE* league = player_roster_league(*current_database, player);
    if (!league)
        return;
    // The two league rules are tested separately: a league may show the contract without the
    // roster status, or the reverse.
    if (league->rules_min_service_days != 0)
        fill_roster_rows(page, player, *league, rows);
    if (league->rules_financials)
        fill_contract_editor_rows(page, player, rows);
}

int32_t apply_player_editor_row(PLAYER_PAGE& page, PLAYER& player, WM_SCREEN_OBJECT* object, int32_t code,
                                int32_t value)
{
    if (!current_database)
        return WM_RESULT_NONE;
    // Contract and extension codes have a test of their own and never reach the loop below.
    if (is_contract_editor_code(code))
        return apply_contract_editor_input(page, player, object, code, value);
    // Each function leaves a foreign code alone and answers -1, so the order does not matter as
    // long as no code belongs to two of them. For PLAYER_EDITOR_SUSPENDED the identity and team
    // functions answer -1, apply_status handles it, and the last two are not called. A handled
    // change must therefore never answer with a negative number.
    for (auto apply : {apply_identity, apply_team, apply_status, apply_injury, apply_roster}) {
        const int32_t result = apply(page, player, object, code, value);
        if (result >= 0)
            return result;
    }
    // A code that no function claims ends here with nothing changed.
    return WM_RESULT_NONE;
}
