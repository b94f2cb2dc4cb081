// A club's city follows its name and nation, a club changes organisation
// and a sub-league's all-star club takes its name, over a small world of
// two nations that both have a Springfield.

#include "model/league/league_names.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/staff/coach.h"
#include "model/team/team.h"
#include "model/world/geography.h"
#include "model/world/world.h"

namespace {

class LeagueNames : public ::testing::Test {
protected:
    void SetUp() override
    {
        current_database = database;
        database->world = new WORLD(database);
        home = add_nation(1, "Home");
        abroad = add_nation(2, "Abroad");
        home_springfield = add_city(home, "Springfield");
        add_city(home, "Shelbyville");
        abroad_springfield = add_city(abroad, "Springfield");
        capital = add_city(abroad, "Capital City");
    }
    void TearDown() override
    {
        current_database = nullptr;
        delete database;
    }

    NATION* add_nation(int32_t id, const char* name)
    {
        auto* nation = new NATION;
        nation->id = id;
        nation->name.set(name);
        nation->short_name.set(name);
        database->world->add_nation(nation);
        auto* state = new STATE;
        state->name.set(name);
        database->world->add_state(state, nation);
        states[id] = state;
        return nation;
    }
    int32_t add_city(NATION* nation, const char* name)
    {
        auto* city = new CITY;
        city->name.set(name);
        database->world->add_city(nation, city, states[nation->id]);
        return city->id;
    }
    TEAM* add_team(const char* name, int32_t nation_id)
    {
        auto* team = new TEAM(name, name, "Nicks");
        database->add_team(team);
        team->nation_id = nation_id;
        return team;
    }
    static bool holds_affiliate(const TEAM* parent, int32_t id)
    {
        return std::find(std::begin(parent->affiliates), std::end(parent->affiliates), id) !=
               std::end(parent->affiliates);
    }

    DATABASE* database = new DATABASE("Names.lg");
    NATION* home = nullptr;
    NATION* abroad = nullptr;
    STATE* states[3] = {};
    int32_t home_springfield = 0;
    int32_t abroad_springfield = 0;
    int32_t capital = 0;
};

// The city is the one of that name in the club's own nation, case aside; a
// name no city of the nation has (or none) leaves the club without a city.
TEST_F(LeagueNames, ARenamedClubTakesTheCityOfThatNameInItsOwnNation)
{
    struct CASE {
        const char* name;
        int32_t nation_id;
        int32_t city_id;
    };
    const CASE cases[] = {
        {"springfield", 1, home_springfield},   {"SPRINGFIELD", 2, abroad_springfield},
        {"Shelbyville", 2, 0},                  {"Capital City", 2, capital},
        {"Nowhere", 1, 0},                      {"", 1, 0},
    };
    for (const CASE& c : cases) {
        TEAM* team = add_team("Old Town", c.nation_id);
        team->city_id = 999;
        ASSERT_TRUE(rename_team(database, team, c.name)) << c.name;
        EXPECT_STREQ(team->name.c_str(), c.name);
        EXPECT_EQ(team->city_id, c.city_id) << c.name << " in nation " << c.nation_id;
    }
    EXPECT_FALSE(rename_team(database, nullptr, "Springfield"));
    EXPECT_FALSE(rename_team(nullptr, add_team("Kept", 1), "Springfield"));
}

// A club that changes nation keeps its name and finds its city again
// there; a nation the world lacks changes nothing.
TEST_F(LeagueNames, ANewNationKeepsTheNameAndLooksTheCityUpThere)
{
    TEAM* team = add_team("Springfield", 1);
    ASSERT_TRUE(rename_team(database, team, "Springfield"));
    ASSERT_EQ(team->city_id, home_springfield);

    ASSERT_TRUE(set_team_nation(database, team, 2));
    EXPECT_STREQ(team->name.c_str(), "Springfield");
    EXPECT_EQ(team->nation_id, 2);
    EXPECT_EQ(team->city_id, abroad_springfield);

    EXPECT_FALSE(set_team_nation(database, team, 77));
    EXPECT_EQ(team->nation_id, 2);
    EXPECT_EQ(team->city_id, abroad_springfield);
}

// The team editor's renames keep the club's city where it is: the editor
// picks the city on its own row. An unknown nation is taken there.
TEST_F(LeagueNames, WithoutMovingTheCityOnlyTheFieldChanges)
{
    TEAM* team = add_team("Springfield", 1);
    team->city_id = capital;
    ASSERT_TRUE(rename_team(database, team, "Shelbyville", false));
    EXPECT_STREQ(team->name.c_str(), "Shelbyville");
    EXPECT_EQ(team->city_id, capital);

    ASSERT_TRUE(set_team_nation(database, team, 2, false));
    EXPECT_EQ(team->nation_id, 2);
    EXPECT_EQ(team->city_id, capital);
    ASSERT_TRUE(set_team_nation(database, team, TEAM_NATION_UNKNOWN, false));
    EXPECT_EQ(team->nation_id, TEAM_NATION_UNKNOWN);
    EXPECT_EQ(team->city_id, capital);

    // The league settings' nation list has no unknown nation: refused there.
    EXPECT_FALSE(set_team_nation(database, team, TEAM_NATION_UNKNOWN, true));
    EXPECT_FALSE(set_team_nation(database, team, 77, false));
    EXPECT_EQ(team->nation_id, TEAM_NATION_UNKNOWN);
}

// Choosing a parent moves the club out of its former parent's slots; "None"
// and a club that is gone leave it without a parent; a club is never its own
// affiliate.
TEST_F(LeagueNames, AnAffiliationChangeMovesTheLinksFromTheOldParentToTheNew)
{
    TEAM* first = add_team("First", 1);
    TEAM* second = add_team("Second", 1);
    TEAM* farm = add_team("Farm", 1);
    ASSERT_TRUE(set_team_affiliation(database, farm, first->team_id, false));
    EXPECT_EQ(farm->parent_team_id, first->team_id);
    EXPECT_TRUE(holds_affiliate(first, farm->team_id));

    struct CASE {
        const char* what;
        int32_t parent_id;
        int32_t expected_parent;
    };
    const CASE cases[] = {
        {"the other club", second->team_id, second->team_id},
        {"None", 0, 0},
        {"back to the first", first->team_id, first->team_id},
        {"a club that is gone", 4242, 0},
        {"itself", farm->team_id, 0},
    };
    for (const CASE& c : cases) {
        ASSERT_TRUE(set_team_affiliation(database, farm, c.parent_id, false)) << c.what;
        EXPECT_EQ(farm->parent_team_id, c.expected_parent) << c.what;
        EXPECT_EQ(holds_affiliate(first, farm->team_id), c.expected_parent == first->team_id) << c.what;
        EXPECT_EQ(holds_affiliate(second, farm->team_id), c.expected_parent == second->team_id) << c.what;
        EXPECT_FALSE(holds_affiliate(farm, farm->team_id)) << c.what;
    }
    // The editor stores the new parent into the club before the change
    // runs: the old parent still loses it.
    ASSERT_TRUE(set_team_affiliation(database, farm, first->team_id, false));
    ASSERT_TRUE(holds_affiliate(first, farm->team_id));
    farm->parent_team_id = second->team_id;
    ASSERT_TRUE(set_team_affiliation(database, farm, second->team_id, false));
    EXPECT_FALSE(holds_affiliate(first, farm->team_id));
    EXPECT_TRUE(holds_affiliate(second, farm->team_id));
    EXPECT_FALSE(set_team_affiliation(database, nullptr, first->team_id, false));
}

// In the running game the organisation's people follow the links: the farm
// club's coach belongs to its new parent, then to the club alone again.
TEST_F(LeagueNames, WithPeopleTheFarmClubsStaffFollowsTheOrganisation)
{
    TEAM* first = add_team("First", 1);
    TEAM* second = add_team("Second", 1);
    TEAM* farm = add_team("Farm", 1);
    auto* coach = new COACH();
    database->coaches.add(coach);
    coach->team_id = farm->team_id;
    coach->organization_id = farm->team_id;

    struct CASE {
        int32_t parent_id;
        int32_t organization_id;
    };
    for (const CASE& c : {CASE{first->team_id, first->team_id}, CASE{second->team_id, second->team_id},
                          CASE{0, farm->team_id}}) {
        ASSERT_TRUE(set_team_affiliation(database, farm, c.parent_id, true));
        EXPECT_EQ(farm->parent_team_id, c.parent_id);
        EXPECT_EQ(coach->organization_id, c.organization_id) << "parent " << c.parent_id;
        EXPECT_EQ(holds_affiliate(first, farm->team_id), c.parent_id == first->team_id);
    }
}

// The all-star club of the renamed sub-league takes its text only when
// asked, and only that sub-league's; a sub-league the league lacks is
// refused.
TEST_F(LeagueNames, ASubLeagueRenameReachesItsAllStarClubWhenAsked)
{
    auto* league = new LEAGUE;
    league->league_id = 100;
    database->world->leagues.add(league);
    for (int32_t i = 0; i < 2; ++i)
        league->sub_leagues.add(new SUB_LEAGUE);
    TEAM* stars0 = add_team("Old Stars 1", 1);
    TEAM* stars1 = add_team("Old Stars 2", 1);
    league->allstar_team_id0 = stars0->team_id;
    league->allstar_team_id1 = stars1->team_id;

    ASSERT_TRUE(rename_sub_league(database, league, 1, "Western", false, false));
    EXPECT_STREQ(static_cast<SUB_LEAGUE*>(league->sub_leagues.get(1))->name.c_str(), "Western");
    EXPECT_STREQ(stars1->name.c_str(), "Old Stars 2");

    ASSERT_TRUE(rename_sub_league(database, league, 1, "Westerners", false, true));
    ASSERT_TRUE(rename_sub_league(database, league, 1, "WL", true, true));
    EXPECT_STREQ(stars1->name.c_str(), "Westerners");
    EXPECT_STREQ(stars1->abbr.c_str(), "WL");
    EXPECT_STREQ(stars0->name.c_str(), "Old Stars 1");

    auto* single = new LEAGUE;
    single->league_id = 101;
    database->world->leagues.add(single);
    single->sub_leagues.add(new SUB_LEAGUE);
    single->allstar_team_id1 = stars1->team_id;
    EXPECT_FALSE(rename_sub_league(database, single, 1, "Gone", false, true));
    EXPECT_FALSE(rename_sub_league(database, league, 0, nullptr, false, true));
    EXPECT_FALSE(rename_sub_league(database, league, -1, "Below", false, true));
    EXPECT_STREQ(stars1->name.c_str(), "Westerners");
}

}  // namespace
