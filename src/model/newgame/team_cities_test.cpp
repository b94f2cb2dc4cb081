/*
 * Checks how home cities are drawn and how clubs are then sorted into divisions, for
 * assign_team_cities and for randomize_team_cities on a running league. A typical test builds
 * nations, cities and clubs in the world of the base fixture, queues random results with script,
 * makes the call and reads clubs and division slots back. Placement takes its draws in a fixed
 * order, first the pool and then the place in it, so a script must list them that way, and
 * script_used_up shows that none is left over. Tests without a script check only what holds
 * whichever city comes up.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "model/newgame/team_cities.h"
#include "model/newgame/team_places_test_world.h"

namespace {

// Adds to the base world a nation with id 5 as the league's home. It starts without cities, so
// each test decides how many there are and thereby which pools can be drawn from.
class TeamCities : public TeamPlacesWorld {
protected:
    void SetUp() override
    {
        // The base must run first: the next lines already call add_nation and write to league.
        TeamPlacesWorld::SetUp();
        nation = add_nation(5);
        league->nation_id = nation->id;
        league->name.set("Test League");
    }

    // Points into the division's own name, so it is for comparing at once, not for keeping across
    // a call that renames divisions.
    const char* division_name(int32_t s, int32_t d) { return league->get_division(s, d)->name.c_str(); }
    // Lists the slots as stored and in order, so an emptied slot shows up as 0. Comparing two of
    // these lists checks the order as well as the members.
    std::vector<int32_t> division_ids(int32_t s, int32_t d)
    {
        std::vector<int32_t> ids;
        const DIVISION* division = league->get_division(s, d);
        for (int32_t k = 0; k < division->team_ids.count; ++k)
            ids.push_back(division->get_team_id(k));
        return ids;
    }

    NATION* nation = nullptr;
};

}  // namespace

TEST_F(TeamCities, OuterPoolsAreDrawnOnlyWhenTheyHoldMoreThanFiveCities)
{
    // Two clubs: pool A the three biggest cities, B the next 100, C the rest.
    struct Case {
        const char* why;
        int32_t cities;
        bool parent_league;
        // Scripted results in the order they are used up: the roll that picks the pool, then the
        // place in that pool, counted from 1.
        std::vector<int32_t> draws;
        int32_t expected;  // position of the drawn city
    };
    // With 109 cities pool A is positions 0 to 2, B 3 to 102 and C 103 to 108. C has 6 cities,
    // more than five, so the farm league can draw from it, and 2 of 6 is position 103 + 1 = 104.
    // With 108 cities C has only 5, B is used instead, and 7 of 100 is position 3 + 6 = 9.
    const Case cases[] = {
        {"a farm league draws C", 109, true, {LOW, draw(2, 6)}, 104},
        {"a farm league with 5 in C draws B", 108, true, {LOW, draw(7, 100)}, 9},
        {"a farm league's 2 to 4 draw B", 109, true, {HIGH, LOW}, 3},
        {"a top league's 1 draws B", 109, false, {LOW, draw(100, 100)}, 102},
        {"a top league's 2 to 50 draw A", 109, false, {draw(2, 50), draw(3, 3)}, 2},
        {"a top league with 5 in B draws A", 8, false, {LOW, LOW}, 0},
    };
    int32_t league_id = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        LEAGUE* target = add_league(league_id++);
        // league_id has already moved on, so league 10 gets nation 110. What counts is that each
        // case has a nation of its own; otherwise the cities of earlier cases would enter its
        // pools.
        NATION* own = add_nation(league_id * 10);
        target->nation_id = own->id;
        target->parent_league_id = c.parent_league ? 1 : 0;
        std::vector<CITY*> cities = add_cities(own, c.cities, ("L" + std::to_string(league_id)).c_str());
        std::vector<TEAM*> clubs = add_clubs(target, {{2}});
        script(c.draws);
        // A team id other than 0 places just that club, which is why two draws are enough for a
        // league of two.
        database->assign_team_cities(target->league_id, clubs[1]->team_id);
        EXPECT_TRUE(script_used_up());
        EXPECT_EQ(clubs[1]->city_id, cities[size_t(c.expected)]->id);
        EXPECT_STREQ(clubs[1]->name.c_str(), cities[size_t(c.expected)]->name.c_str());
        EXPECT_EQ(clubs[1]->nation_id, own->id);
        // The other club is not placed by a call for one club.
        EXPECT_EQ(clubs[0]->city_id, 0);
        EXPECT_STREQ(clubs[0]->name.c_str(), "Springfield");
    }
}

// Each attempt costs two draws. The first 100 land on the biggest city, which is taken, and are
// rejected; attempt 101 accepts 2 of 3, cities[1], although that one is taken as well. So the
// search ends even when no city is free.
TEST_F(TeamCities, TheLastAttemptTakesACityAlreadyInUse)
{
    std::vector<CITY*> cities = add_cities(nation, 3);
    // Every city of pool A is some club's home, in another league.
    for (CITY* city : cities) {
        TEAM* elsewhere = add_team(2);
        elsewhere->city_id = city->id;
    }
    std::vector<TEAM*> clubs = add_clubs(league, {{2}});
    std::vector<int32_t> draws;
    for (int32_t attempt = 1; attempt <= 101; ++attempt) {
        draws.push_back(draw(2, 50));
        draws.push_back(attempt == 101 ? draw(2, 3) : LOW);
    }
    script(draws);
    database->assign_team_cities(league->league_id, clubs[0]->team_id);
    EXPECT_TRUE(script_used_up());
    EXPECT_EQ(clubs[0]->city_id, cities[1]->id);

    // A free city is taken at the first attempt that finds it.
    CITY* free_city = add_city(nation, "Free", 2000000);  // the biggest now
    // Pool A is now Free and the two biggest of the older cities. HIGH gives the last of the
    // three, which is in use, so a second attempt follows, and its LOW gives Free.
    script({draw(2, 50), HIGH, draw(2, 50), LOW});
    database->assign_team_cities(league->league_id, clubs[1]->team_id);
    EXPECT_TRUE(script_used_up());
    EXPECT_EQ(clubs[1]->city_id, free_city->id);
}

// Without a city in the nation the call gives up at the first club, before any random draw, and
// the refilling and renaming of the divisions is skipped too.
TEST_F(TeamCities, NoBigCityLeavesEveryClubAndDivisionAsItWas)
{
    std::vector<TEAM*> clubs = add_clubs(league, {{1, 1}});
    const std::vector<int32_t> before = division_ids(0, 0);
    script({});
    database->assign_team_cities(league->league_id, 0);
    EXPECT_TRUE(script_used_up());
    for (TEAM* club : clubs) {
        EXPECT_STREQ(club->name.c_str(), "Springfield");
        EXPECT_EQ(club->city_id, 0);
    }
    // The first club still took the league's nation; no further club is
    // looked at.
    EXPECT_EQ(clubs[0]->nation_id, nation->id);
    EXPECT_EQ(clubs[1]->nation_id, 0);
    EXPECT_STREQ(division_name(0, 0), "Division 1");
    EXPECT_STREQ(division_name(0, 1), "Division 2");
    EXPECT_EQ(division_ids(0, 0), before);
}

TEST_F(TeamCities, CollegeAndHighSchoolClubsCarryTheirLevelInTheName)
{
    const struct {
        uint8_t level;
        const char* name;
        // Matches the name with its level: Boston College has a blank and gives B and C, while
        // plain Boston gives its first three letters.
        const char* abbreviation;
    } cases[] = {{1, "Boston", "BOS"}, {9, "Boston College", "BC"}, {10, "Boston HS", "BH"}};
    add_city(nation, "Boston", 600000);
    int32_t league_id = 20;
    for (const auto& c : cases) {
        LEAGUE* target = add_league(league_id++);
        target->nation_id = nation->id;
        target->league_level = c.level;
        TEAM* club = add_clubs(target, {{1}})[0];
        // Two draws allow one attempt, so Boston must be free at this point: a taken city would
        // call for more draws than are queued.
        script({draw(2, 50), LOW});
        database->assign_team_cities(target->league_id, club->team_id);
        EXPECT_STREQ(club->name.c_str(), c.name);
        EXPECT_STREQ(club->abbr.c_str(), c.abbreviation);
        club->city_id = 0;  // free again for the next level
    }
}

TEST_F(TeamCities, AClubWithoutNationTakesItsParentsOrTheLeagues)
{
    NATION* parent_nation = add_nation(6);
    add_city(parent_nation, "Parent Town", 5000);
    add_city(nation, "League Town", 5000);
    TEAM* parent = add_team(2);
    parent->nation_id = parent_nation->id;
    std::vector<TEAM*> clubs = add_clubs(league, {{2}});
    clubs[0]->parent_team_id = parent->team_id;
    clubs[1]->parent_team_id = 0;
    for (TEAM* club : clubs)
        club->nation_id = 0;
    for (TEAM* club : clubs) {
        // Each of the two nations has a single city, so the draw has no choice and the club's new
        // name shows which nation was used.
        script({draw(2, 50), LOW});
        database->assign_team_cities(league->league_id, club->team_id);
    }
    EXPECT_EQ(clubs[0]->nation_id, parent_nation->id);
    EXPECT_STREQ(clubs[0]->name.c_str(), "Parent Town");
    EXPECT_EQ(clubs[1]->nation_id, nation->id);
    EXPECT_STREQ(clubs[1]->name.c_str(), "League Town");
}

TEST_F(TeamCities, AFarmClubOfARegionalLeagueStaysInItsParentsNation)
{
    NATION* other = add_nation(6);
    // Region cities by size: other's two biggest, then ours: with two clubs
    // pool A is the first three positions, and only ours counts for a farm
    // club whose parent lives here.
    add_city(other, "Other Big", 9000);
    add_city(other, "Other Second", 8000);
    CITY* ours = add_city(nation, "Our Town", 7000);
    auto* region = new REGION;
    region->nations.add(nation);
    region->nations.add(other);
    // The league is given the region's id only after the world has accepted the region.
    ASSERT_TRUE(database->world->add_region(region));
    league->region_id = region->id;
    TEAM* parent = add_team(2);
    parent->nation_id = nation->id;
    std::vector<TEAM*> clubs = add_clubs(league, {{2}});
    clubs[0]->parent_team_id = parent->team_id;
    // Counted over the whole pool, LOW would be Other Big. With the other nation's cities left out
    // for this club, the first place is Our Town.
    script({draw(2, 50), LOW});
    database->assign_team_cities(league->league_id, clubs[0]->team_id);
    EXPECT_TRUE(script_used_up());
    EXPECT_EQ(clubs[0]->city_id, ours->id);
}

TEST_F(TeamCities, DivisionsAreFilledNorthToSouthOrEastToWest)
{
    // Four clubs spanning 10 degrees of latitude and 15 of longitude (tall),
    // or 5 and 15 (wide).
    struct Case {
        const char* why;
        // Set against a longitude span of 15. The test expects north to south above 7.5, half of
        // that span, and the values 10 and 5 fall on either side.
        double latitude_span;
        std::vector<int32_t> divisions;  // clubs per division
        std::vector<const char*> names;
    };
    const Case cases[] = {
        {"tall, two divisions", 10.0, {2, 2}, {"Northern Division", "Southern Division"}},
        {"wide, two divisions", 5.0, {2, 2}, {"Eastern Division", "Western Division"}},
        {"tall, three divisions", 10.0, {2, 1, 1}, {"Northern Division", "Central Division", "Southern Division"}},
        {"wide, three divisions", 5.0, {1, 2, 1}, {"Eastern Division", "Central Division", "Western Division"}},
        {"four divisions keep their names", 10.0, {1, 1, 1, 1},
         {"Division 1", "Division 2", "Division 3", "Division 4"}},
    };
    int32_t league_id = 30;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // Replaces the fixture's league, so division_name and division_ids read the divisions of
        // this case.
        league = add_league(league_id++);
        league->nation_id = nation->id;
        std::vector<TEAM*> clubs = add_clubs(league, {c.divisions});
        // Club i lies at latitude 30 + span * i / 3 and longitude -60 - 5 i:
        // the last club is the northernmost and the westernmost.
        std::vector<int32_t> north_to_south, east_to_west;
        for (size_t i = 0; i < clubs.size(); ++i) {
            CITY* city = add_city(nation, "C" + std::to_string(league_id) + "_" + std::to_string(i), 100,
                                  30.0 + c.latitude_span * double(i) / 3.0, -60.0 - 5.0 * double(i));
            keep_city(clubs[i], city);
            // Inserting at the front reverses the clubs, so the last one, at 40 degrees in the
            // tall cases, comes first. Longitude falls from -60 to -75 along the list, so the
            // plain order is already east to west.
            north_to_south.insert(north_to_south.begin(), clubs[i]->team_id);
            east_to_west.push_back(clubs[i]->team_id);
        }
        // Each club here keeps its city, so placement draws nothing and only the sorting is
        // tested.
        script({});
        database->assign_team_cities(league->league_id, 0);
        EXPECT_TRUE(script_used_up());
        const std::vector<int32_t>& order = c.latitude_span > 7.5 ? north_to_south : east_to_west;
        std::vector<int32_t> filled;
        for (int32_t d = 0; d < int32_t(c.divisions.size()); ++d) {
            EXPECT_STREQ(division_name(0, d), c.names[size_t(d)]);
            for (int32_t id : division_ids(0, d))
                filled.push_back(id);
        }
        // Divisions are filled one after another, each to its own size: in the tall {2, 1, 1} case
        // clubs 3 and 2 go north, 1 to the centre and 0 south. Four divisions are sorted the same
        // way, although they keep their names.
        EXPECT_EQ(filled, order);
        EXPECT_DOUBLE_EQ(clubs[3]->latitude, 30.0 + c.latitude_span);
        EXPECT_DOUBLE_EQ(clubs[3]->longitude, -75.0);
    }
}

TEST_F(TeamCities, EachSubLeagueKeepsItsClubsAndTiesPutTheLargerIdFirst)
{
    std::vector<TEAM*> clubs = add_clubs(league, {{1, 1}, {1, 1}});
    // One longitude, latitudes 10 degrees apart with a tie: the league is
    // tall and sorts by latitude.
    const double latitudes[] = {40.0, 40.0, 30.0, 35.0};
    for (size_t i = 0; i < clubs.size(); ++i)
        keep_city(clubs[i], add_city(nation, "T" + std::to_string(i), 100, latitudes[i], -80.0));
    database->assign_team_cities(league->league_id, 0);
    // Clubs 0 and 1 tie at 40 degrees, so clubs[1], with the larger id, takes the northern
    // division. Sub-league 1 is sorted on its own, 35 before 30, although both its clubs lie south
    // of those in sub-league 0.
    EXPECT_EQ(division_ids(0, 0), std::vector<int32_t>{clubs[1]->team_id});
    EXPECT_EQ(division_ids(0, 1), std::vector<int32_t>{clubs[0]->team_id});
    EXPECT_EQ(division_ids(1, 0), std::vector<int32_t>{clubs[3]->team_id});
    EXPECT_EQ(division_ids(1, 1), std::vector<int32_t>{clubs[2]->team_id});
    EXPECT_STREQ(division_name(1, 0), "Northern Division");
    EXPECT_STREQ(division_name(1, 1), "Southern Division");
}

TEST_F(TeamCities, TheDatabaseBeingCreatedPlacesAndNamesItsOwnClubs)
{
    write_nick_names("Comets\nMeteors\n");
    add_cities(nation, 4);
    std::vector<TEAM*> clubs = add_clubs(league, {{1, 1}});
    DATABASE* earlier = creation_database;
    // With the current database null, both calls below have to find the league's clubs through the
    // creation database.
    creation_database = database;
    current_database = nullptr;  // the game being played knows none of these clubs
    database->assign_team_cities(league->league_id, 0);
    database->assign_team_nick_names(league->league_id);
    // Both globals are restored before the first expectation, so the checks and later tests run
    // with the usual databases.
    current_database = database;
    creation_database = earlier;
    std::set<std::string> nicknames;
    for (TEAM* club : clubs) {
        EXPECT_NE(club->city_id, 0);
        // Searching backwards from position 0 can match only at the start, so this tests for the
        // prefix City.
        EXPECT_EQ(std::string(club->name.c_str()).rfind("City", 0), 0u) << club->name.c_str();
        nicknames.insert(club->nickname.c_str());
    }
    // Two names for two clubs: the set holds both only if neither was given out twice.
    EXPECT_EQ(nicknames, (std::set<std::string>{"Comets", "Meteors"}));
    EXPECT_STREQ(division_name(0, 0), "Northern Division");
}

TEST_F(TeamCities, SlotsBeyondTheClubsAreEmptiedAndNoClubIsDropped)
{
    std::vector<TEAM*> clubs = add_clubs(league, {{2, 1}});
    for (size_t i = 0; i < clubs.size(); ++i)
        keep_city(clubs[i], add_city(nation, "S" + std::to_string(i), 100, 30.0 + double(i), -60.0));
    // A slot naming no club: the sub-league has more slots than clubs.
    league->get_division(0, 1)->add_team_id(999);
    database->assign_team_cities(league->league_id, 0);
    // Four slots stand against three clubs at 30, 31 and 32 degrees. From north to south that is
    // clubs 2, 1, 0; the fourth slot has no club left and becomes 0, while its division still
    // counts two slots.
    EXPECT_EQ(division_ids(0, 0), (std::vector<int32_t>{clubs[2]->team_id, clubs[1]->team_id}));
    EXPECT_EQ(division_ids(0, 1), (std::vector<int32_t>{clubs[0]->team_id, 0}));

    // A club listed in sub-league 1 that counts itself in sub-league 0 would
    // be listed twice and leave a hole: both sub-leagues keep their clubs.
    LEAGUE* mixed = add_league(2);
    mixed->nation_id = nation->id;
    std::vector<TEAM*> others = add_clubs(mixed, {{1, 1}, {1, 1}});
    for (size_t i = 0; i < others.size(); ++i)
        keep_city(others[i], add_city(nation, "M" + std::to_string(i), 100, 30.0 + double(i), -60.0));
    // By their own sub_league_id, sub-league 0 now has three clubs for two slots and sub-league 1
    // has one club for two.
    others[2]->sub_league_id = 0;
    std::vector<std::vector<int32_t>> before;
    for (int32_t s = 0; s < 2; ++s)
        for (int32_t d = 0; d < 2; ++d)
            before.push_back({mixed->get_division(s, d)->get_team_id(0)});
    database->assign_team_cities(mixed->league_id, 0);
    std::vector<std::vector<int32_t>> after;
    for (int32_t s = 0; s < 2; ++s)
        for (int32_t d = 0; d < 2; ++d)
            after.push_back({mixed->get_division(s, d)->get_team_id(0)});
    EXPECT_EQ(after, before);
    // The names stay along with the slots, although the latitudes alone would give northern and
    // southern divisions.
    EXPECT_STREQ(mixed->get_division(1, 0)->name.c_str(), "Division 1");
}

TEST_F(TeamCities, CarriedOverClubKeepsNameCityAndNicknameAndLosesItsMark)
{
    write_nick_names("Comets\n");
    CITY* old_home = add_city(nation, "Old Town", 100);
    add_cities(nation, 3);
    std::vector<TEAM*> clubs = add_clubs(league, {{2}});
    TEAM* carried = clubs[0];
    carried->name.set("Old Town");
    carried->nickname.set("Owls");
    keep_city(carried, old_home);
    // The file holds one nickname, and it has to go to this club, not to the carried one.
    clubs[1]->nickname.set("");

    database->assign_team_cities(league->league_id, 0);
    database->assign_team_nick_names(league->league_id);
    EXPECT_STREQ(carried->name.c_str(), "Old Town");
    EXPECT_EQ(carried->city_id, old_home->id);
    EXPECT_STREQ(carried->nickname.c_str(), "Owls");
    // The mark serves for one placement. Left at 100 and 0, it would still pin the club to its
    // city in a later draw.
    EXPECT_EQ(carried->city_placement[0], 0);
    EXPECT_EQ(carried->city_placement[1], 0);
    EXPECT_NE(clubs[1]->city_id, 0);
    EXPECT_STRNE(clubs[1]->name.c_str(), "Springfield");
    EXPECT_STREQ(clubs[1]->nickname.c_str(), "Comets");
}

// A running league's clubs drawn anew: each lands in a city of the
// league's nation, a club from abroad too, no two in one city, named and
// placed after it; the divisions keep their clubs and names, so the
// schedule and standings stand. One club given moves alone.
TEST_F(TeamCities, RandomizedCitiesLieInTheLeaguesNationAndKeepTheDivisions)
{
    NATION* abroad = add_nation(6);
    CITY* foreign_home = add_city(abroad, "Abroad", 5000000);
    add_cities(nation, 8);
    std::vector<TEAM*> clubs = add_clubs(league, {{2, 2}});
    clubs[3]->city_id = foreign_home->id;
    // Club 3 starts in nation 6, so the nation check below fails if the draw goes by the club's
    // own nation and not by the league's.
    clubs[3]->nation_id = abroad->id;
    const std::vector<int32_t> first = division_ids(0, 0), second = division_ids(0, 1);

    ASSERT_EQ(randomize_team_cities(database, league->league_id, 0), CITY_DRAW_RESULT::PLACED);
    std::set<int32_t> homes;
    for (const TEAM* club : clubs) {
        SCOPED_TRACE(club->team_id);
        EXPECT_EQ(club->nation_id, nation->id);
        // The city id has to resolve within the league's nation, and the ASSERT protects the reads
        // of city after it.
        const CITY* city = database->world->get_city(nation->id, club->city_id);
        ASSERT_NE(city, nullptr);
        EXPECT_STREQ(club->name.c_str(), city->name.c_str());
        EXPECT_DOUBLE_EQ(club->latitude, city->latitude);
        EXPECT_DOUBLE_EQ(club->longitude, city->longitude);
        homes.insert(club->city_id);
    }
    // A set drops duplicates, so four entries mean four different homes.
    EXPECT_EQ(homes.size(), clubs.size());
    // Unlike assign_team_cities, this call does not sort clubs by position, so slots and names
    // must match what was there before.
    EXPECT_EQ(division_ids(0, 0), first);
    EXPECT_EQ(division_ids(0, 1), second);
    EXPECT_STREQ(division_name(0, 0), "Division 1");

    std::vector<int32_t> others;
    for (size_t i = 1; i < clubs.size(); ++i)
        others.push_back(clubs[i]->city_id);
    const int32_t moved_from = clubs[0]->city_id;
    ASSERT_EQ(randomize_team_cities(database, league->league_id, clubs[0]->team_id), CITY_DRAW_RESULT::PLACED);
    EXPECT_NE(clubs[0]->city_id, moved_from) << "a new home, not the one it had";
    for (size_t i = 1; i < clubs.size(); ++i)
        EXPECT_EQ(clubs[i]->city_id, others[i - 1]);
}

// Without a city to draw, or for a league or club that is not there, the
// draw is refused and every club keeps its name, city and nation.
TEST_F(TeamCities, RandomizingCitiesIsRefusedWithNothingChanged)
{
    NATION* empty = add_nation(7);
    add_cities(nation, 4);
    std::vector<TEAM*> clubs = add_clubs(league, {{2}});
    TEAM* elsewhere = add_team(2);
    LEAGUE* gone = add_league(3);
    gone->nation_id = nation->id;
    // Its nation has cities, so only the deleted flag can lead to the refusal.
    gone->deleted = 1;
    struct CASE {
        const char* why;
        // Written to the fixture's league before the call, whichever league_id is asked for. In
        // the last three cases it is a nation with cities, so a lack of cities cannot be what
        // refuses them.
        int32_t nation_id;
        int32_t league_id;
        int32_t team_id;
        CITY_DRAW_RESULT result;
    };
    const CASE cases[] = {
        {"the league has no nation", 0, 1, 0, CITY_DRAW_RESULT::NO_CITIES},
        {"its nation has no city", empty->id, 1, 0, CITY_DRAW_RESULT::NO_CITIES},
        {"one club of a nation without cities", empty->id, 1, clubs[1]->team_id, CITY_DRAW_RESULT::NO_CITIES},
        {"a club of another league", nation->id, 1, elsewhere->team_id, CITY_DRAW_RESULT::NO_TEAM},
        {"no such league", nation->id, 99, 0, CITY_DRAW_RESULT::NO_LEAGUE},
        {"a deleted league", nation->id, gone->league_id, 0, CITY_DRAW_RESULT::NO_LEAGUE},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.why);
        league->nation_id = c.nation_id;
        script({});
        EXPECT_EQ(randomize_team_cities(database, c.league_id, c.team_id), c.result);
        EXPECT_TRUE(script_used_up()) << "nothing drawn";
        for (const TEAM* club : clubs) {
            EXPECT_STREQ(club->name.c_str(), "Springfield");
            EXPECT_EQ(club->city_id, 0);
            // Even the nation stays 0, whereas assign_team_cities without a city has by then
            // written it to the first club.
            EXPECT_EQ(club->nation_id, 0);
        }
    }
}
