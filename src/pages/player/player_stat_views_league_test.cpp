// The player page's statistics tabs on a league that has really been
// played (made through the new-game road, two finished seasons behind it):
// the career and splits tabs as they look, the splits' line naming what
// they show, what a club or a second split leaves out, a pitcher's
// splits, and how batters did against a pitcher, with every stored plate
// appearance left as it was.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/database/status_notice.h"
#include "model/player/player.h"
#include "model/player/stat_records.h"
#include "model/team/team.h"
#include "pages/player/player_page.h"
#include "pages/player/player_view_test_support.h"
#include "pages/testing/page_test_league.h"
#include "ui/framework/content_page_test_support.h"
#include "ui/panels/player_selections.h"
#include "ui/wm/floating_menu.h"
#include "ui/wm/menu.h"
#include "ui/wm/wm_test_bench.h"

namespace {

using content_page_test::CONTENT_PAGE_BENCH;
using player_view_test::grid_rows;

class PlayedLeagueStatsViews : public CONTENT_PAGE_BENCH {
protected:
    void SetUp() override
    {
        CONTENT_PAGE_BENCH::SetUp();
        saved_selections = panel_selections;
        panel_selections = PANEL_SELECTIONS{};
        kit = std::make_unique<SMALL_REPORT_LEAGUE>(page_league_shape({.past_seasons = 2}));
        std::string why;
        ASSERT_TRUE(kit->build(&why)) << why;
        kit->database->is_open = 1;
        // What the played days left for the screen (a notice and the news
        // it opens) is not these tests' business.
        clear_frame_requests();
        status_notice = STATUS_NOTICE{};
        register_player_pages();
        batter = most_used(false);
        pitcher = most_used(true);
        ASSERT_NE(batter, nullptr);
        ASSERT_NE(pitcher, nullptr);
    }
    void TearDown() override
    {
        // The league goes first: the bench's world is current again before
        // the bench clears its areas and deletes that world.
        kit.reset();
        panel_selections = saved_selections;
        CONTENT_PAGE_BENCH::TearDown();
    }

    PLAYER* most_used(bool pitching) const { return most_used_player(*kit, pitching); }

    // The tab of the player with the choice, built anew; its table is the
    // frame's last grid. A page made from code starts the club and the
    // second split again, so the choice is set after it is shown (a link
    // to the page already shown makes no new page).
    const WM_GRID* open(const PLAYER* player, int32_t tab, const PANEL_SELECTIONS& choice = {})
    {
        if (!page || page->player_id != player->id || page->tab_item_id != tab)
            page = show(new PLAYER_PAGE(player->id, tab));
        panel_selections = choice;
        page->request_refresh();
        wm_test::WM_TEST_BENCH::frame();
        std::vector<const WM_GRID*> grids;
        player_view_test::find_grids(page->frame, &grids);
        return grids.empty() ? nullptr : grids.back();
    }
    // Each row's first cell.
    static std::vector<std::string> labels(const WM_GRID* grid)
    {
        std::vector<std::string> out;
        for (const std::string& row : grid_rows(grid))
            out.push_back(row.substr(0, row.find('|')));
        return out;
    }
    static std::string cell(const std::string& row, int32_t column)
    {
        size_t at = 0;
        for (int32_t c = 0; c < column && at != std::string::npos; ++c)
            at = row.find('|', at) + 1;
        return row.substr(at, row.find('|', at) - at);
    }
    static bool has(const std::vector<std::string>& rows, const char* label)
    {
        return std::find(rows.begin(), rows.end(), label) != rows.end();
    }
    // The shown line naming what the table holds.
    std::string view_line() const
    {
        std::string found;
        std::vector<const WM_SCREEN_OBJECT*> stack = {page->frame};
        while (!stack.empty()) {
            const WM_SCREEN_OBJECT* holder = stack.back();
            stack.pop_back();
            for (int32_t i = 0; i < holder->children.count(); ++i) {
                const WM_SCREEN_OBJECT* child = holder->children.at(i);
                const auto* label = dynamic_cast<const WM_SCRIPT*>(child);
                if (label && std::string(label->get_text()).rfind("Selected View : ", 0) == 0)
                    found = label->get_text();
                else if (!dynamic_cast<const WM_GRID*>(child))
                    stack.push_back(child);
            }
        }
        return found;
    }
    std::vector<WM_BUTTON*> menu_items(const char* caption) const
    {
        std::vector<WM_BUTTON*> items;
        std::vector<WM_SCREEN_OBJECT*> stack = {page->frame};
        while (!stack.empty()) {
            WM_SCREEN_OBJECT* holder = stack.back();
            stack.pop_back();
            for (int32_t i = 0; i < holder->children.count(); ++i) {
                WM_SCREEN_OBJECT* child = holder->children.at(i);
                if (auto* m = dynamic_cast<WM_MENU*>(child)) {
                    if (std::string(m->get_text()) == caption)
                        for (int32_t k = 0; k < m->popup->item_count; ++k)
                            if (WM_BUTTON* item = m->popup->get_item(k))
                                items.push_back(item);
                } else {
                    stack.push_back(child);
                }
            }
        }
        return items;
    }
    // The first club he faced this season.
    int32_t first_opponent(const PLAYER& player) const
    {
        std::vector<int32_t> faced;
        player.get_opponent_teams(&faced);
        return faced.empty() ? 0 : faced.front();
    }
    ::testing::AssertionResult snapshot(const char* name)
    {
        wm_test::WM_TEST_BENCH::frame();
        wm_redraw_all();
        return wm_test::WM_TEST_BENCH::snapshot(name, 0, 160, 1023, 160 + 559);
    }

    std::unique_ptr<SMALL_REPORT_LEAGUE> kit;
    PLAYER* batter = nullptr;
    PLAYER* pitcher = nullptr;
    PLAYER_PAGE* page = nullptr;
    PANEL_SELECTIONS saved_selections;
};

}  // namespace

TEST_F(PlayedLeagueStatsViews, GalleryLooks)
{
    struct CASE {
        const char* golden;
        bool pitching;
        int32_t tab;
    } cases[] = {
        {"player_batting_stats", false, PLAYER_TAB_BATTING_STATS},
        {"player_pitching_stats", true, PLAYER_TAB_PITCHING_STATS},
        {"player_batting_splits", false, PLAYER_TAB_BATTING_SPLITS},
        {"player_pitching_splits", true, PLAYER_TAB_PITCHING_SPLITS},
        {"player_opponents_splits", true, PLAYER_TAB_OPPONENTS_SPLITS},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.golden);
        ASSERT_NE(open(c.pitching ? pitcher : batter, c.tab), nullptr);
        EXPECT_TRUE(snapshot(c.golden));
    }
}

// His career: a line for each of the three seasons, then the closing rows.
TEST_F(PlayedLeagueStatsViews, TheCareerTabShowsEverySeasonPlayed)
{
    const WM_GRID* table = open(batter, PLAYER_TAB_BATTING_STATS);
    ASSERT_NE(table, nullptr);
    const int32_t year = kit->league->season_year;
    const std::vector<std::string> rows = labels(table);
    for (int32_t y = year - 2; y <= year; ++y)
        EXPECT_TRUE(has(rows, (std::to_string(y) + " Season").c_str())) << y;
    ASSERT_GE(rows.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(rows.end() - 3, rows.end()),
              (std::vector<std::string>{"TOTAL", "162 Game AVG", "Career Highs"}));
}

// The line over the table names the level or the club and a second split.
TEST_F(PlayedLeagueStatsViews, TheSplitsLineNamesWhatTheTableHolds)
{
    const int32_t club = first_opponent(*batter);
    ASSERT_GT(club, 0);
    const std::string name = kit->database->get_team(club)->name.c_str();
    struct CASE {
        int32_t tab;
        PANEL_SELECTIONS choice;
        std::string line;
    } cases[] = {
        {PLAYER_TAB_BATTING_SPLITS, {}, "Selected View : Batting at All Levels"},
        {PLAYER_TAB_BATTING_SPLITS, {.league_level = 2}, "Selected View : Batting at AAA Levels"},
        {PLAYER_TAB_BATTING_SPLITS, {.double_split = 5}, "Selected View : Batting at All Levels - Double Split: Last Week"},
        {PLAYER_TAB_BATTING_SPLITS, {.versus_team = club}, "Selected View : Batting against " + name},
        {PLAYER_TAB_PITCHING_SPLITS, {.league_level = 1}, "Selected View : Pitching at ML Levels"},
        {PLAYER_TAB_OPPONENTS_SPLITS, {.double_split = 30}, "Selected View : Batting at All Levels - Double Split: Night"},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.line);
        ASSERT_NE(open(c.tab == PLAYER_TAB_BATTING_SPLITS ? batter : pitcher, c.tab, c.choice), nullptr);
        EXPECT_EQ(view_line(), c.line);
    }
}

// A club choice leaves out the rows read from stored seasons; the other
// rows stay.
TEST_F(PlayedLeagueStatsViews, AClubChoiceLeavesOutTheStoredSeasons)
{
    const char* stored[] = {"Last Year", "2 Years Ago", "Career"};
    for (const PLAYER* player : {batter, pitcher}) {
        const int32_t tab = player == batter ? PLAYER_TAB_BATTING_SPLITS : PLAYER_TAB_PITCHING_SPLITS;
        SCOPED_TRACE(tab);
        std::vector<std::string> rows = labels(open(player, tab));
        EXPECT_EQ(rows.front(), "Split");
        for (const char* label : stored)
            EXPECT_TRUE(has(rows, label)) << label;
        EXPECT_TRUE(has(rows, "Overall"));
        const int32_t club = first_opponent(*player);
        ASSERT_GT(club, 0);
        const WM_GRID* table = open(player, tab, {.versus_team = club});
        ASSERT_NE(table, nullptr);
        rows = labels(table);
        for (const char* label : stored)
            EXPECT_FALSE(has(rows, label)) << label;
        EXPECT_TRUE(has(rows, "Overall"));
        EXPECT_EQ(table->column_count, 17);
    }
}

// A second split narrows every row of this season to what also falls into
// it. The stored seasons (last year, two years ago, the career) are whole
// seasons without their plate appearances: they stay as they are.
TEST_F(PlayedLeagueStatsViews, ASecondSplitNarrowsEveryRowOfTheSeason)
{
    const std::vector<std::string> all_rows = grid_rows(open(batter, PLAYER_TAB_BATTING_SPLITS));
    for (const int32_t second : {5, 25}) {  // Last Week, Home
        SCOPED_TRACE(second);
        const std::vector<std::string> rows =
            grid_rows(open(batter, PLAYER_TAB_BATTING_SPLITS, {.double_split = second}));
        ASSERT_GT(rows.size(), 1u);
        EXPECT_EQ(cell(rows[1], 0), "Overall");
        int32_t narrower = 0;
        for (size_t r = 1; r < rows.size(); ++r) {
            const std::string label = cell(rows[r], 0);
            const auto whole_row = std::find_if(all_rows.begin(), all_rows.end(),
                                                [&](const std::string& row) { return cell(row, 0) == label; });
            ASSERT_NE(whole_row, all_rows.end()) << label;
            if (label == "Last Year" || label == "2 Years Ago" || label == "Career") {
                EXPECT_EQ(rows[r], *whole_row);
                continue;
            }
            const int32_t ab = std::stoi(cell(rows[r], 2)), whole_ab = std::stoi(cell(*whole_row, 2));
            EXPECT_LE(ab, whole_ab) << label;
            narrower += ab < whole_ab;
            // Summed from plate appearances: no games counted.
            EXPECT_EQ(cell(rows[r], 1), " ") << label;
        }
        EXPECT_GT(narrower, 0);
    }
}

// A pitcher's splits know no batter's hand; his second splits are
// "Overall" (none) and the kinds 4 to 32 but the stored seasons.
TEST_F(PlayedLeagueStatsViews, APitchersSplitsHaveNoHandRowsAndTheirOwnSecondSplits)
{
    const std::vector<std::string> rows = labels(open(pitcher, PLAYER_TAB_PITCHING_SPLITS));
    EXPECT_FALSE(has(rows, "Versus Left"));
    EXPECT_FALSE(has(rows, "Versus Right"));
    EXPECT_TRUE(has(rows, "Overall"));
    const std::vector<WM_BUTTON*> items = menu_items("Double Splits");
    ASSERT_EQ(items.size(), 27u);
    EXPECT_EQ(std::string(items[0]->get_text()), "Overall");
    EXPECT_EQ(items[0]->callback_code, 4000);
    EXPECT_EQ(items[1]->callback_code, 4004);
    EXPECT_EQ(items.back()->callback_code, 4032);
    for (WM_BUTTON* item : items) {
        EXPECT_TRUE(item->callback_code < 4022 || item->callback_code > 4024) << item->get_text();
        EXPECT_EQ(item->event_callback, &PLAYER_PAGE::handle_callback);
    }
    // The batter's run from "Overall" (4001) to the last lineup spot.
    open(batter, PLAYER_TAB_BATTING_SPLITS);
    const std::vector<WM_BUTTON*> batting = menu_items("Double Splits");
    ASSERT_EQ(batting.size(), 71u);
    EXPECT_EQ(batting.front()->callback_code, 4001);
    EXPECT_EQ(batting.back()->callback_code, 4074);
    const std::vector<WM_BUTTON*> clubs = menu_items("Batting vs. Team");
    ASSERT_GE(clubs.size(), 2u);
    EXPECT_EQ(std::string(clubs[0]->get_text()), "All Teams Combined");
    EXPECT_EQ(std::string(clubs[1]->get_text()).rfind("Versus ", 0), 0u);
}

// How batters did against him: summed from their plate appearances, so no
// games and no OPS+; the stored records still name him.
TEST_F(PlayedLeagueStatsViews, OpponentsRowsCountNoGamesAndChangeNoRecord)
{
    std::vector<const SHORT_BATTING_STATS*> faced;
    for (int32_t i = 0; i < kit->database->players.count; ++i) {
        auto* p = static_cast<PLAYER*>(kit->database->players.get(i));
        for (int32_t k = 0; p && k < p->plate_appearances.count; ++k) {
            auto* pa = static_cast<SHORT_BATTING_STATS*>(p->plate_appearances.get(k));
            if (pa->opponent_player_id == pitcher->id)
                faced.push_back(pa);
        }
    }
    ASSERT_FALSE(faced.empty());
    const WM_GRID* table = open(pitcher, PLAYER_TAB_OPPONENTS_SPLITS);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->column_count, 18);
    const std::vector<std::string> rows = grid_rows(table);
    ASSERT_GT(rows.size(), 1u);
    EXPECT_EQ(cell(rows[1], 0), "Overall");
    for (size_t r = 1; r < rows.size(); ++r) {
        EXPECT_EQ(cell(rows[r], 1), " ") << rows[r];
        EXPECT_EQ(rows[r].substr(rows[r].rfind('|')), "|-") << rows[r];
    }
    // The sums name the batter on copies: every stored record still names
    // the pitcher.
    for (const SHORT_BATTING_STATS* pa : faced)
        EXPECT_EQ(pa->opponent_player_id, pitcher->id);
}
