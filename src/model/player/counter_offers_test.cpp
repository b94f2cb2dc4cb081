#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "model/league/league.h"
#include "model/player/contract_test_league.h"
#include "model/player/league_lookup.h"
#include "model/player/stat_records.h"
#include "platform/number_texts.h"

namespace {

using CounterOffers = ContractTestLeague;

TEST_F(CounterOffers, AnOfferAboveHisBaseIsAnsweredWithALittleMoreRoundedUpAboveTheStep)
{
    CONTRACT_OFFER team_offer;
    team_offer.contract_team_id = 2;
    set_salaries(&team_offer, 1, 5000000);
    for (int32_t greed : {0, 100, 250}) {
        player->personality_greed = uint8_t(greed);
        CONTRACT_OFFER answer;
        player->calc_counter_offer(&answer, &team_offer, false);
        const int32_t asked = 5000000 + round_to_int(5000000 * (greed / 5000.0 + 0.02));
        // Always above: an exact multiple of the unit still rises a whole unit.
        const int32_t expected = (asked / 100 + 1) * 100;
        ASSERT_EQ(answer.years, 1) << greed;
        if (answer.is_major)
            EXPECT_EQ(answer.salary[0], expected) << greed;
        else
            EXPECT_EQ(answer.signing_bonus, round_up_money_amount(expected, true)) << greed;
        EXPECT_EQ(answer.option_type[0], CONTRACT_OPTION_NONE);
        EXPECT_EQ(answer.option_type[1], CONTRACT_OPTION_NONE);
    }
}

TEST_F(CounterOffers, AnOfferFromNoTeamGetsAnEmptyAnswer)
{
    for (int32_t team : {0, 99}) {
        CONTRACT_OFFER team_offer;
        team_offer.contract_team_id = team;
        set_salaries(&team_offer, 3, 5000000);
        CONTRACT_OFFER answer;
        answer.years = 4;
        answer.salary[0] = 1;
        player->calc_counter_offer(&answer, &team_offer, false);
        EXPECT_EQ(answer.years, 0) << team;
        EXPECT_EQ(answer.get_total_value(), 0) << team;
    }
}

TEST_F(CounterOffers, ThreeYearCostCountsOnlyMoneyAboveTheMinimum)
{
    struct CASE {
        int32_t salaries[3];
        uint16_t games_per_team;
        int16_t played;
        int32_t cost;
    } cases[] = {
        {{MINIMUM, MINIMUM, MINIMUM}, 162, 81, 0},
        // Half a season gone: half of this year's excess is spent, half of
        // the third year's comes into view.
        {{MINIMUM + 1000000, MINIMUM + 1000000, MINIMUM + 2000000}, 162, 81, 1500000},
        // A league of no games: nothing of the season is played yet.
        {{MINIMUM + 1000000, MINIMUM + 1000000, MINIMUM + 2000000}, 0, 81, 1333333},
    };
    for (const CASE& c : cases) {
        set_salaries(&player->contract, 3, 0);
        for (int32_t i = 0; i < 3; ++i)
            player->contract.salary[i] = c.salaries[i];
        league->rules_schedule_games_per_team = c.games_per_team;
        database.get_team(1)->standing.g = c.played;
        EXPECT_EQ(player->calc_three_year_cost(), c.cost) << c.games_per_team;
    }
    player->contract.is_major = 0;
    EXPECT_EQ(player->calc_three_year_cost(), 0);
}

// A season the contract holds no salary for costs what its pending option
// would: the buyout of the first slot that carries an option.
TEST_F(CounterOffers, ThreeYearCostTakesTheOptionAmountForASeasonWithoutSalary)
{
    struct CASE {
        const char* why;
        uint8_t option_type[2];
        int32_t buyout[2];
        int32_t cost;
    } cases[] = {
        {"no option: the third season costs the minimum", {0, 0}, {0, 0}, 666667},
        {"a team option on the last season", {0, CONTRACT_OPTION_TEAM}, {0, MINIMUM + 600000}, 866667},
        {"the second-to-last slot comes first", {CONTRACT_OPTION_PLAYER, CONTRACT_OPTION_TEAM},
         {MINIMUM + 300000, MINIMUM + 600000}, 766667},
        {"an option of no money is passed over", {0, CONTRACT_OPTION_VESTING}, {0, 0}, 666667},
        {"a buyout without an option is no option", {0, 0}, {0, MINIMUM + 600000}, 666667},
    };
    league->rules_schedule_games_per_team = 162;
    database.get_team(1)->standing.g = 0;
    player->mlb_service_years = 0;
    for (const CASE& c : cases) {
        // Two paid seasons; the third has no salary (0), then none at all.
        for (int32_t years : {3, 2}) {
            set_salaries(&player->contract, years, MINIMUM + 1000000);
            player->contract.salary[2] = 0;
            for (int32_t slot = 0; slot < 2; ++slot) {
                player->contract.option_type[slot] = c.option_type[slot];
                player->contract.option_buyout[slot] = c.buyout[slot];
            }
            EXPECT_EQ(player->calc_three_year_cost(), c.cost) << c.why << ", " << years << " years";
        }
    }
}

TEST_F(CounterOffers, APlayerWorthLessThanHalfHisTalentGetsNoRenewal)
{
    player->values.overall_value = 49;
    player->values.talent_value = 100;
    CONTRACT_OFFER offer;
    player->calc_renewal_demand(1, &offer);
    EXPECT_EQ(offer.years, 0);
    EXPECT_EQ(offer.get_total_value(), 0);

    player->values.overall_value = 50;
    player->mlb_service_years = 1;  // pre-arbitration: the minimum
    player->calc_renewal_demand(1, &offer);
    ASSERT_GE(offer.years, 1);
    EXPECT_EQ(offer.salary[0], MINIMUM);
    EXPECT_EQ(offer.contract_team_id, 1);
}

TEST_F(CounterOffers, ADraftLeagueNamingNoLeagueIsForgotten)
{
    player->draft_league_id = 77;
    player->last_league_id = 0;
    league->rules_free_agents_from_other_leagues = 0;
    // With neither a last league nor a draft league he is free to sign.
    EXPECT_TRUE(player->can_sign_in_league(LEAGUE_ID));
    EXPECT_EQ(player->draft_league_id, 0);
    player->draft_league_id = LEAGUE_ID;
    EXPECT_TRUE(player->can_sign_in_league(LEAGUE_ID));
    EXPECT_FALSE(player->can_sign_in_league(77));
    player->last_league_id = LEAGUE_ID;
    EXPECT_TRUE(player->can_sign_in_league(LEAGUE_ID));
}

// A walk over the free agents passes the asked league's top league looked up
// once (and a walk over all players the top of each one's last league):
// every player gets the plain form's answer and the same mending of a
// draft league that names no league. The leagues: the fixture's (5, top), an
// affiliate level of it (6), another top league (7), and a chain 8 -> 9 -> 10
// where the top of 8 is 9, itself below 10.
TEST_F(CounterOffers, TheLookedUpLeagueAnswersAsThePlainForm)
{
    auto add_league = [&](int32_t id, int32_t parent) {
        auto* other = new LEAGUE;
        other->league_id = id;
        other->parent_league_id = parent;
        database.world->leagues.add(other);
        return other;
    };
    add_league(6, LEAGUE_ID);
    LEAGUE* rival = add_league(7, 0);
    add_league(8, 9);
    LEAGUE* middle = add_league(9, 10);
    add_league(10, 0);
    struct CASE {
        int32_t asked;
        int32_t last_league;
        int32_t draft_league;
        bool leave_rival;  // the rival league lets its free agents go
        bool from_others;  // the asked top league takes other leagues' free agents
        bool can;
    };
    const CASE cases[] = {
        {LEAGUE_ID, LEAGUE_ID, 0, true, false, true},
        {6, LEAGUE_ID, 0, true, false, true},  // an affiliate level asks for its top
        {LEAGUE_ID, 6, 77, true, false, true},
        {LEAGUE_ID, 7, 0, false, true, false},  // the rival keeps him
        {LEAGUE_ID, 7, 0, true, true, true},
        {LEAGUE_ID, 7, 0, true, false, false},
        {LEAGUE_ID, 0, 77, true, false, true},  // the stale draft league is forgotten
        {LEAGUE_ID, 0, LEAGUE_ID, true, false, true},
        {LEAGUE_ID, 0, 7, true, false, false},
        {7, 0, LEAGUE_ID, true, false, false},
        {99, 0, 0, true, true, false},  // no such league
        // The top of 8 is 9, yet 9's own top is 10: his last league 9 is not
        // the asked top, so the rules decide.
        {8, 9, 0, true, false, false},
        {8, 9, 0, true, true, true},
        {8, 10, 0, true, false, false},
    };
    for (const CASE& c : cases) {
        rival->rules_free_agents_leave_other_leagues = c.leave_rival;
        for (LEAGUE* top : {league, rival, middle})
            top->rules_free_agents_from_other_leagues = c.from_others;
        const std::string what = "asked " + std::to_string(c.asked) + ", last " + std::to_string(c.last_league)
                                 + ", drafted " + std::to_string(c.draft_league);
        player->last_league_id = c.last_league;
        player->draft_league_id = c.draft_league;
        EXPECT_EQ(player->can_sign_in_league(c.asked), c.can) << what;
        const int32_t mended = player->draft_league_id;
        player->draft_league_id = c.draft_league;
        EXPECT_EQ(player->can_sign_in_league(top_league(league_by_id(c.asked))), c.can) << what << ", looked up";
        EXPECT_EQ(player->draft_league_id, mended) << what << ", looked up";
        player->draft_league_id = c.draft_league;
        EXPECT_EQ(player->can_sign_in_league(top_league(league_by_id(c.asked)),
                                             top_league(league_by_id(c.last_league))),
                  c.can)
            << what << ", his last league's top looked up too";
        EXPECT_EQ(player->draft_league_id, mended) << what << ", his last league's top looked up too";
    }
    EXPECT_FALSE(player->can_sign_in_league(static_cast<const LEAGUE*>(nullptr)));
    EXPECT_FALSE(player->can_sign_in_league(nullptr, league));
}

TEST_F(CounterOffers, OfferQueriesReadTheStateOfEachOffer)
{
    CONTRACT_OFFER open;
    open.contract_team_id = 2;
    open.active = 1;
    CONTRACT_OFFER refused;
    refused.contract_team_id = 1;
    refused.answered = 1;
    refused.active = 1;
    refused.response = 8;
    player->contract_offers.add(&open);
    player->contract_offers.add(&refused);
    EXPECT_TRUE(player->has_open_offer_from_team(0, 2));
    EXPECT_FALSE(player->has_open_offer_from_team(1, 2));
    EXPECT_FALSE(player->has_open_offer_from_team(0, 1));
    EXPECT_TRUE(player->has_open_offer_of_kind(0));
    open.withdrawn = 1;
    EXPECT_FALSE(player->has_open_offer_of_kind(0));
    EXPECT_TRUE(player->refuses_team(1));
    EXPECT_FALSE(player->refuses_team(2));
    player->last_organization_id = 2;
    player->transaction_flag_a = 1;
    EXPECT_TRUE(player->refuses_team(2));
    EXPECT_FALSE(player->best_offer_is_from_team(2));
    player->contract_offers.remove_all();  // the offers are the test's
}

// Offers of as many other clubs as there are, each submitted.
template <size_t N>
void submit_for_other_clubs(CONTRACT_OFFER (&others)[N], int32_t club)
{
    for (size_t i = 0; i < N; ++i) {
        others[i].contract_team_id = club + 2 + int32_t(i);
        others[i].active = 1;
    }
}

CONTRACT_OFFER offer_of(int32_t team, int32_t kind, uint8_t answered, uint8_t active)
{
    CONTRACT_OFFER offer;
    offer.contract_team_id = team;
    offer.offer_kind = kind;
    offer.answered = answered;
    offer.active = active;
    return offer;
}

// Among many clubs' offers and an empty slot, only the club's own
// unanswered active offer of the kind asked counts, wherever it stands in
// his list.
TEST_F(CounterOffers, AnOpenOfferIsTheClubsOwnOfTheKindUnansweredAndActive)
{
    constexpr int32_t CLUB = 7;
    struct CASE {
        const char* what;
        int32_t team;
        int32_t kind;
        uint8_t answered;
        uint8_t active;
        bool open;
    };
    const CASE cases[] = {
        {"the club's open offer", CLUB, OFFER_KIND_FREE_AGENT, 0, 1, true},
        {"another club's offer", CLUB + 1, OFFER_KIND_FREE_AGENT, 0, 1, false},
        {"an extension", CLUB, OFFER_KIND_EXTENSION, 0, 1, false},
        {"an answered offer", CLUB, OFFER_KIND_FREE_AGENT, 1, 1, false},
        {"an offer not yet submitted", CLUB, OFFER_KIND_FREE_AGENT, 0, 0, false},
    };
    CONTRACT_OFFER others[4];
    submit_for_other_clubs(others, CLUB);
    for (const CASE& c : cases)
        for (const bool last : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (last ? ", last" : ", first"));
            CONTRACT_OFFER offer = offer_of(c.team, c.kind, c.answered, c.active);
            if (!last)
                player->contract_offers.add(&offer);
            player->contract_offers.add(&others[0]);
            player->contract_offers.add(nullptr);
            for (int32_t i = 1; i < 4; ++i)
                player->contract_offers.add(&others[i]);
            if (last)
                player->contract_offers.add(&offer);
            EXPECT_EQ(player->has_open_offer_from_team(OFFER_KIND_FREE_AGENT, CLUB), c.open);
            EXPECT_EQ(player->has_open_offer_from_team(c.kind, c.team), c.answered == 0 && c.active != 0);
            EXPECT_FALSE(player->has_open_offer_from_team(c.kind, CLUB + 20));
            player->contract_offers.remove_all();  // the offers are the test's
        }
    EXPECT_FALSE(player->has_open_offer_from_team(OFFER_KIND_FREE_AGENT, CLUB));
}

// One walk over his offers answers for the club what the two plain
// queries answer: an open free-agent offer of its own and a "not
// interested" to it, wherever the offer stands among other clubs' and an
// empty slot; without a "no" the rest of the refusal answers as the whole.
TEST_F(CounterOffers, TheClubsOfferMarksAnswerAsThePlainQueries)
{
    constexpr int32_t CLUB = 7;
    struct CASE {
        const char* what;
        int32_t team;
        int32_t kind;
        uint8_t answered;
        uint8_t active;
        int16_t response;
        int32_t marks;
    };
    const CASE cases[] = {
        {"the club's open offer", CLUB, OFFER_KIND_FREE_AGENT, 0, 1, 0, PLAYER::OPEN_FREE_AGENT_OFFER},
        {"an open extension", CLUB, OFFER_KIND_EXTENSION, 0, 1, 0, 0},
        {"not yet submitted", CLUB, OFFER_KIND_FREE_AGENT, 0, 0, 0, 0},
        {"answered not interested", CLUB, OFFER_KIND_FREE_AGENT, 1, 1, 8, PLAYER::SAID_NOT_INTERESTED},
        {"an extension answered not interested", CLUB, OFFER_KIND_EXTENSION, 1, 0, 8, PLAYER::SAID_NOT_INTERESTED},
        {"answered otherwise", CLUB, OFFER_KIND_FREE_AGENT, 1, 1, 3, 0},
        {"another club's no", CLUB + 1, OFFER_KIND_FREE_AGENT, 1, 1, 8, 0},
        {"another club's open offer", CLUB + 1, OFFER_KIND_FREE_AGENT, 0, 1, 0, 0},
    };
    CONTRACT_OFFER others[3];
    submit_for_other_clubs(others, CLUB);
    others[1].answered = 1;
    others[1].response = 8;
    for (const CASE& c : cases)
        for (const bool twice : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (twice ? ", with the club's open offer too" : ""));
            CONTRACT_OFFER offer = offer_of(c.team, c.kind, c.answered, c.active);
            offer.response = c.response;
            CONTRACT_OFFER open;
            open.contract_team_id = CLUB;
            open.active = 1;
            player->contract_offers.add(&others[0]);
            player->contract_offers.add(nullptr);
            player->contract_offers.add(&offer);
            player->contract_offers.add(&others[1]);
            if (twice)
                player->contract_offers.add(&open);
            player->contract_offers.add(&others[2]);
            const int32_t marks = player->offer_marks_of_team(CLUB);
            EXPECT_EQ(marks, c.marks | (twice ? PLAYER::OPEN_FREE_AGENT_OFFER : 0));
            EXPECT_EQ((marks & PLAYER::OPEN_FREE_AGENT_OFFER) != 0,
                      player->has_open_offer_from_team(OFFER_KIND_FREE_AGENT, CLUB));
            for (const bool left_it : {false, true}) {
                player->last_organization_id = CLUB;
                player->transaction_flag_a = left_it;
                EXPECT_EQ(player->refuses_team(CLUB, league),
                          (marks & PLAYER::SAID_NOT_INTERESTED) != 0 ||
                              player->refuses_team_unless_said_no(CLUB, league));
                EXPECT_EQ(player->refuses_team_unless_said_no(CLUB, league), left_it);
            }
            EXPECT_EQ(player->offer_marks_of_team(CLUB + 20), 0);
            player->contract_offers.remove_all();  // the offers are the test's
        }
}

// A free agent who played for the club this regular season and is not loyal
// to it refuses it; a scan passes the club's top league it looked up once
// (null for a club without one), and gets the answer asked by the club.
TEST_F(CounterOffers, ThisSeasonsLinesAndLowLoyaltyRefuseTheClubInTheRegularSeasonOnly)
{
    auto* line = new BASIC_BATTING_STATS;
    line->team_id = 1;
    line->league_id = LEAGUE_ID;
    line->split_id = 1;
    player->batting_lines.add(line);
    player->free_agent = 1;
    player->personality_loyalty = 0;  // 0 for any club
    struct CASE {
        const char* what;
        uint8_t state;
        int32_t line_year_back;
        bool free_agent;
        bool refuses;
    };
    const CASE cases[] = {
        {"played for it this season", LEAGUE_STATE_REGULAR_SEASON, 0, true, true},
        {"played for it last season", LEAGUE_STATE_REGULAR_SEASON, 1, true, false},
        {"in the play-offs", LEAGUE_STATE_PLAYOFFS, 0, true, false},
        {"not a free agent", LEAGUE_STATE_REGULAR_SEASON, 0, false, false},
    };
    for (const CASE& c : cases) {
        league->league_state = c.state;
        line->year = int16_t(league->season_year - c.line_year_back);
        player->free_agent = c.free_agent;
        EXPECT_EQ(player->refuses_team(1), c.refuses) << c.what;
        EXPECT_EQ(player->refuses_team(1, league), c.refuses) << c.what << ", the league looked up";
        EXPECT_FALSE(player->refuses_team(1, nullptr)) << c.what << ", no league";
    }

    // Whatever kind of line or log shows he played for it.
    league->league_state = LEAGUE_STATE_REGULAR_SEASON;
    player->free_agent = 1;
    player->batting_lines.remove_all();
    EXPECT_FALSE(player->refuses_team(1)) << "no line at all";
    auto* pitching = new BASIC_PITCHING_STATS;
    pitching->team_id = 1;
    pitching->league_id = LEAGUE_ID;
    pitching->split_id = 1;
    pitching->year = int16_t(league->season_year);
    player->pitching_lines.add(pitching);
    EXPECT_TRUE(player->refuses_team(1)) << "a pitching line alone";
    player->pitching_lines.remove_all();
    auto* log = new BASIC_BATTING_STATS;
    log->team_id = 1;
    player->batting_game_logs.add(log);
    league->season_year = 0;  // a season year of 0 reads the game logs
    EXPECT_TRUE(player->refuses_team(1)) << "a game log alone";
    EXPECT_TRUE(player->refuses_team(1, league)) << "a game log alone, the league looked up";
}

// A free agent whose last league lets him go, asked by a league that takes
// no other league's free agents, may still sign there when he played in it
// this season: a regular-season line of the league's season year, at one of
// its own levels.
TEST_F(CounterOffers, APlayerWhoPlayedInTheLeagueThisSeasonMaySignThere)
{
    auto* rival = new LEAGUE;
    rival->league_id = 7;
    rival->rules_free_agents_leave_other_leagues = 1;
    database.world->leagues.add(rival);
    auto* farm = new LEAGUE;
    farm->league_id = 6;
    farm->parent_league_id = LEAGUE_ID;
    database.world->leagues.add(farm);
    league->rules_free_agents_from_other_leagues = 0;
    struct CASE {
        const char* why;
        int16_t year;
        int32_t league_id;
        uint8_t split;
        uint8_t level;
        int16_t ab;
        bool can;
    } cases[] = {
        {"no line of the league", 0, 0, 0, 0, 0, false},
        {"this season in the league", CURRENT_YEAR, LEAGUE_ID, 1, 1, 300, true},
        {"this season at one of its farm levels", CURRENT_YEAR, 6, 1, 3, 200, true},
        {"last season in the league", CURRENT_YEAR - 1, LEAGUE_ID, 1, 1, 300, false},
        {"this season in the rival league", CURRENT_YEAR, 7, 1, 1, 300, false},
        {"a split line is no season line", CURRENT_YEAR, LEAGUE_ID, 2, 1, 300, false},
        {"a line without at-bats counts for nothing", CURRENT_YEAR, LEAGUE_ID, 1, 1, 0, false},
    };
    for (const CASE& c : cases) {
        player->batting_lines.remove_all();
        if (c.year != 0) {
            auto* line = new BASIC_BATTING_STATS;
            line->year = c.year;
            line->league_id = c.league_id;
            line->split_id = c.split;
            line->level_id = c.level;
            line->ab = c.ab;
            player->batting_lines.add(line);
        }
        player->last_league_id = 7;
        player->draft_league_id = 0;
        EXPECT_EQ(player->can_sign_in_league(LEAGUE_ID), c.can) << c.why;
    }
    player->batting_lines.remove_all();
}

}  // namespace
