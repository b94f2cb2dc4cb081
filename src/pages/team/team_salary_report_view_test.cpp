// The team screen's salary report on the skinned bench: the rankings of
// the cost rows, the lists of players, the payroll by roster, the
// attendance block and the league without finances.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/season/scheduled_game.h"
#include "model/staff/team_history.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "pages/team/team_page.h"
#include "ui/app/team_screen_selections.h"
#include "ui/framework/content_page_test_support.h"
#include "ui/framework/panel_frame.h"
#include "ui/wm/grid.h"
#include "ui/wm/wm_test_bench.h"

namespace {

using content_page_test::CONTENT_PAGE_BENCH;
using wm_test::WM_TEST_BENCH;

// Opens real team pages over a small league of three clubs and compares the text of their grid
// rows, with cells joined by "|". Each test changes the model first and then opens a page, because
// the report takes its figures when it is built; a later change needs a new page. Columns are
// found by the order in which the page adds its grids: 0 general, 1 efficiency, 2 attendance. The
// screen selections are global, so they are saved before each test and put back after it.
class TeamSalaryReportView : public CONTENT_PAGE_BENCH {
protected:
    void SetUp() override
    {
        CONTENT_PAGE_BENCH::SetUp();
        database->is_open = 1;
        saved_selections = team_screen_selections;
        league = database->get_league(1);
        league->league_level = 1;
        league->season_year = 2027;
        league->league_state = LEAGUE_STATE_REGULAR_SEASON;
        // The report needs this flag; without it the page shows only the notice.
        league->rules_financials = 1;
        league->rules_schedule_games_per_team = 162;
        league->rules_minimum_salary = 500'000;
        current_league_id = 1;
        register_team_pages();
        database->active_human_manager = add_manager("Dana", "Whitley", montreal, 0, 0);
        denver->level = 1;
        boston = add_team("Boston", "Owls", 1);
        // The league's clubs are those of its divisions.
        auto* sub_league = new SUB_LEAGUE;
        auto* division = new DIVISION;
        // The ids go into the division because the report asks the league for its clubs. A club
        // left out here would be missing from the ranks and averages.
        for (TEAM* team : {montreal, denver, boston})
            division->add_team_id(team->team_id);
        sub_league->divisions.add(division);
        league->sub_leagues.add(sub_league);
        // With equal expenses everywhere, the rank in a cost row depends on the statistic alone.
        for (TEAM* team : {montreal, denver, boston})
            team->finances.player_expenses = 10'000'000;
    }
    void TearDown() override
    {
        team_screen_selections = saved_selections;
        CONTENT_PAGE_BENCH::TearDown();
    }
    // Adds a shortstop to Montreal on a one-year major-league contract. He always goes on the full
    // roster, and on the active one only if asked, so passing false makes a reserve player.
    PLAYER* signed_player(const char* last, int32_t salary, bool active = true)
    {
        PLAYER* player = add_player(database->players.count + 1, "Al", last, montreal, 6);
        player->contract.is_major = 1;
        // Year 0 of the contract makes salary[0] the current salary.
        player->contract.current_year = 0;
        player->contract.years = 1;
        player->contract.salary[0] = salary;
        for (int list : {ROSTER_ALL, ROSTER_ACTIVE})
            if (list == ROSTER_ALL || active)
                for (int32_t& slot : montreal->rosters.edit(list))
                    if (slot == 0) {
                        slot = player->id;
                        break;
                    }
        return player;
    }
    TEAM_PAGE* open()
    {
        return show(new TEAM_PAGE(montreal->team_id, TEAM_TAB_ADVANCED, 0));
    }
    // Looks only at the direct children of the frame's content and keeps their order, which is
    // what the column indices rest on.
    static std::vector<WM_GRID*> grids_of(const TEAM_PAGE* page)
    {
        std::vector<WM_GRID*> grids;
        WM_OBJECT_LIST::WALK walk(page->frame->content->children);
        while (WM_SCREEN_OBJECT* child = walk.next())
            if (auto* grid = dynamic_cast<WM_GRID*>(child))
                grids.push_back(grid);
        return grids;
    }
    static std::vector<std::string> column(const TEAM_PAGE* page, size_t index)
    {
        const std::vector<WM_GRID*> grids = grids_of(page);
        // A missing column gives an empty list, so a size check in the test fails cleanly instead
        // of reading past the end.
        return index < grids.size() ? rows_of(grids[index]) : std::vector<std::string>();
    }
    // Returns the first match from the top. That matters for "1) ", which starts a row in both
    // player lists: the best-paid player is the one found.
    static std::string row_starting(const std::vector<std::string>& rows, const std::string& start)
    {
        for (const std::string& row : rows)
            if (row.rfind(start, 0) == 0)
                return row;
        return "(none)";
    }
    // Adds a game already played, by default a regular-season one in Montreal. It does not touch
    // the clubs' finances, so a test must set the attendance totals itself.
    void add_home_game(int32_t attendance, int16_t type = GAME_TYPE_REGULAR_SEASON, TEAM* home = nullptr)
    {
        auto* game = new SCHEDULED_GAME();
        game->league_id = 1;
        game->home_team = (home ? home : montreal)->team_id;
        game->away_team = denver->team_id;
        game->game_type = type;
        game->played = 1;
        game->runs[0] = 2;
        game->runs[1] = 5;
        game->attendance = attendance;
        database->world->scheduled_games.add(game);
        game->game_id = database->world->scheduled_games.count;
    }
    TEAM_SCREEN_SELECTIONS saved_selections;
    LEAGUE* league = nullptr;
    TEAM* boston = nullptr;
};

TEST_F(TeamSalaryReportView, ClubsWithoutWinsOrVorpShowNoCost)
{
    // Boston's 50 wins cost 200,000 each, the only real cost in that row, so the two clubs without
    // a win share second place. The 40 losses all round give 10,000,000 / 40 = 250,000 for each
    // club.
    montreal->standing.w = 0;
    denver->standing.w = 0;
    boston->standing.w = 50;
    for (TEAM* team : {montreal, denver, boston})
        team->standing.l = 40;
    const std::vector<std::string> rows = column(open(), 1);
    ASSERT_GE(rows.size(), 7u);
    EXPECT_EQ(rows[2], "Cost per Win|t-2nd|-") << "no win: no cost, ranked with the other after the club with wins";
    EXPECT_EQ(rows[3], "Cost per Loss|t-1st|$250,000") << "all three alike";
    EXPECT_EQ(rows[6], "Cost per VORP|t-1st|-") << "nobody has any";
}

TEST_F(TeamSalaryReportView, SevenCandidatesShowBothEndsOfTheList)
{
    for (int32_t i = 0; i < 7; ++i)
        signed_player(("Player" + std::to_string(i)).c_str(), 1'000'000 + 100'000 * i);
    // He is signed like the others and then loses the major-league flag, so his 900,000 must not
    // count. As an eighth candidate he would move the end of the list past 7.
    signed_player("Minor", 900'000)->contract.is_major = 0;  // no candidate, no salary counted
    const std::vector<std::string> rows = column(open(), 1);
    std::vector<std::string> places;
    // The players start at row 9, after two headings, two notes and five cost rows. Only the place
    // before the bracket is kept, as this test is about which places are shown and not who holds
    // them.
    for (size_t i = 9; i < rows.size(); ++i)
        if (!rows[i].empty())
            places.push_back(rows[i].rfind("...", 0) == 0 ? "..." : rows[i].substr(0, rows[i].find(')')));
    EXPECT_EQ(places, (std::vector<std::string>{"1", "2", "3", "4", "5", "...", "3", "4", "5", "6", "7"}));
}

TEST_F(TeamSalaryReportView, TheGeneralColumnListsPayAndPopularity)
{
    signed_player("Rich", 9'000'000)->local_pop = 7;
    PLAYER* star = signed_player("Star", 2'000'000);
    star->local_pop = 5;
    star->national_pop = 5;
    PLAYER* disliked = signed_player("Booed", 1'000'000);
    disliked->local_pop = 7;
    disliked->national_pop = 7;
    // On the full roster but not the active one: he still has to appear among the best paid and in
    // the payroll.
    signed_player("Farmhand", 3'000'000, false);
    const std::vector<std::string> rows = column(open(), 0);
    ASSERT_GE(rows.size(), 5u);
    EXPECT_EQ(rows[0], "GENERAL INFORMATION");
    EXPECT_EQ(row_starting(rows, "1) "), "1) SS Al Rich|$9,000,000");
    EXPECT_EQ(row_starting(rows, "2) "), "2) SS Al Farmhand|$3,000,000");
    // The sum of all four salaries: 9,000,000 + 2,000,000 + 1,000,000 + 3,000,000.
    EXPECT_EQ(row_starting(rows, "Player Payroll"), "Player Payroll|1st|$15,000,000");
    std::vector<std::string> popular;
    bool in_popular = false;
    // Both lists number their players alike, so the rows are collected only after the popularity
    // heading.
    for (const std::string& row : rows) {
        if (row == "MOST POPULAR PLAYERS")
            in_popular = true;
        else if (in_popular && !row.empty())
            popular.push_back(row);
    }
    ASSERT_GE(popular.size(), 3u);
    EXPECT_EQ(popular[0], "1) SS Al Star|");
    EXPECT_EQ(popular.back(), "4) SS Al Booed|") << "a disliked player sorts below every known popularity";
}

TEST_F(TeamSalaryReportView, PayrollByRosterNamesTheMinorLeaguesOnlyWithAffiliates)
{
    signed_player("Active", 2'000'000);
    signed_player("Reserve", 1'000'000, false);
    std::vector<std::string> rows = column(open(), 0);
    // Row 0 is the first section's heading, so a 0 left here means the roster heading was not
    // found, and the check below stops the test.
    size_t at = 0;
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i] == "PAYROLL BY ROSTER")
            at = i;
    ASSERT_GT(at, 0u);
    ASSERT_GT(rows.size(), at + 3);
    EXPECT_EQ(rows[at + 1], "Active Roster|$2,000,000");
    EXPECT_EQ(rows[at + 3], "Reserve Roster|$1,000,000") << "without affiliates";
    // The link is set from both sides, in the parent's list and in the affiliate's parent id.
    montreal->add_affiliate(denver->team_id, false);
    denver->parent_team_id = montreal->team_id;
    rows = column(open(), 0);
    // The index from the first page still holds, because the affiliates' row replaces the reserve
    // row and adds none.
    EXPECT_EQ(rows[at + 3], "Minor Leagues|$0") << "the affiliates' rosters hold nobody";
}

TEST_F(TeamSalaryReportView, AttendanceComparesWithLastSeason)
{
    add_home_game(30'000);
    add_home_game(40'000);
    // This game and the one at Denver are there to be ignored: the average must stay at 70,000 / 2
    // = 35,000.
    add_home_game(55'000, GAME_TYPE_SPRING_TRAINING);
    add_home_game(25'000, GAME_TYPE_REGULAR_SEASON, denver);
    montreal->finances.attendance = 70'000;
    // Over 81 home games, half of the 162 scheduled, this is 30,000 a game, and 35,000 against
    // 30,000 is +16.7%. The history records below carry other figures for 2026, so the row also
    // shows which source is compared.
    montreal->finances_last_season.attendance = 2'430'000;
    denver->finances.attendance = 25'000;
    // Fifteen seasons, more than the list shows. Each attendance contains its year, so a row with
    // the wrong season's figure would stand out.
    for (int32_t year = 2012; year < 2027; ++year) {
        auto* season = new TEAM_HISTORY(montreal->team_id);
        season->year = year;
        season->finances.attendance = 1'000'000 + year;
        montreal->history.add(season);
    }
    const std::vector<std::string> rows = column(open(), 2);
    ASSERT_GE(rows.size(), 15u);
    EXPECT_EQ(rows[1], "Total Attendance|1st|70,000");
    EXPECT_EQ(rows[2], "Attendance per Game|35,000");
    EXPECT_EQ(rows[3], "Change from 2026|+16.7%");
    EXPECT_EQ(rows[4], "ATTENDANCE HISTORY");
    EXPECT_EQ(rows[5], "2026|1,002,026");
    EXPECT_EQ(rows[14], "2017|1,002,017") << "the newest ten";
    EXPECT_TRUE(rows.size() == 15u || rows[15].empty());
}

TEST_F(TeamSalaryReportView, BeforeTheFirstHomeGameLastSeasonStands)
{
    // With no home game played, last season's total stands in for the current one, while the
    // average per game stays at 0.
    montreal->finances_last_season.attendance = 2'000'000;
    const std::vector<std::string> rows = column(open(), 2);
    ASSERT_GE(rows.size(), 4u);
    EXPECT_EQ(rows[1], "Total Attendance|1st|2,000,000");
    EXPECT_EQ(rows[2], "Attendance per Game|0");
    EXPECT_EQ(rows[3], "ATTENDANCE HISTORY") << "no change row";
    // Games this season but none last season: nothing to compare with.
    montreal->finances_last_season.attendance = 0;
    montreal->finances.attendance = 30'000;
    add_home_game(30'000);
    EXPECT_EQ(column(open(), 2)[3], "ATTENDANCE HISTORY");
}

TEST_F(TeamSalaryReportView, ALeagueWithoutFinancesShowsOneLine)
{
    league->rules_financials = 0;
    TEAM_PAGE* page = open();
    const std::vector<WM_GRID*> grids = grids_of(page);
    ASSERT_EQ(grids.size(), 1u);
    EXPECT_EQ(rows_of(grids[0]), (std::vector<std::string>{"No financials in this league!"}));
    // The toolbar stays empty too, since the page stops at the notice before adding any button.
    EXPECT_TRUE(page->frame->toolbar_objects.empty());
}

TEST_F(TeamSalaryReportView, OnlyACommissionerIsOfferedTheWayToTheEditor)
{
    // Opens a new page on each call, because the buttons are chosen when the view is built and an
    // open page would not follow the change of mode.
    const auto captions = [this] {
        std::vector<std::string> texts;
        for (const WM_SCREEN_OBJECT* object : open()->frame->toolbar_objects)
            if (const auto* button = dynamic_cast<const WM_BUTTON*>(object))
                texts.push_back(button->get_text());
        return texts;
    };
    EXPECT_EQ(captions(), (std::vector<std::string>{"PLAYER SALARY REPORT"}));
    database->active_human_manager->set_commissioner_mode(true);
    EXPECT_EQ(captions(), (std::vector<std::string>{"PLAYER SALARY REPORT", "EDIT FINANCIALS"}));
    database->active_human_manager->set_commissioner_mode(false);
}

}  // namespace
