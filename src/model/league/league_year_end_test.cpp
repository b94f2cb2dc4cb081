/*
 * Runs the year-end rollover of a league's team finances against small hand-built leagues and
 * checks the money each team ends with. A test sets the league rules, creates teams through the
 * fixture, calls one league method (mostly roll_over_team_finances) and compares the new finances
 * with worked figures. Where chance plays a part, set_random_script fixes the draws, so the number
 * and order of draws in the league code matter to these tests. Later tests cover owners, season
 * history, the coach pool and the owner's letter, which belong to the same time of year.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <utility>
#include <vector>

#include "model/league/league_money.h"
#include "model/league/league_money_test_world.h"
#include "model/mail/mail_message.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/text/ongoing_story.h"
#include "model/text/storyline_engine.h"
#include "model/text/storyline_triggers.h"
#include "platform/folder.h"
#include "platform/number_texts.h"

namespace {

// Shared starting point: the owner decides the budget and revenue sharing is off, so a test that
// wants sharing switches it on itself.
class YearEndMoneyTest : public LeagueMoneyTestWorld {
protected:
    void SetUp() override
    {
        // The base SetUp has to run first, because the lines after it write to the league.
        LeagueMoneyTestWorld::SetUp();
        league->rules_owner_decides_budget = 1;
        league->rules_revenue_sharing = 0;
    }

    // A team whose year ends with this cash and nothing else moving. Its
    // owner is neutral (fiscal 5) unless a fiscal personality is given, so
    // the year end makes no owner for it.
    TEAM* team_ending_with(int32_t cash, int32_t fiscal = 0)
    {
        TEAM* team = add_league_team();
        team->finances.cash = cash;
        // Three years left keeps both media contracts from renewing in the year end under test; a
        // test that wants a renewal sets the remaining years to 1.
        team->finances.national_media_contract_expires = 3;
        team->finances.local_media_contract_expires = 3;
        COACH* owner = new COACH();
        // A fiscal of 0 means "not given" and becomes 5, so an owner with a real value of 0 cannot
        // be made through this helper.
        owner->owner_value_1 = int16_t(fiscal > 0 ? fiscal : 5);
        database->set_coach(owner);
        // The owner's id is taken after set_coach has put him in the database, since the team
        // refers to him by id only.
        team->owner = owner->id;
        return team;
    }
};

TEST_F(YearEndMoneyTest, OwnerCoversPartOfALoss)
{
    struct Case {
        uint32_t maximum;
        int32_t help, cash;
    };
    // Cash after the year end is the loss plus the help: -5M + 3M = -2M without a maximum, and -5M
    // + 4M = -1M with a maximum of 1M.
    const Case cases[] = {{0, 3000000, -2000000}, {1000000, 4000000, -1000000}};
    for (const Case& c : cases) {
        league->rules_cash_maximum = c.maximum;
        TEAM* team = team_ending_with(-5000000, 6);
        league->roll_over_team_finances();
        EXPECT_EQ(team->finances.cash_from_owner, c.help) << c.maximum;
        EXPECT_EQ(team->finances.cash, c.cash) << c.maximum;
        // Last season's copy keeps the cash from before the owner's help, so the loss itself stays
        // on record.
        EXPECT_EQ(team->finances_last_season.cash, -5000000);
        team->deleted = 1;  // out of the next case
    }
}

TEST_F(YearEndMoneyTest, OwnerTakesCashAboveTheMaximum)
{
    struct Case {
        uint32_t maximum;
        int32_t cash, fiscal, kept, taken;
    };
    // Kept and taken add up to the cash at the start. The third case shows the owner's
    // personality: fiscal 3 leaves 1.2M of a 2M maximum, so 3.8M of the 5M goes. In the last case
    // 1.5M is under the maximum and nothing moves.
    const Case cases[] = {
        {0, 3000000, 0, 0, 3000000},
        {2000000, 5000000, 0, 2000000, 3000000},
        {2000000, 5000000, 3, 1200000, 3800000},
        {2000000, 1500000, 0, 1500000, 0},
    };
    for (const Case& c : cases) {
        league->rules_cash_maximum = c.maximum;
        TEAM* team = team_ending_with(c.cash, c.fiscal);
        league->roll_over_team_finances();
        EXPECT_EQ(team->finances.cash, c.kept) << c.cash << " f " << c.fiscal;
        // Money the owner takes out is booked in the same field as his help, with a negative sign.
        EXPECT_EQ(team->finances.cash_from_owner, -c.taken) << c.cash << " f " << c.fiscal;
        team->deleted = 1;
    }
}

TEST_F(YearEndMoneyTest, PayrollTaxGoesToTheLowerHalfAndSumsToZero)
{
    league->rules_revenue_sharing = 1;
    league->soft_cap_percent = 120;
    league->tax_percent = 20;
    // The payrolls are deliberately not in order, so the result depends on ranking the teams by
    // payroll and not on their place in the list.
    const int32_t payrolls[] = {100000000, 20000000, 80000000, 40000000};
    TEAM* teams[4];
    for (int i = 0; i < 4; ++i) {
        teams[i] = team_ending_with(0);
        teams[i]->finances.player_expenses = payrolls[i];
    }
    league->roll_over_team_finances();
    // Average 60M, limit 72M: the top two pay 20 % of their excess.
    EXPECT_EQ(teams[0]->finances.revenue_sharing, -5600000);
    // The excesses over 72M are 28M and 8M; 20 % of them is 5.6M and 1.6M. The 7.2M collected is
    // split evenly over the two lower teams, 3.6M each.
    EXPECT_EQ(teams[2]->finances.revenue_sharing, -1600000);
    EXPECT_EQ(teams[1]->finances.revenue_sharing, 3600000);
    EXPECT_EQ(teams[3]->finances.revenue_sharing, 3600000);
    int64_t sum = 0;
    for (TEAM* t : teams)
        sum += t->finances.revenue_sharing;
    EXPECT_EQ(sum, 0);
}

TEST_F(YearEndMoneyTest, PayrollTaxWithOneTeamMovesNothing)
{
    league->rules_revenue_sharing = 1;
    TEAM* team = team_ending_with(0);
    // A single team's payroll is also the league average, and there is no lower half to receive a
    // tax.
    team->finances.player_expenses = 90000000;
    league->roll_over_team_finances();
    EXPECT_EQ(team->finances.revenue_sharing, 0);
}

TEST_F(YearEndMoneyTest, RevenuePoolSumsToZero)
{
    league->rules_revenue_sharing = 2;
    // Each team pays 30 % into the pool and gets an equal share back: 15M + 3M = 18M, or 9M each.
    // The rich team is 6M down (9M - 15M) and the poor one 6M up (9M - 3M).
    league->tax_percent = 30;
    TEAM* rich = team_ending_with(0);
    TEAM* poor = team_ending_with(0);
    rich->finances.gate_revenue = 50000000;
    poor->finances.gate_revenue = 10000000;
    league->roll_over_team_finances();
    EXPECT_EQ(rich->finances.revenue_sharing, -6000000);
    EXPECT_EQ(poor->finances.revenue_sharing, 6000000);
}

TEST_F(YearEndMoneyTest, RenewedLocalContractOfABigMarketIncludesTheExtraStep)
{
    TEAM* team = team_ending_with(0);
    team->finances.market = 12;
    team->finances.fan_interest = 50;
    // With one year left the local contract runs out in this rollover, while the national one only
    // counts down from 3 to 2.
    team->finances.local_media_contract_expires = 1;
    // Two seeds, the market's shrink chance, two loyalty chances, the local term.
    const int32_t draws[] = {0, 0, 32767, 32767, 32767, 0};
    // The order of the script follows the order of draws in the rollover. A value of 32767 makes a
    // chance miss, which keeps market and loyalty still so that only the renewal affects the
    // figures.
    set_random_script(draws, 6);
    league->roll_over_team_finances();
    // 25M + 3.75M x 6 + 3.75M x 2; interest 50 adds nothing.
    EXPECT_EQ(team->finances.local_media_contract, round_up_money_amount(55000000, false));
    EXPECT_EQ(team->finances.local_media_contract_expires, 1);
    EXPECT_EQ(team->finances.national_media_contract_expires, 2);
    // Media revenue is built from the contracts as they stand after the renewal, not from the old
    // local amount.
    EXPECT_EQ(team->finances.media_revenue,
              team->finances.local_media_contract + team->finances.national_media_contract);
}

TEST_F(YearEndMoneyTest, WithoutFinancialsOnlyAttendanceRollsOver)
{
    league->rules_financials = 0;
    // The same cash and owner as in the loss test, where he pays help; with financials off he pays
    // nothing and the loss stays.
    TEAM* team = team_ending_with(-5000000, 6);
    team->finances.attendance = 2500000;
    team->finances.budget = 70000000;
    team->finances.gate_revenue = 1234;
    league->roll_over_team_finances();
    EXPECT_EQ(team->finances_last_season.attendance, 2500000);
    // Attendance moves to last season and restarts at 0 even here, while the money fields below
    // keep their values.
    EXPECT_EQ(team->finances.attendance, 0);
    EXPECT_EQ(team->finances.cash, -5000000);
    EXPECT_EQ(team->finances.budget, 70000000);
    EXPECT_EQ(team->finances.gate_revenue, 1234);
    EXPECT_EQ(team->finances.cash_from_owner, 0);
}

TEST_F(YearEndMoneyTest, ALeagueWithoutTeamsChangesNothing)
{
    league->rules_revenue_sharing = 1;
    league->roll_over_team_finances();
    league->set_initial_team_finances(nullptr, false, false);
    // An average over no teams has to come back as 0 instead of dividing by a team count of zero.
    EXPECT_EQ(league->estimate_team_finance_average(0), 0);
}

// Events seen by the observer, in the order they were fired. It lives at namespace scope because
// the observer lambda captures nothing.
std::vector<std::pair<int32_t, void*>> fired;

// Every change of the market or the fans' loyalty offers its storyline
// with the club.
TEST_F(YearEndMoneyTest, MarketAndLoyaltyFollowTheFans)
{
    if (!database->storyline_engine)
        database->storyline_engine = new STORYLINE_ENGINE(database, nullptr);
    database->storylines_enabled = 1;
    database->storyline_engine->enabled = 1;
    storyline_trigger_observer = [](int32_t event, LEAGUE*, void* object, int32_t type) {
        EXPECT_EQ(type, DATA_OBJECT_TEAM);
        fired.emplace_back(event, object);
    };
    struct Case {
        int16_t interest, market, loyalty;
        std::vector<int32_t> draws;  // after the two seeds; a chance is drawn only when its test is reached
        int16_t new_market, new_loyalty;
        std::vector<int32_t> triggers;
    };
    // At market 5 and loyalty 5 the limits are 80 for both rises, and 60 and 50 for the two falls.
    // Interest 100 and 20 therefore lie clearly on one side.
    const Case cases[] = {
        // Interest 100 passes the market's 3 x 5 + 65 and the loyalty's 4 x 5 + 60.
        {100, 5, 5, {0, 0}, 6, 6, {TRIGGER_TEAM_MARKET_SIZE_INCREASES, TRIGGER_TEAM_FAN_LOYALTY_INCREASES}},
        // Both chances miss; the market is too keen to shrink; loyalty risks a fall.
        {100, 5, 5, {32767, 32767, 32767}, 5, 5, {}},
        // Interest 20 is below 5 x 5 + 35 and below 4 x 5 + 30: both fall.
        {20, 5, 5, {0, 0, 0}, 4, 4, {TRIGGER_TEAM_MARKET_SIZE_DECREASES, TRIGGER_TEAM_FAN_LOYALTY_DECREASES}},
        // The largest market and full loyalty stay.
        {100, 20, 10, {0, 0}, 20, 10, {}},
    };
    int listed = 0;
    for (const Case& c : cases) {
        fired.clear();
        TEAM* team = team_ending_with(0);
        team->finances.fan_interest = c.interest;
        team->finances.market = c.market;
        team->finances.fan_loyalty = c.loyalty;
        // Every listed team draws its two seeds, the deleted ones of the
        // earlier cases included.
        std::vector<int32_t> draws(size_t(2 * ++listed), 1);
        draws.insert(draws.end(), c.draws.begin(), c.draws.end());
        draws.push_back(32767);  // a guard: no further chance may hit
        // In the second case two teams are listed, so the script is four seeds, the three missing
        // chances and the guard: eight draws.
        set_random_script(draws.data(), int(draws.size()));
        league->roll_over_team_finances();
        EXPECT_EQ(team->finances.market, c.new_market) << c.interest << " " << c.market;
        EXPECT_EQ(team->finances.fan_loyalty, c.new_loyalty) << c.interest << " " << c.market;
        std::vector<std::pair<int32_t, void*>> expected;
        for (int32_t trigger : c.triggers)
            expected.emplace_back(trigger, team);
        // The whole list is compared, so a surplus trigger fails as well, and the market's trigger
        // has to come before the loyalty's.
        EXPECT_EQ(fired, expected) << c.interest << " " << c.market;
        team->deleted = 1;
    }
    // The observer is global and would keep recording in later tests if it stayed set.
    storyline_trigger_observer = nullptr;
}

TEST_F(YearEndMoneyTest, AdjustedFinancialsOfTheYearWhenTheLeagueImportsThem)
{
    namespace fs = std::filesystem;
    // Holds the real folder behind the macro, both to build the test folder in it and to restore
    // the macro at the end.
    FOLDER data;
    ASSERT_TRUE(select_macro_folder(&data, "$MYCUSTDATA"));
    const fs::path home = fs::path(data.path) / "year_end_financials";
    // Clears what an interrupted earlier run may have left, so that only the file written below is
    // read.
    fs::remove_all(home);
    fs::create_directories(home / "database");
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the year end reads it.
    std::ofstream(home / "database" / "financials.txt")
        << "1925,x,500000,100000,100000,250000,250000,250000,250000,250000,250000,250000,250000,"
           "100000000,30000,$12.50\n";
    FOLDER own;
    ASSERT_TRUE(own.set_path_if_exists(home.c_str()));
    add_path_macro("$MYCUSTDATA", &own);

    league->historical_year = 1925;
    team_ending_with(0, 6);
    const struct {
        uint8_t financials, import;
        uint32_t minimum, attendance;
    } cases[] = {{1, 0, 5, 7}, {0, 1, 5, 7}, {1, 1, 101000, 33000}};
    // The import needs both financials and the import setting; with either one off, the 5 and 7
    // set here survive. The expected 101000 and 33000 do not appear in the row, which shows that
    // its values are adjusted and not simply copied.
    for (const auto& c : cases) {
        league->rules_financials = c.financials;
        league->import_financial_settings = c.import;
        league->rules_minimum_salary = 5;
        league->rules_average_attendance = 7;
        league->do_year_end();
        EXPECT_EQ(league->rules_minimum_salary, c.minimum) << int(c.financials) << int(c.import);
        EXPECT_EQ(league->rules_average_attendance, c.attendance) << int(c.financials) << int(c.import);
    }

    add_path_macro("$MYCUSTDATA", &data);
    fs::remove_all(home);
}

TEST_F(YearEndMoneyTest, ATopTeamWithoutOwnerGetsOneAndAFarmTeamNone)
{
    // Built without the fixture's helper, which would have given the team an owner.
    TEAM* top = add_league_team();
    TEAM* farm = add_league_team();
    farm->parent_team_id = top->team_id;
    auto* stale = new COACH();
    database->set_coach(stale);
    // The farm team starts with an owner on purpose: the rollover has to clear him, not merely
    // refrain from creating one.
    farm->owner = stale->id;
    league->roll_over_team_finances();
    const COACH* owner = database->get_coach(top->owner);
    ASSERT_NE(owner, nullptr);
    EXPECT_EQ(owner->occupation, STAFF_JOB_OWNER);
    EXPECT_EQ(owner->team_id, top->team_id);
    EXPECT_EQ(farm->owner, 0);
}

TEST_F(YearEndMoneyTest, ANewOwnerRetiresTheOldOne)
{
    TEAM* team = team_ending_with(0);
    // The pointer is still read after the change: the old owner is flagged as retired and deleted,
    // but his object remains.
    COACH* old_owner = database->get_coach(team->owner);
    team->create_new_owner();
    EXPECT_NE(team->owner, old_owner->id);
    EXPECT_TRUE(old_owner->retired);
    EXPECT_TRUE(old_owner->deleted);
    EXPECT_EQ(database->get_coach(team->owner)->position, COACH_ROLE_OWNER);
}

TEST_F(YearEndMoneyTest, SeasonsCloseForTheLeaguesLiveTeams)
{
    TEAM* live = team_ending_with(0);
    TEAM* gone = team_ending_with(0);
    gone->deleted = 1;
    league->close_team_seasons();
    EXPECT_EQ(live->history.count, 1);
    EXPECT_EQ(gone->history.count, 0);
}

TEST_F(YearEndMoneyTest, TheFreeAgentCoachPoolIsRefilled)
{
    for (int i = 0; i < 4; ++i)
        team_ending_with(0);
    // Four teams: a job with fewer than 2 free agents is filled up to 3.
    for (int i = 0; i < 2; ++i) {
        auto* manager = new COACH();
        manager->position = COACH_ROLE_MANAGER;
        manager->free_agent = 1;
        database->set_coach(manager);
    }
    auto* trainer = new COACH();
    trainer->position = COACH_ROLE_TRAINER;
    trainer->free_agent = 1;
    database->set_coach(trainer);
    league->review_team_staffs();
    PTRARRAY pool;
    get_free_agent_coaches(&pool);
    // Indexed directly by position, so the positions of the pool's coaches must stay below 10.
    int by_job[10] = {};
    for (int32_t i = 0; i < pool.count; ++i)
        ++by_job[static_cast<COACH*>(pool.get(i))->position];
    // Two managers are not fewer than 2, so none is added; the one trainer is raised to 3. No
    // scouting directors are made, and jobs that start empty get the full 3.
    EXPECT_EQ(by_job[COACH_ROLE_MANAGER], 2);
    EXPECT_EQ(by_job[COACH_ROLE_TRAINER], 3);
    EXPECT_EQ(by_job[COACH_ROLE_SCOUTING_DIRECTOR], 0);
    for (uint8_t job : {COACH_ROLE_BENCH_COACH, COACH_ROLE_GENERAL_MANAGER, COACH_ROLE_PITCHING_COACH,
                        COACH_ROLE_HITTING_COACH, COACH_ROLE_SCOUT})
        EXPECT_EQ(by_job[job], 3) << int(job);
}

TEST_F(YearEndMoneyTest, AHumanTeamHearsOfItsNewBudget)
{
    TEAM* computer = team_ending_with(0);
    TEAM* team = team_ending_with(0);
    auto* human = new HUMAN_MANAGER;
    database->add_human_manager(human);
    team->human_team = 1;
    team->human_id = human->id;
    league->roll_over_team_finances();
    // The computer's team gets a budget as well; the letter is what a human manager's team
    // receives in addition.
    EXPECT_GT(computer->finances.budget, 0);
    // Stops the test when there is no message, since the index below would otherwise be -1.
    ASSERT_GE(database->messages.count, 1);
    auto* letter = static_cast<MAIL_MESSAGE*>(database->messages.get(database->messages.count - 1));
    EXPECT_EQ(letter->recipient_id, human->id);
    KELM_STRING subject;
    letter->get_subject(&subject);
    EXPECT_STREQ(subject.c_str(), "Personal Message from the Owner: New Budget");
}

}  // namespace
