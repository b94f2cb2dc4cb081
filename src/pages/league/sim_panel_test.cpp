/*
 * Checks the simulation page's panel at two levels. The SimPanelPlan tests hand plain numbers to
 * the planning functions and to games_behind_text and compare the results, without building a
 * page. The SimPanel tests run on the shared bench: they put messages, series or league settings
 * in place first, then read the news list or make a SIM_PAGE current and read its grids back as
 * rows of text, with the cells parted by a bar. That order matters, because the page takes what it
 * shows from the league while it is built.
 */
#include "pages/league/sim_panel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/league/standings.h"
#include "model/mail/mail_message.h"
#include "model/season/playoff_series.h"
#include "pages/league/league_pages_test_support.h"
#include "pages/league/sim_page.h"
#include "ui/framework/upper_area_page.h"
#include "ui/wm/grid.h"
#include "ui/wm/page_manager.h"
#include "ui/wm/screen_areas.h"

namespace {

using league_pages_test::LEAGUE_ID;
using league_pages_test::LEAGUE_PAGES_BENCH;
using league_pages_test::SEASON;

// The suite name differs from the fixture's below because GoogleTest does not allow TEST and
// TEST_F in one suite. With leaders the middle starts at 160 + 4 = 164 and the news ends at 1000 -
// 164 - 1 = 835; without them the news runs from 0 to 999. The news header takes one row: (225 -
// 20) / 20 leaves 10 rows, and the odd 5 pixels are dropped.
TEST(SimPanelPlan, TheNewsAreaAndTheMiddleFollowTheLeague)
{
    // 30 clubs in 2 sub-leagues are 15 each and 22 are 11, just under the limit of 12. The row
    // with 0 sub-leagues has no such quotient, so it also pins that the planner does not divide by
    // the count there.
    struct CASE {
        const char* why;
        int32_t height, state, teams, sub_leagues;
        int32_t news_height, news_rows, middle_left, block_width, news_right;
    };
    // Content 1000 wide; two, four and six units are 160, 320 and 480.
    const CASE cases[] = {
        {"a big league: 80 pixels, three rows", 500, 2, 30, 2, 80, 3, 164, 320, 835},
        {"under 12 clubs per sub-league: 160", 500, 2, 22, 2, 160, 7, 164, 320, 835},
        {"no sub-leagues counts as small", 500, 2, 30, 0, 160, 7, 164, 320, 835},
        {"a tall area in the season: a third", 900, 2, 30, 2, 300, 14, 164, 320, 835},
        {"a tall area in the playoffs: a quarter", 900, 3, 30, 2, 225, 10, 164, 320, 835},
        {"preseason: no leaders, wider blocks, full-width news", 500, 0, 30, 2, 80, 3, 0, 480, 999},
    };
    for (const CASE& c : cases) {
        // EXPECT lets the loop go on after a mismatch, and the trace puts the row's reason into
        // the failure message.
        SCOPED_TRACE(c.why);
        const SIM_PANEL_LAYOUT layout = plan_sim_panel(SIM_PANEL_INPUT{.width = 1000,
                                                                       .height = c.height,
                                                                       .league_state = c.state,
                                                                       .team_count = c.teams,
                                                                       .sub_league_count = c.sub_leagues,
                                                                       .two_units = 160,
                                                                       .four_units = 320,
                                                                       .six_units = 480,
                                                                       .row_height = 20});
        EXPECT_EQ(layout.news_height, c.news_height);
        EXPECT_EQ(layout.news_rows, c.news_rows);
        EXPECT_EQ(layout.middle_left, c.middle_left);
        EXPECT_EQ(layout.block_width, c.block_width);
        EXPECT_EQ(layout.news_right, c.news_right);
        // Among the states tried only 0 goes without leaders boxes, so the flag is derived from
        // the state and has no column in the table.
        EXPECT_EQ(layout.leaders, c.state != 0);
    }
}

TEST(SimPanelPlan, TheBracketHalvesItsSlotsEachRound)
{
    // The first of three rounds has 4 slots of two rows; with the title that makes 9 rows, 182
    // pixels. Each column gets a third of the 672 pixels between the edges, less 4, so 220. Five
    // rounds start with 16 slots and would need 33 rows, 662 pixels, so the height stops at 476.
    const SIM_BRACKET_PLAN three = plan_sim_bracket(1000, 560, 80, 164, 3, 20);
    ASSERT_TRUE(three.shown);
    EXPECT_EQ(three.slots, (std::vector<int32_t>{4, 2, 1}));
    EXPECT_EQ(three.column_width, (1000 - 328) / 3 - 4);
    EXPECT_EQ(three.height, 9 * 20 + 2);
    EXPECT_FALSE(three.short_names);
    const SIM_BRACKET_PLAN five = plan_sim_bracket(1000, 560, 80, 164, 5, 20);
    EXPECT_EQ(five.height, 560 - 80 - 4) << "never below the news";
    EXPECT_TRUE(five.short_names);
    // Rounds the bracket cannot draw leave the standings in its place.
    for (int32_t rounds : {0, -1, 9, 50})
        EXPECT_FALSE(plan_sim_bracket(1000, 560, 80, 164, rounds, 20).shown) << rounds;
}

TEST(SimPanelPlan, HalfGamesBehindShowTheHalfSign)
{
    // The half sign is the single byte BD of Latin-1, not the two bytes UTF-8 would use. Half a
    // game shows the sign without a leading zero, and a whole number goes without a fraction.
    EXPECT_EQ(games_behind_text(0.0), "-");
    EXPECT_EQ(games_behind_text(0.5), "\xBD");
    EXPECT_EQ(games_behind_text(3.5), "3\xBD");
    EXPECT_EQ(games_behind_text(4.0), "4");
}

class SimPanel : public LEAGUE_PAGES_BENCH {
protected:
    // The other date parts are fixed, so the day alone decides which message is newer. The league
    // goes into the second league_id entry.
    MAIL_MESSAGE* add_news(int32_t id, int32_t day, int32_t importance, int32_t league, uint8_t deleted = 0)
    {
        auto* message = new MAIL_MESSAGE();
        message->message_id = id;
        message->date.set_date(4, SEASON, day);
        message->importance = importance;
        message->league_id[1] = league;
        message->deleted = deleted;
        message->text_loaded = 1;
        database->messages.add(message);
        return message;
    }
    static std::vector<int32_t> ids(const std::vector<MAIL_MESSAGE*>& list)
    {
        std::vector<int32_t> out;
        for (const MAIL_MESSAGE* message : list)
            out.push_back(message->message_id);
        return out;
    }
    // The page made current without a frame: its run never starts.
    static SIM_PAGE* present(SIM_PAGE* page)
    {
        wm_apply_area_switch(WM_AREA_CONTENT, wm_page_manager);
        wm_current_area = WM_AREA_CONTENT;
        // ASSERT_EQ cannot be used in a function that returns a value, so a mismatch is recorded
        // here and the test runs on.
        EXPECT_EQ(get_area_page(WM_AREA_CONTENT), page);
        return page;
    }
};

TEST_F(SimPanel, TheNewsAreNewestFirstAndOnlyTheLeagues)
{
    add_news(1, 3, 1, LEAGUE_ID);
    add_news(2, 5, 1, LEAGUE_ID);
    add_news(3, 5, 2, LEAGUE_ID);
    add_news(4, 5, 2, LEAGUE_ID);
    add_news(5, 9, 1, 7);
    add_news(6, 9, 1, LEAGUE_ID, 1);
    add_news(7, 2, 1, LEAGUE_ID);
    // Messages 5 and 6 have the latest day but belong to another league or are deleted. Of the
    // three on day 5, 4 and 3 lead by importance and 4 beats 3 by its id; 7 comes last in spite of
    // its high id, because its day is the earliest.
    EXPECT_EQ(ids(sim_panel_news(LEAGUE_ID, 10)), (std::vector<int32_t>{4, 3, 2, 1, 7}));
    // The cut comes after the sorting: the three kept are the first three of the full list.
    EXPECT_EQ(ids(sim_panel_news(LEAGUE_ID, 3)), (std::vector<int32_t>{4, 3, 2}));
    EXPECT_TRUE(sim_panel_news(LEAGUE_ID, 0).empty());
}

TEST_F(SimPanel, TheSeasonShowsEachDivisionAndTheWildCardRace)
{
    auto* page = present(new SIM_PAGE(SIM_MODE_TO_DATE, 0, database->world->current_date));
    ASSERT_NE(page->content, nullptr);
    const std::vector<WM_GRID*> tables = tables_in(page->content, false);
    ASSERT_EQ(tables.size(), 2u);
    EXPECT_EQ(tables_in(page->content, true).size(), 2u) << "a leaders box at each edge";
    const std::vector<std::string> rows = rows_of(tables[0]);
    ASSERT_GE(rows.size(), 4u);
    EXPECT_EQ(rows[0], "#||ATL North|W|L|PCT|GB");
    // Each team row says what the club's standing says.
    int32_t team_rows = 0;
    for (const std::string& row : rows) {
        for (TEAM* team : clubs) {
            const std::string name = std::string(team->clinch_prefix.c_str()) + team->get_team_name(true);
            // The bars on both sides make the match cover whole cells, so 1 win is not found
            // inside 11 and a short name not inside a longer one.
            const std::string cells = "|" + name + "|" + std::to_string(team->standing.w) + "|" +
                                      std::to_string(team->standing.l) + "|";
            if (row.find(cells) != std::string::npos)
                ++team_rows;
        }
    }
    // A club listed both in its division and in the wild-card race counts once for each row.
    EXPECT_EQ(team_rows, 6 + 3) << "six division rows and three wild-card rows";
    bool wild_card = false;
    for (const std::string& row : rows)
        wild_card = wild_card || row == "#||ATL  Wild Card|W|L|PCT|GB";
    EXPECT_TRUE(wild_card);
}

TEST_F(SimPanel, ThePlayoffsShowTheBracketWithItsByes)
{
    // The state, the rounds and the series have to be set before the page is made; changed later,
    // they would not be in the grids read below.
    league->league_state = LEAGUE_STATE_PLAYOFFS;
    league->playoff_rounds = 3;
    league->round_names[0].set("Quarter-Finals");
    // A bye is a finished series with one team, which is also its winner.
    auto* bye = new PLAYOFF_SERIES();
    bye->team_id0 = clubs[0]->team_id;
    bye->finished = 1;
    bye->winner = clubs[0]->team_id;
    league->playoff_series.add(bye);
    auto* played = new PLAYOFF_SERIES();
    played->team_id0 = clubs[3]->team_id;
    played->team_id1 = clubs[4]->team_id;
    played->result0 = 2;
    played->result1 = 1;
    league->playoff_series.add(played);
    auto* page = present(new SIM_PAGE(SIM_MODE_TO_DATE, 0, database->world->current_date));
    ASSERT_NE(page->content, nullptr);
    EXPECT_TRUE(tables_in(page->content, false).empty()) << "no standings in the playoffs";
    std::vector<WM_GRID*> rounds;
    // The bracket's grids are told from the leaders boxes and the news by their title rows. What
    // remains is taken to be in round order.
    for (WM_GRID* grid : grids_in(page->content)) {
        const std::vector<std::string> rows = rows_of(grid);
        if (!rows.empty() && rows[0].find("LEADERS") == std::string::npos && rows[0].find("Latest News") == std::string::npos)
            rounds.push_back(grid);
    }
    ASSERT_EQ(rounds.size(), 3u);
    const std::vector<std::string> first = rows_of(rounds[0]);
    ASSERT_EQ(first.size(), 1u + 8u) << "title and four slots of two rows";
    EXPECT_EQ(first[0].substr(0, 14), "Quarter-Finals");
    // Row 0 is the title, so slot 0 has rows 1 and 2 and slot 1 rows 3 and 4; the played series
    // shows its 2 and 1 there. Only two series exist, yet all four slots and the later rounds are
    // drawn.
    EXPECT_NE(first[1].find("Bye"), std::string::npos);
    EXPECT_NE(first[3].find("|2"), std::string::npos);
    EXPECT_NE(first[4].find("|1"), std::string::npos);
    EXPECT_EQ(rows_of(rounds[1]).size(), 1u + 4u);
    EXPECT_EQ(rows_of(rounds[2]).size(), 1u + 2u);
}

}  // namespace
