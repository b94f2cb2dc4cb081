// The daily waiver step: claims carried out when the waiver days run out,
// waiver trades cancelled by a claim, and the trade deadline's nearness.

#include <gtest/gtest.h>

#include "model/contracts/trade.h"
#include "model/season/daily_passes_test_world.h"

namespace {

class Waivers : public DailyPassesWorld {
protected:
    void SetUp() override
    {
        DailyPassesWorld::SetUp();
        owner = add_league_team();
        claimer = add_league_team();
        player = add_player();
        sign(owner, player);
        player->is_on_waivers = 1;
        player->claimed_team_id = claimer->team_id;
        // Leaves the team draws of the review to chance.
        static const int32_t draws[] = {0, 0};
        set_random_script(draws, 2);
    }

    TRADE* waiver_trade(PLAYER* given)
    {
        auto* trade = new TRADE;
        trade->team_id[0] = owner->team_id;
        trade->team_id[1] = claimer->team_id;
        trade->player_id[0][0] = given->id;
        trade->waiting_for_waivers = 1;
        database->trades.add(trade);
        return trade;
    }

    TEAM* owner = nullptr;
    TEAM* claimer = nullptr;
    PLAYER* player = nullptr;
};

TEST_F(Waivers, AClaimIsCarriedOutOnlyWhenTheWaiverDaysAreUp)
{
    player->days_on_waivers_left = 2;
    league->process_waiver_claims();
    EXPECT_EQ(player->team_id, owner->team_id);
    ASSERT_EQ(league->waiver_players.count, 1);
    EXPECT_EQ(league->waiver_players.get(0), player);

    player->days_on_waivers_left = 0;
    league->process_waiver_claims();
    EXPECT_EQ(player->team_id, claimer->team_id);
    EXPECT_EQ(player->organization_id, claimer->team_id);
    EXPECT_EQ(player->is_on_waivers, 0);
    EXPECT_EQ(player->designated_for_assignment, 1);
    EXPECT_FALSE(owner->is_on_active_roster(player->id));
    EXPECT_TRUE(claimer->is_on_active_roster(player->id));
    EXPECT_EQ(league->waiver_players.count, 0);
}

TEST_F(Waivers, NoWaiverPeriodMeansNothingHappens)
{
    league->rules_waiver_period_length = 0;
    league->waiver_players.add(player);
    league->process_waiver_claims();
    EXPECT_EQ(league->waiver_players.count, 0);
    EXPECT_EQ(player->team_id, owner->team_id);
    PTRARRAY untouched;
    untouched.add(player);
    league->get_players_on_waivers(&untouched);
    EXPECT_EQ(untouched.count, 1);
}

TEST_F(Waivers, AClaimedPlayerCancelsTheWaiverTrade)
{
    player->days_on_waivers_left = 1;
    PLAYER* cleared = add_player();
    sign(owner, cleared);
    TRADE* trade = waiver_trade(player);
    trade->player_id[0][1] = cleared->id;
    league->process_waiver_trades();
    EXPECT_EQ(trade->closed, 1);
    EXPECT_EQ(player->is_on_waivers, 0);
    EXPECT_EQ(player->claimed_team_id, 0);
}

TEST_F(Waivers, AnUnclaimedPlayerOnTheSecondaryRosterKeepsTheTradeWaiting)
{
    player->claimed_team_id = 0;
    player->days_on_waivers_left = 2;
    player->is_on_secondary = 1;
    TRADE* trade = waiver_trade(player);
    league->process_waiver_trades();
    EXPECT_EQ(trade->closed, 0);
    EXPECT_EQ(player->is_on_waivers, 1);
}

TEST_F(Waivers, TradeDeadlineIsNearWithinAWeek)
{
    struct CASE {
        int32_t days;
        bool near;
    };
    const CASE cases[] = {{8, false}, {7, true}, {1, true}, {0, true}, {-1, false}};
    for (const CASE& c : cases) {
        league->trade_deadline_date = database->world->current_date;
        league->trade_deadline_date.add_days(c.days >= 0 ? c.days : 0);
        if (c.days < 0)
            league->trade_deadline_date.subtract_days(-c.days);
        EXPECT_EQ(league->trade_deadline_is_near(), c.near) << c.days;
    }
    league->trade_deadline_date = database->world->current_date;
    league->trading_deadline = 1;
    EXPECT_FALSE(league->trade_deadline_is_near());
    league->trading_deadline = 0;
    league->rules_trading = 0;
    EXPECT_FALSE(league->trade_deadline_is_near());
}

}  // namespace
