// The first step of a historical league import: the season's major league
// from its rows of the Teams table, with the AL and NL, their divisions, one
// club and park per row, and the rules, options and playoffs of a
// historical league of that era. Both importers run the same build; they
// differ in where the rows come from and in a few settings.

#include <cstring>
#include <string>
#include <vector>

#include "model/codes.h"
#include "model/database/database.h"
#include "model/historical/historical_clubs.h"
#include "model/historical/historical_importer.h"
#include "model/historical/historical_rows.h"
#include "model/historical/real_teams_import.h"
#include "model/league/career_record_book.h"
#include "model/league/league.h"
#include "model/newgame/fictional_league.h"
#include "model/pictures/uniform_textures.h"
#include "model/team/team.h"
#include "model/transactions/draft.h"
#include "model/world/geography.h"
#include "model/world/park.h"
#include "model/world/world.h"
#include "platform/folder.h"
#include "platform/kelm_string.h"
#include "platform/ptrarray.h"
#include "platform/text_file.h"

namespace {

using namespace historical_teams_file;

// Tested with >=, so 1973 already has the designated hitter and 1972 does not. It sets both the
// AL's own flag and the importer's dh_flag.
constexpr int32_t FIRST_DH_SEASON = 1973;
// Tested with <, so 1975 is the last season that gets the reserve clause settings.
constexpr int32_t FIRST_FREE_AGENCY_SEASON = 1976;
constexpr int32_t FIRST_MODERN_SEASON = 1901;
constexpr int32_t PATH_TEXT_LIMIT = 2047;

// Real clubs named after their state play in one of its cities.
struct STATE_CITY {
    const char* state;
    const char* city;
};
// A pair is used only on an exact match of the club's name, and only while the club has no city.
constexpr STATE_CITY STATE_CITIES[] = {
    {"Texas", "Arlington"},     {"Florida", "Miami"},  {"California", "Anaheim"},
    {"Colorado", "Denver"},     {"Minnesota", "Minneapolis"},
};

// The build of both importers, on rows of either kind.
struct LEAGUE_BUILD {
    DATABASE* database;
    // Holds the caller's pointer at first. build_major_league reads it again from the database,
    // since a world may be built in between.
    WORLD* world;
    int32_t year;
    // It also selects the settings in which the importers differ: average attendance, two strategy
    // values, the schedule dates before 1901, and when player origins and roster targets are set.
    bool container;  // the rows are .hvx entries
    uint8_t neutralized;
};

// The code-12 entries of the year with a league code "AL" or "NL"; a short
// entry reads empty fields and is skipped.
std::vector<const DB_ENTRY*> select_container_rows(const PTRARRAY& entries, int32_t year)
{
    // The pointers are borrowed from entries, which must outlive the returned list.
    std::vector<const DB_ENTRY*> rows;
    for (int32_t i = 0; i < entries.count; ++i) {
        const auto* entry = static_cast<const DB_ENTRY*>(entries.get(i));
        // The table code is tested before any column is read, because the same column number means
        // something else in another table's entry.
        if (!entry || entry->table_code != HVX_TEAMS || row_number(entry, COL_YEAR) != year)
            continue;
        if (is_major_league_code(row_text(entry, COL_LEAGUE)))
            rows.push_back(entry);
    }
    return rows;
}

// The caller owns the returned league until the world's list takes it. The league gets its id
// here, before it joins that list, because the clubs are stamped with it first.
LEAGUE* new_major_league(const LEAGUE_BUILD& build, uint8_t all_eras)
{
    auto* league = new LEAGUE();
    league->name.set(("Major League " + std::to_string(build.year)).c_str());
    league->abbr.set("ML");
    league->league_level = 1;
    league->historical_league = 1;
    league->start_fantasy_draft = all_eras;
    league->league_id = first_free_league_id(build.database);
    // The record book keeps its own copy of the league id, so it must follow whenever the id is
    // set.
    if (league->career_records)
        league->career_records->league_id = league->league_id;
    league->nation_id = build.world->get_usa_nation_id();
    // Index 0 is the AL and 1 the NL. add_club writes the same numbers into sub_league_id, so the
    // two must change together.
    for (int32_t s = 0; s < MAX_SUB_LEAGUES; ++s) {
        auto* sub_league = new SUB_LEAGUE();
        sub_league->id = s;
        sub_league->name.set(s == 0 ? "AL" : "NL");
        sub_league->abbr.set(s == 0 ? "AL" : "NL");
        // Only the AL can get it: 1973 gives AL 1 and NL 0, 1972 gives 0 for both.
        sub_league->designated_hitter = s == 0 && build.year >= FIRST_DH_SEASON ? 1 : 0;
        // A sub-league the list refuses is freed here, so later code has to test get_sub_league
        // for null.
        if (!league->sub_leagues.add(sub_league))
            delete sub_league;
    }
    return league;
}

// A club named after a state plays in the state's listed city when its name
// is no city of its nation.
void place_in_state_city(TEAM* team, WORLD* world)
{
    // Needs the nation and city that set_historical_club_home has tried to fill in. A club "Texas"
    // with city_id 0 gets Arlington's id; a club that already has a city, or has no nation, is
    // left as it is.
    NATION* nation = world->get_nation(team->nation_id);
    for (const STATE_CITY& pair : STATE_CITIES)
        if (team->city_id == 0 && nation && team->name.equals(pair.state))
            team->city_id = nation->get_city_id_by_name(pair.city);
}

// One club of a row with its park, appended to the database whole or not at
// all; null when the team list could not take it.
template <typename ROW>
TEAM* add_club(const LEAGUE_BUILD& build, const LEAGUE& league, const ROW* row)
{
    KELM_STRING city;
    KELM_STRING nickname;
    split_real_club_name(row_text(row, COL_NAME), &city, &nickname);
    auto* team = new TEAM(city.c_str(), row_text(row, COL_CLUB_ID), nickname.c_str());
    team->historical_id.set(row_text(row, COL_CLUB_ID));
    team->historical_franchise_id.set(row_text(row, COL_FRANCHISE_ID));
    team->background_color_id = 1;
    team->third_color_id = 2;
    team->text_color_id = 0;
    team->league_id = league.league_id;
    team->level = 1;
    set_historical_club_home(team, build.world);
    place_in_state_city(team, build.world);
    // Anything but "AL" counts as NL, which relies on the rows having been filtered to these two
    // codes. The result is also used as an array index by the build.
    team->sub_league_id = std::string(row_text(row, COL_LEAGUE)) == "AL" ? 0 : 1;
    team->home_jersey_template = team->away_jersey_template = pick_random_jersey();
    team->home_cap_template = team->away_cap_template = pick_random_ballcap();
    team->apply_known_team_colors();

    // The database marks a club it takes outside a new game's creation for a
    // new logo.
    DATABASE* database = build.database;
    database->add_team(team);
    // Success is judged by looking the club up under its new id. The park is made only after this
    // test, so a refused club leaves nothing but itself to free.
    if (team->team_id < 1 || database->get_team(team->team_id) != team) {
        delete team;
        return nullptr;
    }
    auto* park = new PARK;
    // The defaults come first, so that the row's park name and factors are written over them.
    park->create_default_park(0);
    park->name.set(row_text(row, COL_PARK));
    set_historical_park_factors(park, row_text(row, COL_PARK_FACTOR));
    // The park must be handed over before its id is read, as the club's link is taken from the
    // park after this call.
    database->set_park(park);
    team->park_id = park->park_id;
    return team;
}

void set_schedule_and_roster_rules(LEAGUE* l, const LEAGUE_BUILD& build)
{
    const int32_t year = build.year;
    l->rules_schedule_games_per_team = static_cast<uint16_t>(real_season_games(year));
    // Applies to the CSV importer alone: its 1900 league has the switch turned off, while a
    // container league of 1900 keeps the value it had.
    if (!build.container && year < FIRST_MODERN_SEASON)
        l->rules_schedule_auto_adjust_dates = 0;
    l->rules_schedule_typical_series = 3;
    // 1969 is the last balanced season; inter-league play starts with 1997, so the seasons from
    // 1970 to 1996 have neither.
    l->rules_schedule_balanced = year <= 1969 ? 1 : 0;
    l->rules_schedule_inter_league = year >= 1997 ? 1 : 0;
    l->rules_active_roster_limit = 25;
    l->rules_secondary_roster_limit = 0;
    l->rules_expanded_roster_limit = 40;
    l->rules_waiver_period_length = l->rules_dfa_period_length = 0;
    l->rules_min_service_days = 172;
    // For seasons before 1976 set_era_options later sets the major league free agency and
    // arbitration years to 0, so it has to run after this function. The minor league minimum stays
    // at 6.
    l->rules_fa_minimum_years = l->rules_minor_league_fa_minimum_years = 6;
    l->rules_salary_arbitration_minimum_years = 3;
    l->rules_fa_compensation = l->rules_amateur_draft = l->rules_financials = l->rules_trading = 1;
    l->rules_rule_5 = l->rules_minor_league_options = 0;
    l->rules_foreigner_limit = 0;
    l->rules_foreigner_hitter_limit = l->rules_foreigner_pitcher_limit = 0;
    if (build.container)
        l->rules_average_attendance = 30000;
}

void set_historical_options(LEAGUE* l, const LEAGUE_BUILD& build)
{
    const HISTORICAL_IMPORT_SETTINGS& options = build.database->historical_import;
    // Off only while the league is being set up; set_era_options turns it on again as its last
    // steps.
    l->recalc_ratings = 0;
    // 1900 gives 12 protected players, 1901 gives 15.
    l->expansion_protected_players = build.year > 1900 ? 15 : 12;
    // The strict-history switch stays off: the league keeps its trades,
    // finances and drafts.
    l->auto_expand = 1;
    l->expansion_mode = 1;
    l->rules_owner_decides_budget = 0;
    l->roles_on_real_stats = options.hist_all_eras ? 0 : 1;
    l->intl_established_fa_amount = l->intl_discoveries_amount = l->intl_amateur_fa_amount = 0;
    l->independent_fa_amount = 0;
    l->random_rookies_all_eras = options.hist_all_eras;
    // The cast keeps the value because both import_league methods reject years above INT16_MAX
    // before the build.
    l->historical_year = static_cast<int16_t>(build.year);
    std::string path = options.hist_folder.path;
    // The cut comes before the separator is removed, so a separator left at the end by the cut
    // goes too. One separator is removed at most: "data/" becomes "data", "data//" becomes
    // "data/".
    if (path.size() > PATH_TEXT_LIMIT)
        path.resize(PATH_TEXT_LIMIT);
    if (!path.empty() && (path.back() == '\\' || path.back() == '/'))
        path.pop_back();
    l->historical_import_path.set(path.c_str());
    l->rules_historical_import_rookies = 1;
    l->rules_amateur_draft_rounds = 30;
    l->draft_generate_rounds = 10;  // "Import Players for X Rounds"
    // The round count is held twice, in the league's rules and in its draft object, and both must
    // say 30.
    if (l->amateur_draft)
        l->amateur_draft->rounds = 30;
    l->rules_spring_training = 1;
    l->postseason_roster_rules = 1;
    l->auto_adjust_totals_modifiers = 1;
    l->import_financial_settings = 1;
    l->auto_import_creation_modifiers = 1;
    l->historical_totals_switch = 1;
    l->ratings_base_neutralized = build.neutralized;
}

void set_era_options(LEAGUE* l, const LEAGUE_BUILD& build)
{
    const HISTORICAL_IMPORT_SETTINGS& options = build.database->historical_import;
    l->import_historical_creation_modifiers(0);
    l->import_financials(true);
    l->load_total_modifiers();
    l->allow_ghost_players = 1;
    l->auto_adjust_strategy = 1;
    l->rookie_fielding_base = options.hist_fielding_basis;
    l->pitcher_stamina_base = options.hist_stamina_basis;
    // This belongs to the world's settings, not to the league, so an import into a running game
    // changes it for the whole world.
    build.world->settings.historical_import_option = options.hist_random_splits;
    l->strategy_defensive_subs = 0;
    if (build.container) {
        l->strategy_extra_1 = 12;
        l->strategy_extra_2 = 13;
    }
    l->set_default_era_settings();

    // Written after set_default_era_settings, so these values stand whatever that call leaves in
    // the fields.
    if (build.year < FIRST_FREE_AGENCY_SEASON) {
        l->reserve_clause_era = 1;
        l->cut_salary_owed = 2;  // "15 Percent"
        l->guaranteed_contracts = 1;
        l->multi_year_contracts = 1;  // "Only Star Players"
        l->rules_fa_minimum_years = 0;
        l->rules_salary_arbitration_minimum_years = 0;
    }
    // Overrides the value new_major_league took from the all-eras option: 1900 has the draft
    // either way, 1901 keeps the option's choice.
    if (build.year < FIRST_MODERN_SEASON)
        l->start_fantasy_draft = 1;

    l->recalc_ratings = 1;
    l->auto_adjust_totals_modifiers = 1;
    l->ratings_recalc_base = 0;
    l->potential_base = static_cast<uint8_t>(options.hist_potential_basis);
}

// The whole build from the selected rows; false, with nothing created,
// when there is none.
template <typename ROW, typename IMPORTER>
bool build_major_league(IMPORTER* importer, const LEAGUE_BUILD& wanted, const std::vector<const ROW*>& rows)
{
    // Tested before a world is constructed, so an import without rows leaves the database
    // untouched.
    if (rows.empty())
        return false;
    DATABASE* database = wanted.database;
    if (!database->world || database->world->nations.count == 0)
        construct_database(database);
    // A copy is needed because wanted.world was read before construct_database and may be null.
    LEAGUE_BUILD build = wanted;
    build.world = database->world;
    if (!build.world)
        return false;
    const HISTORICAL_IMPORT_SETTINGS& options = database->historical_import;

    LEAGUE* league = new_major_league(build, options.hist_all_eras);
    importer->league_id = league->league_id;
    importer->dh_flag = build.year >= FIRST_DH_SEASON ? 1 : 0;

    // Clubs are gathered by sub-league and division first, because the divisions are then made
    // from these lists. The pointers are borrowed; the database holds the clubs.
    std::vector<TEAM*> slots[MAX_SUB_LEAGUES][HISTORICAL_DIVISION_SLOTS];
    // A club the database refuses is left out and the build goes on with the other rows.
    for (const ROW* row : rows)
        if (TEAM* team = add_club(build, *league, row))
            slots[team->sub_league_id][historical_division_slot(row_text(row, COL_DIVISION))].push_back(team);
    for (int32_t s = 0; s < MAX_SUB_LEAGUES; ++s)
        if (SUB_LEAGUE* sub_league = league->get_sub_league(s)) {
            int32_t ids[HISTORICAL_DIVISION_SLOTS];
            add_historical_divisions(sub_league, slots[s], ids);
        }
    league->set_default_league_totals();
    league->draw_random_values();
    if (!build.world->leagues.add(league)) {
        // The refused league is still owned here. The importer's id goes back to 0 so that it does
        // not name a freed league.
        delete league;
        importer->league_id = 0;
        return false;
    }
    database->historical_import.hist_league_id = league->league_id;

    // The order matters: the later functions overwrite fields of the earlier ones, such as the
    // free agency years and recalc_ratings.
    set_schedule_and_roster_rules(league, build);
    set_historical_options(league, build);
    set_era_options(league, build);
    if (!build.container) {
        league->set_default_player_origins(true, false);
        league->set_roster_composition_targets();
    }
    league->logo_file.set("Major League Baseball");
    database->historical_import.hist_league_id = league->league_id;
    league->set_default_season_dates(static_cast<int16_t>(build.year));
    set_historical_playoffs(league, build.year);
    // The same two calls as for the CSV importer above, but here they follow the season dates and
    // playoffs. Each importer runs them once.
    if (build.container) {
        league->set_default_player_origins(true, false);
        league->set_roster_composition_targets();
    }

    build.world->settings.injury_frequency = -1;  // "Low"
    importer->import_league_averages(true);
    league->import_ballparks(build.year);
    // Picture settings are changed only while a new game is being created; a running game keeps
    // its own.
    if (database == creation_database) {
        build.world->settings.player_pictures_for = 0;
        build.world->settings.coach_pictures_for = 0;
    }
    // Shared global state, written only once the build has succeeded.
    last_import_year = build.year;
    return true;
}

// Seasons a league record can name.
bool plausible_year(int32_t year)
{
    // The limit protects the casts to int16_t in the build: 32767 passes, 0 and 32768 are
    // rejected.
    return year > 0 && year <= INT16_MAX;
}

}  // namespace

// False means the file could not be opened or a row of the wanted year has no readable league
// code; out may then hold some rows already. A file without rows of the year returns true, and the
// build rejects the empty list.
bool read_teams_csv(const FOLDER* folder, int32_t year, HISTORICAL_CSV_ROWS* out)
{
    TEXT_FILE* file = open_historical_file(folder, "Teams.csv");
    if (!file)
        return false;
    char line[CSV_LINE_SIZE];
    bool usable = true;
    while (usable && file->read_line(line, CSV_LINE_SIZE)) {
        // A line too long for the buffer is dropped whole: its rest is no
        // row of its own.
        bool cut = file->line_cut;
        // Kept apart from cut, which the loop below resets while it reads the rest of the long
        // line.
        bool dropped = cut;
        char rest[CSV_LINE_SIZE];
        while (cut && file->read_line(rest, CSV_LINE_SIZE))
            cut = file->line_cut;
        // The year is tested before the league code, so a bad code in another season's row cannot
        // fail this import.
        if (dropped || raw_line_year(line) != year)
            continue;
        std::string code;
        if (!raw_league_code(line, &code)) {
            usable = false;
            break;
        }
        if (!is_major_league_code(code.c_str()))
            continue;
        auto* row = new PTRARRAY(15);
        make_csv_field_list(row, line);
        out->rows.push_back(row);
    }
    // The failing path leaves the loop by break and not by return, so the file is closed here in
    // both cases.
    close_text_file(&file);
    return usable;
}

bool HISTORICAL_IMPORTER::import_league()
{
    // Reported before the checks, so observers also see a call that then fails; this is why a null
    // database is allowed for here.
    observe_historical_step("HISTORICAL_IMPORTER::import_league", league_id,
                            database ? database->historical_import.hist_year : 0);
    if (!database || !plausible_year(database->historical_import.hist_year))
        return false;
    const HISTORICAL_IMPORT_SETTINGS& options = database->historical_import;
    HISTORICAL_CSV_ROWS csv;
    if (!read_teams_csv(&options.hist_folder, options.hist_year, &csv))
        return false;
    // Only pointers are copied, so csv has to stay alive until the build returns.
    const std::vector<const PTRARRAY*> rows(csv.rows.begin(), csv.rows.end());
    const LEAGUE_BUILD build{database, database->world, options.hist_year, false, neutralized};
    return build_major_league(this, build, rows);
}

bool DB_HISTORICAL_IMPORTER::import_league()
{
    observe_historical_step("DB_HISTORICAL_IMPORTER::import_league", league_id,
                            database ? database->historical_import.hist_year : 0);
    if (!database || !plausible_year(database->historical_import.hist_year))
        return false;
    const HISTORICAL_IMPORT_SETTINGS& options = database->historical_import;
    const LEAGUE_BUILD build{database, database->world, options.hist_year, true, neutralized};
    // The entries must be loaded before this call, as no file is read here. If none match the
    // year, the build returns false.
    return build_major_league(this, build, select_container_rows(entries, options.hist_year));
}
