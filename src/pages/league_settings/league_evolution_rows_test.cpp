// The options tab's evolution, progressing and Hall of Fame rows against a
// recording grid: which leagues show them, the kinds of change enabling
// evolution ticks, and the Hall of Fame's numbers as they read and write.

#include "pages/league_settings/league_evolution_rows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "pages/league_settings/settings_tab_test_support.h"

namespace {

using namespace settings_tab_test;
constexpr SETTINGS_PAGE NEW_GAME = SETTINGS_PAGE::NEW_GAME;
constexpr SETTINGS_PAGE SETUP = SETTINGS_PAGE::SETUP;

// Google Test builds a new fixture object for each test, so the tests can change league 100 in
// place without seeing one another's edits.
class LeagueEvolutionRows : public SETTINGS_TAB_FIXTURE {
protected:
    LeagueEvolutionRows() : SETTINGS_TAB_FIXTURE(LEAGUE_TAB_OPTIONS) {}
    void SetUp() override
    {
        // The base set-up comes first, then the league, because the host is pointed at the id of
        // the league just added.
        SETTINGS_TAB_FIXTURE::SetUp();
        league = add_league(100);
        host.league_id = league->league_id;
    }
    // The check boxes of the kinds of change, in their order.
    static std::vector<const OPTION_CELL*> kind_boxes(const RECORDING_GRID& grid)
    {
        // The result holds pointers into the grid's own cells, so the grid has to outlive it and
        // stay unchanged. Rows and cells are walked in drawing order, which is why a box's
        // position can be read as the number of its kind.
        std::vector<const OPTION_CELL*> boxes;
        for (const std::vector<OPTION_CELL>& row : grid.rows)
            for (const OPTION_CELL& cell : row)
                if (cell.kind == OPTION_CELL_KIND::CHECK && cell.control.code == ROW_EVOLUTION_KIND)
                    boxes.push_back(&cell);
        return boxes;
    }
    LEAGUE* league = nullptr;
};

TEST_F(LeagueEvolutionRows, OnlyALeagueOfItsOwnEvolves)
{
    const std::string evolving = "DYNAMICALLY EVOLVING LEAGUE";
    const std::string progressing = "LEAGUE PROGRESSING OPTIONS";
    const std::string hall = "HALL OF FAME REQUIREMENTS FOR AUTOMATIC INDUCTION";
    // League 101 is given 100 as its parent. League 102 also names 100 in the third argument,
    // which makes it the draft feeder of the cases below.
    add_league(101, 100);
    add_league(102, 100, 100);
    LEAGUE* real = add_league(103);
    real->historical_league = 1;
    struct CASE {
        const char* why;
        int32_t league_id;
        int16_t year;
        bool evolves, progresses;
    };
    // The two historical cases stand on either side of the 2013 boundary: 2012 shows neither
    // block, while 2013 shows evolution but still no progressing options.
    const CASE cases[] = {
        {"a top league", 100, 0, true, true},
        {"a minor league", 101, 0, false, true},
        {"a draft feeder", 102, 0, false, true},
        {"a historical league before 2013", 103, 2012, false, false},
        {"a historical league from 2013", 103, 2013, true, false},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.why);
        // The year has to be stored before the grid is built. Both historical cases use league
        // 103, so each sets its own year instead of inheriting the one left by the case before.
        database->get_league(c.league_id)->historical_year = c.year;
        const RECORDING_GRID grid = build(database->get_league(c.league_id), NEW_GAME);
        EXPECT_EQ(grid.shows(evolving), c.evolves);
        EXPECT_EQ(grid.shows(progressing), c.progresses);
        EXPECT_TRUE(grid.shows(hall)) << "every league shows the Hall of Fame";
    }
    // The running league's page words this heading differently, so it is checked apart from the
    // loop, which builds for NEW_GAME.
    EXPECT_TRUE(build(league, SETUP).shows("DYNAMICALLY EVOLVING LEAGUE OPTIONS"));
}

// Enabling ticks every kind; switching off keeps them; enabling again
// ticks the one unticked.
TEST_F(LeagueEvolutionRows, EnablingEvolutionTicksEveryKind)
{
    // With evolution off the kinds have no boxes at all, so the boxes found further down come from
    // the write and not from the starting state.
    const RECORDING_GRID off = build(league, NEW_GAME);
    EXPECT_TRUE(kind_boxes(off).empty());
    ASSERT_TRUE(write(NEW_GAME, ROW_EVOLUTION_ENABLED, 1));
    const RECORDING_GRID composed = build(league, NEW_GAME);
    const std::vector<const OPTION_CELL*> boxes = kind_boxes(composed);
    // This is an assertion and not an expectation because the lines below index into the vector; a
    // short list has to end the test here.
    ASSERT_EQ(boxes.size(), size_t(EVOLUTION_KINDS_SHOWN));
    for (const OPTION_CELL* box : boxes)
        EXPECT_TRUE(box->checked);
    // The same kind, index 2, has a longer caption while a league is composed than on the running
    // league's page.
    EXPECT_EQ(boxes[2]->text, "Team nickname change");
    const RECORDING_GRID running = build(league, SETUP);
    ASSERT_EQ(kind_boxes(running).size(), size_t(EVOLUTION_KINDS_SHOWN));
    EXPECT_EQ(kind_boxes(running)[2]->text, "Team nickname");
    EXPECT_EQ(kind_boxes(running)[14]->text, "Arbitr. min. service");
    // The loop runs to the model's count of kinds, not to the count of boxes shown, so it also
    // reaches kinds that the grid can't prove were ticked.
    for (int32_t kind = 0; kind < LEAGUE_EVOLUTION_KINDS; ++kind)
        EXPECT_EQ(league->evolution_kinds[kind], 1) << "the kinds without a row too";

    // The last member is the zero-based kind, so 4 addresses the fifth box. The setting is written
    // directly because the identifier has to carry that index.
    const SETTINGS_CONTROL_ID fifth{ROW_EVOLUTION_KIND, 0, 4};
    host.page = NEW_GAME;
    ASSERT_TRUE(write_league_setting(&host, NEW_GAME, &fifth, SETTINGS_VALUE{0}));
    EXPECT_EQ(league->evolution_kinds[4], 0);
    ASSERT_TRUE(write(NEW_GAME, ROW_EVOLUTION_ENABLED, 0));
    EXPECT_EQ(league->evolution_kinds[4], 0) << "switching off keeps the kinds";
    ASSERT_TRUE(write(NEW_GAME, ROW_EVOLUTION_ENABLED, 1));
    EXPECT_EQ(league->evolution_kinds[4], 1);
    // Indexes start at 0, so EVOLUTION_KINDS_SHOWN is the first one past the last box.
    const SETTINGS_CONTROL_ID beyond{ROW_EVOLUTION_KIND, 0, EVOLUTION_KINDS_SHOWN};
    EXPECT_FALSE(write_league_setting(&host, NEW_GAME, &beyond, SETTINGS_VALUE{0})) << "a kind without a row";
}

TEST_F(LeagueEvolutionRows, TheProgressingRowsFollowTheMoneyAndTheDraft)
{
    // The import flag starts at 1 so that its clearing can be seen. Nothing but the build runs
    // before the check, so building the rows is itself what sets the flag to 0.
    league->rules_financials = 0;
    league->import_financial_settings = 1;
    const RECORDING_GRID without_money = build(league, NEW_GAME);
    EXPECT_FALSE(without_money.shows("Import adjusted financial settings after each year"));
    EXPECT_EQ(league->import_financial_settings, 0) << "cleared with the money";
    // The rookies' row is present with and without an amateur draft; the draft decides whether it
    // can be changed.
    league->rules_amateur_draft = 1;
    const OPTION_CELL* drafted = build(league, NEW_GAME).cell_of(ROW_PROGRESS_ROOKIES_AS_FREE_AGENTS);
    ASSERT_NE(drafted, nullptr);
    EXPECT_FALSE(drafted->enabled);
    league->rules_amateur_draft = 0;
    const OPTION_CELL* undrafted = build(league, NEW_GAME).cell_of(ROW_PROGRESS_ROOKIES_AS_FREE_AGENTS);
    ASSERT_NE(undrafted, nullptr);
    EXPECT_TRUE(undrafted->enabled);
}

// The running league's progressing options begin with the era year the
// imports read and end with the folder of its historical database; a year
// before the era tables is ignored silently, a folder that is not there is
// refused with the reason and the stored path kept. A league being
// composed has neither row.
TEST_F(LeagueEvolutionRows, TheRunningLeagueHasItsEraYearAndDatabasePath)
{
    // Entry 0 is the heading itself, so the era year is expected at index 1 and the path at the
    // very end. The pre-2013 note is looked up without fixing its place.
    const std::vector<std::string> block = build(league, SETUP).captions_from("PROGRESSING OPTIONS");
    ASSERT_GE(block.size(), 3u);
    EXPECT_EQ(block[1], "Historical Year");
    EXPECT_NE(std::find(block.begin(), block.end(), "Settings below apply when year is pre-2013."), block.end());
    EXPECT_EQ(block.back(), "Database Path: ");
    const RECORDING_GRID composed = build(league, NEW_GAME);
    EXPECT_EQ(composed.cell_of(ROW_PROGRESS_HISTORICAL_YEAR), nullptr);
    EXPECT_EQ(composed.cell_of(ROW_PROGRESS_DATABASE_PATH), nullptr);

    // A folder known to exist is needed for the accepted path. An unset variable and an empty one
    // both fall back to /tmp.
    const char* test_home = std::getenv("DUVA_HOME");
    const std::string folder = test_home && test_home[0] ? test_home : "/tmp";
    league->historical_year = 1950;
    league->historical_import_path.set("$MYCUSTDATA/stats");
    struct CASE {
        const char* why;
        SETTINGS_PAGE page;
        int32_t code;
        std::string text;
        bool stored, error;
        int16_t year;
        std::string path;
    };
    // The cases build on each other, so their order matters: 1869 leaves 1950 in place, 1870
    // replaces it, and the later path cases expect 1870 to remain. They also separate three
    // outcomes: stored, refused with an error, and ignored without one.
    const CASE cases[] = {
        {"a year before the era tables", SETUP, ROW_PROGRESS_HISTORICAL_YEAR, "1869", false, false, 1950,
         "$MYCUSTDATA/stats"},
        {"the first year of the tables", SETUP, ROW_PROGRESS_HISTORICAL_YEAR, "1870", true, false, 1870,
         "$MYCUSTDATA/stats"},
        {"a folder that is there", SETUP, ROW_PROGRESS_DATABASE_PATH, folder, true, false, 1870, folder},
        {"a folder that is not there", SETUP, ROW_PROGRESS_DATABASE_PATH, folder + "/no_such_folder", false, true,
         1870, folder},
        {"a step out of the folder", SETUP, ROW_PROGRESS_DATABASE_PATH, folder + "/..", false, true, 1870, folder},
        {"no path row while composing", NEW_GAME, ROW_PROGRESS_DATABASE_PATH, "/tmp", false, false, 1870, folder},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.why);
        // Clearing the errors lets each case judge its own messages alone.
        host.errors.clear();
        EXPECT_EQ(write(c.page, c.code, 0, c.text.c_str()), c.stored);
        EXPECT_EQ(!host.errors.empty(), c.error);
        EXPECT_EQ(league->historical_year, c.year);
        EXPECT_EQ(league->historical_import_path.c_str(), c.path);
    }
}

// A number the model refuses reaches the user with the model's own reason,
// the stored number kept.
TEST_F(LeagueEvolutionRows, ARefusedNumberTellsTheModelsReason)
{
    league->hof_avg = 0.3;
    league->hof_era = 2.5;
    struct CASE {
        int32_t code;
        const char* text;
        const char* why;
    };
    const CASE cases[] = {
        {ROW_HOF_AVERAGE, "1.5", "An average is a number from .000 to 1.000; nothing was changed."},
        {ROW_HOF_ERA, "150", "An ERA is a number from 0.00 to 100.00; nothing was changed."},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.text);
        host.errors.clear();
        EXPECT_FALSE(write(SETUP, c.code, 0, c.text));
        // The whole list is compared, so a second message would fail the test as surely as a wrong
        // one.
        EXPECT_EQ(host.errors, std::vector<std::string>{c.why});
    }
    // Exact comparison is right here: the same literals were assigned above and a refused write
    // must not touch them.
    EXPECT_EQ(league->hof_avg, 0.3);
    EXPECT_EQ(league->hof_era, 2.5);
}

TEST_F(LeagueEvolutionRows, TheHallOfFamesNumbersReadAndWrite)
{
    league->hof_avg = 0.3;
    league->hof_era = 2.5;
    const RECORDING_GRID grid = build(league, NEW_GAME);
    // An average reads with three decimals and no leading zero, so 0.3 becomes ".300"; an ERA has
    // two decimals.
    EXPECT_EQ(grid.text_beside("Minimum AVG"), ".300");
    EXPECT_EQ(grid.text_beside("Maximum ERA"), "2.50");
    struct CASE {
        const char* why;
        int32_t code;
        const char* text;
        bool stored;
    };
    // The refused averages follow the accepted ".325", so the final check of 0.325 also proves
    // that neither "1.5" nor "good" disturbed it. Hits behave differently: 70000 counts as stored,
    // but 32767, the largest signed 16-bit number, is kept.
    const CASE cases[] = {
        {"an average", ROW_HOF_AVERAGE, ".325", true},
        {"an average above 1", ROW_HOF_AVERAGE, "1.5", false},
        {"no number", ROW_HOF_AVERAGE, "good", false},
        {"an ERA", ROW_HOF_ERA, "2.75", true},
        {"home runs", ROW_HOF_HOME_RUNS, "600", true},
        {"hits beyond 16 bits are clamped", ROW_HOF_HITS, "70000", true},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(write(NEW_GAME, c.code, 0, c.text), c.stored);
    }
    // These values were parsed from text, so the comparison allows the tiny rounding difference
    // that an exact one would reject.
    EXPECT_DOUBLE_EQ(league->hof_avg, 0.325);
    EXPECT_DOUBLE_EQ(league->hof_era, 2.75);
    EXPECT_EQ(league->hof_homeruns, 600);
    EXPECT_EQ(league->hof_hits, 32767);
    // Ten years is the highest accepted value. Eleven is refused outright and leaves 10 stored,
    // unlike the hits, which are clamped.
    EXPECT_TRUE(write(NEW_GAME, ROW_HOF_WAITING_YEARS, 10));
    EXPECT_FALSE(write(NEW_GAME, ROW_HOF_WAITING_YEARS, 11));
    EXPECT_EQ(league->hof_waiting_years, 10);
}

}  // namespace
