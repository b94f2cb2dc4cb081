#include "model/historical/draft_bonus_demands.h"

#include <gtest/gtest.h>

#include <vector>

#include "model/database/database.h"
#include "model/database/database_test_support.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/transactions/draft.h"
#include "model/world/world.h"

namespace {

constexpr int32_t B = 1000000;
constexpr int32_t U = 10000;

TEST(DraftSlot, SlotsAlongTheClasses)
{
    const struct {
        int32_t bonus_class, pick, picks;
        bool supplemental;
        int32_t slot;
    } cases[] = {
        {1, 1, 30, false, 3000000},  // top
        {1, 2, 30, false, 2810000},  // toward half of top at the middle pick
        {1, 3, 30, false, 2710000},
        {1, 4, 30, false, 2620000},
        {1, 5, 30, false, 2370000},  // from pick 5 on the line toward mid
        {1, 16, 30, false, 1000000},  // the middle pick: mid
        {1, 20, 30, false, 940000},
        {1, 30, 30, false, 800000},  // the last pick: low
        {1, 1, 1, false, 3000000},   // a class of one pick
        {2, 1, 30, false, 800000},
        {3, 2, 2, false, 330000},   // the middle of two picks
        {3, 3, 2, false, 250000},   // nothing after the middle: low
        {5, 1, 0, false, 160000},   // an empty class still has its top
        {6, 1, 30, false, 0},
        {6, 7, 30, true, 100000},
        {0, 1, 30, true, 0},
        {7, 1, 30, true, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(compute_draft_slot(B, U, c.supplemental, c.bonus_class, c.pick, c.picks), c.slot)
            << "class " << c.bonus_class << " pick " << c.pick << " of " << c.picks;
}

TEST(DraftSlot, NoUnitAndHugeBaselineStayFinite)
{
    EXPECT_EQ(compute_draft_slot(1000, 0, false, 2, 1, 10), 800);
    EXPECT_EQ(compute_draft_slot(2000000000, U, false, 1, 1, 10), INT32_MAX);
    EXPECT_EQ(compute_draft_demand(1000, 1000, 0, 3, 1, 10, true, 0), 1200);
}

TEST(DraftSlot, DemandsOfGreedAndHardSigners)
{
    const struct {
        int32_t slot, bonus_class, pick, greed;
        bool college;
        int32_t hidden;
        int32_t demand;
    } cases[] = {
        // 3,000,000 + (0.4 + 0.2) x 1.25 x 3,000,000, up to the next step.
        {3000000, 1, 1, 100, true, 0, 5500000},
        {1000000, 1, 8, 50, true, 0, 1500000},   // + (0.2 + 0.2) x 1.2 x slot
        {800000, 1, 20, 50, true, 0, 1100000},   // + (0.1 + 0.2) x 1.1 x slot
        {200000, 4, 3, 200, true, 0, 210000},   // no premium after class 3
        {0, 4, 3, 200, true, 0, 0},             // nothing stays nothing
        // A hard signer of class 2 asks three times the slot and premium.
        {800000, 2, 1, 0, false, 121 * 4 + 5, 3000000},
        // Still below the baseline: the baseline and a greed share in tens of U.
        {125000, 5, 1, 50, false, 9, 1300000},
        {125000, 5, 1, 50, false, 10, 130000},  // not hard to sign
        {125000, 5, 1, 50, true, 9, 130000},    // a college player never is
        {3000000, 1, 1, 0, false, 9, 3800000},  // nor anyone of the first round
    };
    for (const auto& c : cases)
        EXPECT_EQ(compute_draft_demand(c.slot, B, U, c.bonus_class, c.pick, c.greed, c.college, c.hidden), c.demand)
            << "slot " << c.slot << " class " << c.bonus_class << " pick " << c.pick;
}

// A league of 3 first-round and 2 second-round picks and its prospects.
class DraftBonusDemandsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        previous = current_database;
        database = make_current_test_database("draft_bonus");
        league = new LEAGUE();
        league->league_id = 3;
        league->season_year = 2020;
        league->slot_bonus_baseline = B;
        league->money_rounding_unit = U;
        league->rules_financials = 1;
        league->advanced_draftee_signing = 1;
        database->world->leagues.add(league);
        for (int32_t round : {1, 1, 1, 2, 2})
            league->amateur_draft->picks.add(new DRAFT_PICK{round, 1, 1, 0});
    }

    void TearDown() override
    {
        delete database;
        current_database = previous;
    }

    PLAYER* add_prospect(int16_t talent, int32_t draft_year = 2020, int32_t league_id = 3)
    {
        PLAYER* player = new PLAYER();
        database->players.add(player);
        player->id = database->players.count;
        player->values.talent_value = talent;
        player->draft_league_id = league_id;
        player->draft_year = static_cast<uint16_t>(draft_year);
        player->college = 1;
        player->amateur_value = 5;
        player->draft_class_flag = 9;
        player->signing_bonus_counter = 2;
        player->signing_record_a.value1 = 100;
        player->signing_record_b.byte5 = 1;
        return player;
    }

    DATABASE* previous = nullptr;
    DATABASE* database = nullptr;
    LEAGUE* league = nullptr;
};

TEST_F(DraftBonusDemandsTest, ProspectsAskTheSlotsInTalentOrder)
{
    std::vector<PLAYER*> p;
    for (int16_t talent : {40, 90, 60, 60, 20, 10, 5})
        p.push_back(add_prospect(talent));
    PLAYER* last_year = add_prospect(99, 2019);
    PLAYER* other_league = add_prospect(99, 2020, 4);
    league->assign_draft_bonus_demands();

    // Order 90, 60 (the higher id first), 60, 40, 20, 10, 5: classes 1, 1, 1, then
    // 2, 2, 2 (without supplemental picks class 2 has the size of round 1),
    // then 3.
    const std::vector<int> expected_class = {2, 1, 1, 1, 2, 2, 3};
    for (size_t i = 0; i < p.size(); ++i)
        EXPECT_EQ(p[i]->draft_class_flag, expected_class[i]) << "player " << i;
    // The best asks the top of round 1 with his (zero) greed premium.
    EXPECT_EQ(p[1]->amateur_value, compute_draft_demand(3000000, B, U, 1, 1, 0, true, 0));
    EXPECT_EQ(p[3]->amateur_value, compute_draft_demand(league->get_draft_bonus_demand(1, 2), B, U, 1, 2, 0, true, 0));
    EXPECT_EQ(p[4]->amateur_value, compute_draft_demand(league->get_draft_bonus_demand(2, 2), B, U, 2, 2, 0, true, 0));
    EXPECT_GT(p[3]->amateur_value, p[2]->amateur_value);
    for (PLAYER* player : p) {
        EXPECT_EQ(player->signing_bonus_counter, 0);
        EXPECT_EQ(player->signing_record_a.value1, 0);
        EXPECT_EQ(player->signing_record_b.byte5, 0);
    }
    EXPECT_EQ(last_year->amateur_value, 5);
    EXPECT_EQ(other_league->draft_class_flag, 9);
}

TEST_F(DraftBonusDemandsTest, WithoutFinancialsOrAdvancedSigningEveryDemandIsZero)
{
    for (int off = 0; off < 2; ++off) {
        league->rules_financials = off == 0 ? 0 : 1;
        league->advanced_draftee_signing = off == 1 ? 0 : 1;
        PLAYER* player = add_prospect(50);
        league->assign_draft_bonus_demands();
        EXPECT_EQ(player->amateur_value, 0);
        EXPECT_EQ(player->draft_class_flag, 0);
        EXPECT_EQ(player->signing_bonus_counter, 0);
    }
}

TEST_F(DraftBonusDemandsTest, SupplementalRoundSetsTheSecondClass)
{
    league->amateur_draft->compensation_picks.add(new COMPENSATION_PICK{1, 0});
    league->draft_has_supplemental_round = 1;
    EXPECT_EQ(league->amateur_draft->count_class_picks(2, true), 1);
    EXPECT_EQ(league->amateur_draft->count_class_picks(3, true), 2);
    EXPECT_EQ(league->amateur_draft->count_class_picks(2, false), 2);
    EXPECT_EQ(league->get_draft_bonus_demand(6, 4), 100000);
    // Class 2 of one supplemental pick: its first pick asks the top.
    EXPECT_EQ(league->get_draft_bonus_demand(2, 1), 800000);
    // Round 1's middle pick of three is pick 2.
    EXPECT_EQ(league->get_draft_bonus_demand(1, 2), B);
}

}  // namespace
