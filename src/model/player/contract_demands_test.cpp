#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>

#include "model/player/contract_test_league.h"
#include "model/player/ability_tier_memo.h"
#include "model/player/contract_demands.h"
#include "model/player/free_agency_day.h"
#include "model/player/test_player.h"
#include "platform/game_random.h"
#include "platform/number_texts.h"

namespace {

using ContractDemands = ContractTestLeague;

// A 19-year-old free agent of great talent whose ratings are poor (40: a
// prospect) or good (110: not one).
void rate_young_free_agent(PLAYER& player, uint8_t batting)
{
    TEST_PLAYER_PROFILE profile;
    profile.batting = {batting, batting, batting, batting, 5, batting, batting};
    make_test_player(player, profile);
    player.internal_batting_ratings_talent.contact = 200;
    player.internal_batting_ratings_talent.power = 200;
    player.copy_ratings_to_listed();
    player.calc_values();
    player.age = 19;
    player.free_agent = 1;
    player.team_id = 0;
    player.league_id = 0;
    player.contract = PLAYER_CONTRACT();
    player.position = 6;
    player.role = 0;
}

TEST_F(ContractDemands, NoTeamGivesAnEmptyDemand)
{
    CONTRACT_OFFER offer;
    offer.years = 3;
    offer.salary[0] = 7;
    player->get_contract_demand(99, &offer);
    EXPECT_EQ(offer.years, 0);
    EXPECT_EQ(offer.get_total_value(), 0);
    EXPECT_EQ(player->get_expected_years(99), 0);
}

TEST_F(ContractDemands, AnInternationalAmateurAsksAnotherTeamForOneYearOfBonusOnly)
{
    player->international_free_agent = 1;
    player->team_id = 0;
    for (bool negotiated : {false, true}) {
        CONTRACT_OFFER offer;
        if (negotiated)
            player->get_contract_demand_negotiated(2, &offer);
        else
            player->get_contract_demand(2, &offer);
        EXPECT_EQ(offer.years, 1);
        EXPECT_EQ(offer.is_major, 0);
        EXPECT_EQ(offer.signing_bonus, player->calc_international_bonus_demand(!negotiated));
        EXPECT_GT(offer.signing_bonus, 0);
        EXPECT_EQ(offer.get_total_value(), offer.signing_bonus);
        EXPECT_EQ(offer.contract_team_id, 2);
    }
}

TEST_F(ContractDemands, TheInternationalBonusOfALowGradeLiesInItsBandAndTheOptionsComeBack)
{
    WORLD_SETTINGS& settings = database.world->settings;
    settings.overall_rating_all_players = 1;
    settings.overall_rating_ai_based = 0;
    settings.complete_scouting = 1;
    league->intl_amateur_signing_cap = 3000000;
    ASSERT_LT(player->get_rating_20_80(LEAGUE_ID, false), 30);
    // Below 30: 0.01 to 0.03 of the base, each rounded up.
    const int32_t low = round_up_money_amount(30000, false);
    const int32_t high = round_up_money_amount(90000, false);
    player->personality_greed = 0;
    EXPECT_EQ(player->calc_international_bonus_demand(false), round_up_money_amount(low, false));
    player->personality_greed = 200;
    EXPECT_EQ(player->calc_international_bonus_demand(false), round_up_money_amount(high, false));
    // In talks the seed share (0..0.5) on top of 1.5 divides: seed2 1000 % 200 is 0.
    EXPECT_EQ(player->calc_international_bonus_demand(true),
              round_up_money_amount(round_to_int(high / 1.5), false));
    EXPECT_EQ(settings.overall_rating_all_players, 1);
    EXPECT_EQ(settings.overall_rating_ai_based, 0);
    EXPECT_EQ(settings.complete_scouting, 1);
}

TEST_F(ContractDemands, OnlyAFreeAgentReSigningInAnOpenLeagueGetsAddedYears)
{
    struct CASE {
        int32_t service_years;
        uint8_t age_maximum, reserve_clause;
        bool more_years;
    } cases[] = {
        {1, 0, 0, false},  // pre-arbitration keeps the market's years
        {7, 0, 0, true},   // a free agent asked for an even offer stays longer
        {7, 40, 0, false},
        {7, 0, 1, false},
    };
    for (const CASE& c : cases) {
        player->mlb_service_years = uint8_t(c.service_years);
        league->roster_age_maximum = c.age_maximum;
        league->reserve_clause_era = c.reserve_clause;
        CONTRACT_OFFER offer;
        player->get_extension_demand(1, &offer);
        EXPECT_EQ(offer.years > 1, c.more_years) << c.service_years << " " << int(c.age_maximum);
        EXPECT_GE(offer.years, 1);
        EXPECT_EQ(offer.offer_kind, OFFER_KIND_EXTENSION);
        for (int32_t i = offer.years; i < PLAYER_CONTRACT_MAX_YEARS; ++i)
            EXPECT_EQ(offer.salary[i], 0);
    }
}

TEST_F(ContractDemands, APreArbitrationReSigningIsTheMarketRoundedDownAndFloored)
{
    player->mlb_service_years = 1;
    CONTRACT_OFFER offer;
    player->get_extension_demand(1, &offer);
    ASSERT_EQ(offer.years, 1);
    // His market is his demand taken as in arbitration: at least one and a
    // half minimum salaries, up to the money step, above the re-signing
    // floor of (service years x 0.05 + 1.1) minimum salaries.
    EXPECT_EQ(offer.salary[0], round_up_money_amount(round_to_int(1.5 * MINIMUM), false));
}

TEST_F(ContractDemands, AWellPaidPlayerReSigningAsksAShareOfHisSalaryAndNoOneElseDoes)
{
    player->mlb_service_years = 7;
    set_salaries(&player->contract, 1, 10000000);
    CONTRACT_OFFER own;
    player->get_extension_demand(1, &own);
    ASSERT_GE(own.years, 1);
    // Far below his salary: 0.3 of it, rounded up.
    for (int32_t i = 0; i < own.years; ++i)
        EXPECT_EQ(own.salary[i], round_up_money_amount(3000000, false)) << i;

    CONTRACT_OFFER other;
    player->get_contract_demand(2, &other);
    ASSERT_GE(other.years, 1);
    EXPECT_LT(other.salary[0], 1000000);
}

// The daily scan for minor-league depth asks only whether a demand is a
// major-league deal: the answer must be the full demand's in every league
// state, for prospects and veterans, with and without affiliates.
TEST_F(ContractDemands, TheMajorLeagueDealQuestionAnswersAsTheFullDemand)
{
    auto* other = static_cast<TEAM*>(database.teams.get(1));
    int32_t majors = 0;
    int32_t minors = 0;
    for (uint8_t batting : {40, 110, 190})
        for (int32_t talent_gain : {0, 120})
            for (uint8_t state : {LEAGUE_STATE_PRESEASON, LEAGUE_STATE_SPRING_TRAINING, LEAGUE_STATE_REGULAR_SEASON,
                                  LEAGUE_STATE_PLAYOFFS, LEAGUE_STATE_OFFSEASON})
                for (int32_t start_days : {0, 45})
                    for (int16_t reference : {0, 300, 1000, 1500})
                        for (int32_t age : {19, 29})
                            for (bool affiliates : {false, true})
                                for (bool international : {false, true})
                                    for (uint8_t reserve_clause : {0, 1}) {
                                    TEST_PLAYER_PROFILE profile;
                                    profile.batting = {batting, batting, batting, batting, 5, batting, batting};
                                    make_test_player(*player, profile);
                                    for (BATTING_RATINGS* talent :
                                         {&player->internal_batting_ratings_talent, &player->true_potential_batting}) {
                                        for (uint8_t* r : {&talent->contact, &talent->gap, &talent->eye})
                                            *r = uint8_t(std::min(250, *r + talent_gain));
                                        talent->power = int16_t(std::min(250, talent->power + talent_gain));
                                    }
                                    player->calc_values();
                                    player->age = age;
                                    player->free_agent = 1;
                                    player->team_id = 0;
                                    player->league_id = 0;
                                    player->contract = PLAYER_CONTRACT();
                                    player->international_free_agent = international;
                                    league->league_state = state;
                                    league->start_date = database.world->current_date;
                                    league->start_date.subtract_days(start_days);
                                    for (int16_t& avg : league->position_value_avg)
                                        avg = reference;
                                    for (int16_t& ref : league->position_potential_ref)
                                        ref = reference;
                                    other->affiliates[0] = affiliates ? 1 : 0;
                                    // A reserve-clause league draws for the market
                                    // contract's guarantee: both make the same draws.
                                    league->reserve_clause_era = reserve_clause;
                                    league->guaranteed_contracts = 2;
                                    player->mlb_service_years = 4;
                                    duva_srand(7);
                                    CONTRACT_OFFER demand;
                                    player->get_demanded_offer(&demand, other->team_id, OFFER_KIND_FREE_AGENT, false,
                                                               false);
                                    const int32_t next_after_demand = rand_1_to_n(1000000);
                                    duva_srand(7);
                                    const bool major = demands_major_league_deal(*player, other->team_id);
                                    EXPECT_EQ(rand_1_to_n(1000000), next_after_demand)
                                        << int(state) << " " << int(reserve_clause) << " " << international;
                                    EXPECT_EQ(major, demand.is_major != 0)
                                        << int(batting) << " " << talent_gain << " " << int(state) << " " << start_days
                                        << " " << reference << " " << age << " " << affiliates << " "
                                        << international;
                                    (major ? majors : minors) += 1;
                                    // The depth scan's form after the flagged deal type, in a
                                    // free-agency day: the second time it finds the prospect
                                    // answer kept and does not ask the deal type again.
                                    FREE_AGENCY_DAY day;
                                    for (int ask = 0; ask < 2; ++ask) {
                                        duva_srand(7);
                                        const int32_t flagged = player->minor_league_deal_type(other->team_id, true);
                                        EXPECT_EQ(DEPTH_DEAL_QUESTION(other->team_id)
                                                      .demands_major_league_deal(*player, flagged),
                                                  major)
                                            << ask << " " << int(batting) << " " << talent_gain << " " << int(state)
                                            << " " << start_days << " " << reference << " " << age << " "
                                            << affiliates << " " << international << " " << int(reserve_clause);
                                        EXPECT_EQ(rand_1_to_n(1000000), next_after_demand) << ask;
                                    }
                                }
    // Both answers are among the cases.
    EXPECT_GT(majors, 50);
    EXPECT_GT(minors, 50);
    // Without the team the demand is the empty one, which is major.
    CONTRACT_OFFER empty;
    player->get_demanded_offer(&empty, 99, OFFER_KIND_FREE_AGENT, false, false);
    EXPECT_EQ(empty.is_major, 1);
    EXPECT_TRUE(demands_major_league_deal(*player, 99));
}

// Every club's depth scan asks whether each young free agent is a prospect:
// a free-agency day keeps the answer only for what his grades were worked
// out for (a change of any of it gives the fresh answer), and the next day
// works it out again.
TEST_F(ContractDemands, AFreeAgencyDayKeepsTheProspectAnswerOnlyForWhatItWasWorkedOutFor)
{
    auto* other = static_cast<TEAM*>(database.teams.get(1));
    other->affiliates[0] = 1;
    league->league_state = LEAGUE_STATE_REGULAR_SEASON;
    for (int16_t& avg : league->position_value_avg)
        avg = 1000;
    for (int16_t& ref : league->position_potential_ref)
        ref = 300;
    WORLD_SETTINGS& settings = database.world->settings;
    settings.overall_rating_ai_based = 1;
    // A 19-year-old of great talent whose ratings are poor (a prospect) or
    // good (not one).
    auto prospect = [&]() { rate_young_free_agent(*player, 40); };
    auto rated = [&]() { rate_young_free_agent(*player, 110); };
    prospect();
    const bool as_prospect = demands_major_league_deal(*player, other->team_id);
    rated();
    const bool as_rated = demands_major_league_deal(*player, other->team_id);
    ASSERT_FALSE(as_prospect);
    ASSERT_TRUE(as_rated);

    struct {
        const char* what;
        std::function<void()> change;
    } const changes[] = {
        {"nothing", [] {}},
        {"position", [&] { player->position = 4; }},
        {"role", [&] { player->role = 12; }},
        {"club", [&] { player->team_id = other->team_id; }},
        {"league", [&] { player->league_id = LEAGUE_ID; }},
        {"options", [&] { settings.overall_rating_ai_based = !settings.overall_rating_ai_based; }},
    };
    const WORLD_SETTINGS saved = settings;
    for (const auto& change : changes) {
        settings = saved;
        prospect();
        bool kept_answer = true;
        {
            FREE_AGENCY_DAY day;
            EXPECT_FALSE(demands_major_league_deal(*player, other->team_id)) << change.what;
            // His ratings stand still within a day: what they were judged for holds.
            rated();
            EXPECT_FALSE(demands_major_league_deal(*player, other->team_id)) << change.what;
            // A scan's question, made before the change, reads all of his
            // afresh (only the club's side and the options are its own).
            const DEPTH_DEAL_QUESTION scan(other->team_id);
            change.change();
            kept_answer = demands_major_league_deal(*player, other->team_id);
            if (std::string(change.what) != "options") {
                EXPECT_EQ(scan.demands_major_league_deal(*player, -1), kept_answer) << change.what;
            }
        }
        const bool fresh = demands_major_league_deal(*player, other->team_id);
        if (std::string(change.what) == "nothing")
            EXPECT_FALSE(kept_answer);
        else
            EXPECT_EQ(kept_answer, fresh) << change.what;
        {
            // The next day judges his new ratings.
            FREE_AGENCY_DAY next_day;
            EXPECT_EQ(demands_major_league_deal(*player, other->team_id), fresh) << change.what;
        }
    }
    settings = saved;
}

// A young free agent's prospect grades, which his deal by worth need not
// read, are carried with that deal to the next days while everything the
// deal's key names reads the same: a later day's deal question brings them
// along. A change to any of it works them out afresh, and the answer is
// then the one asked in full.
TEST_F(ContractDemands, TheProspectGradesAreCarriedWithHisDealUntilWhatTheyReadChanges)
{
    auto* other = static_cast<TEAM*>(database.teams.get(1));
    other->affiliates[0] = 1;
    league->league_state = LEAGUE_STATE_REGULAR_SEASON;
    // His deal by worth reads none of his grades (his talent is far below
    // the league's reference): only the prospect question asks them.
    constexpr int16_t FAR_ABOVE = 30000;
    WORLD_SETTINGS& settings = database.world->settings;
    settings.overall_rating_ai_based = 1;
    // A day's questions as a depth walk asks them: the deal type, then the
    // prospect question. came: whether the day kept both grades before the
    // prospect question asked them; kept: the grades it keeps after.
    struct DAY_ANSWER {
        bool major = false;
        bool came = false;
        int32_t kept[2] = {-1, -1};
    };
    auto day_grades = [&](int32_t (&grade)[2]) {
        bool both = true;
        for (int32_t k = 0; k < 2; ++k)
            both = kept_rating_20_80_in_day(*player, LEAGUE_ID, rating_options_of(&settings), k == 0, &grade[k]) &&
                   both;
        return both;
    };
    auto ask = [&]() {
        FREE_AGENCY_DAY day;
        DAY_ANSWER a;
        const int32_t flagged = player->minor_league_deal_type(other->team_id, true);
        int32_t unused[2] = {};
        a.came = day_grades(unused);
        a.major = DEPTH_DEAL_QUESTION(other->team_id).demands_major_league_deal(*player, flagged);
        day_grades(a.kept);
        return a;
    };
    struct {
        const char* what;
        std::function<void()> change;
    } const changes[] = {
        {"nothing", [] {}},
        {"his ratings", [&] { rate_young_free_agent(*player, 110); }},
        {"the league's averages", [&] {
             for (int16_t& avg : league->position_value_avg)
                 avg = 100;
         }},
        {"the rating options", [&] { settings.overall_rating_ai_based = 0; }},
    };
    for (const auto& change : changes) {
        settings.overall_rating_ai_based = 1;
        std::fill(std::begin(league->position_potential_ref), std::end(league->position_potential_ref), FAR_ABOVE);
        std::fill(std::begin(league->position_value_avg), std::end(league->position_value_avg), int16_t(1000));
        rate_young_free_agent(*player, 40);
        // The first days work his deal and grades out and carry them; a
        // later one brings both grades with his deal.
        const bool before = demands_major_league_deal(*player, other->team_id);
        ask();
        ask();
        const DAY_ANSWER carried = ask();
        EXPECT_EQ(carried.major, before) << change.what;
        EXPECT_TRUE(carried.came) << change.what;
        change.change();
        // Outside a day nothing is kept: the answer and grades in full.
        const bool in_full = demands_major_league_deal(*player, other->team_id);
        const int32_t full[2] = {player->get_rating_20_80(LEAGUE_ID, true), player->get_rating_20_80(LEAGUE_ID, false)};
        const bool moved = full[0] != carried.kept[0] || full[1] != carried.kept[1];
        EXPECT_EQ(moved, std::string(change.what) != "nothing") << change.what;
        // The next day's prospect question, asked before the deal type as
        // the full demand asks it, reads them afresh; so does a depth walk's.
        {
            FREE_AGENCY_DAY day;
            EXPECT_EQ(demands_major_league_deal(*player, other->team_id), in_full) << change.what;
            int32_t grade[2] = {};
            ASSERT_TRUE(day_grades(grade)) << change.what;
            EXPECT_EQ(grade[0], full[0]) << change.what;
            EXPECT_EQ(grade[1], full[1]) << change.what;
        }
        const DAY_ANSWER after = ask();
        EXPECT_EQ(after.major, in_full) << change.what;
        EXPECT_EQ(after.kept[0], full[0]) << change.what;
        EXPECT_EQ(after.kept[1], full[1]) << change.what;
    }
    settings.overall_rating_ai_based = 1;
}

// The prospect question's grades, when the day keeps both under the league
// asked, are the ones the grade question gives: of a league under a parent
// those of the parent, whatever the day keeps under the league's own id.
// Only grades taken from the day leave him unasked.
TEST_F(ContractDemands, TheProspectGradesAreTheGradeQuestionsOfTheLeagueAsked)
{
    constexpr int32_t CHILD_ID = 6;
    auto* child = new LEAGUE;
    child->league_id = CHILD_ID;
    database.world->leagues.add(child);
    rate_young_free_agent(*player, 40);
    const uint32_t options = rating_options_of(&database.world->settings);
    // The grades planted under an id, none of them one the grade question
    // would work out (those lie from 20 to 80).
    constexpr int32_t PLANTED[2] = {11, 99};
    struct {
        const char* what;
        int32_t parent_id;  // of the child league
        bool plant_current, plant_potential;
        LEAGUE* asked;
        bool asks_him;
    } const cases[] = {
        {"a top league, both kept", 0, true, true, league, false},
        {"a top league, one kept", 0, false, true, league, true},
        {"a league under a parent, both kept", LEAGUE_ID, true, true, child, true},
        {"a league whose parent is missing, both kept", 77, true, true, child, false},
    };
    for (const auto& c : cases) {
        child->parent_league_id = c.parent_id;
        FREE_AGENCY_DAY day;
        auto plant = [&]() {
            if (c.plant_current)
                keep_rating_20_80_in_day(*player, c.asked->league_id, options, true, PLANTED[0]);
            if (c.plant_potential)
                keep_rating_20_80_in_day(*player, c.asked->league_id, options, false, PLANTED[1]);
        };
        // Both asked from the day as planted.
        plant();
        int32_t grade[2] = {-1, -1};
        EXPECT_EQ(current_and_potential_grades(*player, *c.asked, grade), c.asks_him) << c.what;
        plant();
        const int32_t asked[2] = {player->get_rating_20_80(c.asked->league_id, true),
                                  player->get_rating_20_80(c.asked->league_id, false)};
        EXPECT_EQ(grade[0], asked[0]) << c.what;
        EXPECT_EQ(grade[1], asked[1]) << c.what;
        // A league under a parent is graded by the parent, not by what was
        // planted under its own id.
        const bool planted_read = c.asked == league || c.parent_id != LEAGUE_ID;
        EXPECT_EQ(grade[1] == PLANTED[1], planted_read) << c.what;
    }
    child->parent_league_id = 0;
}

TEST_F(ContractDemands, ADamagedLeagueGivesAnAnswerWithoutDividingByZero)
{
    league->money_rounding_unit = 0;
    league->rules_schedule_games_per_team = 0;
    league->league_state = LEAGUE_STATE_REGULAR_SEASON;
    database.get_team(2)->standing.g = 30;
    for (int32_t service : {1, 4, 7}) {
        player->mlb_service_years = uint8_t(service);
        CONTRACT_OFFER own;
        CONTRACT_OFFER other;
        player->get_extension_demand_negotiated(1, &own);
        player->get_contract_demand_negotiated(2, &other);
        EXPECT_GE(own.years, 1) << service;
        EXPECT_GE(other.years, 1) << service;
        EXPECT_LE(other.years, PLAYER_CONTRACT_MAX_YEARS);
    }
}

// The demand's ratio of its working contract to the market one, against the
// plain weighing of both, over every input the two values read: the league
// either is weighed under (a market of another league, or of a club in
// another league), a season under way for a one-season contract of a club,
// the player, a market worth nothing, and the working contract's own
// league and season, which a club's contract never reads. The incentive
// makes a different league, age or season share move the value.
TEST_F(ContractDemands, TheDemandsValueRatioIsThePlainRatioOfBothContracts)
{
    LEAGUE* other_league = new LEAGUE;
    other_league->league_id = LEAGUE_ID + 1;
    other_league->season_year = CURRENT_YEAR;
    other_league->rules_schedule_games_per_team = 60;
    other_league->rules_player_salary[2] = 1000000;
    database.world->leagues.add(other_league);
    TEAM* other_club = new TEAM("Town", "TWN", "Nicks");
    other_club->team_id = database.teams.count + 1;
    other_club->league_id = other_league->league_id;
    database.teams.add(other_club);
    PLAYER* veteran = new PLAYER;
    database.players.add(veteran);
    veteran->id = database.players.count;
    veteran->position = 6;
    veteran->age = 40;
    league->rules_player_salary[2] = 1000000;
    database.get_team(1)->standing.g = 100;

    struct CASE {
        const char* what;
        uint8_t state;
        int32_t years;
        int32_t market_team;
        int32_t market_league;
        int32_t market_player;  // 0: the player's own
        int32_t salary;
        int32_t work_league;    // the working contract's own league, which its club's league overrides
        bool even;              // whether the two are worth the same
    } cases[] = {
        {"the same league, no club", LEAGUE_STATE_OFFSEASON, 1, 0, LEAGUE_ID, 0, 900000, LEAGUE_ID, true},
        {"the working contract's own league", LEAGUE_STATE_OFFSEASON, 1, 0, LEAGUE_ID, 0, 900000, 0, true},
        {"another league", LEAGUE_STATE_OFFSEASON, 1, 0, LEAGUE_ID + 1, 0, 900000, LEAGUE_ID, false},
        {"a club of another league", LEAGUE_STATE_OFFSEASON, 1, -1, LEAGUE_ID, 0, 900000, LEAGUE_ID, false},
        {"a club of the same league", LEAGUE_STATE_OFFSEASON, 1, 2, LEAGUE_ID + 1, 0, 900000, LEAGUE_ID, true},
        {"another player", LEAGUE_STATE_OFFSEASON, 2, 0, LEAGUE_ID, -1, 900000, LEAGUE_ID, false},
        {"one season under way", LEAGUE_STATE_REGULAR_SEASON, 1, 0, LEAGUE_ID, 0, 900000, LEAGUE_ID, false},
        {"one season of the playoffs", LEAGUE_STATE_PLAYOFFS, 1, 0, LEAGUE_ID, 0, 900000, LEAGUE_ID, false},
        {"two seasons in the season", LEAGUE_STATE_REGULAR_SEASON, 2, 0, LEAGUE_ID, 0, 900000, LEAGUE_ID, true},
        {"one season in spring", LEAGUE_STATE_SPRING_TRAINING, 1, 0, LEAGUE_ID, 0, 900000, LEAGUE_ID, true},
        {"a market worth nothing", LEAGUE_STATE_OFFSEASON, 0, 0, LEAGUE_ID + 1, 0, 0, LEAGUE_ID, true},
    };
    for (const CASE& c : cases) {
        league->league_state = c.state;
        PLAYER_CONTRACT market;
        set_salaries(&market, c.years, c.salary);
        market.minimum_pa = 400;
        market.minimum_pa_bonus = 500000;
        market.contract_team_id = c.market_team < 0 ? other_club->team_id : c.market_team;
        market.contract_league_id = c.market_league;
        market.player_id = c.market_player < 0 ? veteran->id : player->id;
        CONTRACT_OFFER work;
        static_cast<PLAYER_CONTRACT&>(work) = market;
        work.contract_team_id = 1;
        work.player_id = player->id;
        work.contract_league_id = c.work_league;
        work.season_year = CURRENT_YEAR + 1;
        const double plain = calc_offer_value_ratio(LEAGUE_ID, &work, LEAGUE_ID, &market);
        EXPECT_EQ(demand_value_ratio(work, market), plain) << c.what;
        EXPECT_EQ(plain == 1.0, c.even) << c.what;
    }
}

// A demand works his tier out once and leaves his tier mark as it found it:
// closed stays closed (a later question works the tier out afresh), a step's
// open mark takes the tier as its first question would, and a step's tier
// stays. A player of no position is mended on the way and keeps no mark.
// Every demand equals the one asked while a step holds his true tier.
TEST_F(ContractDemands, ADemandLeavesHisTierMarkAsItFoundIt)
{
    set_salaries(&player->contract, 1, MINIMUM);
    player->mlb_service_years = 7;
    const int32_t tier = player->get_ability_tier();
    ASSERT_NE(tier, 0);
    ASSERT_EQ(player->ability_tier_memo, 0);
    struct CASE {
        const char* what;
        uint8_t position;
        uint8_t mark;
        uint8_t mark_after;  // ABILITY_TIER_MEMO_OPEN: his tier
    } cases[] = {
        {"closed", 6, 0, 0},
        {"open in a step", 6, ABILITY_TIER_MEMO_OPEN, ABILITY_TIER_MEMO_OPEN},
        {"held by a step", 6, 7, 7},
        {"of no position", 0, 0, 0},
    };
    for (const CASE& c : cases) {
        for (const bool re_signing : {false, true}) {
            player->position = c.position;
            player->best_position_cache = 0;
            player->ability_tier_memo = uint8_t(tier);
            CONTRACT_OFFER held;
            if (re_signing)
                player->get_extension_demand_negotiated(1, &held);
            else
                player->get_contract_demand_negotiated(2, &held);
            player->position = c.position;
            player->best_position_cache = 0;
            player->ability_tier_memo = c.mark;
            CONTRACT_OFFER offer;
            if (re_signing)
                player->get_extension_demand_negotiated(1, &offer);
            else
                player->get_contract_demand_negotiated(2, &offer);
            const uint8_t after = c.mark_after == ABILITY_TIER_MEMO_OPEN ? uint8_t(tier) : c.mark_after;
            EXPECT_EQ(player->ability_tier_memo, after) << c.what << " " << re_signing;
            if (c.mark != 7) {
                EXPECT_EQ(offer.years, held.years) << c.what << " " << re_signing;
                EXPECT_EQ(offer.get_total_value(), held.get_total_value()) << c.what << " " << re_signing;
            }
        }
    }
    player->ability_tier_memo = 0;
}

// Any league of the world that keeps the reserve clause makes demands draw,
// wherever it stands in the list; a world of none draws nothing.
TEST_F(ContractDemands, DemandsDrawWhereAnyLeagueKeepsTheReserveClause)
{
    auto* other = new LEAGUE;
    other->league_id = LEAGUE_ID + 1;
    database.world->leagues.add(other);
    struct CASE {
        uint8_t first, last;
        bool draws;
    } cases[] = {{0, 0, false}, {1, 0, true}, {0, 1, true}, {1, 1, true}};
    for (const CASE& c : cases) {
        league->reserve_clause_era = c.first;
        other->reserve_clause_era = c.last;
        EXPECT_EQ(world_demands_may_draw(), c.draws) << int(c.first) << " " << int(c.last);
    }
}

}  // namespace
