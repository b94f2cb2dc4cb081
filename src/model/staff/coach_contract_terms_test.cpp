/*
 * Checks the contract dialog's functions: the salary proposal as plain arithmetic, and the offered
 * jobs, the coach's comment, the offer and the signing against a small world. CoachContracts
 * builds on ScoutingWorld and adds one free pitching coach in a league with financials. The tests
 * steer an outcome by writing straight to the team's post fields, the coach's last team and the
 * marks on his offer, then read the same state back. Steps inside a test build on each other,
 * since an offer made early is still there for the later expectations.
 */
#include "model/staff/coach_contract_terms.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/database/database_records.h"
#include "model/staff/coach.h"
#include "model/staff/scouting_test_world.h"

namespace {

// Greed 100 adds a quarter: 1,000,000 x 1.25 = 1,250,000, exactly 50 steps of 25,000, so nothing
// is cut. The two rows with greed 101 differ in the step alone and so separate the rounding from
// the cut.
TEST(CoachContractTerms, ProposalRaisesTheDemandByGreedInWholeSteps)
{
    struct CASE {
        int32_t demand, greed, step, expected;
    };
    const CASE cases[] = {
        {1000000, 100, 25000, 1250000},
        {1000000, 101, 25000, 1250000},  // 1,252,500 cut down to the step
        {1000000, 0, 25000, 1000000},
        {1000000, 101, 0, 1252500},  // no step: as rounded
        {0, 100, 25000, 0},          // no financials, no salary
    };
    for (const CASE& c : cases)
        EXPECT_EQ(propose_coach_salary(c.demand, c.greed, c.step), c.expected)
            << c.demand << " " << c.greed << " " << c.step;
}

// The coach goes to the database in SetUp and is not deleted here. The tests change him through
// the plain pointer.
class CoachContracts : public ScoutingWorld {
protected:
    void SetUp() override
    {
        // The base runs first, because the lines below write to the world, league and database it
        // provides.
        ScoutingWorld::SetUp();
        world->settings.complete_coaching = 1;
        major->rules_average_coach_salary = 500000;
        major->rules_financials = 1;
        coach = new COACH;
        database->set_coach(coach);
        coach->free_agent = 1;
        coach->position = COACH_ROLE_PITCHING_COACH;
        coach->pitching_coach_value = 150;
    }
    // Asks about this team's own job, as a new contract with financials on. The terms come from
    // the same proposal the dialog would show, so only the job and the commissioner flag vary
    // between calls.
    COACH_COMMENT comment(int32_t job, bool commissioner = false)
    {
        return coach_contract_comment(*coach, team->team_id, team->team_id, job, false, commissioner, true,
                                      propose_coach_contract(*coach, team->team_id, false, team->team_id));
    }
    COACH* coach = nullptr;
};

TEST_F(CoachContracts, ScoutsAreOfferedOnlyAsExtensionsAndFilledPostsNever)
{
    // A post holding 0 is open; both are emptied so that the later loss of the hitting job can
    // only come from the rival's offer.
    team->pitching_coach = 0;
    team->hitting_coach = 0;
    std::vector<int32_t> jobs = coach_offer_jobs(*team, false);
    for (int32_t scout = STAFF_JOB_SCOUT_1; scout <= STAFF_JOB_SCOUT_5; ++scout)
        EXPECT_EQ(std::count(jobs.begin(), jobs.end(), scout), 0) << scout;
    EXPECT_EQ(std::count(jobs.begin(), jobs.end(), int32_t(STAFF_JOB_PITCHING_COACH)), 1);
    EXPECT_EQ(coach_offer_jobs(*team, true).size(), 12u) << "an extension lists every job";

    // An offer another coach has not turned down keeps the post from being offered.
    auto* rival = new COACH;
    database->set_coach(rival);
    // Made as commissioner, so the rival's own interest cannot refuse it. The team's post field
    // stays 0: the offer alone takes the job off the list.
    ASSERT_EQ(submit_coach_offer(rival, team->team_id, team->team_id, STAFF_JOB_HITTING_COACH, 100000, 2, false, true),
              COACH_CONTRACT_RESULT::DONE);
    jobs = coach_offer_jobs(*team, false);
    EXPECT_EQ(std::count(jobs.begin(), jobs.end(), int32_t(STAFF_JOB_HITTING_COACH)), 0);
}

TEST_F(CoachContracts, TheCommentFollowsItsRulesInOrder)
{
    EXPECT_EQ(comment(STAFF_JOB_NONE).text, "You have not offered a job yet.");
    const COACH_COMMENT willing = comment(STAFF_JOB_PITCHING_COACH);
    EXPECT_EQ(willing.stance, COACH_STANCE::WILLING);
    // rfind from position 0 can match only at the start, which makes it a prefix test. Years and
    // salary are left open because they follow from his demand.
    EXPECT_EQ(willing.text.rfind("I would sign a ", 0), 0u) << willing.text;
    EXPECT_NE(willing.text.find("-year contract, for "), std::string::npos) << willing.text;
    EXPECT_EQ(coach_contract_comment(*coach, team->team_id, team->team_id, STAFF_JOB_PITCHING_COACH, false, false,
                                     false, {})
                  .text,
              "I would like to work for the team!");

    // He left this team: he will not come back, unless the commissioner asks.
    coach->last_team_id = team->team_id;
    EXPECT_EQ(comment(STAFF_JOB_PITCHING_COACH).text,
              std::string("I have no interest in working for ") + team->name.c_str() + ".");
    EXPECT_EQ(comment(STAFF_JOB_PITCHING_COACH, true).stance, COACH_STANCE::WILLING);

    // Considered too often, an earlier offer ends his interest, commissioner or not.
    coach->last_team_id = 0;
    ASSERT_EQ(submit_coach_offer(coach, team->team_id, team->team_id, STAFF_JOB_PITCHING_COACH, 100000, 2, false, true),
              COACH_CONTRACT_RESULT::DONE);
    // The counter is written directly, as no daily processing runs here to raise it.
    coach->find_offer_from_team(team->team_id)->times_considered = 100;
    EXPECT_EQ(comment(STAFF_JOB_PITCHING_COACH, true).stance, COACH_STANCE::LOST_INTEREST);
}

TEST_F(CoachContracts, ASecondOfferReplacesTheFirstAndBadTermsAreRefused)
{
    team->pitching_coach = 0;
    ASSERT_EQ(submit_coach_offer(coach, team->team_id, team->team_id, STAFF_JOB_PITCHING_COACH, 300000, 2, false, false),
              COACH_CONTRACT_RESULT::DONE);
    // Both marks are set by hand so that the renewal below shows which one it resets and which one
    // it keeps.
    coach->find_offer_from_team(team->team_id)->times_considered = 1;
    coach->find_offer_from_team(team->team_id)->declined = -1;
    ASSERT_EQ(submit_coach_offer(coach, team->team_id, team->team_id, STAFF_JOB_PITCHING_COACH, 450000, 4, false, false),
              COACH_CONTRACT_RESULT::DONE);
    // A count of 1 proves the second offer was written into the first and not added beside it.
    ASSERT_EQ(coach->offer_list.count, 1);
    const COACH_CONTRACT* offer = coach->find_offer_from_team(team->team_id);
    EXPECT_EQ(offer->salary, 450000);
    EXPECT_EQ(offer->years, 4);
    EXPECT_EQ(offer->declined, 0) << "the answer is cleared";
    EXPECT_EQ(offer->times_considered, 1) << "the counter stays";

    // Each row breaks one rule and is otherwise acceptable, so the result names that rule. Years 0
    // and 6 lie just outside 1 to 5.
    struct CASE {
        const char* why;
        int32_t team_id, job, salary, years;
        COACH_CONTRACT_RESULT expected;
    };
    const CASE cases[] = {
        {"a negative salary", team->team_id, STAFF_JOB_PITCHING_COACH, -1, 2, COACH_CONTRACT_RESULT::BAD_TERMS},
        {"six years", team->team_id, STAFF_JOB_PITCHING_COACH, 100, 6, COACH_CONTRACT_RESULT::BAD_TERMS},
        {"no years", team->team_id, STAFF_JOB_PITCHING_COACH, 100, 0, COACH_CONTRACT_RESULT::BAD_TERMS},
        {"a scout's job", team->team_id, STAFF_JOB_SCOUT_1, 100, 2, COACH_CONTRACT_RESULT::NO_JOB},
        {"another organisation", 999, STAFF_JOB_PITCHING_COACH, 100, 2, COACH_CONTRACT_RESULT::NO_TEAM},
    };
    for (const CASE& c : cases) {
        EXPECT_EQ(submit_coach_offer(coach, team->team_id, c.team_id, c.job, c.salary, c.years, false, false),
                  c.expected)
            << c.why;
        // A refusal must change nothing: the standing offer of 450,000 survives each row.
        EXPECT_EQ(coach->find_offer_from_team(team->team_id)->salary, 450000) << c.why;
    }
}

TEST_F(CoachContracts, SigningHiresOnHisOwnDemand)
{
    team->pitching_coach = 0;
    ASSERT_EQ(sign_coach_contract(coach, team->team_id, team->team_id, STAFF_JOB_PITCHING_COACH, false, false),
              COACH_CONTRACT_RESULT::DONE);
    EXPECT_EQ(team->pitching_coach, coach->id);
    // The post is filled by now, yet the null coach is what gets reported.
    EXPECT_EQ(sign_coach_contract(nullptr, team->team_id, team->team_id, STAFF_JOB_PITCHING_COACH, false, false),
              COACH_CONTRACT_RESULT::NO_COACH);
}

}  // namespace
