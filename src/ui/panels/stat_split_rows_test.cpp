// The statistics row builders and the value styles on the skinned bench:
// what each cell of a row reads and in which style it is drawn, the split
// and team labels, the number formats at their edges, and the row counters
// the callers go on with.

#include "ui/panels/stat_split_rows.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/player/batting_stats.h"
#include "model/player/fielding_stats.h"
#include "model/player/pitching_stats.h"
#include "model/player/rating_scale.h"
#include "model/staff/team_history.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "ui/framework/dialog_test_support.h"
#include "ui/panels/grid_texts_test_support.h"
#include "ui/panels/rating_grid_styles.h"
#include "ui/skin_names.h"
#include "ui/wm/grid.h"
#include "ui/wm/skin.h"

namespace {

using grid_test::grid_texts;
using grid_test::row_text;

// The bench for all tests below: a skin, a current database with one club that bore another
// abbreviation in 2013, and a grid that each test makes in the width it needs. The fixture owns
// the grid and the database; what a test changes in the global rating scales is undone in
// TearDown().
class StatSplitRows : public dialog_test::SKINNED_BENCH {
protected:
    void SetUp() override
    {
        // The base class goes first here and last in TearDown(), so the skin is there for as long
        // as grids are built on its styles.
        dialog_test::SKINNED_BENCH::SetUp();
        database = new DATABASE("Rows.lg");
        database->world = new WORLD(database);
        // The team lookup in the builders is a static call that is handed no database, so this one
        // is made the current one before any row is built.
        current_database = database;
        auto* club = new TEAM("Montreal", "MTL", "Lynx");
        database->add_team(club);
        // The club was called otherwise in 2013: the row shows that year's name.
        auto* season = new TEAM_HISTORY(club->team_id);
        season->year = 2013;
        season->abbr.set("MEX");
        club->history.add(season);
        // Taken after add_team(), like the id handed to the season above; the cases put it into
        // their lines to name this club.
        team_id = club->team_id;
        saved_scales = get_rating_display_scales();
    }
    void TearDown() override
    {
        // Restored here and not at the end of a test, because a failed ASSERT leaves the test
        // early and the changed scales would reach the tests after it.
        set_rating_display_scales(saved_scales);
        delete grid;
        // Cleared before the delete, so the global does not point to a database that is gone.
        current_database = nullptr;
        delete database;
        dialog_test::SKINNED_BENCH::TearDown();
    }
    // A grid of that many columns; the builder's row goes to row 1.
    WM_GRID* make_grid(int16_t columns)
    {
        // The previous grid goes first, so a loop can ask for a new one in each case; pointers
        // from earlier calls are invalid afterwards. For the first call the pointer is null, and
        // deleting that does nothing.
        delete grid;
        // One equal weight for each column, and at least one entry even for 0 columns, so that
        // data() points to a real element. The grid itself is still given the 0.
        std::vector<int16_t> weights(size_t(columns > 0 ? columns : 1), 1);
        grid = new WM_GRID(0, 0, 999, 299, 20, columns, weights.data(), skin_style(STYLE_GRID_DEFAULT_FIXED_TOP),
                           skin_style(STYLE_TABLE_SCROLLBAR), nullptr, nullptr);
        return grid;
    }

    DATABASE* database = nullptr;
    WM_GRID* grid = nullptr;
    int32_t team_id = 0;
    RATING_DISPLAY_SCALES saved_scales;
};

// One line of each kind, so that a single function signature serves all builders in the case
// table; a case fills the line its builder reads and ignores the others.
struct LINES {
    BATTING_STATS batting;
    PITCHING_STATS pitching;
    FIELDING_STATS fielding;
};

// One row built by one builder; the cell that matters and what it reads.
TEST_F(StatSplitRows, EachCellReadsAsTheTablesShowIt)
{
    using BUILD = std::function<void(WM_GRID*, uint16_t*, uint16_t*, LINES&)>;
    // Makes a builder for the given label and flags. The inner lambda captures by value because it
    // is stored in the table and runs long after these parameters are gone.
    const auto batting = [](const char* label, uint8_t team, uint8_t war) {
        return BUILD([=](WM_GRID* g, uint16_t* r, uint16_t* c, LINES& l) {
            add_batting_stats_row(label, g, r, c, &l.batting, team, war);
        });
    };
    // The team flag is on, so cell 1 is the team, the starts are cell 2 and WAR is cell 17.
    const BUILD expanded = [](WM_GRID* g, uint16_t* r, uint16_t* c, LINES& l) {
        add_expanded_batting_stats_row(nullptr, g, r, c, &l.batting, 1);
    };
    // With the team in cell 1, W, L and SV take cells 2 to 4, ERA is cell 5, the innings cell 8
    // and ERA+ cell 16.
    const BUILD pitching = [](WM_GRID* g, uint16_t* r, uint16_t* c, LINES& l) {
        add_pitching_stats_row(nullptr, g, r, c, &l.pitching, 1);
    };
    // No team cell here, so the six counts take cells 1 to 6, G/F is cell 7 and the pitches a game
    // are cell 8.
    const BUILD expanded_2 = [](WM_GRID* g, uint16_t* r, uint16_t* c, LINES& l) {
        add_expanded_pitching_stats_2_row(nullptr, g, r, c, &l.pitching, 0);
    };
    const BUILD fielding = [](WM_GRID* g, uint16_t* r, uint16_t* c, LINES& l) {
        add_fielding_stats_row(nullptr, g, r, c, &l.fielding);
    };
    // A local copy, so that the lambdas in the table can capture the id by value instead of the
    // fixture.
    const int32_t club = team_id;
    struct CASE {
        const char* why;
        BUILD build;
        std::function<void(LINES&)> line;
        // Counted from 0 along the finished row, so the same figure has another number when the
        // builder's team flag is on.
        int32_t cell;
        const char* text;
        const char* style;
    };
    // A case sets only the fields it is about, and the rest rely on the defaults of a new line
    // being 0; the cases with an empty body test just that. The rounding values .3125, 104.5 and
    // -2.5 are exact in binary, so they are true halves and show the tie rule itself. In the basic
    // row without a team, G is cell 1, AVG 13, OPS 16, OPS+ 17 and WAR 18.
    const CASE cases[] = {
        {"a split of a season", batting(nullptr, 0, 0), [](LINES& l) { l.batting.year = 2013; l.batting.split_id = 2; },
         0, "2013 vs. Left", STYLE_GRID_ENTRY_SMALL},
        {"a split without a year", batting(nullptr, 0, 0), [](LINES& l) { l.batting.split_id = 2; }, 0, "vs. Left",
         STYLE_GRID_ENTRY_SMALL},
        {"the season", batting(nullptr, 0, 0), [](LINES& l) { l.batting.year = 2012; l.batting.split_id = 1; }, 0,
         "2012 Season", STYLE_GRID_ENTRY_SMALL},
        {"the postseason in the basic row: the year and a blank", batting(nullptr, 0, 0),
         [](LINES& l) { l.batting.year = 2013; l.batting.split_id = 21; }, 0, "2013 ", STYLE_GRID_ENTRY_SMALL},
        {"the postseason in the expanded row: a dash", expanded,
         [](LINES& l) { l.batting.year = 2013; l.batting.split_id = 21; }, 0, "2013 -", STYLE_GRID_ENTRY_SMALL},
        {"a label stands for the split", batting("Career Highs", 0, 0), [](LINES& l) { l.batting.year = 2013; }, 0,
         "Career Highs", STYLE_GRID_ENTRY_SMALL},
        {"a triple-A club of that year", batting(nullptr, 1, 0),
         [club](LINES& l) { l.batting.team_id = club; l.batting.year = 2013; l.batting.level_id = 2; }, 1, "MEX (AAA)",
         STYLE_GRID_ENTRY_SMALL},
        {"a major-league club", batting(nullptr, 1, 0),
         [club](LINES& l) { l.batting.team_id = club; l.batting.year = 2014; l.batting.level_id = 1; }, 1, "MTL",
         STYLE_GRID_ENTRY_SMALL},
        {"level 0 with a club", pitching, [club](LINES& l) { l.pitching.team_id = club; l.pitching.year = 2014; }, 1,
         "MTL (All)", STYLE_GRID_ENTRY_SMALL},
        {"level 0 with a club in the fielding row", fielding,
         [club](LINES& l) { l.fielding.team_id = club; l.fielding.year = 2014; }, 2, "MTL", STYLE_GRID_ENTRY_SMALL},
        {"no club but a level: the line's own text", batting(nullptr, 1, 0),
         [](LINES& l) { l.batting.level_id = 3; l.batting.historical_team_id.set("NYA"); }, 1, "NYA",
         STYLE_GRID_ENTRY_SMALL},
        {"a club that is gone: the line's own text", batting(nullptr, 1, 0),
         [](LINES& l) { l.batting.team_id = 999; l.batting.level_id = 1; l.batting.historical_team_id.set("BRO"); }, 1,
         "BRO", STYLE_GRID_ENTRY_SMALL},
        {"neither club nor level", batting(nullptr, 1, 0), [](LINES&) {}, 1, "", STYLE_GRID_ENTRY_SMALL},
        {"no games: a blank", batting(nullptr, 0, 0), [](LINES&) {}, 1, " ", STYLE_GRID_ENTRY_SMALL_RIGHT},
        {"no starts: a blank", expanded, [](LINES&) {}, 2, " ", STYLE_GRID_ENTRY_SMALL_RIGHT},
        {"an average drops its zero", batting(nullptr, 0, 0), [](LINES& l) { l.batting.avg = 0.3125; }, 13, ".313",
         STYLE_GRID_ENTRY_SMALL_RIGHT},
        {"a negative average keeps it", batting(nullptr, 0, 0), [](LINES& l) { l.batting.ops = -0.312; }, 16,
         "-0.312", STYLE_GRID_ENTRY_SMALL_RIGHT},
        {"OPS+ rounds half away from zero", batting(nullptr, 0, 0), [](LINES& l) { l.batting.ops_plus = 104.5; }, 17,
         "105", STYLE_GRID_ENTRY_SMALL_RIGHT},
        {"a negative OPS+ too", batting(nullptr, 0, 0), [](LINES& l) { l.batting.ops_plus = -2.5; }, 17, "-3",
         STYLE_GRID_ENTRY_SMALL_RIGHT},
        {"OPS+ 0 is a dash", batting(nullptr, 0, 0), [](LINES&) {}, 17, "-", STYLE_GRID_ENTRY_SMALL_RIGHT},
        {"WAR 0 is a dash in the basic row", batting(nullptr, 0, 1), [](LINES&) {}, 18, "-",
         STYLE_GRID_ENTRY_SMALL_RIGHT},
        {"WAR 0 in the expanded row", expanded, [](LINES&) {}, 17, "0.0", STYLE_GRID_ENTRY_SMALL_RIGHT},
        {"ERA 0", pitching, [](LINES&) {}, 5, "0.00", STYLE_GRID_ENTRY_SMALL_RIGHT},
        {"innings and outs", pitching, [](LINES& l) { l.pitching.ip = 45; l.pitching.ipf = 2; }, 8, "45.2",
         STYLE_GRID_ENTRY_SMALL_RIGHT},
        {"ERA+ rounds like OPS+", pitching, [](LINES& l) { l.pitching.era_plus = 104.5; }, 16, "105",
         STYLE_GRID_ENTRY_SMALL_RIGHT},
        {"pitches a game are cut, not rounded", expanded_2, [](LINES& l) { l.pitching.pig = 95.9; }, 8, "95",
         STYLE_GRID_ENTRY_SMALL_RIGHT},
        {"a zone rating above 0 has its sign", fielding, [](LINES& l) { l.fielding.zr = 3.04; }, 13, "+3.0",
         STYLE_GRID_ENTRY_SMALL_RIGHT},
        {"a zone rating of 0 has none", fielding, [](LINES&) {}, 13, "0.0", STYLE_GRID_ENTRY_SMALL_RIGHT},
        {"a negative zone rating", fielding, [](LINES& l) { l.fielding.zr = -1.3; }, 13, "-1.3",
         STYLE_GRID_ENTRY_SMALL_RIGHT},
        {"a catcher's share of runners thrown out", fielding,
         [](LINES& l) { l.fielding.position = 2; l.fielding.rtop = 0.25; }, 17, "25.0", STYLE_GRID_ENTRY_SMALL_RIGHT},
        {"a shortstop has no catcher's columns", fielding, [](LINES& l) { l.fielding.position = 6; }, 18, " ",
         STYLE_GRID_ENTRY_SMALL_RIGHT},
        {"the fielding row's position", fielding, [](LINES& l) { l.fielding.position = 12; }, 1, "MR",
         STYLE_GRID_ENTRY_SMALL},
        {"a position outside the table", fielding, [](LINES& l) { l.fielding.position = 14; }, 1, "-",
         STYLE_GRID_ENTRY_SMALL},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.why);
        // The longest rows in the table have 19 cells, so the grid refuses none of them.
        make_grid(19);
        // New lines for each case, so that no field set by one case shows up in the next.
        LINES lines;
        c.line(lines);
        // The builder starts at row 1, as under a header; row 0 stays unwritten but is still
        // counted, which is why two rows are expected below.
        uint16_t row = 1, column = 0;
        c.build(grid, &row, &column, lines);
        EXPECT_EQ(row, 2);
        EXPECT_EQ(column, 0);
        const auto rows = grid_texts(grid);
        ASSERT_EQ(rows.size(), 2u);
        // Must be an ASSERT: with a shorter row the two lines below would read past its end.
        ASSERT_GT(rows[1].size(), size_t(c.cell));
        EXPECT_EQ(rows[1][size_t(c.cell)].text, c.text) << row_text(rows[1]);
        EXPECT_EQ(rows[1][size_t(c.cell)].style, c.style);
    }
}

// The column counts of the seven column sets, and the grid keeping a row to
// its own columns: a short grid drops the trailing cells, the counters go
// on as before, and the next row starts at column 0.
TEST_F(StatSplitRows, ColumnSetsAndCountersAfterEachBuilder)
{
    // The split is the season, and position 2 makes the fielding row write the catcher's real
    // figures in its last four cells. The lambdas below hold this object by reference, so it has
    // to outlive the table.
    LINES l;
    l.batting.year = 2013;
    l.batting.split_id = 1;
    l.pitching.year = 2013;
    l.pitching.split_id = 1;
    l.fielding.position = 2;
    struct CASE {
        const char* builder;
        std::function<void(WM_GRID*, uint16_t*, uint16_t*)> build;
        // For example, basic batting has label and team, then G, eleven counts, four rates and
        // OPS+, which makes 19, or 20 with WAR. Fielding has year, position and team plus 16
        // figures, again 19.
        size_t cells;  // with the team column where the builder has one
    };
    const CASE cases[] = {
        {"batting with WAR", [&](WM_GRID* g, uint16_t* r, uint16_t* c) { add_batting_stats_row(nullptr, g, r, c, &l.batting, 1, 1); }, 20},
        {"batting", [&](WM_GRID* g, uint16_t* r, uint16_t* c) { add_batting_stats_row(nullptr, g, r, c, &l.batting, 1, 0); }, 19},
        {"expanded batting", [&](WM_GRID* g, uint16_t* r, uint16_t* c) { add_expanded_batting_stats_row(nullptr, g, r, c, &l.batting, 1); }, 18},
        {"pitching", [&](WM_GRID* g, uint16_t* r, uint16_t* c) { add_pitching_stats_row(nullptr, g, r, c, &l.pitching, 1); }, 18},
        {"opponents", [&](WM_GRID* g, uint16_t* r, uint16_t* c) { add_opponent_batting_stats_row(nullptr, g, r, c, &l.pitching, 1); }, 18},
        {"expanded pitching", [&](WM_GRID* g, uint16_t* r, uint16_t* c) { add_expanded_pitching_stats_row(nullptr, g, r, c, &l.pitching, 1); }, 18},
        {"expanded pitching 2", [&](WM_GRID* g, uint16_t* r, uint16_t* c) { add_expanded_pitching_stats_2_row(nullptr, g, r, c, &l.pitching, 1); }, 19},
        {"fielding", [&](WM_GRID* g, uint16_t* r, uint16_t* c) { add_fielding_stats_row(nullptr, g, r, c, &l.fielding); }, 19},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.builder);
        // Wider than any of the rows, so the number of cells found is what the builder wrote and
        // not the grid's limit.
        make_grid(30);
        uint16_t row = 1, column = 0;
        c.build(grid, &row, &column);
        // Runs on the counters as the first call left them, without a reset: row 2 is filled from
        // column 0 only if the builder has set both.
        c.build(grid, &row, &column);
        EXPECT_EQ(row, 3);
        EXPECT_EQ(column, 0);
        auto rows = grid_texts(grid);
        ASSERT_EQ(rows.size(), 3u);
        EXPECT_EQ(rows[1].size(), c.cells);
        // Equal texts in both rows also show that a builder does not alter the line it prints.
        EXPECT_EQ(row_text(rows[1]), row_text(rows[2]));
        // Four columns fewer: the grid refuses the rest and nothing else
        // changes.
        make_grid(int16_t(c.cells - 4));
        // Set back by hand, as the new grid starts empty while the counters still stand at row 3.
        row = 1;
        column = 0;
        c.build(grid, &row, &column);
        // The counters end as they do in the wide grid, although the last four cells were refused.
        EXPECT_EQ(row, 2);
        EXPECT_EQ(column, 0);
        rows = grid_texts(grid);
        ASSERT_EQ(rows.size(), 2u);
        EXPECT_EQ(rows[1].size(), c.cells - 4);
    }
    // A fielding label takes the team column; year and position stay empty.
    make_grid(19);
    // Starts at row 0 this time, so the grid holds a single row.
    uint16_t row = 0, column = 0;
    add_fielding_stats_row("Total", grid, &row, &column, &l.fielding);
    const auto rows = grid_texts(grid);
    ASSERT_EQ(rows.size(), 1u);
    // The place was skipped and not written, so it reads as an empty text, unlike the single blank
    // that a count of 0 leaves in a batting row.
    EXPECT_EQ(rows[0][0].text, "");
    EXPECT_EQ(rows[0][2].text, "Total");
}

TEST_F(StatSplitRows, ValueStylesByGradeBandAndPotential)
{
    const struct {
        int32_t grade;
        const char* style;
    } grades[] = {
        {30, STYLE_GRID_ENTRY_VERY_LOW_VALUE}, {31, STYLE_GRID_ENTRY_LOW_VALUE},
        {45, STYLE_GRID_ENTRY_LOW_VALUE},      {46, STYLE_GRID_ENTRY_MEDIUM_VALUE},
        {60, STYLE_GRID_ENTRY_MEDIUM_VALUE},   {61, STYLE_GRID_ENTRY_HIGH_VALUE},
        {75, STYLE_GRID_ENTRY_HIGH_VALUE},     {76, STYLE_GRID_ENTRY_VERY_HIGH_VALUE},
        {0, STYLE_GRID_ENTRY_VERY_LOW_VALUE},  {-5, STYLE_GRID_ENTRY_VERY_LOW_VALUE},
        {100, STYLE_GRID_ENTRY_VERY_HIGH_VALUE},
    };
    // The bounds are the pairs 30/31, 45/46, 60/61 and 75/76. Grades off the scale, such as -5 or
    // 100, take the end band and not the plain style.
    for (const auto& c : grades)
        EXPECT_STREQ(get_rating_grid_style(int16_t(c.grade))->name, c.style) << c.grade;

    // Indexed by band: 1 to 5 run from very low to very high, while 0 and 6 lie outside and take
    // the plain entry style.
    const char* const bands[] = {STYLE_GRID_ENTRY,
                                 STYLE_GRID_ENTRY_VERY_LOW_VALUE,
                                 STYLE_GRID_ENTRY_LOW_VALUE,
                                 STYLE_GRID_ENTRY_MEDIUM_VALUE,
                                 STYLE_GRID_ENTRY_HIGH_VALUE,
                                 STYLE_GRID_ENTRY_VERY_HIGH_VALUE,
                                 STYLE_GRID_ENTRY};
    for (int16_t band = 0; band <= 6; ++band)
        EXPECT_STREQ(get_band_grid_style(band)->name, bands[band]) << band;
    // Apart from the loop, since -1 cannot be an index into the table above.
    EXPECT_STREQ(get_band_grid_style(-1)->name, STYLE_GRID_ENTRY);

    // The potential scale is read at each call.
    const struct {
        // The same value is banded by the scale in force: 5 is medium on scale 3, 46 is medium on
        // scale 5. On scale 9 both 1 and 19 are medium, and a 0 on scales 1 and 6 takes the plain
        // style.
        int32_t scale;
        int16_t value;
        const char* style;
    } potentials[] = {
        {5, 45, STYLE_GRID_ENTRY_LOW_VALUE},        {5, 46, STYLE_GRID_ENTRY_MEDIUM_VALUE},
        {2, 2, STYLE_GRID_ENTRY_VERY_LOW_VALUE},    {2, 9, STYLE_GRID_ENTRY_VERY_HIGH_VALUE},
        {3, 5, STYLE_GRID_ENTRY_MEDIUM_VALUE},      {3, 6, STYLE_GRID_ENTRY_HIGH_VALUE},
        {1, 0, STYLE_GRID_ENTRY},                   {6, 0, STYLE_GRID_ENTRY},
        {9, 1, STYLE_GRID_ENTRY_MEDIUM_VALUE},      {9, 19, STYLE_GRID_ENTRY_MEDIUM_VALUE},
    };
    for (const auto& c : potentials) {
        // Each case starts from the saved scales, so only the potential scale differs and nothing
        // carries over from the case before.
        RATING_DISPLAY_SCALES scales = saved_scales;
        scales.potential = c.scale;
        set_rating_display_scales(scales);
        EXPECT_STREQ(get_potential_grid_style(c.value)->name, c.style) << c.value << " on scale " << c.scale;
    }

    // A coach's rating is banded under the staff scale alone: the player
    // scales are set apart so that a mix-up shows.
    const struct {
        int32_t scale;
        int32_t value;
        const char* style;
    } coach_ratings[] = {
        {5, 0, STYLE_GRID_ENTRY},                    {5, 30, STYLE_GRID_ENTRY_VERY_LOW_VALUE},
        {5, 45, STYLE_GRID_ENTRY_LOW_VALUE},         {5, 46, STYLE_GRID_ENTRY_MEDIUM_VALUE},
        {5, 75, STYLE_GRID_ENTRY_HIGH_VALUE},        {5, 76, STYLE_GRID_ENTRY_VERY_HIGH_VALUE},
        {1, 3, STYLE_GRID_ENTRY_MEDIUM_VALUE},       {1, 5, STYLE_GRID_ENTRY_VERY_HIGH_VALUE},
        {9, 40, STYLE_GRID_ENTRY_MEDIUM_VALUE},
    };
    for (const auto& c : coach_ratings) {
        RATING_DISPLAY_SCALES scales = saved_scales;
        // Scale 2 would give other answers: it already puts a 9 in the top band, as the table
        // above shows, while a 30 on staff scale 5 is expected in the lowest.
        scales.actual = scales.other = scales.potential = 2;
        scales.staff = c.scale;
        set_rating_display_scales(scales);
        EXPECT_STREQ(get_grid_entry_style_for_coach_rating(c.value)->name, c.style)
            << c.value << " on scale " << c.scale;
    }
}

TEST_F(StatSplitRows, ABlankRowFillsEveryColumnAndNoMore)
{
    // A grid of 19 columns and one with none; the second must come through the call without
    // gaining a row.
    for (int16_t columns : {19, 0}) {
        SCOPED_TRACE(columns);
        make_grid(columns);
        add_blank_grid_row(grid, 2);
        const auto rows = grid_texts(grid);
        // Writing to row 2 makes the grid count three rows, the two unwritten ones above included;
        // without columns there is no cell and so no row.
        ASSERT_EQ(rows.size(), columns > 0 ? 3u : 0u);
        if (columns == 0)
            continue;
        // Checks the width before the loop, which would pass without testing anything if the row
        // were empty.
        ASSERT_EQ(rows[2].size(), size_t(columns));
        for (const auto& cell : rows[2]) {
            // A blank cell holds one space and not an empty text, in the style the value cells
            // use.
            EXPECT_EQ(cell.text, " ");
            EXPECT_EQ(cell.style, STYLE_GRID_ENTRY_SMALL_RIGHT);
        }
    }
}

}  // namespace
