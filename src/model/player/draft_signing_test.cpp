#include <gtest/gtest.h>

#include <cstdint>

#include "model/league/league_event.h"
#include "model/player/player.h"
#include "model/player/stats_test_league.h"
#include "platform/game_random.h"

namespace {

// A high-school amateur of league 5, drafted by team 1, with no
// intelligence or greed; seed1 199 and seed2 12 keep him neither exempt nor
// easy to sign, so seed3 alone sets how hard he is to sign for a team.
class DraftSigning : public StatsTestLeague {
protected:
    void SetUp() override
    {
        StatsTestLeague::SetUp();
        database.world->current_date.day = 10;
        database.world->current_date.month = 7;
        database.world->current_date.year = CURRENT_YEAR;
        player.age = 18;
        player.draft_class_flag = 3;
        player.seed1 = 199;
        player.seed2 = 12;
        player.seed3 = 0;
        player.draft_league_id = LEAGUE_ID;
        player.draft_team_id = 1;
        player.amateur_value = 1000000;
    }
    void TearDown() override
    {
        set_random_script(nullptr, 0);
        StatsTestLeague::TearDown();
    }
    void add_deadline_today(int32_t league_id)
    {
        auto* event = new LEAGUE_EVENT;
        event->league_id = league_id;
        event->type = LEAGUE_EVENT_DRAFT_SIGNING_DEADLINE;
        event->start_date = database.world->current_date;
        database.world->league_events.add(event);
    }
    // An offer of the bonus put to him today.
    int32_t offer_and_answer(int32_t bonus)
    {
        player.signing_record_a.value1 = bonus;
        player.register_draft_signing_offer();
        return player.answer_draft_signing_offer();
    }

    PLAYER player;
};

TEST_F(DraftSigning, AClassTwoHighSchoolerEntersThePoolOnlyForTeamsThatFindHimHardToSign)
{
    player.draft_class_flag = 2;
    struct CASE {
        int32_t seed3;
        int32_t signability;
    } cases[] = {{0, 2}, {1, 3}, {2, 4}, {3, 5}};
    for (const CASE& c : cases) {
        player.seed3 = c.seed3;
        EXPECT_EQ(player.get_signability_for_team(1), c.signability) << c.seed3;
        EXPECT_EQ(player.is_draft_eligible(1), c.signability >= 3) << c.seed3;
        EXPECT_FALSE(player.is_draft_eligible(0)) << c.seed3;
    }
    player.draft_class_flag = 3;
    EXPECT_TRUE(player.is_draft_eligible(0));
    player.draft_class_flag = 1;
    player.seed3 = 3;
    EXPECT_FALSE(player.is_draft_eligible(1));
}

// A college player may be drafted from his league's age maximum on, but a
// maximum of 0 is "none": then only his class decides.
TEST_F(DraftSigning, ACollegePlayerIsOpenToTheDraftFromHisLeaguesAgeMaximum)
{
    player.college = 1;
    player.league_id = LEAGUE_ID;
    struct CASE {
        uint8_t age_maximum;
        int16_t age;
        uint8_t draft_class;
        bool eligible;
    } cases[] = {
        {0, 21, 2, false},  // no maximum: class 2 needs a team that finds him hard to sign
        {0, 21, 3, true},   // ... class 3 is draftable anyway
        {21, 21, 2, true},  // at the maximum
        {21, 20, 2, false}, // below it
        {21, 22, 1, false}, // class 1 never
    };
    for (const CASE& c : cases) {
        league->roster_age_maximum = c.age_maximum;
        player.age = c.age;
        player.draft_class_flag = c.draft_class;
        EXPECT_EQ(player.is_draft_eligible(0), c.eligible)
            << "maximum " << int(c.age_maximum) << " age " << c.age << " class " << int(c.draft_class);
    }
}

TEST_F(DraftSigning, OnlyGreedyHighFirstRoundPicksHoldOut)
{
    struct CASE {
        int32_t round, overall_pick, age, greed, seed1, seed3;
        uint8_t modern_rules;
        bool holds_out;
    } cases[] = {
        {1, 8, 21, 100, 50, 1, 0, true},    // outside the top 5: seed3 % 4 is 1
        {1, 8, 21, 100, 50, 2, 0, false},   // ... and only then
        {1, 8, 21, 50, 50, 1, 0, false},    // greed must beat seed1 % 180
        {1, 8, 21, 100, 230, 1, 0, true},   // 230 % 180 = 50
        {1, 3, 21, 100, 50, 2, 0, true},    // picks 1..5 always
        {1, 30, 21, 100, 50, 1, 0, false},  // not a top-30 pick
        {2, 8, 21, 100, 50, 1, 0, false},
        {1, 8, 19, 100, 50, 1, 0, false},   // too young
        {1, 3, 21, 100, 50, 1, 1, false},   // modern labor rules
    };
    for (const CASE& c : cases) {
        player.draft_round = uint8_t(c.round);
        player.draft_overall_pick = uint16_t(c.overall_pick);
        player.age = int16_t(c.age);
        player.personality_greed = uint8_t(c.greed);
        player.seed1 = c.seed1;
        player.seed3 = c.seed3;
        league->cba_2012_rules = c.modern_rules;
        EXPECT_EQ(player.will_hold_out(LEAGUE_ID), c.holds_out) << c.overall_pick << " " << c.seed3;
    }
    EXPECT_FALSE(player.will_hold_out(99));
}

TEST_F(DraftSigning, PatienceFollowsSignability)
{
    struct CASE {
        int32_t seed1, seed2, seed3;
        uint8_t flag_b;
        int32_t signability, patience;
    } cases[] = {
        {199, 5, 3, 0, 1, 2},  // exempt: 5 % 121 is below 10
        {199, 12, 0, 0, 2, 4},  {10, 12, 3, 0, 2, 3},  {199, 12, 1, 0, 3, 5}, {199, 12, 2, 0, 4, 6},
        {199, 12, 3, 0, 5, 8},  {198, 12, 3, 0, 5, 7}, {10, 12, 3, 1, 4, 6},
    };
    for (const CASE& c : cases) {
        player.seed1 = c.seed1;
        player.seed2 = c.seed2;
        player.seed3 = c.seed3;
        player.draft_flag_b = c.flag_b;
        EXPECT_EQ(player.get_signability_for_team(1), c.signability) << c.seed1 << " " << c.seed3;
        EXPECT_EQ(player.get_draft_signing_patience(1), c.patience) << c.seed1 << " " << c.seed3;
    }
}

TEST_F(DraftSigning, AnOfferBelowThePreviousOneCountsTwiceTowardPatience)
{
    add_deadline_today(LEAGUE_ID);
    ASSERT_EQ(player.get_draft_signing_patience(1), 4);
    player.signing_record_b.value1 = 500000;
    EXPECT_EQ(offer_and_answer(400000), 0);
    EXPECT_EQ(player.signing_bonus_counter, 2);
    EXPECT_EQ(player.signing_record_a.byte4, 7);
    EXPECT_EQ(player.signing_record_b.value1, 400000);
    // The second lower offer reaches his patience of 4: talks are over.
    EXPECT_EQ(offer_and_answer(300000), 2);
    EXPECT_EQ(player.signing_bonus_counter, 4);
}

TEST_F(DraftSigning, AFairOfferIsTakenAndATooLowOneRefused)
{
    add_deadline_today(LEAGUE_ID);
    // Signability 2 with no greed: he takes 90 percent of his worth.
    EXPECT_EQ(offer_and_answer(899000), 0);
    EXPECT_EQ(player.signing_record_a.byte4, 2);
    EXPECT_EQ(player.signing_record_a.byte3, 1);
    EXPECT_EQ(player.answer_draft_signing_offer(), 3);  // already answered
    EXPECT_EQ(offer_and_answer(900000), 1);
    EXPECT_EQ(player.signing_record_a.byte4, 1);
}

TEST_F(DraftSigning, ADeadlineTodayAnswersAtOnce)
{
    const int32_t never_one = DUVA_RAND_MAX;  // a draw of 10 from 1..10
    set_random_script(&never_one, 1);
    EXPECT_EQ(offer_and_answer(1000000), 3);  // a fresh offer waits

    player.clear_draft_signing_offers();
    add_deadline_today(LEAGUE_ID + 1);  // another league's deadline
    set_random_script(&never_one, 1);
    EXPECT_EQ(offer_and_answer(1000000), 3);

    player.clear_draft_signing_offers();
    add_deadline_today(LEAGUE_ID);
    EXPECT_EQ(offer_and_answer(1000000), 1);
}

TEST_F(DraftSigning, AHoldoutAsksForAMajorContractAndWaitsWithoutOne)
{
    add_deadline_today(LEAGUE_ID);
    player.draft_round = 1;
    player.draft_overall_pick = 2;
    player.age = 21;
    player.personality_greed = 200;
    player.seed1 = 51;  // odd: no extra year
    player.seed3 = 99;  // below his greed: a top-3 pick asks more
    int32_t years = 0;
    int32_t salary = 0;
    ASSERT_TRUE(player.calc_holdout_contract(&years, &salary));
    EXPECT_EQ(years, 3);
    // a = 1,000,000 + 500,000 + (1,000,000 + 500,000) / 4 = 1,875,000;
    // k = 625,000 / 1000 = 625 (unit 100) gives 156,250: below twice the
    // minimum salary of 490,000.
    EXPECT_EQ(salary, 980000);
    player.make_draft_signing_offer(1);
    EXPECT_EQ(player.signing_record_a.byte1, 1);
    EXPECT_EQ(player.signing_record_a.byte2, 3);
    EXPECT_EQ(player.signing_record_a.byte4, 1);
    EXPECT_EQ(player.signing_record_a.value2, 1078000);

    player.signing_record_a.byte1 = 0;  // the team leaves the contract out
    player.register_draft_signing_offer();
    EXPECT_EQ(player.answer_draft_signing_offer(), 3);
}

TEST_F(DraftSigning, ClearingTheOffersKeepsTheirDates)
{
    player.signing_record_a.value1 = 5;
    player.signing_record_b.byte5 = 1;
    player.register_draft_signing_offer();
    const CALENDAR_DATE day = player.signing_record_a.date;
    player.clear_draft_signing_offers();
    EXPECT_EQ(player.signing_bonus_counter, 0);
    EXPECT_EQ(player.signing_record_a.value1, 0);
    EXPECT_EQ(player.signing_record_a.byte5, 0);
    EXPECT_EQ(player.signing_record_b.byte5, 0);
    EXPECT_EQ(player.signing_record_a.date.day, day.day);
    EXPECT_EQ(player.signing_record_a.date.month, day.month);
}

TEST_F(DraftSigning, SlotBonusesFallThroughTheClasses)
{
    league->slot_bonus_baseline = 1500000;
    EXPECT_EQ(league->get_draft_bonus_demand(1, 1), 4500000);
    EXPECT_EQ(league->get_draft_bonus_demand(2, 1), 1200000);
    EXPECT_EQ(league->get_draft_bonus_demand(5, 1), 250000);
    EXPECT_EQ(league->get_draft_bonus_demand(0, 1), 0);
    EXPECT_EQ(league->get_draft_bonus_demand(7, 1), 0);
    EXPECT_EQ(league->get_draft_bonus_demand(6, 1), 0);
    league->draft_has_supplemental_round = 1;
    EXPECT_EQ(league->get_draft_bonus_demand(6, 1), 150000);
    // Without a draft the class is empty: a later pick gets the low slot.
    EXPECT_EQ(league->get_draft_bonus_demand(3, 4), 375000);
    league->money_rounding_unit = 0;  // damaged: counts as 1
    EXPECT_EQ(league->get_draft_bonus_demand(3, 4), 375000);
}

}  // namespace
