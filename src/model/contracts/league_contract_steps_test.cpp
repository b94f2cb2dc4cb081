/*
 * Runs the league's contract steps on a small league in the 2020 season and checks the contracts,
 * free agents, transactions and letters they leave behind. The fixture builds one division with
 * one team and hands out players in the last season of a one-year contract; their service years
 * decide which rule applies to them. Tests then adjust single fields, run a whole step and compare
 * the results. The hearing tests extend the same fixture and set both sides' figures relative to
 * the computed renewal. The market formula is checked on a bare league without a database.
 */
#include <gtest/gtest.h>

#include <string>

#include "model/contracts/player_contract.h"
#include "model/league/sub_league_list.h"
#include "model/player/person_name.h"
#include "model/player/stat_records.h"
#include "model/staff/human_manager.h"
#include "model/team/team_test_world.h"

namespace {

// The team is run by the computer until a test calls make_human, which matters because the steps
// treat the two kinds of club differently.
class ContractRollover : public TeamTestWorld {
protected:
    void SetUp() override
    {
        // Has to run first, since the lines below already use the league it sets up.
        TeamTestWorld::SetUp();
        use_contract_rules();
        auto* sub_league = new SUB_LEAGUE();
        auto* division = new DIVISION();
        sub_league->divisions.add(division);
        league->sub_leagues.add(sub_league);
        team = add_team(1);
        // The division stores the team by id, so the team must exist before this.
        division->add_team_id(team->team_id);
    }

    // A major leaguer of the team in the last season of a one-year contract.
    PLAYER* add_signed_player(int32_t service_years, int32_t salary)
    {
        PLAYER* player = add_player();
        player->league_id = 1;
        player->team_id = team->team_id;
        // At 28 he is too young to accept arbitration in settle_free_agency_eligible, so whether
        // he leaves never depends on a random draw.
        player->age = 28;
        // Picks the rule: in these tests 1 year is before arbitration, 4 is an arbitration case,
        // and 7 or 8 make him eligible for free agency.
        player->mlb_service_years = uint8_t(service_years);
        put(team, ROSTER_ALL, player->id);
        PLAYER_CONTRACT& c = player->contract;
        c.is_major = 1;
        c.years = 1;
        c.current_year = 0;
        // Must not be later than the league's season, or the rollover would skip him.
        c.season_year = 2020;
        c.salary[0] = salary;
        c.player_id = player->id;
        c.contract_team_id = team->team_id;
        c.contract_league_id = 1;
        return player;
    }

    // Gives him the line for this season that both the rollover and the hearings look for.
    void bat(PLAYER* player) { add_batting_line(player, team, 2020); }

    void make_human()
    {
        auto* manager = new HUMAN_MANAGER;
        // The manager is added before his id is copied to the team below.
        database->add_human_manager(manager);
        first_name.text.set("Ada");
        // The manager holds only a pointer to the name, so the name is a member of the fixture and
        // outlives this method.
        manager->first_name = &first_name;
        team->human_team = 1;
        team->human_id = manager->id;
    }

    TEAM* team = nullptr;
    PERSON_NAME first_name;
};

// One rollover covers five players, since each is settled from his own contract and service years.
TEST_F(ContractRollover, ExpiringContractsMoveOnByTheirCase)
{
    // Pre-arbitration and played: one year at his last salary (above the
    // minimum), with the renewal texts.
    PLAYER* renewed = add_signed_player(1, 450'000);
    bat(renewed);
    put(team, ROSTER_ACTIVE, renewed->id);
    // Pre-arbitration, no line here and on neither list: no contract.
    PLAYER* dropped = add_signed_player(1, 450'000);
    // A two-year contract in its first season only runs on.
    PLAYER* running = add_signed_player(8, 2'000'000);
    running->contract.years = 2;
    running->contract.salary[1] = 2'000'000;
    // The hearings already gave him next season's contract.
    PLAYER* winner = add_signed_player(4, 3'000'000);
    winner->contract.season_year = 2021;
    winner->has_received_arbitration = 1;
    // A signed extension takes over.
    PLAYER* extended = add_signed_player(8, 1'000'000);
    extended->contract_extension.years = 3;
    extended->contract_extension.salary[0] = 5'000'000;
    // An outdated start year shows that the rollover replaces it with next season.
    extended->contract_extension.season_year = 2019;

    league->renew_contracts_automatically();

    EXPECT_TRUE(league->contracts_renewed);
    const PLAYER_CONTRACT& r = renewed->contract;
    EXPECT_TRUE(r.is_major);
    EXPECT_EQ(r.years, 1);
    EXPECT_EQ(r.current_year, 0);
    EXPECT_EQ(r.salary[0], 450'000);
    EXPECT_EQ(r.season_year, 2021);
    // The search stops before the amount, so the test does not depend on how money is formatted.
    EXPECT_NE(std::string(team->transactions_text.c_str())
                  .find("received a 1-year contract through automatic renewal worth a total of "),
              std::string::npos);

    EXPECT_FALSE(dropped->contract.is_major);
    EXPECT_EQ(dropped->contract.years, 0);
    // Losing the contract does not make him a free agent.
    EXPECT_FALSE(dropped->free_agent);

    EXPECT_EQ(running->contract.current_year, 1);
    EXPECT_EQ(running->contract.years, 2);

    // Still 0, because the rollover returned before advancing a contract that starts in 2021.
    EXPECT_EQ(winner->contract.current_year, 0);
    EXPECT_EQ(winner->contract.season_year, 2021);
    EXPECT_EQ(winner->has_received_arbitration, 0);

    EXPECT_EQ(extended->contract.years, 3);
    EXPECT_EQ(extended->contract.salary[0], 5'000'000);
    EXPECT_EQ(extended->contract.season_year, 2021);
    EXPECT_EQ(extended->contract_extension.years, 0);
}

TEST_F(ContractRollover, WithoutFreeAgencyAnExpiredContractBecomesTheDemand)
{
    // With no minimum for free agency, a player of 2 service years falls through to
    // replace_without_free_agency.
    league->rules_fa_minimum_years = 0;
    PLAYER* player = add_signed_player(2, 700'000);
    int32_t salary = 0;
    int32_t years = 0;
    // Computed before the run, from the same state that the rollover will see.
    player->compute_contract_demand(1, true, &salary, &years);
    league->renew_contracts_automatically();
    EXPECT_TRUE(player->contract.is_major);
    EXPECT_EQ(player->contract.years, 1);
    EXPECT_EQ(player->contract.salary[0], salary);
    EXPECT_EQ(player->contract.season_year, 2021);
    EXPECT_EQ(player->contract.contract_team_id, team->team_id);
}

TEST_F(ContractRollover, FreeAgencyEligiblePlayersLeave)
{
    league->rules_fa_compensation = 0;
    PLAYER* player = add_signed_player(7, 5'000'000);
    // Taken before the run, so the later check proves that exactly one transaction was added.
    const int32_t logged = league->transactions.count;
    league->renew_contracts_automatically();
    EXPECT_TRUE(player->free_agent);
    EXPECT_EQ(league->transactions.count, logged + 1);
    // A human team that did not offer arbitration loses him without
    // compensation.
    league->rules_fa_compensation = 1;
    make_human();
    PLAYER* other = add_signed_player(7, 5'000'000);
    // Set to a real class first, so that the 0 found afterwards proves it was cleared.
    other->free_agent_type = 3;
    // The first player is already a free agent and is not visited again.
    league->renew_contracts_automatically();
    EXPECT_TRUE(other->free_agent);
    EXPECT_EQ(other->free_agent_type, 0);
}

TEST_F(ContractRollover, NothingInAChildLeagueOrWithoutFinancials)
{
    // Before arbitration and without a batting line, he would lose his contract if the rollover
    // ran. Unchanged values therefore prove that each of the two conditions stops it alone.
    PLAYER* player = add_signed_player(1, 450'000);
    league->rules_financials = 0;
    league->renew_contracts_automatically();
    league->run_salary_arbitration();
    league->rules_financials = 1;
    league->parent_league_id = 9;
    league->renew_contracts_automatically();
    league->run_salary_arbitration();
    EXPECT_EQ(player->contract.current_year, 0);
    EXPECT_EQ(player->contract.salary[0], 450'000);
    EXPECT_TRUE(player->contract.is_major);
}

// The league has no parent, so the limit is 6 years: 6 leaves and 5 stays. The third player has 9
// but stays, because his extension is applied first.
TEST_F(ContractRollover, MinorLeagueContractsExpireIntoFreeAgency)
{
    PLAYER* veteran = add_signed_player(0, 0);
    veteran->contract.is_major = 0;
    veteran->pro_service_years = 6;
    PLAYER* young = add_signed_player(0, 0);
    young->contract.is_major = 0;
    young->pro_service_years = 5;
    PLAYER* extended = add_signed_player(0, 0);
    extended->contract.is_major = 0;
    extended->pro_service_years = 9;
    extended->contract_extension.years = 2;
    // Signed as a major league contract, to show that this step turns it into a minor league one.
    extended->contract_extension.is_major = 1;
    league->renew_minor_league_contracts();
    EXPECT_TRUE(league->contracts_renewed);
    EXPECT_TRUE(veteran->free_agent);
    EXPECT_FALSE(young->free_agent);
    EXPECT_FALSE(extended->free_agent);
    EXPECT_FALSE(extended->contract.is_major);
    EXPECT_EQ(extended->contract.years, 2);
    EXPECT_EQ(extended->contract.season_year, 2021);
    EXPECT_EQ(extended->contract_extension.years, 0);
}

// Calls the formula directly with plain numbers, so no teams or free agents are needed.
TEST(MarketFactor, MovesHalfwayToTheCappedRatio)
{
    struct Case {
        const char* name;
        double old_factor, room, demanded, revenue, expenses;
        bool historical;
        double expected;
    };
    // When expenses exceed revenue, 3 is cut to 1, the ratio of 0.5 caps it at 0.475, and the
    // floor lifts it to 0.7. In the historical case, 1.1 and the old 1.4 average 1.25, which is
    // then cut to 1.1.
    const Case cases[] = {
        {"no demands", 0.9, 5e8, 0.0, 1e9, 1e8, false, 0.9},
        // f = 3 -> (3 + 1) / 2 = 2, cut to 1.1.
        {"rich league", 1.0, 3e8, 1e8, 1e10, 1e8, false, (1.1 + 1.0) / 2},
        {"expenses above revenue", 1.0, 3e8, 1e8, 1e8, 2e8, false, (0.7 + 1.0) / 2},
        {"low old factor counts as 0.7", 0.5, 1e8, 1e8, 1e10, 1e8, false, (1.0 + 0.7) / 2},
        {"short room", 1.0, 5e7, 1e8, 1e10, 1e8, false, (0.7 + 1.0) / 2},
        {"historical top", 1.4, 3e8, 1e8, 1e10, 1e8, true, 1.1},
    };
    for (const Case& c : cases) {
        // A new league for each case keeps one factor from carrying over into the next.
        LEAGUE league;
        league.fa_market_factor = c.old_factor;
        league.historical_league = c.historical;
        const double r0 = c.expenses > 0 ? c.revenue / c.expenses : 1.0;
        league.set_fa_market_factor(c.room, c.demanded, c.revenue, c.expenses, r0);
        EXPECT_DOUBLE_EQ(league.fa_market_factor, c.expected) << c.name;
    }
}

// Without a demand that counts, the sum stays 0 and set_fa_market_factor returns early. The odd
// starting value would show any change.
TEST_F(ContractRollover, MarketFactorStaysWithoutFreeAgents)
{
    league->fa_market_factor = 0.93;
    league->renew_contracts_automatically();
    EXPECT_DOUBLE_EQ(league->fa_market_factor, 0.93);
}

// Players here are built with 4 service years, which makes them arbitration cases.
class Hearings : public ContractRollover {
protected:
    // An arbitration case of the human team: the renewal's first salary is
    // the base of the comparison.
    PLAYER* add_case(int32_t* base)
    {
        PLAYER* player = add_signed_player(4, 5'000'000);
        // Without this line the hearing would drop a player whose team has named no figure before
        // comparing anything.
        bat(player);
        PLAYER_CONTRACT renewal;
        // The hearing makes the same call for its own base, so shares of this salary are the
        // shares it will compute.
        league->create_renewal_contract(player, &renewal, false);
        *base = renewal.salary[0];
        return player;
    }
};

TEST_F(Hearings, HumanFiguresDecideTheCase)
{
    make_human();
    struct Case {
        const char* name;
        double offer, demand;  // shares of the base salary
        bool released, player_wins;
    };
    // The traces assume a season performance of 0, so v is simply the demand's share of the base.
    const Case cases[] = {
        {"no offer releases", 0.0, 1.2, true, false},
        {"offer meets the demand", 1.3, 1.2, false, false},
        // t = 0.4, v = 1.05: 1 - t = 0.6 > v - 1 = 0.05.
        {"low offer loses", 0.5, 1.05, false, true},
        // t = 0.85, v = 1.5: 0.15 < 0.5.
        {"high demand loses", 0.95, 1.5, false, false},
        // v below 1: the player wins whatever the offer.
        {"demand below the base", 0.9, 0.95, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int32_t base = 0;
        PLAYER* player = add_case(&base);
        const int32_t offer = int32_t(c.offer * base);
        const int32_t demand = int32_t(c.demand * base);
        player->arbitration_salary = offer;
        player->arbitration_amount_b = demand;
        // Counted per case, because all cases run in the same world and the letters add up.
        const int32_t messages = database->messages.count;
        league->run_salary_arbitration();
        if (c.released) {
            EXPECT_TRUE(player->free_agent);
            EXPECT_EQ(player->free_agent_type, 0);
            // A released player gets no award, and as a free agent he is left out of later runs.
            continue;
        }
        EXPECT_FALSE(player->free_agent);
        EXPECT_EQ(player->contract.years, 1);
        EXPECT_EQ(player->contract.current_year, 0);
        EXPECT_EQ(player->contract.season_year, 2021);
        // The award matches the chosen figure exactly, so even half the base has to lie above the
        // floor of one and a half times the minimum salary.
        EXPECT_EQ(player->contract.salary[0], c.player_wins ? demand : offer);
        EXPECT_EQ(player->has_received_arbitration, 1);
        EXPECT_EQ(player->arbitration_salary, 0);
        EXPECT_EQ(player->arbitration_amount_b, 0);
        EXPECT_EQ(database->messages.count, messages + 1);
        // Decided: the next run leaves him alone.
        player->contract.years = 2;
    }
}

// The hearings judge under their own rating options. The user's two switches start at different
// values here, and both must be unchanged afterwards.
TEST_F(Hearings, RatingSwitchesComeBack)
{
    WORLD_SETTINGS& settings = database->world->settings;
    settings.overall_rating_all_players = 1;
    settings.overall_rating_ai_based = 0;
    int32_t base = 0;
    // A real case makes sure that a hearing takes place while the options are changed.
    PLAYER* player = add_case(&base);
    ASSERT_TRUE(player != nullptr);
    league->run_salary_arbitration();
    EXPECT_EQ(settings.overall_rating_all_players, 1);
    EXPECT_EQ(settings.overall_rating_ai_based, 0);
}

TEST_F(Hearings, UnseenComputerCaseLosesHisContract)
{
    // He has no batting line, no place on the 60-day list and no figure from the team, so the
    // hearing empties his contract before comparing salaries.
    PLAYER* player = add_signed_player(4, 5'000'000);
    league->run_salary_arbitration();
    EXPECT_FALSE(player->contract.is_major);
    EXPECT_EQ(player->contract.years, 0);
    EXPECT_FALSE(player->free_agent);
}

}  // namespace
