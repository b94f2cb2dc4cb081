// Who counts as a foreigner: against the league's nation, the nations of its
// region, or, under the team-nation rule, each team's own nation.

#include <gtest/gtest.h>

#include "model/staff/foreign_person.h"
#include "model/team/team_test_world.h"
#include "model/world/geography.h"

namespace {

// GoogleTest makes a new fixture object and runs SetUp for each test, so the three club pointers
// are filled before a test body reads them.
class ForeignPerson : public TeamTestWorld {
protected:
    void SetUp() override
    {
        // The base set-up runs first because the lines below use the database and the league,
        // which this class does not set itself.
        TeamTestWorld::SetUp();
        for (int32_t id = 1; id <= 3; ++id) {
            auto* nation = new NATION;
            nation->id = id;
            database->world->add_nation(nation);
        }
        auto* region = new REGION;
        region->nations.add(database->world->get_nation(1));
        region->nations.add(database->world->get_nation(2));
        database->world->add_region(region);

        // League 1: its own nation 1. League 2: the region of nations 1 and
        // 2, though its own nation is 3. League 3: each team's nation.
        league->nation_id = 1;
        league->foreign_limit_by_team_nation = 0;
        LEAGUE* regional = add_league(2);
        regional->nation_id = 3;
        // The id is read after the region was added. is_foreign_player needs it above 0, otherwise
        // league 2 would fall back to its own nation 3.
        regional->region_id = region->id;
        regional->foreign_limit_by_team_nation = 0;
        LEAGUE* by_team = add_league(3);
        by_team->nation_id = 1;
        by_team->foreign_limit_by_team_nation = 1;

        home_club = add_team(3);
        home_club->nation_id = 1;
        away_club = add_team(3);
        away_club->nation_id = 2;
        // This club's own nation lies outside its league's region, so its countrymen are foreign
        // there.
        regional_club = add_team(2);
        regional_club->nation_id = 3;
    }

    TEAM* home_club = nullptr;
    TEAM* away_club = nullptr;
    TEAM* regional_club = nullptr;
};

TEST_F(ForeignPerson, EachLeagueJudgesByItsOwnRule)
{
    // One row is one call; the reason is printed when a row fails, since the shared EXPECT line
    // would not tell which one it was.
    struct CASE {
        int32_t team_id;
        int32_t league_id;
        int32_t nation_id;
        bool foreign;
        const char* why;
    };
    // Team ids as SetUp adds them: 1 the home club, 2 the away club, 3 the
    // regional club.
    const CASE cases[] = {
        {1, 1, 0, false, "a person without a nation never counts"},
        {1, 3, 0, false, "not even under the team-nation rule"},
        {3, 2, 0, false, "nor in a regional league"},
        {1, 1, 1, false, "the league's own nation"},
        {1, 1, 2, true, "another nation"},
        {3, 2, 1, false, "a nation of the league's region"},
        {3, 2, 2, false, "any nation of the region, whatever the team's own"},
        {3, 2, 3, true, "the league's nation outside its region does not count as home"},
        {1, 3, 2, true, "team-nation rule: not the home club's nation"},
        {2, 3, 2, false, "team-nation rule: the away club's own nation"},
        {0, 3, 2, false, "team-nation rule without a team"},
        {99, 3, 2, false, "team-nation rule with an id naming no team"},
        {1, 42, 2, false, "a league id naming no league"},
    };
    // EXPECT_EQ does not stop the loop, so one run shows every row that fails.
    for (const CASE& c : cases) {
        PLAYER* person = add_player();
        person->nation_id = c.nation_id;
        EXPECT_EQ(is_foreign_player(c.team_id, c.league_id, person), c.foreign) << c.why;
    }
    EXPECT_FALSE(is_foreign_player(1, 1, nullptr));
}

// Both calls use league 3 and a player of nation 2: against the home club's nation 1 he is
// foreign, against the away club's nation 2 he is not.
TEST_F(ForeignPerson, TheTeamNationRuleLetsTwoClubsJudgeOnePlayerApart)
{
    PLAYER* player = add_player();
    player->nation_id = 2;
    EXPECT_TRUE(is_foreign_player(home_club->team_id, 3, player));
    EXPECT_FALSE(is_foreign_player(away_club->team_id, 3, player));
}

TEST_F(ForeignPerson, ANationListHoldsOnlyRealIds)
{
    PTRARRAY nations;
    // On an empty list the loop makes no turn, while the null list below is caught by the guard
    // before it.
    EXPECT_FALSE(list_has_nation(&nations, 1));
    EXPECT_FALSE(list_has_nation(nullptr, 1));
    nations.add(database->world->get_nation(2));
    EXPECT_TRUE(list_has_nation(&nations, 2));
    EXPECT_FALSE(list_has_nation(&nations, 1));
    EXPECT_FALSE(list_has_nation(&nations, 0));
}

}  // namespace
