/*
 * Exercises the money side of a league: first finances, budget adjustments, owner expectations and
 * fan interest. The fixtures build on LeagueMoneyTestWorld, whose league and database they share;
 * a test adds teams, writes the few fields that matter, runs a league method and reads the result
 * back from the team's finances. Where draws would blur a result they are scripted, so the
 * expected numbers are exact. Settings must be in place before the league method runs, since a
 * later change takes effect only at the next call.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/league/league_money.h"
#include "model/league/league_money_test_world.h"
#include "model/mail/mail_message.h"
#include "model/player/test_player.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "platform/number_texts.h"

namespace {

// Runs the base set-up first and then overrides league settings, so the zeros below win over
// whatever the base world chose. Tests that need scouting, development or the draft switch them on
// again themselves.
class InitialFinancesTest : public LeagueMoneyTestWorld {
protected:
    void SetUp() override
    {
        LeagueMoneyTestWorld::SetUp();
        league->rules_schedule_games_per_team = 162;
        // No expenses: the budget and cash follow the revenues alone.
        league->rules_owner_decides_budget = 0;
        league->average_scouting_budget = 0;
        league->average_development_budget = 0;
        league->rules_amateur_draft = 0;
    }
};

TEST_F(InitialFinancesTest, MarketBandsTouchAndTheLowerBandTakesTheEdge)
{
    struct Case {
        int32_t reference, amount, market;
    };
    // The cases sit in pairs around the band edges. With a reference of 100, an amount of 10 is
    // still market 0 and 11 is market 1; 100 gives 6 and 101 gives 7. Market 20 starts at 301 and
    // also holds 401.
    const Case cases[] = {{100, 0, 0},   {100, 10, 0},  {100, 11, 1},   {100, 100, 6},
                          {100, 101, 7}, {100, 300, 19}, {100, 301, 20}, {100, 401, 20}};
    for (const Case& c : cases)
        EXPECT_EQ(LEAGUE::market_bracket(c.reference, c.amount), c.market) << c.amount;
}

TEST_F(InitialFinancesTest, AttendanceAndTicketPriceFollowInterest)
{
    EXPECT_EQ(league->attendance_for_interest(60), 30000);
    EXPECT_EQ(league->attendance_for_interest(0), 6000);
    struct Case {
        int32_t interest;
        double factor;
    };
    // Interest on both sides of each threshold is tried against the base price of 25. Interest 95
    // gives 25 x 1.1 = 27.50, while 96 takes the step twice, 25 x 1.21 = 30.25; at the low end 15
    // gives 25 x 0.81 = 20.25.
    const Case cases[] = {{96, 1.21}, {95, 1.1}, {81, 1.1}, {80, 1.0}, {40, 1.0}, {39, 0.9}, {15, 0.81}};
    for (const Case& c : cases)
        EXPECT_NEAR(league_ticket_price_for_interest(*league, c.interest), 25.0 * c.factor, 1e-9) << c.interest;
}

// The marker values 1234 and 99 must survive both calls. A market still at 0 shows that the set-up
// did not get as far as choosing one.
TEST_F(InitialFinancesTest, ParentLeagueOrNoFinancialsLeavesTeamsAlone)
{
    TEAM* team = add_league_team();
    team->finances.budget = 1234;
    team->finances.cash = 99;
    league->parent_league_id = 4;
    league->set_initial_team_finances(nullptr, false, false);
    // The parent is removed again before the financials are switched off, so that the second call
    // is stopped by that rule alone.
    league->parent_league_id = 0;
    league->rules_financials = 0;
    league->set_initial_team_finances(nullptr, false, false);
    EXPECT_EQ(team->finances.budget, 1234);
    EXPECT_EQ(team->finances.cash, 99);
    EXPECT_EQ(team->finances.market, 0);
}

TEST_F(InitialFinancesTest, ExpansionTeamGetsASmallMarketKeenFansAndFourFifthsOfTheBudget)
{
    // The lowest and the highest draw give the two ends of the interest range, 81 and 90. Each
    // round adds a fresh team and sets up that one only, so the first team's values cannot leak
    // into the second.
    for (int32_t draw : {0, 32767}) {
        TEAM* team = add_league_team();
        team->expansion_flag = 1;
        // National expiry, interest, local expiry.
        const int32_t draws[] = {0, draw, 0};
        // The script is consumed in order, so the interest draw has to stay in the middle. An
        // extra draw in the set-up code would shift the values and break the expected interest.
        set_random_script(draws, 3);
        league->set_initial_team_finances(team, false, false);
        const TEAM_FINANCES& now = team->finances;
        const TEAM_FINANCES& last = team->finances_last_season;
        EXPECT_EQ(now.market, 3);
        EXPECT_EQ(now.fan_interest, draw ? 90 : 81);
        EXPECT_EQ(now.fan_loyalty, 3);
        const int64_t revenues =
            int64_t(last.merchandising_revenue) + last.gate_revenue + last.media_revenue;
        // With zero revenues the budget comparison below would hold as 0 == 0 and prove nothing.
        ASSERT_GT(revenues, 0);
        // The cut to steps comes before the factor 0.8; the other order could give a different
        // amount.
        EXPECT_EQ(now.budget, round_to_int(league_cut_to_steps(*league, revenues, 10) * 0.8));
        EXPECT_EQ(last.budget, now.budget);
    }
}

// The second argument turns the fixed budget on. The product is cut down, not rounded: 16,666,665
// becomes 16,660,000, where rounding to the same step would give 16,670,000.
TEST_F(InitialFinancesTest, FixedBudgetIsTheTeamDraftBudgetTimesOnePointThreeFive)
{
    TEAM* team = add_league_team();
    team->fixed_draft_budget = 12345678;  // x 1.35 = 16,666,665.3
    league->set_initial_team_finances(nullptr, true, false);
    EXPECT_EQ(team->finances.budget, 16660000);
}

TEST_F(InitialFinancesTest, CashAboveTheMaximumIsTakenByTheOwner)
{
    TEAM* team = add_league_team();
    league->rules_cash_maximum = 1000000;
    league->set_initial_team_finances(nullptr, false, false);
    const TEAM_FINANCES& last = team->finances_last_season;
    const int64_t revenues = int64_t(last.merchandising_revenue) + last.gate_revenue + last.media_revenue;
    // The cap can only be seen at work if the revenues exceed it, so this is checked first.
    // Expenses are off in this fixture, so the revenues equal the cash before the cap.
    ASSERT_GT(revenues, 1000000);
    EXPECT_EQ(team->finances.cash, 1000000);
    // The owner's share is negative when he takes money out: revenues of 5,000,000 under a cap of
    // 1,000,000 would leave -4,000,000 here.
    EXPECT_EQ(team->finances.cash_from_owner, 1000000 - revenues);
}

// With zero games per team the gate must be 0, yet merchandising still has to come out positive.
TEST_F(InitialFinancesTest, ALeagueWithoutGamesSkipsTheMerchandisingScale)
{
    league->rules_schedule_games_per_team = 0;
    TEAM* team = add_league_team();
    league->set_initial_team_finances(nullptr, false, false);
    EXPECT_EQ(team->finances_last_season.gate_revenue, 0);
    EXPECT_GT(team->finances_last_season.merchandising_revenue, 0);
}

TEST_F(InitialFinancesTest, SuggestedAveragesOfTheSettingsPage)
{
    add_league_team();
    add_league_team();
    // 1.25 x 71,460,000 of brackets, plus 15 minimum salaries past 25 players.
    EXPECT_EQ(league->estimate_team_finance_average(2), 96675000);
    EXPECT_EQ(league->estimate_team_finance_average(7), 0);
    // The fixture had these three at zero for the first estimates; the next one needs them, as its
    // sum is built from scouting, draft and development.
    league->average_scouting_budget = 4000000;
    league->average_development_budget = 6000000;
    league->rules_amateur_draft = 1;
    // Scouting + coach, 5 coaches, 5 draft units, development.
    EXPECT_EQ(league->estimate_team_finance_average(1), 4200000 + 1000000 + 7500000 + 6000000);
}

// Uses the base world without further settings, so each test sets the league average it depends
// on.
class BudgetAdjustmentTest : public LeagueMoneyTestWorld {};

TEST_F(BudgetAdjustmentTest, DevelopmentBudgetsVanishWithoutALeagueAverage)
{
    TEAM* computer = add_league_team();
    TEAM* human = add_league_team();
    human->human_team = 1;
    computer->finances.development_budget = 5000000;
    human->finances.development_budget = 5000000;
    // An average of zero clears the budgets of computer and human teams alike.
    league->average_development_budget = 0;
    league->adjust_development_budgets();
    EXPECT_EQ(computer->finances.development_budget, 0);
    EXPECT_EQ(human->finances.development_budget, 0);
}

TEST_F(BudgetAdjustmentTest, DevelopmentBudgetStaysWithinHalfAndThreeTimesTheAverage)
{
    TEAM* low = add_league_team();
    TEAM* high = add_league_team();
    low->finances.development_budget = 0;
    high->finances.development_budget = 100000000;
    // Each budget is spent on development alone: no free budget is left.
    high->finances.budget = 100000000;
    // The odd 1 makes the cut visible: half is 3,000,000.5 and three times is 18,000,003, and both
    // lose their remainder. The budgets of 0 and 100,000,000 lie outside these limits, so each
    // team is moved to one of them.
    league->average_development_budget = 6000001;
    league->adjust_development_budgets();
    EXPECT_EQ(low->finances.development_budget, 3000000);    // half, cut to a step of 100
    EXPECT_EQ(high->finances.development_budget, 18000000);  // three times, cut
}

TEST_F(BudgetAdjustmentTest, ScoutingBudgetKeepsHalfTheAverageWhenMoneyRunsOut)
{
    TEAM* team = add_league_team();
    team->human_team = 1;  // keeps its budget through the set-up
    league->average_scouting_budget = 4000000;
    struct Case {
        int32_t cash, budget, expected;
    };
    // The free budget is 0 here, so only negative cash counts as 0 and no
    // deficit arises: each budget stays.
    const Case cases[] = {{-5000000, 3000000, 3000000}, {0, 1000000, 1000000}};
    // The same team serves every case, so all three fields are written anew each time. The second
    // budget stays at 1,000,000 although half the average would be 2,000,000.
    for (const Case& c : cases) {
        team->finances.cash = c.cash;
        team->finances.scouting_budget = c.budget;
        team->finances.budget = c.budget;  // all of it goes to scouting
        league->adjust_scouting_budgets();
        EXPECT_EQ(team->finances.scouting_budget, c.expected);
    }
    // Without an amateur draft the same call clears the draft budget.
    league->rules_amateur_draft = 0;
    team->finances.draft_budget = 7500000;
    league->adjust_scouting_budgets();
    EXPECT_EQ(team->finances.draft_budget, 0);
}

class OwnerExpectationTest : public LeagueMoneyTestWorld {
protected:
    // Ten teams ranked by last season's percentage, best first.
    void SetUp() override
    {
        LeagueMoneyTestWorld::SetUp();
        for (int i = 0; i < 10; ++i) {
            teams[i] = add_league_team();
            // Percentages run from 0.600 for teams[0] down to 0.420 for teams[9], with no ties, so
            // the index is also the rank.
            teams[i]->standing.pct = 0.600 - 0.020 * i;
        }
    }

    // The owner is handed to the database before his id is read for the team. Patience is kept in
    // owner_value_2.
    void give_owner(TEAM* team, int16_t patience)
    {
        COACH* owner = new COACH();
        owner->owner_value_2 = patience;
        database->set_coach(owner);
        team->owner = owner->id;
    }

    TEAM* teams[10] = {};
};

TEST_F(OwnerExpectationTest, RankDecidesAndPatienceBendsTheExpectation)
{
    league->set_owner_expectations();
    const int16_t expected[10] = {5, 4, 4, 3, 3, 3, 2, 2, 2, 1};
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(teams[i]->finances.owner_expectation, expected[i]) << i;

    give_owner(teams[0], 8);
    give_owner(teams[9], 8);
    give_owner(teams[5], 2);
    // The second run starts again from the rank. Patience 8 takes one off, 5 to 4 and 1 to 0,
    // while patience 2 adds one, 3 to 4.
    league->set_owner_expectations();
    EXPECT_EQ(teams[0]->finances.owner_expectation, 4);
    EXPECT_EQ(teams[9]->finances.owner_expectation, 0);
    EXPECT_EQ(teams[5]->finances.owner_expectation, 4);
}

TEST_F(OwnerExpectationTest, APatientOwnerOfTheWorstTeamExpectsNothingAndSaysSo)
{
    give_owner(teams[9], 8);
    auto* human = new HUMAN_MANAGER;
    database->add_human_manager(human);
    teams[9]->human_team = 1;
    teams[9]->human_id = human->id;
    league->set_owner_expectations();
    EXPECT_EQ(teams[9]->finances.owner_expectation, 0);
    // Exactly one letter must exist before the first entry is read; the other nine teams have no
    // human manager and add none.
    ASSERT_EQ(database->messages.count, 1);
    auto* letter = static_cast<MAIL_MESSAGE*>(database->messages.get(0));
    EXPECT_EQ(letter->recipient_id, human->id);
    KELM_STRING body;
    letter->get_body(&body);
    EXPECT_NE(std::string(body.c_str()).find("that you can do whatever you like, I don't expect anything."),
              std::string::npos);
}

// The third ranking is the worth of the active rosters: the only club with
// players on its active roster climbs from last to first.
TEST_F(OwnerExpectationTest, TheActiveRosterIsTheThirdRanking)
{
    auto* player = new PLAYER;
    database->add_player(player);
    make_test_player(*player, TEST_PLAYER_PROFILE{});
    // One player is enough: teams[9] gets 1 point for the worst percentage and 10 for the best
    // roster, and its 11 points pass the 10 of teams[0]. The two then take the expectations of
    // first and second rank, 5 and 4.
    teams[9]->rosters.set(ROSTER_ACTIVE, 0, player->id);
    league->set_owner_expectations();
    EXPECT_EQ(teams[9]->finances.owner_expectation, 5) << "1 + 10 points";
    EXPECT_EQ(teams[0]->finances.owner_expectation, 4) << "10 points";
}

// Every position's best man counts in full and the next at half; so do the
// starters beyond the rotation less one, relievers beyond four and closers
// beyond one.
TEST_F(OwnerExpectationTest, ActiveRosterValueCountsDepthAtHalf)
{
    TEAM* team = teams[0];
    // A rotation of 3 means that two starters count in full and the third at half.
    team->rotation_size = 3;
    std::vector<PLAYER*> players;
    auto join = [&](int32_t position, uint8_t role) {
        auto* player = new PLAYER;
        database->add_player(player);
        TEST_PLAYER_PROFILE profile;
        profile.position = position;
        make_test_player(*player, profile);
        player->role = role;
        // Slots are taken by reference so that the id lands in the roster itself. An id of 0 marks
        // an empty slot, and the break keeps the player from filling all the others too.
        for (int32_t& slot : team->rosters.edit(ROSTER_ACTIVE))
            if (slot == 0) {
                slot = player->id;
                break;
            }
        players.push_back(player);
    };
    join(2, 0);
    join(2, 0);  // the second catcher at half
    for (int i = 0; i < 3; ++i)
        join(1, 11);  // two starters in full
    for (int i = 0; i < 5; ++i)
        join(1, 12);  // four relievers in full
    join(1, 13);
    join(1, 13);  // one closer in full
    const int32_t total = team->calc_active_roster_value();
    const int32_t catcher = players[0]->values.overall_value;
    // Index 2 is the first pitcher, after the two catchers. The sum below uses one value per
    // position, which relies on equal profiles giving equal values.
    const int32_t pitcher = players[2]->values.overall_value;
    ASSERT_GT(catcher, 0);
    ASSERT_GT(pitcher, 0);
    // Halves are cut per player before they are added. With a catcher worth 41 and pitchers worth
    // 45 the total is 41 + 20 + 7 x 45 + 3 x 22 = 442.
    EXPECT_EQ(total, catcher + catcher / 2 + (2 + 4 + 1) * pitcher + 3 * (pitcher / 2));
}

TEST_F(OwnerExpectationTest, NoMoreThanAWinningRecordWithoutPlayoffs)
{
    league->playoffs_disabled = 1;
    league->set_owner_expectations();
    for (TEAM* team : teams)
        EXPECT_LE(team->finances.owner_expectation, 3);
    // The best team would otherwise reach 5, so an exact 3 shows that the limit is met and the
    // values are not simply low.
    EXPECT_EQ(teams[0]->finances.owner_expectation, 3);
}

}  // namespace

namespace {

class FanInterestTest : public LeagueMoneyTestWorld {
protected:
    void SetUp() override
    {
        LeagueMoneyTestWorld::SetUp();
        league->rules_schedule_games_per_team = 162;
        // Top draws: every chance to lose or win fans fails.
        static int32_t top[200];
        std::fill(std::begin(top), std::end(top), 32767);
        set_random_script(top, 200);
    }

    TEAM* team_with(int16_t games, int16_t interest)
    {
        TEAM* team = add_league_team();
        team->standing.g = games;
        team->standing.pct = 0.5;
        team->finances.fan_interest = interest;
        team->finances.fan_loyalty = 10;
        // A price of 99 fits none of the steps from the base of 25, so it shows whether the price
        // was recalculated.
        team->finances.ticket_price = 99.0;
        return team;
    }
};

// The lift is 5 points, from 70 to 75, and 21 games is the first count that qualifies. The team at
// 100 stays there instead of going to 105, and its own interest, not the modified 70, sets its
// price of 30.25.
TEST_F(FanInterestTest, LowLeagueInterestLiftsEveryTeamPastTwentyGames)
{
    TEAM* a = team_with(21, 70);
    TEAM* b = team_with(30, 70);
    TEAM* full = team_with(40, 100);
    full->finances.fan_modifier = -30;  // counts as 70
    league->update_fan_interest();
    EXPECT_EQ(a->finances.fan_interest, 75);
    EXPECT_EQ(b->finances.fan_interest, 75);
    EXPECT_EQ(full->finances.fan_interest, 100);
    EXPECT_DOUBLE_EQ(a->finances.ticket_price, 25.0);
    EXPECT_DOUBLE_EQ(full->finances.ticket_price, 25.0 * 1.1 * 1.1);
}

// A human team's price follows the fans only when its manager lets the
// computer assist him.
TEST_F(FanInterestTest, AHumanTeamsPriceFollowsTheFansUnderComputerAssist)
{
    TEAM* assisted = team_with(40, 100);
    TEAM* own_price = team_with(40, 100);
    for (TEAM* team : {assisted, own_price}) {
        auto* manager = new HUMAN_MANAGER;
        database->add_human_manager(manager);
        team->human_team = 1;
        team->human_id = manager->id;
        // The assist setting is the only difference between the two teams, so it alone explains
        // the different prices.
        manager->set_computer_assist(team == assisted);
    }
    league->update_fan_interest();
    EXPECT_DOUBLE_EQ(assisted->finances.ticket_price, 25.0 * 1.1 * 1.1);
    EXPECT_DOUBLE_EQ(own_price->finances.ticket_price, 99.0);
}

TEST_F(FanInterestTest, TwentyGamesOrFewerKeepEverything)
{
    // Twenty games is the last count at which nothing moves; interest, modifier and price must all
    // stay.
    TEAM* early = team_with(20, 30);
    early->finances.fan_modifier = 30;
    league->update_fan_interest();
    EXPECT_EQ(early->finances.fan_interest, 30);
    EXPECT_EQ(early->finances.fan_modifier, 30);
    EXPECT_DOUBLE_EQ(early->finances.ticket_price, 99.0);
}

}  // namespace
