/*
 * Checks the daily trade step, first its two free functions and then the whole of
 * LEAGUE::run_ai_trades. Random draws are scripted through set_random_script, and a marker value
 * of 4242 placed after the expected draws shows how many were used: if it comes out next, no draw
 * was missing or extra. The LeagueTrades fixture builds a small league, and its tests put
 * proposals straight into the database's trades, run the step and read the flags it leaves on
 * them. Script and letter observer are global, so they are reset after use.
 */
#include <gtest/gtest.h>

#include "model/contracts/trade.h"
#include "model/mail/trade_letters.h"
#include "model/season/league_trades.h"
#include "model/team/team_test_world.h"
#include "platform/game_random.h"

namespace {

constexpr int32_t NEVER = 32767;  // a draw that makes no "one in three"

// The rows sit on both sides of the table's steps, such as 29 and 30 days. From 60 days, or with
// -1, the draw is doubled instead of tripled: 20000 / 32767 * 2 is about 1.22, cut to 1, so one
// pass. The winter row adds 7 to the 2 passes of day 8.
TEST(AiTradePasses, CountsByDaysToTheDeadline)
{
    struct CASE {
        int32_t days;
        bool winter;
        bool past;
        int32_t draw;  // scripted for the cases that draw
        int32_t passes;
    } cases[] = {
        {1, false, false, -1, 25}, {2, false, false, -1, 15}, {3, false, false, -1, 10},
        {5, false, false, -1, 10}, {6, false, false, -1, 5},  {7, false, false, -1, 3},
        {8, false, false, -1, 2},  {29, false, false, -1, 2}, {30, false, false, 0, 1},
        {59, false, false, NEVER, 0}, {60, false, false, 0, 0}, {60, false, false, NEVER, 1},
        {-1, false, false, 20000, 1}, {0, false, false, -1, 0}, {8, true, false, -1, 9},
    };
    for (const CASE& c : cases) {
        const int32_t script[] = {c.draw, 4242};
        // A draw of -1 marks a row that must not draw, so its script starts at the marker.
        if (c.draw >= 0)
            set_random_script(script, 2);
        else
            set_random_script(script + 1, 1);
        EXPECT_EQ(ai_trade_passes(c.days, c.winter, c.past), c.passes) << c.days;
        EXPECT_EQ(duva_rand(), 4242) << "one draw exactly where the count depends on it, day " << c.days;
    }
    set_random_script(nullptr, 0);
}

TEST(AiTradePasses, PastDeadlineKeepsPassesOneTimeInThree)
{
    // The first 0 gives no pass from the table and the winter meetings add 7; the second 0 is the
    // one in three that keeps them.
    const int32_t keep[] = {0, 0};
    set_random_script(keep, 2);
    EXPECT_EQ(ai_trade_passes(-1, true, true), 7);
    // Same first draw, but the second comes to 3 instead of 0, and the 7 passes are dropped.
    const int32_t drop[] = {0, NEVER};
    set_random_script(drop, 2);
    EXPECT_EQ(ai_trade_passes(-1, true, true), 0);
    set_random_script(nullptr, 0);
}

TEST(AiTradePasses, DaysUntilTheDeadline)
{
    CALENDAR_DATE today;
    today.set_date(7, 2014, 30);
    CALENDAR_DATE deadline = today;
    EXPECT_EQ(days_until_trade_deadline(today, deadline, false), 0);
    deadline.add_days(1);
    EXPECT_EQ(days_until_trade_deadline(today, deadline, false), 1);
    // The passed flag wins even though the date is still a day ahead.
    EXPECT_EQ(days_until_trade_deadline(today, deadline, true), -1);
    // The deadline was 31 July, so it now lies two days behind today.
    deadline.subtract_days(3);
    EXPECT_EQ(days_until_trade_deadline(today, deadline, false), -1);
    EXPECT_EQ(days_until_trade_deadline(today, CALENDAR_DATE(), false), -1);
}

int32_t reactions = 0;
void count_reaction(TEAM*, TEAM*, TRADE*, int32_t) { ++reactions; }

// Three teams of league 1 (team 3 human-run); today 30 July 2014.
class LeagueTrades : public TeamTestWorld {
protected:
    void SetUp() override
    {
        // Must come first: the lines below use the database and league it prepares.
        TeamTestWorld::SetUp();
        // Each can pay the cash its proposals name.
        for (int i = 0; i < 3; ++i)
            add_team()->finances.cash = 1000;
        database->get_team(3)->human_team = 1;
        database->world->current_date.set_date(7, 2014, 30);
        league->league_state = LEAGUE_STATE_REGULAR_SEASON;
        // The counter is shared by the tests of this file, so each starts it from zero.
        reactions = 0;
        trade_letter_observer = count_reaction;
    }

    void TearDown() override
    {
        trade_letter_observer = nullptr;
        set_random_script(nullptr, 0);
        TeamTestWorld::TearDown();
    }

    void deadline_in(int32_t days)
    {
        league->trade_deadline_date = database->world->current_date;
        league->trade_deadline_date.add_days(days);
    }

    // Adds an offer dated age_days ago. The cash on both sides counts as two trade items, which
    // matters for how long a computer team waits before answering.
    TRADE* proposal(int32_t from, int32_t to, int32_t age_days, bool proposed = true)
    {
        auto* trade = new TRADE;
        trade->team_id[0] = from;
        trade->team_id[1] = to;
        trade->proposed = proposed ? 1 : 0;
        trade->date = database->world->current_date;
        trade->date.subtract_days(age_days);
        trade->cash[0] = 100;
        trade->cash[1] = 100;
        database->trades.add(trade);
        return trade;
    }

    // The draw a step left unused comes out next.
    void script_marker()
    {
        // Static, so the array outlives this call and is still there when the step draws.
        static const int32_t marker[] = {4242};
        set_random_script(marker, 1);
    }
};

// On the deadline day itself run_ai_trades skips the proposal block, so not even the number of
// passes is drawn.
TEST_F(LeagueTrades, DeadlineDayMakesNoProposalDraws)
{
    deadline_in(0);
    script_marker();
    league->run_ai_trades();
    EXPECT_EQ(league->days_until_deadline, 0);
    EXPECT_EQ(duva_rand(), 4242);
}

// The step returns before it works out the days, so the field keeps its -1 although the deadline
// is three days off.
TEST_F(LeagueTrades, TradingOffDoesNothing)
{
    league->rules_trading = 0;
    deadline_in(3);
    TRADE* trade = proposal(1, 2, 0);
    league->run_ai_trades();
    EXPECT_EQ(trade->answered, 0);
    EXPECT_EQ(league->days_until_deadline, -1);
}

// Playoffs stop new proposals, but the loop over waiting trades still runs. Five days lies inside
// the 14-day window, so the computer team answers on the first run.
TEST_F(LeagueTrades, PlayoffsOnlyAnswerAndExpire)
{
    league->league_state = LEAGUE_STATE_PLAYOFFS;
    deadline_in(5);
    TRADE* to_computer = proposal(1, 2, 0);
    TRADE* from_human = proposal(3, 1, 0);
    TRADE* to_human = proposal(1, 3, 0);
    // Not yet proposed, so it cannot be answered, only expire: 15 July plus 14 days is 29 July,
    // before today.
    TRADE* old_offer = proposal(2, 3, 15, false);
    script_marker();
    league->run_ai_trades();
    EXPECT_EQ(duva_rand(), 4242) << "no proposal passes in the playoffs";
    EXPECT_EQ(to_computer->answered, 1) << "five days before the deadline every proposal is answered";
    EXPECT_EQ(to_computer->accepted, 0);
    EXPECT_EQ(to_computer->closed, 1) << "a computer proposer's refused trade is closed";
    EXPECT_EQ(from_human->answered, 1);
    EXPECT_EQ(from_human->closed, 0) << "the human proposer reads the answer";
    EXPECT_EQ(reactions, 1);
    EXPECT_EQ(to_human->answered, 0) << "a human answers for himself";
    EXPECT_EQ(to_human->days_pending, 0);
    EXPECT_EQ(old_offer->closed, 1);
}

// At 40 days the answer window is not open, so age and item count decide. An offer of 16 July runs
// out on 30 July, which is today and not yet late; one of 15 July is closed.
TEST_F(LeagueTrades, UndecidedProposalsExpireAfterFourteenDays)
{
    deadline_in(40);
    league->rules_trading = 1;
    TRADE* fresh = proposal(1, 3, 14);
    TRADE* stale = proposal(1, 3, 15);
    TRADE* waiting = proposal(1, 2, 1);
    waiting->cash[0] = 0;
    waiting->cash[1] = 0;
    waiting->player_id[0][0] = 0;
    // Four items: the computer answers on the second day of waiting.
    TRADE* patient = proposal(2, 1, 1);
    // Two draft rounds and two cash sums make four items, so the answer comes once days_pending
    // reaches 2.
    patient->draft_round[0][0] = 1;
    patient->draft_round[1][0] = 2;
    const int32_t no_pass[] = {NEVER};
    set_random_script(no_pass, 1);
    league->run_ai_trades();
    EXPECT_EQ(fresh->closed, 0);
    EXPECT_EQ(stale->closed, 1);
    EXPECT_EQ(waiting->answered, 1) << "nothing listed: half of no items is reached at once";
    EXPECT_EQ(patient->answered, 0);
    EXPECT_EQ(patient->days_pending, 1);
    // The first run used up the single draw, so it is scripted again. The date does not move
    // between the runs: days_pending counts runs of the step.
    set_random_script(no_pass, 1);
    league->run_ai_trades();
    EXPECT_EQ(patient->answered, 1);
}

// The receiver is human-run, so the computer never answers and the offer stays open while it is
// valid. Once the player belongs to organization 2 instead of the proposing team 1, the next run
// closes it.
TEST_F(LeagueTrades, ProposalsNamingPlayersWhoLeftAreClosed)
{
    deadline_in(40);
    PLAYER* player = add_player();
    player->organization_id = 1;
    TRADE* trade = proposal(1, 3, 0);
    trade->add_player(0, player->id);
    const int32_t no_pass[] = {NEVER, NEVER};
    set_random_script(no_pass, 2);
    league->run_ai_trades();
    EXPECT_EQ(trade->closed, 0);
    player->organization_id = 2;
    set_random_script(no_pass, 2);
    league->run_ai_trades();
    EXPECT_EQ(trade->closed, 1);
}

}  // namespace
