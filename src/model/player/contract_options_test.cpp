/*
 * Checks the clauses add_contract_options writes into a contract, by running it on contracts of
 * equal salaries and reading the fields back. The fixture takes the league and player of
 * ContractTestLeague and fixes two seeds, so that each test knows which branch it will reach.
 * Tests then change a seed, the age, the role or the league's season to open one clause at a time.
 * Expected money goes through the same rounding function as the code under test.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "model/player/contract_test_league.h"
#include "platform/number_texts.h"

namespace {

// seed2 31 never gives the player option (31 % 17 and 31 % 41 are too
// high) but does give a vesting or team option (31 % 5 is 1); seed3 even
// keeps salaries where they are.
class ContractOptions : public ContractTestLeague {
protected:
    void SetUp() override
    {
        // The base creates the player, so it must run before his seeds are set.
        ContractTestLeague::SetUp();
        player->seed2 = 31;
        player->seed3 = 2;
    }
    PLAYER_CONTRACT contract_of(int32_t years, int32_t amount)
    {
        PLAYER_CONTRACT c;
        c.contract_league_id = LEAGUE_ID;
        set_salaries(&c, years, amount);
        return c;
    }
    // A pitcher with two pitches and no stamina: priced as a reliever, or a
    // closer by his role.
    void make_reliever(uint8_t role)
    {
        player->position = 1;
        player->role = role;
        player->internal_pitching_ratings_pitches.fastball = 60;
        player->internal_pitching_ratings_pitches.slider = 60;
    }
};

TEST_F(ContractOptions, OneYearGetsNoOptionAndOnlyTwoToSevenYearsAreBackLoaded)
{
    player->seed3 = 1;
    // The odd seed3 allows back-loading, so only the length can prevent it. Eight and ten years do
    // get a vesting option here, but outside talks it adds no year.
    for (int32_t years : {1, 8, 10}) {
        PLAYER_CONTRACT c = contract_of(years, 1000000);
        player->add_contract_options(&c, false, false, 0.5);
        if (years == 1) {
            EXPECT_EQ(c.option_type[0], CONTRACT_OPTION_NONE);
            EXPECT_EQ(c.option_type[1], CONTRACT_OPTION_NONE);
        }
        EXPECT_EQ(c.years, years);
        for (int32_t i = 0; i < years; ++i)
            EXPECT_EQ(c.salary[i], 1000000) << years << " " << i;
    }
}

TEST_F(ContractOptions, BackLoadingMovesMoneyLateAndKeepsTheTotal)
{
    player->seed3 = 1;
    // Also keeps options away: 3 % 17 and 3 % 5 are both above 2. An added year would shift every
    // expected salary.
    player->seed2 = 3;  // 5 percent of the first salary
    const int32_t d = round_up_money_amount(50000, false);
    // Each year's change in d, by length; six years move halves (integer).
    const std::vector<std::vector<int32_t>> moves = {
        {-d, d},
        {-d, 0, d},
        {-3 * d, -d, d, 3 * d},
        {-2 * d, -d, 0, d, 2 * d},
        {-(5 * d / 2), -(3 * d / 2), -(d / 2), d / 2, 3 * d / 2, 5 * d / 2},
        {-3 * d, -2 * d, -d, 0, d, 2 * d, 3 * d},
    };
    for (const auto& change : moves) {
        const int32_t years = int32_t(change.size());
        PLAYER_CONTRACT c = contract_of(years, 1000000);
        // With e at 1.0 no incentives are written either.
        player->add_contract_options(&c, false, false, 1.0);
        EXPECT_EQ(total_salaries(c), int64_t(years) * 1000000) << years;
        for (int32_t i = 0; i < years; ++i)
            EXPECT_EQ(c.salary[i], 1000000 + change[i]) << years << " " << i;
    }
}

TEST_F(ContractOptions, InTalksAnOptionAddsARepeatedYearUpToTenAndNeverATeamOption)
{
    // A vesting option: e below 0.8.
    PLAYER_CONTRACT c = contract_of(3, 1000000);
    // Differs from the other years, so the added year shows that the last salary is repeated and
    // not the first.
    c.salary[2] = 1200000;
    player->add_contract_options(&c, true, false, 0.5);
    EXPECT_EQ(c.option_type[1], CONTRACT_OPTION_VESTING);
    EXPECT_EQ(c.years, 4);
    EXPECT_EQ(c.salary[3], 1200000);

    // Already at the maximum: the option is set but no year can be added.
    PLAYER_CONTRACT ten = contract_of(10, 1000000);
    player->add_contract_options(&ten, true, false, 0.5);
    EXPECT_EQ(ten.years, 10);

    // Age 34 over two years with an even offer: a team option, with a
    // buyout of a tenth of the last salary (seed3 2 % 3 = 2: 0.2).
    player->age = 34;
    PLAYER_CONTRACT plain = contract_of(2, 1000000);
    // An e of exactly 0.8 is not below the vesting limit, and 34 + 2 = 36 is one short of its age
    // limit, so the team option's turn comes.
    player->add_contract_options(&plain, false, false, 0.8);
    EXPECT_EQ(plain.option_type[1], CONTRACT_OPTION_TEAM);
    EXPECT_EQ(plain.option_buyout[1], round_up_money_amount(200000, false));
    PLAYER_CONTRACT talks = contract_of(2, 1000000);
    // The same terms in talks: the team branch is closed to them, and without an option no year is
    // added.
    player->add_contract_options(&talks, true, false, 0.8);
    EXPECT_NE(talks.option_type[1], CONTRACT_OPTION_TEAM);
    EXPECT_EQ(talks.years, 2);
}

TEST_F(ContractOptions, AOneYearDealSignedLateInTheSeasonGetsNoIncentivesOrBonuses)
{
    league->league_state = LEAGUE_STATE_REGULAR_SEASON;
    struct CASE {
        int32_t games_played;
        // 32 of 162 games is 19.75 percent, which rounds to 20 and so already counts as late; 31
        // would round to 19.
        bool incentives;
    } cases[] = {{20, true}, {32, false}, {40, false}};  // 12 %, 20 %, 25 % of 162
    for (const CASE& k : cases) {
        // Team 2 is not the player's club: the team with the most games in the league decides.
        database.get_team(2)->standing.g = int16_t(k.games_played);
        PLAYER_CONTRACT c = contract_of(1, 1000000);
        player->add_contract_options(&c, false, false, 0.5);
        // He is a shortstop, so his incentive is written to the plate appearance fields.
        EXPECT_EQ(c.minimum_pa > 0, k.incentives) << k.games_played;
        EXPECT_EQ(c.minimum_pa_bonus > 0, k.incentives) << k.games_played;
        if (!k.incentives) {
            EXPECT_EQ(c.mvp_bonus + c.cyyoung_bonus + c.allstar_bonus, 0);
        }
    }
    // Two years are never late.
    PLAYER_CONTRACT two = contract_of(2, 1000000);
    // The league is still in season with team 2 at 40 games, so only the second year makes the
    // difference.
    player->add_contract_options(&two, false, false, 0.5);
    EXPECT_GT(two.minimum_pa, 0);
    EXPECT_GE(two.minimum_pa_bonus, MINIMUM / 5);
}

TEST_F(ContractOptions, ALeagueOfNoGamesCountsAsASeasonNotYetPlayed)
{
    league->league_state = LEAGUE_STATE_REGULAR_SEASON;
    league->rules_schedule_games_per_team = 0;
    league->rotation_size = 0;
    // Games on a team's record must not matter when the schedule has none.
    database.get_team(1)->standing.g = 50;
    PLAYER_CONTRACT c = contract_of(1, 1000000);
    player->add_contract_options(&c, false, false, 0.5);
    // The bonus is checked and not the threshold, because the threshold is a share of the schedule
    // and is 0 here, while the bonus has its floor.
    EXPECT_GT(c.minimum_pa_bonus, 0);  // not late
}

TEST_F(ContractOptions, VestingThresholdsOfClosersAndRelieversHaveFloors)
{
    // So short a season takes both thresholds to 0 before their floors: 2.5 games and 3.3 innings
    // each fall below one step of 5. In talks the subtraction would even make them negative.
    league->rules_schedule_games_per_team = 10;
    struct CASE {
        uint8_t role;
        bool personality;
        uint8_t stat;
        int16_t needed;
    } cases[] = {
        {13, false, 4, 5}, {13, true, 4, 5},    // games finished: at least 5
        {12, false, 3, 30}, {12, true, 3, 30},  // innings: at least 30
    };
    for (const CASE& k : cases) {
        make_reliever(k.role);
        PLAYER_CONTRACT c = contract_of(2, 1000000);
        player->add_contract_options(&c, k.personality, false, 0.5);
        // The cast prints the role as a number; a uint8_t would be streamed as a character.
        EXPECT_EQ(c.option_type[1], CONTRACT_OPTION_VESTING) << int(k.role);
        EXPECT_EQ(c.vesting_stat[1], k.stat) << int(k.role);
        EXPECT_EQ(c.vesting_needed[1], k.needed) << int(k.role);
    }
    // A full season: a closer finishes 40 games (41 down to 40, over 3 - 2).
    league->rules_schedule_games_per_team = 162;
    make_reliever(13);
    PLAYER_CONTRACT c = contract_of(2, 1000000);
    player->add_contract_options(&c, false, false, 0.5);
    EXPECT_EQ(c.vesting_needed[1], 40);
}

TEST_F(ContractOptions, WithoutALeagueNothingChanges)
{
    PLAYER_CONTRACT c = contract_of(3, 1000000);
    // No league has this id, so the call must return before its first write. With seed2 31, an odd
    // seed3 and e 0.1, a found league would have added a vesting year and moved salary.
    c.contract_league_id = 77;
    player->seed3 = 1;
    player->add_contract_options(&c, true, true, 0.1);
    EXPECT_EQ(c.years, 3);
    EXPECT_EQ(c.option_type[1], CONTRACT_OPTION_NONE);
    EXPECT_EQ(c.salary[0], 1000000);
}

}  // namespace
