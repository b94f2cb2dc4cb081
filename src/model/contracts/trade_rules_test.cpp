// Whether a trade may be made at all: what each side gives, its cash and
// budget, no-trade protection, recent draftees, the deadline and waivers,
// and the not-interested list.

#include <gtest/gtest.h>

#include "model/contracts/trade.h"
#include "model/transactions/organisation_test_world.h"
#include "model/world/world.h"

namespace {

// Sets up a trade between top and a second level 1 team in which only the partner gives something.
// Side 0 starts empty, so a test has to add a player, a round or cash there before is_valid can
// succeed.
class TradeRules : public OrganisationTestWorld {
protected:
    // The base world is built first because the trade takes its team ids from teams that must
    // already exist.
    void SetUp() override
    {
        OrganisationTestWorld::SetUp();
        trade = TRADE();
        partner = add_team(1);
        partner->level = 1;
        trade.team_id[0] = top->team_id;
        trade.team_id[1] = partner->team_id;
        theirs = player_of(partner, true);
        trade.add_player(1, theirs->id);
    }

    // Gives a one-year major contract, so salary[0] is what the budget sums count and the no-trade
    // clause can apply.
    PLAYER* signed_player(TEAM* team, int32_t salary)
    {
        PLAYER* p = player_of(team, true);
        p->contract.is_major = 1;
        p->contract.years = 1;
        p->contract.salary[0] = salary;
        return p;
    }

    // Without rules_financials both side_can_afford and side_can_pay_cash leave early in a league
    // without a parent, and the sums would go untested.
    void money_rules()
    {
        league->rules_financials = 1;
        league->rules_schedule_games_per_team = 162;
    }

    TEAM* partner = nullptr;
    PLAYER* theirs = nullptr;
    TRADE trade;
};

}  // namespace

TEST_F(TradeRules, EachSideMustGiveSomething)
{
    // Cash of 0 is nothing: the side gives nothing and the trade is void.
    EXPECT_FALSE(trade.is_valid(false));
    // Any round other than 0 counts as a gift, and one is enough.
    trade.draft_round[0][0] = 2;
    EXPECT_TRUE(trade.is_valid(false));
    // The round is still there, so this failure comes from the missing team alone.
    trade.team_id[0] = 0;
    EXPECT_FALSE(trade.is_valid(false));
}

TEST_F(TradeRules, CashMustBeCoveredByTheTeamsCash)
{
    money_rules();
    // The cases stand on both sides of this amount: paying out exactly all of it is allowed, one
    // more is not.
    top->finances.cash = 750000;
    struct CASE {
        int32_t cash;
        bool pays;
    } cases[] = {{0, true}, {749999, true}, {750000, true}, {750001, false}};
    for (const CASE& c : cases) {
        trade.cash[0] = c.cash;
        EXPECT_EQ(trade.side_can_pay_cash(0), c.pays) << c.cash;
    }
    // Without financial rules no cash is counted; a side naming no team
    // cannot pay.
    league->rules_financials = 0;
    EXPECT_TRUE(trade.side_can_pay_cash(0));
    // cash[0] is still 750,001 from the last case, so the team lookup is reached; with cash of 0
    // the answer would be true for any team.
    trade.team_id[0] = 999;
    EXPECT_FALSE(trade.side_can_pay_cash(0));
}

TEST_F(TradeRules, TakingOnSalaryMayLowerTheBudgetButNotBelowZero)
{
    money_rules();
    // Side 0 sends 1,000,000 of salary and takes 3,000,000, so its free budget drops by 2,000,000.
    PLAYER* mine = signed_player(top, 1000000);
    theirs->contract.is_major = 1;
    theirs->contract.years = 1;
    theirs->contract.salary[0] = 3000000;
    trade.add_player(0, mine->id);
    struct CASE {
        int32_t budget;
        bool affords;
        const char* why;
    } cases[] = {
        {5000000, true, "4,000,000 free before, 2,000,000 after: lower but positive"},
        {2000000, false, "1,000,000 free before, -1,000,000 after"},
    };
    for (const CASE& c : cases) {
        top->finances.budget = c.budget;
        EXPECT_EQ(trade.side_can_afford(0), c.affords) << c.why;
        int32_t now = 0;
        int32_t after = 0;
        // Asserted, because a false return leaves both numbers at 0 and the next check would
        // mislead.
        ASSERT_TRUE(trade.budget_before_after(0, &now, &after));
        // The drop depends on the two salaries only, so it is the same for each budget.
        EXPECT_EQ(now - after, 2000000) << c.why;
    }
    // Money coming in that covers the salary passes at once.
    trade.cash[1] = 2000000;
    EXPECT_TRUE(trade.side_can_afford(0));
    // The partner sheds salary: it can always afford that.
    EXPECT_TRUE(trade.side_can_afford(1));
}

TEST_F(TradeRules, TheBudgetAfterFreesTheSalaryOfEveryNamedPlayer)
{
    money_rules();
    top->finances.budget = 50000000;
    PLAYER* mine = signed_player(top, 1000000);
    // Positive when the trade leaves side 0 with more free budget than it had.
    const auto freed = [&](const TRADE& t) {
        int32_t now = 0;
        int32_t after = 0;
        EXPECT_TRUE(t.budget_before_after(0, &now, &after));
        return after - now;
    };
    // The partner's player comes in with every measurement, so subtracting this leaves only the
    // effect of naming one more player.
    const int32_t unnamed = freed(trade);
    struct CASE {
        const char* where;
        int side;
        int slot;
        int32_t frees;
    } cases[] = {
        {"the first slot", 0, 0, 1000000},
        {"the last used slot", 0, TRADE_PLAYERS_USED - 1, 1000000},
        {"on the partner's side, going out and coming in", 1, 1, 0},
        {"a slot past the used ones", 0, TRADE_PLAYERS_USED, 0},
    };
    for (const CASE& c : cases) {
        TRADE named = trade;
        // Written straight into the slot instead of through add_player, so that the test picks the
        // place, even one past the used slots. On side 1 it takes slot 1 because slot 0 holds the
        // partner's player.
        named.player_id[c.side][c.slot] = mine->id;
        EXPECT_EQ(freed(named) - unnamed, c.frees) << c.where;
    }
}

TEST_F(TradeRules, NoTradeProtectionRefusesByMorale)
{
    PLAYER* star = signed_player(top, 1000000);
    star->contract.no_trade = 1;
    trade.add_player(0, star->id);
    // 30 is the highest morale that gives protection up and 81 the lowest that always refuses, so
    // team preferences play no part in either case.
    struct CASE {
        int16_t morale;
        bool refuses;
    } cases[] = {{30, false}, {81, true}};
    for (const CASE& c : cases) {
        star->morale = c.morale;
        EXPECT_EQ(trade.find_refusing_player() == star->id, c.refuses) << c.morale;
        EXPECT_EQ(trade.is_valid(false), !c.refuses) << c.morale;
    }
    // Without the clause (and without ten-and-five rights) nobody refuses.
    star->contract.no_trade = 0;
    EXPECT_EQ(trade.find_refusing_player(), 0);
}

TEST_F(TradeRules, ADrafteeWaitsAYearFromTheDraft)
{
    league->draft_date.set_date(6, 2013, 5);
    // The wait is looked up through the player's own league_id, so he has to belong to the league
    // whose draft date is set.
    theirs->league_id = league->league_id;
    theirs->draft_year = 2013;
    // The first two cases are the last day held and the first day free. The third is only 10 days
    // after the draft, but a season before 1986 has no wait.
    struct CASE {
        int32_t season_year;
        int32_t days_after_draft;
        bool blocked;
    } cases[] = {{2014, 364, true}, {2014, 365, false}, {1985, 10, false}};
    for (const CASE& c : cases) {
        league->season_year = c.season_year;
        // Counting from the league's draft date works because its year, 2013, equals the player's
        // draft_year.
        CALENDAR_DATE today = league->draft_date;
        today.add_days(c.days_after_draft);
        database->world->current_date = today;
        EXPECT_EQ(trade.find_recent_draftee() == theirs->id, c.blocked)
            << c.season_year << " " << c.days_after_draft;
    }
    // The league's option lets them be traded at once.
    league->season_year = 2014;
    database->world->current_date = league->draft_date;
    league->trade_recently_drafted = 1;
    EXPECT_EQ(trade.find_recent_draftee(), 0);
}

TEST_F(TradeRules, AfterTheDeadlineWaiversOrNoTrade)
{
    PLAYER* mine = player_of(top, true);
    // needs_waivers counts only players on the 40-man roster; blocked_by_deadline does not look at
    // the roster.
    put(top, ROSTER_40_MAN, mine->id);
    trade.add_player(0, mine->id);
    league->trading_deadline = 1;
    struct CASE {
        int32_t waiver_days;
        bool waivers;
        bool blocked;
    } cases[] = {{7, true, false}, {0, false, true}};
    for (const CASE& c : cases) {
        league->rules_waiver_period_length = int16_t(c.waiver_days);
        EXPECT_EQ(trade.needs_waivers(), c.waivers) << c.waiver_days;
        EXPECT_EQ(trade.blocked_by_deadline(), c.blocked) << c.waiver_days;
    }
    // A trade already waiting for waivers is never blocked.
    trade.waiting_for_waivers = 1;
    EXPECT_FALSE(trade.blocked_by_deadline());
}

TEST_F(TradeRules, PlayerChecksOfTheComputersProposals)
{
    PLAYER* mine = player_of(top, true);
    trade.add_player(0, mine->id);
    // Shows that the strict form passes before any injury is set, so that the failures below have
    // one cause each.
    ASSERT_TRUE(trade.is_valid(true));
    // Out for long or for good: only the strict form refuses.
    mine->injury_left = 31;
    EXPECT_TRUE(trade.is_valid(false));
    EXPECT_FALSE(trade.is_valid(true));
    // Exactly 30 days is still accepted; the limit is crossed at 31.
    mine->injury_left = 30;
    EXPECT_TRUE(trade.is_valid(true));
    // Injured beyond day-to-day: neither form.
    mine->injury_is_injured = 1;
    EXPECT_FALSE(trade.is_valid(false));
    mine->injury_dtd_injury = 1;
    EXPECT_TRUE(trade.is_valid(false));
}

TEST_F(TradeRules, AddingAPlayerFindsHisSide)
{
    // A fresh trade, because the fixture's own already names the partner's player and would refuse
    // him as a duplicate.
    TRADE t;
    t.team_id[0] = top->team_id;
    t.team_id[1] = partner->team_id;
    PLAYER* mine = player_of(top, true);
    PLAYER* stranger = player_of(add_team(1), true);
    // Added first and yet placed on side 1: the organisation decides the side, not the order of
    // the calls.
    EXPECT_TRUE(t.add_owned_player(theirs->id));
    EXPECT_TRUE(t.add_owned_player(mine->id));
    EXPECT_EQ(t.player_id[0][0], mine->id);
    EXPECT_EQ(t.player_id[1][0], theirs->id);
    EXPECT_FALSE(t.add_owned_player(mine->id));      // named already
    EXPECT_FALSE(t.add_owned_player(stranger->id));  // neither organisation
    EXPECT_FALSE(t.add_owned_player(0));
    EXPECT_FALSE(t.add_owned_player(9999));
}

TEST_F(TradeRules, APendingProposalDiesWhenAPlayerLeaves)
{
    PLAYER* mine = player_of(top, true);
    trade.add_player(0, mine->id);
    EXPECT_TRUE(trade.is_still_valid());
    // The trade still names him on side 0; only his organisation has changed.
    mine->organization_id = partner->team_id;
    EXPECT_FALSE(trade.is_still_valid());
    // Put back first, so that the next failure comes from the unknown team alone.
    mine->organization_id = top->team_id;
    trade.team_id[1] = 999;
    EXPECT_FALSE(trade.is_still_valid());
}

TEST_F(TradeRules, TheNotInterestedListKeepsAPlayerFromTheMarkingTeam)
{
    // Marked twice: one entry.
    EXPECT_TRUE(top->add_not_interested(theirs->id));
    EXPECT_FALSE(top->add_not_interested(theirs->id));
    EXPECT_EQ(top->not_interested_list.count, 1);

    PLAYER* mine = player_of(top, true);
    trade.add_player(0, mine->id);
    // top is the receiver of this player, so its mark counts, but only in the form with player
    // checks.
    EXPECT_FALSE(trade.is_valid(true));
    EXPECT_TRUE(trade.is_valid(false));

    // Between two other teams he may still be traded.
    TEAM* third = add_team(1);
    TRADE other;
    other.team_id[0] = third->team_id;
    other.team_id[1] = partner->team_id;
    other.add_player(0, player_of(third, true)->id);
    other.add_player(1, theirs->id);
    EXPECT_TRUE(other.is_valid(true));

    // Nothing else about the trade changes, which shows that the mark alone was refusing it.
    top->remove_from_not_interested(theirs->id);
    EXPECT_TRUE(trade.is_valid(true));
}

TEST_F(TradeRules, RemovingFromTheNotInterestedListKeepsTheOrder)
{
    // The list holds bare ids, so no players are needed for them.
    for (int32_t id : {11, 12, 13})
        top->add_not_interested(id);
    top->remove_from_not_interested(77);  // not there: nothing changes
    ASSERT_EQ(top->not_interested_list.count, 3);
    top->remove_from_not_interested(12);
    ASSERT_EQ(top->not_interested_list.count, 2);
    // Each entry is a pointer to a stored id, hence the cast and the dereference.
    EXPECT_EQ(*static_cast<int32_t*>(top->not_interested_list.get(0)), 11);
    EXPECT_EQ(*static_cast<int32_t*>(top->not_interested_list.get(1)), 13);
    EXPECT_FALSE(top->is_not_interested(12));
    top->clear_not_interested();
    EXPECT_EQ(top->not_interested_list.count, 0);
}
