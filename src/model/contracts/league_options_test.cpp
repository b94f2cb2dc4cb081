/*
 * Checks the option rules first as plain functions fed with tables of numbers, then the league
 * methods on a small world with one team. The LeagueOptions fixture builds that world for each of
 * its tests, and its helpers sign a player, give him plate appearances, make the team human and
 * read the newest mail. Where a test loops over cases the world is kept, so players of earlier
 * cases stay on the team and are neutralised when a later run would count them again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/contracts/contract_options.h"
#include "model/contracts/player_contract.h"
#include "model/league/sub_league_list.h"
#include "model/mail/mail_message.h"
#include "model/player/person_name.h"
#include "model/player/player_sub_records.h"
#include "model/player/stat_records.h"
#include "model/staff/human_manager.h"
#include "model/team/team_test_world.h"

namespace {

// At current_year 2 of 5 just slot 0 is looked at (5 = 2 + 3), at 3 just slot 1 (5 = 3 + 2), so an
// option in the other slot gives -1. At 1 it is too early for both, at 4 too late.
TEST(OptionDecisions, SlotDueFollowsTheContractYear)
{
    struct Case {
        uint8_t years, current_year, option0, option1;
        int32_t slot;
    };
    for (Case c : {Case{5, 2, 3, 0, 0}, Case{5, 3, 0, 1, 1}, Case{5, 3, 3, 0, -1}, Case{5, 2, 0, 2, -1},
                   Case{5, 1, 3, 3, -1}, Case{5, 4, 0, 2, -1}}) {
        PLAYER_CONTRACT contract;
        contract.years = c.years;
        contract.current_year = c.current_year;
        contract.option_type[0] = c.option0;
        contract.option_type[1] = c.option1;
        EXPECT_EQ(option_slot_due(contract), c.slot) << int(c.current_year) << " " << int(c.option0);
    }
}

// With a current salary of 1,000,000 and a preference of 70 the demand may reach 1,300,000 and not
// one more. At 59 that margin is gone, so 1,000,001 already fails. An injury_left of 89 does not
// help, and 5,000,000 is then far over the margin.
TEST(OptionDecisions, PlayerOptionChoice)
{
    struct Case {
        int32_t demand, salary, buyout, injury, preference, current_salary;
        bool executes;
    };
    const Case cases[] = {
        {1'200'000, 1'000'000, 200'000, 0, 10, 1'000'000, true},   // demand = S + buyout
        {5'000'000, 1'000'000, 0, 95, 10, 1'000'000, true},        // hurt: keeps the year
        {1'300'000, 1'000'000, 0, 0, 70, 1'000'000, true},
        {1'300'001, 1'000'000, 0, 0, 70, 1'000'000, false},
        {1'000'001, 1'000'000, 0, 0, 59, 1'000'000, false},
        {1'000'000, 1'000'000, 0, 0, 59, 1'000'000, true},
        {5'000'000, 1'000'000, 0, 89, 70, 1'000'000, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(player_executes_option(c.demand, c.salary, c.buyout, c.injury, c.preference, c.current_salary),
                  c.executes)
            << c.demand << " " << c.preference << " " << c.injury;
}

// Each refusal breaks one condition alone: the demand, the performance or the injury. The first
// check shows that a performance of exactly 0.0 is enough.
TEST(OptionDecisions, ComputerTeamOptionChoice)
{
    EXPECT_TRUE(team_executes_option(2'000'000, 1'000'000, 500'000, 0.0, 0));
    EXPECT_FALSE(team_executes_option(1'500'000, 1'000'000, 500'000, 0.0, 0));  // not above
    EXPECT_FALSE(team_executes_option(2'000'000, 1'000'000, 500'000, -0.5, 0));
    // A cheap but badly hurt player is let go.
    EXPECT_FALSE(team_executes_option(5'000'000, 500'000, 0, 3.0, 150));
    EXPECT_TRUE(team_executes_option(5'000'000, 500'000, 0, 3.0, 149));
}

// The season is 2020 and financials are on, since the money methods return at once without them.
class LeagueOptions : public TeamTestWorld {
protected:
    void SetUp() override
    {
        TeamTestWorld::SetUp();
        league->season_year = 2020;
        league->rules_financials = 1;
        auto* sub_league = new SUB_LEAGUE();
        auto* division = new DIVISION();
        sub_league->divisions.add(division);
        league->sub_leagues.add(sub_league);
        team = add_team(1);
        division->add_team_id(team->team_id);
    }

    // is_major must be set, as the option and bonus code skips other contracts; the terms are left
    // to each test.
    PLAYER* add_signed_player()
    {
        PLAYER* player = add_player();
        player->league_id = 1;
        player->team_id = team->team_id;
        put(team, 0, player->id);
        player->contract.is_major = 1;
        return player;
    }

    // The line is for 2020, the season set in SetUp, because the offseason step looks for one from
    // the running season.
    void bat(PLAYER* player, int16_t pa) { add_batting_line(player, team, 2020, pa); }

    // Option letters are composed only for teams with human_team set. first_name is a fixture
    // member, so the pointer given to the manager stays valid throughout the test body.
    void make_human()
    {
        auto* manager = new HUMAN_MANAGER;
        database->add_human_manager(manager);
        first_name.text.set("Ada");
        manager->first_name = &first_name;
        team->human_team = 1;
        team->human_id = manager->id;
    }

    // Gives an empty string when there is no mail. The text is copied into the result before the
    // local subject is destroyed.
    std::string last_subject() const
    {
        if (database->messages.count == 0)
            return "";
        KELM_STRING subject;
        static_cast<MAIL_MESSAGE*>(database->messages.get(database->messages.count - 1))->get_subject(&subject);
        return subject.c_str();
    }

    TEAM* team = nullptr;
    PERSON_NAME first_name;
};

// With 500 plate appearances needed, 499 fail and 500 pass. A failure in slot 0 takes two years
// off (5 to 3), one in slot 1 takes one (5 to 4); a vested option leaves the 5 years alone.
TEST_F(LeagueOptions, FailedVestingEndsTheContractWithThisSeason)
{
    make_human();
    struct Case {
        uint8_t current_year;
        int slot;
        int16_t pa;
        uint8_t years_after;
        const char* subject_end;
    };
    for (Case c : {Case{2, 0, 499, 3, " fails to meet vesting option criteria"},
                   Case{2, 0, 500, 5, " meets vesting option criteria"},
                   Case{3, 1, 10, 4, " fails to meet vesting option criteria"}}) {
        PLAYER* player = add_signed_player();
        player->contract.years = 5;
        player->contract.current_year = c.current_year;
        player->contract.option_type[c.slot] = 3;
        player->contract.vesting_stat[c.slot] = 0;  // plate appearances
        player->contract.vesting_needed[c.slot] = 500;
        player->contract.vesting_stat[1 - c.slot] = 2;
        bat(player, c.pa);
        int32_t messages = database->messages.count;
        league->decide_contract_options();
        EXPECT_EQ(player->contract.years, c.years_after) << c.pa;
        EXPECT_EQ(player->contract.vesting_stat[c.slot], 0);
        // Exactly one new message also shows that players of earlier cases were not decided again.
        ASSERT_EQ(database->messages.count, messages + 1);
        std::string subject = last_subject();
        // Without this check the subtraction below could wrap around, and substr would throw.
        ASSERT_GE(subject.size(), std::string(c.subject_end).size());
        EXPECT_EQ(subject.substr(subject.size() - std::string(c.subject_end).size()), c.subject_end);
        // Decided once: the next run leaves him alone.
        player->contract.option_type[c.slot] = 0;
    }
}

// The contract is set so that both methods would otherwise act: 10 plate appearances miss the 500
// needed, which would cut 5 years to 3, and reach the bonus minimum of 1, which would charge 10.
TEST_F(LeagueOptions, NothingWithoutFinancialsOrInAChildLeague)
{
    PLAYER* player = add_signed_player();
    player->contract.years = 5;
    player->contract.current_year = 2;
    player->contract.option_type[0] = 3;
    player->contract.vesting_needed[0] = 500;
    player->contract.minimum_pa = 1;
    player->contract.minimum_pa_bonus = 10;
    bat(player, 10);
    league->rules_financials = 0;
    league->decide_contract_options();
    league->pay_incentive_bonuses();
    // Financials go back on so that the parent league alone stops the next two calls.
    league->rules_financials = 1;
    league->parent_league_id = 9;
    league->decide_contract_options();
    league->pay_incentive_bonuses();
    EXPECT_EQ(player->contract.years, 5);
    EXPECT_EQ(team->finances.player_expenses, 0);
}

// The minimum itself earns the bonus: 550 is paid, 549 is not. Expenses start at 1,000 to show
// that the bonus is added to what is there.
TEST_F(LeagueOptions, PlateAppearanceBonusIsChargedWhenEarned)
{
    struct Case {
        int16_t pa;
        int32_t charged;
    };
    for (Case c : {Case{600, 50'000}, Case{550, 50'000}, Case{549, 0}}) {
        team->finances.player_expenses = 1'000;
        PLAYER* player = add_signed_player();
        player->contract.minimum_pa = 550;
        player->contract.minimum_pa_bonus = 50'000;
        bat(player, c.pa);
        league->pay_incentive_bonuses();
        EXPECT_EQ(team->finances.player_expenses, 1'000 + c.charged) << c.pa;
        // He stays on the team, so without this the runs for later cases would charge his bonus
        // again.
        player->contract.minimum_pa = 0;
    }
    // A minor-league contract earns nothing.
    team->finances.player_expenses = 0;
    // Only is_major keeps him from being charged, as 100 plate appearances are well over his
    // minimum of 1.
    PLAYER* minor = add_signed_player();
    minor->contract.is_major = 0;
    minor->contract.minimum_pa = 1;
    minor->contract.minimum_pa_bonus = 7;
    bat(minor, 100);
    league->pay_incentive_bonuses();
    EXPECT_EQ(team->finances.player_expenses, 0);
}

// Runs the step for this team, for an id that is not this team's and for the whole league, then
// twice more with changed rules. The order matters, because the runs share the same players and
// leave their results on them.
TEST_F(LeagueOptions, OffseasonStepPreparesTheExpiringContractsOfHumanTeams)
{
    make_human();
    league->league_state = LEAGUE_STATE_OFFSEASON;
    league->cba_2012_rules = 1;  // a class-4 player: a full season at a top salary
    league->rules_fa_minimum_years = 6;
    league->rules_salary_arbitration_minimum_years = 3;
    struct Case {
        const char* name;
        uint8_t service_years;
        uint8_t years, current_year, extension_years;
        bool played, on_60_day_list;
        int32_t free_agent_type, arbitration_salary;
        uint8_t offered;
    };
    const Case cases[] = {
        {"free agent to be: offered arbitration", 6, 1, 0, 0, true, false, 4, 0, 1},
        {"arbitration case: the renewal's salary", 4, 1, 0, 0, true, false, 0, 1'200'000, 0},
        {"never played: nothing", 4, 1, 0, 0, false, false, 0, 0, 0},
        {"on the 60-day list though he never played", 4, 1, 0, 0, false, true, 0, 1'200'000, 0},
        {"an extension is signed", 4, 1, 0, 1, true, false, 0, 0, 0},
        {"a year still to run", 6, 2, 0, 0, true, false, 4, 0, 0},
        {"below the free-agency years: no class", 5, 1, 0, 0, true, false, 0, 1'200'000, 0},
    };
    std::vector<PLAYER*> players;
    for (const Case& c : cases) {
        PLAYER* player = add_signed_player();
        player->mlb_service_years = c.service_years;
        player->mlb_service_days_this_year = 172;
        player->contract.years = c.years;
        player->contract.current_year = c.current_year;
        player->contract.salary[0] = c.years == 1 ? 1'000'000 : 20'000'000;
        player->contract.salary[1] = 20'000'000;
        // The high salary goes with the expected class 4, the 1,000,000 of the others with a
        // renewal at 1,200,000.
        if (c.service_years == 6)
            player->contract.salary[0] = 20'000'000;
        player->contract_extension.years = c.extension_years;
        // None of the expected classes is 9, so a class left untouched can be told from one that
        // was set.
        player->free_agent_type = 9;
        if (c.played)
            bat(player, 300);
        if (c.on_60_day_list)
            put(team, ROSTER_DL60, player->id);
        players.push_back(player);
    }
    // One team's takeover touches no compensation class.
    league->prepare_offseason_contracts(team->team_id);
    for (PLAYER* player : players)
        EXPECT_EQ(player->free_agent_type, 9);
    // Another team's id leaves this team alone.
    league->prepare_offseason_contracts(team->team_id + 50);
    // The run for this team may already have written both fields; clearing them proves that the
    // league-wide run fills them itself.
    for (PLAYER* player : players) {
        player->arbitration_salary = 0;
        player->offered_arbitration = 0;
    }
    // Now the classes are set too: 6 years of service give class 4, while 4 and 5 years give 0.
    // The first player needs his new class before the same call can offer him arbitration.
    league->prepare_offseason_contracts(0);
    for (size_t i = 0; i < players.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        EXPECT_EQ(players[i]->free_agent_type, cases[i].free_agent_type);
        EXPECT_EQ(players[i]->arbitration_salary, cases[i].arbitration_salary);
        EXPECT_EQ(players[i]->offered_arbitration, cases[i].offered);
    }
    // A save and a load before free agency keep what the step decided.
    std::vector<int32_t> ids;
    // The ids are kept because the players are looked up again after the reload, not reached
    // through the old pointers.
    for (PLAYER* player : players)
        ids.push_back(player->id);
    ASSERT_TRUE(save_and_reload_players(database));
    for (size_t i = 0; i < ids.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        players[i] = database->get_player(ids[i]);
        ASSERT_NE(players[i], nullptr);
        EXPECT_EQ(players[i]->free_agent_type, cases[i].free_agent_type);
        EXPECT_EQ(players[i]->arbitration_salary, cases[i].arbitration_salary);
        EXPECT_EQ(players[i]->offered_arbitration, cases[i].offered);
    }

    // Without free-agency years every class is 0 and nobody is offered
    // arbitration.
    league->rules_fa_minimum_years = 0;
    // Starting from 9 shows the order of the step: the class becomes 0 first, and the offer then
    // needs a class other than 0.
    for (PLAYER* player : players) {
        player->offered_arbitration = 0;
        player->free_agent_type = 9;
    }
    league->prepare_offseason_contracts(0);
    for (PLAYER* player : players) {
        EXPECT_EQ(player->free_agent_type, 0);
        EXPECT_EQ(player->offered_arbitration, 0);
    }
    // Without compensation the classes are left as they are.
    league->rules_fa_compensation = 0;
    players[0]->free_agent_type = 9;
    league->prepare_offseason_contracts(0);
    EXPECT_EQ(players[0]->free_agent_type, 9);
}

// Calls create_renewal_contract directly, the source of the arbitration salary in the offseason
// step. In the top level case 20,000,000 raised by 10 % is 22,000,000; a twentieth of that,
// 1,100,000, on top of the level of 10,000,000 gives 11,100,000.
TEST_F(LeagueOptions, RenewalContractRaisesAndFloors)
{
    league->rules_minimum_salary = 500'000;
    league->rules_player_salary[6] = 10'000'000;
    struct Case {
        const char* name;
        int32_t salary;
        int32_t extension_last;  // 0: no extension
        std::vector<uint8_t> awards;
        uint8_t greed;
        bool arbitration;
        int32_t expected;
    };
    const Case cases[] = {
        // The demand taken as in arbitration: 10 % above the running
        // salary, up to the money step (more than the renewal's 5 %).
        {"a raise", 2'000'000, 0, {}, 0, false, 2'400'000},
        // That demand's floor of one and a half minimum salaries, up to the
        // money step.
        {"the floor", 100'000, 0, {}, 0, false, 800'000},
        // Arbitration: two minimum salaries, raised by greed (1 + 40 / 400).
        {"arbitration floor", 100'000, 0, {}, 40, true, 1'100'000},
        // Awards raise the demand: 1 + 0.15 + 0.1 + 0.05 = 1.3, capped at 1.25.
        {"awards", 100'000, 0, {5, 6, 9, 3}, 0, false, 1'000'000},
        // A signed extension's last salary, 10 % up.
        {"extension", 1'000'000, 3'000'000, {}, 0, false, 3'300'000},
        // Above the top salary level: that level plus a twentieth of the whole.
        {"top level", 1'000'000, 20'000'000, {}, 0, false, 11'100'000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PLAYER* player = add_signed_player();
        player->contract.years = 1;
        player->contract.salary[0] = c.salary;
        player->personality_greed = c.greed;
        if (c.extension_last) {
            player->contract_extension.years = 2;
            // A first salary of 1 makes it plain that the 3,300,000 comes from the last one,
            // 3,000,000.
            player->contract_extension.salary[0] = 1;
            player->contract_extension.salary[1] = c.extension_last;
        }
        for (uint8_t id : c.awards) {
            auto* award = new PLAYER_AWARD;
            award->league_id = 1;
            award->award_id = id;
            player->awards.add(award);
        }
        PLAYER_CONTRACT renewal;
        league->create_renewal_contract(player, &renewal, c.arbitration);
        EXPECT_EQ(renewal.salary[0], c.expected);
        EXPECT_EQ(renewal.years, 1);
        // The renewal is for the season after 2020 and for one year, so the second salary stays 0.
        EXPECT_EQ(renewal.season_year, 2021);
        EXPECT_EQ(renewal.contract_league_id, 1);
        EXPECT_EQ(renewal.salary[1], 0);
    }
}

}  // namespace
