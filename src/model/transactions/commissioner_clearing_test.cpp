// A commissioner's clearing of the market: the league's free agents and the
// staff without a team taken out of the game, and fictional coaches made
// only for the jobs the menu offers.

#include "model/transactions/commissioner_clearing.h"

#include <gtest/gtest.h>

#include "model/season/daily_passes_test_world.h"
#include "model/staff/coach.h"

namespace {

// Adds coaches to the shared daily-passes world; the tests use its database, league and player
// helpers.
class CommissionerClearing : public DailyPassesWorld {
protected:
    // The coach is registered first and given his team afterwards; team 0 means he has none.
    COACH* add_coach(int32_t team_id)
    {
        auto* coach = new COACH();
        database->set_coach(coach);
        coach->team_id = team_id;
        return coach;
    }
};

}  // namespace

TEST_F(CommissionerClearing, OnlyTheLeaguesFreeAgentsGo)
{
    PLAYER* first = add_free_agent(40);
    PLAYER* second = add_free_agent(70);
    PLAYER* drafted = add_free_agent(97);
    drafted->draft_eligible = 1;  // in the draft pool, not on the market
    // Made without the free-agent helper, so he must stay out of the count: of four players, only
    // the two plain free agents go.
    PLAYER* signed_player = add_player();
    EXPECT_EQ(delete_league_free_agents(*database, *league), 2);
    EXPECT_TRUE(first->deleted);
    EXPECT_TRUE(second->deleted);
    EXPECT_FALSE(drafted->deleted);
    EXPECT_FALSE(signed_player->deleted);
    // The same two players are not counted twice.
    EXPECT_EQ(delete_league_free_agents(*database, *league), 0) << "nothing left to delete";
}

TEST_F(CommissionerClearing, OnlyStaffWithoutATeamGo)
{
    TEAM* team = add_team();
    COACH* hired = add_coach(team->team_id);
    COACH* free_coach = add_coach(0);
    // He has no team either, so only the retired flag set next keeps him from being deleted.
    COACH* retired = add_coach(0);
    retired->retired = 1;
    EXPECT_EQ(delete_available_personnel(*database), 1);
    EXPECT_TRUE(free_coach->deleted);
    EXPECT_FALSE(hired->deleted);
    EXPECT_FALSE(retired->deleted);
}

TEST_F(CommissionerClearing, AFictionalCoachComesOnlyForTheOfferedJobs)
{
    // The cases sit on both sides of each limit: 0 and 1 at the bottom, 8 and 9 at the top, 6 as
    // the gap inside the range, and -1 for a negative job.
    struct CASE {
        int32_t job;
        bool made;
    } cases[] = {{0, false}, {1, true}, {5, true}, {6, false}, {8, true}, {9, false}, {-1, false}};
    for (const CASE& c : cases) {
        // Read anew for each case, because coaches made for earlier cases stay in the database.
        const int32_t before = database->coaches.count;
        COACH* coach = add_fictional_coach(*database, c.job, league->league_id);
        EXPECT_EQ(coach != nullptr, c.made) << "job " << c.job;
        // A refused job must leave the count as it was, not merely return null.
        EXPECT_EQ(database->coaches.count, before + (c.made ? 1 : 0)) << "job " << c.job;
        if (coach) {
            // Finding him by his id shows that he was stored under it.
            EXPECT_EQ(database->get_coach(coach->id), coach) << "job " << c.job;
            EXPECT_EQ(coach->team_id, 0) << "job " << c.job;
        }
    }
}
