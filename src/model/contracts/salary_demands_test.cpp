#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>

#include "model/contracts/contract_offer.h"
#include "model/contracts/player_contract.h"
#include "model/player/contract_demands.h"
#include "model/player/free_agency_day.h"
#include "model/player/player.h"
#include "model/player/sheet_reads.h"
#include "model/player/stat_records.h"
#include "model/player/stats_test_league.h"
#include "model/player/test_player.h"
#include "model/world/geography.h"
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

// Within a free-agency day the market contract is kept for the clubs that
// ask it one after another; what of his may move within the day asks it
// afresh, as outside a day, and a reserve-clause league draws its terms
// every time.
TEST_F(SalaryDemands, DemandKeptForTheDayFollowsWhatMovesInIt)
{
    const auto same = [](const PLAYER_CONTRACT& a, const PLAYER_CONTRACT& b) {
        return a.years == b.years && a.is_major == b.is_major && a.non_guaranteed == b.non_guaranteed &&
               std::equal(std::begin(a.salary), std::end(a.salary), std::begin(b.salary));
    };
    // An arbitration-eligible player under contract: half his value.
    const auto reset = [&] {
        player->mlb_service_years = 4;
        player->free_agent = 0;
        player->contract = PLAYER_CONTRACT();
    };
    const struct {
        const char* what;
        void (*change)(PLAYER&);
    } changes[] = {
        {"service reaching free agency", [](PLAYER& p) { p.mlb_service_years = 7; }},
        {"a free agent of arbitration service", [](PLAYER& p) { p.free_agent = 1; }},
        {"a running salary above the demand",
         [](PLAYER& p) {
             p.contract.years = 1;
             p.contract.salary[0] = 3000000;
         }},
    };
    for (const auto& c : changes) {
        SCOPED_TRACE(c.what);
        reset();
        const PLAYER_CONTRACT before = demanded();
        c.change(*player);
        const PLAYER_CONTRACT after = demanded();
        ASSERT_FALSE(same(before, after));
        reset();
        const FREE_AGENCY_DAY day;
        EXPECT_TRUE(same(demanded(), before));
        c.change(*player);
        EXPECT_TRUE(same(demanded(), after));
        EXPECT_TRUE(same(demanded(), after));
    }

    // Two asks in a day draw what two asks outside one draw.
    reset();
    league->reserve_clause_era = 1;
    league->guaranteed_contracts = 2;
    const auto draw_after_two_asks = [&] {
        duva_srand(11);
        demanded();
        demanded();
        return rand_1_to_n(1000000);
    };
    const int32_t outside = draw_after_two_asks();
    const FREE_AGENCY_DAY day;
    EXPECT_EQ(draw_after_two_asks(), outside);
}

// Lines of league 5's level 1 for team 1, for the players below.
template <typename LINE>
LINE* keyed_line(int16_t year)
{
    auto* line = new LINE;
    line->year = year;
    line->team_id = 1;
    line->league_id = StatsTestLeague::LEAGUE_ID;
    line->level_id = 1;
    line->split_id = 1;
    return line;
}

void add_batting_line(PLAYER& p, int16_t year, int16_t g, int16_t pa, int16_t h)
{
    auto* line = keyed_line<BASIC_BATTING_STATS>(year);
    line->g = g;
    line->pa = pa;
    line->ab = int16_t(pa - pa / 10);
    line->bb = int16_t(pa / 10);
    line->h = h;
    line->d = int16_t(h / 5);
    line->hr = int16_t(h / 10);
    p.batting_lines.add(line);
}

void add_pitching_line(PLAYER& p, int16_t year, uint8_t g, uint8_t gs, uint8_t saves, int16_t ip)
{
    auto* line = keyed_line<BASIC_PITCHING_STATS>(year);
    line->g = g;
    line->gs = gs;
    line->s = saves;
    line->ip = ip;
    line->bf = int16_t(4 * ip);
    line->ab = int16_t(4 * ip - ip / 3);
    line->ha = int16_t(ip * 8 / 10);
    line->k = int16_t(ip);
    line->bb = int16_t(ip / 4);
    line->w = uint8_t(gs / 3);
    p.pitching_lines.add(line);
}

void add_fielding_line(PLAYER& p, int16_t year, int16_t position, int16_t g)
{
    auto* line = keyed_line<BASIC_FIELDING_STATS>(year);
    line->position = position;
    line->g = g;
    p.fielding_lines.add(line);
}

// A pitcher's arm of one to three pitches and a starter's stamina.
void give_pitches(PLAYER& p, int32_t count)
{
    PITCH_RATINGS& block = p.internal_pitching_ratings_pitches;
    block.fastball = 120;
    block.slider = count >= 2 ? 110 : 0;
    block.changeup = count >= 3 ? 100 : 0;
    p.internal_pitching_ratings_pitches_talent = block;
    p.internal_pitching_ratings_misc.stamina = 120;
    p.internal_pitching_ratings_overall.stuff = 120;
}

// Players valued at another position than their own: the demand reads their
// seasons as that position (a catcher's shorter full season, a hitter's
// pitching lines, a pitcher's batting lines), and asks what it asked when it
// wrote that position on him for the while. It leaves his position, his
// role and the count of what the market sheets read as they were, and the
// same player standing at the position he is valued at asks the same.
TEST_F(SalaryDemands, ValuedAtAnotherPositionReadsHisSeasonsThereAndLeavesHimAsHeWas)
{
    for (int32_t i = 0; i < LEAGUE_PLAYER_SALARIES; ++i)
        league->rules_player_salary[i] = uint32_t(1000000 * (i + 1));
    for (int32_t code = 0; code < int32_t(std::size(league->position_value_avg)); ++code)
        league->position_value_avg[code] = int16_t(700 + 20 * code);
    league->league_level = 1;
    league->rotation_size = 5;
    constexpr int16_t YEAR = CURRENT_YEAR;

    const struct CASE {
        const char* what;
        uint8_t position, role;
        void (*make)(PLAYER&);
        uint8_t valued_position, valued_role;
        int32_t salary, years;
    } cases[] = {
        {"a shortstop who caught most of the season", 6, 0,
         [](PLAYER& p) {
             add_fielding_line(p, YEAR, 2, 100);
             add_fielding_line(p, YEAR, 6, 20);
             add_batting_line(p, YEAR, 120, 450, 140);
             add_batting_line(p, YEAR - 1, 140, 560, 150);
         },
         2, 0, 6100000, 3},
        {"a pitcher of one pitch who played left field", 1, 12,
         [](PLAYER& p) {
             give_pitches(p, 1);
             add_fielding_line(p, YEAR, 7, 90);
             add_batting_line(p, YEAR, 90, 350, 100);
             add_pitching_line(p, YEAR - 1, 10, 0, 0, 15);
         },
         7, 12, 5650000, 2},
        {"a left fielder who pitched in relief", 7, 0,
         [](PLAYER& p) {
             give_pitches(p, 3);
             p.fielding_experience[1] = 200;
             add_pitching_line(p, YEAR, 55, 0, 5, 70);
             add_batting_line(p, YEAR, 20, 30, 8);
             add_fielding_line(p, YEAR, 7, 20);
         },
         1, 12, 1842750, 1},
        {"a listed reliever who started", 1, 12,
         [](PLAYER& p) {
             give_pitches(p, 3);
             add_pitching_line(p, YEAR, 30, 28, 0, 180);
             add_pitching_line(p, YEAR - 1, 32, 30, 0, 190);
         },
         1, 11, 6255000, 3},
        {"a listed starter who closed", 1, 11,
         [](PLAYER& p) {
             give_pitches(p, 3);
             add_pitching_line(p, YEAR, 60, 0, 30, 62);
             add_pitching_line(p, YEAR - 2, 30, 28, 0, 170);
         },
         1, 13, 2450250, 1},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.what);
        auto* p = new PLAYER;
        database.players.add(p);
        database.active_players.add(p);
        p->id = database.players.count;
        p->age = 28;
        p->team_id = 1;
        p->league_id = LEAGUE_ID;
        p->mlb_service_years = 7;
        p->free_agent = 1;
        p->values.overall_value = 900;
        p->values.talent_value = 1000;
        c.make(*p);
        p->position = c.position;
        p->role = c.role;

        const uint64_t reads = SHEET_READS::changes();
        int32_t salary = 0, years = 0;
        p->compute_contract_demand(LEAGUE_ID, true, &salary, &years);
        EXPECT_EQ(salary, c.salary);
        EXPECT_EQ(years, c.years);
        EXPECT_EQ(p->position, c.position);
        EXPECT_EQ(p->role, c.role);
        EXPECT_EQ(SHEET_READS::changes(), reads);

        p->position = c.valued_position;
        p->role = c.valued_role;
        int32_t there_salary = 0, there_years = 0;
        p->compute_contract_demand(LEAGUE_ID, true, &there_salary, &there_years);
        EXPECT_EQ(there_salary, salary);
        EXPECT_EQ(there_years, years);
    }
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
    // Team 3 in a second top league with the same service rules and its own
    // minimum salary.
    TEAM* add_team_in_league(int32_t league_id, uint32_t minimum)
    {
        LEAGUE* other = new LEAGUE;
        other->league_id = league_id;
        other->season_year = CURRENT_YEAR;
        other->rules_minimum_salary = minimum;
        other->rules_salary_arbitration_minimum_years = 3;
        other->rules_fa_minimum_years = 6;
        other->rules_schedule_games_per_team = 162;
        database.world->leagues.add(other);
        TEAM* team = new TEAM("Town", "TWN", "Nicks");
        team->team_id = 3;
        team->league_id = league_id;
        database.teams.add(team);
        return team;
    }
    // Batting lines of as many past seasons with the team.
    void add_seasons_with(int32_t team_id, int32_t seasons)
    {
        for (int32_t i = 0; i < seasons; ++i) {
            auto* line = new BASIC_BATTING_STATS;
            line->team_id = team_id;
            line->league_id = LEAGUE_ID;
            line->split_id = 1;
            line->year = int16_t(CURRENT_YEAR - 1 - i);
            player->batting_lines.add(line);
        }
    }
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
    add_team_in_league(LEAGUE_ID + 1, 400000);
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

namespace {

// ---- The worth of an offer by ability tier, incentives, caps and options.

TEST(OfferValueByTier, EachKindOfContractCountsItsShareByTier)
{
    PLAYER_CONTRACT minor;
    minor.is_major = 0;
    PLAYER_CONTRACT non_guaranteed;
    non_guaranteed.non_guaranteed = 1;
    const PLAYER_CONTRACT guaranteed;
    // 3,000,005: the whole-number divisions cut the fraction off, the others
    // round it.
    const double v = 3000005;
    struct CASE {
        int32_t tier;
        double minor, non_guaranteed;
    } cases[] = {
        {0, 750001, 500000},    // V/4; V/6
        {1, 1000001, 750001},   // V/3; V/4
        {2, 1500002, 1000001},  // V/2; V/3
        {3, 2000003, 1500003},  // V/1.5; V x 0.5, rounded up from .5
        {4, v, 1666669},        // V/1.8
        {5, v, 1875003},        // V/1.6
        {6, v, 2142861},        // V/1.4
        {7, v, 2500004},        // V/1.2
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(testing::Message() << "tier " << c.tier);
        EXPECT_EQ(value_by_ability_tier(v, c.tier, minor), c.minor);
        EXPECT_EQ(value_by_ability_tier(v, c.tier, non_guaranteed), c.non_guaranteed);
        EXPECT_EQ(value_by_ability_tier(v, c.tier, guaranteed), v);
    }
}

TEST_F(SalaryDemands, TopTierCountsFiveSixthsOfANonGuaranteedOfferAndItsIncentivesUpToTheCaps)
{
    make_test_player(*player, TEST_PLAYER_PROFILE{});
    league->position_value_avg[6] = 1;  // far above his position's average
    ASSERT_EQ(player->get_ability_tier(), 7);
    struct CASE {
        const char* name;
        uint8_t non_guaranteed;
        int32_t seasons, each, allstar, hitter_award, value;
    } cases[] = {
        // Nothing guaranteed: the total 3,000,000 counts, / 1.2.
        {"non-guaranteed", 1, 3, 1000000, 0, 0, 2500000},
        // 1,000,000 + 970,000 + 940,000, whole.
        {"guaranteed", 0, 3, 1000000, 0, 0, 2910000},
        // + round(100,000 x 4 x 2 / 10) x 3 / 2 = 120,000 for the all-star
        // bonus and round(4 x 500,000 x 2 / 10) x 3 / 5 = 240,000 for the
        // hitter award: 3,360,000 / 1.2.
        {"incentives", 1, 3, 1000000, 100000, 500000, 2800000},
        // 1,000,000 + 800,000 + 640,000 (each bonus held to its salary
        // level) is above 2,000,000: at most 1.5 x G.
        {"above two million", 0, 1, 1000000, 3000000, 9000000, 1500000},
        // 500,000 + 800,000: at most 2 x G.
        {"twice the guarantee", 0, 1, 500000, 2000000, 0, 1000000},
    };
    for (const CASE& c : cases) {
        CONTRACT_OFFER offer;
        offer.player_id = player->id;
        offer.contract_team_id = 1;
        offer.non_guaranteed = c.non_guaranteed;
        offer.years = uint8_t(c.seasons);
        for (int32_t i = 0; i < c.seasons; ++i)
            offer.salary[i] = c.each;
        offer.allstar_bonus = c.allstar;
        offer.mvp_bonus = c.hitter_award;
        EXPECT_EQ(offer.get_value_to_player(), c.value) << c.name;
    }
}

TEST_F(SalaryDemands, VestingOptionCountsTheSeasonByTheChanceOfVesting)
{
    // A starting pitcher's one-season offer whose season vests on games
    // started: E = round(162 / 5) = 32 and L = 0.2 x 162 / 5 = 6.48; with
    // 80 % of the season played E falls to 6.4, below L.
    player->position = 1;
    player->role = 11;
    league->rotation_size = 5;
    TEAM* team = database.get_team(1);
    struct CASE {
        int16_t games, needed;
        int32_t value;
    } cases[] = {
        {0, 39, 0},          // above 1.2 E
        {0, 36, 100000},     // above 1.1 E
        {0, 33, 200000},     // above E
        {0, 5, 1000000},     // below L
        {0, 20, 735110},     // 0.5 + 0.5 x (1 - 13.52 / 25.52)
        {130, 6, 1000000},   // E at or below L: sure to vest
        {130, 7, 200000},    // above the reduced E
    };
    for (const CASE& c : cases) {
        team->standing.g = c.games;
        CONTRACT_OFFER offer;
        offer.player_id = player->id;
        offer.contract_team_id = 1;
        offer.years = 1;
        offer.salary[0] = 1000000;
        offer.option_type[1] = CONTRACT_OPTION_VESTING;
        offer.vesting_stat[1] = 2;
        offer.vesting_needed[1] = c.needed;
        SCOPED_TRACE(testing::Message() << "games " << c.games << " needed " << c.needed);
        ASSERT_EQ(offer.season_under_way(), c.games > 0);
        EXPECT_EQ(offer.get_value_to_player(), c.value);
    }
}

TEST_F(SalaryDemands, WithoutArbitrationYearsTheDemandAsInArbitrationIsHalfHisValue)
{
    ASSERT_EQ(flat_salary(), LEVEL);
    player->mlb_service_years = 2;
    for (uint16_t a : {6, 7}) {
        league->rules_salary_arbitration_minimum_years = a;
        EXPECT_EQ(demanded(true).salary[0], round_up_money_amount(round_to_int(0.95 * 0.5 * LEVEL), false)) << a;
    }
}

// ---- A player's answer to an offer.

TEST_F(OfferEvaluation, ExtensionOffersByHisRunningContractAndHisWillToTakeAMinorLeagueDeal)
{
    // The reference is far above every offer here: only the extension rules
    // make one acceptable.
    const CONTRACT_OFFER reference = make(1, true, 1, 5000000);
    player->mlb_service_years = 2;
    TEAM* team = database.get_team(1);
    struct CASE {
        const char* name;
        bool running_major, takes_minor;
        bool major;
        int32_t seasons;
        int16_t code, reason;
    } cases[] = {
        {"minor offer to a major leaguer", true, false, false, 1, 3, 0},
        {"minor offer he takes", false, true, false, 2, 1, 0},
        {"minor offer he takes, too long", false, true, false, 3, 2, 2},
        {"minor offer he does not take", false, false, false, 1, 3, 0},
        {"short major offer to one who takes a minor deal", false, true, true, 2, 1, 0},
        {"three major seasons are weighed", false, true, true, 3, 2, 1},
        {"a major offer to one who wants the majors is weighed", false, false, true, 1, 2, 0},
        {"a major offer to a major leaguer is weighed", true, false, true, 1, 2, 0},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        player->contract = PLAYER_CONTRACT();
        player->contract.is_major = c.running_major ? 1 : 0;
        player->contract.years = 2;
        player->contract.salary[0] = player->contract.salary[1] = c.running_major ? 1000000 : 50000;
        team->affiliates[0] = c.takes_minor ? 2 : 0;
        ASSERT_EQ(player->minor_league_deal_type(1, false), c.takes_minor ? 2 : 0);
        CONTRACT_OFFER offer = make(1, c.major, c.seasons, MINIMUM);
        offer.offer_kind = OFFER_KIND_EXTENSION;
        EXPECT_EQ(offer.evaluate(&reference), c.code);
        EXPECT_EQ(offer.response, c.code);
        EXPECT_EQ(offer.response_reason, c.reason);
        if (c.code != 2) {
            EXPECT_EQ(offer.response_gap, 0);
        }
    }
}

TEST_F(OfferEvaluation, FreeAgentOfferOfTheOtherKindIsRefusedByOneWhoInsistsOnTheMajors)
{
    // Every offer is richer than its reference.
    struct CASE {
        const char* name;
        bool offer_major, reference_major;
        bool takes_minor, international, running_major;
        int16_t code;
    } cases[] = {
        {"minor offer, major reference", false, true, false, false, false, 3},
        {"major offer, minor reference", true, false, false, false, false, 3},
        {"minor offer, he takes a minor deal", false, true, true, false, false, 1},
        {"major offer, he takes a minor deal", true, false, true, false, false, 1},
        {"an international amateur", false, true, false, true, false, 1},
        {"an international amateur under a major contract", false, true, false, true, true, 1},
        {"both major", true, true, false, false, false, 1},
        {"both minor", false, false, false, false, false, 1},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        database.get_team(1)->affiliates[0] = c.takes_minor ? 2 : 0;
        player->international_free_agent = c.international ? 1 : 0;
        player->contract = PLAYER_CONTRACT();
        if (c.running_major) {
            player->contract.years = 1;
            player->contract.salary[0] = 1000000;
        }
        ASSERT_EQ(player->minor_league_deal_type(1, false), (c.takes_minor || c.international) && !c.running_major ? 2 : 0);
        CONTRACT_OFFER offer = make(1, c.offer_major, 1, 2000000);
        offer.signing_bonus = 200000;
        CONTRACT_OFFER reference = make(1, c.reference_major, 1, 1000000);
        reference.signing_bonus = 100000;
        EXPECT_EQ(offer.evaluate(&reference), c.code);
    }
}

TEST_F(OfferEvaluation, MinorOfferAgainstAMajorOrAnOptionReference)
{
    // He takes a minor league deal from either team, so nothing is refused
    // for its kind.
    database.get_team(1)->affiliates[0] = 2;
    database.get_team(2)->affiliates[0] = 1;
    ASSERT_EQ(player->minor_league_deal_type(2, false), 2);
    struct CASE {
        const char* name;
        bool reference_major;
        int32_t reference_salary, reference_bonus;
        int32_t team;
        uint8_t option;
        int32_t salary, bonus, seed2;
        int16_t code, gap;
    } cases[] = {
        // A major league reference with a bonus of 100,000: the option wins,
        // else the bonuses decide.
        {"option", true, 1000000, 100000, 1, 1, 100000, 0, 0, 1, 0},
        {"higher bonus", true, 1000000, 100000, 1, 0, 0, 150000, 0, 1, 0},
        {"equal bonus, same team", true, 1000000, 100000, 1, 0, 0, 100000, 0, 1, 0},
        {"equal bonus, odd coin", true, 1000000, 100000, 2, 0, 0, 100000, 0, 1, 0},   // 2 + 1 + 0
        {"equal bonus, even coin", true, 1000000, 100000, 2, 0, 0, 100000, 1, 3, 0},  // 2 + 1 + 1
        {"bonus 0.8 of it", true, 1000000, 100000, 1, 0, 0, 80000, 0, 2, -1},
        {"bonus below 0.8", true, 1000000, 100000, 1, 0, 0, 79000, 0, 2, -2},
        {"bonus half of it", true, 1000000, 100000, 1, 0, 0, 50000, 0, 2, -2},
        {"bonus below half", true, 1000000, 100000, 1, 0, 0, 49000, 0, 2, -3},
        // A minor league reference of 300,000 with a major league option: an
        // offer with one by its first salary.
        {"option, higher salary", false, 300000, 0, 1, 1, 400000, 0, 0, 1, 0},
        {"option, same salary, same team", false, 300000, 0, 1, 1, 300000, 0, 0, 1, 0},
        {"option, same salary, no more liked", false, 300000, 0, 2, 1, 300000, 0, 0, 2, -1},
        {"option, salary 0.8 of it", false, 300000, 0, 1, 1, 240000, 0, 0, 2, -1},
        {"option, salary two thirds of it", false, 300000, 0, 1, 1, 200000, 0, 0, 2, -2},
        {"option, salary below half", false, 300000, 0, 1, 1, 140000, 0, 0, 2, -3},
        // Without an option only a higher worth: 200,000 / 3 + 200,000
        // against 300,000 / 3; 60,000 / 3 + 60,000 is less.
        {"no option, worth more", false, 300000, 0, 1, 0, 0, 200000, 0, 1, 0},
        {"no option, worth less", false, 300000, 0, 1, 0, 0, 60000, 0, 3, 0},
        // A reference without a salary: the coin, whatever the offer.
        {"reference of no salary, odd coin", false, 0, 0, 2, 1, 400000, 0, 0, 1, 0},
        {"reference of no salary, even coin", false, 0, 0, 2, 1, 400000, 0, 1, 3, 0},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        player->seed2 = c.seed2;
        CONTRACT_OFFER reference = make(1, c.reference_major, 1, c.reference_salary);
        reference.signing_bonus = c.reference_bonus;
        reference.major_league_option = c.reference_major ? 0 : 1;
        CONTRACT_OFFER offer = make(c.team, false, 1, c.salary);
        offer.major_league_option = c.option;
        offer.signing_bonus = c.bonus;
        EXPECT_EQ(offer.evaluate(&reference), c.code);
        EXPECT_EQ(offer.response_gap, c.gap);
        EXPECT_EQ(offer.response_reason, 0);
    }

    // Equal salaries from a team he likes better than the reference's.
    add_seasons_with(2, 3);
    player->personality_loyalty = 100;
    ASSERT_GT(player->calc_team_preference(2, false), player->calc_team_preference(1, false));
    CONTRACT_OFFER reference = make(1, false, 1, 300000);
    reference.major_league_option = 1;
    CONTRACT_OFFER offer = make(2, false, 1, 300000);
    offer.major_league_option = 1;
    EXPECT_EQ(offer.evaluate(&reference), 1);
}

TEST_F(OfferEvaluation, PreferenceForTheOfferingTeamAddsUpToFivePercent)
{
    // His birthplace; team 2 may play 8,000 miles from it.
    auto* state = new STATE;
    auto* nation = new NATION;
    nation->id = 1;
    WORLD* world = database.world;
    world->add_nation(nation);
    world->add_state(state, nation);
    auto* home = new CITY;
    home->id = 1;
    home->latitude = 0.0;
    home->longitude = 10.0;
    world->add_city(nation, home, state);
    auto* far = new CITY;
    far->id = 2;
    far->latitude = 0.0;
    far->longitude = 130.0;
    world->add_city(nation, far, state);
    player->nation_id = 1;
    player->city_of_birth_id = 1;
    player->personality_trait_a = 200;  // home counts fully
    player->personality_loyalty = 60;
    // So his preference for a team is round((home + winning 50 + loyalty
    // 3 (S + 1)) / 3) with S his seasons with it: 51 + S near home, S + 1
    // far away.
    league->league_state = LEAGUE_STATE_PRESEASON;
    struct CASE {
        int32_t seasons_1, seasons_2;
        bool far_away;
        int32_t offering_team, difference, p;
    } cases[] = {
        {0, 0, false, 1, 0, 0},    {14, 0, false, 1, 14, 0},   {15, 0, false, 1, 15, 2},
        {29, 0, false, 1, 29, 2},  {30, 0, false, 1, 30, 3},   {0, 14, false, 1, -14, 0},
        {0, 15, false, 1, -15, -2}, {30, 0, true, 1, 80, 5},   {30, 0, true, 2, -80, -5},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(testing::Message() << "seasons " << c.seasons_1 << " and " << c.seasons_2 << " offer of team "
                                        << c.offering_team << (c.far_away ? " far away" : ""));
        player->batting_lines.remove_all();
        add_seasons_with(1, c.seasons_1);
        add_seasons_with(2, c.seasons_2);
        database.get_team(2)->city_id = c.far_away ? 2 : 0;
        const int32_t other_team = 3 - c.offering_team;
        ASSERT_EQ(player->calc_team_preference(c.offering_team, false) - player->calc_team_preference(other_team, false),
                  c.difference);
        // The offer's 1,000,000 counts 1,000,000 x (1 + P / 100).
        const CONTRACT_OFFER offer = make(c.offering_team, true, 1, 1000000);
        const int32_t worth = 1000000 + 10000 * c.p;
        CONTRACT_OFFER answer = offer;
        const CONTRACT_OFFER below = make(other_team, true, 1, worth - 1);
        EXPECT_EQ(answer.evaluate(&below), 1);
        const CONTRACT_OFFER above = make(other_team, true, 1, worth + 1);
        EXPECT_EQ(answer.evaluate(&above), 2);
        EXPECT_EQ(answer.response_gap, -1);
        EXPECT_EQ(answer.response_reason, 0);
    }

    // The average per season grows too: two seasons at 500,000 (492,500 a
    // season) pass 500,000 a season only with P = 2, and then the one-season
    // reference gains nothing for the season it leaves open.
    player->batting_lines.remove_all();
    player->mlb_service_years = 2;
    database.get_team(2)->city_id = 0;
    const CONTRACT_OFFER reference = make(2, true, 1, 500000);
    CONTRACT_OFFER offer = make(1, true, 2, 500000);
    EXPECT_EQ(offer.evaluate(&reference), 2);
    add_seasons_with(1, 15);
    EXPECT_EQ(offer.evaluate(&reference), 1);
}

TEST_F(OfferEvaluation, ShorterSideGainsTheOpenSeasonsAtHisDemandLessWithAge)
{
    // Before the season no demand bars a long offer. He has 2 service years:
    // his demand is 550,000 here and 440,000 in the league of the 400,000
    // minimum (team 3), where he is as well liked.
    league->league_state = LEAGUE_STATE_PRESEASON;
    player->mlb_service_years = 2;
    add_team_in_league(LEAGUE_ID + 1, 400000);
    ASSERT_EQ(player->calc_team_preference(3, false), player->calc_team_preference(1, false));
    struct CASE {
        int32_t age;
        int32_t offer_team, offer_seasons, offer_each;
        int32_t reference_team, reference_seasons, reference_each;
        int16_t code, gap, reason;
    } cases[] = {
        // Three seasons (2.91 x the salary) against one of 1,000,000; the
        // reference gains round(K x D x 2), K = 1.5 - (1 + age - 25) / 15
        // within 0.3..1.5, D from the reference team's league.
        // K = 1.2333: + 1,356,667.
        {28, 1, 3, 809000, 1, 1, 1000000, 2, -1, 1},
        {28, 1, 3, 810000, 1, 1, 1000000, 1, 0, 0},
        // K = 0.4333: + 476,667.
        {40, 1, 3, 507000, 1, 1, 1000000, 2, -1, 1},
        {40, 1, 3, 508000, 1, 1, 1000000, 1, 0, 0},
        // K = 0.1, held at 0.3: + 330,000.
        {45, 1, 3, 457000, 1, 1, 1000000, 2, -1, 1},
        {45, 1, 3, 458000, 1, 1, 1000000, 1, 0, 0},
        // K = 1.7667, held at 1.5: + 1,650,000.
        {20, 1, 3, 910000, 1, 1, 1000000, 2, -1, 1},
        {20, 1, 3, 911000, 1, 1, 1000000, 1, 0, 0},
        // D = 440,000 in the reference's league: + 1,085,333.
        {28, 1, 3, 716000, 3, 1, 1000000, 2, -1, 1},
        {28, 1, 3, 717000, 3, 1, 1000000, 1, 0, 0},
        // One season against three of 1,000,000 (2,910,000): the offer gains
        // round(K x D x 2), K = 1 - (1 + age - 25) / 15, D from the offering
        // team's league.
        // K = 0.7333: + 806,667.
        {28, 1, 1, 2103000, 1, 3, 1000000, 2, -1, -2},
        {28, 1, 1, 2104000, 1, 3, 1000000, 1, 0, 0},
        // K = 0.0667, held at 0.3: + 330,000.
        {38, 1, 1, 2579000, 1, 3, 1000000, 2, -1, -2},
        {38, 1, 1, 2581000, 1, 3, 1000000, 1, 0, 0},
        // K = 1.2667: + 1,393,333.
        {20, 1, 1, 1516000, 1, 3, 1000000, 2, -1, -2},
        {20, 1, 1, 1517000, 1, 3, 1000000, 1, 0, 0},
        // D = 440,000 in the offering team's league: + 645,333.
        {28, 3, 1, 2264000, 1, 3, 1000000, 2, -1, -2},
        {28, 3, 1, 2265000, 1, 3, 1000000, 1, 0, 0},
        // A season's average below the reference's gains nothing: the gap is
        // 900,000 against 970,000 a season.
        {28, 1, 1, 900000, 1, 3, 1000000, 2, -1, -2},
        // Half a season's average: the gap by 485,000 against 1,000,000.
        {28, 1, 1, 485000, 1, 1, 1000000, 2, -3, 0},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(testing::Message() << "age " << c.age << " offer " << c.offer_seasons << " x " << c.offer_each
                                        << " of team " << c.offer_team << " against " << c.reference_seasons
                                        << " of team " << c.reference_team);
        player->age = int16_t(c.age);
        CONTRACT_OFFER offer = make(c.offer_team, true, c.offer_seasons, c.offer_each);
        const CONTRACT_OFFER reference = make(c.reference_team, true, c.reference_seasons, c.reference_each);
        EXPECT_EQ(offer.evaluate(&reference), c.code);
        EXPECT_EQ(offer.response_gap, c.gap);
        EXPECT_EQ(offer.response_reason, c.reason);
    }
}

TEST_F(OfferEvaluation, LongFreeAgentOfferInTheSeasonMustReachHisDemandsAverage)
{
    // Two seasons at half his demand's average (0.985 x that a season)
    // against two at a quarter of it.
    struct CASE {
        uint8_t state, kind;
        int32_t seasons;
        int16_t code, reason;
    } cases[] = {
        {LEAGUE_STATE_PRESEASON, OFFER_KIND_FREE_AGENT, 2, 1, 0},
        {LEAGUE_STATE_SPRING_TRAINING, OFFER_KIND_FREE_AGENT, 2, 2, 2},
        {LEAGUE_STATE_REGULAR_SEASON, OFFER_KIND_FREE_AGENT, 2, 2, 2},
        {LEAGUE_STATE_PLAYOFFS, OFFER_KIND_FREE_AGENT, 2, 2, 2},
        {LEAGUE_STATE_OFFSEASON, OFFER_KIND_FREE_AGENT, 2, 1, 0},
        {LEAGUE_STATE_REGULAR_SEASON, OFFER_KIND_FREE_AGENT, 1, 1, 0},
        {LEAGUE_STATE_REGULAR_SEASON, OFFER_KIND_EXTENSION, 2, 1, 0},
    };
    player->mlb_service_years = 7;
    for (const CASE& c : cases) {
        SCOPED_TRACE(testing::Message() << "state " << int(c.state) << " kind " << int(c.kind) << " seasons "
                                        << c.seasons);
        league->league_state = c.state;
        CONTRACT_OFFER demand;
        player->get_demanded_offer(&demand, 1, OFFER_KIND_FREE_AGENT, false, false);
        const int32_t average = demand.get_average_salary();
        ASSERT_GT(average, MINIMUM);
        CONTRACT_OFFER offer = make(1, true, c.seasons, average / 2);
        offer.offer_kind = c.kind;
        CONTRACT_OFFER reference = make(1, true, c.seasons, average / 4);
        reference.offer_kind = c.kind;
        EXPECT_EQ(offer.evaluate(&reference), c.code);
        EXPECT_EQ(offer.response_reason, c.reason);
    }
}

// ---- The contract he asks of a team, as an offer.

class DemandedOffer : public PlayingTimeDiscount {
protected:
    void SetUp() override
    {
        PlayingTimeDiscount::SetUp();
        // Every demand is dear enough to discount; he is free-agency
        // eligible and under contract with team 1 for two more seasons.
        league->rules_player_salary[4] = 1;
        player->mlb_service_years = 7;
        player->contract.years = 2;
        player->contract.salary[0] = player->contract.salary[1] = 3000000;
    }
    CONTRACT_OFFER base_demand(int32_t kind)
    {
        CONTRACT_OFFER offer;
        if (kind == OFFER_KIND_EXTENSION)
            player->get_extension_demand(1, &offer);
        else
            player->get_contract_demand(1, &offer);
        return offer;
    }
};

TEST_F(DemandedOffer, TheDemandOfTheKindCutByHisShareOfARegularsPlayingTime)
{
    struct CASE {
        int32_t kind;
        int16_t pa;  // of the 310 a regular has in 100 games
        double factor;
        int32_t most_years;
    } cases[] = {
        {OFFER_KIND_FREE_AGENT, 310, 1.0, 10}, {OFFER_KIND_FREE_AGENT, 0, 0.2, 1},
        {OFFER_KIND_EXTENSION, 310, 1.0, 10},  {OFFER_KIND_EXTENSION, 217, 0.7, 2},
        {OFFER_KIND_EXTENSION, 155, 0.5, 1},   {OFFER_KIND_EXTENSION, 0, 0.2, 1},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " pa " << c.pa);
        line->pa = c.pa;
        const CONTRACT_OFFER base = base_demand(c.kind);
        ASSERT_TRUE(base.is_major);
        if (c.kind == OFFER_KIND_EXTENSION) {
            ASSERT_GE(base.years, 3);
        }
        CONTRACT_OFFER offer;
        offer.years = 9;
        offer.salary[9] = 1;
        player->get_demanded_offer(&offer, 1, c.kind, false, false);
        EXPECT_EQ(offer.offer_kind, c.kind);
        EXPECT_EQ(offer.contract_team_id, 1);
        EXPECT_EQ(offer.player_id, player->id);
        EXPECT_EQ(offer.contract_league_id, LEAGUE_ID);
        // An extension starts after the two seasons of his contract.
        EXPECT_EQ(offer.season_year, c.kind == OFFER_KIND_EXTENSION ? CURRENT_YEAR + 2 : CURRENT_YEAR);
        EXPECT_EQ(offer.years, std::min<int32_t>(base.years, c.most_years));
        for (int32_t i = 0; i < PLAYER_CONTRACT_MAX_YEARS; ++i) {
            int32_t expected = 0;
            if (i < offer.years) {
                // Scaled, cut down to 5,000, never below 1.1 x the minimum.
                expected = base.salary[i];
                if (c.factor < 1.0)
                    expected = std::max(round_to_int(expected * c.factor) / 5000 * 5000, 550000);
            }
            EXPECT_EQ(offer.salary[i], expected) << i;
        }
    }
}

// Within a free-agency day a demand is kept for the clubs of the league he
// likes as much and would take the same deal from: each club gets it under
// its own id, as outside a day. What it reads of the club or of him moving
// asks it afresh.
TEST_F(DemandedOffer, KeptForTheDayPerClubAndAskedAfreshWhenWhatItReadsMoves)
{
    // A free agent who never played for either club: he likes both as much.
    player->team_id = 0;
    player->free_agent = 1;
    player->contract = PLAYER_CONTRACT();
    line->team_id = 3;
    const auto demand_of = [&](int32_t team_id) {
        CONTRACT_OFFER offer;
        player->get_demanded_offer(&offer, team_id, OFFER_KIND_FREE_AGENT, true, false);
        return offer;
    };
    const auto same = [](const CONTRACT_OFFER& a, const CONTRACT_OFFER& b) {
        return a.contract_team_id == b.contract_team_id && a.contract_league_id == b.contract_league_id &&
               a.season_year == b.season_year && a.years == b.years && a.is_major == b.is_major &&
               a.major_league_option == b.major_league_option && a.signing_bonus == b.signing_bonus &&
               a.promised_role == b.promised_role &&
               std::equal(std::begin(a.option_type), std::end(a.option_type), std::begin(b.option_type)) &&
               std::equal(std::begin(a.salary), std::end(a.salary), std::begin(b.salary));
    };
    TEAM* club = database.get_team(1);
    const auto reset = [&] {
        player->mlb_service_years = 7;
        for (int32_t team_id = 1; team_id <= 2; ++team_id) {
            database.get_team(team_id)->standing.g = 60;
            database.get_team(team_id)->standing.pct = 0.3;
        }
    };
    const struct {
        const char* what;
        std::function<void()> change;
    } changes[] = {
        {"his service", [&] { player->mlb_service_years = 4; }},
        {"the club's record, which he likes", [&] { club->standing.pct = 0.9; }},
    };
    for (const auto& c : changes) {
        SCOPED_TRACE(c.what);
        reset();
        const CONTRACT_OFFER first = demand_of(1);
        const CONTRACT_OFFER second = demand_of(2);
        ASSERT_EQ(second.contract_team_id, 2);
        c.change();
        const CONTRACT_OFFER changed = demand_of(1);
        ASSERT_FALSE(same(first, changed));
        reset();
        const FREE_AGENCY_DAY day;
        // His totals as a summary of the day leaves them.
        fill_current_stats_totals(*player, CURRENT_YEAR);
        EXPECT_TRUE(same(demand_of(1), first));
        EXPECT_TRUE(same(demand_of(2), second));
        EXPECT_TRUE(same(demand_of(1), first));
        c.change();
        EXPECT_TRUE(same(demand_of(1), changed));
    }
}

// A demand handed the club's answers as the caller just asked them is the
// one that asks them itself, whatever the answers make of it: his
// preference for the club (its record), the deal it would give him (its
// affiliates, his worth) in each state of the league, in talks or not.
// Answers other than his own show that the given ones are the ones read.
TEST_F(DemandedOffer, GivenTheClubsAnswersTheDemandIsTheOneAskingThem)
{
    player->team_id = 0;
    player->free_agent = 1;
    player->contract = PLAYER_CONTRACT();
    line->team_id = 3;
    for (int16_t& average : league->position_value_avg)
        average = 1000;
    TEAM* club = database.get_team(1);
    const auto same = [](const CONTRACT_OFFER& a, const CONTRACT_OFFER& b) {
        return a.contract_team_id == b.contract_team_id && a.years == b.years && a.is_major == b.is_major &&
               a.major_league_option == b.major_league_option && a.signing_bonus == b.signing_bonus &&
               std::equal(std::begin(a.option_type), std::end(a.option_type), std::begin(b.option_type)) &&
               std::equal(std::begin(a.salary), std::end(a.salary), std::begin(b.salary));
    };
    const struct CASE {
        uint8_t state;
        double club_pct;
        int32_t affiliate;  // of the club, 0: none
        int16_t overall;
        int16_t pa;
    } cases[] = {
        {LEAGUE_STATE_REGULAR_SEASON, 0.3, 0, 1000, 310},  {LEAGUE_STATE_REGULAR_SEASON, 0.9, 0, 1000, 310},
        {LEAGUE_STATE_REGULAR_SEASON, 0.5, 2, 700, 0},     {LEAGUE_STATE_PRESEASON, 0.5, 2, 700, 0},
        {LEAGUE_STATE_PRESEASON, 0.9, 0, 1000, 310},       {LEAGUE_STATE_SPRING_TRAINING, 0.3, 0, 1000, 310},
        {LEAGUE_STATE_OFFSEASON, 0.9, 0, 1000, 310},       {LEAGUE_STATE_OFFSEASON, 0.5, 2, 700, 0},
    };
    for (const CASE& c : cases) {
        for (const bool personality : {false, true}) {
            SCOPED_TRACE(testing::Message() << "state " << int(c.state) << " pct " << c.club_pct << " affiliate "
                                            << c.affiliate << " overall " << c.overall << " personality "
                                            << personality);
            league->league_state = c.state;
            club->standing.g = 60;
            club->standing.pct = c.club_pct;
            club->affiliates[0] = c.affiliate;
            player->values.overall_value = c.overall;
            line->pa = c.pa;
            fill_current_stats_totals(*player, CURRENT_YEAR);
            CONTRACT_OFFER plain;
            player->calc_contract_demand(&plain, 1, false, personality, 0);
            const CLUB_DEMAND_ANSWERS answers{player->calc_team_preference(1, false),
                                              player->minor_league_deal_type(1, false)};
            CONTRACT_OFFER given;
            calc_free_agent_demand(*player, &given, 1, personality, 0, answers);
            EXPECT_TRUE(same(given, plain));
            CONTRACT_OFFER again;
            player->calc_contract_demand(&again, 1, false, personality, 0);
            EXPECT_TRUE(same(again, plain)) << "the answers are taken by the demand handed them alone";
        }
    }
    // Another preference and another deal than his own are read as given.
    league->league_state = LEAGUE_STATE_REGULAR_SEASON;
    club->affiliates[0] = 2;
    player->values.overall_value = 1000;
    line->pa = 310;
    CONTRACT_OFFER plain;
    player->calc_contract_demand(&plain, 1, false, false, 0);
    const int32_t preference = player->calc_team_preference(1, false);
    const int32_t deal = player->minor_league_deal_type(1, false);
    CONTRACT_OFFER other_preference;
    calc_free_agent_demand(*player, &other_preference, 1, false, 0, {preference + 40, deal});
    EXPECT_FALSE(same(other_preference, plain));
    CONTRACT_OFFER other_deal;
    calc_free_agent_demand(*player, &other_deal, 1, false, 0, {preference, deal == 2 ? 0 : 2});
    EXPECT_FALSE(same(other_deal, plain));
}

TEST_F(DemandedOffer, MinorLeagueDemandIsNotCutAndNoTeamAsksNothing)
{
    // Worth 700 + 700 x 7 / 50 = 798 against his position's average of
    // 1,000, between 0.65 and 0.8 of it: before the season he takes a minor
    // league contract with a major league option from a team with
    // affiliates.
    for (int16_t& average : league->position_value_avg)
        average = 1000;
    player->values.overall_value = 700;
    database.get_team(1)->affiliates[0] = 2;
    player->contract = PLAYER_CONTRACT();
    league->league_state = LEAGUE_STATE_PRESEASON;
    line->pa = 0;
    ASSERT_EQ(player->minor_league_deal_type(1, false), 1);
    const CONTRACT_OFFER base = base_demand(OFFER_KIND_FREE_AGENT);
    ASSERT_FALSE(base.is_major);
    ASSERT_TRUE(base.major_league_option);
    ASSERT_GT(base.salary[0], 0);
    CONTRACT_OFFER offer;
    player->get_demanded_offer(&offer, 1, OFFER_KIND_FREE_AGENT, false, false);
    EXPECT_EQ(offer.salary[0], base.salary[0]);
    EXPECT_EQ(offer.years, base.years);

    CONTRACT_OFFER none;
    none.years = 4;
    none.salary[0] = 7;
    player->get_demanded_offer(&none, 99, OFFER_KIND_FREE_AGENT, false, false);
    EXPECT_EQ(none.years, 0);
    EXPECT_EQ(none.get_total_value(), 0);
    player->get_demanded_offer(nullptr, 1, OFFER_KIND_FREE_AGENT, false, false);
}

TEST_F(DemandedOffer, OwnLeagueOnlyLeavesOutARicherMarket)
{
    // A richer top league open to free agents, where he is eligible and
    // above its average.
    line->pa = 310;
    player->values.overall_value = 100;
    LEAGUE* rich = new LEAGUE;
    rich->league_id = LEAGUE_ID + 1;
    rich->season_year = CURRENT_YEAR;
    rich->rules_financials = 1;
    rich->rules_free_agents_from_other_leagues = 1;
    rich->rules_fa_minimum_years = 6;
    rich->rules_minimum_salary = MINIMUM;
    rich->budget_step = 1;
    for (uint32_t& level : rich->rules_player_salary)
        level = 3 * LEVEL;
    database.world->leagues.add(rich);

    CONTRACT_OFFER open;
    player->get_demanded_offer(&open, 1, OFFER_KIND_FREE_AGENT, false, false);
    CONTRACT_OFFER own;
    player->get_demanded_offer(&own, 1, OFFER_KIND_FREE_AGENT, false, true);
    EXPECT_GT(open.salary[0], own.salary[0]);
    // Valued in his own league alone the demand is the one he would make
    // were the richer market closed to him.
    rich->rules_free_agents_from_other_leagues = 0;
    CONTRACT_OFFER closed;
    player->get_demanded_offer(&closed, 1, OFFER_KIND_FREE_AGENT, false, false);
    EXPECT_EQ(own.salary[0], closed.salary[0]);
    EXPECT_EQ(own.years, closed.years);
}

}  // namespace
