// One real club of a historical season added to a league of a running game,
// for both importers: the club with its name, home, colours, logo and park,
// the players who played for it that season, signed, then its roster,
// contracts, owner and finances.

#include <string>
#include <type_traits>
#include <vector>

#include "model/codes.h"
#include "model/database/database.h"
#include "model/historical/historical_clubs.h"
#include "model/historical/historical_fielding.h"
#include "model/historical/historical_importer.h"
#include "model/historical/historical_rows.h"
#include "model/historical/real_teams_import.h"
#include "model/league/league.h"
#include "model/newgame/logo_files.h"
#include "model/newgame/random_logos.h"
#include "model/player/player.h"
#include "model/staff/scouting_report.h"
#include "model/team/team.h"
#include "model/world/geography.h"
#include "model/world/park.h"
#include "model/world/world.h"
#include "platform/kelm_string.h"

namespace {

using namespace historical_teams_file;

// Clubs named after their state play in that state's city.
struct STATE_CITY {
    // Compared with the club's name after the nickname has been split off, and only an exact match
    // counts.
    const char* name;
    const char* city;
};
constexpr STATE_CITY STATE_CITIES[] = {
    {"Texas", "Arlington"},  {"Florida", "Miami"},          {"California", "Los Angeles"},
    {"Colorado", "Denver"},  {"Minnesota", "Minneapolis"},
};

// "Colorado" gives "Denver"; a name not in the table comes back as it is. That fallback points
// into the caller's string, so use the result while the string is alive and unchanged.
const char* home_city_name(const KELM_STRING& name)
{
    for (const STATE_CITY& state : STATE_CITIES)
        if (name.equals(state.name))
            return state.city;
    return name.c_str();
}

// Reads team->name, so the name must be set first. The city id ends as 0 when there is no world,
// no nation for the club's nation id, or an empty name.
void set_home(TEAM* team, WORLD* world)
{
    set_historical_club_home(team, world);
    const NATION* nation = world ? world->get_nation(team->nation_id) : nullptr;
    const char* city = home_city_name(team->name);
    team->city_id = nation && city[0] ? world->get_city_id_by_name(city, team->nation_id) : 0;
}

// The importer argument only picks the branch at compile time. The .hvx branch looks for a logo
// first and runs the known-colour and name-colour steps only for a club without one; the
// comma-separated branch settles colours and uniforms before it looks for a logo.
template <typename IMPORTER>
void give_looks(IMPORTER*, DATABASE* database, TEAM* team)
{
    if constexpr (std::is_same_v<IMPORTER, DB_HISTORICAL_IMPORTER>) {
        if (!get_team_logo(database, team)) {
            create_random_team_logo(database, team);
            team->apply_known_team_colors();
            team->choose_colors_from_name();
        }
        team->choose_uniform_colors();
    } else {
        team->apply_known_team_colors();
        team->choose_uniform_colors();
        if (!get_team_logo(database, team))
            create_random_team_logo(database, team);
    }
}

// The club of a Teams row, in the division the user chose; null when the
// league has no such division.
template <typename IMPORTER, typename ROW>
TEAM* create_team(IMPORTER* importer, LEAGUE* league, int32_t sub_league, int32_t division, const ROW* row)
{
    // Not tested here: import_team_of has already turned away an importer without a database or
    // world.
    DATABASE* database = importer->database;
    const int32_t year = database->historical_import.hist_year;
    KELM_STRING city;
    KELM_STRING nickname;
    split_real_club_name(row_text(row, COL_NAME), &city, &nickname, false);
    TEAM* team = league->add_team(sub_league, division, 0);
    if (!team)
        return nullptr;
    team->name = city;
    team->abbr.set(row_text(row, COL_CLUB_ID));
    // The season becomes part of the nickname: "Cubs" imported for 1908 reads "Cubs 1908".
    team->nickname.set((std::string(nickname.c_str()) + " " + std::to_string(year)).c_str());
    team->historical_id.set(row_text(row, COL_CLUB_ID));
    team->historical_franchise_id.set(row_text(row, COL_FRANCHISE_ID));
    // Starting colours, written before give_looks; set after it, they would overwrite whatever its
    // colour steps chose.
    team->background_color_id = 1;
    team->third_color_id = 2;
    team->text_color_id = 0;
    team->league_id = league->league_id;
    team->level = 1;
    set_home(team, database->world);
    give_looks(importer, database, team);

    // The club's park is the one the league gave it, made the real one:
    // a second park would be left behind unused.
    PARK* park = team->park_id > 0 ? database->get_park(team->park_id) : nullptr;
    const bool new_park = !park;
    if (new_park)
        park = new PARK;
    // Defaults go in first, so that the real name and park factors are laid over them and not the
    // other way round.
    park->create_default_park(team->team_id);
    park->name.set(row_text(row, COL_PARK));
    set_historical_park_factors(park, row_text(row, COL_PARK_FACTOR));
    if (new_park) {
        // The club takes its park id only after the park has been handed to the database.
        database->set_park(park);
        team->park_id = park->park_id;
    }
    PARK_HOME home;
    home.nation_id = team->nation_id;
    home.city_name = team->name.c_str();
    park->assign_weather(&database->weather, &home);
    return team;
}

// Keeps the order of the rows and borrows them. An empty id finds nothing; without that test it
// would match rows lacking the club field, since row_text reads those as empty text.
template <typename ROW>
std::vector<const ROW*> rows_of_team(const std::vector<const ROW*>& rows, const KELM_STRING& team_id)
{
    std::vector<const ROW*> found;
    for (const ROW* row : rows)
        if (!team_id.is_empty() && team_id.equals(row_text(row, COL_CLUB_ID)))
            found.push_back(row);
    return found;
}

template <typename IMPORTER>
bool import_team_of(IMPORTER* importer, int32_t sub_league, int32_t division, const KELM_STRING& team_id)
{
    using ROW = typename ROW_OF<IMPORTER>::type;
    DATABASE* database = importer->database;
    if (!database || !database->world)
        return false;
    HISTORICAL_IMPORT_SETTINGS& options = database->historical_import;
    WORLD* world = database->world;

    // Declared outside the branch because it owns the field lists that season and rows point to;
    // it has to live until the club has been created from them.
    HISTORICAL_CSV_ROWS csv;
    std::vector<const ROW*> season;
    if constexpr (std::is_same_v<IMPORTER, DB_HISTORICAL_IMPORTER>) {
        // The entries scanned below belong to the importer, so the load has to come before the
        // loop.
        if (!importer->load_database())
            return false;
        for (int32_t i = 0; i < importer->entries.count; ++i) {
            const auto* entry = static_cast<const DB_ENTRY*>(importer->entries.get(i));
            if (entry && entry->table_code == HVX_TEAMS && row_number(entry, 0) == options.hist_year)
                season.push_back(entry);
        }
    } else {
        if (!read_teams_csv(&options.hist_folder, options.hist_year, &csv))
            return false;
        season = csv.view();
    }
    const std::vector<const ROW*> rows = rows_of_team(season, team_id);
    LEAGUE* league = world->get_league(current_league_id);
    if (rows.empty() || !league || !league->get_division(sub_league, division))
        return false;
    // The players' tables come before the club: a failed load leaves the
    // league without a club it could not fill.
    if (!importer->load_team_tables(team_id))
        return false;
    // The running steps find their leagues by these ids, durability through importer->league_id
    // and service time through hist_league_id, so both are set before any player is created.
    options.hist_league_id = current_league_id;
    importer->league_id = current_league_id;

    TEAM* team = nullptr;
    for (const ROW* row : rows)
        if (TEAM* created = create_team(importer, league, sub_league, division, row))
            team = created;
    if (!team)
        return false;

    importer->import_league_averages(false);
    // The totals are asked for the running game's current year, not for the imported season.
    add_running_game_fielding_totals(importer->scratch_fielding, *database, world->current_date.year);
    for (int32_t i = 0; i < importer->master_rows.count; ++i) {
        PLAYER* player = importer->create_player(static_cast<const ROW*>(importer->master_rows.get(i)), false,
                                                 false, 0);
        // A row that yields no player is passed over, and the rest of the club is still imported.
        if (!player)
            continue;
        finish_player_fielding(importer, player);
        SCOUTING_REPORT::make_general_report(player->id);
        move_historical_age(player, options.hist_year, world->current_date);
        // Comes after the fielding and age steps, so that values resting on either are not worked
        // out from a half-finished player.
        player->calc_values();
        team->sign_player(player);
    }
    // Waits until the loop has signed everyone; run earlier, it would arrange only part of the
    // club.
    team->ai_manage_roster(0, false, false);
    league->import_ballparks(options.hist_year);
    league->create_initial_contracts(team, false);
    team->create_new_owner();
    league->set_initial_team_finances(team, false, true);
    // Tells that the club was created, not that anyone was signed: it is also reached when no
    // master row gave a player.
    return true;
}

}  // namespace

// The type of this selects PTRARRAY rows and the read_teams_csv branch.
bool HISTORICAL_IMPORTER::import_teams(int32_t sub_league, int32_t division, const KELM_STRING& team_id)
{
    return import_team_of(this, sub_league, division, team_id);
}

// Here the same steps run over DB_ENTRY rows taken from the loaded database.
bool DB_HISTORICAL_IMPORTER::import_teams(int32_t sub_league, int32_t division, const KELM_STRING& team_id)
{
    return import_team_of(this, sub_league, division, team_id);
}
