/*
 * Puts offers and contracts to a team's owner and checks the answer close to each money limit. The
 * fixture builds a league with one team; a test then sets cash, budget, cap or human_team, builds
 * an offer and asks, often changing a single number before asking again. The last two owner tests
 * compare routes to the same answer, with and without held payroll sums, and count random draws
 * too, because a differing count would shift the random sequence even where the answers agree. The
 * extension rules are tested on bare records without a team.
 */
#include <gtest/gtest.h>

#include "model/contracts/contract_offer.h"
#include "model/contracts/extension_offers.h"
#include "model/contracts/owner_approval.h"
#include "model/contracts/player_contract.h"
#include "model/team/team_money.h"
#include "model/team/team_test_world.h"
#include "platform/game_random.h"
#include "platform/number_texts.h"

namespace {

// Leaves human_team, budget and cash to the tests: the first picks the path through the owner's
// questions, the other two set how much money fits.
class OwnerApproval : public TeamTestWorld {
protected:
    void SetUp() override
    {
        // Goes first, because the lines after it change the league and add to the world it
        // prepares.
        TeamTestWorld::SetUp();
        use_contract_rules();
        // With 162 games in the regular season, the part of the first salary still owed depends on
        // standing.g; in the offseason the owner would count no game as played.
        league->rules_schedule_games_per_team = 162;
        league->league_state = LEAGUE_STATE_REGULAR_SEASON;
        team = add_team(1);
    }

    // He is put on no roster here, so an offer's own money is what signing him adds to the team's
    // costs.
    PLAYER* add_free_agent(int32_t service_years)
    {
        PLAYER* player = add_player();
        player->league_id = 1;
        player->age = 28;
        player->mlb_service_years = uint8_t(service_years);
        player->free_agent = 1;
        return player;
    }

    // Fills the first season only: a test that raises years must set the later salaries too.
    // Without a player the id is 0, which the worth question lets pass.
    static CONTRACT_OFFER major_offer(const PLAYER* player, int32_t salary, int32_t kind)
    {
        CONTRACT_OFFER offer;
        offer.offer_kind = uint8_t(kind);
        offer.is_major = 1;
        offer.years = 1;
        offer.salary[0] = salary;
        offer.player_id = player ? player->id : 0;
        return offer;
    }

    TEAM* team = nullptr;
};

TEST_F(OwnerApproval, MinorContractWithoutBonusAlwaysPasses)
{
    // The money is so far in the red that any look at it refuses, so the first approval shows that
    // a contract without terms never reaches the money.
    team->finances.cash = -900'000'000;
    team->finances.budget = 0;
    PLAYER_CONTRACT contract;
    contract.is_major = 0;
    contract.years = 1;
    contract.salary[0] = 50'000;
    EXPECT_TRUE(team->owner_approves_contract(&contract));
    contract.signing_bonus = 1;  // terms: now the money counts
    EXPECT_FALSE(team->owner_approves_contract(&contract));
}

TEST_F(OwnerApproval, OnlyHumansOverpayOrTakeMuchOfTheCap)
{
    // Ample budget and cash leave the cap share and the player's worth as the only grounds for a
    // refusal.
    team->finances.budget = 2'000'000'000;
    team->finances.cash = 100'000'000;
    PLAYER* player = add_free_agent(7);
    struct Case {
        const char* name;
        uint32_t cap;
        int32_t salary;
    };
    // 36,000,000 of a 100,000,000 cap is 0.36, just over the 0.35 a computer team may give one
    // contract. A cap of 0 switches the cap tests off, so 300,000,000 is measured against twice
    // his own demand.
    const Case cases[] = {
        {"above 35 % of the cap", 100'000'000, 36'000'000},
        {"twice his demand", 0, 300'000'000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        league->rules_salary_cap = c.cap;
        const CONTRACT_OFFER offer = major_offer(player, c.salary, OFFER_KIND_FREE_AGENT);
        team->human_team = 1;
        EXPECT_TRUE(team->owner_approves_offer(&offer));
        team->human_team = 0;
        EXPECT_FALSE(team->owner_approves_offer(&offer));
    }
}

TEST_F(OwnerApproval, ExtensionNoDearerThanArbitrationSkipsTheBudget)
{
    team->human_team = 1;
    team->finances.budget = 0;
    team->finances.cash = -50'000'000;
    // A projected budget this small refuses whatever gets as far as the budget comparison.
    team->projected_budget_override = 1;
    PLAYER* player = add_player();
    player->league_id = 1;
    player->team_id = team->team_id;
    player->mlb_service_years = 4;
    put(team, ROSTER_ALL, player->id);  // his arbitration salary is next year's payroll
    player->contract.is_major = 1;
    player->contract.years = 1;
    player->contract.salary[0] = 2'000'000;
    PLAYER_CONTRACT renewal;
    // The owner's test makes the same call, so this salary is its exact limit whatever arbitration
    // yields.
    league->create_renewal_contract(player, &renewal, true);
    CONTRACT_OFFER offer = major_offer(player, renewal.salary[0], OFFER_KIND_EXTENSION);
    offer.years = 3;
    offer.salary[1] = offer.salary[2] = renewal.salary[0];
    EXPECT_TRUE(team->owner_approves_offer(&offer));
    // An equal salary is approved at once, as the renewal need only be no smaller. One unit more
    // loses that shortcut and meets the budget.
    offer.salary[0] += 1;
    EXPECT_FALSE(team->owner_approves_offer(&offer));
}

TEST_F(OwnerApproval, TheSeasonStillToPlayOwesItsShareOfTheFirstSalary)
{
    team->human_team = 1;
    team->finances.budget = 10'000'000;
    team->finances.cash = 10'000'000;
    // One unit already spent leaves the budget one short of the whole year.
    team->finances.player_expenses = 1;
    PLAYER* player = add_free_agent(7);
    const CONTRACT_OFFER offer = major_offer(player, 20'000'000, OFFER_KIND_FREE_AGENT);
    // The room is 9,999,999 of free budget plus 10,000,000 cash. With all 162 games to play the
    // whole 20,000,000 is owed, which leaves -1 and a refusal; after 81 games 81 * 20,000,000 /
    // 162 = 10,000,000 is owed and fits.
    team->standing.g = 0;
    EXPECT_FALSE(team->owner_approves_offer(&offer));
    team->standing.g = 81;  // half of it owed
    EXPECT_TRUE(team->owner_approves_offer(&offer));
    // With that unit back the room is 20,000,000 and the rest after the full salary is 0, which
    // still passes.
    team->finances.player_expenses = 0;
    team->standing.g = 0;
    EXPECT_TRUE(team->owner_approves_offer(&offer));
}

TEST_F(OwnerApproval, SecondYearShortfallIsReported)
{
    team->projected_budget_override = 5'000'000;
    PLAYER* player = add_free_agent(7);
    CONTRACT_OFFER offer = major_offer(player, 1'000'000, OFFER_KIND_FREE_AGENT);
    int32_t shortfall = -1;
    EXPECT_TRUE(team->second_year_fits_budget(&offer, &shortfall));  // one season
    offer.years = 2;
    offer.salary[1] = 6'000'000;
    // Both sums are read from the team, so the expected shortfall follows the costs this world
    // gives it. Cash is not in the formula, so it must add nothing here.
    const int32_t misc = team->compute_misc_expenses();
    const int32_t committed = team->compute_next_year_payroll(false);
    EXPECT_FALSE(team->second_year_fits_budget(&offer, &shortfall));
    EXPECT_EQ(shortfall, misc + 6'000'000 + committed - 5'000'000);
    // Brings the need to exactly 5,000,000: a budget equal to the need passes. The shortfall
    // pointer may be null.
    offer.salary[1] = 5'000'000 - misc - committed;
    EXPECT_TRUE(team->second_year_fits_budget(&offer, nullptr));
}

TEST_F(OwnerApproval, InternationalOverspendingLimitsBonuses)
{
    const int32_t k = 3'000'000;
    league->intl_amateur_signing_cap = k;
    struct Case {
        int32_t spent_percent;
        int32_t largest_allowed;
    };
    // Spending of 3,360,000 is over 1.10 * 3,000,000, so bonuses stop at 500,000; 3,480,000 is
    // over 1.15 times and halves that to 250,000. At 3,180,000, over 1.05 times, only another open
    // bonus of that size would refuse, and there is none. The 2,000,000,000 marks a case without a
    // limit.
    for (Case c : {Case{100, 2'000'000'000}, Case{106, 2'000'000'000}, Case{112, k / 6}, Case{116, k / 12}}) {
        team->intl_signing_spent_last = k / 100 * c.spent_percent;
        EXPECT_TRUE(team->may_pay_international_bonus(c.largest_allowed, 0)) << c.spent_percent;
        if (c.largest_allowed < 2'000'000'000) {
            EXPECT_FALSE(team->may_pay_international_bonus(c.largest_allowed + 1, 0)) << c.spent_percent;
        }
    }
}

TEST(ExtensionRules, ServiceDaysLeftReachFreeAgencyOnlyAsAWholeYear)
{
    LEAGUE league;
    league.rules_fa_minimum_years = 6;
    league.rules_min_service_days = 172;
    PLAYER player;
    struct Case {
        uint8_t years;
        int16_t days;
        int32_t games_left;
        bool reaches;
    };
    // 120 + 50 = 170 days miss the 172 of a service year, while 122 + 50 reach it exactly. Six
    // years are enough with no games left. From four years, 171 + 172 = 343 days are one short of
    // the two years needed.
    for (Case c : {Case{5, 120, 50, false}, Case{5, 122, 50, true}, Case{6, 0, 0, true}, Case{4, 171, 172, false}}) {
        player.mlb_service_years = c.years;
        player.mlb_service_days = c.days;
        EXPECT_EQ(reaches_free_agency_by_season_end(league, player, c.games_left), c.reaches)
            << int(c.years) << " " << c.days;
    }
    league.rules_min_service_days = 0;  // no day minimum: no early year
    player.mlb_service_years = 5;
    EXPECT_FALSE(reaches_free_agency_by_season_end(league, player, 500));
}

TEST(ExtensionRules, LowSalariesRiseAboveOneAndAHalfMinimums)
{
    const int32_t minimum = 500'000;
    for (int32_t d = 1; d <= 5; ++d) {
        // A salary of 700,000 is 1.4 minimums; for each d the result must lie between 760,000 and
        // 800,000 rounded up.
        const int32_t salary = organization_extension_salary(int32_t(1.4 * minimum), minimum, d);
        EXPECT_GE(salary, int32_t(1.52 * minimum)) << d;
        EXPECT_LE(salary, round_up_money_amount(int32_t(1.6 * minimum), false)) << d;
    }
    // No salary stays no salary instead of being lifted to the minimum. Well above the minimum the
    // rise is one percent before rounding.
    EXPECT_EQ(organization_extension_salary(0, minimum, 3), 0);
    EXPECT_EQ(organization_extension_salary(10'000'000, minimum, 3), round_up_money_amount(10'100'000, false));
}

// A computer club's owner asks the money before the player's worth when the
// club's payroll hold keeps its sums: every answer, and every draw, is the
// one of the worth asked first as without a hold, in a world whose demands
// draw as well.
TEST_F(OwnerApproval, TheMoneyAskedFirstAnswersAndDrawsAsTheWorthFirst)
{
    PLAYER* player = add_free_agent(7);
    struct Case {
        const char* name;
        int32_t budget;
        int32_t salary;
        int32_t years;
        bool demands_draw;
        bool approved;
    };
    // Budget 0 fails on the money, 300,000,000 fails on the worth, and 600,000 passes both. The
    // two-year cases also reach the worth question that money_allows asks before next season's
    // payroll.
    const Case cases[] = {
        {"refused for the money", 0, 5'000'000, 1, false, false},
        {"refused for his worth", 2'000'000'000, 300'000'000, 1, false, false},
        {"approved", 2'000'000'000, 600'000, 1, false, true},
        {"two years refused for his worth", 2'000'000'000, 300'000'000, 2, false, false},
        {"two years approved", 2'000'000'000, 600'000, 2, false, true},
        {"refused for the money where demands draw", 0, 5'000'000, 1, true, false},
        {"refused for his worth where demands draw", 2'000'000'000, 300'000'000, 1, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        team->human_team = 0;
        team->finances.budget = c.budget;
        team->finances.cash = 0;
        // Where demands draw, the owner must keep asking the worth first: a money refusal asked
        // earlier would skip the draws and the counts below would differ.
        league->reserve_clause_era = c.demands_draw ? 1 : 0;
        league->guaranteed_contracts = 2;
        league->multi_year_contracts = 2;
        CONTRACT_OFFER offer = major_offer(player, c.salary, OFFER_KIND_FREE_AGENT);
        offer.years = uint8_t(c.years);
        offer.salary[1] = c.years > 1 ? c.salary : 0;

        // The plain question comes before the hold exists, so it gives the answer and draw count
        // to compare with.
        const uint64_t start = duva_draw_count();
        const bool plain = team->owner_approves_offer(&offer);
        const uint64_t plain_draws = duva_draw_count() - start;
        EXPECT_EQ(plain, c.approved);
        if (c.demands_draw) {
            EXPECT_GT(plain_draws, 0u);
        }

        // Lives until the end of the case, so the next case changes the team and asks its plain
        // question without this hold.
        PAYROLL_HOLD hold(*team);
        // Fills the held sums. If they were not held, the second question would take the same path
        // as the first and the comparison would prove nothing.
        team->compute_free_budget(nullptr, true);
        ASSERT_TRUE(payroll_sums_held(*team, false));
        const uint64_t held_start = duva_draw_count();
        EXPECT_EQ(team->owner_approves_offer(&offer), plain);
        EXPECT_EQ(duva_draw_count() - held_start, plain_draws);
    }
}

// A club making offer after offer under its hold reads its money sums once:
// each answer and each draw is the one of the question asked afresh, and
// once an offer of the club is put before a player a forgotten keep reads
// the payroll that offer adds, where the sums kept before it approve.
TEST_F(OwnerApproval, KeptSumsAnswerAsTheQuestionAskedAfresh)
{
    PLAYER* player = add_free_agent(7);
    PLAYER* other = add_free_agent(5);
    team->human_team = 0;
    team->finances.budget = 1'000'000;
    team->finances.cash = 0;
    league->guaranteed_contracts = 2;
    league->multi_year_contracts = 2;
    struct Case {
        const char* name;
        int32_t salary;
        int32_t years;
        int32_t bonus;
        bool approved;
    };
    // The room is 1,000,000, and a salary equal to it still passes. In the last case the bonus of
    // 2,000,000 replaces the smaller salary of 500,000 as the first-year money.
    const Case cases[] = {
        {"within the room", 600'000, 1, 0, true},
        {"the whole room", 1'000'000, 1, 0, true},
        {"above the room", 1'000'001, 1, 0, false},
        {"two years within it", 600'000, 2, 0, true},
        {"two years above it", 1'200'000, 2, 0, false},
        {"a bonus above the salary", 500'000, 1, 2'000'000, false},
    };
    const auto offer_of = [&](const Case& c) {
        CONTRACT_OFFER offer = major_offer(player, c.salary, OFFER_KIND_FREE_AGENT);
        offer.years = uint8_t(c.years);
        offer.salary[1] = c.years > 1 ? c.salary : 0;
        offer.signing_bonus = c.bonus;
        return offer;
    };

    PAYROLL_HOLD hold(*team);
    team->compute_free_budget(nullptr, true);
    ASSERT_TRUE(payroll_sums_held(*team, false));
    OWNER_MONEY_KEEP keep;
    // The second round finds every sum kept.
    for (int32_t round = 0; round < 2; ++round) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            const CONTRACT_OFFER offer = offer_of(c);
            const uint64_t start = duva_draw_count();
            const bool plain = team->owner_approves_offer(&offer);
            const uint64_t plain_draws = duva_draw_count() - start;
            EXPECT_EQ(plain, c.approved);
            const uint64_t kept_start = duva_draw_count();
            EXPECT_EQ(owner_approves_offer_kept(*team, &offer, &keep), plain);
            EXPECT_EQ(duva_draw_count() - kept_start, plain_draws);
        }
        // The free budget is worked out last, so it is kept only because some offers pass all
        // earlier steps.
        EXPECT_TRUE(keep.fixed_costs && keep.payroll && keep.free_budget);
    }

    // The offer goes to another player, so its 500,000 comes on top: 500,000 + 600,000 is over the
    // 1,000,000 budget. It binds money only once submitted.
    CONTRACT_OFFER* open = other->find_or_create_offer(OFFER_KIND_FREE_AGENT, team->team_id, nullptr);
    open->is_major = 1;
    open->years = 1;
    open->salary[0] = 500'000;
    other->submit_offer(open);
    const CONTRACT_OFFER within = offer_of(cases[0]);
    EXPECT_FALSE(team->owner_approves_offer(&within));
    // The approval is out of date on purpose: the keep still holds the payroll from before the
    // submitted offer, which is why forget must follow a submission.
    EXPECT_TRUE(owner_approves_offer_kept(*team, &within, &keep));
    keep.forget();
    EXPECT_FALSE(owner_approves_offer_kept(*team, &within, &keep));
}

}  // namespace
