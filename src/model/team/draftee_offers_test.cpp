// The user's offers to his unsigned draft picks: the checks in their order,
// the state of the talks and the offer's terms kept by the model.

#include "model/team/draftee_offers.h"

#include <gtest/gtest.h>

#include "model/season/daily_passes_test_world.h"

namespace {

// Runs the check on hand-made facts, without a world. Most limits come as a pair of rows, one
// exactly on the limit and one a dollar past it, so a change between > and >= shows up.
TEST(DrafteeOfferChecks, TheFirstFailingCheckAnswers)
{
    // Demand 1,000,000 over a slot of 800,000; a minimum salary of 400,000;
    // room 5,000,000 unless the row says otherwise.
    struct CASE {
        const char* why;
        DRAFTEE_TERMS terms;
        int64_t demand;
        int64_t room;
        DRAFTEE_OFFER_CHECK expected;
    };
    // Several rows fail more than one check on purpose. The one with no bonus, no years and a
    // salary of 900,001 must name the owner, which pins the order as well as the limits.
    const CASE cases[] = {
        {"twice the over-slot demand passes the owner", {2000000, false, 0, 0}, 1000000, 5000000, DRAFTEE_OFFER_OK},
        {"a dollar more does not", {2000001, false, 0, 0}, 1000000, 5000000, DRAFTEE_OFFER_OWNER_REFUSES},
        {"a demand within the slot lets any bonus pass the owner", {9000000, false, 0, 0}, 800000, 9000000,
         DRAFTEE_OFFER_OK},
        {"1.5 times the demanded salary passes", {900000, true, 3, 900000}, 1000000, 5000000, DRAFTEE_OFFER_OK},
        {"above it the owner refuses", {900000, true, 3, 900001}, 1000000, 5000000, DRAFTEE_OFFER_OWNER_REFUSES},
        {"the owner comes before the missing bonus", {0, true, 0, 900001}, 1000000, 5000000,
         DRAFTEE_OFFER_OWNER_REFUSES},
        {"no bonus", {0, false, 0, 0}, 1000000, 5000000, DRAFTEE_OFFER_NO_BONUS},
        {"a negative bonus", {-5, false, 0, 0}, 1000000, 5000000, DRAFTEE_OFFER_NO_BONUS},
        {"a contract without salary", {500000, true, 2, 0}, 1000000, 5000000, DRAFTEE_OFFER_NO_SALARY},
        {"the minimum salary passes", {500000, true, 2, 400000}, 1000000, 5000000, DRAFTEE_OFFER_OK},
        {"a dollar under the minimum fails", {500000, true, 2, 399999}, 1000000, 5000000,
         DRAFTEE_OFFER_SALARY_BELOW_MINIMUM},
        {"a contract without years", {500000, true, 0, 400000}, 1000000, 5000000, DRAFTEE_OFFER_NO_YEARS},
        {"over the room and the slot", {700000, true, 1, 400000}, 1000000, 600000, DRAFTEE_OFFER_OVER_BUDGET},
        {"no room, bonus and salary equal to the slot", {400000, true, 1, 400000}, 1000000, -1, DRAFTEE_OFFER_OK},
        {"no room, one dollar over the slot", {400001, true, 1, 400000}, 1000000, -1, DRAFTEE_OFFER_OVER_BUDGET},
        {"over the slot within the room", {1500000, false, 0, 0}, 1000000, 1500000, DRAFTEE_OFFER_OK},
    };
    for (const CASE& c : cases) {
        DRAFTEE_OFFER_FACTS facts;
        facts.demand = c.demand;
        // Fixed for all rows, so the demand column decides whether the owner rule applies:
        // 1,000,000 is over the slot, while 800,000 equals it and switches the rule off.
        facts.slot_bonus = 800000;
        facts.demands_contract = true;
        // Puts the owner's salary limit at 900,000, as 2 * 900,000 equals 3 * 600,000.
        facts.demanded_salary = 600000;
        facts.minimum_salary = 400000;
        facts.budget_room = c.room;
        EXPECT_EQ(check_draftee_offer_terms(c.terms, facts), c.expected) << c.why;
    }
    EXPECT_STREQ(draftee_offer_check_text(DRAFTEE_OFFER_NO_YEARS), "Please select the length of the contract.");
}

// A league team with one unsigned pick who is open to offers. He must be both a free agent and
// listed in unsigned_draft_picks, or each offer would be refused as not open.
class DrafteeOffers : public DailyPassesWorld {
protected:
    void SetUp() override
    {
        // The base world has to exist before the team and player can be added to it.
        DailyPassesWorld::SetUp();
        team = add_league_team();
        team->finances.draft_budget = 5000000;
        pick = add_player();
        pick->free_agent = 1;
        pick->draft_league_id = 1;
        pick->draft_team_id = team->team_id;
        pick->draft_round = 3;
        pick->draft_pick = 4;
        // Becomes the demand in draftee_offer_facts, so the owner lets any bonus up to 600,000
        // through.
        pick->amateur_value = 300000;
        // A high-school pick exempt from the draft pool: signability 1, a
        // patience of two offers.
        pick->college = 0;
        pick->draft_class_flag = 2;
        pick->seed2 = 3;
        // The list holds pointers to ids, so it is given an int of its own rather than the player.
        team->unsigned_draft_picks.add(new int32_t(pick->id));
    }

    TEAM* team = nullptr;
    PLAYER* pick = nullptr;
};

TEST_F(DrafteeOffers, ASubmittedOfferIsPendingUntilAnswered)
{
    // Checks the setup first: the patience that the tests rely on follows from this signability.
    ASSERT_EQ(pick->get_signability_for_team(team->team_id), 1);
    // This bonus passes whatever the league's slot bonus is: it is below twice the demand, and
    // with nothing pending the room is at least the draft budget of 5,000,000.
    ASSERT_TRUE(set_draftee_offer_terms(*team, *pick, {300000, false, 0, 0}));
    ASSERT_EQ(submit_draftee_offer(*team, *pick), DRAFTEE_OFFER_OK);
    EXPECT_EQ(draftee_talks(*pick, team->team_id), DRAFTEE_PENDING);
    EXPECT_EQ(pick->signing_bonus_counter, 1);
    EXPECT_TRUE(pick->signing_record_a.date.equals(database->world->current_date));
    EXPECT_EQ(sum_pending_draftee_offers(*team), 300000);
    // While he thinks the offer cannot be changed or made again.
    EXPECT_FALSE(set_draftee_offer_terms(*team, *pick, {900000, false, 0, 0}));
    // The refused change must leave the submitted bonus in place, and the refused second
    // submission below must not count as another offer.
    EXPECT_EQ(pick->signing_record_a.value1, 300000);
    EXPECT_EQ(submit_draftee_offer(*team, *pick), DRAFTEE_OFFER_NOT_OPEN);
    EXPECT_EQ(pick->signing_bonus_counter, 1);
}

// The counter is 0 and then 1 at the top of the loop, both under the patience of two. After the
// second answer it is 2 and the talks are over.
TEST_F(DrafteeOffers, ASignabilityOnePickBreaksOffAfterHisSecondOffer)
{
    for (int offer = 0; offer < 2; ++offer) {
        ASSERT_EQ(draftee_talks(*pick, team->team_id), DRAFTEE_AWAITING_OFFER) << offer;
        ASSERT_TRUE(set_draftee_offer_terms(*team, *pick, {100000, false, 0, 0}));
        ASSERT_EQ(submit_draftee_offer(*team, *pick), DRAFTEE_OFFER_OK);
        // Stands in for the player's reply, which ends the pending state; without it the second
        // round would find the talks pending and fail its first assertion.
        pick->signing_record_a.byte3 = 1;  // he answered: not enough
        pick->signing_record_a.byte4 = DRAFTEE_TURN_DOWN_BONUS;
    }
    EXPECT_EQ(draftee_talks(*pick, team->team_id), DRAFTEE_BROKEN_OFF);
    // The reason outlives the talks, as it is read from the last answer and not from their state.
    EXPECT_EQ(draftee_turn_down_reason(*pick), DRAFTEE_TURN_DOWN_BONUS);
    EXPECT_EQ(submit_draftee_offer(*team, *pick), DRAFTEE_OFFER_NOT_OPEN);
}

TEST_F(DrafteeOffers, TermsOutOfRangeOrOfAnotherClubChangeNothing)
{
    // Valid terms are stored first, so that each refused row can be shown to leave all of them
    // alone.
    ASSERT_TRUE(set_draftee_offer_terms(*team, *pick, {250000, true, 3, 500000}));
    struct CASE {
        const char* why;
        DRAFTEE_TERMS terms;
    };
    // Each row breaks a single limit, so no other bad value can be what causes the refusal.
    const CASE cases[] = {
        {"a negative bonus", {-1, true, 3, 500000}},
        {"a negative salary", {250000, true, 3, -1}},
        {"years beyond the longest contract", {250000, true, DRAFTEE_MAX_YEARS + 1, 500000}},
        {"negative years", {250000, true, -1, 500000}},
        {"a bonus beyond what the record holds", {int64_t(INT32_MAX) + 1, false, 0, 0}},
    };
    for (const CASE& c : cases) {
        EXPECT_FALSE(set_draftee_offer_terms(*team, *pick, c.terms)) << c.why;
        const DRAFTEE_TERMS kept = draftee_terms(*pick);
        EXPECT_EQ(kept.bonus, 250000) << c.why;
        EXPECT_EQ(kept.years, 3) << c.why;
        EXPECT_EQ(kept.salary, 500000) << c.why;
    }
    TEAM* other = add_league_team();
    // The terms are fine here; the refusal comes from the other club not having the player in its
    // unsigned picks.
    EXPECT_FALSE(set_draftee_offer_terms(*other, *pick, {1, false, 0, 0}));
    EXPECT_EQ(submit_draftee_offer(*other, *pick), DRAFTEE_OFFER_NOT_OPEN);
    // Leaving the contract out clears its years and salary.
    ASSERT_TRUE(set_draftee_offer_terms(*team, *pick, {250000, false, 3, 500000}));
    // Three years and a salary of 500,000 were passed in, yet both must read back as 0.
    const DRAFTEE_TERMS cleared = draftee_terms(*pick);
    EXPECT_FALSE(cleared.include_contract);
    EXPECT_EQ(cleared.years, 0);
    EXPECT_EQ(cleared.salary, 0);
}

TEST_F(DrafteeOffers, TheRoomCountsTheOffersStillOpen)
{
    // Later values are compared with this one and not with 5,000,000, because the free budget may
    // be the larger of the two amounts.
    const int64_t before = draftee_budget_room(*team);
    // Exactly the league minimum, which the salary check lets through.
    const int64_t salary = league->rules_minimum_salary;
    ASSERT_TRUE(set_draftee_offer_terms(*team, *pick, {300000, true, 2, salary}));
    ASSERT_EQ(submit_draftee_offer(*team, *pick), DRAFTEE_OFFER_OK);
    EXPECT_EQ(draftee_budget_room(*team), before - 300000 - salary);
    // Only the answered flag changes. The bonus and salary stay in the record, so the room returns
    // because the offer is no longer pending, not because its amounts were cleared.
    pick->signing_record_a.byte3 = 1;  // answered: no longer open
    EXPECT_EQ(draftee_budget_room(*team), before);
}

TEST_F(DrafteeOffers, TheSlotClassCountsASupplementalRound)
{
    struct CASE {
        int32_t round;
        bool supplemental_pick;
        bool league_round;
        int32_t expected;
    };
    // The columns are the round, his own supplemental flag, the league's flag and the expected
    // class. A league round moves round 2 to class 3 but leaves round 1 at 1, while his own flag
    // moves even a first-rounder to 2.
    const CASE cases[] = {{1, false, false, 1}, {1, true, false, 2}, {1, false, true, 1}, {2, false, true, 3},
                          {2, false, false, 2}};
    for (const CASE& c : cases) {
        // All three inputs are set again for every row, so nothing carries over from the row
        // before.
        pick->draft_round = uint8_t(c.round);
        pick->draft_supplemental = c.supplemental_pick;
        league->draft_has_supplemental_round = c.league_round;
        EXPECT_EQ(draftee_slot_class(*pick, *league), c.expected) << c.round << c.supplemental_pick << c.league_round;
    }
}

}  // namespace
