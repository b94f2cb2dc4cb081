// The historical tab against a recording grid: the replay block's
// condition, the rows the real transactions and the expansion rules lock
// or show, the note of an expansion team's picks, and the era year.

#include "pages/league_settings/league_historical_tab.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "model/team/team.h"
#include "pages/league_settings/settings_tab_test_support.h"

namespace {

using namespace settings_tab_test;
constexpr SETTINGS_PAGE NEW_GAME = SETTINGS_PAGE::NEW_GAME;
constexpr SETTINGS_PAGE SETUP = SETTINGS_PAGE::SETUP;

// Each test gets its own league 100, made historical for 1950 and set as the league the host
// edits, so that building a page and writing a setting address the same league. A test changes the
// league's fields directly, builds the grid and then checks both the recorded cells and what the
// build or the write left in the league.
class LeagueHistoricalTab : public SETTINGS_TAB_FIXTURE {
protected:
    LeagueHistoricalTab() : SETTINGS_TAB_FIXTURE(LEAGUE_TAB_HISTORICAL) {}
    void SetUp() override
    {
        SETTINGS_TAB_FIXTURE::SetUp();
        league = add_league(100);
        league->historical_league = 1;
        league->historical_year = 1950;
        host.league_id = league->league_id;
    }
    // Puts the clubs into one new division of the first sub-league. A club joins the database
    // before its id is read, so the division lists the id the club has there.
    void add_clubs(int32_t count)
    {
        auto* division = new DIVISION;
        league->get_sub_league(0)->divisions.add(division);
        for (int32_t i = 0; i < count; ++i) {
            auto* team = new TEAM("Club", "CLB", "Clubs");
            database->add_team(team);
            division->add_team_id(team->team_id);
        }
    }
    LEAGUE* league = nullptr;
};

TEST_F(LeagueHistoricalTab, TheRealSeasonsAreOfferedFrom1901ForALeagueWithoutAFarm)
{
    struct CASE {
        const char* why;
        int16_t year;
        bool farm;
        bool shown;
    };
    for (const CASE& c : {CASE{"1950", 1950, false, true}, CASE{"1901", 1901, false, true},
                          CASE{"1900", 1900, false, false}, CASE{"a farm", 1950, true, false}}) {
        SCOPED_TRACE(c.why);
        league->historical_year = c.year;
        // The farm stays in the world once it is added, so this case has to be the last one: a
        // case after it would find the block hidden whatever its year.
        if (c.farm)
            add_league(101, 100);
        const RECORDING_GRID grid = build(league, NEW_GAME);
        EXPECT_EQ(grid.shows("Use real historical transactions"), c.shown);
        // The first caption tells which block leads the tab. When the replay block is hidden, the
        // progressing options move up to the top.
        EXPECT_EQ(grid.captions().front(),
                  c.shown ? "HISTORICAL TRANSACTIONS / LINEUPS" : "HISTORICAL PROGRESSING OPTIONS");
    }
}

TEST_F(LeagueHistoricalTab, TheRealTransactionsLockTheExpansionDraftAndTheLineupsFollowThem)
{
    // The league starts with an expansion draft chosen, which the real transactions do not allow,
    // so that the build has something to undo.
    league->auto_expand = 1;
    league->expansion_mode = 1;
    league->use_historical_transactions = 1;
    RECORDING_GRID grid = build(league, NEW_GAME);
    const OPTION_CELL* mode = grid.cell_of(ROW_HISTORY_EXPANSION_DRAFT);
    ASSERT_NE(mode, nullptr);
    EXPECT_FALSE(mode->enabled);
    EXPECT_EQ(mode->selected_value, 0);
    // Building the grid also writes: the stored mode drops from 1 to 0, and with mode 0 the row of
    // protected players goes too.
    EXPECT_EQ(league->expansion_mode, 0);
    EXPECT_FALSE(grid.shows("Protected Players per Team"));
    EXPECT_TRUE(grid.cell_of(ROW_HISTORY_LINEUPS)->enabled);

    // The lineups depend on the transactions being on. The grid is built again after the write
    // because a cell keeps the enabled state it had when it was recorded.
    ASSERT_TRUE(write(NEW_GAME, ROW_HISTORY_TRANSACTIONS, 0));
    grid = build(league, NEW_GAME);
    EXPECT_FALSE(grid.cell_of(ROW_HISTORY_LINEUPS)->enabled);
    // A locked row is more than greyed out: a write to it is refused as well.
    EXPECT_FALSE(write(NEW_GAME, ROW_HISTORY_LINEUPS, 1));
}

TEST_F(LeagueHistoricalTab, TheNoteNamesAnExpansionTeamsMostPicks)
{
    league->auto_expand = 1;
    league->expansion_mode = 1;
    add_clubs(16);
    league->expansion_pick_limit = 3;
    // Sixteen clubs losing up to 3 players each make 48 picks, and the note's 24 is half of them.
    EXPECT_TRUE(build(league, NEW_GAME).shows("This limit results in 24 maximum picks per expansion team."));
    league->expansion_pick_limit = 0;
    const RECORDING_GRID none = build(league, NEW_GAME);
    // With a limit of 0 the note has to be gone whatever number it would carry, so its opening
    // words are searched for in each caption instead of one exact text.
    for (const std::string& caption : none.captions())
        EXPECT_EQ(caption.find("This limit results in"), std::string::npos) << caption;
    // The second choice checks the singular form of the pick captions.
    EXPECT_EQ(choice_texts(none.cell_of(ROW_HISTORY_PICK_LIMIT)).at(1), "1 Pick");
}

TEST_F(LeagueHistoricalTab, RowsFollowTheLeaguesMoneyAndDraft)
{
    // Importing financial settings is left on in a league without financials; the build both hides
    // the row and clears the stored flag from 1 to 0.
    league->rules_financials = 0;
    league->import_financial_settings = 1;
    league->rules_amateur_draft = 1;
    const RECORDING_GRID grid = build(league, SETUP);
    EXPECT_FALSE(grid.shows("Import adjusted financial settings after each year"));
    EXPECT_EQ(league->import_financial_settings, 0);
    EXPECT_FALSE(grid.cell_of(ROW_HISTORY_ROOKIES_AS_FREE_AGENTS)->enabled);
    EXPECT_TRUE(grid.shows("Automatically Import Historical Rookies"));
    EXPECT_FALSE(grid.shows("Please set after game has been created!"));
    // The new-game page puts this hint beside the path's label, where the setup page has the
    // field.
    EXPECT_EQ(build(league, NEW_GAME).text_beside("Database Path: "), "Please set after game has been created!");
}

// The running league's database path is a field among the rookies' rows;
// only a folder that is there is taken.
TEST_F(LeagueHistoricalTab, TheRunningLeaguesDatabasePathIsAnExistingFolder)
{
    const RECORDING_GRID grid = build(league, SETUP);
    const OPTION_CELL* field = grid.cell_of(ROW_HISTORY_DATABASE_PATH);
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->kind, OPTION_CELL_KIND::TEXT);
    EXPECT_EQ(field->maximum_length, 200);
    EXPECT_FALSE(field->live) << "a path is checked when it is whole";
    const char* test_home = std::getenv("DUVA_HOME");
    // The folder has to exist on the machine that runs the test, or the first write fails; /tmp
    // stands in when the variable is unset or empty.
    const std::string folder = test_home && test_home[0] ? test_home : "/tmp";
    EXPECT_TRUE(write(SETUP, ROW_HISTORY_DATABASE_PATH, 0, folder.c_str()));
    EXPECT_EQ(league->historical_import_path.c_str(), folder);
    EXPECT_FALSE(write(SETUP, ROW_HISTORY_DATABASE_PATH, 0, (folder + "/no_such_folder").c_str()));
    // The refused path leaves the earlier one in place. The single error below also shows that the
    // accepted write reported nothing.
    EXPECT_EQ(league->historical_import_path.c_str(), folder);
    ASSERT_EQ(host.errors.size(), 1u);
    EXPECT_EQ(host.errors[0], "There is no such folder; the database path was not changed.");
}

TEST_F(LeagueHistoricalTab, AYearBeforeTheEraTablesIsIgnoredSilently)
{
    struct CASE {
        const char* text;
        bool stored;
        int16_t year;
    };
    // The cases share one league and build on each other: 1869 leaves 1950, 1870 is the first year
    // taken, and "x" then leaves 1870.
    for (const CASE& c : {CASE{"1869", false, 1950}, CASE{"1870", true, 1870}, CASE{"x", false, 1870}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(write(SETUP, ROW_HISTORY_YEAR, 0, c.text), c.stored);
        EXPECT_EQ(league->historical_year, c.year);
        // The write returns false for a refused year, yet no message reaches the host.
        EXPECT_TRUE(host.errors.empty());
    }
}

}  // namespace
