// The financials tab against a recording grid: which rows a top league and
// a minor league show, the service years kept in order, amounts typed as
// money and as a price, refused texts, and the projection of a league
// without teams.

#include "pages/league_settings/league_financials_tab.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/league/league_event.h"
#include "model/world/world_settings.h"
#include "pages/league_settings/settings_tab_test_support.h"

namespace {

using namespace settings_tab_test;
constexpr SETTINGS_PAGE NEW_GAME = SETTINGS_PAGE::NEW_GAME;
constexpr SETTINGS_PAGE SETUP = SETTINGS_PAGE::SETUP;

// Every test starts from the same pair, a top league 100 and a minor league 101. The base class is
// told which tab to build, so build and write in the tests below always mean the financials tab.
class LeagueFinancialsTab : public SETTINGS_TAB_FIXTURE {
protected:
    LeagueFinancialsTab() : SETTINGS_TAB_FIXTURE(LEAGUE_TAB_FINANCIALS) {}
    void SetUp() override
    {
        SETTINGS_TAB_FIXTURE::SetUp();
        top = add_league(100);
        minor = add_league(101, 100, 0, 1);
        // Names the league that the tests' writes go to: after a write they read the changed
        // fields from top. The minor league is only reached by passing it to build.
        host.league_id = top->league_id;
    }
    LEAGUE* top = nullptr;
    LEAGUE* minor = nullptr;
};

// The captions are compared as one whole list, so an added, missing, renamed or moved row fails a
// case. The three cases are the points where the tab may stop: after the attendance, after the
// gate, and after the switch of the financial system.
TEST_F(LeagueFinancialsTab, TheTabEndsWhereTheLeagueStopsKeepingMoney)
{
    struct CASE {
        const char* why;
        int32_t league;
        uint8_t financials;
        std::vector<std::string> captions;
    };
    // A minor league's own flag decides only about the ticket price and the gate share: with 0 the
    // list has the attendance row alone, with 1 the two gate rows follow it. Both lists end with
    // the same sentence instead of financial rows.
    const CASE cases[] = {
        {"a minor league", 101, 0,
         {"FINANCIAL OPTIONS & RULES", "IMPORT SETTINGS", "Select which settings to import", "ATTENDANCE SETTINGS", "Average Attendance per Game", "FINANCIAL SETTINGS",
          "Minor Leagues do not support financials"}},
        {"a minor league keeping its own gate", 101, 1,
         {"FINANCIAL OPTIONS & RULES", "IMPORT SETTINGS", "Select which settings to import", "ATTENDANCE SETTINGS", "Average Attendance per Game", "Average Ticket Price",
          "Visiting team's gate share (%)", "FINANCIAL SETTINGS", "Minor Leagues do not support financials"}},
        {"a top league without the financial system", 100, 0,
         {"FINANCIAL OPTIONS & RULES", "IMPORT SETTINGS", "Select which settings to import", "ATTENDANCE SETTINGS", "Average Attendance per Game",
          "FINANCIAL & FREE AGENCY SETTINGS", "Financial System"}},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.why);
        LEAGUE* league = database->get_league(c.league);
        // Each case sets the flag itself, because the leagues live on through the loop and the
        // second case would otherwise inherit the 0 of the first.
        league->rules_financials = c.financials;
        EXPECT_EQ(build(league, NEW_GAME).captions(), c.captions);
    }
}

TEST_F(LeagueFinancialsTab, ATopLeagueShowsEveryBlockOfItsMoney)
{
    // The test sets no flag and so relies on the fixture's league having the financial system on;
    // with it off the tab would end at its switch, as in the test above.
    const RECORDING_GRID grid = build(top, SETUP);
    for (const char* caption :
         {"Changes can only be made in the preseason.", "Minimum Service Years for Free Agency",
          "Service Years Required for Arbitration", "Minimum Service Years for Minor League FA",
          "TEAM REVENUE SETTINGS", "Cash Maximum", "TEAM EXPENSES & SALARY SETTINGS", "Average Scouting Budget",
          "Poor Quality Player typical Salary", "FINANCIAL SETUP SUMMARY & PROJECTIONS", "Average Profit"})
        EXPECT_TRUE(grid.shows(caption)) << caption;
    // No teams: an average team has no money.
    for (const char* caption :
         {"Average Team Revenue", "Average Team Expenses (excl. Players)", "Average Player Payroll", "Average Profit"})
        EXPECT_EQ(grid.text_beside(caption), "$0") << caption;
    // Looked up by the row's code, not by its caption. The amount is the fixture league's own
    // value, so a new default for the minimum salary has to be changed here too.
    EXPECT_EQ(grid.cell_of(ROW_FINANCE_MINIMUM_SALARY)->text, "$490,000");
    // This caption belongs to the rows of the reserve clause, which the league does not use here;
    // the next test turns the clause on.
    EXPECT_FALSE(grid.shows("Remaining Salary owed if Player is cut"));
}

// One check swaps two groups of rows. Turning it on also sets both service years to 0, and turning
// it off gives 6 and 3 instead of leaving the zeros, so the free agency rows come back with usable
// values.
TEST_F(LeagueFinancialsTab, TheReserveClauseSwapsItsRowsForTheFreeAgencyRows)
{
    ASSERT_TRUE(write(NEW_GAME, ROW_FINANCE_RESERVE_CLAUSE, 1));
    EXPECT_EQ(top->rules_fa_minimum_years, 0);
    EXPECT_EQ(top->rules_salary_arbitration_minimum_years, 0);
    RECORDING_GRID grid = build(top, NEW_GAME);
    EXPECT_EQ(choice_texts(grid.cell_of(ROW_FINANCE_CUT_SALARY_OWED)),
              (std::vector<std::string>{"None", "10 Percent", "15 Percent", "20 Percent", "50 Percent"}));
    EXPECT_TRUE(grid.shows("Guaranteed Contracts given"));
    EXPECT_FALSE(grid.shows("Minimum Service Years for Free Agency"));

    ASSERT_TRUE(write(NEW_GAME, ROW_FINANCE_RESERVE_CLAUSE, 0));
    EXPECT_EQ(top->rules_fa_minimum_years, 6);
    EXPECT_EQ(top->rules_salary_arbitration_minimum_years, 3);
}

// Arbitration has to come at least one year before free agency. The test lowers free agency from 6
// to 4, to 2 and to 0, and looks at the stored arbitration years, at the choices offered and at
// the rows that depend on free agency.
TEST_F(LeagueFinancialsTab, FreeAgencyKeepsArbitrationBelowIt)
{
    top->rules_fa_minimum_years = 6;
    top->rules_salary_arbitration_minimum_years = 5;
    ASSERT_TRUE(write(NEW_GAME, ROW_FINANCE_FREE_AGENCY_YEARS, 4));
    // The stored 5 no longer fits below 4 and is pulled down to 4 - 1 = 3.
    EXPECT_EQ(top->rules_salary_arbitration_minimum_years, 3);
    // The write has to ask for one rebuild, because the arbitration list on the page still offers
    // the years that fitted the old value.
    EXPECT_EQ(host.rebuilds, 1);

    ASSERT_TRUE(write(NEW_GAME, ROW_FINANCE_FREE_AGENCY_YEARS, 2));
    RECORDING_GRID grid = build(top, NEW_GAME);
    // With free agency after 2 years the longest arbitration is 2 - 1 = 1 year, so only that and
    // the choice of none are left.
    EXPECT_EQ(choice_texts(grid.cell_of(ROW_FINANCE_ARBITRATION_YEARS)),
              (std::vector<std::string>{"No Arbitration", "1 Year"}));
    EXPECT_TRUE(grid.shows("Allow Free Agents to leave League"));

    ASSERT_TRUE(write(NEW_GAME, ROW_FINANCE_FREE_AGENCY_YEARS, 0));
    // Zero years mean no free agency, which leaves no room for arbitration below it. The rows
    // about leaving free agents and their compensation go as well, since nobody can become one.
    EXPECT_EQ(top->rules_salary_arbitration_minimum_years, 0);
    grid = build(top, NEW_GAME);
    EXPECT_FALSE(grid.shows("Allow Free Agents to leave League"));
    EXPECT_FALSE(grid.shows("Draft Pick Compensation for lost FA's"));
}

// A typed amount: money drops "$", "," and "." alike; the ticket price
// keeps its point; a text that is no amount is refused and keeps the value.
TEST_F(LeagueFinancialsTab, AmountsAreReadAsMoneyOrAsAPrice)
{
    struct CASE {
        const char* why;
        int32_t code;
        const char* text;
        bool stored;
        double expected;
    };
    // Reads back the field behind a row's code. The result is a double so that prices with cents
    // and whole amounts share one table, and a code without a line here gives -1, which no case
    // expects.
    auto value_of = [this](int32_t code) -> double {
        switch (code) {
        case ROW_FINANCE_CASH_MAXIMUM: return top->rules_cash_maximum;
        case ROW_FINANCE_TICKET_PRICE: return top->rules_average_ticket_price;
        case ROW_FINANCE_GATE_SHARE: return top->visiting_gate_share;
        case ROW_FINANCE_PLAYER_SALARY_FIRST + 7: return top->rules_player_salary[7];
        default: return -1;
        }
    };
    // The cases share one league and run in order, so a refused text expects what the case before
    // it stored: "12abc" must leave the 2000000 of "$2,000,000", and "cheap" the 31.75. Moving a
    // case changes what its neighbours expect. Values out of range are stored at the nearest
    // limit, not refused: "-500" becomes 0 and a share of "150" becomes 100.
    const CASE cases[] = {
        {"a point in money groups thousands", ROW_FINANCE_CASH_MAXIMUM, "12.5", true, 125},
        {"points as thousands separators", ROW_FINANCE_CASH_MAXIMUM, "1.250.000", true, 1250000},
        {"dollars and commas", ROW_FINANCE_CASH_MAXIMUM, "$2,000,000", true, 2000000},
        {"letters in money", ROW_FINANCE_CASH_MAXIMUM, "12abc", false, 2000000},
        {"no amount at all", ROW_FINANCE_CASH_MAXIMUM, "", false, 2000000},
        {"a negative amount is none", ROW_FINANCE_CASH_MAXIMUM, "-500", true, 0},
        {"a salary of its quality", ROW_FINANCE_PLAYER_SALARY_FIRST + 7, "$20,000,000", true, 20000000},
        {"a price keeps its cents", ROW_FINANCE_TICKET_PRICE, "12.5", true, 12.5},
        {"a price in dollars", ROW_FINANCE_TICKET_PRICE, "$31.75", true, 31.75},
        {"letters in a price", ROW_FINANCE_TICKET_PRICE, "cheap", false, 31.75},
        {"a gate share beyond the whole", ROW_FINANCE_GATE_SHARE, "150", true, 100},
        {"a gate share", ROW_FINANCE_GATE_SHARE, "35", true, 35},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.why);
        // Emptied before each write, so that the last check sees only the messages of this case.
        host.errors.clear();
        EXPECT_EQ(write(NEW_GAME, c.code, 0, c.text), c.stored);
        EXPECT_EQ(value_of(c.code), c.expected);
        // Ties the message to the outcome in both directions: a refused text must report an error,
        // and a stored one must not.
        EXPECT_EQ(host.errors.empty(), c.stored);
    }
}

// The kind of sharing picks the rows: 0 shows none of them, 1 the soft cap with its tax, 2 the
// shared percentage. Each case also names the rows that must be absent, so a row shown for every
// kind would fail.
TEST_F(LeagueFinancialsTab, RevenueSharingShowsTheRowsOfItsKind)
{
    struct CASE {
        uint8_t sharing;
        std::vector<const char*> shown;
        std::vector<const char*> hidden;
    };
    const CASE cases[] = {
        {0, {}, {"Soft Cap (% of average payroll):", "Tax above Soft Cap (%):", "Shared Percentage of Income:"}},
        {1, {"Soft Cap (% of average payroll):", "Tax above Soft Cap (%):"}, {"Shared Percentage of Income:"}},
        {2, {"Shared Percentage of Income:"}, {"Soft Cap (% of average payroll):", "Tax above Soft Cap (%):"}},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.sharing);
        // Set directly in the league and not through the row, so the loop tests the layout alone.
        top->rules_revenue_sharing = c.sharing;
        const RECORDING_GRID grid = build(top, NEW_GAME);
        for (const char* caption : c.shown)
            EXPECT_TRUE(grid.shows(caption)) << caption;
        for (const char* caption : c.hidden)
            EXPECT_FALSE(grid.shows(caption)) << caption;
    }
    // The tax and the shared income are one stored percentage.
    ASSERT_TRUE(write(NEW_GAME, ROW_FINANCE_SHARED_INCOME, 0, "12"));
    // The loop ended with kind 2, so the shared income row was on the page when the write above
    // reached it.
    EXPECT_EQ(top->tax_percent, 12);
}

TEST_F(LeagueFinancialsTab, ScoutingBudgetsAndTheProjectionHaveTheirConditions)
{
    // The scouting budget depends on a setting of the whole world, not of the league; an earlier
    // test finds the row with that setting untouched.
    database->world->settings.complete_scouting = 0;
    EXPECT_FALSE(build(top, NEW_GAME).shows("Average Scouting Budget"));
    CALENDAR_DATE date;
    date.set_date(3, 2013, 1);
    // The current date is put before the event's date, so the draft is still to come when the tab
    // is built.
    database->world->current_date.set_date(1, 2013, 1);
    database->world->add_event(date, LEAGUE_EVENT_INAUGURAL_DRAFT, top->league_id, "Inaugural Draft");
    // A pending inaugural draft replaces the projection's rows by a request to finish the draft.
    const RECORDING_GRID grid = build(top, NEW_GAME);
    EXPECT_TRUE(grid.shows("Please finish inaugural draft first!"));
    EXPECT_FALSE(grid.shows("Average Team Revenue"));
}

// Outside the preseason the financial system and the service years are
// locked; money can be changed in any phase.
TEST_F(LeagueFinancialsTab, TheServiceYearsAreLockedOutsideThePreseason)
{
    top->league_state = LEAGUE_STATE_REGULAR_SEASON;
    const RECORDING_GRID grid = build(top, SETUP);
    for (const int32_t code : {int32_t(ROW_FINANCE_SYSTEM), int32_t(ROW_FINANCE_FREE_AGENCY_YEARS),
                               int32_t(ROW_FINANCE_ARBITRATION_YEARS)})
        EXPECT_FALSE(grid.cell_of(code)->enabled) << code;
    EXPECT_TRUE(grid.cell_of(ROW_FINANCE_CASH_MAXIMUM)->enabled);
    // The write is refused by itself, not only by the disabled cell, so a change that does not
    // come from the grid is held to the same lock. The years stay at 6.
    EXPECT_FALSE(write(SETUP, ROW_FINANCE_FREE_AGENCY_YEARS, 4));
    EXPECT_EQ(top->rules_fa_minimum_years, 6);
    EXPECT_TRUE(write(SETUP, ROW_FINANCE_CASH_MAXIMUM, 0, "$5,000,000"));
    EXPECT_EQ(top->rules_cash_maximum, 5000000u);
}

}  // namespace

namespace {

// Refresh asks the page to build the view again, which projects anew.
TEST_F(LeagueFinancialsTab, TheProjectionHasItsRefresh)
{
    top->rules_financials = 1;
    const RECORDING_GRID grid = build(top, SETUP);
    // Searches every cell, because the button's place in the layout is not the point. It must send
    // the editor's common refresh code, not the ROW_FINANCE_REFRESH of this tab.
    bool refresh = false;
    for (const std::vector<OPTION_CELL>& row : grid.rows)
        for (const OPTION_CELL& cell : row)
            refresh = refresh || (cell.kind == OPTION_CELL_KIND::COMMAND && cell.command == LEAGUE_SETTINGS_CODE_REFRESH &&
                                  cell.text == "Refresh");
    EXPECT_TRUE(refresh);
}

// The game setup page applies the settings to its running league with the
// league functions' commands, below the projection; the new-game page has
// no league to apply them to, and a pending inaugural draft no projection.
TEST_F(LeagueFinancialsTab, TheRunningLeagueHasTheButtonsThatApplyTheSettings)
{
    top->rules_financials = 1;
    // Collects the codes in the order of rows and cells, so comparing the lists also fixes the
    // order of the buttons, not just their presence.
    auto commands = [this](SETTINGS_PAGE page) {
        std::vector<int32_t> codes;
        for (const std::vector<OPTION_CELL>& row : build(top, page).rows)
            for (const OPTION_CELL& cell : row)
                if (cell.kind == OPTION_CELL_KIND::COMMAND)
                    codes.push_back(cell.command);
        return codes;
    };
    const std::vector<int32_t> setup = {LEAGUE_SETTINGS_CODE_REFRESH, LEAGUE_SETTINGS_CODE_ASSIGN_TEAM_FINANCES,
                                        LEAGUE_SETTINGS_CODE_ASSIGN_PLAYER_CONTRACTS,
                                        LEAGUE_SETTINGS_CODE_ASSIGN_STAFF_CONTRACTS};
    EXPECT_EQ(commands(SETUP), setup);
    EXPECT_EQ(commands(NEW_GAME), std::vector<int32_t>{LEAGUE_SETTINGS_CODE_REFRESH});
    CALENDAR_DATE date;
    date.set_date(3, 2013, 1);
    database->world->current_date.set_date(1, 2013, 1);
    database->world->add_event(date, LEAGUE_EVENT_INAUGURAL_DRAFT, top->league_id, "Inaugural Draft");
    // Even Refresh is gone here: with the draft pending there is no projection to compute again,
    // and the buttons below it leave together with it.
    EXPECT_TRUE(commands(SETUP).empty());
}

}  // namespace
