/*
 * Checks the leaders box in two ways: the row arithmetic alone, through a table of heights, and
 * whole boxes built over a small league and read back as text. The fixture fills the league with
 * hitters whose order is known, and its helpers cut the grid's rows into titles and the leaders
 * below them. A row with a name and a value reads as "name|value", so the bar tells leaders from
 * titles. The last test also draws a frame, since cut text shows only on screen.
 */
#include "pages/league/leaders_box.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "pages/league/league_pages_test_support.h"
#include "ui/skin_names.h"
#include "ui/wm/button.h"
#include "ui/wm/grid.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/screen_check.h"
#include "ui/wm/skin.h"

namespace {

using league_pages_test::LEAGUE_PAGES_BENCH;

// The third case works out as 477 / 15 = 31 rows and 31 / 15 = 2, raised to 4, which leaves three
// leaders. In the fourth the height less the base is negative and counts as 0 rows, yet the
// minimum of 4 still gives three.
TEST(LeadersBoxRows, TheBoxHeightSizesEveryStatistic)
{
    struct CASE {
        int32_t height;
        int32_t row_base;
        int32_t line_height;
        int32_t rows;
        int32_t leaders;
        const char* why;
    };
    const CASE cases[] = {
        {500, 20, 12, 40, 3, "40 rows give N = 3, raised to 4: three leaders"},
        {800, 20, 12, 65, 4, "65 rows give N = 5: four leaders"},
        {500, 23, 15, 31, 3, "the larger font"},
        {10, 20, 12, 0, 3, "a box shorter than its base still lists three"},
        {500, 20, 0, 0, 0, "no line height: nothing fits"},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.why);
        const LEADERS_BOX_ROWS rows = leaders_box_rows(c.height, c.row_base, c.line_height);
        EXPECT_EQ(rows.rows, c.rows);
        EXPECT_EQ(rows.leaders, c.leaders);
    }
}

// Grids built through build() hang on parent and are not deleted one by one. A test may build
// several, each a further child of the same parent.
class LeadersBox : public LEAGUE_PAGES_BENCH {
protected:
    void SetUp() override
    {
        // The bench comes first because the clubs, the manager and the hitters below are added to
        // the league and database it provides.
        LEAGUE_PAGES_BENCH::SetUp();
        parent = new WM_SCREEN_OBJECT(true, nullptr, nullptr, 0);
        // Five home-run hitters of the first sub-league, one of them on
        // the manager's club and one let go by it since.
        TEAM* halifax = club("Halifax");
        add_manager("Mara", "Quist", halifax, 0, 0);
        // The box finds the user's club through the active manager, so without this line no name
        // would be red.
        database->active_human_manager = static_cast<HUMAN_MANAGER*>(database->human_managers.get(0));
        add_hitter(601, "Ann", "Alder", halifax, 16, 9);
        add_hitter(602, "Bea", "Birch", club("Boston"), 15, 8);
        add_hitter(603, "Cal", "Cedar", club("Quebec"), 14, 7);
        add_hitter(604, "Dov", "Dogwood", club("Norfolk"), 13, 6);
        // He is added while at the club and only then loses his team id, so his batting line stays
        // with the league. That makes him a leader without a club, shown as "-".
        PLAYER* released = add_hitter(605, "Eli", "Elm", halifax, 17, 10);
        released->team_id = 0;
        // His 12 home runs beat the others, so if the search mixed the sub-leagues he would come
        // first in the list.
        add_hitter(606, "Fay", "Fir", club("Tucson"), 20, 12);  // the other sub-league
    }
    void TearDown() override
    {
        // Parent goes before the bench is torn down, the reverse of the order in SetUp.
        delete parent;
        LEAGUE_PAGES_BENCH::TearDown();
    }
    WM_GRID* build(int32_t height, bool links = true)
    {
        return build_leaders_box(parent, LEADERS_BOX_LAYOUT{.league = league,
                                                          .sub_league_index = 0,
                                                          .rect = {0, 0, 190, height},
                                                          .row_base = 20,
                                                          .line_height = 12,
                                                          .name_links = links});
    }
    // The rows below a statistic's title up to the next title.
    static std::vector<std::string> block(const WM_GRID* grid, const std::string& title)
    {
        const std::vector<std::string> rows = rows_of(grid);
        std::vector<std::string> found;
        bool inside = false;
        for (const std::string& row : rows) {
            // A statistic without leaders is followed at once by the next title, so the result is
            // then empty, the same as for a title that is not found.
            const bool is_title = row.find('|') == std::string::npos;
            if (is_title && inside)
                break;
            if (inside)
                found.push_back(row);
            // Set after the row was looked at, so the title itself is not among the leaders
            // returned.
            inside = inside || row == title;
        }
        return found;
    }
    static std::vector<std::string> titles(const WM_GRID* grid)
    {
        std::vector<std::string> found;
        for (const std::string& row : rows_of(grid))
            if (row.find('|') == std::string::npos)
                found.push_back(row);
        return found;
    }
    WM_SCREEN_OBJECT* parent = nullptr;
};

TEST_F(LeadersBox, TheBoxHeightDecidesHowManyLeadersEachStatisticLists)
{
    WM_GRID* small = build(500);
    ASSERT_NE(small, nullptr);
    // Five hitters qualify and three are listed, so Cal Cedar with 7 is the first to drop out; at
    // height 800 the limit is four and only Dov Dogwood does.
    EXPECT_EQ(block(small, "HOME RUNS"),
              (std::vector<std::string>{"Eli Elm (-)|10", "Ann Alder (HAL)|9", "Bea Birch (BOS)|8"}));
    WM_GRID* tall = build(800);
    ASSERT_NE(tall, nullptr);
    EXPECT_EQ(block(tall, "HOME RUNS").size(), 4u);
    EXPECT_EQ(titles(tall).front(), "ATL LEADERS");
    EXPECT_EQ(block(tall, "BATTING AVG").front(), "Eli Elm (-)|.425");
}

TEST_F(LeadersBox, TheLastStatisticNeedsFourRowsOfRoom)
{
    struct CASE {
        int32_t height;
        bool pitcher_war;
        const char* why;
    };
    const CASE cases[] = {
        {800, true, "65 rows hold every block"},
        {300, false, "23 rows: the earlier blocks fill them, the last is left out"},
    };
    for (const CASE& c : cases) {
        const std::vector<std::string> shown = titles(build(c.height));
        EXPECT_EQ(shown.back() == "PITCHER WAR", c.pitcher_war) << c.why;
        // Thirteen is the table's own title plus twelve statistics; without the last block twelve
        // remain.
        EXPECT_EQ(shown.size(), c.pitcher_war ? 13u : 12u) << c.why;
    }
}

TEST_F(LeadersBox, SpringTrainingLeavesOutTheHittingStreak)
{
    // Index 0 is the table's title and 1 to 6 are the batting statistics up to Batter WAR, so 7 is
    // the hitting streak, or the wins once the streak is left out.
    EXPECT_NE(titles(build(800))[7], "WINS");
    // The state is read when a box is built, so the boxes made from here on are spring boxes.
    league->league_state = LEAGUE_STATE_SPRING_TRAINING;
    const std::vector<std::string> shown = titles(build(800));
    EXPECT_EQ(std::count(shown.begin(), shown.end(), "HITTING STREAK"), 0);
    EXPECT_EQ(shown[7], "WINS");
    // Spring statistics: the season lines are not counted.
    EXPECT_TRUE(block(build(800), "HOME RUNS").empty());
}

TEST_F(LeadersBox, OnlyTheUsersOwnPlayersStandOutInRed)
{
    WM_GRID* grid = build(800);
    ASSERT_NE(grid, nullptr);
    // The expected colours are taken from buttons made with the two styles, not written as
    // numbers, so a change of skin does not break the test. The check that they differ keeps the
    // comparison below from passing for any colour.
    const WM_BUTTON red(skin_style(STYLE_VERDANA_RED_BOLD_SMALL_LEFT), 0, 0, 10, 10, "", nullptr, nullptr, nullptr, 0,
                        0);
    const WM_BUTTON blue(skin_style(STYLE_VERDANA_BLUE_SMALL_LEFT), 0, 0, 10, 10, "", nullptr, nullptr, nullptr, 0, 0);
    ASSERT_NE(red.text_colour, blue.text_colour);
    struct CASE {
        const char* name;
        bool red;
        const char* why;
    };
    const CASE cases[] = {
        {"Ann Alder (HAL)", true, "on the manager's club"},
        {"Bea Birch (BOS)", false, "another club's"},
        {"Eli Elm (-)", false, "let go by the manager's club: a free agent now"},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.why);
        const WM_BUTTON* found = nullptr;
        // A player can lead several statistics; the first button with his name stands for them.
        for (int32_t r = 0; r < grid->row_count && !found; ++r)
            if (auto* button = dynamic_cast<const WM_BUTTON*>(grid->get_cell_object(GRID_COLUMN{0}, GRID_ROW{r}));
                button && button->get_text() == std::string(c.name))
                found = button;
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->text_colour, c.red ? red.text_colour : blue.text_colour);
    }
}

TEST_F(LeadersBox, ALongNameLosesItsEndButNeverItsClubAndEveryValueShowsWhole)
{
    // The box at the narrowest the standings page gives it; the long name
    // leads the home runs, Eli Elm's line the rates (an OPS over 1).
    add_hitter(607, "Marlow", "Glenholm-Ashcombe", club("Quebec"), 15, 11);
    // The sub-league, the row base, the line height and the links keep their defaults. A height of
    // 540 gives 520 / 12 = 43 rows and three leaders a statistic.
    WM_GRID* grid = build_leaders_box(wm_areas[WM_AREA_CONTENT],
                                      LEADERS_BOX_LAYOUT{.league = league, .rect = {10, 0, 169, 540}});
    ASSERT_NE(grid, nullptr);
    grid->shown = 1;
    EXPECT_EQ(block(grid, "HOME RUNS").front(), "Marlow Glenholm-Ashcombe (QUE)|11");
    // The part kept whole is the club, whatever its abbreviation's length.
    for (int32_t r = 0; r < grid->row_count; ++r)
        if (auto* button = dynamic_cast<const WM_BUTTON*>(grid->get_cell_object(GRID_COLUMN{0}, GRID_ROW{r}))) {
            const std::string name = button->get_text();
            ASSERT_TRUE(button->elide) << name;
            ASSERT_LE(size_t(button->elide_kept_tail), name.size()) << name;
            // The tail starts at the blank before the bracket, so for "(QUE)" six characters are
            // kept.
            EXPECT_EQ(name.substr(name.size() - button->elide_kept_tail), name.substr(name.rfind(" ("))) << name;
        }
    wm_invalidate_all(nullptr);
    wm_test::WM_TEST_BENCH::frame();
    std::string cut;
    // The records are gathered as text so that a failure prints what was cut.
    for (const WM_SCREEN_RECORD& record : wm_check_screen())
        if (record.kind == WM_RECORD_CUT && record.page == "content")
            cut += record.line() + "\n";
    EXPECT_EQ(cut, "");
    // This grid hangs on the shared content area and not on the fixture's parent, so TearDown
    // would not take it away.
    wm_areas[WM_AREA_CONTENT]->remove_child(grid, true, false);
}

}  // namespace
