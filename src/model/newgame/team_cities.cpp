// Home cities for the clubs of a league, named after their cities, and the
// divisions filled by geography once every club has its city.

#include <algorithm>
#include <string>
#include <vector>

#include "model/codes.h"
#include "model/database/database.h"
#include "model/league/league.h"
#include "model/newgame/team_cities.h"
#include "model/newgame/team_identity.h"
#include "model/team/team.h"
#include "model/world/geography.h"
#include "model/world/world.h"
#include "platform/game_random.h"
#include "platform/log_file.h"
#include "platform/ptrarray.h"

namespace {

constexpr int32_t CITY_ATTEMPTS = 101;    // the last one takes a city already in use
constexpr int32_t POOL_B_SIZE = 100;
constexpr int32_t POOL_MINIMUM = 5;       // a smaller outer pool is passed over
constexpr int32_t FARM_OUTER_ODDS = 4;    // a league with a parent league
constexpr int32_t TOP_OUTER_ODDS = 50;    // a league without one

// The candidates by their place in the population order: A the biggest
// cities, about one and a half per club, B the next hundred, C the rest.
struct CITY_POOLS {
    std::vector<CITY*> a, b, c;
};

// The candidates must arrive sorted by population, biggest first, since only their position
// decides the pool. With 5 clubs a_end is 7 (7.5 cut off): positions 0 to 6 go to A, 7 to 106 to B
// and the rest to C. The nation filter can leave any pool short or empty, and no clubs at all
// gives an empty A.
CITY_POOLS split_into_pools(const PTRARRAY& candidates, int32_t club_count, int32_t only_nation_id)
{
    CITY_POOLS pools;
    const int32_t a_end = club_count * 3 / 2;
    for (int32_t i = 0; i < candidates.count; ++i) {
        auto* city = static_cast<CITY*>(candidates.get(i));
        // A city left out still holds its place: the pools keep their bounds.
        if (!city || (only_nation_id != 0 && (!city->nation || city->nation->id != only_nation_id)))
            continue;
        if (i < a_end)
            pools.a.push_back(city);
        else if (i < a_end + POOL_B_SIZE)
            pools.b.push_back(city);
        else
            pools.c.push_back(city);
    }
    return pools;
}

// The result refers into pools, which must outlive it. A is returned without a size check, so
// callers have to make sure that it is not empty; B and C are returned only with more than
// POOL_MINIMUM cities, so 5 are too few and 6 will do.
const std::vector<CITY*>& choose_pool(const CITY_POOLS& pools, bool has_parent_league)
{
    const auto big_enough = [](const std::vector<CITY*>& pool) { return int32_t(pool.size()) > POOL_MINIMUM; };
    // A league with a parent draws from C one time in four and otherwise from B. Whichever is too
    // small falls through, C to B and B to A.
    if (has_parent_league) {
        if (random_1_to_n(FARM_OUTER_ODDS) == 1 && big_enough(pools.c))
            return pools.c;
        return big_enough(pools.b) ? pools.b : pools.a;
    }
    if (random_1_to_n(TOP_OUTER_ODDS) == 1 && big_enough(pools.b))
        return pools.b;
    return pools.a;
}

// Looks through the clubs of the whole database, not just this league's. A club that still holds
// its old city_id blocks that city for itself too, so a new draw normally moves it.
bool is_home_of_a_club(const DATABASE& database, const CITY* city)
{
    for (int32_t i = 0; i < database.teams.count; ++i) {
        const auto* team = static_cast<const TEAM*>(database.teams.get(i));
        if (team && team->city_id == city->id)
            return true;
    }
    return false;
}

CITY* draw_home_city(const DATABASE& database, const CITY_POOLS& pools, bool has_parent_league)
{
    CITY* city = nullptr;
    // The pool is chosen afresh on each attempt, so a pool whose cities are all taken does not
    // have to use up every try. The last attempt is accepted unchecked, which bounds the loop when
    // no free city turns up.
    for (int32_t attempt = 1; attempt <= CITY_ATTEMPTS; ++attempt) {
        const std::vector<CITY*>& pool = choose_pool(pools, has_parent_league);
        // The draw counts from 1, hence the - 1. The pools hold no null entries, so the city
        // returned is never null.
        city = pool[size_t(random_1_to_n(int32_t(pool.size())) - 1)];
        if (attempt == CITY_ATTEMPTS || !is_home_of_a_club(database, city))
            break;
    }
    return city;
}

void name_after_city(TEAM* team, const CITY* city, uint8_t league_level)
{
    std::string name = city->name.c_str();
    if (league_level == LEVEL_COLLEGE)
        name += " College";
    else if (league_level == LEVEL_HIGH_SCHOOL)
        name += " HS";
    // The abbreviation below is made from the full name, suffix included: a college club in Dayton
    // is abbreviated from "Dayton College".
    team->name.set(name.c_str());
    team->city_id = city->id;
    // league_is_tall looks a city up by nation and city id together, so the two must belong to
    // each other. A city without a nation leaves the club's nation as it was.
    if (city->nation)
        team->nation_id = city->nation->id;
    team->abbr.set(team_abbreviation_from_name(name.c_str()).c_str());
}

// The division step.
struct DIVISION_NAMES {
    // The names run north to south and east to west, the same order in which fill_sub_league sorts
    // the clubs. The null third entry of the two-division set is never read, as the set is used
    // only for exactly two divisions.
    const char* tall[3];
    const char* wide[3];
};
constexpr DIVISION_NAMES TWO_DIVISIONS = {{"Northern Division", "Southern Division", nullptr},
                                          {"Eastern Division", "Western Division", nullptr}};
constexpr DIVISION_NAMES THREE_DIVISIONS = {{"Northern Division", "Central Division", "Southern Division"},
                                            {"Eastern Division", "Central Division", "Western Division"}};

void log_divisions(const LEAGUE& league, const std::string& message)
{
    add_to_log_file("assign_team_cities", (std::string("League = ") + league.name.c_str() + ": " + message).c_str());
}

// Copies each club's home position into the club; true when the clubs
// spread further north to south (counted twice) than east to west.
bool league_is_tall(const WORLD& world, const PTRARRAY& teams)
{
    // The starting values lie beyond any real coordinate, so the first city found replaces them
    // all. If no club has a city the test compares -4000 with -2000 and the league counts as wide.
    double min_latitude = 1000.0, max_latitude = -1000.0;
    double min_longitude = 1000.0, max_longitude = -1000.0;
    for (int32_t i = 0; i < teams.count; ++i) {
        auto* team = static_cast<TEAM*>(teams.get(i));
        const CITY* city = team ? world.get_city(team->nation_id, team->city_id) : nullptr;
        if (!city)
            continue;
        team->latitude = city->latitude;
        team->longitude = city->longitude;
        min_latitude = std::min(min_latitude, city->latitude);
        max_latitude = std::max(max_latitude, city->latitude);
        min_longitude = std::min(min_longitude, city->longitude);
        max_longitude = std::max(max_longitude, city->longitude);
    }
    // A league spanning 10 degrees of latitude and 18 of longitude is tall, because 20 is more
    // than 18.
    return (max_latitude - min_latitude) * 2.0 > max_longitude - min_longitude;
}

// The ids of the league's clubs that the sub-league's divisions list.
std::vector<int32_t> listed_club_ids(const SUB_LEAGUE& sub_league, const std::vector<TEAM*>& clubs)
{
    // Ids that belong to no club of the league, such as the 0 of an empty slot, are left out. An
    // id listed twice is kept twice, so that the comparison in fill_sub_league notices it.
    std::vector<int32_t> ids;
    for (int32_t d = 0; d < sub_league.divisions.count; ++d) {
        const DIVISION* division = sub_league.get_division(d);
        for (int32_t k = 0; division && k < division->team_ids.count; ++k) {
            const int32_t id = division->get_team_id(k);
            if (std::any_of(clubs.begin(), clubs.end(), [id](const TEAM* t) { return t->team_id == id; }))
                ids.push_back(id);
        }
    }
    return ids;
}

void fill_sub_league(const LEAGUE& league, SUB_LEAGUE* sub_league, int32_t index, std::vector<TEAM*> clubs, bool tall)
{
    // This must use the clubs of the whole league, before the list is cut down to one sub-league.
    // A club listed here whose index points to another sub-league then still shows up as a
    // mismatch.
    std::vector<int32_t> listed = listed_club_ids(*sub_league, clubs);
    // Sorts in descending order, so the northernmost or easternmost club comes first. Equal
    // positions are settled by the higher team id, which makes the result independent of the
    // incoming order.
    std::stable_sort(clubs.begin(), clubs.end(), [tall](const TEAM* x, const TEAM* y) {
        const double a = tall ? x->latitude : x->longitude;
        const double b = tall ? y->latitude : y->longitude;
        if (a != b)
            return a > b;
        return x->team_id > y->team_id;
    });
    clubs.erase(std::remove_if(clubs.begin(), clubs.end(), [index](const TEAM* t) { return t->sub_league_id != index; }),
                clubs.end());

    // A club whose sub-league index disagrees with where it is listed would
    // be dropped from the league or listed twice: that sub-league keeps its
    // divisions as they are.
    std::vector<int32_t> sorted_ids;
    for (const TEAM* club : clubs)
        sorted_ids.push_back(club->team_id);
    // Only the two id lists are sorted for the comparison; clubs itself has to keep its geographic
    // order for the filling below.
    std::sort(listed.begin(), listed.end());
    std::sort(sorted_ids.begin(), sorted_ids.end());
    if (listed != sorted_ids) {
        log_divisions(league, "the clubs of sub-league " + std::to_string(index)
                                  + " do not match its divisions; divisions kept");
        return;
    }

    // With any other number of divisions the existing names stay and only the clubs are dealt out
    // anew.
    const DIVISION_NAMES* names = sub_league->divisions.count == 2   ? &TWO_DIVISIONS
                                  : sub_league->divisions.count == 3 ? &THREE_DIVISIONS
                                                                     : nullptr;
    // The counter runs on across the divisions, each of which keeps its number of slots. With five
    // clubs in a tall league and divisions of three and two, the three northernmost go into the
    // first and the other two into the second.
    size_t next = 0;
    int32_t emptied = 0;
    for (int32_t d = 0; d < sub_league->divisions.count; ++d) {
        DIVISION* division = sub_league->get_division(d);
        if (!division)
            continue;
        if (names)
            division->name.set(tall ? names->tall[d] : names->wide[d]);
        for (int32_t k = 0; k < division->team_ids.count; ++k) {
            auto* slot = static_cast<int32_t*>(division->team_ids.get(k));
            if (!slot)
                continue;
            // The match above guarantees a slot for each club, so none is left over. The reverse
            // can happen, when a slot held 0 or the id of a club outside the league, and those
            // surplus slots end up as 0.
            if (next < clubs.size()) {
                *slot = clubs[next++]->team_id;
            } else {
                *slot = 0;
                ++emptied;
            }
        }
    }
    if (emptied > 0)
        log_divisions(league, "sub-league " + std::to_string(index) + " has " + std::to_string(emptied)
                                  + " division slots more than clubs; left 0");
}

}  // namespace

// A team_id of 0 handles every club and then refills the divisions; any other value handles that
// one club and leaves the divisions alone. Both the cities and the positions must be settled
// before the divisions, because the sort reads them.
void DATABASE::assign_team_cities(int32_t league_id, int32_t team_id)
{
    LEAGUE* league = world ? world->get_league(league_id) : nullptr;
    if (!league)
        return;
    PTRARRAY teams;
    list_league_teams(this, *league, &teams);

    PTRARRAY candidates;
    for (int32_t i = 0; i < teams.count; ++i) {
        auto* team = static_cast<TEAM*>(teams.get(i));
        if (!team || (team_id != 0 && team->team_id != team_id))
            continue;
        const TEAM* parent = team->parent_team_id != 0 ? get_team(team->parent_team_id) : nullptr;
        // Comes before the test for clubs that keep their name and city, so those also get a
        // nation, the parent club's first and the league's otherwise.
        if (team->nation_id == 0)
            team->nation_id = parent && parent->nation_id != 0 ? parent->nation_id : league->nation_id;
        // The list is built per club because clubs of one league can belong to different nations
        // through their parent clubs.
        list_candidate_cities(*world, *league, team->nation_id, &candidates);
        // The filter applies only to a club with a parent in a league tied to a region; 0 lets
        // every nation through.
        const int32_t only_nation = parent && league->region_id != 0 ? parent->nation_id : 0;
        const CITY_POOLS pools = split_into_pools(candidates, teams.count, only_nation);
        // draw_home_city falls back on pool A and needs an entry there. An empty one ends the
        // whole call, division step included.
        if (pools.a.empty())
            return;
        if (keeps_name_and_city(*team))
            continue;
        name_after_city(team, draw_home_city(*this, pools, league->parent_league_id != 0), league->league_level);
    }
    if (team_id != 0)
        return;

    // Besides measuring the spread, this call stores the positions that fill_sub_league sorts by,
    // so it has to come first.
    const bool tall = league_is_tall(*world, teams);
    for (int32_t s = 0; s < league->sub_leagues.count; ++s) {
        list_league_teams(this, *league, &teams);
        std::vector<TEAM*> clubs;
        for (int32_t i = 0; i < teams.count; ++i)
            if (auto* team = static_cast<TEAM*>(teams.get(i)))
                clubs.push_back(team);
        if (SUB_LEAGUE* sub_league = league->get_sub_league(s))
            fill_sub_league(*league, sub_league, s, clubs, tall);
    }
}

// Draws new cities for one club, or for all with team_id 0, and leaves the divisions as they are.
// The pools are built once from the league's own nation and sized by all its clubs, even when a
// single one is redrawn. A league without clubs therefore reports NO_CITIES for team_id 0.
CITY_DRAW_RESULT randomize_team_cities(DATABASE* database, int32_t league_id, int32_t team_id)
{
    WORLD* world = database ? database->world : nullptr;
    LEAGUE* league = world ? world->get_league(league_id) : nullptr;
    if (!league || league->deleted)
        return CITY_DRAW_RESULT::NO_LEAGUE;
    PTRARRAY teams;
    list_league_teams(database, *league, &teams);
    std::vector<TEAM*> targets;
    for (int32_t i = 0; i < teams.count; ++i)
        if (auto* team = static_cast<TEAM*>(teams.get(i)); team && (team_id == 0 || team->team_id == team_id))
            targets.push_back(team);
    if (team_id != 0 && targets.empty())
        return CITY_DRAW_RESULT::NO_TEAM;

    PTRARRAY candidates;
    list_candidate_cities(*world, *league, league->nation_id, &candidates);
    const CITY_POOLS pools = split_into_pools(candidates, teams.count, 0);
    if (pools.a.empty())
        return CITY_DRAW_RESULT::NO_CITIES;
    for (TEAM* team : targets) {
        // Clubs that keep their name and city are skipped silently, so PLACED can come back with
        // nothing changed.
        if (keeps_name_and_city(*team))
            continue;
        const CITY* city = draw_home_city(*database, pools, league->parent_league_id != 0);
        // The new city_id is stored at once, so the next draw in this loop already sees the city
        // as taken.
        name_after_city(team, city, league->league_level);
        // No league_is_tall pass follows here to copy the position, so it is stored along with the
        // city.
        team->latitude = city->latitude;
        team->longitude = city->longitude;
    }
    return CITY_DRAW_RESULT::PLACED;
}
