// Draft budgets of a league and the daily signings of a team's draft picks.

#include <gtest/gtest.h>

#include "model/season/daily_passes_test_world.h"
#include "platform/number_texts.h"

namespace {

class DraftSignings : public DailyPassesWorld {
protected:
    PLAYER* add_pool_player(int16_t value, int32_t demand)
    {
        PLAYER* player = add_player();
        player->draft_league_id = 1;
        player->values.overall_value = value;
        player->draft_demand = demand;
        return player;
    }

    PLAYER* add_pick(TEAM* team, int32_t round)
    {
        PLAYER* pick = add_player();
        pick->draft_league_id = 1;
        pick->draft_team_id = team->team_id;
        pick->draft_round = uint8_t(round);
        pick->seed1 = 1;
        pick->seed2 = 10;  // modulo 121 at least 10: may sign
        team->unsigned_draft_picks.add(new int32_t(pick->id));
        return pick;
    }

    void deadline_in(int32_t days) { add_event(LEAGUE_EVENT_DRAFT_SIGNING_DEADLINE, 1, days); }
};

TEST_F(DraftSignings, AnEmptyPoolGivesSixTopSalaries)
{
    TEAM* team = add_league_team();
    league->recalculate_draft_budgets();
    EXPECT_EQ(league->team_draft_budget, int32_t(6 * league->rules_player_salary[7]));
    EXPECT_EQ(team->fixed_draft_budget, league->team_draft_budget);
}

TEST_F(DraftSignings, TheBudgetSumsTheDemandsOfTheMostValuablePool)
{
    for (int i = 0; i < 30; ++i)
        add_league_team();
    league->rules_active_roster_limit = 25;
    for (int i = 0; i < 900; ++i)
        add_pool_player(50, 100000);
    add_pool_player(10, 90000000);  // the 901st most valuable: left out
    league->recalculate_draft_budgets();
    // 900 x 100,000 x 1.1 / 30 = 3,300,000, rounded up to the money step.
    const int32_t expected = round_up_money_amount(3300000, false);
    EXPECT_EQ(league->team_draft_budget, expected);
    EXPECT_EQ(static_cast<TEAM*>(database->teams.get(29))->fixed_draft_budget, expected);
}

TEST_F(DraftSignings, TheComputersDailyChanceGrowsTowardsTheDeadline)
{
    struct CASE {
        int32_t days;
        int32_t draw;  // r that gives a first value of 1, then one that does not
        int32_t miss;
    };
    // 20 days: 1 in 60; 5 days: 1 in 5.
    const CASE cases[] = {{20, 546, 547}, {5, 6553, 6554}};
    for (const CASE& c : cases) {
        TEAM* team = add_league_team();
        deadline_in(c.days);
        PLAYER* pick = add_pick(team, 2);
        const int32_t miss[] = {c.miss};
        set_random_script(miss, 1);
        team->sign_draft_picks();
        EXPECT_EQ(team->unsigned_draft_picks.count, 1) << c.days;
        const int32_t hit[] = {c.draw};
        set_random_script(hit, 1);
        team->sign_draft_picks();
        EXPECT_EQ(team->unsigned_draft_picks.count, 0) << c.days;
        EXPECT_EQ(pick->team_id, team->team_id);
        database->world->league_events.remove_all();
    }
}

TEST_F(DraftSignings, OnTheDeadlineDayPicksSignAtOnce)
{
    TEAM* team = add_league_team();
    deadline_in(0);
    PLAYER* pick = add_pick(team, 3);
    static const int32_t marker[] = {4242};
    set_random_script(marker, 1);
    team->sign_draft_picks();
    EXPECT_EQ(team->unsigned_draft_picks.count, 0);
    EXPECT_EQ(pick->team_id, team->team_id);
    EXPECT_EQ(duva_rand(), 4242);
}

TEST_F(DraftSignings, AReluctantLateRoundPickOfASmallMarketNeverSigns)
{
    TEAM* team = add_league_team();  // team id 1
    team->finances.market = 3;
    deadline_in(0);
    add_player();  // the pick gets an even id, odd with the team's
    PLAYER* pick = add_pick(team, 2);
    pick->seed2 = 242;  // modulo 121 is 0
    ASSERT_EQ((team->team_id + pick->id) % 2, 1);
    team->sign_draft_picks();
    EXPECT_EQ(team->unsigned_draft_picks.count, 1);
    team->finances.market = 6;
    PLAYER* even = add_pick(team, 2);
    even->seed2 = 242;
    team->sign_draft_picks();
    EXPECT_EQ(team->unsigned_draft_picks.count, 1);
    EXPECT_EQ(even->team_id, team->team_id);
}

TEST_F(DraftSignings, ABonusAboveTheBudgetEmptiesItAndIsPaidInFull)
{
    TEAM* team = add_league_team();
    team->finances.draft_budget = 100000;
    deadline_in(0);
    PLAYER* pick = add_pick(team, 1);
    pick->amateur_value = 500000;
    team->sign_draft_picks();
    ASSERT_EQ(pick->team_id, team->team_id);
    EXPECT_EQ(team->finances.draft_budget, 0);
    EXPECT_GT(team->finances.player_expenses, 100000);
    EXPECT_EQ(team->finances.player_expenses, team->finances.draft_signing_spent);
    EXPECT_EQ(pick->signing_record_a.value1, 0);
}

TEST_F(DraftSignings, ThePassNeedsAdvancedSigningsAndFinancials)
{
    TEAM* team = add_league_team();
    deadline_in(0);
    add_pick(team, 1);
    league->advanced_draftee_signing = 0;
    league->run_draft_pick_signings();
    EXPECT_EQ(team->unsigned_draft_picks.count, 1);
    league->advanced_draftee_signing = 1;
    league->rules_financials = 0;
    league->run_draft_pick_signings();
    EXPECT_EQ(team->unsigned_draft_picks.count, 1);
    league->rules_financials = 1;
    league->run_draft_pick_signings();
    EXPECT_EQ(team->unsigned_draft_picks.count, 0);
}

TEST_F(DraftSignings, APickWithoutRoomStaysUnsignedAndUnpaid)
{
    TEAM* team = add_league_team();
    deadline_in(0);
    for (int32_t& slot : team->rosters[ROSTER_ACTIVE])
        slot = 9999;
    PLAYER* pick = add_pick(team, 1);
    pick->amateur_value = 500000;
    team->sign_draft_picks();
    EXPECT_EQ(team->unsigned_draft_picks.count, 1);
    EXPECT_EQ(team->finances.player_expenses, 0);
    EXPECT_EQ(pick->team_id, 0);
}

}  // namespace

namespace {

class DraftDeadline : public DailyPassesWorld {};

TEST_F(DraftDeadline, UnsignedPicksAreLostAndReturnToThePool)
{
    TEAM* team = add_league_team();
    PLAYER* pick = add_player();
    pick->draft_team_id = team->team_id;
    pick->draft_round = 4;
    pick->draft_pick = 7;
    pick->draft_demand = 250000;
    team->unsigned_draft_picks.add(new int32_t(pick->id));
    team->unsigned_draft_picks.add(new int32_t(9999));  // names nobody: dropped with the list
    league->draft_signing_period = 1;
    league->sign_draft_picks();
    EXPECT_EQ(team->unsigned_draft_picks.count, 0);
    EXPECT_EQ(league->draft_signing_period, 0);
    EXPECT_EQ(pick->draft_team_id, 0);
    EXPECT_EQ(pick->draft_round, 0);
    EXPECT_EQ(pick->draft_demand, 0);
    EXPECT_EQ(pick->draft_eligible, 1);
    EXPECT_EQ(pick->draft_league_id, 1);
    EXPECT_EQ(pick->team_id, 0);
}

}  // namespace
