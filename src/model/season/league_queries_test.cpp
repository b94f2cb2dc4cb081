#include "model/league/league.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/contracts/player_involvement_list.h"
#include "model/database/database.h"
#include "model/player/player.h"
#include "model/staff/coach.h"
#include "model/team/team.h"
#include "model/world/world.h"

namespace {

// Two sub-leagues: "American" (abbreviation "AL") with divisions "East"
// (teams 1, 2) and "" (team 3), and a sub-league without a name text with
// division "West" (teams 4 and 99, the last naming no team).
class LeagueQueries : public ::testing::Test {
protected:
    void SetUp() override
    {
        saved_database = current_database;
        saved_creation = creation_database;
        current_database = &database;
        database.world = new WORLD(&database);
        league.league_id = 1;
        auto* american = new SUB_LEAGUE;
        american->name.set("American");
        american->abbr.set("AL");
        american->divisions.add(division("East", {1, 2}));
        american->divisions.add(division("", {3}));
        league.sub_leagues.add(american);
        auto* unnamed = new SUB_LEAGUE;
        unnamed->abbr.set("XX");
        unnamed->divisions.add(division("West", {4, 99}));
        league.sub_leagues.add(unnamed);
        for (int32_t id = 1; id <= 5; ++id) {
            auto* team = new TEAM("City", "CTY", "Nicks");
            team->team_id = id;
            team->sub_league_id = id == 4 ? 1 : 0;
            database.teams.add(team);
        }
    }

    void TearDown() override
    {
        current_database = saved_database;
        creation_database = saved_creation;
    }

    static DIVISION* division(const char* name, const std::vector<int32_t>& ids)
    {
        auto* division = new DIVISION;
        division->name.set(name);
        for (int32_t id : ids)
            division->add_team_id(id);
        return division;
    }

    static std::vector<int32_t> ids_of(const PTRARRAY& list)
    {
        std::vector<int32_t> ids;
        for (int32_t i = 0; i < list.count; ++i)
            ids.push_back(static_cast<TEAM*>(list.get(i))->team_id);
        return ids;
    }

    LEAGUE* add_world_league(WORLD* world, int32_t parent, int16_t feeding, int16_t feeding_into, bool deleted)
    {
        auto* other = new LEAGUE;
        other->league_id = world->leagues.count + 10;
        other->parent_league_id = parent;
        other->feeding_league_id = feeding;
        other->feeding_into_league_id = feeding_into;
        other->deleted = deleted ? 1 : 0;
        world->leagues.add(other);
        return other;
    }

    DATABASE database{"Queries.lg"};
    LEAGUE league;
    DATABASE* saved_database = nullptr;
    DATABASE* saved_creation = nullptr;
};

TEST_F(LeagueQueries, TeamListsSkipWhatDoesNotResolveWhileTheCountDoesNot)
{
    // Team 2's slot is emptied: a deleted team the purge has not renumbered.
    delete static_cast<TEAM*>(database.teams.get(1));
    database.teams.data[1] = nullptr;

    PTRARRAY list;
    league.get_teams(&list, true);
    EXPECT_EQ(ids_of(list), (std::vector<int32_t>{1, 3, 4}));
    EXPECT_EQ(league.count_teams(-1), 5);
    EXPECT_EQ(league.count_teams(0), 3);
    EXPECT_EQ(league.count_teams(1), 2);
    EXPECT_EQ(league.count_teams(2), 0);

    // Without clearing the teams are appended again.
    league.get_teams(&list, false);
    EXPECT_EQ(ids_of(list), (std::vector<int32_t>{1, 3, 4, 1, 3, 4}));

    // The other lists always start empty.
    league.get_teams_of_sub_league(&list, -1);
    EXPECT_EQ(ids_of(list), (std::vector<int32_t>{1, 3, 4}));
    league.get_teams_of_sub_league(&list, 1);
    EXPECT_EQ(ids_of(list), (std::vector<int32_t>{4}));
    league.get_teams_of_sub_league(&list, 5);
    EXPECT_EQ(list.count, 0);
    league.get_teams_of_division(0, &list, 0);
    EXPECT_EQ(ids_of(list), (std::vector<int32_t>{1}));
    league.get_teams_of_division(0, &list, 1);
    EXPECT_EQ(ids_of(list), (std::vector<int32_t>{3}));
    league.get_teams_of_division(0, &list, 2);
    EXPECT_EQ(list.count, 0);
    league.get_teams_of_division(-1, &list, 0);
    EXPECT_EQ(list.count, 0);
}

TEST_F(LeagueQueries, DivisionsAndTheirLabels)
{
    // No division and the first division read alike.
    EXPECT_EQ(league.get_division_of_team(0, 1), 0);
    EXPECT_EQ(league.get_division_of_team(0, 5), 0);
    EXPECT_EQ(league.get_division_of_team(0, 3), 1);
    EXPECT_EQ(league.get_division_of_team(7, 3), 0);

    EXPECT_STREQ(league.get_division_name(0, 0).c_str(), "East");
    EXPECT_STREQ(league.get_division_name(0, 1).c_str(), "American");
    EXPECT_STREQ(league.get_division_name(1, 0).c_str(), "West");
    EXPECT_STREQ(league.get_division_name(0, 2).c_str(), "");
    EXPECT_STREQ(league.get_division_name(-1, 0).c_str(), "");

    struct CASE {
        int32_t team_id;
        const char* label;
    };
    const CASE cases[] = {
        {1, "AL East"},  // named division in a named sub-league
        {3, "American"},  // empty division name: the sub-league's name
        {4, "West"},  // the sub-league has no name text
        {99, ""},  // no such team
    };
    for (const CASE& c : cases)
        EXPECT_STREQ(league.get_team_division_label(c.team_id).c_str(), c.label) << c.team_id;

    // A team whose sub-league index is negative has no label; the ring holds
    // three results at once.
    static_cast<TEAM*>(database.teams.get(0))->sub_league_id = -1;
    const KELM_STRING& first = league.get_team_division_label(1);
    const KELM_STRING& second = league.get_team_division_label(3);
    const KELM_STRING& third = league.get_team_division_label(4);
    EXPECT_STREQ(first.c_str(), "");
    EXPECT_STREQ(second.c_str(), "American");
    EXPECT_STREQ(third.c_str(), "West");
}

// The team screen's title names the sub-league in full; the same teams as
// the labels above.
TEST_F(LeagueQueries, DivisionTitlesOfTheTeamScreen)
{
    struct CASE {
        int32_t team_id;
        const char* title;
    };
    const CASE cases[] = {
        {1, "American East"},  // the full sub-league name, not its abbreviation
        {3, "American"},       // an empty division name: the sub-league alone
        {4, "West"},           // a sub-league without a name: no blank in front
        {99, ""},              // no such team
    };
    for (const CASE& c : cases)
        EXPECT_STREQ(league.get_division_title(c.team_id).c_str(), c.title) << c.team_id;
    static_cast<TEAM*>(database.teams.get(0))->sub_league_id = 5;
    EXPECT_STREQ(league.get_division_title(1).c_str(), "");  // its sub-league is gone
}

TEST_F(LeagueQueries, MinorLeaguesAndFeederLinks)
{
    WORLD* world = database.world;
    EXPECT_FALSE(league.has_minor_leagues());
    add_world_league(world, 1, 0, 0, true);  // deleted
    add_world_league(world, 1, 5, 0, false);  // a feeder
    EXPECT_FALSE(league.has_minor_leagues());
    // Deleted leagues count for the feeder links.
    EXPECT_FALSE(league.has_feeder_links(&database));
    add_world_league(world, 0, 1, 0, true);
    EXPECT_TRUE(league.has_feeder_links(&database));
    world->leagues.remove_at(world->leagues.count - 1);
    add_world_league(world, 0, 0, 1, false);
    EXPECT_TRUE(league.has_feeder_links(&database));
    EXPECT_FALSE(league.has_feeder_links(nullptr));

    add_world_league(world, 1, 0, 0, false);
    EXPECT_TRUE(league.has_minor_leagues());

    // The creation database's world is asked apart from the current one.
    creation_database = nullptr;
    EXPECT_FALSE(league.has_minor_leagues_in_creation_database());
    DATABASE creation("Creation.lg");
    creation.world = new WORLD(&creation);
    creation_database = &creation;
    EXPECT_FALSE(league.has_minor_leagues_in_creation_database());
    add_world_league(creation.world, 1, 0, 0, false);
    EXPECT_TRUE(league.has_minor_leagues_in_creation_database());
    creation_database = nullptr;
}

TEST_F(LeagueQueries, PlayersByInitialIgnoreCaseAndAccents)
{
    const char* names[] = {"Evans", "\xE9lan", "\xC9ric", "Adams", "evers", "Fox"};
    for (const char* name : names) {
        auto* player = new PLAYER;
        player->set_last_name(&database, name);
        database.add_player(player);
    }
    database.add_player(new PLAYER);  // no last name

    auto last_names = [](const PTRARRAY& list) {
        std::vector<std::string> result;
        for (int32_t i = 0; i < list.count; ++i)
            result.push_back(static_cast<PLAYER*>(list.get(i))->get_last_name().c_str());
        return result;
    };
    PTRARRAY list;
    league.get_players_by_initial("e", &list);
    EXPECT_EQ(last_names(list), (std::vector<std::string>{"Evans", "\xE9lan", "\xC9ric", "evers"}));
    league.get_players_by_initial("\xC9", &list);
    EXPECT_EQ(list.count, 4);
    league.get_players_by_initial("F", &list);
    EXPECT_EQ(last_names(list), (std::vector<std::string>{"Fox"}));
    league.get_players_by_initial("", &list);
    EXPECT_EQ(list.count, 7);
    league.get_players_by_initial(nullptr, &list);
    EXPECT_EQ(list.count, 7);
}

// With the league's history list the candidates are the players who ever
// played in the league, each once and in the list's order.
TEST_F(LeagueQueries, PlayersByInitialComeFromTheHistoryListWhenThereIsOne)
{
    for (const char* name : {"Evans", "\xC9ric", "Adams", "evers", "Fox"}) {
        auto* player = new PLAYER;
        player->set_last_name(&database, name);
        database.add_player(player);
    }
    league.player_involvement_cache = new PLAYER_INVOLVEMENT_LIST;
    // Sorted by player, then year: Eric, evers in two seasons, Fox.
    for (auto [id, year] : {std::pair{2, 2010}, {4, 2010}, {4, 2011}, {5, 2012}})
        league.player_involvement_cache->add_unique(id, int16_t(year));
    league.player_involvement_cache->cursor_index = 3;  // a walk left halfway

    auto ids = [](const PTRARRAY& list) {
        std::vector<int32_t> result;
        for (int32_t i = 0; i < list.count; ++i)
            result.push_back(static_cast<PLAYER*>(list.get(i))->id);
        return result;
    };
    PTRARRAY list;
    league.get_players_by_initial("e", &list);
    EXPECT_EQ(ids(list), (std::vector<int32_t>{2, 4}));
    league.get_players_by_initial("", &list);
    EXPECT_EQ(ids(list), (std::vector<int32_t>{2, 4, 5}));
}

TEST_F(LeagueQueries, FreeAgentCoachesAreNeitherRetiredNorDeleted)
{
    struct CASE {
        uint8_t free_agent, retired, deleted;
        bool listed;
    };
    const CASE cases[] = {
        {1, 0, 0, true}, {1, 1, 0, false}, {1, 0, 1, false}, {0, 0, 0, false}, {1, 0, 0, true},
    };
    std::vector<COACH*> expected;
    for (const CASE& c : cases) {
        auto* coach = new COACH;
        coach->free_agent = c.free_agent;
        coach->retired = c.retired;
        database.set_coach(coach);
        coach->deleted = c.deleted;
        if (c.listed)
            expected.push_back(coach);
    }
    PTRARRAY list;
    list.add(&database);  // emptied first
    get_free_agent_coaches(&list);
    ASSERT_EQ(list.count, static_cast<int32_t>(expected.size()));
    for (int32_t i = 0; i < list.count; ++i)
        EXPECT_EQ(list.get(i), expected[static_cast<size_t>(i)]);
}

}  // namespace
