/*
 * Asks TEAM::is_job_available_to_manager about one team and one manager while the tests vary the
 * team's record, level, affiliates and posts. The margin by which the manager falls short decides
 * the answer: none gives the job, a small one gives it for some seeds, a larger one for none.
 * Seeds are therefore walked in runs and the offers counted, so the tests check a share and not
 * single draws.
 */
#include <gtest/gtest.h>

#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/team/team_test_world.h"

namespace {

// League 1 of season 2014; an unproven manager (reputation 0) without a
// team looks at team 1.
class JobOffers : public TeamTestWorld {
protected:
    void SetUp() override
    {
        TeamTestWorld::SetUp();
        league->season_year = 2014;
        team = add_team();
        manager = new HUMAN_MANAGER;
        database->human_managers.add(manager);
        // He is put in the list directly, so his id is set here by hand: his place counted from 1.
        manager->id = database->human_managers.count;
    }

    // How many of count consecutive seeds get the job.
    int32_t offers_over_seeds(int32_t count, bool second_seed)
    {
        int32_t offers = 0;
        for (int32_t seed = 1; seed <= count; ++seed) {
            (second_seed ? manager->random_value_2 : manager->random_value_1) = seed;
            // Asked twice with the same seed, because the answer must hang on the manager's stored
            // values and not on a fresh draw.
            const bool first = team->is_job_available_to_manager(manager);
            EXPECT_EQ(team->is_job_available_to_manager(manager), first) << "the same answer on every call";
            offers += first ? 1 : 0;
        }
        return offers;
    }

    TEAM* team = nullptr;
    HUMAN_MANAGER* manager = nullptr;
};

TEST_F(JobOffers, NearMissesPassForThreeOfEveryTwentyOrFiftySums)
{
    team->standing.pct = 0.400;  // need 0
    EXPECT_TRUE(team->is_job_available_to_manager(manager));
    team->standing.pct = 0.500;  // need 1: one short
    EXPECT_EQ(offers_over_seeds(20, false), 3);
    // Twice the seeds give twice the offers, so the share of three in twenty holds in the second
    // run too.
    EXPECT_EQ(offers_over_seeds(40, false), 6);
    team->standing.pct = 0.530;  // need 2: two short
    EXPECT_EQ(offers_over_seeds(50, false), 3);
    team->standing.pct = 0.600;  // need 3: no near miss
    EXPECT_EQ(offers_over_seeds(50, false), 0);
}

TEST_F(JobOffers, AnOrganisationWithAffiliatesNeedsThreeMore)
{
    TEAM* affiliate = add_team();
    // One affiliate in any slot is enough to make the team an organisation; the others stay empty.
    team->affiliates[5] = affiliate->team_id;
    team->standing.pct = 0.400;
    EXPECT_EQ(offers_over_seeds(50, false), 0) << "need 3 and no near misses for a tree";
}

TEST_F(JobOffers, AnAffiliateWeighsItsLevelAndTheSecondSeed)
{
    TEAM* parent = add_team();
    team->parent_team_id = parent->team_id;
    team->level = 4;  // need 1
    // The first seed is held still while the second runs, so the three offers come from the second
    // alone.
    manager->random_value_1 = 1;
    EXPECT_EQ(offers_over_seeds(20, true), 3);
    team->level = 5;  // need 0
    EXPECT_TRUE(team->is_job_available_to_manager(manager));
}

TEST_F(JobOffers, FormerTeamsTakenPostsAndCommissioners)
{
    EXPECT_TRUE(team->is_job_available_to_manager(manager));
    manager->last_organization_id = team->team_id;
    EXPECT_FALSE(team->is_job_available_to_manager(manager)) << "not back to his former club";
    manager->last_organization_id = 0;

    auto* coach = new COACH;
    database->coaches.add(coach);
    // The coach was added last, so the list's count names him as the holder of the post.
    team->general_manager = database->coaches.count;
    EXPECT_FALSE(team->is_job_available_to_manager(manager)) << "the post is taken";
    database->world->settings.complete_coaching = 0;
    EXPECT_TRUE(team->is_job_available_to_manager(manager));
    database->world->settings.complete_coaching = 1;
    // Coaching is complete again and the post still taken, so only the commissioner mode can open
    // the job.
    manager->set_commissioner_mode(true);
    EXPECT_TRUE(team->is_job_available_to_manager(manager));
    EXPECT_FALSE(team->is_job_available_to_manager(nullptr)) << "no manager at all";
}

}  // namespace
