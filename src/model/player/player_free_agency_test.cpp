#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "model/contracts/contract_offer.h"
#include "model/league/league_value.h"
#include "model/player/contract_demands.h"
#include "model/player/free_agency_day.h"
#include "model/player/market_walk_prefetch.h"
#include "model/player/player.h"
#include "model/player/stat_records.h"
#include "model/player/stats_test_league.h"
#include "model/player/test_player.h"
#include "model/staff/team_history.h"
#include "model/world/geography.h"
#include "platform/number_texts.h"

namespace {

// League 5 of season 2013 (the world's starting year) on 14 August 2013
// with teams 1 and 2 and no records. The player, a 28-year-old shortstop of
// team 1's organisation, has no personality: no greed, loyalty, home
// attachment or will to win.
class PlayerFreeAgency : public StatsTestLeague {
protected:
    void SetUp() override
    {
        StatsTestLeague::SetUp();
        database.world->current_date.day = 14;
        database.world->current_date.month = 8;
        database.world->current_date.year = CURRENT_YEAR;
        player.id = 88;
        player.position = 6;
        player.age = 28;
        player.team_id = 1;
        player.league_id = LEAGUE_ID;
        player.organization_id = 1;
        team1 = database.get_team(1);
        team2 = database.get_team(2);
    }
    void TearDown() override
    {
        player.contract_offers.remove_all();  // the offers are the test's
        StatsTestLeague::TearDown();
    }

    void add_seasons(int32_t team_id, int32_t seasons)
    {
        for (int32_t i = 0; i < seasons; ++i) {
            auto* line = new BASIC_BATTING_STATS;
            line->team_id = team_id;
            line->league_id = LEAGUE_ID;
            line->split_id = 1;
            line->year = int16_t(CURRENT_YEAR - 1 - i);
            player.batting_lines.add(line);
        }
    }
    void add_history(TEAM* team, double pct, uint8_t made, uint8_t won)
    {
        auto* history = new TEAM_HISTORY;
        history->pct = pct;
        history->made_playoffs = made;
        history->won_playoffs = won;
        team->history.add(history);
    }
    CONTRACT_OFFER* add_offer(int32_t team_id, int16_t response, int32_t days_ago)
    {
        offers.push_back(std::make_unique<CONTRACT_OFFER>());
        CONTRACT_OFFER* offer = offers.back().get();
        offer->contract_team_id = team_id;
        offer->answered = 1;
        offer->active = 1;
        offer->response = response;
        offer->offer_date = database.world->current_date;
        offer->offer_date.subtract_days(days_ago);
        player.contract_offers.add(offer);
        return offer;
    }

    PLAYER player;
    TEAM* team1 = nullptr;
    TEAM* team2 = nullptr;
    std::vector<std::unique_ptr<CONTRACT_OFFER>> offers;
};

using PlayerFreeAgencyRules = PlayerFreeAgency;

TEST_F(PlayerFreeAgencyRules, OnlyTheLastYearOfAMajorContractWithEnoughServiceEndsInFreeAgency)
{
    struct CASE {
        const char* name;
        void (*change)(PLAYER&, LEAGUE&);
        bool free_agent;
    };
    const CASE cases[] = {
        {"last year", [](PLAYER&, LEAGUE&) {}, true},
        {"extension signed", [](PLAYER& p, LEAGUE&) { p.contract_extension.years = 2; }, false},
        {"a year to go", [](PLAYER& p, LEAGUE&) { p.contract.current_year = 1; }, false},
        {"minor-league contract", [](PLAYER& p, LEAGUE&) { p.contract.is_major = 0; }, false},
        {"5 years of service", [](PLAYER& p, LEAGUE&) { p.mlb_service_years = 5; }, false},
        {"no minimum", [](PLAYER&, LEAGUE& l) { l.rules_fa_minimum_years = 0; }, false},
        {"no financials", [](PLAYER&, LEAGUE& l) { l.rules_financials = 0; }, false},
        {"no league", [](PLAYER& p, LEAGUE&) { p.league_id = 99; }, false},
    };
    for (const CASE& c : cases) {
        PLAYER p;
        p.league_id = LEAGUE_ID;
        p.contract.is_major = 1;
        p.contract.years = 3;
        p.contract.current_year = 2;
        p.mlb_service_years = 6;
        league->rules_fa_minimum_years = 6;
        league->rules_financials = 1;
        c.change(p, *league);
        EXPECT_EQ(p.will_be_free_agent(), c.free_agent) << c.name;
    }
}

TEST_F(PlayerFreeAgencyRules, AnUnhappyComingFreeAgentWantsToTestTheMarket)
{
    player.contract.is_major = 1;
    player.contract.years = 3;
    player.contract.current_year = 2;
    player.mlb_service_years = 6;
    player.personality_greed = 200;
    player.seed1 = 100;  // 0 of 100: within any chance

    player.morale_team_transactions = -500;  // morale 1
    EXPECT_TRUE(player.wants_to_test_free_agency(1));
    player.morale_team_transactions = 0;  // morale 50
    EXPECT_TRUE(player.wants_to_test_free_agency(1));
    player.morale_team_transactions = 300;  // morale 80
    EXPECT_FALSE(player.wants_to_test_free_agency(1));

    // Loyal beyond greed / 10 + 50: stays.
    player.morale_team_transactions = 0;
    player.personality_loyalty = 200;
    add_seasons(1, 5);  // loyalty 60
    EXPECT_TRUE(player.wants_to_test_free_agency(1));
    add_seasons(1, 1);  // loyalty 70: not above 200 / 10 + 50
    EXPECT_TRUE(player.wants_to_test_free_agency(1));
    add_seasons(1, 1);  // loyalty 80
    EXPECT_FALSE(player.wants_to_test_free_agency(1));

    player.contract_extension.years = 2;
    player.morale_team_transactions = -500;
    EXPECT_FALSE(player.wants_to_test_free_agency(1));
}

// A content coming free agent tests the market when his seed falls within
// a chance of 15 x his tier x (greed / 2 - loyalty + 100) / 200 in a
// hundred: the seeds at and beyond the chances of the lowest and highest
// tiers, and those between them by his own tier.
TEST_F(PlayerFreeAgencyRules, AContentComingFreeAgentTestsTheMarketByHisSeedWithinTheChanceOfHisTier)
{
    struct CASE {
        int16_t greed;
        int32_t seed;
        uint8_t tier;
        bool tests;
    };
    const CASE cases[] = {
        // Greed 200: a chance of 15 a tier, 15 to 105.
        {200, 10, 1, true},
        {200, 15, 1, true},
        {200, 16, 1, false},
        {200, 16, 2, true},
        {200, 45, 3, true},
        {200, 60, 3, false},
        {200, 60, 4, true},
        {200, 99, 7, true},
        // No greed: 7.5 a tier, rounded, 8 to 53.
        {0, 8, 1, true},
        {0, 9, 1, false},
        {0, 45, 6, true},
        {0, 46, 6, false},
        {0, 53, 7, true},
        {0, 54, 7, false},
        {0, 99, 7, false},
    };
    player.contract.is_major = 1;
    player.contract.years = 3;
    player.contract.current_year = 2;
    player.mlb_service_years = 6;
    ASSERT_EQ(player.calc_team_loyalty(1), 0);
    for (const CASE& c : cases) {
        SCOPED_TRACE(testing::Message() << "greed " << c.greed << ", seed " << c.seed << ", tier " << int(c.tier));
        player.personality_greed = c.greed;
        player.seed1 = c.seed;
        // The tier as the offer step keeps it: what the pricing would give.
        player.ability_tier_memo = c.tier;
        player.morale_team_transactions = 0;  // morale 50
        EXPECT_EQ(player.wants_to_test_free_agency(1), c.tests);
        player.morale_team_transactions = 300;  // morale 80: whatever the seed
        EXPECT_FALSE(player.wants_to_test_free_agency(1));
    }
    player.ability_tier_memo = 0;
}

TEST_F(PlayerFreeAgencyRules, JustSignedOrJustDraftedPlayersCannotBeTraded)
{
    // In the world's first season nobody is restricted.
    player.draft_year = CURRENT_YEAR;
    league->league_state = 2;
    EXPECT_FALSE(player.is_trade_restricted());

    database.world->settings.starting_year = 2010;
    league->rules_schedule_games_per_team = 162;
    struct CASE {
        const char* name;
        int32_t pro_years, draft_year, state, signed_year, games;
        bool restricted;
    };
    const CASE cases[] = {
        {"drafted this season", 0, 2013, 2, 0, 0, true},
        {"drafted, offseason", 0, 2013, 4, 0, 0, false},
        {"drafted last season", 0, 2012, 2, 0, 0, false},
        {"drafted, a pro year", 1, 2013, 2, 0, 0, false},
        {"signed this season", 1, 0, 3, 2013, 53, true},
        {"signed, a third played", 1, 0, 3, 2013, 54, false},
        {"signed, offseason", 1, 0, 4, 2013, 0, false},
        {"signed last season", 1, 0, 2, 2012, 0, false},
    };
    for (const CASE& c : cases) {
        player.pro_service_years = uint8_t(c.pro_years);
        player.draft_year = uint16_t(c.draft_year);
        league->league_state = uint8_t(c.state);
        player.contract.is_major = c.signed_year ? 1 : 0;
        player.contract.season_year = c.signed_year;
        team1->standing.g = int16_t(c.games);
        EXPECT_EQ(player.is_trade_restricted(), c.restricted) << c.name;
    }
    // An affiliate's player counts his organisation's games.
    player.contract.is_major = 0;
    player.draft_year = CURRENT_YEAR;
    player.pro_service_years = 0;
    league->league_state = 2;
    player.team_id = 3;
    EXPECT_FALSE(player.is_trade_restricted());  // no such team
}

TEST_F(PlayerFreeAgencyRules, VeteransRefuseRemovalAndDemotionByValueAndService)
{
    league->position_value_avg[6] = 1000;
    team1->affiliates[0] = 2;
    player.contract.salary[0] = 500;  // paid: he never takes a minor-league deal
    const int32_t preference = player.calc_team_preference(1, false);
    ASSERT_EQ(preference, 17);  // (0 + 50 + 0) / 3

    // Secondary roster: A = 800, B = round(17 / 200 x 800) = 68.
    struct REMOVAL {
        int32_t service, value, limit, dl60;
        bool refuses;
    };
    const REMOVAL removals[] = {
        {3, 868, 40, 0, true}, {3, 867, 40, 0, false}, {2, 2000, 40, 0, false},
        {3, 2000, 0, 0, false}, {3, 2000, 40, 1, false},
    };
    for (const REMOVAL& c : removals) {
        player.mlb_service_years = uint8_t(c.service);
        player.values.overall_value = int16_t(c.value);
        league->rules_secondary_roster_limit = uint16_t(c.limit);
        player.is_on_dl60 = uint8_t(c.dl60);
        EXPECT_EQ(player.refuses_secondary_roster_removal(), c.refuses) << c.service << " " << c.value;
    }

    // Assignment: 6 + loyalty / 30 years refuse any; else D = 750 and
    // E = round(17 / 200 x 750) = 64.
    struct ASSIGNMENT {
        const char* name;
        int32_t service, value, is_major, salary, disabled, affiliate;
        bool refuses;
    };
    const ASSIGNMENT assignments[] = {
        {"long service", 7, 0, 1, 500, 0, 2, true},
        {"valuable", 5, 814, 1, 500, 0, 2, true},
        {"not valuable enough", 6, 813, 1, 500, 0, 2, false},
        {"4 years", 4, 5000, 1, 500, 0, 2, false},
        {"minor-league contract", 7, 5000, 0, 500, 0, 2, false},
        {"unpaid", 7, 5000, 1, 0, 0, 2, false},
        {"right disabled", 7, 5000, 1, 500, 1, 2, false},
        {"no affiliates", 7, 5000, 1, 500, 0, 0, false},
    };
    for (const ASSIGNMENT& c : assignments) {
        player.mlb_service_years = uint8_t(c.service);
        player.values.overall_value = int16_t(c.value);
        player.contract.is_major = uint8_t(c.is_major);
        player.contract.salary[0] = c.salary;
        league->refuse_assignment_disabled = uint8_t(c.disabled);
        team1->affiliates[0] = c.affiliate;
        EXPECT_EQ(player.can_refuse_assignment(0), c.refuses) << c.name;
        EXPECT_EQ(player.can_refuse_assignment(1), c.refuses) << c.name;
    }
    team1->affiliates[0] = 2;
    player.team_id = 0;
    EXPECT_FALSE(player.can_refuse_assignment(1));
    EXPECT_FALSE(player.can_refuse_assignment(0));
}

using PlayerTeamPreference = PlayerFreeAgency;

TEST_F(PlayerTeamPreference, LoyaltyGrowsWithSeasonsWithTheTeam)
{
    struct CASE {
        int32_t loyalty, seasons, team_id, expected;
    };
    const CASE cases[] = {{100, 0, 1, 5}, {100, 3, 1, 20}, {200, 19, 1, 100}, {0, 5, 1, 0},
                          {101, 0, 99, 50}, {101, 3, 2, 5}};
    for (const CASE& c : cases) {
        player.batting_lines.remove_all();
        player.personality_loyalty = uint8_t(c.loyalty);
        add_seasons(1, c.seasons);
        EXPECT_EQ(player.calc_team_loyalty(c.team_id), c.expected) << c.loyalty << " " << c.seasons;
    }
}

TEST_F(PlayerTeamPreference, WinningFactorFromThisAndLastSeason)
{
    struct CASE {
        const char* name;
        int32_t games;
        double pct, last_pct;
        uint8_t made, won, winner;
        int32_t factor;
    };
    const CASE cases[] = {
        {"no data", 0, 0.0, -1, 0, 0, 0, 50},
        {"last year's champion", 0, 0.0, 0.3, 1, 1, 0, 100},
        {"made the playoffs", 0, 0.0, 0.4, 1, 0, 0, 100},  // 50 + 50
        {"last season .420", 0, 0.0, 0.42, 0, 0, 0, 70},
        {"last season .350", 0, 0.0, 0.35, 0, 0, 0, 0},
        {"this season only", 30, 0.5, -1, 0, 0, 0, 100},   // counted twice
        {"20 games do not count", 20, 0.9, 0.4, 0, 0, 0, 50},
        {"both seasons", 30, 0.3, 0.5, 0, 0, 0, 50},
        {"a winner wants more", 0, 0.0, 0.6, 0, 0, 200, 50},
    };
    for (const CASE& c : cases) {
        team1->history.remove_all();
        team1->standing.g = int16_t(c.games);
        team1->standing.pct = c.pct;
        if (c.last_pct >= 0)
            add_history(team1, c.last_pct, c.made, c.won);
        player.personality_play_for_winner = c.winner;
        EXPECT_EQ(player.calc_team_preference(1, false), int32_t(std::lround(c.factor / 3.0))) << c.name;
    }
    // A player who would take a minor-league deal does not look at winning.
    team1->history.remove_all();
    add_history(team1, 0.6, 1, 1);
    player.international_free_agent = 1;
    EXPECT_EQ(player.calc_team_preference(1, false), 0);
    EXPECT_EQ(player.calc_team_preference(99, false), 0);
}

TEST_F(PlayerTeamPreference, HomeCountsWithin150MilesAndFadesToMinus50)
{
    auto* state = new STATE;
    auto* nation = new NATION;
    nation->id = 1;
    WORLD* world = database.world;
    world->add_nation(nation);
    world->add_state(state, nation);
    auto* home = new CITY;
    home->id = 1;
    home->latitude = 1.0;
    home->longitude = 10.0;
    world->add_city(nation, home, state);
    auto* away = new CITY;
    away->id = 2;
    away->latitude = 1.0;
    away->longitude = 10.0;
    world->add_city(nation, away, state);
    team1->city_id = 2;
    player.nation_id = 1;
    player.city_of_birth_id = 1;
    player.personality_trait_a = 200;  // home counts fully

    struct CASE {
        int32_t miles, preference;
    };
    // round((H + 50 for no winning data) / 3)
    const CASE cases[] = {{150, 50}, {151, 49}, {5000, 17}, {7500, 0}, {9000, 0}};
    for (const CASE& c : cases) {
        double lon = 10.0;
        while (CITY::get_distance(home, away) < c.miles && lon < 180.0) {
            lon += 0.0005;
            away->longitude = lon;
        }
        ASSERT_EQ(CITY::get_distance(home, away), c.miles);
        EXPECT_EQ(player.calc_team_preference(1, false), c.preference) << c.miles;
        away->longitude = 10.0;
    }
    player.city_of_birth_id = 5;  // no such city: at home
    EXPECT_EQ(player.calc_team_preference(1, false), 50);
}

TEST_F(PlayerTeamPreference, AFreeAgentThinksLessOfTheTeamHeJustLeft)
{
    add_seasons(1, 1);
    EXPECT_EQ(player.calc_team_preference(1, false), 17);
    player.free_agent = 1;
    EXPECT_EQ(player.calc_team_preference(1, false), 5);
    EXPECT_EQ(player.calc_team_preference(2, false), 17);
}

// A draw above every preference he could have is short of his preference
// for the team whatever it is, without it being worked out; any other draw
// is told by his preference. Either way the answer is the plain
// comparison's, for every draw, and the team's last-season mark is brought
// up to date as working it out does. The strongest case reaches the
// ceiling: a home weight of 255 at home, a champion and full loyalty.
TEST_F(PlayerTeamPreference, ADrawAnswersAsHisPreferenceWouldUpToTheHighestHeCouldHave)
{
    struct CASE {
        uint8_t home_weight;
        bool loyal, champion, free_agent;
        int32_t team_id;
    };
    std::vector<CASE> cases;
    for (uint8_t home_weight : {uint8_t(0), uint8_t(1), uint8_t(3), uint8_t(200), uint8_t(255)})
        for (bool loyal : {false, true})
            for (bool champion : {false, true})
                for (bool free_agent : {false, true})
                    for (int32_t team_id : {1, 2, 99})
                        cases.push_back({home_weight, loyal, champion, free_agent, team_id});
    int32_t highest = 0;
    for (const CASE& c : cases) {
        player.personality_trait_a = c.home_weight;
        player.personality_loyalty = c.loyal ? 200 : 0;
        player.batting_lines.remove_all();
        add_seasons(1, c.loyal ? 19 : 0);
        team1->history.remove_all();
        if (c.champion)
            add_history(team1, 0.6, 1, 1);
        player.free_agent = c.free_agent;
        const int32_t preference = player.calc_team_preference(c.team_id, false);
        highest = std::max(highest, preference);
        for (int32_t draw = 1; draw <= 500; ++draw) {
            team1->playoff_sort_key = -1;
            team2->playoff_sort_key = -1;
            const bool short_of = team_preference_short_of(player, c.team_id, draw);
            const int64_t marks[2] = {team1->playoff_sort_key, team2->playoff_sort_key};
            team1->playoff_sort_key = -1;
            team2->playoff_sort_key = -1;
            ASSERT_EQ(short_of, player.calc_team_preference(c.team_id, false) < draw)
                << int32_t(c.home_weight) << " " << c.loyal << c.champion << c.free_agent << " team " << c.team_id
                << " draw " << draw;
            ASSERT_EQ(marks[0], team1->playoff_sort_key) << "draw " << draw;
            ASSERT_EQ(marks[1], team2->playoff_sort_key) << "draw " << draw;
        }
    }
    EXPECT_EQ(highest, 109);  // round((round(255 / 2) + 100 + 100) / 3)
}

TEST_F(PlayerTeamPreference, ComparisonsGrowAwayFromZeroInStepsOf15)
{
    // With the league-quality flag and no other differences, each season
    // with team 1 adds one to its preference: (0 + 2 x 50 + 50 + 5 (S + 1)) / 5.
    player.personality_loyalty = 100;
    struct CASE {
        int32_t seasons_a, seasons_b, comparison;
    };
    for (const CASE& c : {CASE{14, 0, 0}, CASE{15, 0, 2}, CASE{0, 15, -2}, CASE{3, 3, 0}}) {
        player.batting_lines.remove_all();
        add_seasons(1, c.seasons_a);
        add_seasons(2, c.seasons_b);
        EXPECT_EQ(player.calc_team_preference(1, true) - player.calc_team_preference(2, true),
                  c.seasons_a - c.seasons_b);
        EXPECT_EQ(player.compare_team_preference(1, 2), c.comparison) << c.seasons_a << " " << c.seasons_b;
    }

    // A champion of the main league against a weak league's team: 80 - 11.
    auto* weak = new LEAGUE;
    weak->league_id = 6;
    database.world->leagues.add(weak);
    league->avg_rating_overall = 100;
    league->league_level = 1;
    team2->league_id = 6;
    add_history(team1, 0.5, 1, 1);
    player.batting_lines.remove_all();
    add_seasons(1, 19);
    EXPECT_EQ(player.calc_team_preference(1, true), 80);
    EXPECT_EQ(player.calc_team_preference(2, true), 11);
    EXPECT_EQ(player.compare_team_preference(1, 2), 5);
    EXPECT_EQ(player.compare_team_preference(2, 1), -5);
}

using PlayerMinorLeagueDeal = PlayerFreeAgency;

TEST_F(PlayerMinorLeagueDeal, ValueAgainstTheReferenceDecidesTheDeal)
{
    for (int16_t& reference : league->position_value_avg)
        reference = 1000;
    team1->affiliates[0] = 2;
    struct CASE {
        int32_t value, service, state;
        int32_t deal;
    };
    const CASE cases[] = {
        {801, 0, 2, 0}, {800, 0, 2, 2}, {700, 0, 0, 1}, {700, 0, 1, 1}, {651, 0, 3, 2}, {650, 0, 0, 2},
        {700, 10, 0, 0},  // 700 + 140 for his service
    };
    for (const CASE& c : cases) {
        player.values.overall_value = int16_t(c.value);
        player.mlb_service_years = uint8_t(c.service);
        league->league_state = uint8_t(c.state);
        EXPECT_EQ(player.minor_league_deal_type(1, false), c.deal) << c.value << " state " << c.state;
    }
    // An organisation without affiliates offers none, unless asked anyway.
    team1->affiliates[0] = 0;
    player.values.overall_value = 650;
    player.mlb_service_years = 0;
    EXPECT_EQ(player.minor_league_deal_type(1, false), 0);
    EXPECT_EQ(player.minor_league_deal_type(1, true), 2);
    // No team: the first of the main league.
    EXPECT_EQ(player.minor_league_deal_type(0, true), 2);
}

// A demand's two answers of the club, the deal taken from the preference's
// own asking, are the answers each question gives asked alone: for every
// deal (a deal of 2 also turns a champion's winning part off) and for a club
// that is not found, of which the preference asks no deal.
TEST_F(PlayerMinorLeagueDeal, TheDemandsClubAnswersAreThoseOfEachQuestionAskedAlone)
{
    for (int16_t& reference : league->position_value_avg)
        reference = 1000;
    team1->affiliates[0] = 2;
    add_history(team1, 0.6, 1, 1);
    struct CASE {
        int32_t value, state, team_id;
        int32_t deal;  // -1: whatever the question alone gives
    };
    const CASE cases[] = {{801, 2, 1, 0}, {700, 0, 1, 1}, {800, 2, 1, 2}, {700, 0, 2, -1}, {700, 0, 99, -1}};
    for (const CASE& c : cases) {
        player.values.overall_value = int16_t(c.value);
        league->league_state = uint8_t(c.state);
        const CLUB_DEMAND_ANSWERS answers = club_demand_answers(player, c.team_id);
        EXPECT_EQ(answers.preference, player.calc_team_preference(c.team_id, false)) << c.value << " " << c.team_id;
        EXPECT_EQ(answers.deal, player.minor_league_deal_type(c.team_id, false)) << c.value << " " << c.team_id;
        if (c.deal >= 0) {
            EXPECT_EQ(answers.deal, c.deal) << c.value << " " << c.team_id;
        }
    }
}

TEST_F(PlayerMinorLeagueDeal, AYoungFreeAgentWithPotentialWantsAMajorLeagueDeal)
{
    make_test_player(player, TEST_PLAYER_PROFILE{});
    player.free_agent = 1;
    ASSERT_GT(player.values.talent_value, 0);
    for (int16_t& reference : league->position_value_avg)
        reference = 30000;  // far below the majors by value
    league->position_potential_ref[6] = player.values.talent_value;  // a fair potential grade
    ASSERT_GT(player.get_rating_20_80(LEAGUE_ID, false), 50);
    struct CASE {
        int32_t age, deal;
    };
    for (const CASE& c : {CASE{25, 0}, CASE{32, 0}, CASE{33, 2}}) {
        player.age = uint8_t(c.age);
        EXPECT_EQ(player.minor_league_deal_type(1, true), c.deal) << c.age;
    }
    // Without the potential, value decides.
    player.age = 25;
    league->position_potential_ref[6] = 30000;
    EXPECT_EQ(player.minor_league_deal_type(1, true), 2);
}

TEST_F(PlayerMinorLeagueDeal, AmateursAlwaysTakeOnePaidMajorLeaguersNever)
{
    player.international_free_agent = 1;
    player.free_agent = 1;
    EXPECT_EQ(player.minor_league_deal_type(1, false), 2);
    EXPECT_EQ(player.minor_league_deal_type(0, true), 2);
    player.contract.is_major = 1;
    player.contract.salary[0] = 500000;
    EXPECT_EQ(player.minor_league_deal_type(1, true), 0);

    // A free agent whose best offer is a major-league contract.
    PLAYER free_agent;
    free_agent.free_agent = 1;
    auto* best = new CONTRACT_OFFER;
    best->is_major = 1;
    database.contract_offers.add(best);
    best->offer_id = database.contract_offers.count;
    free_agent.best_contract_offer_id = best->offer_id;
    ASSERT_EQ(DATABASE::get_contract_offer(best->offer_id), best);
    EXPECT_EQ(free_agent.minor_league_deal_type(1, true), 0);
}

// Within a free-agency day every club asks each free agent the same
// question: the answer by his worth is kept, yet his totals are left as the
// summary behind it leaves them, what decides before his worth is asked
// afresh, and a change to what he is worth starts the answer over.
TEST_F(PlayerMinorLeagueDeal, AFreeAgencyDayKeepsTheDealByWorthAndStillFillsHisTotals)
{
    for (int16_t& reference : league->position_value_avg)
        reference = 1000;
    league->league_state = 2;
    player.free_agent = 1;
    player.values.overall_value = 650;
    auto* line = new BASIC_BATTING_STATS;
    line->year = int16_t(CURRENT_YEAR);
    line->league_id = LEAGUE_ID;
    line->level_id = 1;
    line->split_id = 1;
    line->pa = 40;
    line->g = 9;
    player.batting_lines.add(line);
    {
        FREE_AGENCY_DAY day;
        EXPECT_EQ(player.minor_league_deal_type(1, true), 2);
        for (int16_t& reference : league->position_value_avg)
            reference = 500;  // the day does not look again
        player.totals.write_batting().pa = 999;
        player.totals.write_batting().g = 0;
        EXPECT_EQ(player.minor_league_deal_type(2, true), 2);
        EXPECT_EQ(player.batting_totals.pa, 40);
        EXPECT_EQ(player.batting_totals.g, 9);

        // A major-league offer decides before his worth.
        auto* best = new CONTRACT_OFFER;
        best->is_major = 1;
        database.contract_offers.add(best);
        best->offer_id = database.contract_offers.count;
        player.best_contract_offer_id = best->offer_id;
        EXPECT_EQ(player.minor_league_deal_type(1, true), 0);
        player.best_contract_offer_id = 0;

        struct CASE {
            const char* what;
            int16_t value;
            uint8_t service;
            int32_t deal;
        };
        for (const CASE& c : {CASE{"a higher value", 700, 0, 0}, CASE{"a lower value", 300, 0, 2},
                              CASE{"more service", 300, 40, 0}}) {
            player.values.overall_value = c.value;
            player.mlb_service_years = c.service;
            EXPECT_EQ(player.minor_league_deal_type(1, true), c.deal) << c.what;
        }
    }
    // The next day looks again.
    for (int16_t& reference : league->position_value_avg)
        reference = 1000;
    {
        FREE_AGENCY_DAY next_day;
        EXPECT_EQ(player.minor_league_deal_type(1, true), 2);
    }

    // A player without a position gets one from the summary: the answer
    // worked out before is not kept for the position he now has.
    make_test_player(player, TEST_PLAYER_PROFILE{});
    player.id = 88;
    player.free_agent = 1;
    player.age = 25;
    for (int16_t& reference : league->position_value_avg)
        reference = 30000;
    for (int16_t& reference : league->position_potential_ref)
        reference = 30000;
    league->position_potential_ref[3] = player.values.talent_value;
    player.position = 3;
    ASSERT_GT(player.get_rating_20_80(LEAGUE_ID, false), 50);
    player.position = 0;
    player.best_position_cache = 0;
    {
        FREE_AGENCY_DAY day;
        EXPECT_EQ(player.minor_league_deal_type(1, true), 2);
        ASSERT_EQ(player.position, 3);
        EXPECT_EQ(player.minor_league_deal_type(1, true), 0);
    }

    // Kept when his potential decided: his totals were never filled.
    make_test_player(player, TEST_PLAYER_PROFILE{});
    player.id = 88;
    player.free_agent = 1;
    player.age = 25;
    league->position_potential_ref[6] = player.values.talent_value;
    FREE_AGENCY_DAY day;
    EXPECT_EQ(player.minor_league_deal_type(1, true), 0);
    player.totals.write_batting().pa = 999;
    EXPECT_EQ(player.minor_league_deal_type(1, true), 0);
    EXPECT_EQ(player.batting_totals.pa, 999);
}

// A free agent's deal by worth is carried to the next days while nothing
// it reads changes (on most days nothing does): the grades behind it are
// not asked again. A change to anything it reads asks it afresh, and the
// answer follows the change; what asking leaves (his totals filled, his
// best position cached) a carried answer leaves too.
TEST_F(PlayerMinorLeagueDeal, ADealByWorthIsCarriedToTheNextDaysUntilWhatItReadsChanges)
{
    make_test_player(player, TEST_PLAYER_PROFILE{});
    player.id = 88;
    player.free_agent = 1;
    player.age = 25;
    league->league_state = 2;
    for (int16_t& reference : league->position_value_avg)
        reference = 30000;
    for (int16_t& reference : league->position_potential_ref)
        reference = 30000;
    league->position_potential_ref[6] = player.values.talent_value;  // a fair potential grade
    WORLD_SETTINGS& settings = database.world->settings;
    // A day's question, whether it was worked out rather than carried, and
    // the potential grade the day keeps after it (-1: none). Carried or
    // worked out, the day keeps the answer for its other questions.
    int32_t grade = -1;
    auto ask = [&](int32_t* deal) {
        FREE_AGENCY_DAY day;
        const uint64_t before = free_agent_deals_worked_out();
        *deal = player.minor_league_deal_type(1, true);
        if (!kept_rating_20_80_in_day(player, LEAGUE_ID, rating_options_of(&settings), false, &grade))
            grade = -1;
        const DAY_DEAL* kept = find_kept_deal(kept_deals_of_day(), player, LEAGUE_ID);
        EXPECT_TRUE(kept && kept->deal == *deal) << "kept for the day";
        return free_agent_deals_worked_out() != before;
    };
    int32_t deal = -1;
    ASSERT_TRUE(ask(&deal));
    EXPECT_EQ(deal, 0);
    const int32_t potential = grade;
    ASSERT_GT(potential, 50);
    EXPECT_FALSE(ask(&deal)) << "the next day carries it";
    EXPECT_EQ(deal, 0);
    EXPECT_EQ(grade, potential) << "and keeps the grade it read for the day's other questions";

    struct CHANGE {
        const char* what;
        std::function<void()> change;
        std::function<void()> undo;
    };
    int16_t& potential_ref = league->position_potential_ref[6];
    const int16_t fair = potential_ref;
    const CHANGE changes[] = {
        {"his reference far above him", [&] { potential_ref = 30000; }, [&] { potential_ref = fair; }},
        {"his reference a little higher", [&] { potential_ref = int16_t(fair + 1); }, [&] { potential_ref = fair; }},
        {"a sample of the league",
         [&] {
             auto* sample = new LEAGUE_VALUE;
             sample->position_class = 6;
             sample->value = fair;
             league->league_values_potential.add(sample);
         },
         [&] { league->league_values_potential.remove_all(); }},
        {"the league's state", [&] { league->league_state = 3; }, [&] { league->league_state = 2; }},
        {"the next draft", [&] { league->next_draft_type = 1; }, [&] { league->next_draft_type = 0; }},
        {"a rating of his", [&] { ++player.internal_batting_ratings_talent.contact; },
         [&] { --player.internal_batting_ratings_talent.contact; }},
        // His ratings are compared where they lie in his record: both ends
        // of them.
        {"the first of his ratings", [&] { ++player.batting_ratings_overall.contact; },
         [&] { --player.batting_ratings_overall.contact; }},
        {"the last of his ratings", [&] { player.triples_share += 0.125; }, [&] { player.triples_share -= 0.125; }},
        {"his height", [&] { ++player.height; }, [&] { --player.height; }},
        {"his age", [&] { ++player.age; }, [&] { --player.age; }},
        {"his service time", [&] { ++player.mlb_service_years; }, [&] { --player.mlb_service_years; }},
        {"a stats part of his value", [&] { ++player.values.stats_mod; }, [&] { --player.values.stats_mod; }},
        {"the rating options", [&] { settings.complete_scouting ^= 1; }, [&] { settings.complete_scouting ^= 1; }},
        {"his best position kept", [&] { player.best_position_cache = 5; },
         [&] { player.best_position_cache = 0; }},
        {"a line of his (lines are not compared)", [&] { add_seasons(1, 1); },
         [&] { player.batting_lines.remove_all(); }},
    };
    auto expect_asked_again = [&](const CHANGE& c) {
        player.best_position_cache = 0;
        ask(&deal);
        c.change();
        // Outside a day nothing is kept: the answer in full. What it
        // caches of his best position is put back, so that only the
        // change can make the next day miss.
        const int32_t cache = player.best_position_cache;
        const int32_t in_full = player.minor_league_deal_type(1, true);
        player.best_position_cache = cache;
        EXPECT_TRUE(ask(&deal)) << c.what;
        EXPECT_EQ(deal, in_full) << c.what;
        c.undo();
    };
    for (const CHANGE& c : changes)
        expect_asked_again(c);

    // A pitcher of a child league: he is graded in its parent, which also
    // asks and is the main league, and his starter bar reads his own
    // league; one epoch read for the other would miss a change. A sample
    // edited in place keeps its list's count.
    LEAGUE* child = new LEAGUE;
    child->league_id = LEAGUE_ID + 1;
    child->parent_league_id = LEAGUE_ID;
    child->season_year = CURRENT_YEAR;
    child->avg_rating_overall = -1;  // the parent stays the main league
    database.world->leagues.add(child);
    ASSERT_EQ(DATABASE::get_main_league(&database), league);
    auto* sample = new LEAGUE_VALUE;
    sample->position_class = 6;
    sample->value = fair;
    league->league_values_potential.add(sample);
    const auto batter_role = player.role;
    player.position = 1;
    player.role = 11;
    player.league_id = child->league_id;
    player.pitching_stats_value_computed = 1;
    player.calc_values();
    ASSERT_TRUE(ask(&deal));
    EXPECT_FALSE(ask(&deal)) << "a pitcher is carried too";
    const CHANGE pitcher_changes[] = {
        {"the main league's stuff", [&] { league->avg_rating_stuff += 5; }, [&] { league->avg_rating_stuff -= 5; }},
        {"his own league's equivalency", [&] { child->ml_equivalencies_k = 0.75; },
         [&] { child->ml_equivalencies_k = 1.0; }},
        {"a sample edited in place", [&] { ++sample->value; }, [&] { --sample->value; }},
    };
    for (const CHANGE& c : pitcher_changes)
        expect_asked_again(c);
    league->league_values_potential.remove_all();
    player.position = 6;
    player.role = batter_role;
    player.league_id = LEAGUE_ID;
    player.pitching_stats_value_computed = 0;
    player.calc_values();

    // Where his potential does not decide, his summary is asked: a carried
    // answer fills his totals and keeps his best position as asking did.
    potential_ref = 30000;
    rate_player_at(&player, {{6, 80}});  // a shortstop: the answer is cached
    player.calc_values();
    ask(&deal);
    EXPECT_EQ(deal, 2);
    const int32_t best = player.best_position_cache;
    EXPECT_NE(best, 0);
    player.best_position_cache = 0;
    player.totals.write_batting().pa = 999;
    EXPECT_FALSE(ask(&deal)) << "carried";
    EXPECT_EQ(deal, 2);
    EXPECT_EQ(player.best_position_cache, best);
    EXPECT_EQ(player.batting_totals.pa, 0);
    // Nothing wrote his totals since: the fill the carried deal left
    // stands, its mark today's, so the day's kept deal finds them filled.
    {
        FREE_AGENCY_DAY day;
        EXPECT_EQ(player.minor_league_deal_type(1, true), 2);
        EXPECT_EQ(player.totals.summary_mark(), current_stats_totals_mark(CURRENT_YEAR));
        EXPECT_EQ(player.batting_totals.pa, 0);
    }

    // A day of another game lets what was carried go: back in this one,
    // the first ask is worked out again.
    ask(&deal);  // carried under his best position as the last ask left it
    ASSERT_FALSE(ask(&deal));
    {
        DATABASE other{"Other.lg"};
        current_database = &other;
        FREE_AGENCY_DAY day;
    }
    current_database = &database;
    EXPECT_TRUE(ask(&deal)) << "after another game";
    EXPECT_EQ(deal, 2);
    EXPECT_FALSE(ask(&deal)) << "and carried again";
}

// A damaged id far past any world's players gets his answers within a day
// as without one, and the day keeps nothing for him.
// A league's epoch for a kind of samples moves when those samples or its
// facts read otherwise, and only then; the epoch of both kinds moves with
// either kind, also when that kind's change was first seen by a reading of
// that kind alone.
TEST_F(PlayerMinorLeagueDeal, ALeaguesEpochsMoveWithWhatEachKindReads)
{
    auto sample = [](PTRARRAY& samples, int16_t value) {
        auto* s = new LEAGUE_VALUE;
        s->position_class = 6;
        s->value = value;
        samples.add(s);
        return s;
    };
    LEAGUE_VALUE* current = sample(league->league_values_current, 500);
    LEAGUE_VALUE* potential = sample(league->league_values_potential, 700);
    constexpr int32_t C = LEAGUE_EPOCHS::CURRENT, P = LEAGUE_EPOCHS::POTENTIAL, B = LEAGUE_EPOCHS::BOTH;
    struct CASE {
        const char* what;
        std::function<void()> change;
        int32_t first_read;  // the kind read first after the change
        bool moves[3];       // current, potential, both
    } const cases[] = {
        {"nothing", [] {}, C, {false, false, false}},
        {"a current sample, read as current", [&] { current->value += 1; }, C, {true, false, true}},
        {"a current sample, read as both", [&] { current->value += 1; }, B, {true, false, true}},
        {"a potential sample, read as potential", [&] { potential->value += 1; }, P, {false, true, true}},
        {"a potential sample, read as current", [&] { potential->value += 1; }, C, {false, true, true}},
        {"a sample added", [&] { sample(league->league_values_potential, 650); }, P, {false, true, true}},
        {"a reference", [&] { league->position_potential_ref[6] += 1; }, C, {true, true, true}},
        {"the parent", [&] { league->parent_league_id += 1; }, P, {true, true, true}},
        {"the state", [&] { league->league_state += 1; }, B, {true, true, true}},
        {"a value average", [&] { league->position_value_avg[2] += 1; }, C, {true, true, true}},
        {"the year", [&] { league->season_year += 1; }, P, {true, true, true}},
        {"the draft type", [&] { league->next_draft_type += 1; }, C, {true, true, true}},
        {"the stuff average", [&] { league->avg_rating_stuff += 1; }, C, {true, true, true}},
        {"the movement average", [&] { league->avg_rating_movement += 1; }, B, {true, true, true}},
        {"the control average", [&] { league->avg_rating_control += 1; }, P, {true, true, true}},
        {"the level", [&] { league->league_level += 1; }, C, {true, true, true}},
        {"the equivalency", [&] { league->ml_equivalencies_k += 0.01; }, C, {true, true, true}},
        {"the creation stuff", [&] { league->player_creation_modifier_stuff += 0.01; }, P, {true, true, true}},
    };
    LEAGUE_EPOCHS epochs;
    for (const CASE& c : cases) {
        // Each case reads in a day of its own, as the carried answers do.
        uint32_t before[3];
        {
            FREE_AGENCY_DAY day;
            for (int32_t k : {C, P, B})
                before[k] = epochs.of(*league, k);
        }
        c.change();
        FREE_AGENCY_DAY day;
        const uint32_t first = epochs.of(*league, c.first_read);
        for (int32_t k : {C, P, B}) {
            const uint32_t now = k == c.first_read ? first : epochs.of(*league, k);
            EXPECT_NE(now, 0u) << c.what;
            EXPECT_EQ(now != before[k], c.moves[k]) << c.what << ", kind " << k;
            EXPECT_EQ(epochs.of(*league, k), now) << c.what << ": read again the same day";
        }
    }

    // No league is revalued while a day is open: its facts are read once a
    // day, and a change made within the day shows from the next one.
    uint32_t within[3];
    {
        FREE_AGENCY_DAY day;
        for (int32_t k : {C, P, B})
            within[k] = epochs.of(*league, k);
        league->position_value_avg[2] += 1;
        league->league_state += 1;
        for (int32_t k : {C, P, B})
            EXPECT_EQ(epochs.of(*league, k), within[k]) << "within the day, kind " << k;
    }
    FREE_AGENCY_DAY next_day;
    for (int32_t k : {C, P, B})
        EXPECT_NE(epochs.of(*league, k), within[k]) << "the next day, kind " << k;
}

TEST(DayGradeKey, KeysOfTheSameReadingsMatchAndAnyFieldChangedTellsThemApart)
{
    PLAYER p;
    p.team_id = 3;
    p.league_id = 7;
    p.position = 6;
    p.role = 2;
    const DAY_GRADE_KEY kept = DAY_GRADE_KEY::of(p, 11, 5);
    EXPECT_TRUE(kept == DAY_GRADE_KEY::of(p, 11, 5));
    struct CASE {
        const char* what;
        std::function<void(PLAYER&, uint32_t&, int32_t&)> change;
    } const cases[] = {
        {"the day", [](PLAYER&, uint32_t& day, int32_t&) { day += 1; }},
        {"the league asked", [](PLAYER&, uint32_t&, int32_t& league) { league += 1; }},
        {"his club", [](PLAYER& q, uint32_t&, int32_t&) { q.team_id += 1; }},
        {"his league", [](PLAYER& q, uint32_t&, int32_t&) { q.league_id += 1; }},
        {"his position", [](PLAYER& q, uint32_t&, int32_t&) { q.position = 4; }},
        {"his role", [](PLAYER& q, uint32_t&, int32_t&) { q.role = 1; }},
    };
    for (const CASE& c : cases) {
        PLAYER q;
        q.team_id = p.team_id;
        q.league_id = p.league_id;
        q.position = p.position;
        q.role = p.role;
        uint32_t day = 11;
        int32_t league = 5;
        c.change(q, day, league);
        EXPECT_FALSE(kept == DAY_GRADE_KEY::of(q, day, league)) << c.what;
    }
}

TEST_F(PlayerMinorLeagueDeal, ADamagedIdGetsHisDealWithoutTheDayGrowingItsMemos)
{
    for (int16_t& reference : league->position_value_avg)
        reference = 1000;
    league->league_state = 2;
    player.free_agent = 1;
    player.values.overall_value = 650;
    player.id = INT32_MAX;
    FREE_AGENCY_DAY day;
    EXPECT_EQ(player.minor_league_deal_type(1, true), 2);
    EXPECT_LT(kept_deals_of_day().count, size_t(1) << 23);
    player.values.overall_value = 1100;
    EXPECT_EQ(player.minor_league_deal_type(1, true), 0);
}

// The kept answer fills his totals again only when something may have
// written them since the fill behind it. A line changed behind the day's
// back (nothing the game does while a day is open) shows which: a fill
// reads it, a skipped one leaves the totals as the last fill left them.
TEST_F(PlayerMinorLeagueDeal, AKeptDealFillsHisTotalsAgainAfterEveryWriteOfThem)
{
    for (int16_t& reference : league->position_value_avg)
        reference = 1000;
    league->league_state = 2;
    player.free_agent = 1;
    player.values.overall_value = 650;
    auto add_line = [&](int16_t year, int32_t pa, int32_t g) {
        auto* line = new BASIC_BATTING_STATS;
        line->year = year;
        line->league_id = LEAGUE_ID;
        line->level_id = 1;
        line->split_id = 1;
        line->pa = pa;
        line->g = g;
        player.batting_lines.add(line);
        return line;
    };
    BASIC_BATTING_STATS* line = add_line(CURRENT_YEAR, 40, 9);
    add_line(int16_t(CURRENT_YEAR - 1), 100, 30);

    FREE_AGENCY_DAY day;
    ASSERT_EQ(player.minor_league_deal_type(1, true), 2);
    ASSERT_EQ(player.batting_totals.pa, 40);
    line->pa = 41;
    EXPECT_EQ(player.minor_league_deal_type(1, true), 2);
    EXPECT_EQ(player.minor_league_deal_type(2, true), 2);
    EXPECT_EQ(player.batting_totals.pa, 40) << "nothing wrote them since";

    struct WRITER {
        const char* what;
        void (*write)(PLAYER&);
    };
    const WRITER writers[] = {
        {"another year's season", [](PLAYER& p) { p.calc_batting_stats_for_year(CURRENT_YEAR - 1, 0, 0, -1, 0); }},
        {"the career", [](PLAYER& p) { p.calc_career_batting_stats(LEAGUE_ID, 1, 0, 0, 0); }},
        {"a split", [](PLAYER& p) { p.calc_batting_stats(LEAGUE_ID, 0, 0, 2, -1); }},
        {"a season from his ratings", [](PLAYER& p) { p.calc_batting_stats_from_ratings(3, false); }},
        {"a single count", [](PLAYER& p) { p.totals.write_batting().pa = 999; }},
        {"his pitching alone", [](PLAYER& p) { p.totals.write_pitching().k = 9; }},
        {"the same fill for the last season", [](PLAYER& p) { fill_current_stats_totals(p, CURRENT_YEAR - 1); }},
    };
    int32_t pa = 42;
    for (const WRITER& w : writers) {
        w.write(player);
        line->pa = pa;
        EXPECT_EQ(player.minor_league_deal_type(1, true), 2) << w.what;
        EXPECT_EQ(player.batting_totals.pa, pa) << w.what;
        EXPECT_EQ(player.batting_totals.g, 9) << w.what;
        EXPECT_EQ(player.pitching_totals.k, 0) << w.what;
        ++pa;
    }
}

// The mark a fill leaves tells the open days and the season years apart;
// no open day takes the mark of a fill outside one, nor that of totals
// written since a fill.
TEST_F(PlayerMinorLeagueDeal, TheFillsMarkTellsDaysAndYearsApart)
{
    const uint64_t open = current_stats_totals_mark(1, CURRENT_YEAR);
    for (const uint64_t other : {uint64_t(0), current_stats_totals_mark(0, CURRENT_YEAR),
                                 current_stats_totals_mark(2, CURRENT_YEAR),
                                 current_stats_totals_mark(1, CURRENT_YEAR - 1), current_stats_totals_mark(1, -1)})
        EXPECT_NE(open, other) << other;

    fill_current_stats_totals(player, CURRENT_YEAR);
    EXPECT_EQ(player.totals.summary_mark(), current_stats_totals_mark(0, CURRENT_YEAR));
    uint64_t first = 0;
    {
        FREE_AGENCY_DAY day;
        fill_current_stats_totals(player, CURRENT_YEAR);
        first = player.totals.summary_mark();
        EXPECT_EQ(first, current_stats_totals_mark(CURRENT_YEAR));
        EXPECT_NE(first, current_stats_totals_mark(0, CURRENT_YEAR));
        player.calc_pitching_stats(LEAGUE_ID, 0, 0, 1, -1);
        EXPECT_EQ(player.totals.summary_mark(), 0u);
    }
    FREE_AGENCY_DAY next_day;
    fill_current_stats_totals(player, CURRENT_YEAR);
    EXPECT_NE(player.totals.summary_mark(), first);
}

// Within an open day a fill leaves totals that still carry its mark as
// they are: a line changed since (which a day never sees) is not summed in.
// Every write of the totals, another year, another day and any fill outside
// a day fill them afresh from his lines.
TEST_F(PlayerMinorLeagueDeal, AFillInADayLeavesTotalsThatStillCarryItsMarkAsTheyAre)
{
    auto* line = new BASIC_BATTING_STATS;
    line->year = int16_t(CURRENT_YEAR);
    line->league_id = LEAGUE_ID;
    line->split_id = 1;
    line->g = 9;
    line->pa = 40;
    player.batting_lines.add(line);
    auto* pitching = new BASIC_PITCHING_STATS;
    pitching->year = int16_t(CURRENT_YEAR);
    pitching->league_id = LEAGUE_ID;
    pitching->split_id = 1;
    pitching->g = 3;
    pitching->k = 5;
    player.pitching_lines.add(pitching);

    // Outside a day every fill reads the lines.
    fill_current_stats_totals(player, CURRENT_YEAR);
    line->pa = 41;
    fill_current_stats_totals(player, CURRENT_YEAR);
    EXPECT_EQ(player.batting_totals.pa, 41);

    struct WRITER {
        const char* what;
        void (*write)(PLAYER&);
    };
    const WRITER writers[] = {
        {"his batting", [](PLAYER& p) { p.totals.write_batting().pa = 999; }},
        {"his pitching alone", [](PLAYER& p) { p.totals.write_pitching().k = 99; }},
        {"another year's fill", [](PLAYER& p) { fill_current_stats_totals(p, CURRENT_YEAR - 1); }},
    };
    int32_t pa = 42;
    {
        FREE_AGENCY_DAY day;
        fill_current_stats_totals(player, CURRENT_YEAR);
        EXPECT_EQ(player.batting_totals.pa, 41);
        line->pa = pa;
        fill_current_stats_totals(player, CURRENT_YEAR);
        EXPECT_EQ(player.batting_totals.pa, 41) << "nothing wrote them since";
        EXPECT_EQ(player.totals.summary_mark(), current_stats_totals_mark(CURRENT_YEAR));
        for (const WRITER& w : writers) {
            w.write(player);
            line->pa = ++pa;
            fill_current_stats_totals(player, CURRENT_YEAR);
            EXPECT_EQ(player.batting_totals.pa, pa) << w.what;
            EXPECT_EQ(player.batting_totals.g, 9) << w.what;
            EXPECT_EQ(player.pitching_totals.k, 5) << w.what;
            EXPECT_EQ(player.totals.summary_mark(), current_stats_totals_mark(CURRENT_YEAR)) << w.what;
        }
    }
    // The next day, and a fill outside a day after one within it.
    line->pa = ++pa;
    {
        FREE_AGENCY_DAY next_day;
        fill_current_stats_totals(player, CURRENT_YEAR);
        EXPECT_EQ(player.batting_totals.pa, pa);
    }
    line->pa = ++pa;
    fill_current_stats_totals(player, CURRENT_YEAR);
    EXPECT_EQ(player.batting_totals.pa, pa);
    line->pa = ++pa;
    fill_current_stats_totals(player, CURRENT_YEAR);
    EXPECT_EQ(player.batting_totals.pa, pa);
}

// A scan asks every free agent for the same club and looks the club up
// once (minor_deal_club): each kind of club and player gets his answer by
// the club's id and by the club looked up, outside a free-agency day and
// within one; what is asked of the player afresh on each question (his
// contract, his best offer, his worth) may change within a scan.
TEST_F(PlayerMinorLeagueDeal, AClubLookedUpOnceGivesEachClubAndPlayerHisDeal)
{
    for (int16_t& reference : league->position_value_avg)
        reference = 1000;
    auto* major_offer = new CONTRACT_OFFER;
    major_offer->is_major = 1;
    database.contract_offers.add(major_offer);
    major_offer->offer_id = database.contract_offers.count;
    auto* minor_offer = new CONTRACT_OFFER;
    minor_offer->is_major = 0;
    database.contract_offers.add(minor_offer);
    minor_offer->offer_id = database.contract_offers.count;
    team1->level = 1;
    add_seasons(1, 1);
    static_cast<BASIC_BATTING_STATS*>(player.batting_lines.get(0))->year = int16_t(CURRENT_YEAR);

    struct CASE {
        const char* what;
        int16_t value;
        int32_t deal;
        int32_t team_id = 1;
        bool flag = false;
        uint8_t state = LEAGUE_STATE_REGULAR_SEASON;
        int32_t affiliate = 2;  // of team 1
        int32_t parent_id = 0;  // of team 2
        bool free_agent = true;
        bool international = false;
        bool paid_major = false;
        int32_t best_offer_id = 0;
        int32_t last_team_id = 0;
    };
    const CASE cases[] = {
        {"worth a minor deal", 600, 2},
        {"worth a major deal (880 in season)", 1100, 0},
        {"worth either in the pre-season (665)", 700, 1, 1, false, 0},
        {"an international amateur", 1100, 2, 1, false, LEAGUE_STATE_REGULAR_SEASON, 2, 0, true, true},
        {"a paid major leaguer", 600, 0, 1, false, LEAGUE_STATE_REGULAR_SEASON, 2, 0, false, false, true},
        {"a major-league best offer", 600, 0, 1, false, LEAGUE_STATE_REGULAR_SEASON, 2, 0, true, false, false,
         major_offer->offer_id},
        {"a minor-league best offer", 600, 2, 1, false, LEAGUE_STATE_REGULAR_SEASON, 2, 0, true, false, false,
         minor_offer->offer_id},
        {"a club without affiliates", 600, 0, 1, false, LEAGUE_STATE_REGULAR_SEASON, 0},
        {"a club without affiliates, asked anyway", 600, 2, 1, true, LEAGUE_STATE_REGULAR_SEASON, 0},
        {"an affiliate: judged for its organisation", 600, 2, 2, false, LEAGUE_STATE_REGULAR_SEASON, 2, 1},
        {"the off-season (660)", 600, 2, 1, false, LEAGUE_STATE_OFFSEASON},
        {"the off-season, left a major-league club this season", 600, 0, 1, false, LEAGUE_STATE_OFFSEASON, 2, 0,
         true, false, false, 0, 1},
        {"no club: the main league's first", 600, 2, 0, false},
        {"a club nobody knows: the main league's first", 600, 2, 99, false},
    };
    for (const bool in_day : {false, true})
        for (const CASE& c : cases) {
            league->league_state = c.state;
            team1->affiliates[0] = c.affiliate;
            team2->parent_team_id = c.parent_id;
            player.free_agent = c.free_agent;
            player.international_free_agent = c.international;
            player.contract.is_major = c.paid_major;
            player.contract.salary[0] = c.paid_major ? 500000 : 0;
            player.best_contract_offer_id = c.best_offer_id;
            player.values.overall_value = c.value;
            player.last_team_id = c.last_team_id;
            std::optional<FREE_AGENCY_DAY> day;
            if (in_day)
                day.emplace();
            const MINOR_DEAL_CLUB looked_up = minor_deal_club(c.team_id, c.flag);
            EXPECT_EQ(player.minor_league_deal_type(looked_up), c.deal) << c.what << (in_day ? ", in a day" : "");
            EXPECT_EQ(player.minor_league_deal_type(c.team_id, c.flag), c.deal) << c.what << " by id";
        }

    // Within one scan: the club stays looked up while the player changes.
    league->league_state = LEAGUE_STATE_REGULAR_SEASON;
    team2->parent_team_id = 0;
    team1->affiliates[0] = 2;
    player.last_team_id = 0;
    player.free_agent = 1;
    player.international_free_agent = 0;
    player.contract.is_major = 0;
    player.best_contract_offer_id = 0;
    player.values.overall_value = 600;
    FREE_AGENCY_DAY day;
    const MINOR_DEAL_CLUB looked_up = minor_deal_club(1, true);
    EXPECT_EQ(player.minor_league_deal_type(looked_up), 2);
    player.best_contract_offer_id = major_offer->offer_id;
    EXPECT_EQ(player.minor_league_deal_type(looked_up), 0);
    player.best_contract_offer_id = 0;
    player.values.overall_value = 1100;  // 880 in season, above 800
    EXPECT_EQ(player.minor_league_deal_type(looked_up), 0);
    player.international_free_agent = 1;
    EXPECT_EQ(player.minor_league_deal_type(looked_up), 2);

    // Each test the kept answer is reached past, changed after the answer
    // was kept within the day, decides afresh, and changed back the kept
    // answer stands again.
    player.international_free_agent = 0;
    player.values.overall_value = 600;
    ASSERT_EQ(player.minor_league_deal_type(looked_up), 2);
    player.contract.is_major = 1;
    player.contract.salary[0] = 500000;
    EXPECT_EQ(player.minor_league_deal_type(looked_up), 0) << "a paid major leaguer";
    player.contract.is_major = 0;
    player.contract.salary[0] = 0;
    league->league_state = LEAGUE_STATE_OFFSEASON;
    player.last_team_id = 1;
    EXPECT_EQ(player.minor_league_deal_type(looked_up), 0) << "the off-season after a major-league club";
    league->league_state = LEAGUE_STATE_REGULAR_SEASON;
    player.last_team_id = 0;
    team1->affiliates[0] = 0;
    EXPECT_EQ(player.minor_league_deal_type(minor_deal_club(1, false)), 0) << "a club without affiliates";
    EXPECT_EQ(player.minor_league_deal_type(looked_up), 2) << "the same club asked anyway";
    player.free_agent = 0;
    team1->affiliates[0] = 2;
    EXPECT_EQ(player.minor_league_deal_type(looked_up), 2) << "no longer a free agent: worked out";
    player.values.overall_value = 1100;
    EXPECT_EQ(player.minor_league_deal_type(looked_up), 0) << "no longer a free agent: worked out again";
}

// A club's market walk answers in line only what the full questions would
// say with nothing left undone: a refusal it rules out is no refusal, and a
// kept deal it gives is one the question would give without filling his
// totals again. Any change of what the kept deal stands for, and any write
// of his totals, hands him back to the full question.
TEST_F(PlayerMinorLeagueDeal, AMarketWalkAnswersInLineOnlyWhatTheFullQuestionsSay)
{
    for (int16_t& reference : league->position_value_avg)
        reference = 1000;
    league->league_state = LEAGUE_STATE_REGULAR_SEASON;
    team1->affiliates[0] = 2;
    player.team_id = 0;
    player.free_agent = 1;
    player.values.overall_value = 600;
    player.values.talent_value = 100;
    FREE_AGENCY_DAY day;
    const MINOR_DEAL_CLUB club = minor_deal_club(1, true);
    ASSERT_TRUE(club.quick);
    {
        const MARKET_WALK_QUESTIONS before(1, league, club);
        EXPECT_EQ(before.quiet_deal(player), -1) << "nothing kept yet";
    }
    ASSERT_EQ(player.minor_league_deal_type(club), 2);
    // A fresh view: asking in full may have grown the kept deals.
    MARKET_WALK_QUESTIONS ask(1, league, club);
    ASSERT_EQ(ask.quiet_deal(player), 2);

    struct CHANGE {
        const char* what;
        void (*change)(PLAYER&);
        void (*undo)(PLAYER&);
    };
    const CHANGE changes[] = {
        {"his value", [](PLAYER& p) { p.values.overall_value = 1100; }, [](PLAYER& p) { p.values.overall_value = 600; }},
        {"his talent", [](PLAYER& p) { p.values.talent_value = 101; }, [](PLAYER& p) { p.values.talent_value = 100; }},
        {"his position", [](PLAYER& p) { p.position = 4; }, [](PLAYER& p) { p.position = 6; }},
        {"his role", [](PLAYER& p) { p.role = 12; }, [](PLAYER& p) { p.role = 0; }},
        {"his age", [](PLAYER& p) { ++p.age; }, [](PLAYER& p) { --p.age; }},
        {"his service", [](PLAYER& p) { p.mlb_service_years = 3; }, [](PLAYER& p) { p.mlb_service_years = 0; }},
        {"his league", [](PLAYER& p) { p.league_id = 6; }, [](PLAYER& p) { p.league_id = LEAGUE_ID; }},
        {"a best offer", [](PLAYER& p) { p.best_contract_offer_id = 1; }, [](PLAYER& p) { p.best_contract_offer_id = 0; }},
        {"an international signing", [](PLAYER& p) { p.international_free_agent = 1; },
         [](PLAYER& p) { p.international_free_agent = 0; }},
        {"a paid major contract",
         [](PLAYER& p) {
             p.contract.is_major = 1;
             p.contract.salary[0] = 500000;
         },
         [](PLAYER& p) {
             p.contract.is_major = 0;
             p.contract.salary[0] = 0;
         }},
        {"signed", [](PLAYER& p) { p.free_agent = 0; }, [](PLAYER& p) { p.free_agent = 1; }},
        {"his totals written", [](PLAYER& p) { p.totals.write_batting().pa = 7; }, [](PLAYER&) {}},
    };
    for (const CHANGE& c : changes) {
        c.change(player);
        EXPECT_EQ(ask.quiet_deal(player), -1) << c.what;
        c.undo(player);
        // The full question keeps or refills what the walk reads next.
        EXPECT_EQ(player.minor_league_deal_type(club), 2) << c.what << ", undone";
        ask.renew();
        EXPECT_EQ(ask.quiet_deal(player), 2) << c.what << ", undone";
    }
    EXPECT_EQ(player.batting_totals.pa, 0) << "the full question filled his totals again";

    // The refusal: ruled out in line only where refuses_team says no. The
    // season's line with the club comes last: the player keeps it.
    constexpr int16_t NOT_INTERESTED = 8;
    struct REFUSAL {
        const char* what;
        int16_t response;  // of an answered offer of team 1, 0: none
        uint8_t flag_a;
        int32_t last_organization_id;
        bool line;  // this season's line with team 1
        uint8_t state;
        bool ruled_out;
    };
    const REFUSAL refusals[] = {
        {"nothing against the club", 0, 0, 0, false, LEAGUE_STATE_REGULAR_SEASON, true},
        {"not interested in its offer", NOT_INTERESTED, 0, 0, false, LEAGUE_STATE_REGULAR_SEASON, false},
        {"marked against the club he left", 0, 1, 1, false, LEAGUE_STATE_REGULAR_SEASON, false},
        {"marked against another club", 0, 1, 2, false, LEAGUE_STATE_REGULAR_SEASON, true},
        {"a line with the club this season", 0, 0, 0, true, LEAGUE_STATE_REGULAR_SEASON, false},
        {"a line, out of the season", 0, 0, 0, true, LEAGUE_STATE_PLAYOFFS, true},
    };
    bool refused_once = false;
    for (const REFUSAL& r : refusals) {
        player.contract_offers.remove_all();
        if (r.response != 0)
            add_offer(1, r.response, 1);
        player.transaction_flag_a = r.flag_a;
        player.last_organization_id = r.last_organization_id;
        if (r.line && player.batting_lines.count == 0) {
            auto* line = new BASIC_BATTING_STATS;
            line->team_id = 1;
            line->league_id = LEAGUE_ID;
            line->split_id = 1;
            line->year = CURRENT_YEAR;
            line->g = 1;
            player.batting_lines.add(line);
        }
        league->league_state = r.state;
        const MARKET_WALK_QUESTIONS walk(1, league, club);
        EXPECT_EQ(walk.surely_not_refused(player), r.ruled_out) << r.what;
        const bool refuses = player.refuses_team(1, league);
        refused_once = refused_once || refuses;
        if (r.ruled_out) {
            EXPECT_FALSE(refuses) << r.what;
        }
    }
    EXPECT_TRUE(refused_once) << "the cases reach a refusal";
}

using PlayerNegotiation = PlayerFreeAgency;

TEST_F(PlayerNegotiation, MoodStartsFromFreeAgencyAndMorale)
{
    player.free_agent = 1;
    player.organization_id = 0;
    EXPECT_EQ(player.get_negotiation_mood(1), 100);

    // Under contract and wanting to test the market with morale at its
    // lowest: 50 / (2 - 1 / 50).
    PLAYER& p = player;
    p.free_agent = 0;
    p.organization_id = 1;
    p.contract.is_major = 1;
    p.contract.years = 1;
    p.mlb_service_years = 6;
    p.morale_team_transactions = -500;
    ASSERT_TRUE(p.wants_to_test_free_agency(1));
    EXPECT_EQ(p.get_negotiation_mood(1), 25);
    p.contract_extension.years = 3;  // no longer a coming free agent
    EXPECT_EQ(p.get_negotiation_mood(1), 51);
}

TEST_F(PlayerNegotiation, AnsweredOffersOfTheTeamWeighOnTheMood)
{
    player.free_agent = 1;
    player.organization_id = 0;
    // Preference 17 and morale 50 keep 1 - 67 x 0.5 / 200 = 0.8325 of each change.
    struct CASE {
        const char* name;
        int32_t team_id;
        int16_t response, mark_a, mark_b;
        int32_t days_ago;
        uint8_t answered, withdrawn;
        int32_t mood;
    };
    const CASE cases[] = {
        {"too far apart", 1, 4, 0, 0, 0, 1, 0, 67},
        {"accepted", 1, 1, -5, -5, 0, 1, 0, 100},
        {"withdrawn", 1, 4, 0, 0, 0, 1, 1, 100},
        {"not answered", 1, 4, 0, 0, 0, 0, 0, 100},
        {"another team", 2, 4, 0, 0, 0, 1, 0, 100},
        {"role", 1, 12, 0, 0, 0, 1, 0, 96},
        {"below the gap", 1, 0, -1, 0, 0, 1, 0, 88},
        {"above the gap", 1, 0, 2, 0, 0, 1, 0, 108},
        {"second mark", 1, 0, 0, -1, 0, 1, 0, 92},
        {"second mark above", 1, 0, 0, 3, 0, 1, 0, 100},
        {"73 days ago", 1, 4, 0, 0, 73, 1, 0, 73},
        {"a year ago", 1, 4, 0, 0, 365, 1, 0, 100},
    };
    for (const CASE& c : cases) {
        player.contract_offers.remove_all();
        CONTRACT_OFFER* offer = add_offer(c.team_id, c.response, c.days_ago);
        offer->response_gap = c.mark_a;
        offer->response_reason = c.mark_b;
        offer->answered = c.answered;
        offer->withdrawn = c.withdrawn;
        EXPECT_EQ(player.get_negotiation_mood(1), c.mood) << c.name;
    }
}

TEST_F(PlayerNegotiation, PatienceDependsOnPreferenceAndMorale)
{
    EXPECT_EQ(player.get_negotiation_patience(2), 17 / 15 + 4);
    EXPECT_EQ(player.get_negotiation_patience(1), 0 + 1 + 5);  // morale 50
    player.morale_team_transactions = -310;                    // morale 19
    EXPECT_EQ(player.get_negotiation_patience(1), 2);
    player.morale_team_transactions = 500;  // morale 100
    EXPECT_EQ(player.get_negotiation_patience(1), 0 + 6 + 5);
}

TEST_F(PlayerNegotiation, RecentOffersCountEachExistingTeamOnce)
{
    EXPECT_EQ(player.count_recent_offer_teams(), 0);
    add_offer(1, 0, 0);
    add_offer(1, 0, 10);
    add_offer(2, 0, 31);  // too old
    add_offer(99, 0, 0);  // no such team
    add_offer(2, 0, 0)->withdrawn = 1;
    add_offer(2, 0, 0)->active = 0;
    EXPECT_EQ(player.count_recent_offer_teams(), 1);
    add_offer(2, 0, 30);
    EXPECT_EQ(player.count_recent_offer_teams(), 2);
}

using PlayerRosterMarks = PlayerFreeAgency;

TEST_F(PlayerRosterMarks, MarksFollowTheLeaguesRulesInOrder)
{
    league->rules_rule_5 = 0;
    team1->affiliates[0] = 2;
    struct CASE {
        uint8_t secondary, options, option_this_year, flag_d, service, must_be_active;
        const char* marks;
    };
    const CASE cases[] = {
        {1, 3, 0, 1, 5, 1, "*+&^!"}, {0, 3, 0, 0, 0, 0, "+"}, {0, 3, 1, 0, 0, 0, ""},
        {0, 2, 0, 0, 4, 0, ""},      {1, 0, 0, 0, 0, 1, "*!"},
    };
    KELM_STRING marks;
    for (const CASE& c : cases) {
        player.is_on_secondary = c.secondary;
        player.options_used = c.options;
        player.option_used_this_year = c.option_this_year;
        player.transaction_flag_d = c.flag_d;
        player.mlb_service_years = c.service;
        player.must_be_active = c.must_be_active;
        player.get_roster_status_marks(&marks);
        EXPECT_STREQ(marks.c_str(), c.marks);
    }
    // The leagues without those rules show none of their marks.
    league->rules_secondary_roster_limit = 0;
    league->rules_minor_league_options = 0;
    league->postseason_roster_rules = 0;
    player.get_roster_status_marks(&marks);
    EXPECT_STREQ(marks.c_str(), "!");
    // The rule 5 mark in a league that drafts under it.
    league->rules_rule_5 = 1;
    player.get_roster_status_marks(&marks);
    EXPECT_STREQ(marks.c_str(), player.is_rule5_eligible() ? "#!" : "!");
    player.league_id = 99;
    player.get_roster_status_marks(&marks);
    EXPECT_STREQ(marks.c_str(), "");
}

// The 20-80 grade of a (level, grade).
int32_t scale_20_80(int32_t level, int32_t grade)
{
    return std::min(80, std::max(20, 20 + int32_t(std::lround((grade / 2 + 10 * level) * 0.85))));
}

// A reference against which the value grades as the 20-80 target.
int16_t reference_for(int32_t value, int32_t target)
{
    for (int32_t r = 30000; r >= 1; --r) {
        int32_t level = 0, grade = 0;
        rate_value_against_reference(value, r, &level, &grade);
        if (scale_20_80(level, grade) == target)
            return int16_t(r);
    }
    return 0;
}

using PlayerTiers = PlayerFreeAgency;

TEST_F(PlayerTiers, TiersComeFromTheComputersGradeWhateverTheUsersOptions)
{
    make_test_player(player, TEST_PLAYER_PROFILE{});
    PLAYER_VALUES block;
    player.calc_values(nullptr, &block, false);
    WORLD_SETTINGS& settings = database.world->settings;
    settings.overall_rating_all_players = 1;
    settings.overall_rating_ai_based = 0;
    settings.complete_scouting = 1;
    league->position_potential_ref[6] = reference_for(block.ratings_value, 80);  // what the user's options would use
    league->position_potential_ref[10] = league->position_potential_ref[6];

    struct CASE {
        int32_t grade;
        double stars;
        int32_t tier;
    };
    const CASE cases[] = {{20, 0.5, 1}, {24, 1.0, 1}, {25, 1.5, 2}, {35, 2.0, 3}, {45, 2.5, 4},
                          {55, 3.0, 5}, {60, 3.5, 5}, {65, 4.0, 6}, {72, 4.5, 6}, {78, 5.0, 7}};
    for (const CASE& c : cases) {
        league->position_value_avg[6] = reference_for(block.overall_value, c.grade);
        ASSERT_GT(league->position_value_avg[6], 0) << c.grade;
        EXPECT_DOUBLE_EQ(player.get_ability_stars(), c.stars) << c.grade;
        EXPECT_EQ(player.get_ability_tier(), c.tier) << c.grade;
        EXPECT_EQ(settings.overall_rating_all_players, 1);
        EXPECT_EQ(settings.overall_rating_ai_based, 0);
        EXPECT_EQ(settings.complete_scouting, 1);
    }
    // The potential tier reads the pure-rating reference.
    league->position_potential_ref[6] = reference_for(block.talent_value, 45);
    EXPECT_EQ(player.get_potential_tier(), 4);
    EXPECT_EQ(settings.overall_rating_ai_based, 0);
}

TEST_F(PlayerTiers, WithoutAnyLeagueTheMiddleAndTheOptionsUntouched)
{
    make_test_player(player, TEST_PLAYER_PROFILE{});
    DATABASE empty{"Empty.lg"};
    empty.world = new WORLD(&empty);
    empty.world->settings.overall_rating_ai_based = 0;
    empty.world->settings.complete_scouting = 1;
    current_database = &empty;
    EXPECT_EQ(player.get_ability_tier(), 3);
    EXPECT_EQ(player.get_potential_tier(), 3);
    EXPECT_DOUBLE_EQ(player.get_ability_stars(), 3.0);
    EXPECT_EQ(empty.world->settings.overall_rating_ai_based, 0);
    EXPECT_EQ(empty.world->settings.complete_scouting, 1);
    current_database = &database;

    // A free agent's last league, else the main league.
    player.league_id = 0;
    player.last_league_id = 99;
    EXPECT_EQ(player.get_ability_tier(), 3);
    player.last_league_id = 0;
    league->position_value_avg[6] = 1;
    EXPECT_EQ(player.get_ability_tier(), 7);
}

}  // namespace
