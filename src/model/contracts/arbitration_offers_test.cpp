// The user's salary-arbitration offers: the lowest offer, who is a
// candidate, and what each change leaves on the player.

#include "model/contracts/arbitration_offers.h"

#include <gtest/gtest.h>

#include "model/team/team_test_world.h"

namespace {

// Checks the offer functions on a league whose limits are set here, with one player who starts as
// an arbitration candidate. Each test then moves a salary, a service time or a contract year
// across a limit and reads back both the result and the field left on the player. The table of
// candidates makes its own players through the same contract helper.
class ArbitrationOffers : public TeamTestWorld {
protected:
    void SetUp() override
    {
        TeamTestWorld::SetUp();
        league->rules_salary_arbitration_minimum_years = 3;
        league->rules_fa_minimum_years = 6;
        league->rules_minimum_salary = 400000;
        player = add_player();
        // Four years lie between the two limits above: enough for arbitration at 3, short of free
        // agency at 6.
        player->mlb_service_years = 4;
        last_year(player, 1000003);
    }
    static void last_year(PLAYER* p, int32_t salary)
    {
        p->contract.is_major = 1;
        p->contract.years = 2;
        // The second of two years, counted from 0, so salary[1] is the current salary.
        p->contract.current_year = 1;
        p->contract.salary[0] = salary;
        p->contract.salary[1] = salary;
    }
    PLAYER* player = nullptr;
};

TEST_F(ArbitrationOffers, EightyPercentOfTheSalaryIsTheLowestOffer)
{
    // 0.8 x 1,000,003 = 800,002.4.
    ASSERT_EQ(lowest_arbitration_offer(*league, *player), 800002);
    // An offer already on file, so that the refusal below has something to clear.
    player->arbitration_salary = 900000;
    EXPECT_EQ(submit_arbitration_offer(*league, *player, 800001), ARBITRATION_OFFER_TOO_LOW);
    EXPECT_EQ(player->arbitration_salary, 0) << "a refused offer clears the one on file";
    EXPECT_EQ(submit_arbitration_offer(*league, *player, 800002), ARBITRATION_OFFER_SUBMITTED);
    EXPECT_EQ(player->arbitration_salary, 800002);
    EXPECT_EQ(submit_arbitration_offer(*league, *player, 0), ARBITRATION_OFFER_WITHDRAWN);
    EXPECT_EQ(player->arbitration_salary, 0);
    // A low salary: the league minimum is the floor.
    player->contract.salary[1] = 300000;
    // 0.8 x 300000 = 240000, below the league's 400000.
    EXPECT_EQ(lowest_arbitration_offer(*league, *player), 400000);
    EXPECT_EQ(submit_arbitration_offer(*league, *player, 399999), ARBITRATION_OFFER_TOO_LOW);
}

// Each case but the first breaks a single condition of a player who otherwise qualifies, so a
// wrong answer points to that condition.
TEST_F(ArbitrationOffers, OnlyPlayersInTheirLastContractYearAreCandidates)
{
    struct CASE {
        const char* why;
        // A plain function pointer is enough because the lambdas capture nothing.
        void (*change)(PLAYER*);
        bool arbitration;
    };
    const CASE cases[] = {
        {"in his last year", [](PLAYER*) {}, true},
        {"two years left", [](PLAYER* p) { p->contract.current_year = 0; }, false},
        {"an extension signed", [](PLAYER* p) { p->contract_extension.years = 3; }, false},
        {"a minor-league contract", [](PLAYER* p) { p->contract.is_major = 0; }, false},
        {"retired", [](PLAYER* p) { p->retired = 1; }, false},
        {"too little service", [](PLAYER* p) { p->mlb_service_years = 1; }, false},
    };
    for (const CASE& c : cases) {
        // A new player for each case, so one case's change can't carry over into the next.
        PLAYER* p = add_player();
        p->mlb_service_years = 4;
        last_year(p, 1000000);
        c.change(p);
        EXPECT_EQ(is_arbitration_candidate(*league, *p), c.arbitration) << c.why;
        if (!c.arbitration) {
            // Differs from both 0 and the 900000 offered below, so a write by either call would
            // show.
            p->arbitration_salary = 700000;
            // 900000 is above the lowest offer for a salary of 1000000, which is 800000, so only
            // his status can refuse it.
            EXPECT_EQ(submit_arbitration_offer(*league, *p, 900000), ARBITRATION_OFFER_NOT_CANDIDATE) << c.why;
            EXPECT_FALSE(withdraw_arbitration_offer(*league, *p)) << c.why;
            EXPECT_EQ(p->arbitration_salary, 700000) << c.why;
        }
    }
}

TEST_F(ArbitrationOffers, OfferingArbitrationTwiceRestoresTheFlag)
{
    // Seven years pass the free-agency limit of 6 set in the fixture.
    player->mlb_service_years = 7;
    ASSERT_TRUE(is_free_agency_candidate(*league, *player));
    EXPECT_TRUE(toggle_offered_arbitration(*league, *player));
    EXPECT_EQ(player->offered_arbitration, 1);
    EXPECT_TRUE(toggle_offered_arbitration(*league, *player));
    EXPECT_EQ(player->offered_arbitration, 0);
    player->contract.current_year = 0;  // two years left: not his to offer
    EXPECT_FALSE(toggle_offered_arbitration(*league, *player));
    EXPECT_EQ(player->offered_arbitration, 0);
}

TEST_F(ArbitrationOffers, TheFigureIsFilledOnceFromTheRenewal)
{
    fill_arbitration_figure(*league, *player);
    const int32_t figure = player->arbitration_amount_b;
    // Only the sign is checked, as the amount itself comes from the league's renewal contract.
    EXPECT_GT(figure, 0);
    // A figure set by hand must survive the second call, which returns before it makes a renewal.
    player->arbitration_amount_b = 123456;
    fill_arbitration_figure(*league, *player);
    EXPECT_EQ(player->arbitration_amount_b, 123456);
}

}  // namespace
