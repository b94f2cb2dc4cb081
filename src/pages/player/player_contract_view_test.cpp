// The contract and status view: the rows of the running contract and its
// clauses, of an extension, and of the roster standing, the buttons that
// open the contract page, and where the game screen differs.

#include "pages/player/player_contract_view.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/league/league.h"
#include "pages/player/player_page.h"
#include "pages/player/player_view_test_support.h"
#include "ui/framework/content_page_test_support.h"
#include "ui/framework/page_base.h"
#include "ui/framework/widget_layouts.h"
#include "ui/wm/wm_test_bench.h"

namespace {

using content_page_test::CONTENT_PAGE_BENCH;
using player_view_test::grid_rows;
using player_view_test::grid_titled;
using ROWS = std::vector<std::string>;

// Compares the whole row. Rows come as cells joined by "|", so a label without a value has to be
// asked for as "None|".
bool has_row(const ROWS& rows, const std::string& row)
{
    for (const std::string& r : rows)
        if (r == row)
            return true;
    return false;
}

// The rows from the first that begins with the label on.
int32_t row_of(const ROWS& rows, const std::string& start)
{
    // Compares just the beginning, so a label finds its row whatever the value is. The tests use
    // -1 to state that a row is absent.
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i].compare(0, start.size(), start) == 0)
            return int32_t(i);
    return -1;
}

// Sets up one player on the user's own club in a league with money, which is the state where both
// buttons are possible. A test changes fields through the pointers and calls view(), which builds
// the page anew, so each call shows the state at that moment.
class ContractView : public CONTENT_PAGE_BENCH {
protected:
    void SetUp() override
    {
        // Has to run first: the database and the clubs used below come from the base.
        CONTENT_PAGE_BENCH::SetUp();
        database->is_open = 1;
        league = database->get_league(1);
        // The same season that sign() starts its contracts in.
        league->season_year = 2013;
        // One past the number of players, which gives him an id of his own.
        player = add_player(int32_t(database->players.count) + 1, "Vic", "Orme", montreal, 6);
        // Set by hand because the extension button compares the organisation, not the team, with
        // the user's club.
        player->organization_id = montreal->team_id;
        player->age = 27;
        // Index 1 of the expectation texts, "Expects to be in the starting lineup".
        player->expectation = 2;
        manager = add_manager("Gil", "Hart", montreal, 0, 0);
        // Without an active manager the view knows no user club or league and would offer no
        // button.
        database->active_human_manager = manager;
        register_player_pages();
    }
    // A major league contract from 2013 of the seasons at a million each.
    void sign(int32_t years, int32_t current_year)
    {
        PLAYER_CONTRACT& c = player->contract;
        // Starts from a fresh record, so clauses and options left by an earlier case are gone
        // after each call.
        c = PLAYER_CONTRACT();
        c.is_major = 1;
        c.season_year = 2013;
        c.years = uint8_t(years);
        c.current_year = uint8_t(current_year);
        // Salaries rise with the year, 1,000,000 then 2,000,000 and so on, so the amount in a row
        // shows which year it was read from.
        for (int32_t y = 0; y < years; ++y)
            c.salary[y] = 1000000 * (y + 1);
    }
    // The three grids as built on the host of the kind over the page's frame.
    struct VIEW {
        ROWS contract, extension, roster;
    };
    VIEW view(PLAYER_VIEW_HOST_KIND kind = PLAYER_VIEW_ON_PLAYER_PAGE)
    {
        // The kind is changed on a copy of the host, after the page was made. The game screen's
        // branches thus run over the player page's frame, without a game screen.
        page = show(new PLAYER_PAGE(player->id, PLAYER_TAB_PROFILE));
        PLAYER_VIEW_HOST host = page->view_host();
        host.kind = kind;
        return built(host);
    }
    VIEW built(const PLAYER_VIEW_HOST& host)
    {
        // The page may hold grids of its own, so they are listed before and after the call. The
        // three new ones stand at the end, in the order they were added.
        std::vector<const WM_GRID*> before;
        player_view_test::find_grids(host.content, &before);
        add_player_contract_view(host, *player);
        std::vector<const WM_GRID*> after;
        player_view_test::find_grids(host.content, &after);
        EXPECT_EQ(after.size(), before.size() + 3);
        VIEW v;
        // The expectation above does not stop the test, so a wrong count must not be used as an
        // index; the rows then stay empty and the comparisons fail.
        if (after.size() == before.size() + 3) {
            v.contract = grid_rows(after[before.size()]);
            v.extension = grid_rows(after[before.size() + 1]);
            v.roster = grid_rows(after[before.size() + 2]);
        }
        return v;
    }
    const WM_BUTTON* button_in(const char* title) const
    {
        // Looks for the first button in the first column of the grid with that title. The title is
        // given as shown, in capitals. It searches the page of the last view() call, so one has to
        // come first, and an unknown title ends the loop at once and gives null.
        const WM_GRID* grid = grid_titled(page->frame, title);
        for (int32_t r = 0; grid && r < grid->row_count; ++r)
            if (auto* b = dynamic_cast<const WM_BUTTON*>(grid->get_cell_object(GRID_COLUMN{0}, GRID_ROW{r})))
                return b;
        return nullptr;
    }
    LEAGUE* league = nullptr;
    PLAYER* player = nullptr;
    HUMAN_MANAGER* manager = nullptr;
    // Null until view() is called, and replaced by each further call.
    PLAYER_PAGE* page = nullptr;
};

TEST_F(ContractView, ServiceTimeWaiversAndOptionsInWords)
{
    player->mlb_service_years = 10;
    // A career total: the expected 130 days are what is left of it after ten full years.
    player->mlb_service_days = 1850;
    player->mlb_service_days_this_year = 12;
    player->pro_service_years = 11;
    player->pro_service_days_this_year = 40;
    // Without this flag the row for the waiver status is not written at all.
    player->is_on_waivers = 1;
    struct CASE {
        int32_t claimed_by;
        uint8_t days_left, irrevocable;
        int16_t options_used;
        uint8_t used_this_year;
        const char* waivers;
        const char* options;
        const char* used;
    };
    // The waiver columns cover two, one and no days left as well as a claim, each claim and open
    // wait with and without the irrevocable mark somewhere in the list. Three options used appears
    // twice, since the year of use alone separates "Last option year" from "Out of option years".
    const CASE cases[] = {
        {0, 2, 0, 3, 1, "Clears waivers in 2 days", "Last option year", "YES"},
        {0, 1, 1, 3, 0, "Clears waivers tomorrow (Irrevocable)", "Out of option years", "No"},
        {0, 0, 0, 1, 0, "CLEARED WAIVERS", "2 option year(s) left", "No"},
        {denver->team_id, 3, 0, 0, 0, "Claimed by Denver, 3 Day(s) left", "3 option year(s) left", "No"},
        {denver->team_id, 2, 1, 2, 1, "Claimed by Denver, 2 Day(s) left (Irrevocable)", "1 option year(s) left",
         "YES"},
    };
    for (const CASE& c : cases) {
        player->claimed_team_id = c.claimed_by;
        player->days_on_waivers_left = c.days_left;
        player->irrevocable_waivers = c.irrevocable;
        player->options_used = c.options_used;
        player->option_used_this_year = c.used_this_year;
        // The page is built again for each case, which is how the changed fields reach the rows.
        const ROWS roster = view().roster;
        EXPECT_TRUE(has_row(roster, "Major League Service Time|10 Year(s), 130 Days"));
        EXPECT_TRUE(has_row(roster, "Major League Service This Year|12 Days"));
        EXPECT_TRUE(has_row(roster, "Time as a Professional|11 Year(s), 40 Days"));
        EXPECT_TRUE(has_row(roster, std::string("Waiver Status|") + c.waivers)) << c.waivers;
        EXPECT_TRUE(has_row(roster, std::string("Minor League Options|") + c.options)) << c.options;
        EXPECT_TRUE(has_row(roster, std::string("Option used this Season?|") + c.used)) << c.options;
    }
    // The game screen has no row for an option used this season.
    EXPECT_EQ(row_of(view(PLAYER_VIEW_ON_GAME_SCREEN).roster, "Option used this Season?"), -1);
}

TEST_F(ContractView, WhichRosterRowsTheLeaguesRulesAllow)
{
    // Everything at its defaults. The first rows are checked by position to fix their order, the
    // later ones by content, since the league's rules decide how many there are.
    const ROWS all = view().roster;
    EXPECT_EQ(all[0], "ROSTER STATUS INFORMATION");
    EXPECT_EQ(all[1], "Player Expectation|Expects to be in the starting lineup");
    EXPECT_EQ(all[2], "Trade Availability|Available");
    EXPECT_EQ(all[3], "Major League Service Time|0 Year(s), 0 Days");
    EXPECT_TRUE(has_row(all, "Time on Secondary Roster|0 Year(s), 0 Days"));
    // He has no professional years and no protected ones were set: 0 + 1 is not below his
    // protection, and he is not on the secondary roster.
    EXPECT_TRUE(has_row(all, "Rule 5 Draft Eligibility|ELIGIBLE"));
    EXPECT_EQ(row_of(all, "Waiver Status"), -1);

    // Without money the rows stop after the trade status.
    league->rules_financials = 0;
    // Compares the full list, so a row that slips in after the trade status would fail.
    EXPECT_EQ(view().roster, (ROWS{all[0], all[1], all[2]}));
    // Put back because the next steps need a league with money once the last league is in use.
    league->rules_financials = 1;

    // A player of no league, last league or draft league.
    player->league_id = 0;
    player->expectation = 99;  // not one of the listed: an empty value
    // 99 gives index 98, past the nine texts. The expectation row stands even without a league,
    // and the rows end with the notice.
    EXPECT_EQ(view().roster, (ROWS{all[0], "Player Expectation|", "No matching league found!|"}));
    // His last league's rules count when he has none.
    player->last_league_id = 1;
    player->rehab_days_left = 5;
    player->trade_status = 2;
    const ROWS last = view().roster;
    // The rehab row goes in ahead of the expectation and pushes the trade row from 2 to 3.
    EXPECT_EQ(last[1], "Rehab Time Left|5 Day(s)");
    EXPECT_EQ(last[3], "Trade Availability|On Trading Block");
}

TEST_F(ContractView, RuleFiveArbitrationAndFreeAgency)
{
    // One year with current_year 0 is the contract's last season, which the row for the free agent
    // type at the end needs.
    sign(1, 0);
    struct CASE {
        const char* why;
        uint8_t service_years, pro_years;
        int16_t protected_years;
        uint8_t on_secondary;
        const char* rule_5;
        const char* arbitration;
        bool estimate;
    };
    // Arbitration after 3 years, free agency after 6 (the league's defaults).
    const CASE cases[] = {
        {"new", 0, 0, 3, 0, "Ineligible(less than 3 pro years)", "Not yet eligible", false},
        {"one year short", 2, 3, 3, 1, "Protected (on secondary roster)",
         "Not yet, but possibly eligible after this season", true},
        {"arbitration", 4, 5, 3, 0, "ELIGIBLE", "Arbitration eligible in offseason", true},
        {"last year before free agency", 5, 6, 3, 0, "ELIGIBLE", "Eligible, but possibly free agent after season!",
         true},
        {"free agent after the contract", 6, 7, 3, 0, "ELIGIBLE", "Not eligible, free agent after contract expires!",
         false},
    };
    // With arbitration after 3 years and free agency after 6, the estimate covers 2 to 5 years of
    // service: "one year short" has one, and the six-year player no longer does. For Rule 5, 0
    // professional years are ineligible as 0 + 1 < 3, while 3 and more leave it to the secondary
    // roster.
    for (const CASE& c : cases) {
        player->mlb_service_years = c.service_years;
        player->pro_service_years = c.pro_years;
        player->years_protected_from_rule_5 = c.protected_years;
        player->is_on_secondary = c.on_secondary;
        const ROWS roster = view().roster;
        EXPECT_TRUE(has_row(roster, std::string("Rule 5 Draft Eligibility|") + c.rule_5)) << c.why;
        EXPECT_TRUE(has_row(roster, std::string("Salary Arbitration Status|") + c.arbitration)) << c.why;
        // Looks for the label and the dollar sign alone, so the test does not depend on the figure
        // the league works out.
        EXPECT_EQ(row_of(roster, "Arbitration Estimate|$") != -1, c.estimate) << c.why;
    }
    // Six years of service in the contract's last season: his stored type.
    player->free_agent_type = 3;
    // Builds on the last case above, which left him with six years of service.
    EXPECT_TRUE(has_row(view().roster, "Free Agent Type after Season|Type A"));
    // Without a stored type the league works it out: no season, no type.
    player->free_agent_type = 0;
    // He is not a free agent yet, so a stored 0 sends the question to the league.
    EXPECT_TRUE(has_row(view().roster, "Free Agent Type after Season|No Compensation"));
    player->free_agent_type = 9;  // not a type: an empty value
    EXPECT_TRUE(has_row(view().roster, "Free Agent Type after Season|"));
    player->contract_extension.years = 2;  // an extension keeps him
    // Two years in the extension are enough to take the row away, whatever the type.
    EXPECT_EQ(row_of(view().roster, "Free Agent Type after Season"), -1);
}

TEST_F(ContractView, AMinorLeaguersFreeAgencyAndADraftProspect)
{
    // An empty record counts as run out, since current year 0 is not below 0 years, so the row on
    // minor league free agency can appear.
    player->contract = PLAYER_CONTRACT();
    player->contract.is_major = 0;
    // Eligible once either his time outside the majors or outside the
    // secondary roster reaches the league's six years.
    player->pro_service_years = 6;
    // Both differences are 6 - 1 = 5, below the six years needed. Clearing the secondary year
    // afterwards lifts one of them to 6, and one is enough.
    player->mlb_service_years = 1;
    player->secondary_service_years = 1;
    ROWS roster = view().roster;
    EXPECT_TRUE(has_row(roster, "Minor League Free Agency Eligibility|Not eligible"));
    player->secondary_service_years = 0;
    roster = view().roster;
    EXPECT_TRUE(has_row(roster, "Minor League Free Agency Eligibility|Eligible after this season"));
    EXPECT_EQ(view().contract, (ROWS{"CONTRACT INFORMATION", "Minor League Contract"}));

    // A prospect before the draft: the slot and his signability for the
    // user's club, by abbreviation here and by name on the game screen.
    player->team_id = 0;
    // Without a league or last league the view falls back on the draft league set below, whose
    // rules then decide the rows.
    player->league_id = 0;
    player->free_agent = 1;
    player->draft_eligible = 1;
    player->draft_league_id = 1;
    player->age = 18;
    montreal->abbr.set("MON");
    roster = view().roster;
    // Stops the test here if rows are missing, as the next lines read them by index.
    ASSERT_GE(roster.size(), 3u);
    // Just the label is compared; for the signability the club's name is part of it.
    EXPECT_EQ(roster[1].substr(0, roster[1].find('|')), "Draft Bonus Demand");
    EXPECT_EQ(roster[2].substr(0, roster[2].find('|') + 1), "Signability for MON|");
    roster = view(PLAYER_VIEW_ON_GAME_SCREEN).roster;
    ASSERT_GE(roster.size(), 3u);
    // The literal is split after the accented letter because a hex escape in C++ takes in all hex
    // digits that follow: the "a" of the next part would become part of the character code.
    EXPECT_EQ(roster[2].substr(0, roster[2].find('|') + 1), "Signability for Montr\xE9" "al|");
    // After the draft he asks for his money.
    league->next_draft_type = 1;
    player->amateur_value = 250000;
    roster = view().roster;
    EXPECT_EQ(roster[1], "Draft Bonus Demand|$250,000");
    // Once the draft is over the signability row goes, though the league and the user's club are
    // unchanged.
    EXPECT_EQ(row_of(roster, "Signability for"), -1);
}

TEST_F(ContractView, TheRunningContractsRowsAndTheRenewalNote)
{
    // His last season before arbitration: the note takes a row of its own.
    sign(1, 0);
    const ROWS last = view().contract;
    // The whole list, to fix the order as well as the texts. The salary has a space in front
    // because the option mark before it is empty.
    EXPECT_EQ(last, (ROWS{"CONTRACT INFORMATION", "Contract Type|Major League Contract", "Expires|After 2013 Season",
                          "(Contract gets automatically renewed)", "Signed prior to|2013 Season",
                          "Total guaranteed value when signed|$1,000,000", "Total years when signed|1 Year",
                          "REMAINING SALARIES", "2013 Season| $1,000,000", "ADDITIONAL CLAUSES & INCENTIVES",
                          "None|"}));
    // In arbitration the note says so; before the last year there is none.
    player->mlb_service_years = 4;
    // Same place in the list: four years of service change the note's wording, not its row.
    EXPECT_EQ(view().contract[3], "(New contract through arbitration)");
    // Second of three seasons: 1 + 1 is not 3, so there is no note and the rows below it move up
    // by one. The salaries start at 2014, as 2013 has been played.
    sign(3, 1);
    const ROWS running = view().contract;
    EXPECT_EQ(running[3], "Signed prior to|2013 Season");
    EXPECT_EQ(running[5], "Total years when signed|3 Years");
    EXPECT_EQ(running[7], "2014 Season| $2,000,000");
    EXPECT_EQ(running[8], "2015 Season| $3,000,000");
    // The game screen writes the sub headers as they are.
    const ROWS game = view(PLAYER_VIEW_ON_GAME_SCREEN).contract;
    // The grid's own title is in capitals on both screens; the sub headers differ.
    EXPECT_EQ(game[0], "CONTRACT INFORMATION");
    EXPECT_EQ(game[6], "Remaining salaries");
    EXPECT_EQ(game[9], "Additional clauses & incentives");
}

// A player on a club whose contract record was never filled (no years, no
// first season) read "Expires|After -1 Season" and "Signed prior to|0
// Season"; a contract signed for this season names this season.
TEST_F(ContractView, AnUnsignedContractNamesNoSeasonsAndANewOneThisSeason)
{
    struct CASE {
        const char* why;
        int32_t season_year, years;
        uint8_t is_major;
        ROWS rows;
    };
    // The first two differ in is_major alone. The kind is tested before the years, so the empty
    // minor league record keeps its own wording.
    const CASE cases[] = {
        {"never signed", 0, 0, 1, {"CONTRACT INFORMATION", "NO CONTRACT SIGNED"}},
        {"never signed, minor league record", 0, 0, 0, {"CONTRACT INFORMATION", "Minor League Contract"}},
        {"signed for this season",
         2013,
         1,
         1,
         {"CONTRACT INFORMATION", "Contract Type|Major League Contract", "Expires|After 2013 Season",
          "(Contract gets automatically renewed)", "Signed prior to|2013 Season",
          "Total guaranteed value when signed|$1,000,000", "Total years when signed|1 Year", "REMAINING SALARIES",
          "2013 Season| $1,000,000", "ADDITIONAL CLAUSES & INCENTIVES", "None|"}},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.why);
        // With 0 years no salary is filled in, which leaves the record empty.
        sign(c.years, 0);
        // Follows sign(), which writes 2013 and a major league contract whatever the case says.
        player->contract.season_year = c.season_year;
        player->contract.is_major = c.is_major;
        const ROWS rows = view().contract;
        EXPECT_EQ(rows, c.rows);
        for (const std::string& row : rows)
            EXPECT_EQ(row.find(" 0 Season"), std::string::npos) << row;
    }
}

TEST_F(ContractView, OptionsAndClausesOfTheRunningContract)
{
    // Four years put option slot 0 on the third, 2015, and slot 1 on the fourth, 2016.
    sign(4, 0);
    PLAYER_CONTRACT& c = player->contract;
    c.non_guaranteed = 1;
    c.option_type[0] = CONTRACT_OPTION_VESTING;
    c.vesting_stat[0] = 0;
    c.vesting_needed[0] = 550;
    c.option_type[1] = CONTRACT_OPTION_TEAM;
    c.option_buyout[1] = 500000;
    c.no_trade = 1;
    c.minimum_pa = 400;
    c.minimum_pa_bonus = 100000;
    c.allstar_bonus = 50000;
    c.promised_role = 1;
    const ROWS rows = view().contract;
    // The clauses are found through their sub header, so rows added or dropped above them do not
    // upset the indices.
    const int32_t salaries = row_of(rows, "REMAINING SALARIES");
    ASSERT_NE(salaries, -1);
    EXPECT_EQ(rows[size_t(salaries) + 1], "2013 Season| $1,000,000");
    EXPECT_EQ(rows[size_t(salaries) + 3], "2015 Season|Vesting Opt. $3,000,000");
    EXPECT_EQ(rows[size_t(salaries) + 4], "2016 Season|Team Opt. $4,000,000");
    const int32_t clauses = row_of(rows, "ADDITIONAL CLAUSES & INCENTIVES");
    ASSERT_NE(clauses, -1);
    // Everything from the sub header to the end, in order: the guarantee, the options as
    // sentences, then the label and value pairs.
    EXPECT_EQ(ROWS(rows.begin() + clauses + 1, rows.end()),
              (ROWS{"Contract is not guaranteed.", "3rd year is a vesting option, requiring 550 PA.",
                    "4th year is a team option, with a $500,000 buyout.", "Promised Position / Role|Starting Lineup",
                    "NO TRADE CLAUSE|", "Bonus for min. 400 PA|$100,000", "All-Star bonus|$50,000"}));

    // The promised roles in words; the contract page stores a closer as 12.
    struct ROLE {
        uint8_t role;
        const char* text;
    };
    const ROLE roles[] = {{11, "Starting Pitcher"}, {12, "Closer"}, {13, "Closer"}, {2, "Catcher"}};
    // Replaces the contract full of clauses, leaving the promised role as the single one.
    sign(2, 0);
    for (const ROLE& r : roles) {
        player->contract.promised_role = r.role;
        EXPECT_TRUE(has_row(view().contract, std::string("Promised Position / Role|") + r.text)) << int(r.role);
    }
    // A one-year contract has no second-to-last year for an option.
    sign(1, 0);
    player->contract.option_type[0] = CONTRACT_OPTION_TEAM;
    // The team option sits in slot 0, whose year comes to 0 in a one-year contract, so it is
    // skipped and counts as no clause.
    EXPECT_EQ(view().contract.back(), "None|");
}

TEST_F(ContractView, ASignedExtension)
{
    // The extension is a record of its own; the running contract stays as the fixture left it.
    PLAYER_CONTRACT& e = player->contract_extension;
    e.is_major = 1;
    e.years = 3;
    e.salary[0] = 2000000;
    e.salary[1] = 2500000;
    e.salary[2] = 3000000;
    // Explains the total below: salaries of 7,500,000 plus this bonus make $8,000,000.
    e.signing_bonus = 500000;
    e.non_guaranteed = 1;
    // Slot 1 is the last year, the third here. Stat 3 takes the long wording, "innings pitched",
    // in an extension.
    e.option_type[1] = CONTRACT_OPTION_VESTING;
    e.vesting_stat[1] = 3;
    e.vesting_needed[1] = 180;
    e.cyyoung_bonus = 75000;
    EXPECT_EQ(view().extension,
              (ROWS{"CONTRACT EXTENSION INFORMATION", "Contract type|Major League Contract", "Total value|$8,000,000",
                    "Total years|3 Years", "SALARIES", "1st Season| $2,000,000", "2nd Season| $2,500,000",
                    "3rd Season|Vesting Opt. $3,000,000", "ADDITIONAL CLAUSES & INCENTIVES",
                    "Contract is not guaranteed. No fee will be paid upon release.",
                    "3rd year is a vesting option, required are 180 innings pitched.",
                    "Pitcher award bonus|$75,000"}));
    EXPECT_EQ(view(PLAYER_VIEW_ON_GAME_SCREEN).extension[4], "Salaries");
    // The same record read as a minor league one: the salary named in the text is still the first
    // year's 2,000,000 from above, and years, options and bonuses are not shown.
    e.is_major = 0;
    e.major_league_option = 1;
    EXPECT_EQ(view().extension,
              (ROWS{"CONTRACT EXTENSION INFORMATION", "Minor League contract with Major League option",
                    "Becomes 1-year Major League contract worth a guaranteed $2,000,000 if promoted / added to "
                    "40-man roster.",
                    "Player is granted free agency if not promoted before day 30 of the regular season."}));
}

TEST_F(ContractView, NegotiateExtensionOnlyForTheUsersOwnPlayers)
{
    sign(2, 0);
    struct CASE {
        const char* why;
        // A shorthand for the loop below: 0 is the user's club and any other number is Denver.
        int32_t organisation;
        uint8_t financials, reserve_clause;
        PLAYER_VIEW_HOST_KIND kind;
        bool offered;
    };
    // The four refusals each differ from the first case in one field, so a failure points to the
    // condition concerned.
    const CASE cases[] = {
        {"his own organisation", 0, 1, 0, PLAYER_VIEW_ON_PLAYER_PAGE, true},
        {"another organisation", 2, 1, 0, PLAYER_VIEW_ON_PLAYER_PAGE, false},
        {"no money in the league", 0, 0, 0, PLAYER_VIEW_ON_PLAYER_PAGE, false},
        {"reserve-clause era", 0, 1, 1, PLAYER_VIEW_ON_PLAYER_PAGE, false},
        {"the game screen", 0, 1, 0, PLAYER_VIEW_ON_GAME_SCREEN, false},
    };
    for (const CASE& c : cases) {
        player->organization_id = c.organisation ? denver->team_id : montreal->team_id;
        league->rules_financials = c.financials;
        league->reserve_clause_era = c.reserve_clause;
        const ROWS extension = view(c.kind).extension;
        ASSERT_GE(extension.size(), 2u) << c.why;
        EXPECT_EQ(extension[1], "NO EXTENSION SIGNED") << c.why;
        EXPECT_EQ(has_row(extension, "Negotiate Extension"), c.offered) << c.why;
    }
    // The button sends the extension command to the page.
    player->organization_id = montreal->team_id;
    league->rules_financials = 1;
    league->reserve_clause_era = 0;
    // The last case built the game screen's version without a button; this builds the player page
    // again for button_in to search.
    view();
    const WM_BUTTON* button = button_in("CONTRACT EXTENSION INFORMATION");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->event_callback, &page_event_callback);
    EXPECT_EQ(button->user_data, widget_code(PLAYER_CODE_EXTEND_CONTRACT));
}

TEST_F(ContractView, FreeAgentsAndWhoIsOfferedAContract)
{
    player->team_id = 0;
    player->free_agent = 1;
    player->contract = PLAYER_CONTRACT();
    player->contract.is_major = 0;
    ROWS contract = view().contract;
    // The empty text is the row left free between the notice and the button.
    EXPECT_EQ(contract, (ROWS{"CONTRACT INFORMATION", "Free Agent!", "", "Offer Contract"}));
    const WM_BUTTON* button = button_in("CONTRACT INFORMATION");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->user_data, widget_code(PLAYER_CODE_OFFER_CONTRACT));
    // No offers where the game screen's commands mean something else, nor
    // without a league that deals in money.
    EXPECT_EQ(view(PLAYER_VIEW_ON_GAME_SCREEN).contract, (ROWS{"CONTRACT INFORMATION", "Free Agent!"}));
    league->rules_financials = 0;
    EXPECT_EQ(view().contract, (ROWS{"CONTRACT INFORMATION", "Free Agent!"}));
    league->rules_financials = 1;
    manager->league_id = 0;
    // The league has its money back, but the manager belongs to no league, so the user has none to
    // make an offer in.
    EXPECT_EQ(view().contract, (ROWS{"CONTRACT INFORMATION", "Free Agent!"}));

    // Retired, draft-eligible or finished by an injury: no open free agent.
    struct CASE {
        const char* why;
        uint8_t retired, draft_eligible, career_ending;
    };
    // He is still flagged as a free agent. Each mark alone is enough to pass over that branch, and
    // his empty minor league record is read instead.
    const CASE cases[] = {{"retired", 1, 0, 0}, {"draft eligible", 0, 1, 0}, {"career-ending injury", 0, 0, 1}};
    for (const CASE& c : cases) {
        player->retired = c.retired;
        player->draft_eligible = c.draft_eligible;
        player->injury_career_ending = c.career_ending;
        EXPECT_EQ(view().contract, (ROWS{"CONTRACT INFORMATION", "Minor League Contract"})) << c.why;
    }
    player->retired = 0;
    player->draft_eligible = 0;
    player->injury_career_ending = 0;
    // With this flag still set the free agent notice would come first and hide the contract.
    player->free_agent = 0;
    player->contract.major_league_option = 1;
    player->contract.salary[0] = 600000;
    EXPECT_EQ(view().contract,
              (ROWS{"CONTRACT INFORMATION", "Minor League contract with Major League option",
                    "Becomes 1-year Major League contract worth", "$600,000 if added to active/40-man roster.",
                    "Player is granted free agency if not promoted", "before day 30 of the regular season."}));
}

// The offer is made only where the contract page would take it: a club at
// its league's foreigner limit is offered no foreign free agent.
TEST_F(ContractView, AFullForeignerLimitOffersNoContract)
{
    player->team_id = 0;
    player->free_agent = 1;
    player->contract = PLAYER_CONTRACT();
    // What counts is that the player's nation and the league's differ; the two numbers have no
    // other part in the test.
    player->nation_id = 77;
    league->nation_id = 78;  // every player of the club is foreign
    PLAYER* foreigner = database->get_player(1);
    ASSERT_NE(foreigner, nullptr);
    foreigner->nation_id = 77;
    // Puts one foreigner on the club's roster, the count against which the limits below are
    // measured.
    montreal->rosters.set(ROSTER_ALL, 0, foreigner->id);
    struct CASE {
        int16_t limit;
        bool offered;
        const char* why;
    };
    // With one foreigner at the club a limit of 2 leaves room and 1 does not. 0 means no limit,
    // and -1 admits nobody.
    const CASE cases[] = {
        {0, true, "no limit"},
        {2, true, "room for one more"},
        {1, false, "the one place taken by the club's foreigner"},
        {-1, false, "no foreigners at all"},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.why);
        league->rules_foreigner_limit = c.limit;
        const ROWS contract = view().contract;
        EXPECT_EQ(has_row(contract, "Offer Contract"), c.offered);
        // Asks the league with the same arguments as the view does, so the expected answer holds
        // for the rule itself as well as for the button.
        EXPECT_EQ(league->check_foreigner_rules(player->id, montreal->team_id, true, false), c.offered)
            << "as the contract page decides";
    }
    league->rules_foreigner_limit = 0;
    montreal->rosters.set(ROSTER_ALL, 0, 0);
}

}  // namespace
