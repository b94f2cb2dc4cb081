// The team screen's finance graphs on the skinned bench: which seasons each
// graph shows and in which order, the offseason's attendance, the currency
// rate, the graphs a league without finances leaves out, and their titles
// legible on the frame.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/staff/team_history.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "pages/team/team_page.h"
#include "ui/app/team_screen_selections.h"
#include "ui/framework/content_page_test_support.h"
#include "ui/framework/panel_frame.h"
#include "ui/panels/graph_panel.h"
#include "ui/wm/colour_contrast.h"
#include "ui/wm/script.h"
#include "ui/wm/wm_test_bench.h"

namespace {

using content_page_test::CONTENT_PAGE_BENCH;
using wm_test::WM_TEST_BENCH;

// The fixture prepares a league with finances in its 2027 season and a team with known figures. A
// test changes what it needs, calls open(), and then reads either the page's graph points or the
// panels on its frame.
class TeamFinanceGraphsView : public CONTENT_PAGE_BENCH {
protected:
    void SetUp() override
    {
        // The base fixture goes first because the database and the team used below come from it.
        CONTENT_PAGE_BENCH::SetUp();
        database->is_open = 1;
        // The selections are a global that outlives the page, so they are kept here and put back
        // in TearDown.
        saved_selections = team_screen_selections;
        league = database->get_league(1);
        league->league_level = 1;
        league->season_year = 2027;
        league->league_state = LEAGUE_STATE_REGULAR_SEASON;
        league->rules_financials = 1;
        current_league_id = 1;
        register_team_pages();
        database->active_human_manager = add_manager("Dana", "Whitley", montreal, 0, 0);
        TEAM_FINANCES& f = montreal->finances;
        f.attendance = 1'200'000;
        f.budget = 90'000'000;
        // The five cost figures from here to the draft budget add up to 45,000,000, and the four
        // revenues after them to 56,000,000. The test of a new team expects exactly these sums.
        f.player_expenses = 40'000'000;
        f.staff_expenses = 2'000'000;
        f.scouting_budget = 1'000'000;
        f.development_budget = 1'500'000;
        f.draft_budget = 500'000;
        f.gate_revenue = 30'000'000;
        f.media_revenue = 20'000'000;
        f.merchandising_revenue = 5'000'000;
        f.playoff_revenue = 1'000'000;
        // Twice the current attendance, so a test can tell which of the two records was read.
        montreal->finances_last_season.attendance = 2'400'000;
        montreal->standing.pct = 0.550;
    }
    void TearDown() override
    {
        team_screen_selections = saved_selections;
        CONTENT_PAGE_BENCH::TearDown();
    }
    // Past seasons, oldest first: season k draws k x 100,000 spectators.
    void add_past_seasons(int32_t first_year, int32_t count)
    {
        // The figures grow with k + 1, so the amount alone tells the season: the first has 100,000
        // spectators and the third 300,000.
        for (int32_t k = 0; k < count; ++k) {
            auto* season = new TEAM_HISTORY(montreal->team_id);
            season->year = first_year + k;
            season->pct = 0.400 + 0.01 * k;
            season->finances.attendance = 100'000 * (k + 1);
            season->finances.budget = 1'000'000 * (k + 1);
            season->finances.player_expenses = 10'000 * (k + 1);
            season->finances.gate_revenue = 20'000 * (k + 1);
            // Seasons are added oldest first because the view walks the history from its end to
            // show the newest first.
            montreal->history.add(season);
        }
    }
    TEAM_PAGE* open()
    {
        // The points are filled while the view is built, so a test must set up its league, team
        // and history before this call.
        return show(new TEAM_PAGE(montreal->team_id, TEAM_TAB_GRAPHS, 0));
    }
    static std::vector<std::string> labels(const TEAM_PAGE* page, int32_t graph)
    {
        std::vector<std::string> texts;
        for (const GRAPH_ITEM& item : page->graph_items[graph])
            texts.push_back(item.label.c_str());
        return texts;
    }
    static std::vector<int64_t> amounts(const TEAM_PAGE* page, int32_t graph)
    {
        // Points of the record graph carry their value in the fraction and have amount 0, so this
        // helper suits the other three graphs.
        std::vector<int64_t> values;
        for (const GRAPH_ITEM& item : page->graph_items[graph])
            values.push_back(item.amount);
        return values;
    }
    static std::vector<GRAPH_PANEL*> graphs_of(const TEAM_PAGE* page)
    {
        std::vector<GRAPH_PANEL*> graphs;
        // Panels come back in the order the view added them, which is the graph order. When the
        // view leaves a graph out, the later ones move up, so an index equals the graph number
        // only if all four are there.
        WM_OBJECT_LIST::WALK walk(page->frame->content->children);
        while (WM_SCREEN_OBJECT* child = walk.next())
            if (auto* graph = dynamic_cast<GRAPH_PANEL*>(child))
                graphs.push_back(graph);
        return graphs;
    }
    TEAM_SCREEN_SELECTIONS saved_selections;
    LEAGUE* league = nullptr;
};

TEST_F(TeamFinanceGraphsView, ANewTeamShowsItsCurrentSeasonOnly)
{
    TEAM_PAGE* page = open();
    EXPECT_EQ(amounts(page, TEAM_GRAPH_ATTENDANCE), (std::vector<int64_t>{1'200'000}));
    EXPECT_EQ(amounts(page, TEAM_GRAPH_BUDGET), (std::vector<int64_t>{90'000'000}));
    // The size is asserted first because the next check reads element 0.
    ASSERT_EQ(page->graph_items[TEAM_GRAPH_RECORD].size(), 1u);
    EXPECT_DOUBLE_EQ(page->graph_items[TEAM_GRAPH_RECORD][0].fraction, 0.550);
    // Expenses first, then revenue.
    EXPECT_EQ(amounts(page, TEAM_GRAPH_REVENUE_AND_EXPENSES), (std::vector<int64_t>{45'000'000, 56'000'000}));
    EXPECT_EQ(labels(page, TEAM_GRAPH_ATTENDANCE), (std::vector<std::string>{"2027"}));
    EXPECT_EQ(graphs_of(page).size(), 4u);
}

TEST_F(TeamFinanceGraphsView, FifteenPastSeasonsGiveTheNineMostRecent)
{
    // The limit of ten includes the current season, so nine past ones fit, 2026 back to 2018, and
    // 2012 to 2017 drop out.
    add_past_seasons(2012, 15);  // 2012 .. 2026
    TEAM_PAGE* page = open();
    const std::vector<std::string> ten = {"2027", "2026", "2025", "2024", "2023",
                                          "2022", "2021", "2020", "2019", "2018"};
    for (int32_t graph : {TEAM_GRAPH_ATTENDANCE, TEAM_GRAPH_BUDGET, TEAM_GRAPH_RECORD})
        EXPECT_EQ(labels(page, graph), ten) << graph;
    EXPECT_EQ(amounts(page, TEAM_GRAPH_ATTENDANCE)[1], 1'500'000);  // 2026, the fifteenth season
    const std::vector<std::string> pairs = labels(page, TEAM_GRAPH_REVENUE_AND_EXPENSES);
    // Ten seasons with two points each reach the limit of 20. The limit is even, so the last
    // season keeps both its expenses and its revenue, as the two equal labels below show.
    ASSERT_EQ(pairs.size(), 20u);
    EXPECT_EQ(pairs[18], "2018");
    EXPECT_EQ(pairs[19], "2018");
    EXPECT_EQ(graphs_of(page)[3]->paired, 1);
    EXPECT_EQ(graphs_of(page)[0]->paired, 0);
}

TEST_F(TeamFinanceGraphsView, ASeasonArchivedUnderTheCurrentYearIsNotShownTwice)
{
    // The third season added has the league's own year, which the view skips.
    add_past_seasons(2025, 3);  // 2025, 2026 and an archived 2027
    TEAM_PAGE* page = open();
    EXPECT_EQ(labels(page, TEAM_GRAPH_ATTENDANCE), (std::vector<std::string>{"2027", "2026", "2025"}));
    // The archived 2027 has 300,000 spectators, so 1,200,000 proves that the bar comes from the
    // team's running figures.
    EXPECT_EQ(amounts(page, TEAM_GRAPH_ATTENDANCE)[0], 1'200'000);
}

TEST_F(TeamFinanceGraphsView, TheOffseasonShowsTheSeasonJustFinished)
{
    league->league_state = LEAGUE_STATE_OFFSEASON;
    TEAM_PAGE* page = open();
    EXPECT_EQ(amounts(page, TEAM_GRAPH_ATTENDANCE)[0], 2'400'000);
    // Only the attendance switches to last season's record; the budget is still read from the
    // current finances.
    EXPECT_EQ(amounts(page, TEAM_GRAPH_BUDGET)[0], 90'000'000);
}

TEST_F(TeamFinanceGraphsView, MoneyIsShownAtTheCurrencyRate)
{
    database->world->settings.financial_coefficient = 0.8;
    // The odd unit leaves a fraction after the conversion, so cutting it off instead of rounding
    // would give 800,000 and fail.
    montreal->finances.budget = 1'000'001;
    TEAM_PAGE* page = open();
    EXPECT_EQ(amounts(page, TEAM_GRAPH_BUDGET)[0], 800'001);  // 800,000.8 rounded
    EXPECT_EQ(amounts(page, TEAM_GRAPH_ATTENDANCE)[0], 1'200'000) << "spectators are no money";
}

TEST_F(TeamFinanceGraphsView, ALeagueWithoutFinancesShowsTheLeftHalfOnly)
{
    league->rules_financials = 0;
    TEAM_PAGE* page = open();
    const std::vector<GRAPH_PANEL*> graphs = graphs_of(page);
    // Budget and Revenue & Expenses need the finances and are left out. The other two keep their
    // own places, so Record stays in the lower left instead of moving up beside Attendance.
    ASSERT_EQ(graphs.size(), 2u);
    EXPECT_STREQ(graphs[0]->title.c_str(), "Attendance");
    EXPECT_STREQ(graphs[1]->title.c_str(), "Record");
    EXPECT_EQ(graphs[0]->x1, 0);
    EXPECT_EQ(graphs[1]->x1, 0);
    EXPECT_GT(graphs[1]->y1, graphs[0]->y2);
}

// The graphs lie on the frame's dark centre: each title reads on the fill
// the centre draws as text must (4.5 to 1).
TEST_F(TeamFinanceGraphsView, TheTitlesReadOnTheFrame)
{
    TEAM_PAGE* page = open();
    ASSERT_NE(page->frame->centre, nullptr);
    const uint32_t ground = page->frame->centre->background_colour | 0xFF000000u;
    const std::vector<GRAPH_PANEL*> graphs = graphs_of(page);
    // Without this count an empty list would pass the loop below with nothing checked.
    ASSERT_EQ(graphs.size(), 4u);
    for (const GRAPH_PANEL* graph : graphs) {
        ASSERT_NE(graph->background, nullptr);
        // The count is asserted before the first child is read. That child must be a text holding
        // the panel's title, so the contrast is measured on the title itself.
        ASSERT_GT(graph->background->children.count(), 0);
        const auto* title = dynamic_cast<const WM_SCRIPT*>(graph->background->children.at(0));
        ASSERT_NE(title, nullptr);
        EXPECT_STREQ(title->get_text(), graph->title.c_str());
        EXPECT_GE(wm_contrast_ratio(title->text_colour, ground), 4.5) << graph->title.c_str();
    }
}

}  // namespace
