/*
 * Finds a home city for one club and derives the club's names from it. relocate_team and
 * generate_new_team_identity share one path: look the league up in the current database, list the
 * candidate cities, pick one away from the league's clubs, and only then write. The first changes
 * an existing club along with its park, finances and climate; the second only fills the texts it
 * is given.
 */
#include "model/newgame/team_identity.h"

#include <cctype>
#include <cstring>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/league/league_structure.h"
#include "model/team/team.h"
#include "model/world/geography.h"
#include "model/world/park.h"
#include "model/world/world.h"
#include "platform/game_random.h"
#include "platform/kelm_string.h"
#include "platform/ptrarray.h"

namespace {

// Beyond this many candidates a league can afford to keep its clubs apart.
constexpr int32_t SPREAD_MINIMUM_CANDIDATES = 50;
constexpr int32_t SPREAD_MILES = 75;
constexpr int32_t SPREAD_CHOICES = 5;

// Empty list entries and clubs whose home city cannot be found are skipped, so a club not yet
// placed blocks no candidate. A city exactly 75 miles away is not near.
bool near_a_club(const WORLD& world, const PTRARRAY& clubs, const CITY* candidate)
{
    for (int32_t i = 0; i < clubs.count; ++i) {
        const auto* club = static_cast<const TEAM*>(clubs.get(i));
        const CITY* home = club ? world.get_city(club->nation_id, club->city_id) : nullptr;
        if (home && CITY::get_distance(candidate, home) < SPREAD_MILES)
            return true;
    }
    return false;
}

// A new park, drawn as for a club added to a league.
PARK* give_new_park(DATABASE* database, TEAM* team)
{
    const PARK_LEVELS levels = roll_park_levels();
    auto* park = new PARK;
    park->create_random_park(team->team_id, levels.attendance, levels.hitting, levels.size, levels.wall, true);
    // The team takes the park's id only after set_park has run. The caller needs the returned park
    // again for its climate.
    database->set_park(park);
    team->park_id = park->park_id;
    return park;
}

// Without a climate every month of the new park would read 0 degrees. Its
// draw comes after every other step of the move.
void give_home_climate(DATABASE* database, PARK* park, const TEAM* team, const CITY* city)
{
    PARK_HOME home;
    // Read from the team, so relocate_team must have set the new nation before it calls this.
    home.nation_id = team->nation_id;
    home.city_name = city->name.c_str();
    home.state_name = city->get_state_name();
    park->assign_weather(&database->weather, &home);
}

}  // namespace

void list_league_teams(const DATABASE* database, const LEAGUE& league, PTRARRAY* teams)
{
    if (database == creation_database)
        league.get_teams_from_creation_database(teams);
    else
        league.get_teams(teams, true);
}

bool keeps_name_and_city(const TEAM& team)
{
    return team.city_placement[0] == 100 && team.city_placement[1] == 0;
}

std::string team_abbreviation_from_name(const char* name)
{
    const std::string text = name ? name : "";
    std::string abbreviation;
    const size_t blank = text.find(' ');
    if (text.size() > 2 && blank != std::string::npos) {
        abbreviation += text[0];
        // A name whose first blank is its last character gives one letter: "Rome " becomes R.
        if (blank + 1 < text.size())
            abbreviation += text[blank + 1];
    } else if (text.size() > 2) {
        abbreviation = text.substr(0, 3);
    } else {
        abbreviation = text;
    }
    // toupper is undefined for negative values, which a plain char can hold, hence the cast to
    // unsigned char.
    for (char& c : abbreviation)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return abbreviation;
}

void list_candidate_cities(const WORLD& world, const LEAGUE& league, int32_t nation_id, PTRARRAY* candidates)
{
    if (!candidates)
        return;
    candidates->remove_all();
    // With a region the nation_id argument is ignored, so the city picked may lie in another
    // nation; relocate_team therefore takes the nation from the city.
    if (league.region_id != 0)
        world.list_region_cities(candidates, league.region_id);
    else
        world.list_nation_cities(candidates, nation_id);
}

CITY* pick_spread_city(const WORLD& world, const LEAGUE& league, const PTRARRAY& candidates)
{
    PTRARRAY clubs;
    league.get_teams(&clubs, true);
    // Exactly 50 candidates still count as few, and then distance plays no part.
    const bool spread = candidates.count > SPREAD_MINIMUM_CANDIDATES;
    PTRARRAY kept;
    // Candidates come largest first, so stopping at five keeps the five biggest that pass.
    for (int32_t i = 0; i < candidates.count && kept.count < SPREAD_CHOICES; ++i) {
        auto* city = static_cast<CITY*>(candidates.get(i));
        if (city && !(spread && near_a_club(world, clubs, city)))
            kept.add(city);
    }
    // Reached when every candidate lies near a club, for example 60 cities all within 75 miles:
    // closeness is then accepted rather than finding no city.
    if (kept.count == 0)
        for (int32_t i = 0; i < candidates.count && i < SPREAD_CHOICES; ++i)
            if (candidates.get(i))
                kept.add(candidates.get(i));
    if (kept.count == 0)
        return nullptr;
    // The draw runs from 1 to the count: with three kept, a 3 gives index 2.
    return static_cast<CITY*>(kept.get(random_1_to_n(kept.count) - 1));
}

bool relocate_team(int32_t league_id, TEAM* team)
{
    DATABASE* database = current_database;
    WORLD* world = database ? database->world : nullptr;
    LEAGUE* league = world ? world->get_league(league_id) : nullptr;
    if (!league || !team)
        return false;
    PTRARRAY candidates;
    list_candidate_cities(*world, *league, team->nation_id, &candidates);
    CITY* city = pick_spread_city(*world, *league, candidates);
    if (!city)
        return false;
    // The first change to the club. Every check that can return false comes before it, which is
    // what leaves the club as it was on failure.
    database->assign_team_nick_names(league_id, &team->nickname);
    team->name.set(city->name.c_str());
    team->abbr.set(team_abbreviation_from_name(city->name.c_str()).c_str());
    if (city->nation)
        team->nation_id = city->nation->id;
    team->city_id = city->id;
    // Goes by the name, so it has to follow name.set.
    team->choose_colors_from_name();
    PARK* park = give_new_park(database, team);
    league->set_initial_team_finances(team, false, true);
    DATABASE::refresh_team_person_pictures(team, database);
    give_home_climate(database, park, team, city);
    return true;
}

bool generate_new_team_identity(int32_t league_id, KELM_STRING* name, KELM_STRING* abbreviation,
                                KELM_STRING* nickname)
{
    DATABASE* database = current_database;
    WORLD* world = database ? database->world : nullptr;
    LEAGUE* league = world ? world->get_league(league_id) : nullptr;
    if (!league)
        return false;
    PTRARRAY candidates;
    list_candidate_cities(*world, *league, league->nation_id, &candidates);
    const CITY* city = pick_spread_city(*world, *league, candidates);
    if (!city)
        return false;
    // Each of the three texts may be null and is then skipped; a nickname is drawn only when one
    // is asked for.
    if (name)
        name->set(city->name.c_str());
    if (abbreviation)
        abbreviation->set(team_abbreviation_from_name(city->name.c_str()).c_str());
    if (nickname)
        database->assign_team_nick_names(league_id, nickname);
    return true;
}
