#include <gtest/gtest.h>

#include "model/contracts/contract_offer.h"
#include "model/contracts/player_contract.h"
#include "model/player/player.h"
#include "model/player/stat_records.h"
#include "model/player/stats_test_league.h"
#include "platform/game_random.h"
#include "platform/number_texts.h"

namespace {

// The stats test league with a 500,000 minimum, A = 3, F = 6, every salary
// level at 4,000,000 and a money step of 1, and a shortstop of team 1 valued
// at nothing, so that his grade stays below the top one.
class SalaryDemands : public StatsTestLeague {
protected:
    static constexpr int32_t MINIMUM = 500000;
    static constexpr int32_t LEVEL = 4000000;

    void SetUp() override
    {
        StatsTestLeague::SetUp();
        duva_srand(7);
        league->rules_minimum_salary = MINIMUM;
        league->rules_salary_arbitration_minimum_years = 3;
        league->rules_fa_minimum_years = 6;
        league->budget_step = 1;
        for (uint32_t& level : league->rules_player_salary)
            level = LEVEL;
        league->league_state = LEAGUE_STATE_REGULAR_SEASON;
        player = new PLAYER;
        database.players.add(player);
        database.active_players.add(player);
        player->id = database.players.count;
        player->position = 6;
        player->age = 28;
        player->team_id = 1;
        player->league_id = LEAGUE_ID;
    }

    PLAYER_CONTRACT demanded(bool as_arbitration = false)
    {
        PLAYER_CONTRACT c;
        PLAYER::get_demanded_contract(player->id, &c, LEAGUE_ID, true, as_arbitration);
        return c;
    }
    int32_t flat_salary()
    {
        PLAYER_CONTRACT c;
        PLAYER::get_flat_demand_contract(LEAGUE_ID, player->id, &c, true);
        return c.salary[0];
    }

    PLAYER* player = nullptr;
};

TEST_F(SalaryDemands, PreArbitrationAsksTheMinimumAndFivePercentAYear)
{
    player->mlb_service_years = 2;
    const PLAYER_CONTRACT c = demanded();
    EXPECT_EQ(c.years, 1);
    EXPECT_EQ(c.salary[0], 550000);
    EXPECT_EQ(c.salary[1], 0);
    EXPECT_EQ(c.season_year, CURRENT_YEAR);
}

TEST_F(SalaryDemands, ArbitrationAsksHalfHisValueRisingOverTheYears)
{
    ASSERT_EQ(flat_salary(), LEVEL);  // below the top level: u = 0.95
    player->mlb_service_years = 3;
    EXPECT_EQ(demanded().salary[0], round_up_money_amount(round_to_int(0.95 * 0.5 * LEVEL), false));
    player->mlb_service_years = 5;
    const PLAYER_CONTRACT c = demanded();
    EXPECT_EQ(c.years, 1);
    EXPECT_EQ(c.salary[0], round_up_money_amount(round_to_int(0.95 * 0.7 * LEVEL), false));

    // A running salary above the demand asks 10 % more.
    player->contract.years = 1;
    player->contract.salary[0] = 3000000;
    EXPECT_EQ(demanded().salary[0], round_up_money_amount(3300000, false));
}

TEST_F(SalaryDemands, MarketFactorAboveOneDividesTheArbitrationDemand)
{
    player->mlb_service_years = 3;
    league->fa_market_factor = 1.1;
    // The market value is 4,400,000, above the top level: u = 0.7.
    const int32_t m = flat_salary();
    ASSERT_EQ(m, 4400000);
    EXPECT_EQ(demanded().salary[0],
              round_up_money_amount(round_to_int(round_to_int(0.7 * 0.5 * m) / 1.1), false));
    league->fa_market_factor = 0.9;
    const int32_t low = flat_salary();
    ASSERT_EQ(low, 3600000);
    EXPECT_EQ(demanded().salary[0], round_up_money_amount(round_to_int(0.95 * 0.5 * low), false));
}

TEST_F(SalaryDemands, FreeAgencyEligibleAsksTenPercentMore)
{
    player->mlb_service_years = 7;
    const PLAYER_CONTRACT c = demanded();
    ASSERT_GE(c.years, 1);
    EXPECT_EQ(c.salary[0], round_up_money_amount(round_to_int(1.1 * LEVEL), false));
    EXPECT_EQ(c.salary[c.years - 1], c.salary[0]);
    for (int32_t i = c.years; i < PLAYER_CONTRACT_MAX_YEARS; ++i)
        EXPECT_EQ(c.salary[i], 0);
}

TEST_F(SalaryDemands, UnknownPlayerOrLeagueGetsTheDefaultContract)
{
    PLAYER_CONTRACT c;
    c.years = 4;
    PLAYER::get_demanded_contract(999, &c, LEAGUE_ID, false, false);
    EXPECT_EQ(c.years, 0);
    EXPECT_EQ(c.get_total_value(), 0);
    PLAYER::get_demanded_contract(player->id, &c, 77, false, false);
    EXPECT_EQ(c.years, 0);
    int32_t salary = -5, years = -5;
    player->compute_contract_demand(77, false, &salary, &years);
    EXPECT_EQ(salary, -5);
    EXPECT_EQ(years, -5);
}

TEST_F(SalaryDemands, YearsByAgeGradeAndTheSeasonsState)
{
    player->free_agent = 1;
    player->mlb_service_years = 8;
    player->personality_loyalty = 0;
    struct CASE {
        int32_t age, code, n, r1;
        uint8_t state, age_maximum;
        int32_t years;
    } cases[] = {
        // 36, grade 4: 2 or 3 by his fixed random value.
        {36, 6, 4, 10, LEAGUE_STATE_REGULAR_SEASON, 0, 2},
        {36, 6, 4, 11, LEAGUE_STATE_REGULAR_SEASON, 0, 3},
        // Grade 3: 2 seasons, cut to 1; before the renewals in the playoffs
        // or the offseason 2 again.
        {36, 6, 3, 10, LEAGUE_STATE_REGULAR_SEASON, 0, 1},
        {36, 6, 3, 10, LEAGUE_STATE_PLAYOFFS, 0, 2},
        {36, 6, 3, 10, LEAGUE_STATE_OFFSEASON, 0, 2},
        // Age maximum 38: 37 asking for 2 gets 1.
        {37, 6, 4, 10, LEAGUE_STATE_REGULAR_SEASON, 38, 1},
        {37, 6, 4, 10, LEAGUE_STATE_REGULAR_SEASON, 0, 2},
        // A reliever past 30 below grade 5: one season.
        {31, 12, 4, 10, LEAGUE_STATE_REGULAR_SEASON, 0, 1},
        // A negative seed keeps its sign in the remainder: 2 + (-10 % 3) = 1
        // (a floored remainder would give 4).
        {28, 11, 4, -10, LEAGUE_STATE_REGULAR_SEASON, 0, 1},
        // Young and good: at most 3.
        {24, 11, 6, 2, LEAGUE_STATE_REGULAR_SEASON, 0, 3},
    };
    for (const CASE& c : cases) {
        player->age = int16_t(c.age);
        player->seed1 = c.r1;
        league->league_state = c.state;
        league->roster_age_maximum = c.age_maximum;
        SCOPED_TRACE(testing::Message() << "age " << c.age << " code " << c.code << " n " << c.n << " r1 " << c.r1
                                        << " state " << int(c.state));
        EXPECT_EQ(demanded_contract_years(*player, league, c.code, c.n), c.years);
    }
    league->contracts_renewed = 1;
    league->league_state = LEAGUE_STATE_OFFSEASON;
    player->age = 36;
    EXPECT_EQ(demanded_contract_years(*player, league, 6, 3), 1);
}

TEST_F(SalaryDemands, CloserShareRisesWithHisLevelInTheTopGrade)
{
    for (int32_t i = 0; i < LEAGUE_PLAYER_SALARIES; ++i)
        league->rules_player_salary[i] = uint32_t(1000000 * (i + 1));
    const int32_t starter = demanded_salary_of_grade(league, 11, 7, 20);
    EXPECT_EQ(starter, round_to_int(0.9 * (8000000 + 20 * round_to_int(800000 / 20.0))));
    EXPECT_EQ(demanded_salary_of_grade(league, 13, 7, 20), round_to_int(starter * 0.8));
    const int32_t at_five = demanded_salary_of_grade(league, 11, 7, 5);
    EXPECT_EQ(demanded_salary_of_grade(league, 13, 7, 5), round_to_int(at_five * 0.6));
    EXPECT_EQ(demanded_salary_of_grade(league, 12, 3, 10), round_to_int(round_to_int(0.9 * 4500000) * 0.35));
    // Above 10,000,000 only 90 % of the excess; a money step of 0 is 1.
    league->rules_player_salary[7] = 20000000;
    league->budget_step = 0;
    EXPECT_EQ(demanded_salary_of_grade(league, 6, 7, 0), 19000000);
    // Never below the minimum.
    EXPECT_EQ(demanded_salary_of_grade(league, 12, 0, 0), MINIMUM);
}

TEST_F(SalaryDemands, OwnLeagueOnlySwitchComesBackOnEveryPath)
{
    EXPECT_EQ(creating_initial_contracts, 0);
    {
        OWN_LEAGUE_DEMANDS guard;
        EXPECT_EQ(creating_initial_contracts, 1);
        {
            OWN_LEAGUE_DEMANDS inner;
        }
        EXPECT_EQ(creating_initial_contracts, 1);
    }
    EXPECT_EQ(creating_initial_contracts, 0);
}

// ---- Offers in front of a player and the playing-time discount.

class PlayerOffers : public SalaryDemands {};

TEST_F(PlayerOffers, SecondBindingOfferWithdrawsTheFirst)
{
    bool created = false;
    CONTRACT_OFFER* first = player->find_or_create_offer(OFFER_KIND_FREE_AGENT, 1, &created);
    EXPECT_TRUE(created);
    EXPECT_EQ(first->salary[0], MINIMUM);
    EXPECT_EQ(player->find_or_create_offer(OFFER_KIND_FREE_AGENT, 1, &created), first);
    EXPECT_FALSE(created);
    player->submit_offer(first);
    EXPECT_EQ(first->offer_round, 1);
    EXPECT_TRUE(first->active);

    CONTRACT_OFFER* second = player->find_or_create_offer(OFFER_KIND_FREE_AGENT, 1, &created);
    EXPECT_TRUE(created);
    EXPECT_NE(second, first);
    second->offer_round = first->offer_round;
    player->submit_offer(second);
    EXPECT_EQ(second->offer_round, 2);
    EXPECT_TRUE(first->withdrawn);
    ASSERT_EQ(player->contract_offers.count, 1);
    EXPECT_EQ(player->contract_offers.get(0), second);
    EXPECT_TRUE(player->has_recent_offer());

    // The withdrawn offer's slot goes to the next offer.
    const int32_t freed = first->offer_id;
    CONTRACT_OFFER* third = player->find_or_create_offer(OFFER_KIND_FREE_AGENT, 2, &created);
    EXPECT_EQ(third->offer_id, freed);
}

TEST_F(PlayerOffers, InquiryContinuesFromTheTeamsHighestRoundAndKeepsItsOffers)
{
    bool created = false;
    CONTRACT_OFFER* binding = player->find_or_create_offer(OFFER_KIND_FREE_AGENT, 1, &created);
    player->submit_offer(binding);
    binding->answered = 1;
    binding->offer_round = 2;
    CONTRACT_OFFER* inquiry = player->find_or_create_offer(OFFER_KIND_FREE_AGENT, 1, &created);
    inquiry->is_inquiry = 1;
    player->submit_offer(inquiry);
    EXPECT_EQ(inquiry->offer_round, 3);
    EXPECT_FALSE(binding->withdrawn);
    EXPECT_EQ(player->contract_offers.count, 2);

    PTRARRAY list;
    player->collect_team_offers(&list, OFFER_KIND_FREE_AGENT, 1);
    ASSERT_EQ(list.count, 2);
    EXPECT_EQ(list.get(0), binding);
    EXPECT_EQ(player->find_answered_offer(OFFER_KIND_FREE_AGENT, 1), binding);
    EXPECT_EQ(player->find_open_extension_offer(1), nullptr);
}

class PlayingTimeDiscount : public SalaryDemands {
protected:
    void SetUp() override
    {
        SalaryDemands::SetUp();
        league->rules_schedule_games_per_team = 100;
        line = new BASIC_BATTING_STATS;
        line->year = CURRENT_YEAR;
        line->league_id = LEAGUE_ID;
        line->team_id = 1;
        line->split_id = 1;
        line->g = 50;
        player->batting_lines.add(line);
        contract.years = 3;
        contract.salary[0] = contract.salary[1] = contract.salary[2] = 5000000;
    }
    BASIC_BATTING_STATS* line = nullptr;
    PLAYER_CONTRACT contract;
};

TEST_F(PlayingTimeDiscount, NothingWithoutYearsStatisticsOrAnExpensiveDemand)
{
    PLAYER_CONTRACT none;
    EXPECT_EQ(apply_playing_time_discount(player->id, LEAGUE_ID, &none), 1.0);
    line->league_id = 9;
    PLAYER_CONTRACT kept = contract;
    EXPECT_EQ(apply_playing_time_discount(player->id, LEAGUE_ID, &kept), 1.0);
    EXPECT_EQ(kept.get_total_value(), contract.get_total_value());
    line->league_id = LEAGUE_ID;
    // Below the fourth salary level nothing is discounted.
    league->rules_player_salary[4] = 6000000;
    EXPECT_EQ(apply_playing_time_discount(player->id, LEAGUE_ID, &kept), 1.0);
    EXPECT_EQ(apply_playing_time_discount(999, LEAGUE_ID, &kept), 1.0);
    EXPECT_EQ(apply_playing_time_discount(player->id, LEAGUE_ID, nullptr), 1.0);
    // A league of no games discounts nobody.
    league->rules_player_salary[4] = 1;
    league->rules_schedule_games_per_team = 0;
    EXPECT_EQ(apply_playing_time_discount(player->id, LEAGUE_ID, &kept), 1.0);
    EXPECT_EQ(kept.years, 3);
}

TEST_F(PlayingTimeDiscount, NoPlateAppearancesGiveTheFloorAndOneSeason)
{
    line->pa = 0;
    EXPECT_DOUBLE_EQ(apply_playing_time_discount(player->id, LEAGUE_ID, &contract), 0.2);
    EXPECT_EQ(contract.years, 1);
    EXPECT_EQ(contract.salary[0], 1000000);
    EXPECT_EQ(contract.salary[1], 0);
    // No salary below 1.1 times the minimum.
    PLAYER_CONTRACT cheap;
    cheap.years = 1;
    cheap.salary[0] = 2000000;
    league->rules_player_salary[4] = 1;
    apply_playing_time_discount(player->id, LEAGUE_ID, &cheap);
    EXPECT_EQ(cheap.salary[0], 550000);
}

TEST_F(PlayingTimeDiscount, ShareDecidesTheYearsKept)
{
    struct CASE {
        int16_t pa;  // of 310 a regular has in 100 games
        int32_t years;
    } cases[] = {{310, 3}, {248, 3}, {245, 2}, {186, 2}, {183, 1}};
    for (const CASE& c : cases) {
        line->pa = c.pa;
        PLAYER_CONTRACT demand = contract;
        const double f = apply_playing_time_discount(player->id, LEAGUE_ID, &demand);
        SCOPED_TRACE(testing::Message() << "pa " << c.pa);
        EXPECT_EQ(demand.years, c.years);
        if (c.pa < 310) {
            EXPECT_DOUBLE_EQ(f, c.pa / 310.0);
            EXPECT_EQ(demand.salary[0], round_to_int(5000000 * f) / 5000 * 5000);
        } else {
            EXPECT_EQ(f, 1.0);
            EXPECT_EQ(demand.salary[2], 5000000);
        }
    }
}

TEST_F(PlayingTimeDiscount, FirstSeasonWaitsForSixtyGamesOfHisTeam)
{
    history->year = CURRENT_YEAR;
    line->pa = 0;
    TEAM* team = static_cast<TEAM*>(database.teams.get(0));
    team->standing.g = 59;
    PLAYER_CONTRACT demand = contract;
    EXPECT_EQ(apply_playing_time_discount(player->id, LEAGUE_ID, &demand), 1.0);
    EXPECT_EQ(demand.years, 3);
    team->standing.g = 60;
    EXPECT_DOUBLE_EQ(apply_playing_time_discount(player->id, LEAGUE_ID, &demand), 0.2);
}

}  // namespace

namespace {

// ---- What an offer is worth to the player.

TEST_F(SalaryDemands, NonGuaranteedOfferCountsItsTotalScaledByTier)
{
    player->league_id = 0;
    player->team_id = 0;
    CONTRACT_OFFER offer;
    offer.player_id = player->id;
    offer.contract_team_id = 1;
    offer.non_guaranteed = 1;
    offer.years = 3;
    offer.salary[0] = offer.salary[1] = offer.salary[2] = 1000000;
    // A valueless shortstop of the test league is of tier 1.
    ASSERT_EQ(player->get_ability_tier(), 1);
    // Nothing guaranteed: the total 3,000,000 counts, a quarter at tier 1.
    EXPECT_EQ(offer.get_value_to_player(), 750000);
    // With a bonus the bonus is what is guaranteed: 100,000 / 4, and the
    // bonus once more.
    offer.signing_bonus = 100000;
    EXPECT_EQ(offer.get_value_to_player(), 25000 + 100000);

    // A guaranteed offer is worth its discounted salaries and its bonus twice.
    offer.non_guaranteed = 0;
    EXPECT_EQ(offer.get_value_to_player(), offer.get_guaranteed_value(true) + 100000);

    CONTRACT_OFFER nothing;
    nothing.player_id = player->id;
    nothing.contract_team_id = 1;
    EXPECT_EQ(calc_offer_value_ratio(LEAGUE_ID, &offer, LEAGUE_ID, &nothing), 1.0);
    EXPECT_DOUBLE_EQ(calc_offer_value_ratio(LEAGUE_ID, &offer, LEAGUE_ID, &offer), 1.0);
}

TEST_F(SalaryDemands, SeasonUnderWayForAOneSeasonOfferPastAFifthOfTheGames)
{
    CONTRACT_OFFER offer;
    offer.contract_team_id = 1;
    offer.years = 1;
    TEAM* team = static_cast<TEAM*>(database.teams.get(1));
    team->standing.g = 32;  // 19.75 % rounds to 20
    EXPECT_EQ(league->get_season_percent_played(), 20);
    EXPECT_TRUE(offer.season_under_way());
    team->standing.g = 31;
    EXPECT_FALSE(offer.season_under_way());
    team->standing.g = 100;
    offer.years = 2;
    EXPECT_FALSE(offer.season_under_way());
    offer.years = 1;
    league->league_state = LEAGUE_STATE_OFFSEASON;
    EXPECT_FALSE(offer.season_under_way());
    league->rules_schedule_games_per_team = 0;
    EXPECT_EQ(league->get_season_percent_played(), 0);
}

class OfferEvaluation : public SalaryDemands {
protected:
    CONTRACT_OFFER make(int32_t team_id, bool major, int32_t seasons, int32_t each)
    {
        CONTRACT_OFFER o;
        o.player_id = player->id;
        o.contract_team_id = team_id;
        o.offer_kind = OFFER_KIND_FREE_AGENT;
        o.is_major = major ? 1 : 0;
        o.years = static_cast<uint8_t>(seasons);
        for (int32_t i = 0; i < seasons; ++i)
            o.salary[i] = each;
        return o;
    }
};

TEST_F(OfferEvaluation, NoReferenceIsAcceptableAndAnUnfitRoleIsRefused)
{
    CONTRACT_OFFER offer = make(1, true, 1, MINIMUM);
    EXPECT_EQ(offer.evaluate(nullptr), 1);
    EXPECT_EQ(offer.response, 1);
    // A shortstop promised the rotation.
    const CONTRACT_OFFER reference = make(1, true, 1, MINIMUM);
    offer.promised_role = 11;
    EXPECT_EQ(offer.evaluate(&reference), 12);
}

TEST_F(OfferEvaluation, YoungPlayerRefusesFiveCheapSeasons)
{
    player->age = 24;
    CONTRACT_OFFER offer = make(1, true, 5, 3000000);
    const CONTRACT_OFFER reference = make(1, true, 2, 3000000);
    EXPECT_EQ(offer.evaluate(&reference), 2);
    EXPECT_EQ(offer.response_reason, 2);
    EXPECT_LT(offer.response_gap, 0);
    // Past 25 the length alone no longer decides.
    player->age = 26;
    league->league_state = LEAGUE_STATE_OFFSEASON;
    offer.evaluate(&reference);
    EXPECT_FALSE(offer.response == 2 && offer.response_reason == 2);
}

TEST_F(OfferEvaluation, EqualMinorOffersGoToTheRicherLeagueThenByTheCoin)
{
    LEAGUE* poorer = new LEAGUE;
    poorer->league_id = LEAGUE_ID + 1;
    poorer->rules_minimum_salary = 400000;
    poorer->rules_schedule_games_per_team = 162;
    database.world->leagues.add(poorer);
    TEAM* team = new TEAM("Town", "TWN", "Nicks");
    team->team_id = 3;
    team->league_id = poorer->league_id;
    database.teams.add(team);

    CONTRACT_OFFER rich = make(1, false, 1, 100000);
    CONTRACT_OFFER poor = make(3, false, 1, 100000);
    EXPECT_EQ(rich.evaluate(&poor), 1);
    EXPECT_EQ(poor.evaluate(&rich), 3);

    // Same league, different teams: teams 1 + 2 + the seed odd takes it.
    CONTRACT_OFFER other = make(2, false, 1, 100000);
    player->seed2 = 0;
    EXPECT_EQ(rich.evaluate(&other), 1);
    player->seed2 = 1;
    EXPECT_EQ(rich.evaluate(&other), 3);
    // A lower value is too low, by how far.
    other.signing_bonus = 400000;
    EXPECT_EQ(rich.evaluate(&other), 2);
    EXPECT_EQ(rich.response_gap, -3);
}

}  // namespace
