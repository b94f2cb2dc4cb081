// How a club judges a trade: its strength before and after on three
// scales, the corrections for depth, picks and money, the weights and the
// refusals.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "model/contracts/trade.h"
#include "model/league/league_event.h"
#include "model/player/test_player.h"
#include "model/transactions/organisation_test_world.h"
#include "model/world/world.h"

namespace {

// Prices trades from the side of the club top, which is side 0, and checks the returned code and
// the figures printed in the report. SetUp builds a league with top and a partner and a trade that
// names both but holds no items; the tests then add players, picks or cash and call
// evaluate_trade(0). Codes of zero or more accept the trade, negative ones refuse it and tell why.
// Expected ratios come from helpers that redo the weighting for an organisation without players,
// so they fit only while the players moved add no strength. Some tests call SetUp again between
// their parts.
class TradeEvaluation : public OrganisationTestWorld {
protected:
    void SetUp() override
    {
        OrganisationTestWorld::SetUp();
        // Tests also call SetUp in mid-test; without this reset the players, picks and cash of the
        // part before would be priced again.
        trade = TRADE();
        league->set_roster_composition_targets();
        partner = add_team(1);
        partner->level = 1;
        // Side 0 holds what top gives and side 1 what it receives, so add_player(1, ...) or
        // cash[1] is a gain for the evaluating club.
        trade.team_id[0] = top->team_id;
        trade.team_id[1] = partner->team_id;
    }

    // A useful player (young) of the team, out for the season when asked,
    // so that he changes no strength.
    PLAYER* young(TEAM* team, bool out)
    {
        PLAYER* p = player_of(team, true);
        make_test_player(*p, TEST_PLAYER_PROFILE{6});
        p->age = 22;
        // A healthy player counts in the strength, so a test that relies on ratio_with_pick has to
        // ask for one who is out.
        if (out)
            p->injury_left = 120;
        return p;
    }

    // The evaluating club's weighted total before the trade (an empty
    // organisation: the replacements only).
    double weighted_before()
    {
        PTRARRAY empty;
        // Scale 0 is the current value, 1 the future and 2 the prospects; the factors must match
        // the "Value weights" line of the report, or each ratio predicted from this total is off.
        return 1.0 * top->calc_team_strength(&empty, 1) + 2.5 * top->calc_team_strength(&empty, 0) +
               2.0 * top->calc_team_strength(&empty, 2);
    }

    // The ratio a first-round pick of this base brings an empty
    // organisation (received: prospects + 0.95 base; given: - base).
    double ratio_with_pick(int32_t base, bool received)
    {
        // A base of 700 counts as +665 when received but as -700 when given; on a weighted total
        // of 100000 the ratios are 1.0133 and 0.9860.
        const double change = received ? std::lround(0.95 * base) : -base;
        return 1.0 + 2.0 * change / weighted_before();
    }

    // A pick of round 1 on the side, and the base 1.75 × the reference of
    // all players (third basemen's reference 0).
    void pick_base(int16_t all_players)
    {
        league->position_value_avg[0] = all_players;
        // Third basemen are cleared too, because their reference lowers the base: 0 for all
        // players and 100 here give -100.
        league->position_value_avg[5] = 0;
    }

    static int32_t figure_after(const std::string& report, const char* label)
    {
        // Only the first match is read, so for a label printed both before and after the trade the
        // caller must cut the text at "AFTER" to get the later figure.
        const size_t at = report.find(label);
        // A missing label gives INT32_MIN, which no real figure equals, so the comparison fails
        // instead of passing on a 0.
        return at == std::string::npos ? INT32_MIN : std::stoi(report.substr(at + std::string(label).size()));
    }

    TEAM* partner = nullptr;
    TRADE trade;
};

// The part in brackets keeps this label apart from "Team total current value = ", the figure
// before the trade.
constexpr const char* CURRENT_AFTER = "Team total current value (incl. effect of $$)= ";

}  // namespace

TEST_F(TradeEvaluation, NothingForNothingIsAnEvenTradeRefused)
{
    KELM_STRING report;
    // The ratio is exactly 1.0000 and has to be above 1.0, so a trade that changes nothing is
    // refused with the general code -1.
    EXPECT_EQ(trade.evaluate_trade(0, &report), -1);
    const std::string text = report.c_str();
    EXPECT_LT(text.find(" values BEFORE trade: \n"), text.find(" values AFTER trade: \n"));
    EXPECT_NE(text.find("Value weights:\nCurrent 2.50 - Prospects 2.00 - Future 1.00\n"), std::string::npos);
    EXPECT_NE(text.find("Result ( if > 1.0 then trade accepted):\n1.0000\n"), std::string::npos);
    trade.team_id[0] = 999;
    EXPECT_EQ(trade.evaluate_trade(0), -3);
}

TEST_F(TradeEvaluation, TheTradingDifficultyScalesTheRatioAgainstAHumanSide)
{
    // The difficulty counts against a human partner; with it at 2 the ratio must pass 1 / 0.986
    // instead of 1.
    partner->human_team = 1;
    struct CASE {
        int32_t difficulty;
        bool received;  // the partner gives the pick, else the club does
    } cases[] = {{2, true}, {-2, false}};
    for (const CASE& c : cases) {
        database->world->settings.trading_difficulty = c.difficulty;
        const double bar = 1.0 / (1.0 - 0.007 * c.difficulty);
        // Both slots are written in each round, since the trade is reused and the pick of the
        // first case would otherwise stay on the partner's side in the second.
        trade.draft_round[c.received ? 1 : 0][0] = 1;
        trade.draft_round[c.received ? 0 : 1][0] = 0;
        // The first base whose ratio crosses the bar is accepted, the one
        // before it refused.
        int16_t crossing = 0;
        // The reference is raised one step at a time, so accepted and refused end up one step
        // apart and pin the bar closely. A search that finds nothing leaves crossing at 0.
        for (int16_t all = 1; all < 2000 && crossing == 0; ++all) {
            const double ratio = ratio_with_pick(std::lround(1.75 * all), c.received);
            if (c.received ? ratio > bar : ratio <= bar)
                crossing = all;
        }
        // Above 1, not just above 0, because crossing - 1 is used as a reference as well and must
        // still be positive.
        ASSERT_GT(crossing, 1);
        // Receiving a pick, the ratio rises with the base and the crossing value is the first good
        // one; giving one, it falls and the crossing value is the first bad one.
        const int16_t accepted = c.received ? crossing : int16_t(crossing - 1);
        const int16_t refused = c.received ? int16_t(crossing - 1) : crossing;
        pick_base(accepted);
        EXPECT_GE(trade.evaluate_trade(0), 0) << "difficulty " << c.difficulty;
        pick_base(refused);
        EXPECT_LT(trade.evaluate_trade(0), 0) << "difficulty " << c.difficulty;
    }
    // Very Hard asks about 1.0142, Very Easy about 0.98619.
    EXPECT_NEAR(1.0 / 0.986, 1.0142, 0.0001);
    EXPECT_NEAR(1.0 / 1.014, 0.98619, 0.00001);
}

TEST_F(TradeEvaluation, PicksCountOnlyWithABaseOfOneOrMore)
{
    trade.draft_round[1][0] = 1;
    league->position_value_avg[0] = 0;
    league->position_value_avg[5] = 100;  // base -100
    // A negative base is left out altogether: the pick neither helps nor hurts, and the answer is
    // the -1 of an even trade.
    EXPECT_EQ(trade.evaluate_trade(0), -1);
    pick_base(400);
    EXPECT_GT(trade.evaluate_trade(0), 0);
    // A second-round pick given up costs half the base.
    trade.draft_round[1][0] = 0;
    trade.draft_round[0][0] = 2;
    KELM_STRING report;
    EXPECT_LT(trade.evaluate_trade(0, &report), 0);
    const std::string text = report.c_str();
    // The base is 1.75 × 400 = 700, so the prospects value must drop by 350 between the two
    // sections of the report.
    EXPECT_EQ(figure_after(text, "Team prospects value = ") -
                  figure_after(text.substr(text.find("AFTER")), "Team prospects value = "),
              std::lround(1.75 * 400) / 2);
}

TEST_F(TradeEvaluation, UsefulPlayersMovingChangeTheCurrentValue)
{
    PLAYER* a = young(top, false);
    PLAYER* b = young(top, false);
    PTRARRAY without;
    KELM_STRING report;
    trade.add_player(0, a->id);
    trade.add_player(0, b->id);
    trade.evaluate_trade(0, &report);
    const std::string text = report.c_str();
    // With both players gone top is back to the strength of an empty list, and the depth
    // correction takes 125 more for the pair.
    EXPECT_EQ(figure_after(text, CURRENT_AFTER), top->calc_team_strength(&without, 0) - 125);

    SetUp();
    PLAYER* c = young(partner, false);
    PLAYER* d = young(partner, false);
    trade.add_player(1, c->id);
    trade.add_player(1, d->id);
    KELM_STRING second;
    trade.evaluate_trade(0, &second);
    PTRARRAY with;
    with.add(c);
    with.add(d);
    // Two useful players arriving add 50 on top of their own strength, a smaller correction than
    // the 125 for two leaving.
    EXPECT_EQ(figure_after(second.c_str(), CURRENT_AFTER), top->calc_team_strength(&with, 0) + 50);
}

TEST_F(TradeEvaluation, AnUntouchablePlayerNeedsALargeGainUnlessTheMoneyComesFree)
{
    PLAYER* star = young(top, true);
    star->trade_status = 1;
    PLAYER* other = young(partner, true);
    trade.add_player(0, star->id);
    trade.add_player(1, other->id);
    EXPECT_EQ(trade.evaluate_trade(0), -7);
    // One above the league's first salary level is enough money to count; as both players are out
    // for the season, nothing is lost against it.
    trade.cash[1] = int32_t(league->rules_player_salary[0]) + 1;
    EXPECT_EQ(trade.evaluate_trade(0), 1);  // money and no loss: yes at once
    trade.cash[1] = 0;

    trade.draft_round[1][0] = 1;
    struct CASE {
        double ratio;
        int32_t code;
    } cases[] = {{1.012, -7}, {1.019, 4}};
    for (const CASE& c : cases) {
        int16_t all = 1;
        // Finds the smallest reference that reaches the wanted ratio. The formula holds with
        // players in the trade because neither of them adds strength.
        while (ratio_with_pick(std::lround(1.75 * all), true) < c.ratio)
            ++all;
        pick_base(all);
        // The two ratios lie on either side of the larger gain asked for an untouchable player:
        // 1.012 would do for an ordinary trade but is still refused.
        EXPECT_EQ(trade.evaluate_trade(0), c.code) << "ratio " << c.ratio;
    }
}

TEST_F(TradeEvaluation, AnExpiringContractComingLateIsRefusedUntilTheFiling)
{
    league->league_state = LEAGUE_STATE_OFFSEASON;
    league->rules_schedule_games_per_team = 162;
    top->standing.g = 150;
    PLAYER* veteran = young(partner, true);
    // Six service years and a one-year contract in its first year make him a player about to reach
    // free agency.
    veteran->mlb_service_years = 6;
    veteran->contract.years = 1;
    veteran->contract.current_year = 0;
    trade.add_player(1, veteran->id);
    CALENDAR_DATE filing = database->world->current_date;
    filing.add_days(10);
    database->world->add_event(filing, LEAGUE_EVENT_FREE_AGENCY_FILING, league->league_id, "filing");
    EXPECT_EQ(trade.evaluate_trade(0), -8);
    // Moves the filing from 10 days ahead to 10 days past by editing the event in place, which
    // relies on it being the first in the list.
    static_cast<LEAGUE_EVENT*>(database->world->league_events.get(0))->start_date.subtract_days(20);
    EXPECT_NE(trade.evaluate_trade(0), -8);
    league->rules_financials = 0;
    // The filing is 10 days ahead again, so only the financial rules being off can lift the
    // refusal now.
    static_cast<LEAGUE_EVENT*>(database->world->league_events.get(0))->start_date.add_days(20);
    EXPECT_NE(trade.evaluate_trade(0), -8);
}

TEST_F(TradeEvaluation, WithoutASalaryLevelMoneyAddsNoCurrentValue)
{
    // No player or pick moves, so a difference between the two current values can come only from
    // the 10000000 given away.
    trade.cash[0] = 10000000;
    league->position_value_avg[5] = 100;
    struct CASE {
        uint32_t salary4;
        bool moved;
    } cases[] = {{0, false}, {6000000, true}};
    for (const CASE& c : cases) {
        league->rules_player_salary[4] = c.salary4;
        KELM_STRING report;
        trade.evaluate_trade(0, &report);
        const std::string text = report.c_str();
        const int32_t before = figure_after(text, "Team total current value = ");
        EXPECT_EQ(figure_after(text, CURRENT_AFTER) != before, c.moved) << c.salary4;
    }
}

TEST_F(TradeEvaluation, KeptStrengthsBeforeServeOnlyTheirOrganisationAndLeaveThePlayersAsAFreshEvaluation)
{
    struct CASE {
        const char* change;
        bool moves_before;  // the change moves the strengths before
    } cases[] = {{"nothing", false}, {"a player joined", true}, {"a player left", true}};
    for (const CASE& c : cases) {
        SetUp();
        PLAYER* going = young(top, false);
        // He is not part of the trade: he stays behind and is the one taken off the lists in the
        // "a player left" case.
        PLAYER* reserve = young(top, false);
        reserve->age = 27;
        PLAYER* spare = player_of(top, false);  // not on the active roster
        make_test_player(*spare, TEST_PLAYER_PROFILE{6});
        PLAYER* coming = young(partner, false);
        trade.add_player(0, going->id);
        trade.add_player(0, spare->id);
        trade.add_player(1, coming->id);
        TRADE_STRENGTHS_BEFORE kept;
        KELM_STRING first;
        // This first call fills kept with the strengths before the trade; the change to the
        // organisation comes after it.
        trade.evaluate_trade(0, &first, &kept);
        const std::string change = c.change;
        if (change == "a player joined")
            make_test_player(*player_of(top, true), TEST_PLAYER_PROFILE{6});
        if (change == "a player left")
            for (int list = 0; list < TEAM_ROSTER_LISTS; ++list)
                std::ranges::replace(top->rosters.edit(list), reserve->id, 0);
        // What an earlier evaluation for another club left on the leaving
        // players: the kept strengths must still leave them as priced here.
        const auto stale = [&] {
            for (PLAYER* p : {going, spare}) {
                p->scouted_values.talent_value = -1;
                // The spare is not on the active roster, so a leftover 1 that only one of the two
                // evaluations corrects shows up in the comparison.
                p->was_on_active = 1;
            }
        };
        const auto left = [&] {
            std::vector<int32_t> seen;
            for (PLAYER* p : {going, spare, reserve, coming})
                for (int32_t v : {int32_t(p->scouted_values.talent_value), int32_t(p->scouted_values.overall_value),
                                  int32_t(p->was_on_active)})
                    seen.push_back(v);
            return seen;
        };
        stale();
        KELM_STRING with_kept;
        const int32_t kept_code = trade.evaluate_trade(0, &with_kept, &kept);
        const std::vector<int32_t> kept_left = left();
        // The marks are spoiled again so that the fresh evaluation starts from the same state as
        // the one with kept strengths.
        stale();
        KELM_STRING fresh;
        const int32_t fresh_code = trade.evaluate_trade(0, &fresh);
        EXPECT_EQ(kept_code, fresh_code) << c.change;
        EXPECT_STREQ(with_kept.c_str(), fresh.c_str()) << c.change;
        EXPECT_EQ(kept_left, left()) << c.change;
        const auto before = [](const KELM_STRING& report) {
            const std::string text = report.c_str();
            return text.substr(0, text.find(" values AFTER trade"));
        };
        // Proves that the case tests something: where the strengths before did move, reusing the
        // kept ones would have made the two reports differ.
        EXPECT_EQ(before(first) != before(fresh), c.moves_before) << c.change;
    }
}
